#include "reconstruction/solves.h"

#include "core/checked_math.h"
#include "core/angles.h"
#include "core/dial_parameters.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

double HourAngle(double t)
{
    return (t - 12) * 15 * RadPerDeg;
}

double CotOfAngle(double a)
{
    if (std::fabs(a) < 0.0001)
        return 1e20;
    return 1 / std::tan(a * RadPerDeg);
}

namespace {

double Cot(double x)
{
    return CheckedDiv(std::cos(x), std::sin(x));
}

} // namespace

MeasuredLine NormaliseLine(MeasuredLine line)
{
    if (line.A > 90)
        line.A -= 180;
    else if (line.A < -90)
        line.A += 180;
    else
        return line;
    line.T -= 12;
    if (line.T < 0)
        line.T += 24;
    else if (line.T > 24)
        line.T -= 24;
    return line;
}

DeviationLatitude SolveDeviationLatitude(double H1, double H2, double C1, double C2, double L)
{
    const double cotG1 = Cot(H1 - L * RadPerDeg);
    const double cotG2 = Cot(H2 - L * RadPerDeg);
    const double P = CheckedDiv(cotG1 - cotG2, C1 - C2);  // cos phi / cos D
    const double Q = P * C2 - cotG2;                       // sin phi * tan D
    const double W = P * P - 1 - Q * Q;
    // sin^2 D, the non-negative root of P^2 S^2 + (1 - P^2 + Q^2) S - Q^2 = 0
    const double S = CheckedDiv((W + CheckedSqrt(W * W + 4 * Q * Q * P * P)) / 2, P * P);
    double D = CheckedAsin(SignOf(Q) * CheckedSqrt(S)) * DegPerRad;
    const double K = std::cos(D * RadPerDeg) * P;  // cos phi
    if (std::fabs(K) > 1)
        return {false, 0, 0};
    double phi;
    if (K >= 0) {
        phi = std::acos(K) * DegPerRad;
    } else {
        // cos D < 0: the wall faces north of east-west.
        phi = std::acos(-K) * DegPerRad;
        D += 180;
        if (D > 180)
            D -= 360;
    }
    return {true, D, phi};
}

bool LongitudeCorrectionDoubtful(double L)
{
    return std::fabs(L) <= 0.005 || std::fabs(L) >= 17.5 || RoundHalfEven(L) % 15 == 0;
}

LongitudeCorrection SolveLongitudeCorrection(double H1, double H2, double H3,
                                             double C1, double C2, double C3)
{
    // R = sin(H1 - L) / sin(H2 - L): the ratio the model gives for the lines.
    const double R = CheckedDiv(CheckedDiv(std::sin(H1 - H3) * (C2 - C3), C1 - C3), std::sin(H2 - H3));
    // Expanding sin(H1 - L) about H2 - L gives
    // tan(H2 - L) = sin(H1 - H2) / (R - cos(H1 - H2)), unique modulo 180.
    const double G2 = std::atan2(std::sin(H1 - H2), R - std::cos(H1 - H2));
    double L = (H2 - G2) * DegPerRad;
    L = std::remainder(L, 180.0);  // now in [-90, 90]
    if (L == -90)
        L = 90;
    return {L, LongitudeCorrectionDoubtful(L)};
}

double EquinoxHourAngle(double t)
{
    double H = HourAngle(t);
    if (std::fabs(t - 12) == 6)
        H += 1e-15;
    return H;
}

EquinoxResult EquinoxMethod(double H1, double S1, double H2, double S2, double Eps)
{
    try {
        // (s1/s2) tan H2 / tan H1, in the order of evaluation that is wanted
        const double K = CheckedDiv(CheckedDiv(std::sin(H2) * CheckedDiv(S1, S2), std::cos(H2)) * std::cos(H1),
                                    std::sin(H1));
        const double Y = CheckedDiv(K - 1, CheckedTan(H2) - CheckedTan(H1) * K);  // tan Hs
        const double Hs = std::atan(Y) / RadPerDeg;
        const double TE = CheckedTan(Eps * RadPerDeg);
        // sin eps / sin Hs, that is cos phi
        const double V = CheckedSqrt(CheckedDiv(Y * Y + 1, TE * TE + 1)) * CheckedDiv(TE, Y);
        const double phi = CheckedAcos(V) / RadPerDeg;
        const double D = CheckedAsin(CheckedTan(phi * RadPerDeg) * TE) / RadPerDeg;
        return {true, CheckedFinite(D), phi, Hs};
    } catch (const FloatingPointFault&) {
        return {false, 0, 0, 0};
    }
}

bool EquinoxLatitudeDoubtful(double phi)
{
    return std::fabs(phi) > 90;
}

namespace {

// An angle of a straight line, which is the same a half turn on: -90..90.
double LineDirection(double degrees)
{
    return std::remainder(degrees, 180.0);
}

} // namespace

bool EquinoxReproducesInputs(const TEquinoxData& e, const EquinoxResult& result)
{
    constexpr double tolerance = 0.0005;  // half the last place of the page's fields
    if (!result.ok)
        return false;
    const double sinD = std::sin(result.D * RadPerDeg);
    const double cosD = std::cos(result.D * RadPerDeg);
    const double sinPhi = std::sin(result.Phi * RadPerDeg);
    const double cosPhi = std::cos(result.Phi * RadPerDeg);
    const double eps = LineDirection(Atan2Deg(sinD * cosPhi, sinPhi));
    if (!(std::fabs(LineDirection(eps - e.Eps)) <= tolerance))
        return false;

    const double Hs = LineDirection(Atan2Deg(sinD, sinPhi * cosD)) * RadPerDeg;
    const double p1 = std::tan(EquinoxHourAngle(e.T1) - Hs) + std::tan(Hs);
    const double p2 = std::tan(EquinoxHourAngle(e.T2) - Hs) + std::tan(Hs);
    const double scale = (e.S1 * p1 + e.S2 * p2) / (p1 * p1 + p2 * p2);
    // Lengths in large units carry rounding of their own size.
    const double lengthTolerance = std::max(tolerance, 1e-9 * std::max(std::fabs(e.S1), std::fabs(e.S2)));
    return std::fabs(scale * p1 - e.S1) <= lengthTolerance && std::fabs(scale * p2 - e.S2) <= lengthTolerance;
}

LinesOutcome TestTwoLines(MeasuredLine line1, MeasuredLine line2)
{
    if (line2.A == 0 || line2.T == 12)
        return LinesOutcome::Line2AtNoon;
    if (line1.A == 0 || line1.T == 12)
        return LinesOutcome::Line1AtNoon;
    if (line1.T == line2.T)
        return LinesOutcome::EqualTimes;
    if (line1.A == line2.A)
        return LinesOutcome::EqualAngles;
    return LinesOutcome::Solved;
}

LinesResult SolveTwoLines(MeasuredLine line1, MeasuredLine line2)
{
    LinesResult result;
    const DeviationLatitude solved =
        SolveDeviationLatitude(HourAngle(line1.T), HourAngle(line2.T), CotOfAngle(line1.A), CotOfAngle(line2.A), 0);
    if (!solved.ok) {
        result.outcome = LinesOutcome::SolveFailed;
        return result;
    }
    result.D = solved.D;
    result.Phi = solved.Phi;
    return result;
}

void NormaliseLines(TDialData& d)
{
    for (auto [t, a] : {std::pair{&d.T1, &d.A1}, std::pair{&d.T2, &d.A2}, std::pair{&d.T3, &d.A3}}) {
        const MeasuredLine line = NormaliseLine({*t, *a});
        *t = line.T;
        *a = line.A;
    }
}

LinesResult ReconstructTwoLines(TDialData& d)
{
    const LinesOutcome tested = TestTwoLines({d.T1, d.A1}, {d.T2, d.A2});
    if (tested != LinesOutcome::Solved)
        return {tested};
    NormaliseLines(d);
    return SolveTwoLines({d.T1, d.A1}, {d.T2, d.A2});
}

LinesOutcome TestThreeLines(MeasuredLine line1, MeasuredLine line2, MeasuredLine line3)
{
    if (line1.A == 0 && line1.T == 12)
        return LinesOutcome::Line1AtNoon;
    if ((line2.A == 0 && line2.T == 12) || (line3.A == 0 && line3.T == 12))
        return LinesOutcome::Line2AtNoon;
    if (line1.T == line2.T || line1.T == line3.T || line2.T == line3.T)
        return LinesOutcome::EqualTimes;
    if (line1.A == line2.A || line1.A == line3.A || line2.A == line3.A)
        return LinesOutcome::EqualAngles;
    return LinesOutcome::Solved;
}

LinesResult SolveThreeLines(MeasuredLine line1, MeasuredLine line2, MeasuredLine line3)
{
    const double H1 = HourAngle(line1.T);
    const double H2 = HourAngle(line2.T);
    const double H3 = HourAngle(line3.T);
    const double C1 = CotOfAngle(line1.A);
    const double C2 = CotOfAngle(line2.A);
    const double C3 = CotOfAngle(line3.A);
    const LongitudeCorrection correction = SolveLongitudeCorrection(H1, H2, H3, C1, C2, C3);
    // A vertical line away from noon lies on the hour angle L itself and says
    // nothing about D and phi; the third line takes its place there.
    const bool firstVertical = std::fabs(line1.A) < 0.0001;
    const bool secondVertical = std::fabs(line2.A) < 0.0001;
    const DeviationLatitude solved =
        firstVertical    ? SolveDeviationLatitude(H3, H2, C3, C2, correction.L)
        : secondVertical ? SolveDeviationLatitude(H1, H3, C1, C3, correction.L)
                         : SolveDeviationLatitude(H1, H2, C1, C2, correction.L);
    LinesResult result;
    if (!solved.ok) {
        result.outcome = LinesOutcome::SolveFailed;
        return result;
    }
    result.D = solved.D;
    result.Phi = solved.Phi;
    result.L = correction.L;
    result.doubtful = correction.doubtful;
    return result;
}

LinesResult ReconstructThreeLines(TDialData& d)
{
    // The third line is taken as entered; turning it by 180 degrees and 12 h
    // would not change the solve.
    const MeasuredLine third{d.T3, d.A3};
    const LinesOutcome tested = TestThreeLines({d.T1, d.A1}, {d.T2, d.A2}, third);
    if (tested != LinesOutcome::Solved)
        return {tested};
    NormaliseLines(d);
    return SolveThreeLines({d.T1, d.A1}, {d.T2, d.A2}, third);
}

EquinoxResult ReconstructEquinox(const TEquinoxData& e)
{
    return EquinoxMethod(EquinoxHourAngle(e.T1), e.S1, EquinoxHourAngle(e.T2), e.S2, e.Eps);
}
