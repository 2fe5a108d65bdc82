// An independent vector model of the sun over a wall, in the horizon frame
// (east, north, up): the sun's direction, a wall's frame and the shadows the
// measuring methods read. The tests build readings with it and expect
// the library to give the wall back.
#pragma once

#include "tests/support/horizon_vectors.h"

#include <cmath>

namespace shadow {

using namespace horizon;

inline double Wrap180(double a)
{
    return a - 360 * std::floor((a + 180) / 360);
}

// Level direction of an azimuth counted from south, west positive.
inline Vec Level(double azimuth)
{
    return std::cos(azimuth * Deg) * South + std::sin(azimuth * Deg) * West;
}

inline Vec SunDirection(double azimuth, double altitude)
{
    return std::cos(altitude * Deg) * Level(azimuth) + std::sin(altitude * Deg) * Up;
}

// A wall with declination D whose top leans `lean` degrees outward, over
// the ground in front of it (negative: leaning back). The frame as seen by
// someone facing the wall: Right is level, Upward runs up the face, Normal
// points out of the face towards the viewer.
struct Wall {
    Vec Right, Upward, Normal;
};

inline Wall MakeWall(double declination, double lean = 0)
{
    const Vec outward = Level(declination);
    const Vec right = Cross(-1 * outward, Up);
    const Vec upward = std::cos(lean * Deg) * Up + std::sin(lean * Deg) * outward;
    return {right, upward, Cross(right, upward)};
}

// Board: angle from the line into the wall to the pin's shadow, clockwise
// seen from above.
inline double BoardAngle(const Wall& wall, Vec sun)
{
    const Vec into = Unit({-wall.Normal.e, -wall.Normal.n, 0});
    const Vec shadow = Unit({-sun.e, -sun.n, 0});
    return -std::atan2(Cross(into, shadow).u, Dot(into, shadow)) / Deg;
}

struct Mark {
    double x, y;  // mm to the right and up the face from the rod's foot (board: out from the wall)
};

// Rod of length g at right angles to the face: where the shadow of its tip
// meets the face.
inline Mark RodShadow(const Wall& wall, Vec sun, double g)
{
    const Vec tip = g * wall.Normal;
    const Vec shadow = tip - (g / Dot(sun, wall.Normal)) * sun;
    return {Dot(shadow, wall.Right), Dot(shadow, wall.Upward)};
}

// A level board against the wall with a vertical pin of height p: where the
// shadow of the pin's tip falls, from the pin's foot, x to the right along
// the wall and y out from it.
inline Mark PinShadowOnBoard(const Wall& wall, Vec sun, double p)
{
    const Vec out = Unit({wall.Normal.e, wall.Normal.n, 0});
    const Vec shadow = (-p / sun.u) * Vec{sun.e, sun.n, 0};
    return {Dot(shadow, wall.Right), Dot(shadow, out)};
}

// Whether the sun shines on the face.
inline bool Lit(const Wall& wall, Vec sun)
{
    return Dot(sun, wall.Normal) > 0;
}

} // namespace shadow
