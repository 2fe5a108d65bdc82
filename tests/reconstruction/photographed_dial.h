// A vertical dial photographed: its hour lines from the independent vector
// model of the shadow (tests/hour_angles/sky_model.h) on a wall that also
// holds a level and plumb rectangle, seen through a perspective camera that
// looks up at the wall from one side, and the marks a user would set on the
// photo, each off by up to a given number of pixels.
#pragma once

#include "reconstruction/photo_rectification.h"
#include "tests/hour_angles/sky_model.h"
#include "vertical_dial.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace photo {

using namespace horizon;

// A vertical wall of declination D, with points counted as the program's
// wall coordinates: mm from the rectangle's top-left corner, x to the right
// and y down as one faces the wall. Space is in mm too.
struct Wall {
    Vec Normal, Right, Down;  // Normal points out of the face
    Vec Origin{0, 0, 0};

    Vec At(double x, double y) const { return Origin + x * Right + y * Down; }
    WallPoint Of(Vec p) const { return {Dot(p - Origin, Right), Dot(p - Origin, Down)}; }
};

inline Wall WallOf(double declination)
{
    const Vec normal = sky::Azimuth(declination);
    return {normal, Unit(Cross(-1 * normal, Up)), -1 * Up};
}

// Direction on the face, degrees from the downward vertical, counterclockwise
// as one faces the wall, of the hour line at clock time t: the style's shadow
// of the vector model.
inline double ShadowAngle(const Dial& dial, double t)
{
    const double H = 15 * (t - 12) - dial.L;
    return sky::AngleOnFace(sky::ShadowRay(dial.phi, sky::FaceNormal(90, dial.D), H), 90, dial.D);
}

// Whether the sun can shine on the face at clock time t on some day.
inline bool Sunlit(const Dial& dial, double t)
{
    return sky::SunlitOnSomeDay(dial.phi, sky::FaceNormal(90, dial.D), 15 * (t - 12) - dial.L);
}

// How the photo was taken: from below the rectangle's centre looking up by
// Tilt, from Turn degrees to the right of the wall's normal (left when
// negative), with the lens Focal pixels from the image plane. The photo is
// upright: the camera's x axis is level.
struct Shot {
    double Tilt = 0, Turn = 0, Focal = 3000;
};

inline constexpr PhotoSize Frame{4000, 3000};

struct Camera {
    Vec Position, Forward, Right, Down;
    double Focal = 0;

    double DepthOf(Vec p) const { return Dot(p - Position, Forward); }

    PhotoPoint Project(Vec p) const
    {
        const Vec r = p - Position;
        const double z = Dot(r, Forward);
        return {Frame.Width / 2.0 + Focal * Dot(r, Right) / z, Frame.Height / 2.0 + Focal * Dot(r, Down) / z};
    }

    // Where the ray through a photo point meets the wall.
    WallPoint OnWall(const Wall& wall, PhotoPoint p) const
    {
        const Vec ray = Forward + ((p.X - Frame.Width / 2.0) / Focal) * Right + ((p.Y - Frame.Height / 2.0) / Focal) * Down;
        const double t = Dot(wall.Origin - Position, wall.Normal) / Dot(ray, wall.Normal);
        return wall.Of(Position + t * ray);
    }

    // The most that one pixel in the photo moves the wall point there, mm.
    double MillimetresPerPixel(const Wall& wall, PhotoPoint p) const
    {
        double most = 0;
        const WallPoint at = OnWall(wall, p);
        for (int k = 0; k < 16; ++k) {
            const double a = k * std::numbers::pi / 16;
            const WallPoint moved = OnWall(wall, {p.X + 1e-3 * std::cos(a), p.Y + 1e-3 * std::sin(a)});
            most = std::max(most, std::hypot(moved.X - at.X, moved.Y - at.Y) / 1e-3);
        }
        return most;
    }
};

inline Camera CameraAt(Vec aim, const Wall& wall, const Shot& shot, double distance)
{
    const Vec out = std::cos(shot.Turn * Deg) * wall.Normal + std::sin(shot.Turn * Deg) * wall.Right;
    Camera camera;
    camera.Position = aim + distance * (std::cos(shot.Tilt * Deg) * out - std::sin(shot.Tilt * Deg) * Up);
    camera.Forward = Unit(aim - camera.Position);
    camera.Right = Unit(Cross(camera.Forward, Up));
    camera.Down = Cross(camera.Forward, camera.Right);
    camera.Focal = shot.Focal;
    return camera;
}

// The dial on the wall and what the user marks of it.
struct DialScene {
    Dial Truth;
    double Width = 900, Height = 700;  // the rectangle, mm
    WallPoint S{450, 200};
    double From = 60, To = 420;        // the marked part of each line, mm from S
    int PointsPerLine = 5;
    std::vector<double> Hours;         // empty: the whole hours 3 to 21 on which the sun can shine
};

inline std::vector<double> HoursOf(const DialScene& scene)
{
    if (!scene.Hours.empty())
        return scene.Hours;
    std::vector<double> hours;
    for (int t = 3; t <= 21; ++t)
        if (Sunlit(scene.Truth, t))
            hours.push_back(t);
    return hours;
}

// Errors of the marks: each point lies up to this many pixels from where it
// belongs, anywhere in that disc.
struct MarkErrors {
    double Corners = 0, S = 0, Lines = 0;
};

inline MarkErrors UpTo(double pixels)
{
    return {pixels, pixels, pixels};
}

// Uniform deviates from the 64-bit Mersenne twister, whose sequence the
// standard fixes: the same draws on every system.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : engine_(seed) {}
    double Uniform() { return (static_cast<double>(engine_() >> 11) + 0.5) / 9007199254740992.0; }
    PhotoPoint InDisc(PhotoPoint p, double radius)
    {
        const double r = radius * std::sqrt(Uniform());
        const double a = 2 * std::numbers::pi * Uniform();
        return {p.X + r * std::cos(a), p.Y + r * std::sin(a)};
    }

private:
    std::mt19937_64 engine_;
};

struct Photograph {
    PhotoMarks Marks;
    Wall OnWall;
    Camera Lens;
    std::vector<double> Hours;
    std::vector<double> TrueAngles;  // of each line, from the shadow model
    std::vector<std::vector<WallPoint>> TruePoints;  // where each line's marks belong on the wall
};

inline Vec DirectionOnWall(const Wall& wall, double angle)
{
    return std::sin(angle * Deg) * wall.Right + std::cos(angle * Deg) * wall.Down;
}

// Whether every point lies in front of the camera and within the photo's
// central 90 %.
inline bool Frames(const Camera& camera, const std::vector<Vec>& points)
{
    for (const Vec& p : points) {
        if (camera.DepthOf(p) <= 0)
            return false;
        const PhotoPoint q = camera.Project(p);
        if (q.X < 0.05 * Frame.Width || q.X > 0.95 * Frame.Width || q.Y < 0.05 * Frame.Height ||
            q.Y > 0.95 * Frame.Height)
            return false;
    }
    return true;
}

// The photo, taken from as near as frames everything, with the marks off by
// `errors` (seeded): the corners, S when `markS`, and the points of each line.
inline Photograph Photographed(const DialScene& scene, const Shot& shot, MarkErrors errors, std::uint64_t seed,
                               bool markS = true)
{
    Photograph photo;
    photo.OnWall = WallOf(scene.Truth.D);
    const Wall& wall = photo.OnWall;
    photo.Hours = HoursOf(scene);

    const Vec corners[4] = {wall.At(0, 0), wall.At(scene.Width, 0), wall.At(scene.Width, scene.Height),
                            wall.At(0, scene.Height)};
    const Vec s = wall.At(scene.S.X, scene.S.Y);
    std::vector<Vec> everything(corners, corners + 4);
    everything.push_back(s);
    std::vector<std::vector<Vec>> linePoints;
    for (double t : photo.Hours) {
        const double angle = ShadowAngle(scene.Truth, t);
        photo.TrueAngles.push_back(angle);
        std::vector<Vec> points;
        std::vector<WallPoint> onWall;
        for (int k = 0; k < scene.PointsPerLine; ++k) {
            const double r = scene.From + (scene.To - scene.From) * k / (scene.PointsPerLine - 1);
            points.push_back(s + r * DirectionOnWall(wall, angle));
            onWall.push_back(wall.Of(points.back()));
            everything.push_back(points.back());
        }
        linePoints.push_back(points);
        photo.TruePoints.push_back(onWall);
    }

    const Vec aim = wall.At(scene.Width / 2, scene.Height / 2);
    double distance = 300;
    do {
        distance *= 1.02;
        photo.Lens = CameraAt(aim, wall, shot, distance);
    } while (!Frames(photo.Lens, everything) && distance < 1e6);

    Draws draws(seed);
    PhotoMarks& marks = photo.Marks;
    marks.Photo = Frame;
    marks.Rectangle.Width = scene.Width;
    marks.Rectangle.Height = scene.Height;
    for (const Vec& corner : corners)
        marks.Rectangle.Corners.push_back(draws.InDisc(photo.Lens.Project(corner), errors.Corners));
    const PhotoPoint sMark = draws.InDisc(photo.Lens.Project(s), errors.S);
    if (markS)
        marks.S = sMark;
    for (std::size_t i = 0; i < photo.Hours.size(); ++i) {
        MarkedHourLine line;
        line.Hour = photo.Hours[i];
        for (const Vec& p : linePoints[i])
            line.Points.push_back(draws.InDisc(photo.Lens.Project(p), errors.Lines));
        marks.Lines.push_back(line);
    }
    return photo;
}

} // namespace photo
