#include "hour_angles/face_light.h"

#include "core/angles.h"
#include "core/dial_parameters.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double DegreesPerHour = 15;
// A crossing is followed until its step is below this (degrees of hour
// angle; 1e-9 is a quarter of a microsecond of time) ...
constexpr double CrossingStep = 1e-9;
// ... which takes two or three steps: the sun's declination moves little
// while the time does.
constexpr int MostCrossingSteps = 8;
// Crossings closer than this (hours: a third of a millisecond) are one.
constexpr double SameCrossing = 1e-7;
// One start for the crossings per day of the stretch, in its middle: from
// there each crossing of the day lies within 12 hours.
constexpr double HoursPerStart = 24;

Vec3 Add(Vec3 a, Vec3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
Vec3 Scale(Vec3 a, double k) { return {a.X * k, a.Y * k, a.Z * k}; }
double Dot(Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

// Normals W of the planes: the light of `kind` needs s.W > 0 for each.
std::vector<Vec3> PlanesOf(const GnomonGeometry& g, const FaceRect& r, FaceLightKind kind)
{
    const Vec3& n = g.Face.Normal;
    std::vector<Vec3> planes{{0, 0, 1}, n};
    if (kind == FaceLightKind::NodusOnFace) {
        // With the sun in front (s.n > 0) the shadow x = -G (s.X) / (s.n)
        // lies right of Left exactly when s.(-G X - Left n) > 0, and alike
        // for the other edges.
        const double G = g.Length;
        planes.push_back(Add(Scale(g.Face.XAxis, -G), Scale(n, -r.Left)));
        planes.push_back(Add(Scale(g.Face.XAxis, G), Scale(n, r.Right)));
        planes.push_back(Add(Scale(g.Face.YAxis, -G), Scale(n, -r.Bottom)));
        planes.push_back(Add(Scale(g.Face.YAxis, G), Scale(n, r.Top)));
    }
    return planes;
}

// s.W = A cos H + B sin H + C for the sun of one declination at hour angle H.
struct Wave {
    double A, B, C;
};

Wave WaveOf(Vec3 w, double latitude, double declination)
{
    const double p = latitude * RadPerDeg;
    const double d = declination * RadPerDeg;
    return {std::cos(d) * (w.Z * std::cos(p) - w.Y * std::sin(p)), -std::cos(d) * w.X,
            std::sin(d) * Dot(w, NorthPoleDirection(latitude))};
}

// The hour angle at which the sun comes to the plane's side (entering) or
// leaves it; empty when the day's circle does not cross the plane.
std::optional<double> CrossingAngle(Wave w, bool entering)
{
    const double r = std::hypot(w.A, w.B);
    if (!(r > 0) || std::fabs(w.C) >= r)
        return std::nullopt;
    // s.W = r cos(H - centre) + C: rising before the centre, falling after.
    const double centre = std::atan2(w.B, w.A) * DegPerRad;
    const double half = std::acos(-w.C / r) * DegPerRad;
    return entering ? centre - half : centre + half;
}

// The moment of one crossing near `hours`, with the declination of the
// moment instead of that of the start.
std::optional<double> FollowCrossing(const SunAlongTime& sun, Vec3 w, double latitude, bool entering, double hours)
{
    for (int i = 0; i < MostCrossingSteps; ++i) {
        const SunPlace place = sun(hours);
        const auto angle = CrossingAngle(WaveOf(w, latitude, place.Declination), entering);
        if (!angle)
            return std::nullopt;
        const double step = WrapUpTo180(*angle - place.HourAngle);
        hours += step / DegreesPerHour;
        if (std::fabs(step) < CrossingStep)
            break;
    }
    return hours;
}

bool InRect(Point2 p, const FaceRect& r)
{
    return p.X >= r.Left && p.X <= r.Right && p.Y >= r.Bottom && p.Y <= r.Top;
}

bool HasLight(const GnomonGeometry& g, const FaceRect& r, SunPlace s, FaceLightKind kind)
{
    Point2 shadow;
    if (!TipShadow(g, s.HourAngle, s.Declination, shadow))
        return false;
    return kind == FaceLightKind::SunOnFace || InRect(shadow, r);
}

// Every crossing of every plane inside the stretch, sorted, with its ends.
std::vector<double> Cuts(const GnomonGeometry& g, const std::vector<Vec3>& planes, const SunAlongTime& sun,
                         double lengthHours)
{
    std::vector<double> cuts{0, lengthHours};
    const int starts = std::max(1, static_cast<int>(std::ceil(lengthHours / HoursPerStart)));
    for (int j = 0; j < starts; ++j) {
        const double start = lengthHours * (j + 0.5) / starts;
        const SunPlace there = sun(start);
        for (const Vec3& w : planes)
            for (bool entering : {true, false}) {
                const auto angle = CrossingAngle(WaveOf(w, g.Latitude, there.Declination), entering);
                if (!angle)
                    continue;
                const double ahead = WrapUpTo180(*angle - there.HourAngle) / DegreesPerHour;
                for (int days = -1; days <= 1; ++days) {
                    const double guess = start + ahead + 24 * days;
                    if (guess < -1 || guess > lengthHours + 1)
                        continue;
                    const auto t = FollowCrossing(sun, w, g.Latitude, entering, guess);
                    if (t && *t > 0 && *t < lengthHours)
                        cuts.push_back(*t);
                }
            }
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<double> distinct;
    for (double t : cuts)
        if (distinct.empty() || t - distinct.back() > SameCrossing)
            distinct.push_back(t);
    distinct.back() = lengthHours;
    return distinct;
}

} // namespace

std::vector<HourSpan> FaceLightSpans(const GnomonGeometry& gnomon, const FaceRect& rect, const SunAlongTime& sun,
                                     double lengthHours, FaceLightKind kind)
{
    std::vector<HourSpan> spans;
    if (!(lengthHours > 0) || !std::isfinite(lengthHours))
        return spans;
    const std::vector<double> cuts = Cuts(gnomon, PlanesOf(gnomon, rect, kind), sun, lengthHours);
    // Between two cuts no plane is crossed: the light there is that of the middle.
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double from = cuts[i - 1], to = cuts[i];
        if (!HasLight(gnomon, rect, sun((from + to) / 2), kind))
            continue;
        if (!spans.empty() && spans.back().To == from)
            spans.back().To = to;
        else
            spans.push_back({from, to});
    }
    return spans;
}
