/*
 * Runs tables of texts through the date and clock time parsers and checks which are accepted and
 * which numbers they give. A row holds a text, the verdict and the expected fields, which count
 * only for accepted texts. A refused text must give an empty result.
 */
#include "sun/date_time_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseDate, Texts)
{
    struct Case {
        const char* text;
        bool valid;
        int year = 0, month = 0, day = 0;
    };
    // Month and day may have a single digit and outer spaces are ignored, but a two-digit year is
    // refused. February 29 passes in 2000, which 400 divides.
    const Case cases[] = {
        {"2026-03-21", true, 2026, 3, 21},
        {" 2026-3-1 ", true, 2026, 3, 1},
        {"2024-02-29", true, 2024, 2, 29},
        {"2000-02-29", true, 2000, 2, 29},
        {"1900-02-29", false},  // not a leap year
        {"2026-02-29", false},
        {"2026-02-30", false},
        {"2026-04-31", false},
        {"2026-13-01", false},
        {"2026-00-10", false},
        {"2026-01-00", false},
        {"26-01-10", false},
        {"2026-01-100", false},
        {"2026/01/10", false},
        {"2026-01-10x", false},
        {"2026-01-", false},
        {"", false},
        {"   ", false},
        {"-2026-01-10", false},
    };
    for (const Case& c : cases) {
        const auto date = ParseDate(c.text);
        // Ends the test on a wrong verdict, since the checks below dereference the result.
        ASSERT_EQ(date.has_value(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(date->Year, c.year) << c.text;
            EXPECT_EQ(date->Month, c.month) << c.text;
            EXPECT_EQ(date->Day, c.day) << c.text;
        }
    }
}

TEST(ParseClockTime, Texts)
{
    struct Case {
        const char* text;
        bool valid;
        int hour = 0, minute = 0, second = 0;
    };
    // The hour may have one digit, but minutes and seconds need two: "9:05" passes, "12:5" does
    // not. Seconds left out are read as 0.
    const Case cases[] = {
        {"14:30", true, 14, 30, 0},
        {"9:05", true, 9, 5, 0},
        {"09:05:07", true, 9, 5, 7},
        {" 0:00 ", true, 0, 0, 0},
        {"23:59:59", true, 23, 59, 59},
        {"24:00", false},
        {"25:00", false},
        {"12:60", false},
        {"12:00:60", false},
        {"12:5", false},
        {"12", false},
        {"12:00:", false},
        {"12:00:5", false},
        {"12.30", false},
        {"12:30 pm", false},
        {"", false},
        {"-1:00", false},
    };
    for (const Case& c : cases) {
        const auto time = ParseClockTime(c.text);
        ASSERT_EQ(time.has_value(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(time->Hour, c.hour) << c.text;
            EXPECT_EQ(time->Minute, c.minute) << c.text;
            EXPECT_EQ(time->Second, c.second) << c.text;
        }
    }
}

} // namespace
