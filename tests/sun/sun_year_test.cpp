#include "sun/sun_year.h"

#include "shadow_model.h"

#include <erfa.h>
#include <erfam.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using shadow::Deg;
using shadow::Wrap180;

constexpr double SecondsPerDegree = 240;

// The table against the full computation, over whole years, at the edges of
// the days and for the zones furthest east and west.
TEST(SunYear, InterpolationFollowsTheFullComputation)
{
    for (int year : {2026, 2028}) {
        const SunYear table(year);
        ASSERT_EQ(table.DayCount(), year == 2028 ? 366 : 365);
        double worstDeclination = 0, worstEquation = 0;
        for (double zone : {-210.0, -15.0, 0.0, 75.0, 180.0}) {
            for (int day = 1; day <= table.DayCount(); day += (day < 5 || day > table.DayCount() - 5) ? 1 : 7) {
                for (double clock : {0.0, 5.25, 11.9, 17.5, 24.0}) {
                    double mjd0, january1;
                    eraCal2jd(year, 1, 1, &mjd0, &january1);
                    int y, m, d;
                    double fraction;
                    eraJd2cal(mjd0, january1 + day - 1, &y, &m, &d, &fraction);
                    const auto full = DialSunAt({y, m, d}, clock, zone);
                    ASSERT_TRUE(full);
                    const DialSun interpolated = table.At(day, clock, zone);
                    worstDeclination = std::max(worstDeclination, std::fabs(interpolated.Declination - full->Declination));
                    worstEquation = std::max(worstEquation, std::fabs(interpolated.EquationOfTime - full->EquationOfTime));
                }
            }
        }
        SCOPED_TRACE(year);
        EXPECT_LT(worstDeclination, 1e-5);
        EXPECT_LT(worstEquation * SecondsPerDegree, 0.005);
    }
}

// Between the days' points the hour curve follows the full computation at
// the moment the day's fraction gives, up to January 1 of the next year.
TEST(SunYear, HourCurveBetweenTheDays)
{
    const int year = 2026;
    const SunYear table(year);
    double mjd0, january1;
    ASSERT_EQ(eraCal2jd(year, 1, 1, &mjd0, &january1), 0);
    for (double zone : {-15.0, 75.0})
        for (double day : {1.0, 40.25, 171.5, 300.75, 365.9, 366.0})
            for (double clock : {7.0, 12.0, 18.5}) {
                const SunState full =
                    SunAt(MomentFromUtc(mjd0, january1 + day - 1 + (clock + zone / 15) / 24));
                const DialSun onCurve = table.OnHourCurve(day, clock, zone);
                EXPECT_NEAR(onCurve.Declination, full.Declination, 1e-5) << day << " " << clock << " " << zone;
                EXPECT_NEAR(onCurve.EquationOfTime * SecondsPerDegree, full.EquationOfTime * SecondsPerDegree, 0.005)
                    << day << " " << clock << " " << zone;
            }
    const DialSun wholeDay = table.OnHourCurve(200, 9.5, -15);
    EXPECT_EQ(wholeDay.Declination, table.At(200, 9.5, -15).Declination);
    EXPECT_EQ(wholeDay.EquationOfTime, table.At(200, 9.5, -15).EquationOfTime);
}

// The equation of time as the drawing takes it from the year's table,
// against published values: Meeus' example 28.a, and the lowest value in
// mid February and the highest in early November.
TEST(SunYear, EquationOfTimeAgreesWithPublishedValues)
{
    const SunYear y1992(1992);
    double mjd0, january1;
    ASSERT_EQ(eraCal2jd(1992, 1, 1, &mjd0, &january1), 0);
    // 1992 October 13.0 TD, a minute of Delta T later than 0h UT.
    const SunMoment meeus = MomentFromTt(2448908.5, 0);
    const double day = (meeus.Ut1 - ERFA_DJM0) + meeus.Ut2 - january1 + 1;
    EXPECT_NEAR(y1992.OnHourCurve(day, 0, 0).EquationOfTime * SecondsPerDegree, 13 * 60 + 42.6, 1.0);

    for (int year : {2026, 2027}) {
        const SunYear table(year);
        double lowest = 1e9, highest = -1e9;
        int lowestDay = 0, highestDay = 0;
        for (int d = 1; d <= table.DayCount(); ++d) {
            const double e = table.At(d, 12, 0).EquationOfTime * SecondsPerDegree;
            if (e < lowest) {
                lowest = e;
                lowestDay = d;
            }
            if (e > highest) {
                highest = e;
                highestDay = d;
            }
        }
        SCOPED_TRACE(year);
        EXPECT_NEAR(lowest, -(14 * 60 + 15), 10);
        EXPECT_NEAR(lowestDay, 31 + 11, 2);  // February 11
        EXPECT_NEAR(highest, 16 * 60 + 25, 10);
        EXPECT_NEAR(highestDay, 304 + 3, 2);  // November 3
    }
}

TEST(SunYear, DatesOfTheYear)
{
    const SunYear leap(2028);
    const auto march1 = leap.At(3, 1, 9.5, -15);
    ASSERT_TRUE(march1);
    const DialSun day61 = leap.At(61, 9.5, -15);
    EXPECT_EQ(march1->Declination, day61.Declination);
    EXPECT_EQ(march1->EquationOfTime, day61.EquationOfTime);
    EXPECT_TRUE(leap.At(2, 29, 12, 0));
    EXPECT_TRUE(leap.At(12, 31, 12, 0));

    const SunYear common(2027);
    EXPECT_EQ(common.Year(), 2027);
    EXPECT_FALSE(common.At(2, 29, 12, 0));
    EXPECT_FALSE(common.At(4, 31, 12, 0));
    EXPECT_FALSE(common.At(13, 1, 12, 0));
    EXPECT_FALSE(common.At(0, 1, 12, 0));
}

// The sign entries against the full computation: the moment at which the
// sun's ecliptic longitude of date (true obliquity) reaches k * 30 degrees,
// found by bisection, and the sun's declination then. The two differ by the
// sun's ecliptic latitude, under an arcsecond.
TEST(SunYear, SignEntriesAgreeWithTheSunAtTheirMoments)
{
    const int year = 2026;
    const SunYear table(year);
    double mjd0, january1;
    eraCal2jd(year, 1, 1, &mjd0, &january1);
    auto longitude = [&](double day, double& declination) {
        const SunMoment moment = MomentFromUtc(mjd0, january1 + day);
        const SunState sun = SunAt(moment);
        double dpsi, deps;
        eraNut06a(moment.Tt1, moment.Tt2, &dpsi, &deps);
        const double eps = eraObl06(moment.Tt1, moment.Tt2) + deps;
        const double alpha = sun.RightAscension * Deg, delta = sun.Declination * Deg;
        // The sun's direction of date turned about the equinox line onto the ecliptic.
        const double x = std::cos(delta) * std::cos(alpha);
        const double y = std::cos(delta) * std::sin(alpha) * std::cos(eps) + std::sin(delta) * std::sin(eps);
        declination = sun.Declination;
        return std::atan2(y, x) / Deg;
    };
    for (int sign = 0; sign < 12; ++sign) {
        // The sun reaches longitude 0 near March 20 and moves about a degree a day.
        double low = 78 + sign * 30.4 - 12, high = low + 24, declination = 0;
        if (low > 365) {
            low -= 365.2422;
            high -= 365.2422;
        }
        for (int step = 0; step < 40; ++step) {
            const double middle = (low + high) / 2;
            if (Wrap180(longitude(middle, declination) - sign * 30) < 0)
                low = middle;
            else
                high = middle;
        }
        longitude(low, declination);
        SCOPED_TRACE(sign);
        EXPECT_NEAR(table.SignEntryDeclination(sign), declination, 3e-4);
        EXPECT_EQ(table.SignEntryDeclination(sign + 12), table.SignEntryDeclination(sign));
    }
    EXPECT_NEAR(table.SignEntryDeclination(0), 0, 1e-12);
    EXPECT_NEAR(table.SignEntryDeclination(3), 23.44, 0.01);  // the obliquity
    EXPECT_NEAR(table.SignEntryDeclination(9), -table.SignEntryDeclination(3), 0.001);
}

TEST(SunYear, MonthStartsAtNoonOfTheZone)
{
    const SunYear table(2026);
    for (double zone : {-15.0, 0.0, 90.0})
        for (int month = 1; month <= 12; ++month) {
            const auto full = DialSunAt({2026, month, 1}, 12, zone);
            ASSERT_TRUE(full);
            EXPECT_NEAR(table.MonthStartDeclination(month, zone), full->Declination, 1e-5) << month << " " << zone;
        }
    EXPECT_NEAR(table.MonthStartDeclination(1, 0), -23.0, 0.1);
    EXPECT_NEAR(table.MonthStartDeclination(7, 0), 23.1, 0.1);
}

// The hour angle on the dial, 15 (T - 12) - L + E, is the sun's hour angle
// in the sky at that zone clock time, with the program's signs of longitude
// and zone meridian.
TEST(HourAngleAtClock, IsTheSunsHourAngleInTheSky)
{
    struct Case {
        double latitude, longitude, zoneMeridian;
        CalendarDate date;
        double clock;
    };
    const Case cases[] = {
        {47.25, -11.4, -15, {2026, 2, 11}, 9.75},   // Innsbruck, Central European time
        {47.25, -11.4, -30, {2026, 7, 20}, 16.5},   // the same in summer time
        {40.7, 74.0, 75, {2026, 11, 3}, 12.0},      // New York
        {-33.9, -151.2, -150, {2026, 6, 21}, 7.0},  // Sydney
        {-34.6, 58.4, 45, {2026, 12, 21}, 19.25},   // Buenos Aires
        {64.1, 21.9, 0, {2026, 3, 20}, 23.5},       // Reykjavik, clock far from the sun
        {27.7, -85.3, -86.25, {2026, 4, 1}, 0.5},   // Kathmandu, UTC + 5:45
    };
    for (const Case& c : cases) {
        const double utcOffset = -c.zoneMeridian / 15;
        const int hour = static_cast<int>(c.clock);
        const int minute = static_cast<int>(std::lround((c.clock - hour) * 60));
        const auto moment = MomentFromClock(c.date, {hour, minute, 0}, utcOffset);
        ASSERT_TRUE(moment);
        const SunState sun = SunAt(*moment);
        const SunInSky sky = SunSeenFrom(sun, c.latitude, c.longitude);
        const double onDial = HourAngleAtClock(c.clock, c.longitude - c.zoneMeridian, sun.EquationOfTime);
        EXPECT_NEAR(Wrap180(onDial - sky.HourAngle), 0, 1e-7) << c.latitude << " " << c.longitude;
        const auto dialSun = DialSunAt(c.date, c.clock, c.zoneMeridian);
        ASSERT_TRUE(dialSun);
        EXPECT_NEAR(dialSun->EquationOfTime, sun.EquationOfTime, 1e-9);
        EXPECT_NEAR(dialSun->Declination, sun.Declination, 1e-9);
    }
}

} // namespace
