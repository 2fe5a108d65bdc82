/*
 * Checks the printed hour-line report, the result sheets of the three reconstruction pages and the
 * CSV form of the hour-line table. The sheet tests draw on a RecordingCanvas and then compare the
 * recorded operations, by index and coordinate, with worked-out positions in tenths of a
 * millimetre. A fixture supplies start-up inputs and keeps the lines last composed, so a test can
 * hold the drawn text against them. Grid contents come from FakeGrid, and one test pins the font
 * metrics on which the expected widths rest.
 */
#include "printing/reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/dial_parameters.h"
#include "printing/construction_data.h"
#include "tests/support/recording_canvas.h"
#include "tests/printing/fake_grid.h"

namespace {

const std::string SunOnEnglish = "Sun above Sundial Plane :";
// The note is expected in German even though the fixture prints in English by default. The literal
// is split after the umlaut because the following c is a hex digit and would otherwise be read as
// part of the escape.
const std::string PageBreakNote = "Tabelle auf n\xC3\xA4" "chster Seite!";

// Any letter other than h and v gives an inclining dial, so a mistyped letter in a test goes
// unnoticed here.
DialType TypeOf(char type)
{
    return type == 'h' ? DialType::Horizontal : (type == 'v' ? DialType::Vertical : DialType::Inclining);
}

// What the pages hand to the reports, from the start-up values, in English
// unless a test says otherwise.
class ReportTest : public ::testing::Test {
protected:
    // The reader taken from the grid points back into it, so the grid must live until printing is
    // done; a temporary in the call does. The listing is built for hours 3 to 23 whatever the grid
    // holds, which keeps its length independent of the table under test. The lines returned by the
    // printer land in ReportLines.
    void PrintDefault(RecordingCanvas& canvas, const FakeGrid& grid)
    {
        HourLineReport report;
        report.DialTitle = "Vertical Sundial";
        report.SunOnCaption = SunOnEnglish;
        report.SunOnText = SunOnDialText;
        report.ConstructionLines =
            BuildConstructionDataForDial(MakeDialParameters(DialData, TypeOf(DialType), 3, 23), language);
        report.GridCell = grid.Reader();
        report.Lang = language;
        ReportLines = PrintHourLineReport(canvas, report);
    }

    // The summaries as the three reconstruction pages compose them from
    // their captions and stored inputs.
    using CaptionReader = std::function<std::string(const std::string&)>;
    // Two hour lines give four inputs, two fewer than the second page has. ResultSheetLines fills
    // the difference with blank lines, which keeps the solution heading at index 8.
    void BuildResultLinesTabM1(const CaptionReader& caption)
    {
        const TDialData& d = DialData;
        ReportLines = ResultSheetLines({caption("LTitel1"),
                                        {{caption("LStuWi3"), d.T1, ReportUnit::Hours},
                                         {caption("LStuLi3"), d.A1, ReportUnit::Degrees},
                                         {caption("LStuwi2"), d.T2, ReportUnit::Hours},
                                         {caption("Lstuli2"), d.A2, ReportUnit::Degrees}},
                                        {{caption("Label1"), caption("L1Decl")},
                                         {caption("Label5"), caption("L1LKorr")},
                                         {caption("Label2"), caption("L1Lat2")}}},
                                       language);
    }
    // Three hour lines give six inputs, which take up all the places before the solution heading,
    // so this page gets no blank lines.
    void BuildResultLinesTabM2(const CaptionReader& caption)
    {
        const TDialData& d = DialData;
        ReportLines = ResultSheetLines({caption("Label14"),
                                        {{caption("Label10"), d.T1, ReportUnit::Hours},
                                         {caption("Label12"), d.A1, ReportUnit::Degrees},
                                         {caption("Label11"), d.T2, ReportUnit::Hours},
                                         {caption("Label13"), d.A2, ReportUnit::Degrees},
                                         {caption("Label24"), d.T3, ReportUnit::Hours},
                                         {caption("Label21"), d.A3, ReportUnit::Degrees}},
                                        {{caption("Label16"), caption("EDecl")},
                                         {caption("Label15"), caption("ELKorr")},
                                         {caption("Label17"), caption("ELat2")}}},
                                       language);
    }
    // Reads the equinox inputs instead of the dial data. The two lengths carry no unit, and with
    // five inputs one blank line is added. Four results make this the longest of the three sheets,
    // 13 lines with the title.
    void BuildResultLinesTabM3(const CaptionReader& caption)
    {
        const TEquinoxData& e = EquinoxData;
        ReportLines = ResultSheetLines({caption("Label26"),
                                        {{caption("Label20"), e.T1, ReportUnit::Hours},
                                         {caption("Label23"), e.S1, ReportUnit::None},
                                         {caption("Label22"), e.T2, ReportUnit::Hours},
                                         {caption("Label25"), e.S2, ReportUnit::None},
                                         {caption("Label28"), e.Eps, ReportUnit::Degrees}},
                                        {{caption("Label32"), caption("LDecl")},
                                         {caption("Label33"), caption("lLat2")},
                                         {caption("Label35"), caption("LKorr")},
                                         {caption("Label31"), caption("LSub")}}},
                                       language);
    }

    // A test sets these members before it prints or composes; the helpers read them at the time of
    // the call. GoogleTest builds a new fixture for each test, so changes do not leak into the
    // next one, but inside a loop they stay until set again.
    char DialType = 'v';
    TDialData DialData = DefaultDialData();
    TEquinoxData EquinoxData = DefaultEquinoxData();
    std::string SunOnDialText = " 4:41 - 16:41";
    Language language = Language::English;
    // Holds the lines of the latest print or build call, each of which replaces the earlier
    // contents.
    TextList ReportLines;
};

// Pages count from 0. The recorded order is kept, and the tests rely on it when they address
// title, listing, header and cells by index.
std::vector<CanvasOp> TextsOnPage(const RecordingCanvas& canvas, int page)
{
    std::vector<CanvasOp> texts;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::TextOut))
        if (op.Page == page)
            texts.push_back(op);
    return texts;
}

// Lines drawn with MoveTo/LineTo, split by direction.
std::vector<CanvasOp> Rules(const RecordingCanvas& canvas, bool horizontal)
{
    // A LineTo operation carries both ends of its line, so equal Y values mark a horizontal rule.
    // With horizontal false, whatever is not level is returned.
    std::vector<CanvasOp> rules;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::LineTo))
        if ((op.Y1 == op.Y2) == horizontal)
            rules.push_back(op);
    return rules;
}

// The heights come in drawing order, so comparing them with a list also checks that the rules are
// drawn from top to bottom.
std::vector<int> RuleYs(const RecordingCanvas& canvas)
{
    std::vector<int> ys;
    for (const CanvasOp& op : Rules(canvas, true))
        ys.push_back(op.Y1);
    return ys;
}

TEST_F(ReportTest, DefaultVerticalDialOnOneSheet)
{
    RecordingCanvas canvas;
    const FakeGrid grid = FakeGrid::HourTable(3, 23, 2);
    PrintDefault(canvas, grid);

    // The listing has 16 lines for this dial, and the indices below follow from it: text 0 is the
    // title, 1 to 15 the listing, 16 and 17 the two header lines, and 18 the first cell.
    ASSERT_EQ(ReportLines.size(), 16u);
    EXPECT_TRUE(canvas.OpsOf(CanvasOpKind::NewPage).empty());

    const auto texts = TextsOnPage(canvas, 0);
    // Title: centred on 900 at height 48; "Vertical Sundial" is 461 wide there.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].Text, "Vertical Sundial");
    EXPECT_EQ(texts[0].Height, 48);
    // The integer division gives 230, so the title starts at 670.
    EXPECT_EQ(texts[0].X1, 900 - 461 / 2);
    EXPECT_EQ(texts[0].Y1, 145);

    // Listing lines 1 to 15 at h = 44 from y = 268 to 884; line 0 is not drawn.
    for (int k = 1; k <= 15; ++k) {
        const CanvasOp& op = texts[k];
        EXPECT_EQ(op.Text, ReportLines[k]);
        EXPECT_EQ(op.X1, 150);
        EXPECT_EQ(op.Y1, 180 + (k + 1) * 44);
        EXPECT_EQ(op.Height, 40);
    }
    EXPECT_EQ(texts[1].Y1, 268);
    EXPECT_EQ(texts[15].Y1, 884);
    EXPECT_EQ(canvas.FindText(PageBreakNote), nullptr);

    // Header at 1016, format line Round(0.82 * 47) lower.
    EXPECT_EQ(texts[16].X1, 230);
    // The table starts three steps below the last listing line: 180 + (16 + 3) * 44 = 1016. With
    // another number of listing lines it would move.
    EXPECT_EQ(texts[16].Y1, 1016);
    EXPECT_EQ(texts[17].Text, std::string(" hh:mm  dd.dddd  ") + " hh:mm  dd.dddd  " +
                                  " hh:mm  dd.dddd  " + " hh:mm  dd.dddd  ");
    // A group is 17 characters of 24 units, which makes the 408 between groups; the seven
    // characters of the time part make the 168 to the angle.
    EXPECT_EQ(texts[17].X1, 230);
    EXPECT_EQ(texts[17].Y1, 1016 + 39);

    // 21 rows of four groups, step h2 = 47, groups 408 apart, angles 168 in.
    const std::size_t firstCell = 18;
    // Each row contributes eight texts, time and angle for four groups, written row by row. That
    // gives 18 + 168 = 186 texts and the index formula in the loop.
    ASSERT_EQ(texts.size(), firstCell + 21 * 8);
    for (int r = 1; r <= 21; ++r) {
        for (int g = 0; g < 4; ++g) {
            const CanvasOp& time = texts[firstCell + (r - 1) * 8 + 2 * g];
            const CanvasOp& angle = texts[firstCell + (r - 1) * 8 + 2 * g + 1];
            // The printer puts a blank before the time but leaves the angle as the grid has it.
            EXPECT_EQ(time.Text, " " + grid(3 * g, r));
            EXPECT_EQ(time.X1, 230 + g * 408);
            // Two steps are kept for the header, so row 1 lies at 1016 + 94 = 1110 and row 21 at
            // 2050.
            EXPECT_EQ(time.Y1, 1016 + (r + 1) * 47);
            EXPECT_EQ(angle.Text, grid(3 * g + 1, r));
            EXPECT_EQ(angle.X1, 230 + g * 408 + 168);
            EXPECT_EQ(angle.Y1, time.Y1);
        }
    }
    EXPECT_EQ(texts[firstCell].Text, " 3:00");
    EXPECT_EQ(texts[firstCell + 20 * 8 + 6].Text, " 23:45");

    // Frame from x = 215 to 230 + 68 characters, down to row 22.
    const auto frames = canvas.OpsOf(CanvasOpKind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].X1, 215);
    EXPECT_EQ(frames[0].Y1, 1016);
    EXPECT_EQ(frames[0].X2, 230 + 68 * 24);
    EXPECT_EQ(frames[0].Y2, 1016 + 23 * 47);

    // The first rule is 10 units above row 1, at 1016 + 94 - 10 = 1100, and the next ones follow
    // every four rows, 188 units apart. The last, at 2040, is the one above row 21.
    EXPECT_EQ(RuleYs(canvas), (std::vector<int>{1100, 1288, 1476, 1664, 1852, 2040}));
    for (const CanvasOp& rule : Rules(canvas, true)) {
        EXPECT_EQ(rule.X1, 215);
        EXPECT_EQ(rule.X2, 230 + 68 * 24);
    }
    // Three rules separate four groups; the outer edges belong to the frame rectangle. They run
    // over its full height, through the header as well.
    const auto verticals = Rules(canvas, false);
    ASSERT_EQ(verticals.size(), 3u);
    for (int g = 1; g <= 3; ++g) {
        const CanvasOp& rule = verticals[g - 1];
        EXPECT_EQ(rule.X1, 230 + g * 408);
        EXPECT_EQ(rule.X2, 230 + g * 408);
        EXPECT_EQ(rule.Y1, 1016);
        EXPECT_EQ(rule.Y2, 1016 + 23 * 47);
    }

    ASSERT_FALSE(canvas.Ops().empty());
    // Nothing may be drawn once the job has ended, hence the check on the last operation as well
    // as on the count.
    EXPECT_EQ(canvas.Ops().back().Kind, CanvasOpKind::EndJob);
    EXPECT_EQ(canvas.OpsOf(CanvasOpKind::EndJob).size(), 1u);
}

// The order of the first three operations is part of the expectation. The clear brush makes the
// frame an outline instead of a filled box, and the font has to be set before any text is measured
// for the line steps.
TEST_F(ReportTest, CanvasIsPreparedBeforeDrawingInTheReportFont)
{
    RecordingCanvas canvas;
    PrintDefault(canvas, FakeGrid::HourTable(3, 23, 2));
    const auto& ops = canvas.Ops();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[0].Kind, CanvasOpKind::SetBrushClear);
    EXPECT_EQ(ops[1].Kind, CanvasOpKind::SetFont);
    EXPECT_EQ(ops[2].Kind, CanvasOpKind::SetPenBlack);
    for (const CanvasOp& font : canvas.OpsOf(CanvasOpKind::SetFont)) {
        EXPECT_EQ(font.Text, "MS Serif");
        EXPECT_TRUE(font.Bold);
        EXPECT_TRUE(font.FixedPitch);
    }
    // The title is recognised by its whole text, so a listing line that merely contained these
    // words would still have to be 40 high.
    for (const CanvasOp& text : canvas.OpsOf(CanvasOpKind::TextOut))
        EXPECT_EQ(text.Height, text.Text == "Vertical Sundial" ? 48 : 40) << text.Text;
}

// The sun-on-dial line must keep its index although the lines before it differ with dial type and
// latitude. The horizontal dial at the equator is the special case, with another line at index 4.
// A change that adds or drops a line above would show up here.
TEST_F(ReportTest, SunOnDialLineHasIndexFiveForEveryDialType)
{
    const std::string sunOnLine =
        "     " + SunOnEnglish + " " + SunOnDialText + " (local app. time)";
    const struct {
        char Type;
        double Latitude;
        const char* LineBefore;  // start of the line that the sun-on-dial line follows
    } cases[] = {
        {'v', 47.25, "     Inclination of dial"},
        {'i', 47.25, "     Inclination of dial"},
        {'h', 47.25, "     Direction of sub-style in S"},
        // At the equator the style of a horizontal dial lies in its face.
        {'h', 0.0, "     Angle from dial face to pole style"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.Type) + " at " + std::to_string(c.Latitude));
        DialType = c.Type;
        DialData.Latitude = c.Latitude;
        RecordingCanvas canvas;
        PrintDefault(canvas, FakeGrid::HourTable(3, 23, 2));
        ASSERT_GT(ReportLines.size(), 5u);
        EXPECT_EQ(ReportLines[5], sunOnLine);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the line begins with the given text.
        EXPECT_EQ(ReportLines[4].rfind(c.LineBefore, 0), 0u) << ReportLines[4];
        const CanvasOp* drawn = canvas.FindText(sunOnLine);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->Y1, 180 + 6 * 44);
        // The table follows three listing steps below the last line.
        const int n = static_cast<int>(ReportLines.size());
        const auto texts = TextsOnPage(canvas, 0);
        ASSERT_GT(texts.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(texts[n].Text.substr(0, 6), "  Time");
        EXPECT_EQ(texts[n].Y1, 180 + (n + 3) * 44);
        EXPECT_EQ(texts[n - 1].Y1, 180 + n * 44);
    }
}

// Ten-minute steps take two rows for each of the 21 hours, and 42 rows are too many for the space
// below the listing. The whole table then moves to the second sheet; it is not split.
TEST_F(ReportTest, LongTableGoesToASecondSheet)
{
    RecordingCanvas canvas;
    const FakeGrid grid = FakeGrid::HourTable(3, 23, 3);  // 10 minutes: 42 rows
    // Guards the setup: row 29 is the first one too many, and it starts with 17:00. If it were
    // empty the test would not reach the page break.
    ASSERT_FALSE(grid(0, 29).empty());
    PrintDefault(canvas, grid);

    const int n = static_cast<int>(ReportLines.size());
    ASSERT_EQ(n, 16);
    const auto news = canvas.OpsOf(CanvasOpKind::NewPage);
    ASSERT_EQ(news.size(), 1u);

    // First sheet: title, listing, and the note 7 mm below the top of the
    // last listing line; nothing of the table.
    const auto first = TextsOnPage(canvas, 0);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(1 + (n - 1) + 1));
    EXPECT_EQ(first.back().Text, PageBreakNote);
    EXPECT_EQ(first.back().X1, 300);
    // With 16 lines the note lies at 250 + 704 = 954, and the last listing line at 884.
    EXPECT_EQ(first.back().Y1, 250 + n * 44);
    EXPECT_EQ(first.back().Y1, first[first.size() - 2].Y1 + 70);
    for (const CanvasOp& op : canvas.Ops())
        if (op.Kind == CanvasOpKind::Rectangle || op.Kind == CanvasOpKind::LineTo) {
            EXPECT_EQ(op.Page, 1);
        }

    // Second sheet: the title again, the latitude line, then the table from 250.
    const auto second = TextsOnPage(canvas, 1);
    ASSERT_GE(second.size(), 4u);
    EXPECT_EQ(second[0].Text, "Vertical Sundial");
    EXPECT_EQ(second[0].X1, first[0].X1);
    EXPECT_EQ(second[0].Y1, 145);
    EXPECT_EQ(second[0].Height, 48);
    EXPECT_EQ(second[1].Text, ReportLines[1]);
    EXPECT_EQ(second[1].X1, 150);
    EXPECT_EQ(second[1].Y1, 190);
    EXPECT_EQ(second[1].Height, 40);
    EXPECT_EQ(second[2].Y1, 250);
    EXPECT_EQ(second[3].Y1, 250 + 39);
    // The title, the latitude line and two header lines come before the cells, so cell texts start
    // at index 4 and the second row at 12.
    ASSERT_EQ(second.size(), 4u + 42 * 8);
    // Both rows of an hour: 3:00 to 3:30 in the first, 3:40 and 3:50 in the
    // third and fourth groups of the second, which starts with " " + " ".
    EXPECT_EQ(second[4].Text, " 3:00");
    EXPECT_EQ(second[4].Y1, 250 + 2 * 47);
    // The grid has a single blank in the first column of an hour's second row, and the printer
    // adds its own in front, which makes two.
    EXPECT_EQ(second[12].Text, "  ");
    EXPECT_EQ(second[12 + 4].Text, " 3:40");
    EXPECT_EQ(second[12 + 4].X1, 230 + 2 * 408);
    EXPECT_EQ(second[12 + 6].Text, " 3:50");
    // The second sheet uses the same row formula from its own top: row 42 at 250 + 43 * 47 = 2271,
    // and the frame closes one step lower.
    EXPECT_EQ(second.back().Y1, 250 + 43 * 47);

    const auto frames = canvas.OpsOf(CanvasOpKind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Y1, 250);
    EXPECT_EQ(frames[0].Y2, 250 + 44 * 47);
}

// Pins the limit from both sides: 28 rows stay below the listing, 29 bring the note and a new
// sheet. The limit holds for the 16 listing lines of the default dial.
TEST_F(ReportTest, TwentyEightRowsStayOnTheFirstSheet)
{
    for (const int rows : {28, 29}) {
        SCOPED_TRACE(rows);
        RecordingCanvas canvas;
        PrintDefault(canvas, FakeGrid::Rows(rows));
        const bool secondSheet = rows > 28;
        EXPECT_EQ(canvas.OpsOf(CanvasOpKind::NewPage).size(), secondSheet ? 1u : 0u);
        EXPECT_EQ(canvas.FindText(PageBreakNote) != nullptr, secondSheet);
        const auto frames = canvas.OpsOf(CanvasOpKind::Rectangle);
        ASSERT_EQ(frames.size(), 1u);
        // On the first sheet the top follows from the listing, 180 + 19 * 44 = 1016; on the second
        // it is fixed at 250. Everything below is measured from this value, so both cases share
        // the same checks.
        const int y1 = secondSheet ? 250 : 180 + 19 * 44;
        EXPECT_EQ(frames[0].Y1, y1);
        EXPECT_EQ(frames[0].Y2, y1 + (rows + 2) * 47);
        EXPECT_EQ(canvas.FindText(" r" + std::to_string(rows))->Y1, y1 + (rows + 1) * 47);
    }
}

// The number of rules is the row count divided by four, rounded down, plus one: 3 rows give one, 4
// give two, 8 give three. A full group of four thus gets a closing rule even when no further row
// follows.
TEST_F(ReportTest, HorizontalRulesAboveRowsOneFiveNine)
{
    const int y1 = 1016;
    const struct {
        int Rows;
        std::vector<int> Ys;
    } cases[] = {
        {1, {y1 - 10 + 2 * 47}},
        {3, {y1 - 10 + 2 * 47}},
        {4, {y1 - 10 + 2 * 47, y1 - 10 + 6 * 47}},
        {7, {y1 - 10 + 2 * 47, y1 - 10 + 6 * 47}},
        {8, {y1 - 10 + 2 * 47, y1 - 10 + 6 * 47, y1 - 10 + 10 * 47}},
        {9, {y1 - 10 + 2 * 47, y1 - 10 + 6 * 47, y1 - 10 + 10 * 47}},
        {12, {y1 - 10 + 2 * 47, y1 - 10 + 6 * 47, y1 - 10 + 10 * 47, y1 - 10 + 14 * 47}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rows);
        RecordingCanvas canvas;
        PrintDefault(canvas, FakeGrid::Rows(c.Rows));
        EXPECT_EQ(RuleYs(canvas), c.Ys);
        const int y2 = canvas.OpsOf(CanvasOpKind::Rectangle).at(0).Y2;
        EXPECT_EQ(y2, y1 + (c.Rows + 2) * 47);
        // The rule is at 1016 - 10 + 470 = 1476 and the frame ends at 1486, so both are drawn
        // close together.
        if (c.Rows == 8) {  // the third rule 1 mm above the bottom of the frame
            EXPECT_EQ(c.Ys.back(), y2 - 10);
        }
        // The ninth row moves the bottom of the frame down one step while the rule stays at 1476,
        // now between row 8 at 1439 and row 9 at 1486.
        if (c.Rows == 9) {  // between rows 8 and 9
            EXPECT_GT(c.Ys.back(), canvas.FindText(" r8")->Y1);
            EXPECT_LT(c.Ys.back(), canvas.FindText(" r9")->Y1);
        }
    }
}

// An empty grid counts as one row: eight cell texts are still drawn, with the header, one
// horizontal rule and the frame around them.
TEST_F(ReportTest, EmptyGridStillPrintsTheTableSkeleton)
{
    RecordingCanvas canvas;
    PrintDefault(canvas, FakeGrid::Empty());
    const auto texts = TextsOnPage(canvas, 0);
    ASSERT_EQ(texts.size(), 1u + 15 + 2 + 8);
    EXPECT_EQ(texts[16].Y1, 1016);
    EXPECT_EQ(texts[17].Y1, 1016 + 39);
    for (std::size_t k = 18; k < texts.size(); ++k) {
        // The cells start at the even index 18, so even indices are times, where the added blank
        // remains, and odd ones are angles, which stay empty.
        EXPECT_EQ(texts[k].Text, k % 2 == 0 ? " " : "");
        EXPECT_EQ(texts[k].Y1, 1016 + 2 * 47);
    }
    const auto frames = canvas.OpsOf(CanvasOpKind::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Y2, 1016 + 3 * 47);
    EXPECT_EQ(RuleYs(canvas), std::vector<int>{1016 - 10 + 2 * 47});
    EXPECT_EQ(Rules(canvas, false).size(), 3u);
    EXPECT_TRUE(canvas.OpsOf(CanvasOpKind::NewPage).empty());
}

TEST_F(ReportTest, HeaderGroupsInBothLanguages)
{
    const struct {
        int Lang;
        const char* Group;
    } cases[] = {{2, "  Time    deg    "}, {1, "  Zeit    Grad   "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Group);
        // The number in the table stands for the language: 1 is German, and the other value used
        // here, 2, is English.
        language = c.Lang == 1 ? Language::German : Language::English;
        // The length matters for the layout: 17 characters a group give 408 units, and four groups
        // make the header end exactly where the frame closes.
        ASSERT_EQ(std::string(c.Group).size(), 17u);
        RecordingCanvas canvas;
        PrintDefault(canvas, FakeGrid::HourTable(3, 23, 2));
        const std::string header = std::string(c.Group) + c.Group + c.Group + c.Group;
        const CanvasOp* drawn = canvas.FindText(header);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->X1, 230);
        EXPECT_EQ(drawn->Y1, 1016);
        // The frame closes at the end of the header, a multiple of the groups.
        EXPECT_EQ(canvas.OpsOf(CanvasOpKind::Rectangle).at(0).X2, 230 + 4 * 408);
        const std::string timeKind = c.Lang == 1 ? " (WOZ)" : " (local app. time)";
        EXPECT_EQ(ReportLines[5].substr(ReportLines[5].size() - timeKind.size()), timeKind);
    }
}

// A canvas with other font metrics, to see the steps follow them.
class MetricsCanvas : public RecordingCanvas {
public:
    explicit MetricsCanvas(int height) : height_(height) {}
    // Replaces the height alone and ignores the text. Widths still come from the base class, so
    // horizontal positions do not change with the height given here.
    int TextHeight(const std::string&) override { return height_; }

private:
    int height_;
};

// Shows that the steps are computed from the measured height and not fixed at 44 and 47. A
// negative height has to give the same steps as its positive value. For 35, a tenth more would be
// 38.5, and the expected step is 38.
TEST_F(ReportTest, LineStepsFollowTheMeasuredTextHeight)
{
    const struct {
        int Height, H, H2;
    } cases[] = {{40, 44, 47}, {-40, 44, 47}, {35, 38, 41}, {50, 55, 59}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Height);
        MetricsCanvas canvas(c.Height);
        PrintDefault(canvas, FakeGrid::Rows(3));
        const auto texts = TextsOnPage(canvas, 0);
        EXPECT_EQ(texts[2].Y1 - texts[1].Y1, c.H);
        const int y1 = 180 + 19 * c.H;
        EXPECT_EQ(texts[16].Y1, y1);
        // The offset of the format line follows the table step: 0.82 * 47 = 38.54 gives 39, 0.82 *
        // 41 = 33.62 gives 34, and 0.82 * 59 = 48.38 gives 48.
        EXPECT_EQ(texts[17].Y1, y1 + RoundHalfEven(0.82 * c.H2));
        EXPECT_EQ(canvas.FindText(" r3")->Y1, y1 + 4 * c.H2);

        MetricsCanvas sheet(c.Height);
        // Thirteen lines are as many as a result sheet prints, so the last one lies 13 steps below
        // the title position.
        PrintResultSheet(sheet, TextList(13, "x"));
        const auto lines = sheet.OpsOf(CanvasOpKind::TextOut);
        EXPECT_EQ(lines.back().Y1, 145 + 13 * c.H);
    }
}

// Captions of the reconstruction pages in English, by control name.
const std::map<std::string, std::string> EnglishCaptions = {
    {"LTitel1", "Vertical Sundial without Longitude Correction"},
    {"Label14", "Vertical Sundial with Longitude Correction"},
    {"Label26", "Vertical Sundial without Longitude Correction"},
    {"LStuWi3", "t1 = Time of hour-line 1 :  "},
    {"Label10", "t1 = Time of hour-line 1 :  "},
    {"Label20", "t1 = Time of hour-line 1 :  "},
    {"LStuwi2", "t2 = Time of hour-line 2 :  "},
    {"Label11", "t2 = Time of hour-line 2 :  "},
    {"Label22", "t2 = Time of hour-line 2 :  "},
    {"Label24", "t3 = Time of hour-line 3 :  "},
    {"LStuLi3", "a1 = Angle of hour-line 1 : "},
    {"Label12", "a1 = Angle of hour-line 1 : "},
    {"Lstuli2", "a2 = Angle of hour-line 2 : "},
    {"Label13", "a2 = Angle of hour-line 2 : "},
    {"Label21", "a3 = Angle of hour-line 3 : "},
    {"Label23", "s1 = Length of hour-line 1: "},
    {"Label25", "s2 = Length of hour-line 2: "},
    {"Label28", "eps = Angle of Equinoctial line :"},
    {"Label1", "Wall deviation :       "},
    {"Label16", "Wall deviation :       "},
    {"Label32", "Wall deviation :       "},
    {"Label5", "Longitude Correction : "},
    {"Label15", "Longitude Correction : "},
    {"Label35", "Longitude Correction : "},
    {"Label2", "Latitude of Sundial :  "},
    {"Label17", "Latitude of Sundial :  "},
    {"Label33", "Latitude of Sundial :  "},
    {"Label31", "Shadow on Substyle at: "},
    {"L1Decl", "-26.00 deg"},
    {"L1LKorr", "0:00"},
    {"L1Lat2", "47.25 deg"},
    {"EDecl", "-26.01 deg"},
    {"ELKorr", "-21:38"},
    {"ELat2", "47.26 deg"},
    {"LDecl", "-25.90 deg"},
    {"lLat2", "47.10 deg"},
    {"LKorr", "0:03"},
    {"LSub", " 9:47"},
};

// An unknown name is reported as a failure that lets the test go on, with an empty caption in its
// place. An ASSERT macro could not be used because it returns without a value.
std::string Caption(const std::string& name)
{
    const auto found = EnglishCaptions.find(name);
    if (found == EnglishCaptions.end()) {
        ADD_FAILURE() << "no control named " << name;
        return {};
    }
    return found->second;
}

TEST_F(ReportTest, ResultLinesOfTheThreeReconstructionPages)
{
    // The sign is an acute accent, not an apostrophe, and the literal is split because the c after
    // it would extend the hex escape.
    const std::string clock = " o\xC2\xB4" "clock";
    BuildResultLinesTabM1(Caption);
    // A number takes eight places with three decimals, then its unit. The caption brings its own
    // spacing, so two blanks at its end and three of padding give five before 6.000. The English
    // degree unit ends in a blank, which must stay in the expected text.
    EXPECT_EQ(ReportLines, (TextList{
                               "Vertical Sundial without Longitude Correction",
                               "Input Values:",
                               "t1 = Time of hour-line 1 :     6.000" + clock,
                               "a1 = Angle of hour-line 1 :  -59.583 deg ",
                               "t2 = Time of hour-line 2 :     9.000" + clock,
                               "a2 = Angle of hour-line 2 :  -23.694 deg ",
                               " ",
                               " ",
                               "Solution :",
                               "Wall deviation :       -26.00 deg",
                               "Longitude Correction : 0:00",
                               "Latitude of Sundial :  47.25 deg",
                           }));

    BuildResultLinesTabM2(Caption);
    // Six inputs leave no blank line, and the solution heading still has index 8.
    EXPECT_EQ(ReportLines, (TextList{
                               "Vertical Sundial with Longitude Correction",
                               "Input Values:",
                               "t1 = Time of hour-line 1 :     6.000" + clock,
                               "a1 = Angle of hour-line 1 :  -59.583 deg ",
                               "t2 = Time of hour-line 2 :     9.000" + clock,
                               "a2 = Angle of hour-line 2 :  -23.694 deg ",
                               "t3 = Time of hour-line 3 :    12.000" + clock,
                               "a3 = Angle of hour-line 3 :    4.970 deg ",
                               "Solution :",
                               "Wall deviation :       -26.01 deg",
                               "Longitude Correction : -21:38",
                               "Latitude of Sundial :  47.26 deg",
                           }));

    BuildResultLinesTabM3(Caption);
    // The lengths end right after the number, without a unit or a trailing blank. A negative value
    // such as -59.000 fills seven of the eight places.
    EXPECT_EQ(ReportLines, (TextList{
                               "Vertical Sundial without Longitude Correction",
                               "Input Values:",
                               "t1 = Time of hour-line 1 :     8.000" + clock,
                               "s1 = Length of hour-line 1:  -59.000",
                               "t2 = Time of hour-line 2 :    14.000" + clock,
                               "s2 = Length of hour-line 2:   38.500",
                               "eps = Angle of Equinoctial line : -13.000 deg ",
                               " ",
                               "Solution :",
                               "Wall deviation :       -25.90 deg",
                               "Latitude of Sundial :  47.10 deg",
                               "Longitude Correction : 0:03",
                               "Shadow on Substyle at:  9:47",
                           }));
}

TEST_F(ReportTest, ResultLinesInGermanAndWithEmptyResults)
{
    language = Language::German;
    // Returns the name in angle brackets, so a composed line reveals which caption was read for
    // it.
    const auto onlyCaptions = [](const std::string& name) {
        // The result labels are empty, as after a changed input.
        for (const char* result : {"L1Decl", "L1LKorr", "L1Lat2"})
            if (name == result)
                return std::string();
        return "<" + name + ">";
    };
    BuildResultLinesTabM1(onlyCaptions);
    ASSERT_EQ(ReportLines.size(), 12u);
    EXPECT_EQ(ReportLines[1], "Eingabewerte:");
    // The German units have no trailing blank, unlike the English one for degrees.
    EXPECT_EQ(ReportLines[2], "<LStuWi3>   6.000 Uhr");
    EXPECT_EQ(ReportLines[3], "<LStuLi3> -59.583 Grad");
    EXPECT_EQ(ReportLines[8], "L\xC3\xB6sung :");
    // An empty result leaves its caption standing alone; the line is not dropped, so the sheet
    // keeps its 12 lines.
    EXPECT_EQ(ReportLines[9], "<Label1>");
    EXPECT_EQ(ReportLines[10], "<Label5>");
    EXPECT_EQ(ReportLines[11], "<Label2>");
}

TEST_F(ReportTest, ResultSheetPositions)
{
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        if (page == 1)
            BuildResultLinesTabM1(Caption);
        else if (page == 2)
            BuildResultLinesTabM2(Caption);
        else
            BuildResultLinesTabM3(Caption);
        RecordingCanvas canvas;
        PrintResultSheet(canvas, ReportLines);

        const auto texts = canvas.OpsOf(CanvasOpKind::TextOut);
        ASSERT_EQ(texts.size(), ReportLines.size());
        EXPECT_EQ(texts[0].Text, ReportLines[0]);
        EXPECT_EQ(texts[0].Height, 48);
        EXPECT_EQ(texts[0].Y1, 145);
        // A second canvas measures the title at its own height, since the printing canvas was left
        // in the smaller font.
        RecordingCanvas ruler;
        ruler.SetFont("MS Serif", true, true, 48);
        EXPECT_EQ(texts[0].X1, 900 - ruler.TextWidth(ReportLines[0]) / 2);
        if (page != 2) {  // 45 characters of 28.8
            EXPECT_EQ(texts[0].X1, 900 - 1296 / 2);
        }
        for (std::size_t i = 1; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].Text, ReportLines[i]);
            EXPECT_EQ(texts[i].Height, 40);
            // The two headings stand 100 units further left than the other lines. Their indices
            // are the same on all three pages thanks to the blank lines that pad short input
            // lists.
            EXPECT_EQ(texts[i].X1, i == 1 || i == 8 ? 200 : 300);
            EXPECT_EQ(texts[i].Y1, 145 + static_cast<int>(i + 1) * 44);
        }
        EXPECT_EQ(canvas.FindText("Input Values:")->Y1, 233);
        EXPECT_EQ(canvas.FindText("Solution :")->Y1, 541);
        EXPECT_EQ(canvas.Ops().back().Kind, CanvasOpKind::EndJob);
        EXPECT_TRUE(canvas.OpsOf(CanvasOpKind::NewPage).empty());
        if (page == 3) {
            // The extra result of the third page takes the last line a sheet has room for, at 145
            // + 572 = 717.
            EXPECT_EQ(texts.back().Y1, 145 + 13 * 44);
        }
    }
}

// Lines beyond index 12 are left out without an error or a new sheet: of 16 lines, 13 are drawn
// and the last three are lost. A short list is printed as it is, with no padding.
TEST_F(ReportTest, ResultSheetPrintsNoMoreThanTwelveLinesBelowTheTitle)
{
    RecordingCanvas canvas;
    TextList lines;
    for (int i = 0; i < 16; ++i)
        lines.push_back("line " + std::to_string(i));
    PrintResultSheet(canvas, lines);
    const auto texts = canvas.OpsOf(CanvasOpKind::TextOut);
    ASSERT_EQ(texts.size(), 13u);
    EXPECT_EQ(texts.back().Text, "line 12");

    RecordingCanvas few;
    PrintResultSheet(few, TextList{"title", "Input Values:", "a"});
    EXPECT_EQ(few.OpsOf(CanvasOpKind::TextOut).size(), 3u);
}

// The expected positions in the other tests rest on these metrics: a character is 0.6 of the font
// height wide, 24 units at 40 and 28.8 at 48.
TEST(RecordingCanvasTest, FixedPitchMetrics)
{
    RecordingCanvas canvas;
    canvas.SetFont("MS Serif", true, true, 40);
    EXPECT_EQ(canvas.TextHeight("123"), 40);
    EXPECT_EQ(canvas.TextWidth(" hh:mm "), 168);
    EXPECT_EQ(canvas.TextWidth(" hh:mm  dd.dddd  "), 408);
    // Umlauts are one character each.
    EXPECT_EQ(canvas.TextWidth("n\xC3\xA4" "chster"), 8 * 24);
    canvas.SetFont("MS Serif", true, true, 48);
    EXPECT_EQ(canvas.TextHeight("x"), 48);
    // Rounding happens once for the whole text: 16 * 28.8 = 460.8 becomes 461. Rounding each
    // character to 29 first would give 464.
    EXPECT_EQ(canvas.TextWidth("Vertical Sundial"), 461);

    // LineTo moves the pen along, so the second line starts where the first ended, without another
    // MoveTo.
    canvas.MoveTo(10, 20);
    canvas.LineTo(30, 40);
    canvas.LineTo(50, 40);
    const auto lines = canvas.OpsOf(CanvasOpKind::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::vector<int>({lines[0].X1, lines[0].Y1, lines[0].X2, lines[0].Y2}),
              std::vector<int>({10, 20, 30, 40}));
    EXPECT_EQ(std::vector<int>({lines[1].X1, lines[1].Y1, lines[1].X2, lines[1].Y2}),
              std::vector<int>({30, 40, 50, 40}));
}

} // namespace

// Eight columns are written, time and angle of each group. Blanks around a field are removed,
// those inside a heading stay, and the dashes of an hour the sun cannot reach become an empty
// field. Row 3 is empty and ends the table, so the text in row 4 must not appear.
TEST(HourLineTableCsv, TheGridsColumnsWithoutTheGapsAndWithoutBlanks)
{
    FakeGrid grid = FakeGrid::Rows(2);
    grid.Set(3, 1, "9:15");
    grid.Set(4, 1, "  -----  ");
    // Column 10 is the angle of the last group, so the second row needs six commas between a2 and
    // this value.
    grid.Set(10, 2, " -29.0773");
    grid.Set(2, 1, "gap");  // the narrow columns between the groups are no data
    grid.Set(0, 4, "left over");  // after the first empty row: not part of the table
    EXPECT_EQ(HourLineTableCsv(grid.Reader(), 47),
              "Time [hh;mm],deg  [dd.dddd],Time [hh;mm],deg  [dd.dddd],Time [hh;mm],deg  [dd.dddd],"
              "Time [hh;mm],deg  [dd.dddd]\r\n"
              "r1,a1,9:15,,,,,\r\n"
              "r2,a2,,,,,,-29.0773\r\n");
}

// The first column of every second row is blank. Such a row must still be written and must not be
// taken for the end of the table: three hours give six rows.
TEST(HourLineTableCsv, TenMinutesTakeTwoRowsAnHour)
{
    const FakeGrid grid = FakeGrid::HourTable(7, 9, 3);
    const std::string csv = HourLineTableCsv(grid.Reader(), 47);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        // The check has to stop the test. With no line end found, adding 2 would wrap round to
        // position 1 and the loop would not finish.
        ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
        lines.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 1u + 2 * 3);
    EXPECT_EQ(lines[1].substr(0, 5), "7:00,");
    EXPECT_EQ(lines[2].substr(0, 1), ",") << "the second row of an hour has no time in its first column";
    EXPECT_NE(lines[2].find("7:40,"), std::string::npos);
    // Index 0 is the heading and each hour takes two lines, so 9:00, the third hour, starts at 1 +
    // 2 * 2 = 5.
    EXPECT_EQ(lines[5].substr(0, 5), "9:00,");
    // Seven commas mean eight fields, so empty cells keep their place in a row. Counting works
    // because no field in this grid contains a comma.
    for (const std::string& line : lines)
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 7) << line;
}

TEST(HourLineTableCsv, AFieldWithACommaIsQuoted)
{
    FakeGrid grid = FakeGrid::Rows(1);
    grid.Set(0, 0, "Zeit, \"hh;mm\"");
    // The field is enclosed in quotes and each quote inside it is doubled. The comma at the end of
    // the expected text makes sure that the field closes there.
    const std::string quoted = "\"Zeit, \"\"hh;mm\"\"\",";
    EXPECT_EQ(HourLineTableCsv(grid.Reader(), 47).substr(0, quoted.size()), quoted);
}
