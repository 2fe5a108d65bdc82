#include "sun/sun_position.h"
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

constexpr double SecondsPerDegree = 240;  // of time

// 1992 October 13.0 TD, the date of Meeus' examples 25.a, 25.b and 28.a.
constexpr double MeeusDate = 2448908.5;

double Sexagesimal(double whole, double minutes, double seconds)
{
    const double sign = std::signbit(whole) ? -1 : 1;
    return sign * (std::fabs(whole) + minutes / 60 + seconds / 3600);
}

TEST(SunAt, MeeusExample25bCompleteTheory)
{
    const SunState sun = SunAt(MomentFromTt(MeeusDate, 0));
    EXPECT_NEAR(sun.RightAscension, 15 * Sexagesimal(13, 13, 30.749), 0.0005);
    EXPECT_NEAR(sun.Declination, Sexagesimal(-7, 47, 1.74), 0.0005);
}

TEST(SunAt, MeeusExample25aLowAccuracy)
{
    const SunState sun = SunAt(MomentFromTt(MeeusDate, 0));
    EXPECT_NEAR(sun.RightAscension, 198.38083, 0.01);
    EXPECT_NEAR(sun.Declination, -7.78507, 0.01);
}

TEST(SunAt, MeeusExample25bDistance)
{
    // R = 0.99760775 au from VSOP87; ERFA's ephemeris of the earth agrees
    // to about 1e-7 au.
    EXPECT_NEAR(SunAt(MomentFromTt(MeeusDate, 0)).Distance, 0.99760775, 2e-6);
}

TEST(SunAt, DistanceOfThePerihelionAndAphelion)
{
    // 2026: perihelion January 3, 0.98330 au; aphelion July 6, 1.01666 au.
    const auto january = UtcJulianDate({2026, 1, 3}, {17, 0, 0});
    const auto july = UtcJulianDate({2026, 7, 6}, {18, 0, 0});
    ASSERT_TRUE(january && july);
    EXPECT_NEAR(SunAt(MomentFromUtc(*january, 0)).Distance, 0.98330, 1e-4);
    EXPECT_NEAR(SunAt(MomentFromUtc(*july, 0)).Distance, 1.01666, 1e-4);
}

TEST(UtcJulianDate, DatesTimesAndLeapSeconds)
{
    const auto noon = UtcJulianDate({2000, 1, 1}, {12, 0, 0});
    ASSERT_TRUE(noon);
    EXPECT_DOUBLE_EQ(*noon, 2451545.0);
    // J2000.0, 12:00 TT, was 11:58:55.816 UTC.
    const auto j2000 = UtcJulianDate({2000, 1, 1}, {11, 58, 55.816});
    ASSERT_TRUE(j2000);
    const SunMoment moment = MomentFromUtc(*j2000, 0);
    EXPECT_NEAR(moment.Tt1 + moment.Tt2, 2451545.0, 1e-8);
    const auto epoch = UtcJulianDate({1970, 1, 1}, {0, 0, 0});
    ASSERT_TRUE(epoch);
    EXPECT_DOUBLE_EQ(*epoch, 2440587.5);
    // The leap second at the end of 2016 exists, a second 60 elsewhere not.
    EXPECT_TRUE(UtcJulianDate({2016, 12, 31}, {23, 59, 60.5}));
    EXPECT_FALSE(UtcJulianDate({2016, 12, 30}, {23, 59, 60.5}));
    EXPECT_FALSE(UtcJulianDate({2026, 2, 29}, {12, 0, 0}));
    EXPECT_FALSE(UtcJulianDate({2026, 1, 1}, {24, 0, 0}));
    EXPECT_FALSE(UtcJulianDate({2026, 1, 1}, {0, 0, -1}));
}

TEST(SunAt, MeeusExample28aEquationOfTime)
{
    const SunState sun = SunAt(MomentFromTt(MeeusDate, 0));
    EXPECT_NEAR(sun.EquationOfTime * SecondsPerDegree, 13 * 60 + 42.6, 1.0);
}

// The equation of time over a year: its lowest value in mid February and
// its highest in early November, from the full computation at noon UTC of
// every day.
TEST(SunAt, EquationOfTimeExtremesOfTheYear)
{
    for (int year : {1992, 2026, 2040}) {
        double mjd0, january1;
        ASSERT_EQ(eraCal2jd(year, 1, 1, &mjd0, &january1), 0);
        double lowest = 1e9, highest = -1e9, lowestDay = 0, highestDay = 0;
        for (int day = 0; day < 365; ++day) {
            const double e = SunAt(MomentFromUtc(mjd0, january1 + day + 0.5)).EquationOfTime * SecondsPerDegree;
            if (e < lowest) {
                lowest = e;
                lowestDay = day;
            }
            if (e > highest) {
                highest = e;
                highestDay = day;
            }
        }
        SCOPED_TRACE(year);
        EXPECT_NEAR(lowest, -(14 * 60 + 15), 10);
        EXPECT_NEAR(lowestDay, 31 + 11 - 1, 2);  // February 11
        EXPECT_NEAR(highest, 16 * 60 + 25, 10);
        const int november3 = 304 + 3 - 1 + (year % 4 == 0 ? 1 : 0);
        EXPECT_NEAR(highestDay, november3, 2);
    }
}

// Clock readings against the UTC that eraDtf2d gives for the same moment
// written out by hand, and TT - UTC of the year.
TEST(MomentFromClock, OffsetsAcrossMidnight)
{
    struct Case {
        CalendarDate date;
        ClockTime time;
        double utcOffset;
        CalendarDate utcDate;
        int utcHour, utcMinute;
        double utcSecond;
        double ttMinusUtc;  // seconds
    };
    const Case cases[] = {
        {{2026, 7, 1}, {14, 30, 0}, 2, {2026, 7, 1}, 12, 30, 0, 69.184},       // Central European summer
        {{2026, 1, 1}, {0, 30, 15}, 1, {2025, 12, 31}, 23, 30, 15, 69.184},    // back over the new year
        {{2026, 3, 14}, {22, 0, 0}, -5, {2026, 3, 15}, 3, 0, 0, 69.184},       // New York
        {{2026, 2, 28}, {23, 59, 59}, -3, {2026, 3, 1}, 2, 59, 59, 69.184},    // into March
        {{2024, 2, 28}, {23, 0, 0}, -3, {2024, 2, 29}, 2, 0, 0, 69.184},       // into a leap day
        {{2026, 5, 10}, {6, 0, 0}, 5.75, {2026, 5, 10}, 0, 15, 0, 69.184},     // Nepal
        {{2026, 5, 10}, {3, 0, 0}, 14, {2026, 5, 9}, 13, 0, 0, 69.184},        // Kiribati
        {{2026, 5, 10}, {18, 0, 0}, -12, {2026, 5, 11}, 6, 0, 0, 69.184},
        {{1992, 10, 13}, {0, 0, 0}, 0, {1992, 10, 13}, 0, 0, 0, 59.184},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.date.Year) + "-" + std::to_string(c.date.Month) + "-" +
                     std::to_string(c.date.Day) + " offset " + std::to_string(c.utcOffset));
        const auto moment = MomentFromClock(c.date, c.time, c.utcOffset);
        ASSERT_TRUE(moment);
        double utc1, utc2;
        ASSERT_EQ(eraDtf2d("UTC", c.utcDate.Year, c.utcDate.Month, c.utcDate.Day, c.utcHour, c.utcMinute,
                           c.utcSecond, &utc1, &utc2), 0);
        EXPECT_NEAR((moment->Ut1 - utc1) + (moment->Ut2 - utc2), 0, 1e-9);
        const double ttMinusUt = ((moment->Tt1 - moment->Ut1) + (moment->Tt2 - moment->Ut2)) * ERFA_DAYSEC;
        EXPECT_NEAR(ttMinusUt, c.ttMinusUtc, 1e-4);
    }
}

TEST(MomentFromClock, ImpossibleDatesAndTimes)
{
    EXPECT_FALSE(MomentFromClock({2026, 2, 29}, {12, 0, 0}, 1));
    EXPECT_FALSE(MomentFromClock({2026, 4, 31}, {12, 0, 0}, 1));
    EXPECT_FALSE(MomentFromClock({2026, 13, 1}, {12, 0, 0}, 1));
    EXPECT_FALSE(MomentFromClock({2026, 1, 1}, {24, 0, 0}, 1));
    EXPECT_FALSE(MomentFromClock({2026, 1, 1}, {12, 60, 0}, 1));
    EXPECT_FALSE(MomentFromClock({2026, 1, 1}, {12, 0, 60}, 1));
    EXPECT_FALSE(MomentFromClock({2026, 1, 1}, {12, 0, 0}, std::nan("")));
    EXPECT_TRUE(MomentFromClock({2024, 2, 29}, {12, 0, 0}, 1));
}

// The sky position against vectors: the sun's direction of date turned into
// the horizon frame by the local sidereal time and the latitude.
TEST(SunSeenFrom, AgreesWithTheHorizonFrameOfVectors)
{
    for (double day : {0.0, 40.3, 101.7, 172.5, 230.1, 300.9}) {
        for (double hour = 0; hour < 24; hour += 2.5) {
            const SunState sun = SunAt(MomentFromUtc(ERFA_DJM0, 61041 + day + hour / 24));  // from 2026-01-01
            const double alpha = sun.RightAscension * Deg, delta = sun.Declination * Deg;
            const double sunOfDate[3] = {std::cos(delta) * std::cos(alpha), std::cos(delta) * std::sin(alpha),
                                         std::sin(delta)};
            for (double latitude : {-66.0, -34.9, 0.0, 12.5, 47.25, 70.0}) {
                for (double longitude : {-150.0, -11.6, 0.0, 74.0, 179.0}) {
                    // Local frame in the equatorial frame of date; longitude east negative.
                    const double last = (sun.SiderealTime - longitude) * Deg, phi = latitude * Deg;
                    const double up[3] = {std::cos(phi) * std::cos(last), std::cos(phi) * std::sin(last),
                                          std::sin(phi)};
                    const double east[3] = {-std::sin(last), std::cos(last), 0};
                    const double north[3] = {-std::sin(phi) * std::cos(last), -std::sin(phi) * std::sin(last),
                                             std::cos(phi)};
                    auto dot = [&](const double* a) {
                        return a[0] * sunOfDate[0] + a[1] * sunOfDate[1] + a[2] * sunOfDate[2];
                    };
                    const double altitude = std::asin(dot(up)) / Deg;
                    const double azimuth = std::atan2(-dot(east), -dot(north)) / Deg;
                    const SunInSky sky = SunSeenFrom(sun, latitude, longitude);
                    SCOPED_TRACE(std::to_string(day) + " " + std::to_string(hour) + " " + std::to_string(latitude) +
                                 " " + std::to_string(longitude));
                    EXPECT_NEAR(sky.Altitude, altitude, 1e-9);
                    if (std::fabs(altitude) < 89.9) {
                        EXPECT_NEAR(Wrap180(sky.Azimuth - azimuth), 0, 1e-8);
                    }
                }
            }
        }
    }
}

// Refraction against the classical tan z law with the constant of
// refraction, 60.2 arcseconds at 0 degrees C and 1013.25 hPa, for 10 degrees
// C. ERFA's tan^3 z term and its humidity keep within 3 % above 15 degrees.
TEST(SunSeenFrom, RefractionOfAStandardAtmosphere)
{
    const double constant = 60.2 / 3600 * 273.15 / 283.15;
    int compared = 0;
    for (double hour = 0; hour < 24; hour += 0.25) {
        const SunState sun = SunAt(MomentFromUtc(ERFA_DJM0, 61212 + hour / 24));  // 2026-06-21
        const SunInSky sky = SunSeenFrom(sun, 48.0, -11.0);
        const double lift = sky.RefractedAltitude - sky.Altitude;
        SCOPED_TRACE(hour);
        if (sky.Altitude >= 15) {
            const double classical = constant / std::tan(sky.Altitude * Deg);
            EXPECT_NEAR(lift, classical, 0.03 * classical);
            ++compared;
        }
        EXPECT_GE(lift, 0);
        EXPECT_LT(lift, 0.6);
    }
    EXPECT_GT(compared, 30);
}

} // namespace
