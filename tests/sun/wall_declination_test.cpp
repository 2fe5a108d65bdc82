#include "sun/wall_declination.h"

#include "sun/date_time_text.h"

#include "shadow_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using shadow::Deg;
using shadow::Wrap180;

struct Site {
    const char* name;
    double latitude, longitude, utcOffset;
    const char* date;
};

// Places on both sides of the equator and of Greenwich, in winter and
// summer time.
const Site Munich{"Munich, winter", 48.14, -11.58, 1, "2026-01-15"};
const Site MunichSummer{"Munich, summer", 48.14, -11.58, 2, "2026-07-10"};
const Site NewYork{"New York, winter", 40.71, 74.0, -5, "2026-01-20"};
const Site NewYorkSummer{"New York, summer", 40.71, 74.0, -4, "2026-07-04"};
const Site Sydney{"Sydney, winter", -33.87, -151.21, 10, "2026-06-15"};
const Site SydneySummer{"Sydney, summer", -33.87, -151.21, 11, "2026-01-15"};
const Site BuenosAires{"Buenos Aires", -34.6, 58.38, -3, "2026-03-02"};
const Site Tropics{"Managua, June", 12.1, 86.3, -6, "2026-06-21"};
// Around the equinoxes the sun's declination changes fastest.
const Site MunichSpring{"Munich, spring", 48.14, -11.58, 1, "2026-03-20"};
const Site OsloAutumn{"Oslo, autumn", 59.91, -10.75, 2, "2026-09-23"};
const Site SydneySpring{"Sydney, spring", -33.87, -151.21, 10, "2026-09-22"};
const Site CapeTownAutumn{"Cape Town, autumn", -33.92, -18.42, 2, "2026-03-21"};

std::string ClockText(int seconds)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// The sun as the library sees it at a reading: the test takes its direction
// from there and does the shadow geometry itself.
SunInSky SunOfReading(const Site& site, const std::string& time)
{
    const auto moment = MomentFromClock(*ParseDate(site.date), *ParseClockTime(time), site.utcOffset);
    return SunSeenFrom(SunAt(*moment), site.latitude, site.longitude);
}

shadow::Vec RayDirection(const SunInSky& sun)
{
    return shadow::SunDirection(sun.Azimuth, sun.RefractedAltitude);
}

ShadowSurvey SurveyAt(const Site& site, ShadowMethod method, double rodLength = 0)
{
    ShadowSurvey survey;
    survey.Latitude = site.latitude;
    survey.Longitude = site.longitude;
    survey.UtcOffset = site.utcOffset;
    survey.Method = method;
    survey.RodLength = rodLength;
    return survey;
}

// Clock times every 20 minutes at which the sun stands well above the
// horizon and shines on the wall at more than `incidence` degrees.
std::vector<std::string> LitTimes(const Site& site, const shadow::Wall& wall, double incidence = 8)
{
    std::vector<std::string> times;
    for (int minutes = 0; minutes < 24 * 60; minutes += 20) {
        const std::string time = ClockText(minutes * 60);
        const SunInSky sun = SunOfReading(site, time);
        if (sun.RefractedAltitude > 3 && shadow::Dot(RayDirection(sun), wall.Normal) > std::sin(incidence * Deg))
            times.push_back(time);
    }
    return times;
}

struct WallCase {
    const Site* site;
    double declination;
    double lean;
};

std::string Describe(const WallCase& c)
{
    return std::string(c.site->name) + " D " + std::to_string(c.declination) + " lean " + std::to_string(c.lean);
}

// Every used reading gives the wall back, and so do the mean and the spread.
void ExpectWall(const WallMeasurement& m, std::size_t readings, double declination, std::optional<double> lean)
{
    ASSERT_EQ(m.Readings.size(), readings);
    ASSERT_GE(readings, 3u);
    for (const ReadingResult& r : m.Readings) {
        ASSERT_EQ(r.Error, ReadingError::None);
        EXPECT_FALSE(r.Outlier);
        EXPECT_NEAR(Wrap180(*r.Declination - declination), 0, 0.01);
        if (lean) {
            EXPECT_NEAR(*r.Lean, *lean, 0.01);
        }
    }
    EXPECT_EQ(m.UsedCount, static_cast<int>(readings));
    ASSERT_TRUE(m.Declination);
    EXPECT_NEAR(Wrap180(*m.Declination - declination), 0, 0.01);
    EXPECT_LT(*m.DeclinationSpread, 0.01);
    EXPECT_EQ(m.Lean.has_value(), lean.has_value());
    if (lean) {
        EXPECT_NEAR(*m.Lean, *lean, 0.01);
        EXPECT_LT(*m.LeanSpread, 0.01);
    }
}

const WallCase VerticalWalls[] = {
    {&Munich, -90, 0},        {&Munich, 75, 0},         {&MunichSummer, 90, 0},  {&MunichSummer, -35, 0},
    {&NewYork, 20, 0},        {&NewYorkSummer, -85, 0}, {&Sydney, 170, 0},       {&Sydney, -100, 0},
    {&SydneySummer, 95, 0},   {&BuenosAires, -140, 0},  {&BuenosAires, 95, 0},   {&Tropics, 135, 0},
    {&Tropics, -179.5, 0},
};

TEST(MeasureWall, BoardRoundTrips)
{
    for (const WallCase& c : VerticalWalls) {
        SCOPED_TRACE(Describe(c));
        const shadow::Wall wall = shadow::MakeWall(c.declination);
        ShadowSurvey survey = SurveyAt(*c.site, ShadowMethod::Board);
        for (const std::string& time : LitTimes(*c.site, wall))
            survey.Readings.push_back({c.site->date, time, shadow::BoardAngle(wall, RayDirection(SunOfReading(*c.site, time)))});
        ExpectWall(MeasureWall(survey), survey.Readings.size(), c.declination, std::nullopt);
    }
}

// A level board gives the declination of a leaning wall as well.
TEST(MeasureWall, BoardOnALeaningWall)
{
    const shadow::Wall wall = shadow::MakeWall(-50, 8);
    ShadowSurvey survey = SurveyAt(Munich, ShadowMethod::Board);
    for (const std::string& time : LitTimes(Munich, wall))
        survey.Readings.push_back({Munich.date, time, shadow::BoardAngle(wall, RayDirection(SunOfReading(Munich, time)))});
    ExpectWall(MeasureWall(survey), survey.Readings.size(), -50, std::nullopt);
}

TEST(MeasureWall, RodRoundTrips)
{
    std::vector<WallCase> cases(std::begin(VerticalWalls), std::end(VerticalWalls));
    // Leaning walls: top outward (positive) and back.
    for (WallCase leaning : {WallCase{&Munich, -40, 3}, WallCase{&MunichSummer, 65, -5}, WallCase{&NewYork, 10, 12},
                             WallCase{&Sydney, 160, 4}, WallCase{&BuenosAires, -120, -9}, WallCase{&Tropics, 135, 2}})
        cases.push_back(leaning);
    const double g = 150;
    for (const WallCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        const shadow::Wall wall = shadow::MakeWall(c.declination, c.lean);
        ShadowSurvey survey = SurveyAt(*c.site, ShadowMethod::Rod, g);
        for (const std::string& time : LitTimes(*c.site, wall, 15)) {
            const shadow::Mark mark = shadow::RodShadow(wall, RayDirection(SunOfReading(*c.site, time)), g);
            survey.Readings.push_back({c.site->date, time, mark.x, mark.y});
        }
        ExpectWall(MeasureWall(survey), survey.Readings.size(), c.declination, c.lean);
    }
}

// The sign of the lean: a wall whose top leans outward has its face looking
// partly down, so in the morning sun the tip's shadow falls further below
// the rod's foot than on a vertical wall.
TEST(MeasureWall, RodLeanSign)
{
    const double g = 100;
    const std::string time = "10:00";
    const shadow::Vec ray = RayDirection(SunOfReading(Munich, time));
    const shadow::Mark vertical = shadow::RodShadow(shadow::MakeWall(-30), ray, g);
    const shadow::Mark outward = shadow::RodShadow(shadow::MakeWall(-30, 6), ray, g);
    ASSERT_LT(outward.y, vertical.y);
    EXPECT_LT(shadow::MakeWall(-30, 6).Normal.u, 0);
    ShadowSurvey survey = SurveyAt(Munich, ShadowMethod::Rod, g);
    survey.Readings = {{Munich.date, time, vertical.x, vertical.y}, {Munich.date, time, outward.x, outward.y}};
    const WallMeasurement m = MeasureWall(survey);
    EXPECT_NEAR(*m.Readings[0].Lean, 0, 1e-9);
    EXPECT_NEAR(*m.Readings[1].Lean, 6, 1e-9);
}

// The moments at which the sun crosses the plane of a vertical wall while
// above the horizon, to the nearest second: every 10 minutes, then by
// bisection. FirstLight when the sun comes round to the front.
struct Crossing {
    std::string Time;
    bool FirstLight;
};

std::vector<Crossing> LightCrossings(const Site& site, const shadow::Wall& wall, int fromSecond = 0,
                                     int toSecond = 24 * 3600 - 1)
{
    auto lightOn = [&](int second) { return shadow::Dot(RayDirection(SunOfReading(site, ClockText(second))), wall.Normal); };
    std::vector<Crossing> crossings;
    for (int start = fromSecond; start < toSecond; start += 600) {
        int before = start, after = std::min(start + 600, toSecond);
        const bool litAfter = lightOn(after) > 0;
        if ((lightOn(before) > 0) == litAfter || SunOfReading(site, ClockText(before)).RefractedAltitude < 3)
            continue;
        while (after - before > 1) {
            const int middle = (before + after) / 2;
            if ((lightOn(middle) > 0) == litAfter)
                after = middle;
            else
                before = middle;
        }
        const int nearer = std::fabs(lightOn(before)) < std::fabs(lightOn(after)) ? before : after;
        crossings.push_back({ClockText(nearer), litAfter});
    }
    return crossings;
}

// First and last light read back, for walls all round in both hemispheres.
TEST(MeasureWall, FirstAndLastLightRoundTrips)
{
    std::vector<WallCase> cases(std::begin(VerticalWalls), std::end(VerticalWalls));
    // Walls that the summer sun reaches late and leaves early.
    for (WallCase c : {WallCase{&MunichSummer, 20, 0}, WallCase{&MunichSummer, -15, 0}, WallCase{&NewYorkSummer, 0, 0},
                       WallCase{&SydneySummer, 170, 0}, WallCase{&SydneySummer, -160, 0}, WallCase{&BuenosAires, 180, 0}})
        cases.push_back(c);
    int firstLights = 0, lastLights = 0;
    for (const WallCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        const std::vector<Crossing> crossings = LightCrossings(*c.site, shadow::MakeWall(c.declination));
        ShadowSurvey survey = SurveyAt(*c.site, ShadowMethod::FirstOrLastLight);
        for (const Crossing& crossing : crossings)
            survey.Readings.push_back({c.site->date, crossing.Time, crossing.FirstLight ? 0.0 : 1.0});
        const WallMeasurement m = MeasureWall(survey);
        for (std::size_t i = 0; i < m.Readings.size(); ++i) {
            const ReadingResult& r = m.Readings[i];
            SCOPED_TRACE(crossings[i].Time);
            ASSERT_EQ(r.Error, ReadingError::None);
            EXPECT_NEAR(Wrap180(*r.Declination - c.declination), 0, 0.01);
            // Outside the tropics first light comes with the sun west of the
            // wall's plane in the north, east of it in the south.
            if (std::fabs(c.site->latitude) > 23.5 && crossings[i].FirstLight) {
                EXPECT_NEAR(Wrap180(*r.Declination - r.Sun->Azimuth), c.site->latitude > 0 ? 90 : -90, 1e-9);
            }
            if (crossings[i].FirstLight)
                ++firstLights;
            else
                ++lastLights;
        }
    }
    EXPECT_GE(firstLights, 8);
    EXPECT_GE(lastLights, 8);
}

// In the tropics in June the sun's azimuth turns the other way in the
// morning: first light on this wall comes from the east of its plane.
TEST(MeasureWall, FirstLightInTheTropicsTurnsTheOtherWay)
{
    const std::vector<Crossing> crossings = LightCrossings(Tropics, shadow::MakeWall(135), 6 * 3600, 12 * 3600);
    ASSERT_EQ(crossings.size(), 1u);
    ASSERT_TRUE(crossings[0].FirstLight);
    ShadowSurvey survey = SurveyAt(Tropics, ShadowMethod::FirstOrLastLight);
    survey.Readings = {{Tropics.date, crossings[0].Time, 0}};
    const ReadingResult r = MeasureWall(survey).Readings[0];
    ASSERT_EQ(r.Error, ReadingError::None);
    EXPECT_NEAR(*r.Declination, 135, 0.01);
    EXPECT_NEAR(Wrap180(*r.Declination - r.Sun->Azimuth), -90, 1e-9);
}

struct NoisyReadings {
    ShadowSurvey Survey;
    std::vector<double> Noise;
};

NoisyReadings NoisyBoard(const Site& site, double declination, double sigma, unsigned seed)
{
    const shadow::Wall wall = shadow::MakeWall(declination);
    NoisyReadings noisy{SurveyAt(site, ShadowMethod::Board), {}};
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, sigma);
    for (const std::string& time : LitTimes(site, wall, 20)) {
        const double n = noise(random);
        noisy.Noise.push_back(n);
        noisy.Survey.Readings.push_back({site.date, time, shadow::BoardAngle(wall, RayDirection(SunOfReading(site, time))) + n});
    }
    return noisy;
}

double SampleSpread(const std::vector<double>& values)
{
    double mean = 0;
    for (double v : values)
        mean += v / values.size();
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    return std::sqrt(squares / (values.size() - 1));
}

// Noise on beta moves each reading's declination by as much the other way;
// the spread is the sample standard deviation of the readings.
TEST(MeasureWall, SpreadOfNoisyReadings)
{
    for (const WallCase& c : {WallCase{&Munich, -60, 0}, WallCase{&Sydney, 179.9, 0}, WallCase{&BuenosAires, -179.8, 0}}) {
        SCOPED_TRACE(Describe(c));
        const NoisyReadings noisy = NoisyBoard(*c.site, c.declination, 0.3, 20260115);
        const WallMeasurement m = MeasureWall(noisy.Survey);
        ASSERT_GE(m.Readings.size(), 8u);
        std::vector<double> used;
        for (std::size_t i = 0; i < m.Readings.size(); ++i) {
            const ReadingResult& r = m.Readings[i];
            ASSERT_EQ(r.Error, ReadingError::None);
            EXPECT_NEAR(Wrap180(*r.Declination - c.declination + noisy.Noise[i]), 0, 1e-9);
            if (!r.Outlier)
                used.push_back(c.declination - noisy.Noise[i]);
        }
        ASSERT_EQ(m.UsedCount, static_cast<int>(used.size()));
        ASSERT_GE(used.size(), m.Readings.size() - 1);
        double mean = 0;
        for (double d : used)
            mean += d / used.size();
        EXPECT_NEAR(Wrap180(*m.Declination - mean), 0, 1e-9);
        EXPECT_NEAR(*m.DeclinationSpread, SampleSpread(used), 1e-9);
        EXPECT_GT(*m.DeclinationSpread, 0.15);
        EXPECT_LT(*m.DeclinationSpread, 0.5);
        EXPECT_LT(std::fabs(Wrap180(*m.Declination - c.declination)), 3 * 0.3 / std::sqrt(used.size()));
    }
}

TEST(MeasureWall, RodLeanSpreadWithNoise)
{
    const double g = 120;
    const shadow::Wall wall = shadow::MakeWall(30, -4);
    ShadowSurvey survey = SurveyAt(MunichSummer, ShadowMethod::Rod, g);
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.5);  // mm
    for (const std::string& time : LitTimes(MunichSummer, wall, 20)) {
        const shadow::Mark mark = shadow::RodShadow(wall, RayDirection(SunOfReading(MunichSummer, time)), g);
        survey.Readings.push_back({MunichSummer.date, time, mark.x + noise(random), mark.y + noise(random)});
    }
    const WallMeasurement m = MeasureWall(survey);
    ASSERT_GE(m.UsedCount, 8);
    std::vector<double> leans;
    for (const ReadingResult& r : m.Readings)
        if (!r.Outlier)
            leans.push_back(*r.Lean);
    EXPECT_NEAR(*m.LeanSpread, SampleSpread(leans), 1e-9);
    EXPECT_GT(*m.LeanSpread, 0.05);
    EXPECT_LT(*m.LeanSpread, 1.0);
    EXPECT_NEAR(*m.Lean, -4, 0.5);
    EXPECT_NEAR(*m.Declination, 30, 0.5);
}

// One reading off by less than 2 degrees among good ones is caught by the
// robust 3-sigma test; one off by more than 2 degrees among widely
// scattered ones by the distance.
TEST(MeasureWall, OutliersAreMarkedAndLeftOut)
{
    struct Case {
        const char* name;
        std::vector<double> errors;  // added to beta of each reading
        int outlier;                 // index of the bad reading
    };
    const Case cases[] = {
        {"three sigma", {0.04, -0.03, 0.02, 1.2, -0.05, 0.01, 0.03}, 3},
        {"three sigma, few", {0.1, -1.0, 0.05}, 1},
        {"two degrees", {-0.9, 0.8, -0.5, 1.0, -1.1, 0.6, 2.8}, 6},
    };
    const shadow::Wall wall = shadow::MakeWall(90);
    const std::vector<std::string> times = LitTimes(MunichSummer, wall, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GE(times.size(), c.errors.size());
        ShadowSurvey survey = SurveyAt(MunichSummer, ShadowMethod::Board);
        double sum = 0;
        for (std::size_t i = 0; i < c.errors.size(); ++i) {
            const double beta = shadow::BoardAngle(wall, RayDirection(SunOfReading(MunichSummer, times[i])));
            survey.Readings.push_back({MunichSummer.date, times[i], beta + c.errors[i]});
            if (static_cast<int>(i) != c.outlier)
                sum += 90 - c.errors[i];
        }
        const WallMeasurement m = MeasureWall(survey);
        for (std::size_t i = 0; i < m.Readings.size(); ++i)
            EXPECT_EQ(m.Readings[i].Outlier, static_cast<int>(i) == c.outlier) << i;
        EXPECT_EQ(m.UsedCount, static_cast<int>(c.errors.size()) - 1);
        EXPECT_NEAR(*m.Declination, sum / m.UsedCount, 1e-9);
    }
}

// A north wall: readings on both sides of +-180, as many on each, average
// to the wall and not to the opposite direction.
TEST(MeasureWall, NorthWallAcrossTheJump)
{
    const shadow::Wall wall = shadow::MakeWall(180);
    const std::vector<std::string> times = LitTimes(Sydney, wall, 20);
    ASSERT_GE(times.size(), 4u);
    const double errors[] = {-0.2, 0.2, -0.1, 0.1};
    ShadowSurvey survey = SurveyAt(Sydney, ShadowMethod::Board);
    for (int i = 0; i < 4; ++i)
        survey.Readings.push_back({Sydney.date, times[i], shadow::BoardAngle(wall, RayDirection(SunOfReading(Sydney, times[i]))) + errors[i]});
    const WallMeasurement m = MeasureWall(survey);
    EXPECT_EQ(m.UsedCount, 4);
    EXPECT_NEAR(Wrap180(*m.Declination - 180), 0, 1e-9);
    EXPECT_NEAR(*m.DeclinationSpread, SampleSpread({-0.2, 0.2, -0.1, 0.1}), 1e-9);
}

// With one or two readings there is no majority: nothing is an outlier.
TEST(MeasureWall, FewReadingsAreAllUsed)
{
    const shadow::Wall wall = shadow::MakeWall(-20);
    const std::vector<std::string> times = LitTimes(Munich, wall, 20);
    ShadowSurvey survey = SurveyAt(Munich, ShadowMethod::Board);
    const double beta = shadow::BoardAngle(wall, RayDirection(SunOfReading(Munich, times[0])));
    survey.Readings = {{Munich.date, times[0], beta}};
    WallMeasurement m = MeasureWall(survey);
    EXPECT_EQ(m.UsedCount, 1);
    EXPECT_NEAR(*m.Declination, -20, 1e-9);
    EXPECT_FALSE(m.DeclinationSpread);
    EXPECT_FALSE(m.Lean);

    survey.Readings.push_back({Munich.date, times[0], beta + 5});
    m = MeasureWall(survey);
    EXPECT_EQ(m.UsedCount, 2);
    EXPECT_FALSE(m.Readings[0].Outlier);
    EXPECT_FALSE(m.Readings[1].Outlier);
    EXPECT_NEAR(*m.Declination, -22.5, 1e-9);
    EXPECT_NEAR(*m.DeclinationSpread, 5 / std::sqrt(2.0), 1e-9);
}

TEST(MeasureWall, BadReadingsGiveTheirErrorAndAreNotUsed)
{
    struct Case {
        const char* name;
        ShadowMethod method;
        double rodLength;
        ShadowReading reading;
        ReadingError error;
        bool sunKnown;
    };
    // Munich, 2026-07-10, summer time: sun at about 40 degrees at 10:00 and
    // 60 degrees at 13:00, set at 23:00.
    const Case cases[] = {
        {"no such day", ShadowMethod::Board, 0, {"2026-02-30", "10:00", 10}, ReadingError::Date, false},
        {"not a date", ShadowMethod::Board, 0, {"10.07.2026", "10:00", 10}, ReadingError::Date, false},
        {"no such hour", ShadowMethod::Board, 0, {"2026-07-10", "25:00", 10}, ReadingError::Time, false},
        {"not a time", ShadowMethod::Board, 0, {"2026-07-10", "10h", 10}, ReadingError::Time, false},
        {"night", ShadowMethod::Board, 0, {"2026-07-10", "23:00", 10}, ReadingError::SunBelowHorizon, true},
        {"board at 90", ShadowMethod::Board, 0, {"2026-07-10", "10:00", 90}, ReadingError::BoardAngle, true},
        {"board beyond", ShadowMethod::Board, 0, {"2026-07-10", "10:00", -135}, ReadingError::BoardAngle, true},
        {"board at night", ShadowMethod::Board, 0, {"2026-07-10", "23:00", 90}, ReadingError::BoardAngle, true},
        {"rod of 0", ShadowMethod::Rod, 0, {"2026-07-10", "10:00", 10, -100}, ReadingError::RodLength, true},
        {"rod below 0", ShadowMethod::Rod, -50, {"2026-07-10", "10:00", 10, -100}, ReadingError::RodLength, true},
        // The tip's shadow twice the rod's length above its foot: only a face
        // tilted back beyond the zenith, turned away from the sun, shows it.
        {"sun behind wall", ShadowMethod::Rod, 100, {"2026-07-10", "10:00", 0, 200}, ReadingError::SunBehindWall, true},
        {"too far sideways", ShadowMethod::Rod, 100, {"2026-07-10", "13:00", 300, 0}, ReadingError::ShadowOutOfReach, true},
        {"light 0.5", ShadowMethod::FirstOrLastLight, 0, {"2026-07-10", "10:00", 0.5}, ReadingError::LightEvent, true},
        {"light 2", ShadowMethod::FirstOrLastLight, 0, {"2026-07-10", "10:00", 2}, ReadingError::LightEvent, true},
        {"light at night", ShadowMethod::FirstOrLastLight, 0, {"2026-07-10", "23:00", 1}, ReadingError::SunBelowHorizon, true},
        // A value that was not typed as a number comes as NaN; only the values
        // the method reads count, and they count before any other check of them.
        {"board angle no number", ShadowMethod::Board, 0, {"2026-07-10", "10:00", std::nan("")}, ReadingError::Value, true},
        {"rod y no number", ShadowMethod::Rod, 100, {"2026-07-10", "10:00", 10, std::nan("")}, ReadingError::Value, true},
        {"rod x infinite", ShadowMethod::Rod, 0, {"2026-07-10", "10:00", HUGE_VAL, -100}, ReadingError::Value, true},
        {"light no number", ShadowMethod::FirstOrLastLight, 0, {"2026-07-10", "10:00", std::nan("")}, ReadingError::Value, true},
        {"value at night", ShadowMethod::Board, 0, {"2026-07-10", "23:00", std::nan("")}, ReadingError::Value, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShadowSurvey survey = SurveyAt(MunichSummer, c.method, c.rodLength);
        const ShadowReading good = c.method == ShadowMethod::Rod ? ShadowReading{"2026-07-10", "11:00", 20, -120}
                                                                 : ShadowReading{"2026-07-10", "11:00", 0};
        survey.Readings = {good, c.reading};
        const WallMeasurement m = MeasureWall(survey);
        const ReadingResult& bad = m.Readings[1];
        EXPECT_EQ(bad.Error, c.error);
        EXPECT_EQ(bad.Sun.has_value(), c.sunKnown);
        EXPECT_FALSE(bad.Declination);
        EXPECT_FALSE(bad.Lean);
        if (m.Readings[0].Error == ReadingError::None) {
            EXPECT_EQ(m.UsedCount, 1);
            EXPECT_EQ(*m.Declination, *m.Readings[0].Declination);
        } else {
            EXPECT_EQ(m.UsedCount, 0);
            EXPECT_FALSE(m.Declination);
        }
    }
}

TEST(MeasureWall, ValueTwoIsReadOnlyByTheRod)
{
    // The window hands an empty or untyped value 2 on as NaN.
    for (ShadowMethod method : {ShadowMethod::Board, ShadowMethod::FirstOrLastLight}) {
        ShadowSurvey survey = SurveyAt(MunichSummer, method);
        survey.Readings = {{"2026-07-10", "11:00", 0, std::nan("")}};
        const WallMeasurement m = MeasureWall(survey);
        EXPECT_EQ(m.Readings[0].Error, ReadingError::None) << static_cast<int>(method);
        EXPECT_EQ(m.UsedCount, 1);
    }
}

TEST(MeasureWall, BadPlaceOrOffsetStopsEveryReading)
{
    struct Case {
        double latitude, longitude, utcOffset;
        ReadingError error;
    };
    const Case cases[] = {
        {90, 0, 1, ReadingError::Place},       {-91, 0, 1, ReadingError::Place},
        {48, 181, 1, ReadingError::Place},     {48, std::nan(""), 1, ReadingError::Place},
        {48, -11, 1.3, ReadingError::UtcOffset}, {48, -11, 15, ReadingError::UtcOffset},
        {48, -11, -12.25, ReadingError::UtcOffset}, {48, -11, std::nan(""), ReadingError::UtcOffset},
    };
    for (const Case& c : cases) {
        ShadowSurvey survey = SurveyAt(Munich, ShadowMethod::Board);
        survey.Latitude = c.latitude;
        survey.Longitude = c.longitude;
        survey.UtcOffset = c.utcOffset;
        survey.Readings = {{"2026-01-15", "11:00", 5}, {"2026-01-15", "12:00", 5}};
        const WallMeasurement m = MeasureWall(survey);
        for (const ReadingResult& r : m.Readings) {
            EXPECT_EQ(r.Error, c.error) << c.latitude << " " << c.longitude << " " << c.utcOffset;
            EXPECT_FALSE(r.Sun);
        }
        EXPECT_EQ(m.UsedCount, 0);
        EXPECT_FALSE(m.Declination);
    }
    // The offsets at the ends of the range and in quarter hours are taken.
    for (double offset : {-12.0, 14.0, 5.75, -3.5}) {
        ShadowSurvey survey = SurveyAt(Munich, ShadowMethod::Board);
        survey.UtcOffset = offset;
        survey.Readings = {{"2026-01-15", "12:00", 5}};
        EXPECT_NE(MeasureWall(survey).Readings[0].Error, ReadingError::UtcOffset) << offset;
    }
}

// --- Equal shadows ---

struct EqualShadowMarks {
    std::string MorningTime, AfternoonTime;
    shadow::Mark Morning, Afternoon;
};

int SecondOfHighestSun(const Site& site)
{
    int best = 0;
    double highest = -90;
    for (int minute = 0; minute < 24 * 60; ++minute) {
        const double altitude = SunOfReading(site, ClockText(minute * 60)).RefractedAltitude;
        if (altitude > highest) {
            highest = altitude;
            best = minute * 60;
        }
    }
    return best;
}

// Pairs of marks every half hour of the morning: the afternoon moment, to
// the second, at which the sun stands as high again; both with the sun well
// up and on the wall. The pin is 80 mm high.
std::vector<EqualShadowMarks> EqualShadowPairs(const Site& site, const shadow::Wall& wall, int fromSecond = 0,
                                               double lowest = 8)
{
    const auto sun = [&](int second) { return SunOfReading(site, ClockText(second)); };
    const auto lights = [&](const SunInSky& s) {
        return s.RefractedAltitude > lowest && shadow::Dot(RayDirection(s), wall.Normal) > std::sin(8 * Deg);
    };
    const int noon = SecondOfHighestSun(site);
    std::vector<EqualShadowMarks> pairs;
    for (int morning = fromSecond; morning < noon - 3600; morning += 1800) {
        const SunInSky early = sun(morning);
        if (!lights(early))
            continue;
        int before = noon, after = std::min(noon + 12 * 3600, 24 * 3600 - 1);
        if (sun(after).RefractedAltitude > early.RefractedAltitude)
            continue;
        while (after - before > 1) {
            const int middle = (before + after) / 2;
            (sun(middle).RefractedAltitude > early.RefractedAltitude ? before : after) = middle;
        }
        const int afternoon = std::fabs(sun(before).RefractedAltitude - early.RefractedAltitude) <
                                      std::fabs(sun(after).RefractedAltitude - early.RefractedAltitude)
                                  ? before
                                  : after;
        const SunInSky late = sun(afternoon);
        if (!lights(late))
            continue;
        pairs.push_back({ClockText(morning), ClockText(afternoon), shadow::PinShadowOnBoard(wall, RayDirection(early), 80),
                         shadow::PinShadowOnBoard(wall, RayDirection(late), 80)});
    }
    return pairs;
}

ShadowReading EqualShadowReading(const Site& site, const EqualShadowMarks& marks, bool withTimes)
{
    ShadowReading reading{site.date, withTimes ? marks.MorningTime : "", marks.Morning.x, marks.Morning.y};
    reading.SecondTime = withTimes ? marks.AfternoonTime : "";
    reading.Value3 = marks.Afternoon.x;
    reading.Value4 = marks.Afternoon.y;
    return reading;
}

// Shifts a clock text by whole seconds, within the day.
std::string ShiftedClock(const std::string& time, int seconds)
{
    const ClockTime t = *ParseClockTime(time);
    return ClockText(t.Hour * 3600 + t.Minute * 60 + static_cast<int>(t.Second) + seconds);
}

struct EqualShadowCase {
    WallCase wall;
    // Without times the sun is taken on its noon side of the meridian; the
    // bisector is then off by the declination's change, up to these degrees.
    double untimedBound;
};

// Walls east and west of south (north, in the south), in both hemispheres,
// upright and leaning, around the equinoxes when the sun's declination
// changes fastest, in winter and in the tropics.
const EqualShadowCase EqualShadowWalls[] = {
    {{&MunichSpring, -25, 0}, 0.15},   {{&MunichSpring, 40, 0}, 0.15},    {{&MunichSpring, 20, 6}, 0.15},
    {{&OsloAutumn, -40, 0}, 0.2},      {{&OsloAutumn, 15, -8}, 0.2},      {{&SydneySpring, 160, 0}, 0.15},
    {{&SydneySpring, -150, 0}, 0.15},  {{&CapeTownAutumn, 175, 0}, 0.15}, {{&CapeTownAutumn, -170, 0}, 0.15},
    {{&Munich, 10, 0}, 0.1},           {{&Tropics, 170, 0}, 0.01},
};

TEST(EqualShadows, TheBisectorGivesTheWallWithAndWithoutTimes)
{
    for (const EqualShadowCase& c : EqualShadowWalls) {
        SCOPED_TRACE(Describe(c.wall));
        const Site& site = *c.wall.site;
        const std::vector<EqualShadowMarks> pairs = EqualShadowPairs(site, shadow::MakeWall(c.wall.declination, c.wall.lean));
        ASSERT_GE(pairs.size(), 2u);
        ShadowSurvey timed = SurveyAt(site, ShadowMethod::EqualShadows), untimed = timed;
        for (const EqualShadowMarks& marks : pairs) {
            timed.Readings.push_back(EqualShadowReading(site, marks, true));
            untimed.Readings.push_back(EqualShadowReading(site, marks, false));
        }
        const WallMeasurement withTimes = MeasureWall(timed), withoutTimes = MeasureWall(untimed);
        double largestUntimedError = 0;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            SCOPED_TRACE(pairs[i].MorningTime + " " + pairs[i].AfternoonTime);
            const ReadingResult& t = withTimes.Readings[i];
            const ReadingResult& u = withoutTimes.Readings[i];
            ASSERT_EQ(t.Error, ReadingError::None);
            ASSERT_EQ(u.Error, ReadingError::None);
            EXPECT_NEAR(Wrap180(*t.Declination - c.wall.declination), 0, 0.005);
            EXPECT_LE(std::fabs(Wrap180(*u.Declination - c.wall.declination)), c.untimedBound);
            largestUntimedError = std::max(largestUntimedError, std::fabs(Wrap180(*u.Declination - c.wall.declination)));
            // The sun at each mark with the times, none without.
            ASSERT_TRUE(t.Sun && t.SecondSun);
            EXPECT_EQ(t.Sun->Azimuth, SunOfReading(site, pairs[i].MorningTime).Azimuth);
            EXPECT_EQ(t.SecondSun->Azimuth, SunOfReading(site, pairs[i].AfternoonTime).Azimuth);
            EXPECT_FALSE(u.Sun || u.SecondSun);
            EXPECT_EQ(*u.MeridianCorrection, 0);
        }
        EXPECT_EQ(withTimes.UsedCount, static_cast<int>(pairs.size()));
        EXPECT_NEAR(Wrap180(*withTimes.Declination - c.wall.declination), 0, 0.005);
        // Where the declination changes, the times make the difference.
        if (c.untimedBound > 0.1) {
            EXPECT_GT(largestUntimedError, 0.05);
        }
    }
}

// The clock needs no setting: times that are all off by ten minutes, or a
// clock an hour out, change the correction by hundredths of its size.
TEST(EqualShadows, AClockThatIsOffDoesNotMatter)
{
    const std::vector<EqualShadowMarks> pairs = EqualShadowPairs(OsloAutumn, shadow::MakeWall(15));
    ASSERT_GE(pairs.size(), 3u);
    for (int shift : {600, -600, 3600}) {
        ShadowSurvey survey = SurveyAt(OsloAutumn, ShadowMethod::EqualShadows);
        for (const EqualShadowMarks& marks : pairs) {
            ShadowReading reading = EqualShadowReading(OsloAutumn, marks, true);
            reading.Time = ShiftedClock(reading.Time, shift);
            reading.SecondTime = ShiftedClock(reading.SecondTime, shift);
            survey.Readings.push_back(reading);
        }
        const WallMeasurement m = MeasureWall(survey);
        ASSERT_EQ(m.UsedCount, static_cast<int>(pairs.size())) << shift;
        for (const ReadingResult& r : m.Readings)
            EXPECT_NEAR(*r.Declination, 15, 0.005) << shift;
    }
}

// Which mark is which does not matter, nor which time is written first.
TEST(EqualShadows, MarksInEitherOrder)
{
    const EqualShadowMarks marks = EqualShadowPairs(MunichSpring, shadow::MakeWall(-25)).front();
    ShadowReading swapped = EqualShadowReading(MunichSpring, marks, true);
    std::swap(swapped.Time, swapped.SecondTime);
    std::swap(swapped.Value1, swapped.Value3);
    std::swap(swapped.Value2, swapped.Value4);
    ShadowReading timesOnly = EqualShadowReading(MunichSpring, marks, true);
    std::swap(timesOnly.Time, timesOnly.SecondTime);
    ShadowSurvey survey = SurveyAt(MunichSpring, ShadowMethod::EqualShadows);
    survey.Readings = {EqualShadowReading(MunichSpring, marks, true), swapped, timesOnly};
    const WallMeasurement m = MeasureWall(survey);
    for (const ReadingResult& r : m.Readings) {
        ASSERT_EQ(r.Error, ReadingError::None);
        EXPECT_NEAR(*r.Declination, -25, 0.005);
    }
}

// A wall facing away from the noon sun is lit on summer mornings and
// evenings only, with the sun on the pole's side of the meridian. The times
// tell that side; without them the sun is taken on its noon side, and the
// marks read as those of the wall facing the other way.
TEST(EqualShadows, AWallFacingAwayFromTheNoonSunNeedsTheTimes)
{
    for (double declination : {170.0, -175.0}) {
        SCOPED_TRACE(declination);
        const shadow::Wall wall = shadow::MakeWall(declination);
        const std::vector<EqualShadowMarks> pairs = EqualShadowPairs(MunichSummer, wall);
        ASSERT_GE(pairs.size(), 1u);
        for (const EqualShadowMarks& marks : pairs) {
            ShadowSurvey survey = SurveyAt(MunichSummer, ShadowMethod::EqualShadows);
            survey.Readings = {EqualShadowReading(MunichSummer, marks, true),
                               EqualShadowReading(MunichSummer, marks, false)};
            const WallMeasurement m = MeasureWall(survey);
            EXPECT_NEAR(Wrap180(*m.Readings[0].Declination - declination), 0, 0.005);
            // The mirror image in the wall's line: the same board angle of
            // the bisector, measured from south instead of north.
            const double boardAngle = Wrap180(declination - 180);
            EXPECT_NEAR(Wrap180(*m.Readings[1].Declination - boardAngle), 0, 0.1);
        }
    }
}

TEST(EqualShadows, BadReadingsGiveTheirError)
{
    // Munich, 2026-03-20, winter time: marks 45 degrees either side of the
    // wall's line at 10:00 and 14:24 fit a south wall.
    const ShadowReading good{"2026-03-20", "10:00", 70.71, -70.71, "14:24", -70.71, -70.71};
    const auto with = [&good](auto change) {
        ShadowReading reading = good;
        change(reading);
        return reading;
    };
    struct Case {
        const char* name;
        ShadowReading reading;
        ReadingError error;
        bool sunKnown;
    };
    const Case cases[] = {
        {"no such day", with([](ShadowReading& r) { r.Date = "2026-02-30"; }), ReadingError::Date, false},
        {"second time no time", with([](ShadowReading& r) { r.SecondTime = "14.24"; }), ReadingError::Time, false},
        {"first time only", with([](ShadowReading& r) { r.SecondTime = " "; }), ReadingError::OneTimeOnly, false},
        {"second time only", with([](ShadowReading& r) { r.Time = ""; }), ReadingError::OneTimeOnly, false},
        {"y2 no number", with([](ShadowReading& r) { r.Value4 = std::nan(""); }), ReadingError::Value, true},
        {"x1 infinite", with([](ShadowReading& r) { r.Value1 = HUGE_VAL; }), ReadingError::Value, true},
        {"mark out from the wall", with([](ShadowReading& r) { r.Value2 = 70.71; }), ReadingError::MarkAwayFromWall, true},
        {"mark at the foot", with([](ShadowReading& r) { r.Value3 = r.Value4 = 0; }), ReadingError::MarkAwayFromWall, true},
        {"off the circle", with([](ShadowReading& r) { r.Value3 = -74; r.Value4 = -74; }), ReadingError::MarksOffCircle, true},
        {"night", with([](ShadowReading& r) { r.SecondTime = "21:00"; }), ReadingError::SunBelowHorizon, true},
        // 130 degrees apart: in mid January the sun rises 57 degrees east of south.
        {"beyond the sun's path", with([](ShadowReading& r) { r.Date = "2026-01-15"; r.Value1 = 90.6; r.Value2 = -42.3; r.Value3 = -90.6; r.Value4 = -42.3; }),
         ReadingError::MarksBeyondSunsPath, true},
        {"beyond the sun's path, untimed",
         with([](ShadowReading& r) { r.Date = "2026-01-15"; r.Time = r.SecondTime = ""; r.Value1 = 90.6; r.Value2 = -42.3; r.Value3 = -90.6; r.Value4 = -42.3; }),
         ReadingError::MarksBeyondSunsPath, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShadowSurvey survey = SurveyAt(MunichSpring, ShadowMethod::EqualShadows);
        survey.Readings = {good, c.reading};
        const WallMeasurement m = MeasureWall(survey);
        ASSERT_EQ(m.Readings[0].Error, ReadingError::None);
        EXPECT_NEAR(*m.Readings[0].Declination, 0, 0.3);
        const ReadingResult& bad = m.Readings[1];
        EXPECT_EQ(bad.Error, c.error);
        EXPECT_EQ(bad.Sun.has_value(), c.sunKnown);
        EXPECT_FALSE(bad.Declination);
        EXPECT_FALSE(bad.MeridianCorrection);
        EXPECT_EQ(m.UsedCount, 1);
    }
    // Marks 2 % apart in distance lie on one circle, as marked by hand.
    ShadowSurvey survey = SurveyAt(MunichSpring, ShadowMethod::EqualShadows);
    survey.Readings = {with([](ShadowReading& r) { r.Value3 = -72.1; r.Value4 = -72.1; })};
    EXPECT_EQ(MeasureWall(survey).Readings[0].Error, ReadingError::None);
}

// --- The hint when the readings disagree ---

// Board readings on the hour while the sun is on the wall, made with the
// clock of `made` and entered as `typedDate` with `typedOffset`; beta with
// marking errors of `noise` degrees.
ShadowSurvey BoardReadingsEnteredAs(const Site& made, double declination, const std::string& typedDate,
                                    double typedOffset, double noise = 0)
{
    const shadow::Wall wall = shadow::MakeWall(declination);
    ShadowSurvey survey = SurveyAt(made, ShadowMethod::Board);
    survey.UtcOffset = typedOffset;
    std::mt19937 random(11);
    std::normal_distribution<double> error(0, noise);
    for (const std::string& time : LitTimes(made, wall, 12))
        if (time.substr(3) == "00:00")
            survey.Readings.push_back(
                {typedDate, time, shadow::BoardAngle(wall, RayDirection(SunOfReading(made, time))) + (noise > 0 ? error(random) : 0)});
    return survey;
}

TEST(ReadingsHint, AWrongClockOffsetIsFound)
{
    struct Case {
        const char* name;
        const Site* made;
        double declination;
        double typedOffset;
        double hintOffset;
        double noise;
    };
    const Case cases[] = {
        {"summer time entered as winter time", &MunichSummer, -20, 1, 2, 0},
        {"the same, marked by hand", &MunichSummer, -20, 1, 2, 0.25},
        // On a winter day the readings agree by the outlier test, 14 degrees off.
        {"winter time entered as summer time", &Munich, 30, 2, 1, 0},
        {"summer time in the south", &SydneySummer, 100, 10, 11, 0},
        // The sign of the offset turned round: most readings at night.
        {"west of Greenwich entered as east", &NewYork, -10, 5, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShadowSurvey survey = BoardReadingsEnteredAs(*c.made, c.declination, c.made->date, c.typedOffset, c.noise);
        const int count = static_cast<int>(survey.Readings.size());
        ASSERT_GE(count, 4);
        const WallMeasurement m = MeasureWall(survey);
        EXPECT_TRUE(m.UsedCount * 2 <= count || *m.DeclinationSpread > 0.5) << "the readings disagree as entered";
        EXPECT_GT(std::fabs(Wrap180(*m.Declination - c.declination)), 5);
        ASSERT_TRUE(m.Hint);
        EXPECT_EQ(m.Hint->Kind, HintKind::ClockOffset);
        EXPECT_EQ(m.Hint->UtcOffset, c.hintOffset);
        EXPECT_EQ(m.Hint->GivenOffset, c.typedOffset);
        EXPECT_EQ(m.Hint->UsedCount, count);
        EXPECT_LT(m.Hint->Spread, 0.01 + 1.5 * c.noise);
        EXPECT_NEAR(Wrap180(m.Hint->Declination - c.declination), 0, 0.01 + c.noise);
    }
}

// Offsets of their own, as a time zone gives them: every reading an hour
// short (a zone without summer time chosen for a clock with it).
TEST(ReadingsHint, ReadingsWithOffsetsOfTheirOwn)
{
    ShadowSurvey survey = BoardReadingsEnteredAs(MunichSummer, 45, MunichSummer.date, 2);
    survey.UtcOffset = 7;  // not used by any reading
    for (ShadowReading& reading : survey.Readings)
        reading.UtcOffset = 1;
    const WallMeasurement m = MeasureWall(survey);
    ASSERT_TRUE(m.Hint);
    EXPECT_EQ(m.Hint->UtcOffset, 2);
    EXPECT_EQ(m.Hint->GivenOffset, 1);
}

TEST(ReadingsHint, DayAndMonthSwapped)
{
    // Made on 7 October, summer time still; entered as 10 July.
    const Site october{"Munich, October", 48.14, -11.58, 2, "2026-10-07"};
    const ShadowSurvey survey = BoardReadingsEnteredAs(october, 25, "2026-07-10", 2);
    const WallMeasurement m = MeasureWall(survey);
    ASSERT_TRUE(m.Hint);
    EXPECT_EQ(m.Hint->Kind, HintKind::SwappedDates);
    EXPECT_EQ(m.Hint->TypedDate, "2026-07-10");
    EXPECT_EQ(m.Hint->SwappedDate, "2026-10-07");
    EXPECT_EQ(m.Hint->UsedCount, static_cast<int>(survey.Readings.size()));
    EXPECT_NEAR(m.Hint->Declination, 25, 0.01);
}

// A zone's clock changes with the date: read the other way round, a date in
// May becomes one in November, an hour less ahead of UTC.
TEST(ReadingsHint, SwappedDatesTakeTheClocksOffsetOfTheirDay)
{
    const Site november{"Munich, November", 48.14, -11.58, 1, "2026-11-05"};
    ShadowSurvey survey = BoardReadingsEnteredAs(november, -35, "2026-05-11", 1);
    for (ShadowReading& reading : survey.Readings)
        reading.UtcOffset = 2;  // the zone's summer time of 11 May
    const ClockOffsetAt centralEurope = [](const CalendarDate& date, const ClockTime&) -> std::optional<double> {
        return date.Month >= 4 && date.Month <= 10 ? 2 : 1;
    };
    const WallMeasurement m = MeasureWall(survey, centralEurope);
    ASSERT_TRUE(m.Hint);
    EXPECT_EQ(m.Hint->Kind, HintKind::SwappedDates);
    EXPECT_EQ(m.Hint->SwappedDate, "2026-11-05");
    EXPECT_LT(m.Hint->Spread, 0.01);
    // Without the zone the swapped dates keep the summer offset and do not agree.
    const WallMeasurement alone = MeasureWall(survey);
    EXPECT_FALSE(alone.Hint && alone.Hint->Kind == HintKind::SwappedDates);
}

TEST(ReadingsHint, NoHintWhereNoneHelps)
{
    struct Case {
        const char* name;
        ShadowSurvey survey;
    };
    ShadowSurvey agreeing = BoardReadingsEnteredAs(MunichSummer, -20, MunichSummer.date, 2);
    ShadowSurvey oneOutlier = agreeing;
    oneOutlier.Readings[1].Value1 += 5;
    // More than half unusable, but by typing: no clock or date mends that.
    ShadowSurvey notNumbers = agreeing;
    for (std::size_t i = 0; i + 1 < notNumbers.Readings.size(); ++i)
        notNumbers.Readings[i].Value1 = std::nan("");
    // Scattered by a board that was not level: no offset gathers them.
    ShadowSurvey scattered = agreeing;
    const double errors[] = {6, -9, 4, -5, 11, -3, 8, -7, 5, -10};
    for (std::size_t i = 0; i < scattered.Readings.size(); ++i)
        scattered.Readings[i].Value1 += errors[i % std::size(errors)];
    ShadowSurvey badPlace = BoardReadingsEnteredAs(MunichSummer, -20, MunichSummer.date, 1);
    badPlace.Latitude = 95;
    // Marked roughly, with the right clock: wide enough to look for a hint.
    const ShadowSurvey rough = BoardReadingsEnteredAs(MunichSummer, -20, MunichSummer.date, 2, 0.7);
    ASSERT_GT(*MeasureWall(rough).DeclinationSpread, 0.5);
    const Case cases[] = {{"agreeing", agreeing},
                          {"one outlier", oneOutlier},
                          {"rough", rough},
                          {"not numbers", notNumbers},
                          {"scattered", scattered},
                          {"bad place", badPlace}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(MeasureWall(c.survey).Hint);
    }
}

} // namespace
