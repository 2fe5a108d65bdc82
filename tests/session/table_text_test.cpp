// Rows pasted from a spreadsheet or a text file, in German and English
// number forms, and the rows the tables copy.
#include "session/table_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows holds the cells as text, with their decimal marks as pasted, because splitting does not
// read numbers.
struct PasteCase {
    const char* Name;
    const char* Text;
    std::vector<TextRow> Rows;
};

// A comma can part cells or be a decimal mark. Beside tabs or semicolons it stays in the cell, and
// "6,5" alone on its line is one cell, but "6.5,-59.5827" is split in two. An empty line between
// rows becomes a row with one empty cell, while empty lines at the end are dropped.
const PasteCase PasteCases[] = {
    {"German spreadsheet", "6,5\t-59,5827\n9\t-23,6936\n", {{"6,5", "-59,5827"}, {"9", "-23,6936"}}},
    {"English spreadsheet", "6.5\t-59.5827\r\n9\t-23.6936\r\n", {{"6.5", "-59.5827"}, {"9", "-23.6936"}}},
    {"German file with semicolons", "6,5;-59,5827\n9;-23,6936", {{"6,5", "-59,5827"}, {"9", "-23,6936"}}},
    {"English file with commas", "6.5,-59.5827\n9,-23.6936\n", {{"6.5", "-59.5827"}, {"9", "-23.6936"}}},
    {"commas after blanks", "7, 12\n8, 20", {{"7", "12"}, {"8", "20"}}},
    {"a reading per line", "2025-05-12,10:30:00,-52\n", {{"2025-05-12", "10:30:00", "-52"}}},
    // One column with decimal commas, as a German spreadsheet copies it.
    {"one German column", "6,5\n9,25\n", {{"6,5"}, {"9,25"}}},
    {"one cell", "  12,5 ", {{"12,5"}}},
    {"old Mac line ends", "1\t2\r3\t4\r", {{"1", "2"}, {"3", "4"}}},
    {"quoted cells", "\"6,5\";\"-59,58\"\n\"a \"\"b\"\"\";1", {{"6,5", "-59,58"}, {"a \"b\"", "1"}}},
    {"a comma inside quotes", "\"6,5\",-59.58", {{"6,5", "-59.58"}}},
    {"an empty line between", "1\t2\n\n3\t4\n\n\n", {{"1", "2"}, {""}, {"3", "4"}}},
    {"empty cells", "\t5\t\n", {{"", "5", ""}}},
    {"nothing", "\n\r\n  \n", {}},
};

TEST(PastedRows, SplitAsASpreadsheetOrAFileCopiesThem)
{
    for (const PasteCase& c : PasteCases)
        EXPECT_EQ(SplitPastedRows(c.Text), c.Rows) << c.Name;
}

TEST(CopiedRows, TabsBetweenCellsAndTheLanguagesDecimalMark)
{
    // The blanks before 10:30:00 and -0.000 are there to be trimmed in the copy.
    const std::vector<TextRow> rows = {{"2025-05-12", " 10:30:00", "-52.9", "-12.51", "outlier, not used"},
                                       {"12.0000", "4.9703", "1", "  -0.000", "-----"}};
    EXPECT_EQ(CopiedRowsText(rows, Language::English),
              "2025-05-12\t10:30:00\t-52.9\t-12.51\toutlier, not used\n12.0000\t4.9703\t1\t-0.000\t-----\n");
    // Only the points in numbers turn into commas; the comma in the remark and the row of dashes
    // stay as they are.
    EXPECT_EQ(CopiedRowsText(rows, Language::German),
              "2025-05-12\t10:30:00\t-52,9\t-12,51\toutlier, not used\n12,0000\t4,9703\t1\t-0,000\t-----\n");
    // What is copied pastes back cell for cell, in either language.
    for (Language language : {Language::English, Language::German}) {
        // The tabs decide the split, so neither the German decimal commas nor the comma in the
        // remark breaks a cell.
        const std::vector<TextRow> back = SplitPastedRows(CopiedRowsText(rows, language));
        ASSERT_EQ(back.size(), 2u);
        EXPECT_EQ(back[0][0], "2025-05-12");
        EXPECT_EQ(back[0][4], "outlier, not used");
        EXPECT_EQ(back[1].size(), 5u);
    }
    // A tab or line end inside a cell is copied as a blank.
    EXPECT_EQ(CopiedRowsText({{"a\tb", "c\nd"}}, Language::English), "a b\tc d\n") << "no cell breaks a row";
}

} // namespace
