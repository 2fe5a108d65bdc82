#include "hour_angles/old_hours.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Declinations over the date range, and how closely the ends of a lit
// stretch are found.
constexpr double DeclinationStep = 0.1;
constexpr double BoundaryStep = 1e-9;
constexpr int LastOldHour = 23;

struct LinePoint {
    double Declination;
    bool Lit;
    Point2 P;
};

LinePoint PointAt(const GnomonGeometry& g, OldHourCount count, int number, double declination)
{
    LinePoint point{declination, false, {0, 0}};
    if (const auto h = OldHourAngle(count, number, g.Latitude, declination))
        point.Lit = TipShadow(g, *h, declination, point.P);
    return point;
}

LinePoint Boundary(const GnomonGeometry& g, OldHourCount count, int number, LinePoint lit, LinePoint unlit)
{
    while (std::fabs(unlit.Declination - lit.Declination) > BoundaryStep) {
        const LinePoint m = PointAt(g, count, number, (lit.Declination + unlit.Declination) / 2);
        (m.Lit ? lit : unlit) = m;
    }
    return lit;
}

// The line of the hour on the face: the sun `number` hours after sunset or
// sunrise lies on the horizon's circle turned by 15 * number degrees about
// the axis, whose pole is the zenith turned alike, the direction of hour
// angle 15 * number at declination = latitude. The plane through the tip
// at right angles to that pole meets the face in the line.
struct FaceLine {
    Point2 Through, Direction;
    bool Exists;
};

FaceLine LineOfHour(const GnomonGeometry& g, int number)
{
    const Vec3 pole = SunDirection(15.0 * number, g.Latitude, g.Latitude);
    const auto dot = [](Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; };
    const Point2 across{dot(g.Face.XAxis, pole), dot(g.Face.YAxis, pole)};
    const double size2 = across.X * across.X + across.Y * across.Y;
    if (size2 < 1e-24)
        return {{0, 0}, {0, 0}, false};
    const double c = g.Length * dot(g.Face.Normal, pole);
    const double size = std::sqrt(size2);
    return {{across.X * c / size2, across.Y * c / size2}, {-across.Y / size, across.X / size}, true};
}

// The stretch of the line that the points of one lit run cover, clipped.
void AddStretch(const FaceLine& line, const std::vector<Point2>& run, const FaceRect& rect,
                std::vector<Polyline>& pieces)
{
    if (run.size() < 2 || !line.Exists)
        return;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const Point2& p : run) {
        const double t = (p.X - line.Through.X) * line.Direction.X + (p.Y - line.Through.Y) * line.Direction.Y;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    // Clipped on the line's own parameter: near grazing light a run ends
    // 1e14 mm away, and a point computed from there would lose its digits.
    const auto at = [&](double t) { return Point2{line.Through.X + t * line.Direction.X, line.Through.Y + t * line.Direction.Y}; };
    Point2 edge0{}, edge1{};
    if (!ClipLine(line.Through, line.Direction, rect, edge0, edge1))
        return;
    const auto along = [&](Point2 p) { return (p.X - line.Through.X) * line.Direction.X + (p.Y - line.Through.Y) * line.Direction.Y; };
    lo = std::max(lo, std::min(along(edge0), along(edge1)));
    hi = std::min(hi, std::max(along(edge0), along(edge1)));
    if (hi > lo)
        pieces.push_back({at(lo), at(hi)});
}

// A thick plate's edges cast the tip's shadow half its thickness across
// the sub-style, one edge or the other as the sun moves: the line splits
// into stretches, each on the line moved with its edge.
void AddSegment(const GnomonGeometry& g, const FaceLine& line, const std::vector<Point2>& run, const FaceRect& rect,
                std::vector<Polyline>& pieces)
{
    const Point2 normal{-line.Direction.Y, line.Direction.X};
    const double shiftAcross = g.PlateAcross.X * normal.X + g.PlateAcross.Y * normal.Y;
    if (g.Thickness <= 0 || !line.Exists || std::fabs(shiftAcross) < 1e-9) {
        AddStretch(line, run, rect, pieces);
        return;
    }
    // +1 or -1: the edge whose shadow a point is, from its side of the thin line.
    const auto edgeOf = [&](Point2 p) {
        const double off = (p.X - line.Through.X) * normal.X + (p.Y - line.Through.Y) * normal.Y;
        return off * shiftAcross > 0 ? 1.0 : -1.0;
    };
    const double half = g.Thickness / 2;
    std::size_t first = 0;
    while (first < run.size()) {
        const double edge = edgeOf(run[first]);
        std::size_t last = first;
        while (last + 1 < run.size() && edgeOf(run[last + 1]) == edge)
            ++last;
        const FaceLine moved{{line.Through.X + edge * half * g.PlateAcross.X, line.Through.Y + edge * half * g.PlateAcross.Y},
                             line.Direction, true};
        AddStretch(moved, std::vector<Point2>(run.begin() + first, run.begin() + last + 1), rect, pieces);
        first = last + 1;
    }
}

} // namespace

std::optional<double> SunsetHourAngle(double latitude, double declination)
{
    const double p = latitude * RadPerDeg, d = declination * RadPerDeg;
    const double across = std::cos(p) * std::cos(d);
    const double c = -std::sin(p) * std::sin(d);
    if (!(std::fabs(c) < std::fabs(across)))
        return std::nullopt;
    return std::acos(c / across) * DegPerRad;
}

std::optional<double> OldHourAngle(OldHourCount count, int number, double latitude, double declination)
{
    const auto sunset = SunsetHourAngle(latitude, declination);
    if (!sunset || count == OldHourCount::None)
        return std::nullopt;
    const double sinceEvent = 15.0 * number;
    return WrapUpTo180(count == OldHourCount::Italian ? *sunset + sinceEvent : -*sunset + sinceEvent);
}

DrawnOldHour OldHourLine(const GnomonGeometry& gnomon, const FaceRect& rect, OldHourCount count, int number)
{
    DrawnOldHour line{count, number, {}};
    const FaceLine onFace = LineOfHour(gnomon, number);
    const int steps = static_cast<int>(std::ceil(2 * DrawingObliquity / DeclinationStep));
    std::vector<Point2> run;
    LinePoint previous{};
    for (int i = 0; i <= steps; ++i) {
        const LinePoint point = PointAt(gnomon, count, number, -DrawingObliquity + 2 * DrawingObliquity * i / steps);
        if (i > 0 && point.Lit != previous.Lit) {
            const LinePoint edge = point.Lit ? Boundary(gnomon, count, number, point, previous)
                                             : Boundary(gnomon, count, number, previous, point);
            run.push_back(edge.P);
            if (!point.Lit) {
                AddSegment(gnomon, onFace, run, rect, line.Pieces);
                run.clear();
            }
        }
        if (point.Lit)
            run.push_back(point.P);
        previous = point;
    }
    AddSegment(gnomon, onFace, run, rect, line.Pieces);
    return line;
}

std::vector<DrawnOldHour> OldHourLines(const GnomonGeometry& gnomon, const FaceRect& rect, OldHourCount count)
{
    std::vector<DrawnOldHour> lines;
    if (count == OldHourCount::None)
        return lines;
    for (int number = 1; number <= LastOldHour; ++number) {
        DrawnOldHour line = OldHourLine(gnomon, rect, count, number);
        if (!line.Pieces.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}
