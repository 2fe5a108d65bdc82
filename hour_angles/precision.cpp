#include "hour_angles/precision.h"

#include "hour_angles/dial_angles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Degrees of hour angle per minute of time.
constexpr double DegreesPerMinute = 0.25;
// Lines turning slower than this (degrees per degree of hour angle) tell no
// time by their angle.
constexpr double SmallestTurn = 1e-12;

// The hour line's direction as the table computes it, up to half turns:
// tan A = N / M, both multiplied by sin H so that noon is no pole. The
// derivatives of A by any quantity p follow as (M dN - N dM) / (N^2 + M^2).
struct LineTerms {
    double sinH, cosH, sinPhi, cosPhi, sinS, cosS, sinR, cosR;
    double N, M;

    LineTerms(double hourAngle, double latitude, double declination, double inclination)
    {
        sinH = std::sin(hourAngle * RadPerDeg);
        cosH = std::cos(hourAngle * RadPerDeg);
        sinPhi = std::sin(latitude * RadPerDeg);
        cosPhi = std::cos(latitude * RadPerDeg);
        sinS = std::sin(declination * RadPerDeg);
        cosS = std::cos(declination * RadPerDeg);
        sinR = std::sin(inclination * RadPerDeg);
        cosR = std::cos(inclination * RadPerDeg);
        N = cosR * (-sinS * cosH + cosS * sinPhi * sinH) - sinR * cosPhi * sinH;
        M = -cosS * cosH - sinPhi * sinS * sinH;
    }

    double Slope(double dN, double dM) const
    {
        const double r2 = N * N + M * M;
        return r2 > 0 ? (M * dN - N * dM) / r2 : 0;
    }

    double ByHourAngle() const
    {
        return Slope(cosR * (sinS * sinH + cosS * sinPhi * cosH) - sinR * cosPhi * cosH,
                     cosS * sinH - sinPhi * sinS * cosH);
    }
    double ByLatitude() const
    {
        return Slope(cosR * cosS * cosPhi * sinH + sinR * sinPhi * sinH, -cosPhi * sinS * sinH);
    }
    double ByDeclination() const
    {
        return Slope(cosR * (-cosS * cosH - sinS * sinPhi * sinH), sinS * cosH - sinPhi * cosS * sinH);
    }
    double ByInclination() const
    {
        return Slope(-sinR * (-sinS * cosH + cosS * sinPhi * sinH) - cosR * cosPhi * sinH, 0);
    }
};

// Degrees that keep an error of `perDegree` minutes per degree to one minute.
double LargestError(double worstPerDegree)
{
    return worstPerDegree > 0 ? 1 / worstPerDegree : std::numeric_limits<double>::infinity();
}

} // namespace

ReadingShifts ReadingShiftsAt(const DialParameters& dial, double hourAngle)
{
    ReadingShifts shifts;
    const FacePose pose = FacePoseOf(dial);
    const LineTerms terms(hourAngle, dial.Latitude, pose.Declination, pose.Inclination);
    const double turn = terms.ByHourAngle();
    if (std::fabs(turn) <= SmallestTurn)
        return shifts;
    // The shadow reaches the drawn line A(H) when the true dial's line
    // A(H') + dA/dp dp equals it: H - H' = (dA/dp) dp / (dA/dH), which the
    // dial shows ahead of the time.
    const double minutesPerTurn = 1 / (turn * DegreesPerMinute);
    shifts.Defined = true;
    shifts.PerDrawing = std::fabs(minutesPerTurn);
    shifts.PerLatitude = terms.ByLatitude() * minutesPerTurn;
    if (dial.Type != DialType::Horizontal)
        shifts.PerDeclination = terms.ByDeclination() * minutesPerTurn;
    if (dial.Type == DialType::Inclining)
        shifts.PerInclination = terms.ByInclination() * minutesPerTurn;
    return shifts;
}

PrecisionTable ComputePrecision(const DialParameters& dial)
{
    PrecisionTable table;
    table.UsesDeclination = dial.Type != DialType::Horizontal;
    table.UsesInclination = dial.Type == DialType::Inclining;
    const DialAngleSet angles = ComputeDialAngles(dial);
    table.ParallelLines = std::fabs(angles.StyleHeight) < ParallelStyleHeight;

    double worstLatitude = 0, worstDeclination = 0, worstInclination = 0, worstDrawing = 0;
    for (const HourLine& line : angles.Lines) {
        if (line.Index != 0)
            continue;
        HourPrecision hour;
        hour.Hour = line.Hour;
        const ReadingShifts shifts = ReadingShiftsAt(dial, line.HourAngle);
        hour.Shown = line.Shown && !table.ParallelLines && shifts.Defined;
        if (hour.Shown) {
            hour.PerDrawing = shifts.PerDrawing;
            hour.PerLatitude = std::fabs(shifts.PerLatitude);
            hour.PerDeclination = std::fabs(shifts.PerDeclination);
            hour.PerInclination = std::fabs(shifts.PerInclination);
            worstLatitude = std::max(worstLatitude, hour.PerLatitude);
            worstDeclination = std::max(worstDeclination, hour.PerDeclination);
            worstInclination = std::max(worstInclination, hour.PerInclination);
            worstDrawing = std::max(worstDrawing, hour.PerDrawing);
        }
        table.Hours.push_back(hour);
    }
    table.LargestLatitudeError = LargestError(worstLatitude);
    table.LargestDeclinationError = LargestError(worstDeclination);
    table.LargestInclinationError = LargestError(worstInclination);
    table.LargestDrawingError = LargestError(worstDrawing);
    return table;
}
