// The texts of values that are not always meaningful: they show a sign only
// where the value has one, and a mark or a word where the value means
// nothing, in both languages.
#include "text/value_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(ValueTexts, AValueThatRoundsToZeroHasNoSign)
{
    struct Case {
        int width, decimals;
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {8, 3, -0.0, "   0.000"},         {8, 3, -0.0004999, "   0.000"}, {8, 3, -0.0005, "  -0.001"},
        {8, 2, -1e-300, "    0.00"},       {0, 2, -0.004, "0.00"},          {8, 3, 12.3456, "  12.346"},
        {8, 3, -12.3456, " -12.346"},      {4, 2, 0.0, "0.00"},             {8, 1, -0.04, "     0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultFixed(c.width, c.decimals, c.value), c.shown) << c.value;
}

TEST(ValueTexts, MinutesThatAreNoTimeAreDashes)
{
    EXPECT_EQ(MinutesText(7, 1, 2.04), "    2.0");
    EXPECT_EQ(MinutesText(7, 1, -0.01), "    0.0");
    EXPECT_EQ(MinutesText(7, 1, NaN), "  -----");
    EXPECT_EQ(MinutesText(8, 2, Infinity), "   -----");
}

TEST(ValueTexts, TheRmsLineGivesMinutesOnlyWhereTheyAreATime)
{
    EXPECT_EQ(RmsText(0.10749, 0.5204, Language::English), "0.107 deg = 0.52 min");
    EXPECT_EQ(RmsText(6.874, NaN, Language::English), "6.874 deg = ----- min");
    EXPECT_EQ(RmsText(0.0, 0.0, Language::German), "0.000 Grad = 0.00 min");
}

// Beyond a right angle an allowed error says nothing; rounding noise of a
// slope that ought to be zero gives such figures (the wall at the
// equator: 8165619676597685 deg; at latitude -89.99: 2864.789 deg).
TEST(ValueTexts, AToleranceBeyondARightAngleIsAny)
{
    struct Case {
        double degrees;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {0.41249, "0.412 deg", "0.412 Grad"}, {90.0, "90.000 deg", "90.000 Grad"}, {90.0001, "any", "beliebig"},
        {2864.789, "any", "beliebig"},        {8165619676597685.0, "any", "beliebig"}, {Infinity, "any", "beliebig"},
        {NaN, "any", "beliebig"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToleranceText(c.degrees, Language::English), c.english) << c.degrees;
        EXPECT_EQ(ToleranceText(c.degrees, Language::German), c.german) << c.degrees;
    }
}

// The clock time of an hour angle, from 0:00 to 23:59, rounded to the
// minute; 15 degrees an hour, west of the meridian after noon.
TEST(ValueTexts, TheHourOfTheShadowOnTheSubstyle)
{
    struct Case {
        double hourAngle;
        const char* shown;
    };
    const Case cases[] = {
        {0, " 12:00"},      {97.378, " 18:30"}, {-105, "  5:00"}, {-82.622, "  6:30"},
        {180, "  0:00"},    {-180, "  0:00"},   {179.9, "  0:00"}, {179.8, " 23:59"},
        {-179.9, "  0:00"}, {-179.8, "  0:01"}, {-0.001, " 12:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstyleHourText(true, c.hourAngle, Language::English), c.shown) << c.hourAngle;
    EXPECT_EQ(SubstyleHourText(false, 0, Language::English), "  none");
    EXPECT_EQ(SubstyleHourText(false, 0, Language::German), " keine");
    EXPECT_EQ(SubstyleHourText(true, NaN, Language::English), "  none");
    EXPECT_EQ(NoneText(8, Language::English), "    none");
}

} // namespace
