#include "hour_angles/dial_angles.h"

#include "core/angles.h"
#include "core/number_text.h"

#include <cmath>

namespace {

// A turn by a half circle that keeps the angle within -180 .. 180.
double HalfTurn(double angle)
{
    return angle >= 0 ? angle - 180 : angle + 180;
}

} // namespace

int LinesPerHourMinusOne(int intervalIndex)
{
    int k = intervalIndex;
    if (k > 1)
        ++k;
    if (k > 3)
        k = 5;
    return k < 0 ? 0 : k;
}

int MinuteStep(int intervalIndex)
{
    return 60 / (LinesPerHourMinusOne(intervalIndex) + 1);
}

double TableHourAngle(const DialParameters& dial, int hour, int minute)
{
    const double h = (hour + minute / 60.0 - 12) * 15;
    return dial.LongCorrection ? WrapUpTo180(h - dial.Longitude + dial.ZoneMeridian) : h;
}

DialAngleSet ComputeDialAngles(const DialParameters& dial)
{
    DialAngleSet result{};

    const double latitude = dial.Latitude;
    const double phi = latitude * RadPerDeg;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const bool horizontal = dial.Type == DialType::Horizontal;
    const bool vertical = dial.Type == DialType::Vertical;
    const FacePose pose = FacePoseOf(dial);
    const double r = pose.Inclination * RadPerDeg;
    double s = pose.Declination * RadPerDeg;
    const double sinR = std::sin(r);
    const double cosR = std::cos(r);

    // Hour-angle limit: sunset of the longest day, with 2 degrees to spare.
    if (std::fabs(latitude) >= 89.9) {
        result.HourAngleLimit = 180;
    } else {
        double q = std::sin(-TableObliquity * RadPerDeg) / std::cos(TableObliquity * RadPerDeg) / cosPhi * sinPhi;
        if (q > 0)
            q = -q;
        result.HourAngleLimit = std::fabs(q) > 1 ? 180 : std::acos(q) * DegPerRad + 2;
    }
    const double X = result.HourAngleLimit;

    // Shadow on the sub-style: the hour plane that holds the normal. Its two
    // hour angles, 12 hours apart, are told apart by the side of the normal:
    // the components of the normal across the polar axis, towards the west
    // and towards the meridian's point of the equator, give the one whose
    // sun stands in front of the face. A normal along the axis (an
    // equatorial face) has no such plane.
    {
        const double west = sinR * std::sin(s);
        const double meridian = cosR * cosPhi + sinR * sinPhi * std::cos(s);
        result.HasSubstyle = std::hypot(west, meridian) > OrthogonalStyleCosine;
        result.SubstyleHourAngle = result.HasSubstyle ? Atan2Deg(west, meridian) : 0;
    }

    // Style height: the arcsine of the polar axis' component along the normal.
    const double g = sinPhi * cosR - cosPhi * sinR * std::cos(s);
    const double psi = std::fabs(g) <= 0.99999999 ? std::atan(g / std::sqrt(1 - g * g)) * DegPerRad
                                                  : SignOf(g) * 90.0;
    result.StyleHeight = psi;

    // Direction of the sub-style. The sub-style points down the face
    // exactly when psi * k < 0, k being minus the axis' component along the
    // line of steepest slope; the latitude alone misjudges downward faces.
    double W;
    if (horizontal) {
        W = latitude >= 0 ? 180 : 0;
    } else {
        if (std::fabs(s) < 1e-24) {
            s = 1e-24;
            const double k = cosPhi * cosR * std::cos(s) + sinPhi * sinR;
            W = psi * k > 0 ? 180 : 0;
        } else {
            const double k = cosPhi * cosR * std::cos(s) + sinPhi * sinR;
            // y = (cos s cos r + sin r tan phi) / sin s, taken from k so that
            // both carry the same sign when the sub-style runs level.
            const double y = k / (cosPhi * std::sin(s));
            W = 90 - std::atan(y) * DegPerRad;
            if (psi * k < 0 && std::fabs(W) < 90)
                W += 180;
            else if (psi * k > 0 && std::fabs(W) > 90)
                W = W > 0 ? W - 180 : W + 180;
            else if (W == 90 && psi * std::sin(s) < 0)
                W = -90;  // level sub-style: the side follows the plane's declination
            W = HalfTurn(W);
        }
    }
    result.SubstyleAngle = W;

    const double sinS = std::sin(s);
    const double cosS = std::cos(s);

    // Noon line. On a wall it runs straight down, where the formula would
    // give the rounding noise of cos 90 degrees (for walls facing east or
    // west even +-45 or +-135); a level face measures its angles from it.
    // On an inclined face it points up the face exactly when the style's
    // height and the face's southward component have the same sign.
    double N = 0;
    if (!horizontal && !vertical) {
        N = std::atan(sinS / cosS * cosR) * DegPerRad;
        if (psi * cosS > 0)
            N = HalfTurn(N);
    }
    result.NoonLineAngle = N;

    const int k = LinesPerHourMinusOne(dial.IntervalIndex);
    const int m = 60 / (k + 1);
    const bool parallelLines = std::fabs(psi) < ParallelStyleHeight;

    for (int hour = dial.StartHour; hour <= dial.EndHour; ++hour) {
        for (int j = 0; j <= k; ++j) {
            double H = TableHourAngle(dial, hour, j * m);
            if (std::fabs(H) == 90)
                H = SignOf(H) * 89.99999999;
            if (std::fabs(H) < 1e-16)
                H = (SignOf(H) + 0.1) * 1e-16;

            const double hr = H * RadPerDeg;
            const double c = -std::cos(hr) / std::sin(hr);
            const double num = cosR * (sinS * c + cosS * sinPhi) - sinR * cosPhi;
            double den = cosS * c - sinPhi * sinS;
            if (std::fabs(den) < 1e-20)
                den = (SignOf(den) + 0.5) * 1e-20;
            double A = std::atan(num / den) / RadPerDeg;

            if (parallelLines && !horizontal) {
                A = W;
            } else if (std::fabs(H) < 1e-9) {
                // The noon line is N. The formula gives N only up to the last
                // bit, and the side test below would decide by rounding alone.
                A = N;
            } else if (horizontal) {
                if (H > 90)
                    A += 180;
                else if (H < -90)
                    A -= 180;
            } else {
                // Morning lines lie on one side of the noon line, evening
                // lines on the other; which side depends on the sign of psi.
                const double d = WrapUpTo180(A - N);
                if (psi > 0) {
                    if (H < 0 && d < 0)
                        A += 180;
                    else if (H > 0 && d > 0)
                        A -= 180;
                } else {
                    if (H < 0 && d > 0)
                        A -= 180;
                    else if (H > 0 && d < 0)
                        A += 180;
                }
            }
            if (A > 180)
                A -= 360;
            if (A < -180)
                A += 360;

            result.Lines.push_back(HourLine{hour, j, j * m, H, A, std::fabs(H) <= X});
        }
    }
    return result;
}
