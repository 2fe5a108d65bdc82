// An independent geometric model of a plane dial with a polar-pointing
// style, built from vectors in the horizon frame (east, north, up). The
// tests compare the trigonometric formulas of the program against it.
#pragma once

#include "tests/support/horizon_vectors.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sky {

using namespace horizon;

// Unit vector towards the celestial north pole.
inline Vec PolarAxis(double latitude)
{
    return std::cos(latitude * Deg) * North + std::sin(latitude * Deg) * Up;
}

// Horizontal direction of azimuth `declination`, from south, west positive.
inline Vec Azimuth(double declination)
{
    return std::cos(declination * Deg) * South + std::sin(declination * Deg) * West;
}

// Normal of the face: `inclination` from the zenith towards `declination`.
inline Vec FaceNormal(double inclination, double declination)
{
    return std::sin(inclination * Deg) * Azimuth(declination) + std::cos(inclination * Deg) * Up;
}

// The line of steepest slope of the face, pointing down (for a level face
// the limit of a face tilted towards `declination`).
inline Vec SteepestDown(double inclination, double declination)
{
    return std::cos(inclination * Deg) * Azimuth(declination) - std::sin(inclination * Deg) * Up;
}

// Unit vector in the equator plane at hour angle H (west positive).
inline Vec EquatorPoint(double latitude, double H)
{
    const Vec meridian = std::sin(latitude * Deg) * South + std::cos(latitude * Deg) * Up;
    return std::cos(H * Deg) * meridian + std::sin(H * Deg) * West;
}

inline Vec Sun(double latitude, double H, double delta)
{
    return std::sin(delta * Deg) * PolarAxis(latitude) + std::cos(delta * Deg) * EquatorPoint(latitude, H);
}

// Direction in which the shadow of the style falls on the face at hour
// angle H, whatever the sun's declination: the hour plane cut with the
// face, on the side away from the sun.
inline Vec ShadowRay(double latitude, Vec normal, double H)
{
    const Vec e = EquatorPoint(latitude, H);
    Vec d = Cross(normal, Cross(PolarAxis(latitude), e));
    if (Dot(d, e) > 0)
        d = -1 * d;
    return d;
}

// Angle of a direction on the face, from the downward line of steepest
// slope, counterclockwise as seen from in front of the face.
inline double AngleOnFace(Vec d, double inclination, double declination)
{
    const Vec down = SteepestDown(inclination, declination);
    const Vec left90 = Cross(FaceNormal(inclination, declination), down);
    return std::atan2(Dot(d, left90), Dot(d, down)) / Deg;
}

// Angle of a direction on a level face, from north (northern hemisphere)
// or south (southern), counterclockwise seen from above.
inline double AngleOnLevelFace(Vec d, double latitude)
{
    const Vec from = latitude >= 0 ? North : South;
    return std::atan2(Dot(d, Cross(Up, from)), Dot(d, from)) / Deg;
}

// Whether a*tan(delta) + b > 0 holds together for both pairs for some
// delta in [-23.45, 23.45]; `margin` keeps out grazing incidence.
inline bool SomeDeclination(double a1, double b1, double a2, double b2, double margin)
{
    const double limit = std::tan(23.45 * Deg);
    double lo = -limit, hi = limit;
    for (auto [a, b] : {std::pair{a1, b1}, std::pair{a2, b2}}) {
        if (a > 0)
            lo = std::max(lo, (margin - b) / a);
        else if (a < 0)
            hi = std::min(hi, (margin - b) / a);
        else if (b <= margin)
            return false;
    }
    return lo < hi;
}

// Whether on some day of the year the sun at hour angle H is above the
// horizon and in front of the face.
inline bool SunlitOnSomeDay(double latitude, Vec normal, double H, double margin = 1e-9)
{
    const Vec p = PolarAxis(latitude);
    const Vec e = EquatorPoint(latitude, H);
    return SomeDeclination(Dot(Up, p), Dot(Up, e), Dot(normal, p), Dot(normal, e), margin);
}

inline double Wrap180(double a)
{
    a = std::fmod(a, 360.0);
    if (a > 180)
        a -= 360;
    if (a <= -180)
        a += 360;
    return a;
}

} // namespace sky
