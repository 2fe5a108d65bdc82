/*
 * Checks the conversions between numbers and text in both directions: fixed-width output, reading
 * of typed numbers, the shortest text that reads back exactly, values in whole units and
 * sixtieths, and the sign. Tables of cases feed most of the tests, and the failure messages repeat
 * the input, so a broken row can be found without a debugger. The round-trip test joins writer and
 * reader, so a fault in either one fails it.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

struct FixedCase {
    // The least number of characters, filled with blanks on the left; a longer number is written
    // in full.
    int width;
    int decimals;
    double value;
    const char* text;
};

class FormatFixedTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, WritesExactText)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.width, c.decimals, c.value), c.text)
        << "FormatFixed(" << c.width << ", " << c.decimals << ", " << c.value << ")";
}

// Rounding goes by the exact value of the double. 0.125 is a true half and goes away from zero to
// 0.13, where rounding to even would give 0.12. 0.05 is stored slightly above its half and gives
// 0.1. Near 1e12 doubles lie about 0.00012 apart, and the one nearest to 1e12 + 0.005 lies just
// above the half, hence .01. A negative number rounded to zero keeps its sign, while -0.0 itself
// is written without one.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatFixedTest,
    ::testing::Values(
        FixedCase{8, 3, 47.25, "  47.250"},
        FixedCase{8, 4, -9.59, " -9.5900"},
        FixedCase{7, 2, -26, " -26.00"},
        FixedCase{5, 3, 57.2, "57.200"},          // width grows to decimals + 2, never cut
        FixedCase{2, 0, 7, " 7"},
        FixedCase{9, 4, 123.45678, " 123.4568"},
        FixedCase{8, 2, 0.125, "    0.13"},       // exact half away from zero
        FixedCase{8, 2, -0.125, "   -0.13"},
        FixedCase{8, 3, -0.0001, "  -0.000"},     // sign kept when all digits are 0
        FixedCase{8, 4, 12345.6, "12345.6000"},   // longer than the width
        FixedCase{6, 0, 2.5, "     3"},           // no point with 0 decimals
        FixedCase{6, 0, -2.5, "    -3"},
        FixedCase{8, 2, 2.675, "    2.67"},       // the double nearest 2.675 lies below the half
        FixedCase{8, 2, 1.005, "    1.00"},       // likewise 1.00499999999999989...
        FixedCase{8, 2, 0.5, "    0.50"},
        FixedCase{8, 2, 9.995, "    9.99"},       // 9.99499999999999957...
        FixedCase{8, 2, 99.999, "  100.00"},      // carry into a new digit
        FixedCase{8, 3, 0, "   0.000"},
        FixedCase{8, 2, -0.0, "    0.00"},
        FixedCase{3, 1, 0.05, "0.1"},
        FixedCase{8, 4, 1e-20, "  0.0000"},
        FixedCase{12, 2, 1e12 + 0.005, "1000000000000.01"},
        FixedCase{8, 2, 1e20, "100000000000000000000.00"}));

TEST(FormatFixed, NonFiniteValuesAreVisibleAsSuch)
{
    // Padded to the width like any number, so columns stay aligned.
    EXPECT_EQ(FormatFixed(6, 2, std::numeric_limits<double>::quiet_NaN()), "   nan");
    EXPECT_EQ(FormatFixed(6, 2, -std::numeric_limits<double>::infinity()), "  -inf");
}

struct ParseCase {
    const char* text;
    NumberParse result;
    double value;  // expected value when Ok
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, FollowsTheNumberSyntax)
{
    const ParseCase& c = GetParam();
    // A value no case expects, so a write during a failed read is noticed.
    double value = 777;
    EXPECT_EQ(ParseNumber(c.text, value), c.result) << '"' << c.text << '"';
    if (c.result == NumberParse::Ok)
        EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
    else
        EXPECT_EQ(value, 777) << "a failed read leaves the value alone";
}

// Digits may be missing altogether: ".", "-." and "e5" read as 0, but a sign alone or an exponent
// without digits is an error. Blanks are allowed in front only, and a tab is not a blank. A number
// too small for a double becomes 0 and is accepted; one too large is OutOfRange, which keeps it
// apart from a typing error.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseNumberTest,
    ::testing::Values(
        ParseCase{"  12.5", NumberParse::Ok, 12.5},
        ParseCase{"-7", NumberParse::Ok, -7},
        ParseCase{"+3.", NumberParse::Ok, 3},
        ParseCase{".25", NumberParse::Ok, 0.25},
        ParseCase{"1e2", NumberParse::Ok, 100},
        ParseCase{"1E-1", NumberParse::Ok, 0.1},
        ParseCase{".", NumberParse::Ok, 0},
        ParseCase{"e5", NumberParse::Ok, 0},
        ParseCase{"-.", NumberParse::Ok, 0},
        ParseCase{"1e+3", NumberParse::Ok, 1000},
        ParseCase{"   0.00", NumberParse::Ok, 0},
        ParseCase{"47.2500", NumberParse::Ok, 47.25},
        ParseCase{"1e-400", NumberParse::Ok, 0},
        ParseCase{"12.5 ", NumberParse::Syntax, 0},
        ParseCase{"1,5", NumberParse::Syntax, 0},
        ParseCase{"1.2.3", NumberParse::Syntax, 0},
        ParseCase{"--4", NumberParse::Syntax, 0},
        ParseCase{"-", NumberParse::Syntax, 0},
        ParseCase{"+", NumberParse::Syntax, 0},
        ParseCase{"1e", NumberParse::Syntax, 0},
        ParseCase{"1e+", NumberParse::Syntax, 0},
        ParseCase{"   ", NumberParse::Syntax, 0},
        ParseCase{"\t1", NumberParse::Syntax, 0},
        ParseCase{"abc", NumberParse::Syntax, 0},
        ParseCase{"0x10", NumberParse::Syntax, 0},
        ParseCase{"inf", NumberParse::Syntax, 0},
        ParseCase{"nan", NumberParse::Syntax, 0},
        ParseCase{"1e400", NumberParse::OutOfRange, 0},
        ParseCase{"-1e309", NumberParse::OutOfRange, 0}));

TEST(ExactNumberText, ReadsBackAsTheSameDouble)
{
    // Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
    // returns a double.
    const auto readBack = [](double value) {
        double read = 777;
        EXPECT_EQ(ParseNumber(ExactNumberText(value), read), NumberParse::Ok) << ExactNumberText(value);
        return read;
    };
    // The fixed seed repeats the same numbers on each run, so a failure can be reproduced.
    std::mt19937_64 random(18);
    std::uniform_real_distribution<double> angle(-180, 180);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  47.25,
                                  -9.59,
                                  0.1,
                                  1e21,
                                  123456789.123456789,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::nextafter(180.0, 0.0)};
    for (int i = 0; i < 20000; ++i) {
        values.push_back(angle(random));
        // Random bit patterns reach every size of number, from denormals to the largest, where the
        // angles cover only -180 to 180. Infinities and NaN are left out, as ParseNumber does not
        // read them.
        const std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any))
            values.push_back(any);
    }
    for (const double value : values) {
        const double read = readBack(value);
        // Compares the bytes, because == would accept 0.0 for -0.0. ASSERT stops at the first
        // failure instead of reporting thousands.
        ASSERT_EQ(std::memcmp(&read, &value, sizeof value), 0) << ExactNumberText(value);
    }
}

TEST(ExactNumberText, IsTheShortestTextOfTheNumber)
{
    EXPECT_EQ(ExactNumberText(47.25), "47.25");
    EXPECT_EQ(ExactNumberText(-26), "-26");
    EXPECT_EQ(ExactNumberText(-0.0), "-0");
    // The sum is not the double nearest 0.3, so it needs all 17 digits; a shorter text would read
    // back as another number.
    EXPECT_EQ(ExactNumberText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(ExactNumberText(1e-7), "1e-07");
}

struct HoursCase {
    // Four times the argument of HoursText, that is, the number the text should show. The test
    // divides by 4 to undo the factor in the function: one degree is four minutes of time.
    double fourV;
    const char* text;
};

class HoursTextTest : public ::testing::TestWithParam<HoursCase> {};

TEST_P(HoursTextTest, WritesWholePartAndSixtieths)
{
    const HoursCase& c = GetParam();
    EXPECT_EQ(HoursText(c.fourV / 4), c.text) << "4v = " << c.fourV;
}

// The fraction is rounded to sixtieths and carries over: 0.9999 * 60 = 59.994 becomes 60, so
// 12.9999 gives 13:00. The sign survives a whole part of 0, as in -0:30, but goes when everything
// rounds to zero: 0.004 * 60 = 0.24 gives 0:00.
INSTANTIATE_TEST_SUITE_P(
    Examples, HoursTextTest,
    ::testing::Values(HoursCase{13.5, " 13:30"}, HoursCase{9.25, "  9:15"},
                      HoursCase{12.9999, " 13:00"}, HoursCase{0, "  0:00"},
                      HoursCase{-0.5, " -0:30"}, HoursCase{-0.004, "  0:00"},
                      HoursCase{-0.999, " -1:00"}, HoursCase{-1.5, " -1:30"},
                      HoursCase{100.5, "100:30"}, HoursCase{6.9999, "  7:00"},
                      HoursCase{-10, "-10:00"}, HoursCase{24, " 24:00"},
                      HoursCase{9.7667, "  9:46"}));

TEST(HoursText, AngleGivesMinutesAndSecondsOfTime)
{
    EXPECT_EQ(HoursText(-2.5), "-10:00");
    // The sum comes to -5.41 apart from rounding errors, which must not change the text.
    EXPECT_EQ(HoursText(-9.59 + 15 - 15 - 5.41 + 9.59 - 0.0), HoursText(-5.41));
    // -5.41 * 4 = -21.64, and 0.64 * 60 = 38.4 gives 38.
    EXPECT_EQ(HoursText(-5.41), "-21:38");
}

TEST(SignOf, ZeroAndNegativeZeroAreZero)
{
    EXPECT_EQ(SignOf(0.0), 0);
    EXPECT_EQ(SignOf(-0.0), 0);
    // There is no tolerance around zero: even the smallest difference has a sign.
    EXPECT_EQ(SignOf(1e-300), 1);
    EXPECT_EQ(SignOf(-1e-300), -1);
}

