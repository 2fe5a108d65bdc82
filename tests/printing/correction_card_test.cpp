#include "printing/correction_card.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/support/recording_canvas.h"

namespace {

TEST(CorrectionCard, ValueTextRoundsToTheSecondWithItsSign)
{
    struct Case {
        double Minutes;
        const char* Text;
    };
    const Case cases[] = {{28.6, "+28 min 36 s"},   {-2.0, "-2 min 00 s"},      {0, "+0 min 00 s"},
                          {14.9999, "+15 min 00 s"}, {-0.25, "-0 min 15 s"},     {16.4167, "+16 min 25 s"},
                          {-14.25, "-14 min 15 s"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CorrectionValueText(c.Minutes, Language::English), c.Text) << c.Minutes;
        EXPECT_EQ(CorrectionValueText(c.Minutes, Language::German), c.Text) << c.Minutes;
    }
}

// A year of rows fits on one sheet in columns that do not overlap, the
// values right-aligned under their heading, the long explanation wrapped
// inside the printable width.
TEST(CorrectionCard, OneSheetWithEveryRow)
{
    CorrectionCard card;
    card.Title = "Correction table - Vertical Sundial";
    card.Lines = {"Latitude 47.25   longitude -11.40   zone meridian -15.00   year 2026",
                  std::string(30, 'x') + " " + std::string(40, 'y') + " " + std::string(40, 'z')};
    card.DateHeading = "Date";
    card.CorrectionHeading = "Correction";
    for (int i = 0; i < 73; ++i)
        card.Rows.emplace_back("Day " + std::to_string(i), CorrectionValueText(i * 0.41 - 14.3, Language::English));

    RecordingCanvas canvas(1900, 2770);
    PrintCorrectionCard(canvas, card);
    EXPECT_TRUE(canvas.OpsOf(CanvasOpKind::NewPage).empty());
    const auto texts = canvas.OpsOf(CanvasOpKind::TextOut);
    ASSERT_NE(canvas.FindText(card.Title), nullptr);
    EXPECT_EQ(canvas.FindText(card.Title)->Y1, 0);
    for (const CanvasOp& op : texts) {
        const int width = CodePointCount(op.Text) * op.Height * 6 / 10;
        EXPECT_GE(op.X1, 0) << op.Text;
        EXPECT_LE(op.X1 + width, 1900) << op.Text;
        EXPECT_LE(op.Y1 + op.Height, 2770) << op.Text;
    }
    // The explanation's words are all there, on two lines.
    EXPECT_NE(canvas.FindText(std::string(30, 'x') + " " + std::string(40, 'y')), nullptr);
    EXPECT_NE(canvas.FindText(std::string(40, 'z')), nullptr);

    // Every row once; the values of a column end at the same x, and the
    // columns' boxes do not overlap.
    std::map<int, std::set<int>> valueEnds;  // column start -> right ends
    int rowsFound = 0;
    for (const auto& [date, value] : card.Rows) {
        const CanvasOp* d = canvas.FindText(date);
        ASSERT_NE(d, nullptr) << date;
        ++rowsFound;
        const CanvasOp* v = nullptr;
        for (const CanvasOp& op : texts)
            if (op.Text == value && op.Y1 == d->Y1 && op.X1 > d->X1 && (!v || op.X1 < v->X1))
                v = &op;
        ASSERT_NE(v, nullptr) << value;
        valueEnds[d->X1].insert(v->X1 + CodePointCount(v->Text) * v->Height * 6 / 10);
    }
    EXPECT_EQ(rowsFound, 73);
    ASSERT_GE(valueEnds.size(), 2u) << "a year needs more than one column";
    int previousEnd = -1;
    for (const auto& [start, ends] : valueEnds) {
        EXPECT_EQ(ends.size(), 1u) << "right-aligned in the column at " << start;
        EXPECT_GT(start, previousEnd);
        previousEnd = *ends.begin();
    }
}

} // namespace
