// An independent model of the shadows on a dial face in the horizon frame
// (east, north, up), built on sky_model.h: the face's axes, the sun from
// ERFA's azimuth and altitude, the shadow of the gnomon's tip and of the
// style for any direction of the sun, so also for a limb of its disc. The
// tests of the dial in the sun hold the library against it.
#pragma once

#include "core/dial_parameters.h"
#include "hour_angles/dial_geometry.h"
#include "sky_model.h"
#include "sun/sun_position.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace face_model {

using namespace sky;

// The face of a dial with its gnomon of length G and its style pointing
// at the pole of `poleLatitude` (the dial's latitude unless a test puts it
// elsewhere).
struct Face {
    Vec Normal, Right, Up;
    double G;
    Vec Pole;       // unit, towards the celestial pole of the hemisphere
    Vec NorthPole;  // unit

    Point2 OnFace(Vec v) const { return {Dot(v, Right), Dot(v, Up)}; }
    Vec Tip() const { return G * Normal; }
};

inline Face FaceOf(double declination, double inclination, double poleLatitude, double G)
{
    Face f;
    f.Normal = FaceNormal(inclination, declination);
    f.Up = -1 * SteepestDown(inclination, declination);
    f.Right = Cross(f.Up, f.Normal);
    f.G = G;
    f.NorthPole = PolarAxis(poleLatitude);
    f.Pole = (poleLatitude >= 0 ? 1.0 : -1.0) * f.NorthPole;
    return f;
}

inline Face FaceOf(const DialParameters& dial, double G)
{
    const FacePose pose = FacePoseOf(dial);
    return FaceOf(pose.Declination, pose.Inclination, dial.Latitude, G);
}

// The sun's direction at a UTC Julian date, from its azimuth and geometric
// altitude as ERFA gives them.
inline Vec SunAt(double utc, double latitude, double longitude)
{
    const double whole = std::floor(utc - 0.5) + 0.5;
    const SunInSky s = SunSeenFrom(::SunAt(MomentFromUtc(whole, utc - whole)), latitude, longitude);
    return std::cos(s.Altitude * Deg) * Azimuth(s.Azimuth) + std::sin(s.Altitude * Deg) * Up;
}

inline bool Lit(const Face& f, Vec sun) { return sun.u > 0 && Dot(sun, f.Normal) > 0; }

// Where the tip's shadow meets the face.
inline Point2 Nodus(const Face& f, Vec sun)
{
    return f.OnFace(f.Tip() - (f.G / Dot(sun, f.Normal)) * sun);
}

// S: where the style through the tip meets the face (not for a style in the face).
inline Point2 StylePoint(const Face& f)
{
    return f.OnFace(f.Tip() - (f.G / Dot(f.Pole, f.Normal)) * f.Pole);
}

inline bool StyleInFace(const Face& f) { return std::fabs(Dot(f.Pole, f.Normal)) < 1e-9; }

// The shadow of the style: a style point Y = S + l Pole in front of the face
// (l Pole.n > 0) throws its shadow to Y - (Y.n / s.n) s, so the shadow runs
// from S along sign(Pole.n) (Pole - (Pole.n / s.n) s). A style in the face
// throws a line along itself through the tip's shadow.
struct ShadowLine {
    Point2 Through;
    Point2 Direction;  // unit; for a style in the face only up to its sense
};

inline ShadowLine StyleShadow(const Face& f, Vec sun)
{
    auto unit = [](Point2 p) {
        const double l = std::hypot(p.X, p.Y);
        return Point2{p.X / l, p.Y / l};
    };
    const double pn = Dot(f.Pole, f.Normal);
    if (StyleInFace(f))
        return {Nodus(f, sun), unit(f.OnFace(f.Pole))};
    const Vec along = (pn > 0 ? 1.0 : -1.0) * (f.Pole - (pn / Dot(sun, f.Normal)) * sun);
    return {StylePoint(f), unit(f.OnFace(along))};
}

// A point of the sun's disc `angle` degrees from its centre across the
// hour circle: ahead in the sun's daily motion for positive angles. The sky
// turns westward, clockwise about the north pole seen from above it, so the
// sun moves along sun x north pole.
inline Vec Limb(const Face& f, Vec sun, double angle)
{
    const Vec ahead = Unit(Cross(sun, f.NorthPole));
    return std::cos(angle * Deg) * sun + std::sin(angle * Deg) * ahead;
}

inline double Cross2(Point2 a, Point2 b) { return a.X * b.Y - a.Y * b.X; }
inline Point2 Minus(Point2 a, Point2 b) { return {a.X - b.X, a.Y - b.Y}; }

inline double DistanceToLine(Point2 p, const ShadowLine& line)
{
    return std::fabs(Cross2(Minus(p, line.Through), line.Direction));
}

inline double Distance(Point2 a, Point2 b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

} // namespace face_model
