/*
 * Checks reading a typed day of the year and writing one as text, in German and English. The
 * reader gets the text and a year, which decides whether 29 February exists, and gives back month
 * and day or no value. The second test joins the two directions: the reader must understand what
 * the writer produces.
 */
#include "session/date_reader.h"

#include <gtest/gtest.h>

TEST(ReadDayOfYear, TheFormsOfBothLanguages)
{
    struct Case {
        const char* text;
        int year, month, day;  // month 0: no day
    };
    // 29.2. is a day in 2028 and none in 2027. "Ju 5" fits both June and July, and "Mayonnaise 5"
    // merely begins like a month, so neither is read.
    const Case cases[] = {
        {"15.3.", 2027, 3, 15},      {"15.03", 2027, 3, 15},      {" 15. März ", 2027, 3, 15},
        {"15. Maerz", 2027, 3, 15},  {"15 March", 2027, 3, 15},   {"March 15", 2027, 3, 15},
        {"march 15th", 2027, 3, 15}, {"Mar 15", 2027, 3, 15},     {"3/15", 2027, 3, 15},
        {"1. Mai", 2027, 5, 1},      {"May 1", 2027, 5, 1},       {"24 Dez", 2027, 12, 24},
        {"Sept 3", 2027, 9, 3},      {"29.2.", 2028, 2, 29},      {"29.2.", 2027, 0, 0},
        {"31 February", 2027, 0, 0}, {"31.4.", 2027, 0, 0},       {"0.1.", 2027, 0, 0},
        {"15.13.", 2027, 0, 0},      {"13/15", 2027, 0, 0},       {"Ju 5", 2027, 0, 0},
        {"Mayonnaise 5", 2027, 0, 0}, {"", 2027, 0, 0},           {"15", 2027, 0, 0},
        {"2027-03-15", 2027, 0, 0},
    };
    for (const Case& c : cases) {
        const auto day = ReadDayOfYear(c.text, c.year);
        if (c.month == 0) {
            EXPECT_FALSE(day.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(day.has_value()) << c.text;
        EXPECT_EQ(day->Month, c.month) << c.text;
        EXPECT_EQ(day->Day, c.day) << c.text;
    }
}

TEST(ReadDayOfYear, ItsOwnTextsReadBack)
{
    for (const Language language : {Language::German, Language::English})
        for (int month = 1; month <= 12; ++month) {
            // Day 28 exists in each month, also in February 2027.
            const std::string text = DayOfYearText({month, 28}, language);
            const auto day = ReadDayOfYear(text, 2027);
            ASSERT_TRUE(day.has_value()) << text;
            EXPECT_EQ(day->Month, month) << text;
        }
    // Fixed texts pin the wording, which reading back alone would not.
    EXPECT_EQ(DayOfYearText({3, 15}, Language::German), "15. März");
    EXPECT_EQ(DayOfYearText({3, 15}, Language::English), "March 15");
}
