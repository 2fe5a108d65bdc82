/*
 * Works out how the sun meets a drawn dial over one year. A function object turns an hour of the
 * dial's time on one day into the sun's hour angle and declination, and is handed to the
 * face-light search for that day's spans. A separate pass samples the declination at noon, and the
 * date lines get their days by interpolating between those samples. The hour lines need only their
 * times from the drawing.
 */
#include "hour_angles/sun_chart.h"

#include "hour_angles/correction_table.h"
#include "hour_angles/dial_shadow.h"
#include "hour_angles/face_light.h"
#include "sun/sun_year.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double DegreesPerHour = 15;
constexpr double NoonHours = 12;

// The sun over one day of the dial's time, from the year's sun. In
// apparent time the moment of a reading depends on the equation of time of
// that moment; two steps fix it to well under a millisecond.
class DialDaySun {
public:
    // Keeps references to the year's sun and the dial, so both must outlive the object; the
    // meridian is worked out once here and reused for each hour asked.
    DialDaySun(const SunYear& sun, const DialParameters& dial, DrawingTime time, int day)
        : sun_(sun), dial_(dial), time_(time), day_(day), meridian_(DialTimeMeridian(dial, time))
    {
    }

    SunPlace operator()(double hours) const
    {
        const DialSun s = At(hours);
        return {HourAngleOfDialHours(dial_, time_, hours, s.EquationOfTime), s.Declination};
    }

    DialSun At(double hours) const
    {
        DialSun s = sun_.OnHourCurve(day_, hours, meridian_);
        // The equation of time is in degrees, so dividing by 15 gives hours: at +3.75 degrees,
        // apparent noon falls at 12 - 0.25 = 11.75 hours of mean time. Each step starts again from
        // `hours`, not from the last guess, so the corrections do not add up.
        if (time_ == DrawingTime::Apparent)
            for (int step = 0; step < 2; ++step)
                s = sun_.OnHourCurve(day_, hours - s.EquationOfTime / DegreesPerHour, meridian_);
        return s;
    }

private:
    const SunYear& sun_;
    const DialParameters& dial_;
    DrawingTime time_;
    double day_;
    double meridian_;
};

std::vector<DialTimeSpan> DialSpans(const std::vector<HourSpan>& spans)
{
    std::vector<DialTimeSpan> out;
    out.reserve(spans.size());
    for (const HourSpan& s : spans)
        out.push_back({s.From, s.To});
    return out;
}

std::vector<SunChartHourLine> HourLinesOf(const DialDrawing& d)
{
    std::vector<SunChartHourLine> lines;
    for (const DrawnHourLine& line : d.HourLines)
        lines.push_back({line.Hour, line.Minute, line.Noon, line.Hour + line.Minute / 60.0});
    for (const DrawnAnalemma& a : d.Analemmas)
        lines.push_back({a.Hour, 0, a.Noon, static_cast<double>(a.Hour)});
    return lines;
}

// The sun's declination at noon of the dial's time, from the day before
// the year to the day after it.
struct NoonDeclinations {
    // Day number of Values[0]; Values[i] belongs to noon of day FirstDay + i.
    int FirstDay;
    std::vector<double> Values;
};

NoonDeclinations NoonDeclinationsOf(const SunYear& sun, const DialParameters& dial, DrawingTime time)
{
    NoonDeclinations noons{0, {}};
    // A year of 365 days gives 367 values: the extra noons enclose the morning of the first day
    // and the afternoon of the last, and give each day of the year two neighbours.
    for (int day = 0; day <= sun.DayCount() + 1; ++day)
        noons.Values.push_back(DialDaySun(sun, dial, time, day).At(NoonHours).Declination);
    return noons;
}

// Days of the year (noon = .5) at which the noon declinations pass `declination`.
std::vector<double> CrossingDays(const NoonDeclinations& noons, double declination, int dayCount)
{
    std::vector<double> days;
    for (std::size_t i = 1; i < noons.Values.size(); ++i) {
        const double a = noons.Values[i - 1] - declination, b = noons.Values[i] - declination;
        // Noons that hit the declination exactly are left to the second loop; taken here too, such
        // a day would be listed twice.
        if (a == 0 || (a < 0) == (b < 0) || b == 0)
            continue;
        // A straight line between two noons: with a = -0.1 on day 79 and b = 0.3 on day 80 the
        // fraction is -0.1 / -0.4 = 0.25, so the day is 79.75.
        days.push_back(noons.FirstDay + static_cast<double>(i - 1) + 0.5 + a / (a - b));
    }
    for (std::size_t i = 0; i < noons.Values.size(); ++i)
        if (noons.Values[i] == declination)
            days.push_back(noons.FirstDay + static_cast<double>(i) + 0.5);
    std::sort(days.begin(), days.end());
    // The outer noons can yield days just outside the year; what stays runs from the midnight that
    // opens day 1 up to, but not including, the midnight that ends the last day.
    std::erase_if(days, [&](double day) { return day < 1 || day >= dayCount + 1; });
    return days;
}

// The day of the year's highest (or lowest) noon declination, refined by a
// parabola through it and its neighbours.
double ExtremeDay(const NoonDeclinations& noons, bool highest)
{
    // The search stays one in from both ends, so that best - 1 and best + 1 exist.
    std::size_t best = 1;
    for (std::size_t i = 1; i + 1 < noons.Values.size(); ++i)
        if (highest ? noons.Values[i] > noons.Values[best] : noons.Values[i] < noons.Values[best])
            best = i;
    const double a = noons.Values[best - 1], b = noons.Values[best], c = noons.Values[best + 1];
    const double curvature = a - 2 * b + c;
    // Noons of 23.40, 23.43 and 23.42 give a curvature of -0.04 and a shift of -0.02 / -0.08 =
    // 0.25 day. With zero curvature there is no vertex to move to.
    const double shift = curvature != 0 ? std::clamp((a - c) / (2 * curvature), -1.0, 1.0) : 0;
    return noons.FirstDay + static_cast<double>(best) + 0.5 + shift;
}

SunChartDateLine DateLineOf(SunChartDateKind kind, double declination, bool onFace, const NoonDeclinations& noons,
                            int dayCount)
{
    SunChartDateLine line;
    line.Kind = kind;
    line.Declination = declination;
    line.OnFace = onFace;
    line.Days = CrossingDays(noons, declination, dayCount);
    const bool solstice = kind == SunChartDateKind::JuneSolstice || kind == SunChartDateKind::DecemberSolstice;
    if (solstice && line.Days.empty())
        line.Days.push_back(ExtremeDay(noons, kind == SunChartDateKind::JuneSolstice));
    return line;
}

SunChartDateKind KindOf(DateLineKind kind)
{
    switch (kind) {
    case DateLineKind::SignEntry:
        return SunChartDateKind::SignEntry;
    case DateLineKind::MonthStart:
        return SunChartDateKind::MonthStart;
    case DateLineKind::Custom:
        break;
    }
    return SunChartDateKind::Custom;
}

std::vector<SunChartDateLine> DateLinesOf(const DialDrawing& d, const NoonDeclinations& noons, int dayCount)
{
    std::vector<SunChartDateLine> lines;
    if (d.Calendar.DateLines == DateLineSet::SolsticesAndEquinoxes) {
        const std::pair<SunChartDateKind, const DayCurve*> curves[] = {
            {SunChartDateKind::JuneSolstice, &d.SummerSolstice},
            {SunChartDateKind::Equinox, &d.Equinox},
            {SunChartDateKind::DecemberSolstice, &d.WinterSolstice}};
        for (const auto& [kind, curve] : curves)
            lines.push_back(DateLineOf(kind, curve->Declination, !curve->Pieces.empty(), noons, dayCount));
    }
    for (const DrawnDateLine& drawn : d.DateLines) {
        SunChartDateLine line = DateLineOf(KindOf(drawn.Kind), drawn.Declination, !drawn.Pieces.empty(), noons, dayCount);
        line.FirstSign = drawn.FirstSign;
        line.SecondSign = drawn.SecondSign;
        line.Month = drawn.Month;
        line.Day = drawn.Day;
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

SunChart BuildSunChart(const DialDrawing& drawing, const SunYear* sun)
{
    const int year = drawing.Calendar.Year;
    // Declared outside the if because `sun` may point into it until the end of the function.
    std::optional<SunYear> ownSun;
    if (!sun || sun->Year() != year)
        sun = &ownSun.emplace(year);
    const DrawingTime time = drawing.Calendar.Time;

    SunChart chart{time, year, {}, HourLinesOf(drawing), {}};
    const int dayCount = sun->DayCount();
    chart.Days.reserve(dayCount);
    for (int day = 1; day <= dayCount; ++day) {
        const DialDaySun daySun(*sun, drawing.Dial, time, day);
        const MonthDay date = MonthDayOf(day, dayCount == 366);
        chart.Days.push_back(
            {day, date.Month, date.Day,
             DialSpans(FaceLightSpans(drawing.Gnomon, drawing.Face, daySun, 24, FaceLightKind::SunOnFace)),
             DialSpans(FaceLightSpans(drawing.Gnomon, drawing.Face, daySun, 24, FaceLightKind::NodusOnFace))});
    }
    chart.DateLines = DateLinesOf(drawing, NoonDeclinationsOf(*sun, drawing.Dial, time), dayCount);
    return chart;
}
