// The precision table against finite differences of the hour-line
// computation itself: each parameter moved a little either way, and the
// time moved through the longitude, which shifts every hour angle.
#include "hour_angles/precision.h"

#include "core/angles.h"
#include "hour_angles/dial_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// Angle of the line of `hour`:00 on the dial, as the table gives it.
double TableAngle(const DialParameters& dial, int hour)
{
    for (const HourLine& line : ComputeDialAngles(dial).Lines)
        if (line.Hour == hour && line.Index == 0)
            return line.Angle;
    ADD_FAILURE() << "no line at " << hour;
    return 0;
}

// Degrees the line of `hour` turns per degree of the changed quantity.
double Turn(const DialParameters& dial, int hour, const std::function<void(DialParameters&, double)>& change)
{
    constexpr double h = 1e-4;
    DialParameters up = dial, down = dial;
    change(up, h);
    change(down, -h);
    return WrapUpTo180(TableAngle(up, hour) - TableAngle(down, hour)) / (2 * h);
}

// Degrees the line turns per minute of time: the time moves by moving the
// hour angle through the longitude correction, 4 minutes per degree.
double TurnPerMinute(const DialParameters& dial, int hour)
{
    DialParameters shifted = dial;
    if (!shifted.LongCorrection) {
        shifted.LongCorrection = true;
        shifted.ZoneMeridian = 0;
        shifted.Longitude = 0;
    }
    // A longitude further west moves the hour angle back: the same line later.
    return -Turn(shifted, hour, [](DialParameters& d, double by) { d.Longitude += by; }) / 4;
}

struct Case {
    const char* what;
    DialType type;
    double latitude, declination, inclination;
    double longitude;  // with longitude correction (zone meridian -15) unless NaN
};

const double None = std::numeric_limits<double>::quiet_NaN();

const Case Cases[] = {
    {"vertical, start-up", DialType::Vertical, 47.25, -26, 90, None},
    {"vertical, west wall, zone time", DialType::Vertical, 50, 35, 90, -7},
    {"vertical, facing north", DialType::Vertical, 48, 165, 90, None},
    {"vertical, southern latitude", DialType::Vertical, -33.9, 20, 90, None},
    {"inclining, start-up", DialType::Inclining, 47.25, -26, 57.2, None},
    {"inclining, face down", DialType::Inclining, 40, 10, 120, -12},
    {"horizontal", DialType::Horizontal, 47.25, -26, 57.2, None},
    {"horizontal, zone time", DialType::Horizontal, 52, 0, 0, -9.59},
};

DialParameters DialOf(const Case& c)
{
    DialParameters dial;
    dial.Type = c.type;
    dial.Latitude = c.latitude;
    dial.Declination = c.declination;
    dial.Inclination = c.inclination;
    dial.LongCorrection = !std::isnan(c.longitude);
    dial.ZoneMeridian = -15;
    dial.Longitude = dial.LongCorrection ? c.longitude : 0;
    dial.IntervalIndex = 1;
    dial.StartHour = 4;
    dial.EndHour = 20;
    return dial;
}

void ExpectClose(double computed, double differenced, const std::string& where)
{
    EXPECT_NEAR(computed, differenced, 1e-5 + 1e-5 * std::fabs(differenced)) << where;
}

TEST(Precision, EveryHourAgreesWithFiniteDifferencesOfTheTable)
{
    for (const Case& c : Cases) {
        const DialParameters dial = DialOf(c);
        const PrecisionTable table = ComputePrecision(dial);
        ASSERT_FALSE(table.ParallelLines) << c.what;
        EXPECT_EQ(table.UsesDeclination, c.type != DialType::Horizontal) << c.what;
        EXPECT_EQ(table.UsesInclination, c.type == DialType::Inclining) << c.what;
        ASSERT_EQ(table.Hours.size(), 17u) << c.what;
        int shown = 0;
        for (const HourPrecision& hour : table.Hours) {
            if (!hour.Shown)
                continue;
            ++shown;
            const std::string where = std::string(c.what) + " at " + std::to_string(hour.Hour);
            const double perMinute = std::fabs(TurnPerMinute(dial, hour.Hour));
            const auto minutes = [&](const std::function<void(DialParameters&, double)>& change) {
                return std::fabs(Turn(dial, hour.Hour, change)) / perMinute;
            };
            ExpectClose(hour.PerDrawing, 1 / perMinute, where + " drawing");
            ExpectClose(hour.PerLatitude, minutes([](DialParameters& d, double by) { d.Latitude += by; }),
                        where + " latitude");
            ExpectClose(hour.PerDeclination,
                        minutes([](DialParameters& d, double by) { d.Declination += by; }),
                        where + " declination");
            ExpectClose(hour.PerInclination,
                        minutes([](DialParameters& d, double by) { d.Inclination += by; }),
                        where + " inclination");
        }
        EXPECT_GE(shown, 8) << c.what;
    }
}

// With their signs, at the hour angles of the lines: the minutes a dial
// runs ahead for 1 degree more of a quantity are the line's turn by it over
// its turn by the time.
TEST(Precision, ReadingShiftsCarryTheirSigns)
{
    int positive = 0, negative = 0;
    for (const Case& c : Cases) {
        const DialParameters dial = DialOf(c);
        for (const HourLine& line : ComputeDialAngles(dial).Lines) {
            if (line.Index != 0 || !line.Shown)
                continue;
            const std::string where = std::string(c.what) + " at " + std::to_string(line.Hour);
            const ReadingShifts shifts = ReadingShiftsAt(dial, line.HourAngle);
            ASSERT_TRUE(shifts.Defined) << where;
            const double perMinute = TurnPerMinute(dial, line.Hour);
            const auto minutes = [&](const std::function<void(DialParameters&, double)>& change) {
                return Turn(dial, line.Hour, change) / perMinute;
            };
            ExpectClose(shifts.PerDrawing, 1 / std::fabs(perMinute), where + " drawing");
            ExpectClose(shifts.PerLatitude, minutes([](DialParameters& d, double by) { d.Latitude += by; }),
                        where + " latitude");
            if (c.type == DialType::Horizontal) {
                EXPECT_EQ(shifts.PerDeclination, 0) << where;
            } else {
                ExpectClose(shifts.PerDeclination, minutes([](DialParameters& d, double by) { d.Declination += by; }),
                            where + " declination");
            }
            if (c.type == DialType::Inclining) {
                ExpectClose(shifts.PerInclination, minutes([](DialParameters& d, double by) { d.Inclination += by; }),
                            where + " inclination");
            } else {
                EXPECT_EQ(shifts.PerInclination, 0) << where;
            }
            positive += shifts.PerDeclination > 0.1;
            negative += shifts.PerDeclination < -0.1;
        }
    }
    EXPECT_GT(positive, 0);
    EXPECT_GT(negative, 0);
}

TEST(Precision, TheLargestErrorsKeepTheWorstHourToOneMinute)
{
    for (const Case& c : Cases) {
        const PrecisionTable table = ComputePrecision(DialOf(c));
        double worst[4] = {0, 0, 0, 0};
        for (const HourPrecision& hour : table.Hours) {
            if (!hour.Shown)
                continue;
            worst[0] = std::max(worst[0], hour.PerLatitude);
            worst[1] = std::max(worst[1], hour.PerDeclination);
            worst[2] = std::max(worst[2], hour.PerInclination);
            worst[3] = std::max(worst[3], hour.PerDrawing);
        }
        EXPECT_DOUBLE_EQ(table.LargestLatitudeError * worst[0], 1) << c.what;
        EXPECT_DOUBLE_EQ(table.LargestDrawingError * worst[3], 1) << c.what;
        if (table.UsesDeclination)
            EXPECT_DOUBLE_EQ(table.LargestDeclinationError * worst[1], 1) << c.what;
        else
            EXPECT_TRUE(std::isinf(table.LargestDeclinationError)) << c.what;
        if (table.UsesInclination)
            EXPECT_DOUBLE_EQ(table.LargestInclinationError * worst[2], 1) << c.what;
        else
            EXPECT_TRUE(std::isinf(table.LargestInclinationError)) << c.what;
    }
}

TEST(Precision, HoursTheTableLeavesOutAreLeftOut)
{
    // At latitude 30 the sun never stands 120 degrees from noon: the table
    // shows no angle at 4:00 and 20:00, and the precision none either.
    DialParameters dial = DialOf(Cases[0]);
    dial.Latitude = 30;
    const PrecisionTable table = ComputePrecision(dial);
    for (const HourPrecision& hour : table.Hours) {
        const bool outside = hour.Hour == 4 || hour.Hour == 20;
        EXPECT_EQ(hour.Shown, !outside) << hour.Hour;
        if (outside) {
            EXPECT_EQ(hour.PerLatitude, 0);
            EXPECT_EQ(hour.PerDrawing, 0);
        }
    }
}

TEST(Precision, ParallelLinesTellNoTimeByTheirAngle)
{
    // A wall facing due east: the style lies parallel to the face.
    DialParameters dial = DialOf(Cases[0]);
    dial.Declination = -90;
    const PrecisionTable table = ComputePrecision(dial);
    EXPECT_TRUE(table.ParallelLines);
    for (const HourPrecision& hour : table.Hours)
        EXPECT_FALSE(hour.Shown) << hour.Hour;
    EXPECT_TRUE(std::isinf(table.LargestDrawingError));
}

} // namespace
