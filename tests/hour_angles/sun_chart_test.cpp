// The chart of the sun on the face through the year, checked against the
// independent vector model with ERFA's sun (face_model.h), against the
// formulas of the hour-line page's sun on the dial (HalfDayArc, DialNormal)
// at the solstices and equinoxes, and against its yearly periods.
#include "hour_angles/sun_chart.h"

#include "face_model.h"
#include "hour_angles/sun_on_dial.h"
#include "sun/sun_position.h"
#include "sun/sun_year.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Year = 2026;
constexpr double SecondsPerDay = 86400;
constexpr double Second = 1.0 / 3600;  // hours

struct ChartCase {
    const char* Name;
    DialType Type;
    double Latitude, Declination, Inclination, Longitude, ZoneMeridian;
    DrawingTime Time;
    bool LongCorrection;
};

const ChartCase Cases[] = {
    {"horizontal_apparent", DialType::Horizontal, 47.25, 0, 0, -11.4, -15, DrawingTime::Apparent, false},
    {"declining_apparent", DialType::Vertical, 47.25, -26, 90, -11.4, -15, DrawingTime::Apparent, false},
    {"declining_corrected", DialType::Vertical, 47.25, -26, 90, -11.4, -15, DrawingTime::Apparent, true},
    {"north_wall_apparent", DialType::Vertical, 48, 180, 90, -11.4, -15, DrawingTime::Apparent, false},
    {"north_wall_zone", DialType::Vertical, 48, 180, 90, -11.4, -15, DrawingTime::Zone, false},
    {"southern_north_wall_mean", DialType::Vertical, -33.9, 165, 90, -151.2, -150, DrawingTime::LocalMean, false},
    {"southern_south_wall_apparent", DialType::Vertical, -30, 0, 90, -151.2, -150, DrawingTime::Apparent, false},
    {"inclining_zone", DialType::Inclining, 47.25, 15, 57.2, -11.4, -15, DrawingTime::Zone, false},
};

DialParameters DialOf(const ChartCase& c)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), c.Type, 5, 19);
    dial.Latitude = c.Latitude;
    dial.Declination = c.Declination;
    dial.Inclination = c.Inclination;
    dial.Longitude = c.Longitude;
    dial.ZoneMeridian = c.ZoneMeridian;
    dial.LongCorrection = c.LongCorrection;
    dial.IntervalIndex = 0;
    return dial;
}

DialDrawing DrawingOf(const DialParameters& dial, DrawingTime time, DateLineSet dateLines)
{
    DrawingOptions options;
    options.FaceWidth = 600;
    options.FaceHeight = 450;
    options.GnomonLength = 100;
    options.Calendar.Time = time;
    options.Calendar.DateLines = dateLines;
    options.Calendar.Year = Year;
    return BuildDialDrawing(dial, options);
}

double JanuaryFirst() { return *UtcJulianDate({Year, 1, 1}, {0, 0, 0}); }

// The dial's time by the test's own reading of it: apparent time from
// ERFA's hour angle (moved by the longitude correction), mean and zone time
// from UT.
double DialHoursByModel(const DialParameters& dial, DrawingTime time, double utc)
{
    double hours = 0;
    if (time == DrawingTime::Apparent) {
        const double whole = std::floor(utc - 0.5) + 0.5;
        const SunInSky sky = SunSeenFrom(SunAt(MomentFromUtc(whole, utc - whole)), dial.Latitude, dial.Longitude);
        const double shift = dial.LongCorrection ? dial.Longitude - dial.ZoneMeridian : 0;
        hours = 12 + (sky.HourAngle + shift) / 15;
    } else {
        const double meridian = time == DrawingTime::Zone ? dial.ZoneMeridian : dial.Longitude;
        hours = 24 * (utc - 0.5) - meridian / 15;
    }
    return hours - 24 * std::floor(hours / 24);
}

// The moment of the dial's time `hours` of a chart day, by the model.
double UtcOfDialHours(const DialParameters& dial, DrawingTime time, int dayOfYear, double hours)
{
    const double meridian = time == DrawingTime::Zone || (time == DrawingTime::Apparent && dial.LongCorrection)
                                ? dial.ZoneMeridian
                                : dial.Longitude;
    double utc = JanuaryFirst() + dayOfYear - 1 + (hours + meridian / 15) / 24;
    for (int step = 0; step < 3; ++step)
        utc -= std::remainder(DialHoursByModel(dial, time, utc) - hours, 24.0) / 24;
    return utc;
}

// The moments of [from, from + days] at which `f` changes its sign on a
// grid of `step` days, refined by halving.
std::vector<double> SignChanges(const std::function<double(double)>& f, double from, double days, double step)
{
    std::vector<double> found;
    double previous = f(from);
    for (double t = from + step; t <= from + days + 1e-12; t += step) {
        const double now = f(t);
        if ((previous < 0) != (now < 0)) {
            double lo = t - step, hi = t;
            while (hi - lo > 1e-8)
                (((f((lo + hi) / 2) < 0) == (previous < 0)) ? lo : hi) = (lo + hi) / 2;
            found.push_back((lo + hi) / 2);
        }
        previous = now;
    }
    return found;
}

std::vector<double> EdgesOf(const std::vector<DialTimeSpan>& spans)
{
    std::vector<double> edges;
    for (const DialTimeSpan& s : spans) {
        if (s.From > 0)
            edges.push_back(s.From);
        if (s.To < 24)
            edges.push_back(s.To);
    }
    return edges;
}

bool Near(double hours, const std::vector<double>& edges, double tolerance)
{
    return std::any_of(edges.begin(), edges.end(), [&](double e) { return std::fabs(e - hours) < tolerance; });
}

const int SampleDays[] = {1, 35, 79, 110, 150, 172, 200, 245, 266, 300, 330, 355};

// Every edge of the chart's sun on the face is where the model's light
// turns, and every turn of the model's light is an edge of the chart.
TEST(SunChart, EdgesAgreeWithTheIndependentSun)
{
    const SunYear sun(Year);
    for (const ChartCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const DialParameters dial = DialOf(c);
        const DialDrawing drawing = DrawingOf(dial, c.Time, DateLineSet::SolsticesAndEquinoxes);
        const SunChart chart = BuildSunChart(drawing, &sun);
        ASSERT_EQ(chart.Days.size(), 365u);
        EXPECT_EQ(chart.Time, c.Time);
        const face_model::Face face = face_model::FaceOf(dial, 100);
        const auto light = [&](double utc) {
            const sky::Vec s = face_model::SunAt(utc, dial.Latitude, dial.Longitude);
            return std::min(s.u, sky::Dot(s, face.Normal));
        };
        int edgesSeen = 0;
        for (int day : SampleDays) {
            const SunChartDay& d = chart.Days[day - 1];
            ASSERT_EQ(d.DayOfYear, day);
            const std::vector<double> edges = EdgesOf(d.SunOnFace);
            for (double edge : edges) {
                const double utc = UtcOfDialHours(dial, c.Time, day, edge);
                EXPECT_NE(light(utc - 2 / SecondsPerDay) > 0, light(utc + 2 / SecondsPerDay) > 0)
                    << "day " << day << " edge " << edge;
                ++edgesSeen;
            }
            // The model's turns inside the day, away from its midnights.
            const double from = UtcOfDialHours(dial, c.Time, day, 0.5);
            const double to = UtcOfDialHours(dial, c.Time, day, 23.5);
            for (double turn : SignChanges(light, from, to - from, 1.0 / 288))
                EXPECT_TRUE(Near(DialHoursByModel(dial, c.Time, turn), edges, 2 * Second))
                    << "day " << day << " model turns at " << DialHoursByModel(dial, c.Time, turn);
        }
        EXPECT_GT(edgesSeen, 10);
    }
}

// The edges of the solstice and equinox days against the hour-line page's
// formulas of one day's sun on the face, in apparent time, taken with the
// sun's declination at each edge.
TEST(SunChart, SolsticeAndEquinoxEdgesAgreeWithTheHourLinePage)
{
    const SunYear sun(Year);
    for (const ChartCase& c : Cases) {
        if (c.Time != DrawingTime::Apparent || c.LongCorrection)
            continue;
        SCOPED_TRACE(c.Name);
        const DialParameters dial = DialOf(c);
        const SunChart chart = BuildSunChart(DrawingOf(dial, c.Time, DateLineSet::None), &sun);
        const FacePose pose = FacePoseOf(dial);
        const DialNormalDirection normal = DialNormal(dial.Latitude, pose.Declination, pose.Inclination);
        int compared = 0;
        for (int day : {79, 172, 266, 355}) {  // 2026: March 20, June 21, September 23, December 21
            for (double edge : EdgesOf(chart.Days[day - 1].SunOnFace)) {
                const double utc = UtcOfDialHours(dial, c.Time, day, edge);
                const double whole = std::floor(utc - 0.5) + 0.5;
                const double delta = SunAt(MomentFromUtc(whole, utc - whole)).Declination;
                // As SunOnDialPeriods: the day [-H0, H0] cut with the lit arc
                // Ln +- H1, and its piece over midnight.
                const double H0 = HalfDayArc(dial.Latitude, delta, 89.9);
                const double H1 = HalfDayArc(normal.PoleHeight, delta, 89.9);
                const double Ln = normal.HourAngle;
                std::vector<double> page;
                const auto add = [&](double start, double end) {
                    if (end > start) {
                        page.push_back(12 + start / 15);
                        page.push_back(12 + end / 15);
                    }
                };
                if (H1 >= 180) {
                    add(-H0, H0);
                } else {
                    add(std::max(-H0, Ln - H1), std::min(Ln + H1, H0));
                    if (Ln > 0)
                        add(-H0, Ln + H1 - 360);
                    else
                        add(360 - H1 + Ln, H0);
                }
                EXPECT_TRUE(Near(edge, page, 2 * Second)) << "day " << day << " edge " << edge;
                ++compared;
            }
        }
        EXPECT_GE(compared, 4);
    }
}

// Over the whole year the chart's sun on the face spans the periods the
// hour-line page reports (SunOnDial). The page sweeps the declination to
// 23.45 degrees in steps of 0.05, the sun of 2026 reaches 23.437: the
// periods' ends differ by that little, ten seconds at most on these faces.
TEST(SunChart, TheYearSpansThePeriodsOfTheHourLinePage)
{
    const SunYear sun(Year);
    for (const ChartCase& c : Cases) {
        if (c.Time != DrawingTime::Apparent || c.LongCorrection)
            continue;
        SCOPED_TRACE(c.Name);
        const DialParameters dial = DialOf(c);
        const SunChart chart = BuildSunChart(DrawingOf(dial, c.Time, DateLineSet::None), &sun);
        std::vector<DialTimeSpan> all;
        for (const SunChartDay& d : chart.Days)
            all.insert(all.end(), d.SunOnFace.begin(), d.SunOnFace.end());
        std::sort(all.begin(), all.end(), [](const DialTimeSpan& a, const DialTimeSpan& b) { return a.From < b.From; });
        std::vector<DialTimeSpan> year;
        for (const DialTimeSpan& s : all) {
            // Periods closer than a minute are one, as on the page.
            if (!year.empty() && s.From <= year.back().To + 1.0 / 60)
                year.back().To = std::max(year.back().To, s.To);
            else
                year.push_back(s);
        }
        const FacePose pose = FacePoseOf(dial);
        const std::vector<SunPeriod> periods = SunOnDialPeriods(dial.Latitude, pose.Declination, pose.Inclination);
        ASSERT_EQ(year.size(), periods.size());
        for (std::size_t i = 0; i < periods.size(); ++i) {
            EXPECT_NEAR(year[i].From, 12 + periods[i].Start / 15, 20 * Second) << i;
            EXPECT_NEAR(year[i].To, 12 + periods[i].End / 15, 20 * Second) << i;
        }
    }
}

// The tip's shadow is on the face within the chart's spans and off it
// outside them, by the model.
TEST(SunChart, NodusSpansAgreeWithTheModel)
{
    const SunYear sun(Year);
    for (const ChartCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const DialParameters dial = DialOf(c);
        const DialDrawing drawing = DrawingOf(dial, c.Time, DateLineSet::None);
        const SunChart chart = BuildSunChart(drawing, &sun);
        const face_model::Face face = face_model::FaceOf(dial, 100);
        int onFace = 0;
        for (int day : {20, 110, 172, 250, 340}) {
            const SunChartDay& d = chart.Days[day - 1];
            for (const DialTimeSpan& n : d.NodusOnFace)
                EXPECT_TRUE(std::any_of(d.SunOnFace.begin(), d.SunOnFace.end(),
                                        [&](const DialTimeSpan& s) { return n.From >= s.From && n.To <= s.To; }));
            const std::vector<double> edges = EdgesOf(d.NodusOnFace);
            for (double hours = 0.05; hours < 24; hours += 1.0 / 6) {
                if (Near(hours, edges, 2 * Second))
                    continue;
                const sky::Vec s = face_model::SunAt(UtcOfDialHours(dial, c.Time, day, hours), dial.Latitude, dial.Longitude);
                const Point2 p = face_model::Nodus(face, s);
                const FaceRect& r = drawing.Face;
                const bool model = face_model::Lit(face, s) && p.X >= r.Left && p.X <= r.Right && p.Y >= r.Bottom && p.Y <= r.Top;
                const bool inChart = std::any_of(d.NodusOnFace.begin(), d.NodusOnFace.end(),
                                                 [&](const DialTimeSpan& n) { return hours >= n.From && hours <= n.To; });
                EXPECT_EQ(inChart, model) << "day " << day << " at " << hours;
                onFace += model;
            }
        }
        EXPECT_GT(onFace, 0);
    }
}

// The moment of [from, to] at which `f` falls through zero, by halving.
double Root(const std::function<double(double)>& f, double from, double to)
{
    const bool rising = f(from) < 0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (from + to) / 2;
        ((f(mid) < 0) == rising ? from : to) = mid;
    }
    return (from + to) / 2;
}

double DeclinationAt(double utc)
{
    const double whole = std::floor(utc - 0.5) + 0.5;
    return SunAt(MomentFromUtc(whole, utc - whole)).Declination;
}

// Day of the year with its fraction in zone time (1.0 = January 1, 0:00).
double ZoneDay(const DialParameters& dial, double utc) { return 1 + utc - JanuaryFirst() - dial.ZoneMeridian / 15 / 24; }

TEST(SunChart, DateLinesHaveTheDaysOfTheirDeclination)
{
    const SunYear sun(Year);
    const DialParameters dial = DialOf(Cases[7]);  // zone time

    // The equinoxes where ERFA's declination passes zero, the solstices at its extremes.
    const SunChart solar = BuildSunChart(DrawingOf(dial, DrawingTime::Zone, DateLineSet::SolsticesAndEquinoxes), &sun);
    ASSERT_EQ(solar.DateLines.size(), 3u);
    const double january = JanuaryFirst();
    const double march = Root(DeclinationAt, january + 70, january + 90);
    const double september = Root([](double utc) { return -DeclinationAt(utc); }, january + 255, january + 275);
    const SunChartDateLine& equinox = solar.DateLines[1];
    EXPECT_EQ(equinox.Kind, SunChartDateKind::Equinox);
    ASSERT_EQ(equinox.Days.size(), 2u);
    EXPECT_NEAR(equinox.Days[0], ZoneDay(dial, march), 0.02);
    EXPECT_NEAR(equinox.Days[1], ZoneDay(dial, september), 0.02);
    const auto extreme = [&](double from, double to, double sign) {
        for (int i = 0; i < 100; ++i) {
            const double a = to - 0.618 * (to - from), b = from + 0.618 * (to - from);
            if (sign * DeclinationAt(a) > sign * DeclinationAt(b))
                to = b;
            else
                from = a;
        }
        return from;
    };
    const SunChartDateLine& june = solar.DateLines[0];
    const SunChartDateLine& december = solar.DateLines[2];
    EXPECT_EQ(june.Kind, SunChartDateKind::JuneSolstice);
    EXPECT_EQ(december.Kind, SunChartDateKind::DecemberSolstice);
    ASSERT_FALSE(june.Days.empty());
    ASSERT_FALSE(december.Days.empty());
    // The declination hardly moves around a solstice: a quarter of a day.
    for (double day : june.Days)
        EXPECT_NEAR(day, ZoneDay(dial, extreme(january + 160, january + 185, 1)), 0.25);
    for (double day : december.Days)
        EXPECT_NEAR(day, ZoneDay(dial, extreme(january + 345, january + 365, -1)), 0.25);

    // A sign entry's line: the two days the sun passes its declination.
    const SunChart zodiac = BuildSunChart(DrawingOf(dial, DrawingTime::Zone, DateLineSet::Zodiac), &sun);
    ASSERT_EQ(zodiac.DateLines.size(), 7u);
    for (const SunChartDateLine& line : zodiac.DateLines) {
        EXPECT_EQ(line.Kind, SunChartDateKind::SignEntry);
        if (line.FirstSign == line.SecondSign)
            continue;  // a solstice
        ASSERT_EQ(line.Days.size(), 2u) << line.FirstSign;
        const auto below = [&](double utc) { return DeclinationAt(utc) - line.Declination; };
        for (double day : line.Days) {
            const double utc = january + day - 1 + dial.ZoneMeridian / 15 / 24;
            EXPECT_NEAR(day, ZoneDay(dial, Root(below, utc - 1, utc + 1)), 0.02) << line.FirstSign;
        }
    }

    // The first of each month is one of the days of its line.
    const SunChart months = BuildSunChart(DrawingOf(dial, DrawingTime::Zone, DateLineSet::MonthStarts), &sun);
    ASSERT_EQ(months.DateLines.size(), 12u);
    for (const SunChartDateLine& line : months.DateLines) {
        const double first = ZoneDay(dial, *UtcJulianDate({Year, line.Month, 1}, {12, 0, 0}) + dial.ZoneMeridian / 15 / 24);
        EXPECT_TRUE(Near(first, line.Days, 0.02)) << "month " << line.Month;
    }
}

TEST(SunChart, HourLinesAreTheDrawnOnes)
{
    const SunYear sun(Year);
    for (DrawingTime time : {DrawingTime::Apparent, DrawingTime::Zone}) {
        const DialDrawing drawing = DrawingOf(DialOf(Cases[1]), time, DateLineSet::None);
        const SunChart chart = BuildSunChart(drawing, &sun);
        std::vector<double> drawn;
        for (const DrawnHourLine& line : drawing.HourLines)
            drawn.push_back(line.Hour + line.Minute / 60.0);
        for (const DrawnAnalemma& eight : drawing.Analemmas)
            drawn.push_back(eight.Hour);
        ASSERT_EQ(chart.HourLines.size(), drawn.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_DOUBLE_EQ(chart.HourLines[i].Hours, drawn[i]);
            EXPECT_EQ(chart.HourLines[i].Noon, chart.HourLines[i].Hour == 12 && chart.HourLines[i].Minute == 0);
        }
    }
}

} // namespace
