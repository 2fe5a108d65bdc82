#include "hour_angles/dial_coordinates.h"

#include "core/angles.h"
#include "hour_angles/analemma.h"
#include "sun/sun_year.h"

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
// when the sun lights the face then; on the face or not. The second line of
// a thick plate's sub-style hour has the crossings of its own edge.
std::vector<std::optional<Point2>> DateCrossings(const DialDrawing& d, const std::vector<DrawingDateLine>& dates,
                                                 const DrawnHourLine& line)
{
    const Point2 centre = HourLineAt(d.Gnomon, line.HourAngle).Origin;
    const Point2 edge{line.Origin.X - centre.X, line.Origin.Y - centre.Y};
    std::vector<std::optional<Point2>> crossings;
    for (const DrawingDateLine& date : dates) {
        Point2 shadow;
        if (TipShadow(d.Gnomon, line.HourAngle, date.Declination, shadow))
            crossings.emplace_back(Point2{shadow.X + edge.X, shadow.Y + edge.Y});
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
    HourLineGeometry geometry = HourLineAt(g, line.HourAngle);
    geometry.Origin = line.Origin;  // the edge's own, on a thick plate
    const auto along = [&](Point2 p) { return Along(p, geometry.Origin, geometry.Direction); };

    HourLinePoints ends{line.Hour, line.Minute, line.Noon, HourLineStart(d, line), line.To, LineEnd::FaceEdge,
                        LineEnd::FaceEdge};
    if (!g.StyleParallel) {
        // S, or where a thick plate's edge stands beside it.
        if (Distance(ends.Start, line.Origin) < SamePoint)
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

constexpr int MonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The days of each month whose points a figure-eight lists.
constexpr int ListedDays[] = {1, 15};

int MonthLength(int month, int dayCount) { return MonthLengths[month - 1] + (month == 2 && dayCount == 366 ? 1 : 0); }

int DayOfYear(int month, int day, int dayCount)
{
    for (int m = 1; m < month; ++m)
        day += MonthLength(m, dayCount);
    return day;
}

std::pair<int, int> DateOfDay(int dayOfYear, int dayCount)
{
    int month = 1;
    while (month < 12 && dayOfYear > MonthLength(month, dayCount))
        dayOfYear -= MonthLength(month++, dayCount);
    return {month, dayOfYear};
}

// One clock hour's figure-eight as the sun of the year gives it, by day
// numbers with a fraction as SunYear::OnHourCurve takes them.
class FigureEight {
public:
    FigureEight(const DialDrawing& d, const SunYear& sun, int hour)
        : d_(d), sun_(sun), clock_(ClockOf(d.Dial, d.Calendar.Time)), hour_(hour),
          solstice_(SolsticeDaysAt(sun, clock_, hour)), yearEnd_(sun.DayCount() + 1)
    {
    }

    // The tip's shadow on the day, when the sun lights the face and the
    // shadow falls on it.
    std::optional<Point2> ShadowOn(double day) const
    {
        const DialSun s = sun_.OnHourCurve(day, hour_, clock_.ZoneMeridian);
        Point2 p;
        if (!TipShadow(d_.Gnomon, HourAngleAtClock(hour_, clock_.LongitudeFromZone, s.EquationOfTime), s.Declination,
                       p) ||
            !OnFace(p, d_.Face))
            return std::nullopt;
        return p;
    }

    // Whether the day's point lies on the half of the figure-eight drawn.
    bool Drawn(double day) const
    {
        switch (d_.Calendar.Analemma) {
        case AnalemmaPart::Whole: return true;
        case AnalemmaPart::JuneToDecember: return day >= solstice_.June && day <= solstice_.December;
        case AnalemmaPart::DecemberToJune: return day <= solstice_.June || day >= solstice_.December;
        }
        return true;
    }

    // The days on which the sun has the declination at this hour, on the
    // halves drawn.
    std::vector<double> DaysAt(double declination, SeasonLine season) const
    {
        if (season == SeasonLine::JuneSolstice)
            return {solstice_.June};
        if (season == SeasonLine::DecemberSolstice)
            return {solstice_.December};
        const double highest = DeclinationOn(solstice_.June), lowest = DeclinationOn(solstice_.December);
        if (std::fabs(declination - highest) <= TouchingDeclination)
            return {solstice_.June};
        if (std::fabs(declination - lowest) <= TouchingDeclination)
            return {solstice_.December};
        if (declination > highest || declination < lowest)
            return {};
        std::vector<double> days;
        const AnalemmaPart part = d_.Calendar.Analemma;
        if (part != AnalemmaPart::DecemberToJune)
            days.push_back(DayOf(declination, solstice_.June, solstice_.December));
        if (part != AnalemmaPart::JuneToDecember) {
            // Rising from the December solstice over the turn of the year.
            // January 1 of the next year stands a quarter of a day's run
            // before this one's; a declination between them is met on the
            // way from December 31 of the year before.
            if (declination <= DeclinationOn(yearEnd_))
                days.push_back(DayOf(declination, solstice_.December, yearEnd_));
            else
                days.push_back(DayOf(declination, 0, solstice_.June));
        }
        return days;
    }

    // The date whose point lies nearest the day number's; the days before
    // and after the year are December 31 and January 1.
    std::pair<int, int> DateOf(double day) const
    {
        const int nearest = static_cast<int>(std::lround(day));
        const int count = sun_.DayCount();
        return DateOfDay(nearest > count ? 1 : (nearest < 1 ? count : nearest), count);
    }

private:
    double DeclinationOn(double day) const { return sun_.OnHourCurve(day, hour_, clock_.ZoneMeridian).Declination; }

    // The day between `from` and `to`, over which the declination runs
    // steadily, on which it is `declination`.
    double DayOf(double declination, double from, double to) const
    {
        const bool rising = DeclinationOn(to) > DeclinationOn(from);
        for (int i = 0; i < 60 && to - from > 1e-7; ++i) {
            const double middle = (from + to) / 2;
            ((DeclinationOn(middle) < declination) == rising ? from : to) = middle;
        }
        return (from + to) / 2;
    }

    const DialDrawing& d_;
    const SunYear& sun_;
    DialClock clock_;
    int hour_;
    SolsticeDays solstice_;
    double yearEnd_;
};

// The points of the drawing's figure-eights, and the date lines' on them.
void AddFigureEights(const DialDrawing& d, const SunYear& sun, const std::vector<DrawingDateLine>& dates,
                     DialCoordinates& c)
{
    const int dayCount = sun.DayCount();
    for (std::size_t i = 0; i < d.Analemmas.size(); ++i) {
        const DrawnAnalemma& analemma = d.Analemmas[i];
        const FigureEight eight(d, sun, analemma.Hour);
        // The points with the day numbers that order them.
        std::vector<std::pair<double, FigureEightPoint>> points;
        for (int month = 1; month <= 12; ++month)
            for (int day : ListedDays) {
                const int number = DayOfYear(month, day, dayCount);
                if (!eight.Drawn(number))
                    continue;
                if (const std::optional<Point2> p = eight.ShadowOn(number))
                    points.push_back({static_cast<double>(number), {month, day, std::nullopt, *p}});
            }
        for (std::size_t k = 0; k < dates.size(); ++k)
            for (double day : eight.DaysAt(dates[k].Declination, dates[k].Season))
                if (const std::optional<Point2> p = eight.ShadowOn(day)) {
                    const auto [month, dayOfMonth] = eight.DateOf(day);
                    const double fromJanuary = day > dayCount + 0.5 ? day - dayCount : (day < 0.5 ? day + dayCount : day);
                    points.push_back({fromJanuary, {month, dayOfMonth, k, *p}});
                }
        // A date line of the 1st of a month meets the figure-eight on that
        // day, within a few hours of the clock's: its point stands for the day's.
        std::erase_if(points, [&](const auto& plain) {
            return !plain.second.DateLine && std::any_of(points.begin(), points.end(), [&](const auto& crossing) {
                       return crossing.second.DateLine && crossing.second.Month == plain.second.Month &&
                              crossing.second.Day == plain.second.Day;
                   });
        });
        std::stable_sort(points.begin(), points.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });

        FigureEightPoints listed{analemma.Hour, analemma.Noon, {}};
        for (const auto& [day, point] : points) {
            listed.Points.push_back(point);
            if (point.DateLine)
                c.DateLines[*point.DateLine].FigureEights.push_back({i, point.Month, point.Day, point.At});
        }
        c.FigureEights.push_back(std::move(listed));
    }
}

} // namespace

Point2 HourLineStart(const DialDrawing& d, const DrawnHourLine& line)
{
    if (line.Minute == 0 || d.Gnomon.StyleParallel)
        return line.From;
    // S, or beside it where a thick plate's edge casts the line.
    const Point2 s = line.Origin;
    const double length = Distance(line.To, s);
    if (length <= 0)
        return line.From;
    const Point2 u{(line.To.X - s.X) / length, (line.To.Y - s.Y) / length};
    double closest = std::numbers::pi;
    for (const DrawnHourLine& other : d.HourLines) {
        // The other edge of the sub-style's hour runs alongside.
        if (&other == &line || other.HourAngle == line.HourAngle)
            continue;
        const Point2 o = other.Origin;
        const double ol = Distance(other.To, o);
        if (ol <= 0)
            continue;
        const double cross = u.X * (other.To.Y - o.Y) / ol - u.Y * (other.To.X - o.X) / ol;
        const double dot = u.X * (other.To.X - o.X) / ol + u.Y * (other.To.Y - o.Y) / ol;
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

DialCoordinates DialCoordinatesOf(const DialDrawing& d, const SunYear* sun)
{
    DialCoordinates c{};
    c.HasStylePoint = !d.Gnomon.StyleParallel;
    c.StylePointOnFace = d.StylePointOnFace;
    c.StylePoint = d.Gnomon.StylePoint;

    const std::vector<DrawingDateLine> dates = DateLinesOf(d);
    for (const DrawingDateLine& date : dates) {
        DateLinePoints points{date.Season, {}, date.Declination, {}, {}};
        if (date.Calendar) {
            points.Calendar = *date.Calendar;
            points.Calendar.Pieces.clear();
        }
        c.DateLines.push_back(std::move(points));
    }
    for (std::size_t i = 0; i < d.HourLines.size(); ++i) {
        const DrawnHourLine& line = d.HourLines[i];
        const std::vector<std::optional<Point2>> crossings = DateCrossings(d, dates, line);
        c.HourLines.push_back(EndsOf(d, dates, line, crossings));
        for (std::size_t k = 0; k < dates.size(); ++k)
            if (crossings[k] && OnFace(*crossings[k], d.Face))
                c.DateLines[k].Crossings.push_back({i, *crossings[k]});
    }
    if (!d.Analemmas.empty()) {
        std::optional<SunYear> ownSun;
        if (!sun || sun->Year() != d.Calendar.Year)
            sun = &ownSun.emplace(d.Calendar.Year);
        AddFigureEights(d, *sun, dates, c);
    }
    return c;
}
