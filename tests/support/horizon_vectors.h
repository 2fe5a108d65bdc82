// Vectors in the horizon frame (east, north, up), for the independent
// models the tests hold the program's formulas against.
#pragma once

#include <cmath>
#include <numbers>

namespace horizon {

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
inline constexpr Vec West{-1, 0, 0};
inline constexpr Vec North{0, 1, 0};
inline constexpr Vec South{0, -1, 0};
inline constexpr Vec Up{0, 0, 1};

} // namespace horizon
