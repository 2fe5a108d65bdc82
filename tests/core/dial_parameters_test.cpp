/*
 * Pins the start-up values and the conversions that turn stored dial data into the input of a
 * calculation. The tests work on values returned by functions and change no global state, so they
 * can run in any order.
 */
#include "core/dial_parameters.h"

#include <gtest/gtest.h>

namespace {

// Exact comparison is right here, as the values are plain constants that no arithmetic has
// touched.
TEST(DialParameters, StartUpDefaults)
{
    const TDialData d = DefaultDialData();
    EXPECT_EQ(d.T1, 6.0);
    EXPECT_EQ(d.T2, 9.0);
    EXPECT_EQ(d.T3, 12.0);
    EXPECT_EQ(d.A1, -59.5827);
    EXPECT_EQ(d.A2, -23.6936);
    EXPECT_EQ(d.A3, 4.9703);
    EXPECT_EQ(d.Longitude, -9.59);
    EXPECT_EQ(d.ZoneMeridian, -15.0);
    EXPECT_EQ(d.Latitude, 47.25);
    EXPECT_EQ(d.Inclination, 57.2);
    EXPECT_EQ(d.Declination, -26.0);
    EXPECT_EQ(d.IntervalIndex, 2);
    EXPECT_FALSE(d.LongCorrection);
    EXPECT_EQ(DefaultDialType, DialType::Vertical);
    EXPECT_EQ(DefaultStartHour, 3);
    EXPECT_EQ(DefaultEndHour, 23);

    const TEquinoxData e = DefaultEquinoxData();
    EXPECT_EQ(e.S1, -59.0);
    EXPECT_EQ(e.T1, 8.0);
    EXPECT_EQ(e.S2, 38.5);
    EXPECT_EQ(e.T2, 14.0);
    EXPECT_EQ(e.S3, 0.0);
    EXPECT_EQ(e.T3, 12.0);
    EXPECT_EQ(e.Eps, -13.0);
}

TEST(DialParameters, ConversionConstantsAreTheNearestDoubles)
{
    // Compared without tolerance, so a constant typed with too few digits fails.
    EXPECT_EQ(DegPerRad, 180.0 / 3.14159265358979323846);
    EXPECT_EQ(RadPerDeg, 3.14159265358979323846 / 180.0);
}

TEST(DialParameters, DialTypeIndexRoundTripsAndOutOfRangeIsInclining)
{
    for (DialType type : {DialType::Horizontal, DialType::Vertical, DialType::Inclining})
        EXPECT_EQ(DialTypeFromIndex(DialTypeIndex(type)), type);
    EXPECT_EQ(DialTypeIndex(DialType::Horizontal), 0);
    EXPECT_EQ(DialTypeIndex(DialType::Vertical), 1);
    // An index outside the list raises no error but falls back to the inclining type.
    EXPECT_EQ(DialTypeFromIndex(7), DialType::Inclining);
}

TEST(DialParameters, FacePoseFollowsTheDialType)
{
    struct Case {
        DialType Type;
        double Declination, Inclination;
    };
    // All three cases get the same angles, -26 and 57.2. A horizontal face ignores both, a
    // vertical one keeps the declination and takes 90 as its inclination, and only the inclining
    // one uses both.
    for (const Case c : {Case{DialType::Horizontal, 0, 0}, Case{DialType::Vertical, -26, 90},
                         Case{DialType::Inclining, -26, 57.2}}) {
        const FacePose pose = FacePoseOf(c.Type, -26, 57.2);
        EXPECT_EQ(pose.Declination, c.Declination) << DialTypeIndex(c.Type);
        EXPECT_EQ(pose.Inclination, c.Inclination) << DialTypeIndex(c.Type);
    }
}

TEST(DialParameters, MakeDialParametersCopiesTheHourLineInputs)
{
    TDialData d = DefaultDialData();
    // The correction, interval and hours all differ from the defaults, so a field left at its
    // default is noticed.
    d.LongCorrection = true;
    d.IntervalIndex = 3;
    const DialParameters dial = MakeDialParameters(d, DialType::Horizontal, 5, 19);
    EXPECT_EQ(dial.Type, DialType::Horizontal);
    EXPECT_EQ(dial.Latitude, 47.25);
    // The angles are copied as entered even for a horizontal dial; reducing them to the pose of
    // the face is left to FacePoseOf.
    EXPECT_EQ(dial.Declination, -26.0);
    EXPECT_EQ(dial.Inclination, 57.2);
    EXPECT_EQ(dial.Longitude, -9.59);
    EXPECT_EQ(dial.ZoneMeridian, -15.0);
    EXPECT_TRUE(dial.LongCorrection);
    EXPECT_EQ(dial.IntervalIndex, 3);
    EXPECT_EQ(dial.StartHour, 5);
    EXPECT_EQ(dial.EndHour, 19);
}

} // namespace
