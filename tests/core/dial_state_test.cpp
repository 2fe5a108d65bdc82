/*
 * Checks that InitialiseDefaults restores the global dial state after it has been changed. These
 * globals outlive a single test, and the window fixture relies on this call before and after each
 * of its tests, so a variable it missed would carry over into the next one.
 */
#include "core/dial_state.h"

#include <gtest/gtest.h>

TEST(DialState, DefaultsAreRestoredAfterChanges)
{
    InitialiseDefaults();
    // Changes values from each group: dial, equinox, hours, language and texts. Those not touched
    // here, such as EndHour, are only checked for their start value.
    DialData.Latitude = 10;
    DialData.IntervalIndex = 0;
    DialData.LongCorrection = true;
    EquinoxData.Eps = 5;
    DialType = 'h';
    StartHour = 7;
    LangIndex = 2;
    ResTextBase = 2000;
    MemoLines.push_back("x");
    SunOnDialText = "y";

    InitialiseDefaults();

    EXPECT_EQ(DialData.T1, 6.0);
    EXPECT_EQ(DialData.T2, 9.0);
    EXPECT_EQ(DialData.T3, 12.0);
    EXPECT_EQ(DialData.A1, -59.5827);
    EXPECT_EQ(DialData.A2, -23.6936);
    EXPECT_EQ(DialData.A3, 4.9703);
    EXPECT_EQ(DialData.Longitude, -9.59);
    EXPECT_EQ(DialData.ZoneMeridian, -15.0);
    EXPECT_EQ(DialData.Latitude, 47.25);
    EXPECT_EQ(DialData.Inclination, 57.2);
    EXPECT_EQ(DialData.Declination, -26.0);
    EXPECT_EQ(DialData.IntervalIndex, 2);
    EXPECT_FALSE(DialData.LongCorrection);
    EXPECT_EQ(DialType, 'v');
    EXPECT_EQ(StartHour, 3);
    EXPECT_EQ(EndHour, 23);
    EXPECT_EQ(LangIndex, 1);
    // Messages are off after a reset; starting the main window switches them on.
    EXPECT_FALSE(MessagesEnabled);
    EXPECT_TRUE(MemoLines.empty());
    EXPECT_TRUE(SunOnDialText.empty());
    EXPECT_EQ(EquinoxData.S1, -59.0);
    EXPECT_EQ(EquinoxData.T1, 8.0);
    EXPECT_EQ(EquinoxData.S2, 38.5);
    EXPECT_EQ(EquinoxData.T2, 14.0);
    EXPECT_EQ(EquinoxData.S3, 0.0);
    EXPECT_EQ(EquinoxData.T3, 12.0);
    EXPECT_EQ(EquinoxData.Eps, -13.0);
}

TEST(DialState, ConversionConstantsAreTheNearestDoubles)
{
    EXPECT_EQ(DegPerRad, 180.0 / 3.14159265358979323846);
    EXPECT_EQ(RadPerDeg, 3.14159265358979323846 / 180.0);
}
