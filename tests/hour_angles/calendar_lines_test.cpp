// The clock and calendar lines of the dial drawing checked physically: the
// sun's direction from the sun library (ERFA) for a date and clock time,
// turned into the tip's shadow with the independent vector model of
// sky_model.h, must lie on the drawn figure-eight, date line or old hour.
#include "hour_angles/analemma.h"
#include "hour_angles/correction_table.h"
#include "hour_angles/date_lines.h"
#include "hour_angles/dial_geometry.h"
#include "hour_angles/old_hours.h"
#include "sky_model.h"
#include "sun/sun_position.h"
#include "sun/sun_year.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using sky::Deg;

constexpr double Longitude = -11.4;  // Innsbruck, east negative
constexpr double ZoneMeridian = -15;  // Central European time
constexpr int Year = 2026;
constexpr double MinutesPerDegree = 4;

struct DialCase {
    const char* Name;
    DialType Type;
    double Latitude, Declination, Inclination;
};

const DialCase Dials[] = {
    {"horizontal", DialType::Horizontal, 47.25, 0, 0},
    {"vertical_declining", DialType::Vertical, 47.25, -26, 90},
    {"vertical_west", DialType::Vertical, 47.25, 70, 90},
    {"inclining", DialType::Inclining, 47.25, 15, 57.2},
    {"southern_horizontal", DialType::Horizontal, -33.9, 0, 0},
};

DialParameters DialOf(const DialCase& c)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), c.Type, 5, 19);
    dial.Latitude = c.Latitude;
    dial.Declination = c.Declination;
    dial.Inclination = c.Inclination;
    dial.Longitude = c.Latitude < 0 ? -151.2 : Longitude;
    dial.ZoneMeridian = c.Latitude < 0 ? -150 : ZoneMeridian;
    return dial;
}

// The tip's shadow in face coordinates by the vector model, for a sun
// direction; empty when the sun is below the horizon or behind the face,
// or so low on either that the shadow runs off.
std::optional<Point2> ModelShadow(const DialParameters& dial, double gnomonLength, sky::Vec sun)
{
    const FacePose pose = FacePoseOf(dial);
    const sky::Vec normal = sky::FaceNormal(pose.Inclination, pose.Declination);
    const sky::Vec up = -1 * sky::SteepestDown(pose.Inclination, pose.Declination);
    const sky::Vec right = sky::Cross(up, normal);
    if (sun.u < 0.02 || sky::Dot(sun, normal) < 0.02)
        return std::nullopt;
    const sky::Vec shadow = gnomonLength * normal - (gnomonLength / sky::Dot(sun, normal)) * sun;
    return Point2{sky::Dot(shadow, right), sky::Dot(shadow, up)};
}

// The sun's direction at a clock reading, from its azimuth and geometric
// altitude as ERFA gives them.
sky::Vec SunFromErfa(const CalendarDate& date, int hour, double utcOffset, double latitude, double longitude)
{
    const auto moment = MomentFromClock(date, {hour, 0, 0}, utcOffset);
    EXPECT_TRUE(moment);
    const SunInSky sky = SunSeenFrom(SunAt(*moment), latitude, longitude);
    return std::cos(sky.Altitude * Deg) * sky::Azimuth(sky.Azimuth) + std::sin(sky.Altitude * Deg) * sky::Up;
}

double DistanceToSegment(Point2 p, Point2 a, Point2 b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy);
}

double DistanceToPieces(Point2 p, const std::vector<Polyline>& pieces)
{
    double best = std::numeric_limits<double>::infinity();
    for (const Polyline& piece : pieces)
        for (std::size_t i = 1; i < piece.size(); ++i)
            best = std::min(best, DistanceToSegment(p, piece[i - 1], piece[i]));
    return best;
}

bool Inside(Point2 p, const FaceRect& r, double margin)
{
    return p.X > r.Left + margin && p.X < r.Right - margin && p.Y > r.Bottom + margin && p.Y < r.Top - margin;
}

DrawingOptions Options(double width, double height, double gnomon, const CalendarChoices& choices)
{
    DrawingOptions options;
    options.FaceWidth = width;
    options.FaceHeight = height;
    options.Foot = {width / 2, height / 2};
    options.GnomonLength = gnomon;
    options.Calendar = choices;
    return options;
}

const DrawnAnalemma* AnalemmaOfHour(const DialDrawing& drawing, int hour)
{
    for (const DrawnAnalemma& a : drawing.Analemmas)
        if (a.Hour == hour)
            return &a;
    return nullptr;
}

// For dates through the year and the full hours of the clock, the shadow of
// the tip lies on the drawn figure-eight of that hour, on the half of its
// season.
TEST(Analemma, TipShadowsOfTheClockHoursLieOnTheirFigureEights)
{
    SunYear sun(Year);
    for (const DialCase& c : Dials)
        for (DrawingTime time : {DrawingTime::Zone, DrawingTime::LocalMean}) {
            SCOPED_TRACE(std::string(c.Name) + (time == DrawingTime::Zone ? " zone time" : " local mean time"));
            const DialParameters dial = DialOf(c);
            CalendarChoices choices;
            choices.Time = time;
            choices.Year = Year;
            const DialDrawing drawing = BuildDialDrawing(dial, Options(600, 450, 100, choices), &sun);
            ASSERT_FALSE(drawing.Analemmas.empty());
            EXPECT_TRUE(drawing.HourLines.empty());
            const double utcOffset = time == DrawingTime::Zone ? -dial.ZoneMeridian / 15 : -dial.Longitude / 15;
            int checked = 0;
            for (int month = 1; month <= 12; ++month)
                for (int day : {2, 12, 25})
                    for (int hour = dial.StartHour; hour <= dial.EndHour; ++hour) {
                        const auto shadow = ModelShadow(
                            dial, 100, SunFromErfa({Year, month, day}, hour, utcOffset, dial.Latitude, dial.Longitude));
                        if (!shadow || !Inside(*shadow, drawing.Face, 0.5))
                            continue;
                        const DrawnAnalemma* analemma = AnalemmaOfHour(drawing, hour);
                        ASSERT_NE(analemma, nullptr) << hour;
                        EXPECT_EQ(analemma->Noon, hour == 12);
                        // Away from the solstices the date tells the half.
                        const bool firstHalf = month < 6 || (month == 6 && day < 15);
                        const bool secondHalf = (month > 6 && month < 12) || (month == 12 && day < 15);
                        const std::vector<Polyline>& half =
                            firstHalf ? analemma->DecemberToJune : (secondHalf ? analemma->JuneToDecember : analemma->DecemberToJune);
                        double distance = DistanceToPieces(*shadow, half);
                        if (!firstHalf && !secondHalf)
                            distance = std::min(distance, DistanceToPieces(*shadow, analemma->JuneToDecember));
                        EXPECT_LT(distance, 0.1) << month << "-" << day << " " << hour << ":00";
                        ++checked;
                    }
            EXPECT_GT(checked, 100);
        }
}

// Between the days' points the polyline keeps within 0.1 mm of the curve,
// here at the scale of a house wall, where a day's step is several
// centimetres long and a chord from day to day would stand off by more.
TEST(Analemma, PolylineFollowsTheCurveBetweenTheDays)
{
    SunYear sun(Year);
    DialParameters dial = DialOf(Dials[1]);
    const DialClock clock = ClockOf(dial, DrawingTime::Zone);
    const GnomonGeometry g = MakeGnomon(dial.Latitude, FaceOf(dial), 3000);
    const FaceRect rect{-12000, -15000, 12000, 4000};
    for (int hour : {8, 12, 14}) {
        const DrawnAnalemma a = AnalemmaOf(g, rect, sun, clock, hour, AnalemmaPart::Whole);
        double worst = 0;
        int checked = 0;
        for (double day = 1.5; day < 365; day += 2) {
            const MonthDay date = MonthDayOf(static_cast<int>(day), false);
            // The moment the fraction of the day moves the clock time to.
            const auto full = DialSunAt({Year, date.Month, date.Day}, hour + 24 * (day - std::floor(day)), ZoneMeridian);
            ASSERT_TRUE(full);
            Point2 p;
            if (!TipShadow(g, HourAngleAtClock(hour, clock.LongitudeFromZone, full->EquationOfTime), full->Declination, p) ||
                !Inside(p, rect, 1))
                continue;
            const double distance =
                std::min(DistanceToPieces(p, a.DecemberToJune), DistanceToPieces(p, a.JuneToDecember));
            worst = std::max(worst, distance);
            ++checked;
        }
        SCOPED_TRACE(hour);
        EXPECT_GT(checked, 50);
        EXPECT_LT(worst, 0.1);
    }
}

TEST(Analemma, HalvesMeetAtTheSolsticesAndStayOnTheFace)
{
    SunYear sun(Year);
    const DialParameters dial = DialOf(Dials[1]);
    const DialClock clock = ClockOf(dial, DrawingTime::Zone);
    const GnomonGeometry g = MakeGnomon(dial.Latitude, FaceOf(dial), 100);
    const FaceRect rect{-600, -600, 600, 300};
    for (int hour = 10; hour <= 13; ++hour) {
        SCOPED_TRACE(hour);
        const DrawnAnalemma whole = AnalemmaOf(g, rect, sun, clock, hour, AnalemmaPart::Whole);
        const DrawnAnalemma spring = AnalemmaOf(g, rect, sun, clock, hour, AnalemmaPart::DecemberToJune);
        const DrawnAnalemma autumn = AnalemmaOf(g, rect, sun, clock, hour, AnalemmaPart::JuneToDecember);
        EXPECT_TRUE(spring.JuneToDecember.empty());
        EXPECT_TRUE(autumn.DecemberToJune.empty());
        ASSERT_EQ(whole.DecemberToJune.size(), 1u);
        ASSERT_EQ(whole.JuneToDecember.size(), 1u);
        EXPECT_EQ(whole.DecemberToJune.size(), spring.DecemberToJune.size());
        EXPECT_EQ(whole.JuneToDecember.size(), autumn.JuneToDecember.size());
        // The sun of a south-east wall lights these hours all year: each half
        // is one curve from solstice to solstice, and they close the loop.
        const Polyline& a = whole.DecemberToJune[0];
        const Polyline& b = whole.JuneToDecember[0];
        EXPECT_LT(std::hypot(a.back().X - b.front().X, a.back().Y - b.front().Y), 1e-9);
        EXPECT_LT(std::hypot(b.back().X - a.front().X, b.back().Y - a.front().Y), 1e-9);
        for (const Polyline* piece : {&a, &b})
            for (const Point2& p : *piece)
                EXPECT_TRUE(Inside(p, rect, -1e-9));
        // The June end is the tip's shadow at the greatest declination.
        const SolsticeDays days = SolsticeDaysAt(sun, clock, hour);
        const DialSun june = sun.OnHourCurve(days.June, hour, clock.ZoneMeridian);
        EXPECT_NEAR(june.Declination, 23.436, 0.005);  // the obliquity, nutation included
        Point2 p;
        ASSERT_TRUE(TipShadow(g, HourAngleAtClock(hour, clock.LongitudeFromZone, june.EquationOfTime), june.Declination, p));
        EXPECT_LT(std::hypot(p.X - b.front().X, p.Y - b.front().Y), 1e-9);
    }
}

// The mean-time noon curve of a south wall crosses the apparent noon line
// on the four days the equation of time is zero, and its widest points
// stand the equation's extremes away from it.
TEST(Analemma, LocalMeanNoonOfASouthWallSpansTheEquationOfTime)
{
    SunYear sun(Year);
    DialParameters dial = DialOf(Dials[1]);
    dial.Declination = 0;
    CalendarChoices choices;
    choices.Time = DrawingTime::LocalMean;
    const DialDrawing drawing = BuildDialDrawing(dial, Options(400, 600, 100, choices), &sun);
    const DrawnAnalemma* noon = AnalemmaOfHour(drawing, 12);
    ASSERT_NE(noon, nullptr);
    double left = 0, right = 0;
    for (const auto* half : {&noon->DecemberToJune, &noon->JuneToDecember})
        for (const Polyline& piece : *half)
            for (const Point2& p : piece) {
                left = std::min(left, p.X);
                right = std::max(right, p.X);
            }
    // At the equation's extremes the shadow stands G tan(E) / cos(phi - delta)
    // beside the noon line, roughly; the exact check is above.
    EXPECT_LT(left, -2.0);
    EXPECT_GT(right, 2.0);
    EXPECT_LT(left, -0.8 * right);
}

// The zodiac, the month starts and the user's date pass through the tip's
// shadow at the sun's declination of their dates, at every hour.
TEST(DateLines, PassThroughTheTipsShadowAtTheDatesDeclination)
{
    SunYear sun(Year);
    for (const DialCase& c : Dials) {
        SCOPED_TRACE(c.Name);
        const DialParameters dial = DialOf(c);
        struct Expected {
            DateLineSet Set;
            std::vector<double> Declinations;
        };
        std::vector<double> zodiac;
        // sin(delta) = sin(eps) sin(lambda) with the mean obliquity of 2026; the
        // nutation moves it by 0.003 degrees at most.
        for (const SignPair& pair : SignPairs)
            zodiac.push_back(std::asin(std::sin(23.436 * Deg) * std::sin(pair.FirstSign * 30 * Deg)) / Deg);
        std::vector<double> months;
        for (int month = 1; month <= 12; ++month)
            months.push_back(DialSunAt({Year, month, 1}, 12, dial.ZoneMeridian)->Declination);
        const double custom = DialSunAt({Year, 8, 15}, 12, dial.ZoneMeridian)->Declination;
        for (const Expected& e : {Expected{DateLineSet::Zodiac, zodiac}, Expected{DateLineSet::MonthStarts, months}}) {
            CalendarChoices choices;
            choices.DateLines = e.Set;
            choices.CustomDateOn = true;
            choices.CustomMonth = 8;
            choices.CustomDay = 15;
            const DialDrawing drawing = BuildDialDrawing(dial, Options(600, 450, 100, choices), &sun);
            EXPECT_TRUE(drawing.Equinox.Pieces.empty());
            EXPECT_TRUE(drawing.SummerSolstice.Pieces.empty());
            ASSERT_EQ(drawing.DateLines.size(), e.Declinations.size() + 1);
            std::vector<double> expected = e.Declinations;
            expected.push_back(custom);
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const DrawnDateLine& line = drawing.DateLines[i];
                EXPECT_NEAR(line.Declination, expected[i], 0.003) << i;
                for (double h = -180; h < 180; h += 7.5) {
                    const auto shadow = ModelShadow(dial, 100, sky::Sun(dial.Latitude, h, expected[i]));
                    if (shadow && Inside(*shadow, drawing.Face, 0.5)) {
                        EXPECT_LT(DistanceToPieces(*shadow, line.Pieces), 0.1) << i << " at " << h;
                    }
                }
            }
            EXPECT_EQ(drawing.DateLines.back().Kind, DateLineKind::Custom);
            EXPECT_EQ(drawing.DateLines.back().Month, 8);
            EXPECT_EQ(drawing.DateLines.back().Day, 15);
        }
    }
}

TEST(DateLines, SignsAndMonthsInTheirOrder)
{
    SunYear sun(Year);
    const DialParameters dial = DialOf(Dials[0]);
    const GnomonGeometry g = MakeGnomon(dial.Latitude, FaceOf(dial), 100);
    const FaceRect rect{-300, -300, 300, 300};
    CalendarChoices choices;
    choices.DateLines = DateLineSet::Zodiac;
    const std::vector<DrawnDateLine> signs = DateLinesOf(g, rect, choices, sun, ZoneMeridian);
    ASSERT_EQ(signs.size(), 7u);
    EXPECT_EQ(signs[0].FirstSign, 9);  // Capricorn: the December solstice
    EXPECT_NEAR(signs[0].Declination, -23.44, 0.01);
    EXPECT_EQ(signs[3].FirstSign, 0);
    EXPECT_EQ(signs[3].SecondSign, 6);  // Aries and Libra on the equinoctial line
    EXPECT_NEAR(signs[3].Declination, 0, 1e-9);
    for (std::size_t i = 1; i < signs.size(); ++i)
        EXPECT_GT(signs[i].Declination, signs[i - 1].Declination);

    choices.DateLines = DateLineSet::MonthStarts;
    choices.CustomDateOn = true;
    choices.CustomMonth = 2;
    choices.CustomDay = 29;  // not in 2026
    const std::vector<DrawnDateLine> months = DateLinesOf(g, rect, choices, sun, ZoneMeridian);
    ASSERT_EQ(months.size(), 12u);
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(months[m].Kind, DateLineKind::MonthStart);
        EXPECT_EQ(months[m].Month, m + 1);
    }
    choices.DateLines = DateLineSet::None;
    EXPECT_TRUE(DateLinesOf(g, rect, choices, sun, ZoneMeridian).empty());
}

// Sunset from the sun's altitude in the vector model: the hour angle at
// which the centre sinks below the geometric horizon, by bisection.
std::optional<double> ModelSunset(double latitude, double declination)
{
    double lo = 0, hi = 180;
    const auto up = [&](double h) { return sky::Sun(latitude, h, declination).u > 0; };
    if (!up(lo) || up(hi))
        return std::nullopt;
    for (int i = 0; i < 60; ++i)
        ((up((lo + hi) / 2)) ? lo : hi) = (lo + hi) / 2;
    return lo;
}

TEST(OldHours, SunsetAgreesWithTheSunsAltitude)
{
    for (double latitude : {-60.0, -33.9, 0.0, 47.25, 66.0})
        for (double declination : {-23.44, -10.0, 0.0, 12.0, 23.44}) {
            const auto expected = ModelSunset(latitude, declination);
            const auto sunset = SunsetHourAngle(latitude, declination);
            ASSERT_EQ(sunset.has_value(), expected.has_value()) << latitude << " " << declination;
            if (sunset) {
                EXPECT_NEAR(*sunset, *expected, 1e-9) << latitude << " " << declination;
            }
        }
    EXPECT_FALSE(SunsetHourAngle(70, 23.44)) << "midnight sun";
    EXPECT_FALSE(SunsetHourAngle(70, -23.44)) << "polar night";
}

// The line of each Italian or Babylonian hour is straight and holds the
// tip's shadow at that time after sunset or sunrise on every day of the
// dial's date range.
TEST(OldHours, LinesHoldTheShadowsOfTheirHourOnEveryDay)
{
    for (const DialCase& c : Dials)
        for (OldHourCount count : {OldHourCount::Italian, OldHourCount::Babylonian}) {
            SCOPED_TRACE(std::string(c.Name) + (count == OldHourCount::Italian ? " Italian" : " Babylonian"));
            const DialParameters dial = DialOf(c);
            CalendarChoices choices;
            choices.OldHours = count;
            const DialDrawing drawing = BuildDialDrawing(dial, Options(600, 450, 100, choices));
            ASSERT_FALSE(drawing.OldHours.empty());
            int checked = 0;
            for (const DrawnOldHour& line : drawing.OldHours) {
                EXPECT_EQ(line.Count, count);
                for (const Polyline& piece : line.Pieces)
                    EXPECT_EQ(piece.size(), 2u);
                for (double declination = -23.4; declination <= 23.4; declination += 1.3) {
                    const auto sunset = ModelSunset(dial.Latitude, declination);
                    ASSERT_TRUE(sunset);
                    const double h = count == OldHourCount::Italian ? *sunset + 15 * line.Number - 360
                                                                    : -*sunset + 15 * line.Number;
                    const auto shadow = ModelShadow(dial, 100, sky::Sun(dial.Latitude, h, declination));
                    if (!shadow || !Inside(*shadow, drawing.Face, 0.5))
                        continue;
                    EXPECT_LT(DistanceToPieces(*shadow, line.Pieces), 1e-6) << line.Number << " " << declination;
                    ++checked;
                }
            }
            EXPECT_GT(checked, 20);
        }
}

TEST(OldHours, OnlyTheHoursOfDaylightAreDrawn)
{
    // At 47.25 degrees the longest day lasts 15.8 hours: the sun is up at
    // most 15.8 hours after sunrise and from 8.2 hours after sunset.
    const DialParameters dial = DialOf(Dials[0]);
    for (OldHourCount count : {OldHourCount::Italian, OldHourCount::Babylonian}) {
        CalendarChoices choices;
        choices.OldHours = count;
        const DialDrawing drawing = BuildDialDrawing(dial, Options(2000, 2000, 100, choices));
        ASSERT_FALSE(drawing.OldHours.empty());
        for (const DrawnOldHour& line : drawing.OldHours) {
            if (count == OldHourCount::Italian) {
                EXPECT_GE(line.Number, 9);
            } else {
                EXPECT_LE(line.Number, 15);
            }
        }
        // At the equinox, 18 hours after sunset and 6 after sunrise it is noon.
        const int noonNumber = count == OldHourCount::Italian ? 18 : 6;
        Point2 equinoxNoon;
        ASSERT_TRUE(TipShadow(drawing.Gnomon, 0, 0, equinoxNoon));
        bool found = false;
        for (const DrawnOldHour& line : drawing.OldHours)
            if (line.Number == noonNumber) {
                found = true;
                EXPECT_LT(DistanceToPieces(equinoxNoon, line.Pieces), 1e-6);
            }
        EXPECT_TRUE(found);
    }
}

TEST(CorrectionTable, EveryFifthDayWithTheSignOfTheClock)
{
    SunYear sun(Year);
    DialParameters dial = DialOf(Dials[1]);
    for (bool longCorrection : {false, true}) {
        SCOPED_TRACE(longCorrection);
        dial.LongCorrection = longCorrection;
        const std::vector<ClockCorrection> table = CorrectionTable(dial, sun);
        ASSERT_EQ(table.size(), 73u);
        EXPECT_EQ(table[0].Month, 1);
        EXPECT_EQ(table[0].Day, 1);
        EXPECT_EQ(table[1].Day, 6);
        EXPECT_EQ(table[7].Month, 2);
        EXPECT_EQ(table[7].Day, 5);
        EXPECT_EQ(table.back().Month, 12);
        EXPECT_EQ(table.back().Day, 27);
        for (const ClockCorrection& row : table) {
            const auto full = DialSunAt({Year, row.Month, row.Day}, 12, dial.ZoneMeridian);
            ASSERT_TRUE(full);
            // The clock time at which the dial shows 12:00.
            const double shift = longCorrection ? 0 : dial.Longitude - dial.ZoneMeridian;
            EXPECT_NEAR(row.Minutes, (shift - full->EquationOfTime) * MinutesPerDegree, 0.01 / 60);
        }
    }
    // Innsbruck, 3.6 degrees west of its zone meridian: its sundial is
    // 14.4 minutes behind the clock, and in mid February another 14.2.
    dial.LongCorrection = false;
    const std::vector<ClockCorrection> table = CorrectionTable(dial, sun);
    EXPECT_NEAR(table[8].Minutes, 14.4 + 14.2, 0.2);  // February 10
    EXPECT_NEAR(table[61].Minutes, 14.4 - 16.4, 0.2);  // November 2
}

TEST(CorrectionTable, MonthAndDayOfTheYear)
{
    struct Case {
        int DayOfYear;
        bool Leap;
        int Month, Day;
    };
    const Case cases[] = {{1, false, 1, 1},    {31, false, 1, 31}, {32, false, 2, 1},   {59, false, 2, 28},
                          {60, false, 3, 1},   {60, true, 2, 29},  {61, true, 3, 1},    {365, false, 12, 31},
                          {366, true, 12, 31}, {335, true, 11, 30}, {336, false, 12, 2}};
    for (const Case& c : cases) {
        const MonthDay date = MonthDayOf(c.DayOfYear, c.Leap);
        EXPECT_EQ(date.Month, c.Month) << c.DayOfYear;
        EXPECT_EQ(date.Day, c.Day) << c.DayOfYear;
    }
}

// The choices of today's drawing draw what it drew: straight hour lines and
// the solstice and equinox curves, nothing else, whatever the year.
TEST(CalendarChoicesTest, DefaultChoicesNeedNoSunAndDrawTheSolsticesAndEquinoxes)
{
    const DialParameters dial = DialOf(Dials[1]);
    CalendarChoices choices;
    EXPECT_FALSE(NeedsSunYear(choices));
    choices.Year = 1900;
    const DialDrawing a = BuildDialDrawing(dial, Options(400, 400, 100, choices));
    choices.Year = 2100;
    const DialDrawing b = BuildDialDrawing(dial, Options(400, 400, 100, choices));
    EXPECT_TRUE(a.Analemmas.empty());
    EXPECT_TRUE(a.DateLines.empty());
    EXPECT_TRUE(a.OldHours.empty());
    ASSERT_FALSE(a.HourLines.empty());
    ASSERT_EQ(a.HourLines.size(), b.HourLines.size());
    ASSERT_EQ(a.SummerSolstice.Pieces.size(), b.SummerSolstice.Pieces.size());
    EXPECT_EQ(a.SummerSolstice.Declination, DrawingObliquity);
    EXPECT_FALSE(a.Equinox.Pieces.empty());

    // A year's sun of another year is not used.
    choices.Time = DrawingTime::Zone;
    choices.Year = 2030;
    const SunYear other(2031);
    const DialDrawing withOther = BuildDialDrawing(dial, Options(400, 400, 100, choices), &other);
    const DialDrawing own = BuildDialDrawing(dial, Options(400, 400, 100, choices));
    ASSERT_EQ(withOther.Analemmas.size(), own.Analemmas.size());
    for (std::size_t i = 0; i < own.Analemmas.size(); ++i) {
        ASSERT_EQ(withOther.Analemmas[i].DecemberToJune.size(), own.Analemmas[i].DecemberToJune.size());
        for (std::size_t k = 0; k < own.Analemmas[i].DecemberToJune.size(); ++k) {
            const Polyline& a = withOther.Analemmas[i].DecemberToJune[k];
            const Polyline& b = own.Analemmas[i].DecemberToJune[k];
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t j = 0; j < a.size(); ++j)
                EXPECT_TRUE(a[j].X == b[j].X && a[j].Y == b[j].Y);
        }
    }
}

} // namespace
