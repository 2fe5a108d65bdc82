// The result sheet of the page of many hour lines: the table of lines with
// their residuals between the headings of the other result sheets, at their
// places, and on further sheets when it is long.
#include "printing/many_lines_report.h"

#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The three rows differ in what they exercise: the second carries the mark flag, the third is left
// out of the fit but still has residuals to show. The tests change or extend copies of this sheet,
// so new values here shift their expectations.
ManyLinesSheet ExampleSheet()
{
    ManyLinesSheet sheet;
    sheet.Title = "Reconstruction from Many Hour Lines";
    sheet.Rows = {
        {8, -46.1234, true, true, 0.0412, 0.21, false},
        {10.5, -12.5, true, true, 2.1, 9.87, true},
        {15, 41.0, false, true, -0.3, -1.25, false},
    };
    sheet.Results = {{"Wall deviation :       ", "  -20.03 \xC2\xB1 0.08 deg"}, {"RMS residual :  ", "0.050 deg"}};
    sheet.Notes = {"\xC2\xB1 is one standard deviation."};
    return sheet;
}

TEST(ManyLinesSheet, LinesInTheirOrderWithTheTableBetweenTheHeadings)
{
    // The residual of -1.25 minutes is a tie that binary holds exactly. The expected -1.3 rounds
    // it away from zero, where rounding to even would give -1.2.
    const TextList lines = ManyLinesSheetLines(ExampleSheet(), Language::English);
    const TextList expected = {
        "Reconstruction from Many Hour Lines",
        "Input Values:",
        " Time [h]   Angle [deg]    use Resid. [deg] Resid. [min]",
        "   8.0000      -46.1234    yes        0.041          0.2",
        "  10.5000      -12.5000    yes        2.100          9.9  !",
        "  15.0000       41.0000     no       -0.300         -1.3",
        " ",
        "Solution :",
        "Wall deviation :         -20.03 \xC2\xB1 0.08 deg",
        "RMS residual :  0.050 deg",
        "\xC2\xB1 is one standard deviation.",
    };
    EXPECT_EQ(lines, expected);
}

// With Fitted cleared, a row ends after the yes/no column: the residuals vanish, and so does the
// mark of the second row although its flag is still set.
TEST(ManyLinesSheet, GermanAndLinesWithoutAFit)
{
    ManyLinesSheet sheet = ExampleSheet();
    for (ManyLinesRow& row : sheet.Rows)
        row.Fitted = false;
    const TextList lines = ManyLinesSheetLines(sheet, Language::German);
    EXPECT_EQ(lines[1], "Eingabewerte:");
    EXPECT_EQ(lines[2], " Zeit [h] Winkel [Grad] nutzen  Rest [Grad]   Rest [min]");
    EXPECT_EQ(lines[4], "  10.5000      -12.5000     ja");
    EXPECT_EQ(lines[5], "  15.0000       41.0000   nein");
    EXPECT_EQ(lines[7], "L\xC3\xB6sung :");
}

TEST(ManyLinesSheet, PrintedAtThePlacesOfTheOtherResultSheets)
{
    RecordingCanvas canvas;
    const TextList printed = PrintManyLinesSheet(canvas, ExampleSheet(), Language::English);
    EXPECT_EQ(printed, ManyLinesSheetLines(ExampleSheet(), Language::English));
    const auto texts = canvas.OpsOf(CanvasOpKind::TextOut);
    ASSERT_EQ(texts.size(), printed.size());
    EXPECT_EQ(texts[0].Height, 48);
    EXPECT_EQ(texts[0].Y1, 145);
    // The title is measured on a separate canvas because the printing canvas has moved on to the
    // font of height 40 by now, which would give too small a width.
    RecordingCanvas ruler;
    ruler.SetFont("MS Serif", true, true, 48);
    EXPECT_EQ(texts[0].X1, 900 - ruler.TextWidth(printed[0]) / 2);
    for (std::size_t i = 1; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].Text, printed[i]);
        EXPECT_EQ(texts[i].Height, 40);
        const bool heading = printed[i] == "Input Values:" || printed[i] == "Solution :";
        EXPECT_EQ(texts[i].X1, heading ? 200 : 300) << i;
        EXPECT_EQ(texts[i].Y1, 145 + static_cast<int>(i + 1) * 44) << i;
    }
    EXPECT_TRUE(canvas.OpsOf(CanvasOpKind::NewPage).empty());
    EXPECT_EQ(canvas.Ops().back().Kind, CanvasOpKind::EndJob);
}

TEST(ManyLinesSheet, TheWidestRowStaysWithinTheWidthOfTheOtherReports)
{
    // The hour-line report reaches 177 mm; a row of extreme values with its
    // mark must not go further in either language.
    ManyLinesSheet sheet;
    // The title is one character so that the row decides the result. A row starts at 300 and a
    // character takes 24 units, so 62 characters fit before 1800.
    sheet.Title = "t";
    sheet.Rows = {{23.9999, -179.9999, false, true, -179.999, -9999.9, true}};
    for (Language language : {Language::English, Language::German}) {
        RecordingCanvas canvas;
        PrintManyLinesSheet(canvas, sheet, language);
        for (const CanvasOp& text : canvas.OpsOf(CanvasOpKind::TextOut))
            EXPECT_LE(text.X1 + canvas.TextWidth(text.Text), 1800) << text.Text;
    }
}

TEST(ManyLinesSheet, ALongTableGoesOnOnAFurtherSheetUnderTheTitle)
{
    ManyLinesSheet sheet = ExampleSheet();
    // With these 70 rows the sheet has 81 lines. At 44 units a line the last would start at 145 +
    // 81 * 44 = 3709, beyond the 2970 of one sheet but within two.
    for (int k = 0; k < 70; ++k)
        sheet.Rows.push_back({6 + k * 0.1, -50.0 + k, true, true, 0.01, 0.05, false});
    RecordingCanvas canvas;
    const TextList printed = PrintManyLinesSheet(canvas, sheet, Language::English);
    ASSERT_EQ(canvas.OpsOf(CanvasOpKind::NewPage).size(), 1u);
    const auto texts = canvas.OpsOf(CanvasOpKind::TextOut);
    // The returned list holds each line once, so the title repeated on the second sheet shows up
    // as one extra drawn text.
    ASSERT_EQ(texts.size(), printed.size() + 1) << "the title once more";
    int titles = 0;
    for (const CanvasOp& text : texts) {
        EXPECT_LE(text.Y1 + 40, 2970 - 100) << text.Text;
        if (text.Text == sheet.Title) {
            ++titles;
            EXPECT_EQ(text.Y1, 145);
        }
    }
    EXPECT_EQ(titles, 2);
    // Pages count from 0, so 1 is the second sheet.
    EXPECT_EQ(texts.back().Page, 1);
    EXPECT_EQ(texts.back().Text, printed.back());
}

} // namespace
