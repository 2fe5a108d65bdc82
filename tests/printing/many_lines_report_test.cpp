// The result sheet of the page of many hour lines: the table of lines with
// their residuals between the headings of the other result sheets, at their
// places, and on further sheets when it is long.
#include "printing/many_lines_report.h"

#include "tests/support/recording_canvas.h"
#include "text/many_lines_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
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


// Residuals that round to zero have no sign, and a line without minutes
// shows none.
TEST(ManyLinesSheet, NoMinusZeroAndNoMeaninglessMinutes)
{
    ManyLinesSheet sheet = ExampleSheet();
    sheet.Rows = {{9, -20, true, true, -0.0000004, std::numeric_limits<double>::quiet_NaN(), false}};
    const TextList lines = ManyLinesSheetLines(sheet, Language::English);
    EXPECT_EQ(lines[3], "   9.0000      -20.0000    yes        0.000        -----");
}

// The remarks of the page, the longest in both languages, on a sheet after
// a table that nearly fills the first: every text stays within the width of
// the other reports and above the bottom margin, and the parts of each
// remark read as the remark.
TEST(ManyLinesSheet, LongRemarksAreWrappedToTheSheet)
{
    for (Language language : {Language::English, Language::German}) {
        ManyLinesSheet sheet = ExampleSheet();
        for (int k = 0; k < 50; ++k)
            sheet.Rows.push_back({6 + k * 0.2, -50.0 + k, true, true, 0.01, 0.05, false});
        sheet.Notes = {TextOf(ManyLinesTexts, ManyTooClose, language),
                       FillIn(TextOf(ManyLinesTexts, ManyLeftOut, language), {"17"}),
                       FillIn(TextOf(ManyLinesTexts, ManyMirror, language), {"-47.96 deg", "12.72 deg"})};
        RecordingCanvas canvas;
        const TextList printed = PrintManyLinesSheet(canvas, sheet, language);
        for (const CanvasOp& text : canvas.OpsOf(CanvasOpKind::TextOut)) {
            EXPECT_LE(text.X1 + canvas.TextWidth(text.Text), 1800) << text.Text;
            EXPECT_LE(text.Y1 + 40, 2970 - 100) << text.Text;
        }
        std::string joined;
        for (std::size_t i = 3 + sheet.Rows.size() + 2 + sheet.Results.size(); i < printed.size(); ++i)
            joined += (joined.empty() ? "" : " ") + printed[i];
        std::string notes;
        for (const std::string& note : sheet.Notes)
            notes += (notes.empty() ? "" : " ") + note;
        EXPECT_EQ(joined, notes);
        EXPECT_GT(printed.size(), ManyLinesSheetLines(sheet, language).size()) << "some remark was wrapped";
    }
}

// The picture of the lines on the print canvas: the frame under its
// heading as wide as the table, every line from one point S, measured
// lines at their angles and the fitted dial's lines at theirs, all of one
// length; the marked line red and thick with its mark at the label, an
// unused line grey and dashed, the fitted lines dotted blue; the labels
// beyond the ends inside the frame, the key below it.
TEST(ManyLinesSheet, ThePictureShowsTheLinesFromTheirMeetingPoint)
{
    ManyLinesSheet sheet = ExampleSheet();
    sheet.Plot = {{8, -46.1234, -46.0, true, false}, {10.5, -12.5, -14.6, true, true}, {15, 41.0, 41.3, false, false}};
    RecordingCanvas canvas;
    const TextList printed = PrintManyLinesSheet(canvas, sheet, Language::English);
    EXPECT_TRUE(canvas.OpsOf(CanvasOpKind::NewPage).empty());

    const CanvasOp* heading = canvas.FindText("The lines from their meeting point S:");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->X1, 200);
    const auto frames = canvas.OpsOf(CanvasOpKind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    const CanvasOp frame = frames[0];
    EXPECT_EQ(frame.X1, 300);
    EXPECT_EQ(frame.X2, 1800);
    EXPECT_GT(frame.Y1, heading->Y1 + 40);
    EXPECT_GE(frame.Y2 - frame.Y1, ManyLinesSmallestPlot);
    EXPECT_LE(frame.Y2 - frame.Y1, ManyLinesLargestPlot);

    // The straight lines of the fan: two ops each, MoveTo S and LineTo its end.
    std::vector<CanvasOp> strokes;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::LineTo))
        if (op.LineWidth > 1 && (op.X1 != op.X2 || op.Y1 != op.Y2) &&
            std::hypot(op.X2 - op.X1, op.Y2 - op.Y1) > 100)
            strokes.push_back(op);
    ASSERT_EQ(strokes.size(), 6u) << "three fitted, three measured";
    const double Sx = strokes[0].X1, Sy = strokes[0].Y1;
    EXPECT_GT(Sx, frame.X1);
    EXPECT_LT(Sx, frame.X2);
    EXPECT_GT(Sy, frame.Y1);
    EXPECT_LT(Sy, frame.Y2);
    const double length = std::hypot(strokes[0].X2 - Sx, strokes[0].Y2 - Sy);
    for (std::size_t k = 0; k < strokes.size(); ++k) {
        const CanvasOp& stroke = strokes[k];
        EXPECT_NEAR(stroke.X1, Sx, 1) << k;
        EXPECT_NEAR(stroke.Y1, Sy, 1) << k;
        EXPECT_NEAR(std::hypot(stroke.X2 - Sx, stroke.Y2 - Sy), length, 1.5) << k;
        // Angles from the downward vertical, counterclockwise on the page
        // (y down): a line of angle a runs towards (sin a, cos a).
        const ManyLinesPlotLine& line = sheet.Plot[k % 3];
        const double angle = (k < 3 ? line.Fitted : line.Measured) * 3.141592653589793 / 180;
        EXPECT_NEAR((stroke.X2 - Sx) / length, std::sin(angle), 2e-3) << k;
        EXPECT_NEAR((stroke.Y2 - Sy) / length, std::cos(angle), 2e-3) << k;
    }
    const InkColour blue{0x20, 0x60, 0xd0}, red{0xd0, 0x10, 0x10}, grey{0x90, 0x90, 0x90};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(strokes[k].Dash, LineDash::Dotted);
        EXPECT_EQ(strokes[k].Colour, blue);
    }
    EXPECT_EQ(strokes[3].Colour, BlackInk);
    EXPECT_EQ(strokes[3].Dash, LineDash::Solid);
    EXPECT_EQ(strokes[4].Colour, red);
    EXPECT_GT(strokes[4].LineWidth, strokes[3].LineWidth) << "the marked line stands out in black and white too";
    EXPECT_EQ(strokes[5].Colour, grey);
    EXPECT_EQ(strokes[5].Dash, LineDash::Dashed);

    const struct {
        const char* text;
        int stroke;
        InkColour colour;
    } labels[] = {{"8:00", 3, BlackInk}, {"10:30 !", 4, red}, {"15:00", 5, grey}};
    for (const auto& label : labels) {
        const CanvasOp* drawn = canvas.FindText(label.text);
        ASSERT_NE(drawn, nullptr) << label.text;
        EXPECT_EQ(drawn->Colour, label.colour) << label.text;
        const double cx = drawn->X1 + canvas.TextWidth(label.text) / 2.0, cy = drawn->Y1 + 20;
        const CanvasOp& stroke = strokes[label.stroke];
        // Beyond the end of its line, on its line's direction.
        const double along = ((cx - Sx) * (stroke.X2 - Sx) + (cy - Sy) * (stroke.Y2 - Sy)) / length;
        const double across = ((cx - Sx) * (stroke.Y2 - Sy) - (cy - Sy) * (stroke.X2 - Sx)) / length;
        EXPECT_GT(along, length) << label.text;
        EXPECT_LT(std::fabs(across), 2) << label.text;
        EXPECT_GE(drawn->X1, frame.X1) << label.text;
        EXPECT_LE(drawn->X1 + canvas.TextWidth(label.text), frame.X2) << label.text;
        EXPECT_GE(drawn->Y1, frame.Y1) << label.text;
        EXPECT_LE(drawn->Y1 + 40, frame.Y2) << label.text;
    }
    const CanvasOp* s = canvas.FindText("S");
    ASSERT_NE(s, nullptr);
    EXPECT_LT(std::hypot(s->X1 - Sx, s->Y1 - Sy), 80);

    const CanvasOp* key = canvas.FindText(printed.back());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(printed.back().rfind("dashed, grey", 0), 0u) << printed.back();
    EXPECT_GT(key->Y1, frame.Y2);
    EXPECT_LE(key->Y1 + 40, 2970 - 100);
    EXPECT_EQ(canvas.Ops().back().Kind, CanvasOpKind::EndJob);
}

// A table that leaves too little room moves the picture to a sheet of its
// own, under the title again.
TEST(ManyLinesSheet, APictureWithoutRoomGoesOnTheNextSheet)
{
    ManyLinesSheet sheet = ExampleSheet();
    for (int k = 0; k < 40; ++k)
        sheet.Rows.push_back({6 + k * 0.25, -50.0 + 2 * k, true, true, 0.01, 0.05, false});
    for (const ManyLinesRow& row : sheet.Rows)
        sheet.Plot.push_back({row.T, row.A, row.A + 0.2, row.Used, row.DoesNotFit});
    RecordingCanvas canvas;
    PrintManyLinesSheet(canvas, sheet, Language::English);
    ASSERT_EQ(canvas.OpsOf(CanvasOpKind::NewPage).size(), 1u);
    const auto frames = canvas.OpsOf(CanvasOpKind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Page, 1);
    EXPECT_EQ(canvas.FindText("The lines from their meeting point S:")->Page, 1);
    int titles = 0;
    for (const CanvasOp& text : canvas.OpsOf(CanvasOpKind::TextOut)) {
        titles += text.Text == sheet.Title;
        EXPECT_LE(text.Y1 + 40, 2970 - 100) << text.Text;
    }
    EXPECT_EQ(titles, 2);
    for (const CanvasOp& stroke : canvas.OpsOf(CanvasOpKind::LineTo))
        EXPECT_EQ(stroke.Page, 1) << "the lines are drawn with their frame";
    EXPECT_LE(frames[0].Y2, 2970 - 100);
}
} // namespace
