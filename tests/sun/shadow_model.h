// An independent vector model of the sun over a wall, in the horizon frame
// (east, north, up): the sun's direction, a wall's frame and the shadows the
// three measuring methods read. The tests build readings with it and expect
// the library to give the wall back.
#pragma once

#include <cmath>
#include <numbers>

namespace shadow {

inline constexpr double Deg = std::numbers::pi / 180;

struct Vec {
    double e, n, u;
};

inline Vec operator+(Vec a, Vec b) { return {a.e + b.e, a.n + b.n, a.u + b.u}; }
inline Vec operator-(Vec a, Vec b) { return {a.e - b.e, a.n - b.n, a.u - b.u}; }
inline Vec operator*(double k, Vec a) { return {k * a.e, k * a.n, k * a.u}; }
inline double Dot(Vec a, Vec b) { return a.e * b.e + a.n * b.n + a.u * b.u; }
inline Vec Cross(Vec a, Vec b)
{
    return {a.n * b.u - a.u * b.n, a.u * b.e - a.e * b.u, a.e * b.n - a.n * b.e};
}
inline Vec Unit(Vec a) { return (1 / std::sqrt(Dot(a, a))) * a; }

inline constexpr Vec East{1, 0, 0};
inline constexpr Vec North{0, 1, 0};
inline constexpr Vec South{0, -1, 0};
inline constexpr Vec West{-1, 0, 0};
inline constexpr Vec Up{0, 0, 1};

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
    double x, y;  // mm to the right and up the face from the rod's foot
};

// Rod of length g at right angles to the face: where the shadow of its tip
// meets the face.
inline Mark RodShadow(const Wall& wall, Vec sun, double g)
{
    const Vec tip = g * wall.Normal;
    const Vec shadow = tip - (g / Dot(sun, wall.Normal)) * sun;
    return {Dot(shadow, wall.Right), Dot(shadow, wall.Upward)};
}

// Whether the sun shines on the face.
inline bool Lit(const Wall& wall, Vec sun)
{
    return Dot(sun, wall.Normal) > 0;
}

} // namespace shadow
