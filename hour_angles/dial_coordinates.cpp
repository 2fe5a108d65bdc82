#include "hour_angles/dial_coordinates.h"

#include "core/angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// A line of part of an hour begins where it stands this far (mm) from its
// nearest neighbour.
constexpr double PartLineSpacing = 2.0;
// Points nearer than this (mm) are one point.
constexpr double SamePoint = 1e-9;

double Distance(Point2 a, Point2 b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// Position of p along a line through `origin` with the unit `direction`.
double Along(Point2 p, Point2 origin, Point2 direction)
{
    return (p.X - origin.X) * direction.X + (p.Y - origin.Y) * direction.Y;
}

bool OnFace(Point2 p, const FaceRect& r)
{
    return p.X >= r.Left - SamePoint && p.X <= r.Right + SamePoint && p.Y >= r.Bottom - SamePoint &&
           p.Y <= r.Top + SamePoint;
}

// Where the tip's shadow crosses an hour line on the days of each date line,
// when the sun lights the face then; on the face or not.
std::vector<std::optional<Point2>> DateCrossings(const DialDrawing& d, const std::vector<DrawingDateLine>& dates,
                                                 double hourAngle)
{
    std::vector<std::optional<Point2>> crossings;
    for (const DrawingDateLine& date : dates) {
        Point2 shadow;
        if (TipShadow(d.Gnomon, hourAngle, date.Declination, shadow))
            crossings.emplace_back(shadow);
        else
            crossings.emplace_back();
    }
    return crossings;
}

// The tip's shadow moves steadily along an hour line as the sun's
// declination changes over the year, and runs off where the sun leaves the
// face or the sky. The shadow stops at a date line only when that line is
// a solstice's and the shadow moves towards it on the days before.
bool ShadowTurnsAt(const GnomonGeometry& g, const HourLineGeometry& line, double declination, bool outwards)
{
    if (std::fabs(declination) != DrawingObliquity)
        return false;
    Point2 at, before;
    if (!TipShadow(g, line.HourAngle, declination, at) ||
        !TipShadow(g, line.HourAngle, declination - std::copysign(0.01, declination), before))
        return false;
    const double moved = Along(at, line.Origin, line.Direction) - Along(before, line.Origin, line.Direction);
    return outwards ? moved > 0 : moved < 0;
}

HourLinePoints EndsOf(const DialDrawing& d, const std::vector<DrawingDateLine>& dates, const DrawnHourLine& line,
                      const std::vector<std::optional<Point2>>& crossings)
{
    const GnomonGeometry& g = d.Gnomon;
    const HourLineGeometry geometry = HourLineAt(g, line.HourAngle);
    const auto along = [&](Point2 p) { return Along(p, geometry.Origin, geometry.Direction); };

    HourLinePoints ends{line.Hour, line.Minute, line.Noon, HourLineStart(d, line), line.To, LineEnd::FaceEdge,
                        LineEnd::FaceEdge};
    if (!g.StyleParallel) {
        if (Distance(ends.Start, g.StylePoint) < SamePoint)
            ends.StartsAt = LineEnd::AtStylePoint;
        else if (Distance(ends.Start, line.From) >= SamePoint)
            ends.StartsAt = LineEnd::NearStylePoint;
    }

    std::optional<std::size_t> first, last;
    for (std::size_t k = 0; k < crossings.size(); ++k) {
        if (!crossings[k])
            continue;
        if (!first || along(*crossings[k]) < along(*crossings[*first]))
            first = k;
        if (!last || along(*crossings[k]) > along(*crossings[*last]))
            last = k;
    }
    const double start = along(ends.Start), end = along(line.To);
    const auto inside = [&](std::size_t k) {
        return along(*crossings[k]) > start + SamePoint && along(*crossings[k]) < end - SamePoint;
    };
    if (g.StyleParallel && first && inside(*first) &&
        ShadowTurnsAt(g, geometry, dates[*first].Declination, false)) {
        ends.Start = *crossings[*first];
        ends.StartsAt = LineEnd::DateLine;
    }
    if (last && inside(*last) && ShadowTurnsAt(g, geometry, dates[*last].Declination, true)) {
        ends.End = *crossings[*last];
        ends.EndsAt = LineEnd::DateLine;
    }
    return ends;
}

} // namespace

Point2 HourLineStart(const DialDrawing& d, const DrawnHourLine& line)
{
    if (line.Minute == 0 || d.Gnomon.StyleParallel)
        return line.From;
    const Point2 s = d.Gnomon.StylePoint;
    const double length = Distance(line.To, s);
    if (length <= 0)
        return line.From;
    const Point2 u{(line.To.X - s.X) / length, (line.To.Y - s.Y) / length};
    double closest = std::numbers::pi;
    for (const DrawnHourLine& other : d.HourLines) {
        if (&other == &line)
            continue;
        const double ol = Distance(other.To, s);
        if (ol <= 0)
            continue;
        const double cross = u.X * (other.To.Y - s.Y) / ol - u.Y * (other.To.X - s.X) / ol;
        const double dot = u.X * (other.To.X - s.X) / ol + u.Y * (other.To.Y - s.Y) / ol;
        closest = std::min(closest, std::fabs(std::atan2(cross, dot)));
    }
    // Never more than most of the line, so that every line keeps a stretch.
    const double start = std::min(PartLineSpacing / std::max(std::sin(closest), 1e-9), 0.6 * length);
    if (start <= Distance(line.From, s))
        return line.From;
    return {s.X + u.X * start, s.Y + u.Y * start};
}

std::vector<DrawingDateLine> DateLinesOf(const DialDrawing& d)
{
    std::vector<DrawingDateLine> lines;
    const std::pair<SeasonLine, const DayCurve*> seasons[] = {{SeasonLine::JuneSolstice, &d.SummerSolstice},
                                                              {SeasonLine::Equinox, &d.Equinox},
                                                              {SeasonLine::DecemberSolstice, &d.WinterSolstice}};
    if (d.Calendar.DateLines == DateLineSet::SolsticesAndEquinoxes)
        for (const auto& [season, curve] : seasons)
            lines.push_back({season, nullptr, curve->Declination, &curve->Pieces});
    for (const DrawnDateLine& line : d.DateLines)
        lines.push_back({SeasonLine::Calendar, &line, line.Declination, &line.Pieces});
    return lines;
}

DialCoordinates DialCoordinatesOf(const DialDrawing& d)
{
    DialCoordinates c{};
    c.HasStylePoint = !d.Gnomon.StyleParallel;
    c.StylePointOnFace = d.StylePointOnFace;
    c.StylePoint = d.Gnomon.StylePoint;

    const std::vector<DrawingDateLine> dates = DateLinesOf(d);
    for (const DrawingDateLine& date : dates) {
        DateLinePoints points{date.Season, {}, date.Declination, {}};
        if (date.Calendar) {
            points.Calendar = *date.Calendar;
            points.Calendar.Pieces.clear();
        }
        c.DateLines.push_back(std::move(points));
    }
    for (std::size_t i = 0; i < d.HourLines.size(); ++i) {
        const DrawnHourLine& line = d.HourLines[i];
        const std::vector<std::optional<Point2>> crossings = DateCrossings(d, dates, line.HourAngle);
        c.HourLines.push_back(EndsOf(d, dates, line, crossings));
        for (std::size_t k = 0; k < dates.size(); ++k)
            if (crossings[k] && OnFace(*crossings[k], d.Face))
                c.DateLines[k].Crossings.push_back({i, *crossings[k]});
    }
    return c;
}
