// The 1:1 print over several sheets on the recording canvas: how many
// sheets it takes on which paper, that none of them carries only the face's
// edge, that the assembly map shows exactly the sheets printed, and the
// progress and stop of a long print.
#include "gui/hour_lines/dial_sheet.h"
#include "gui/hour_lines/sheet_print_job.h"
#include "tests/support/recording_canvas.h"
#include "text/texts.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Printable areas in page units (0.1 mm): the paper less its margins.
struct Paper {
    const char* Name;
    int Width, Height;  // upright
};
constexpr Paper A4{"A4", 1900, 2770};        // 210 x 297 mm, 10 mm margins
constexpr Paper A3{"A3", 2770, 4000};        // 297 x 420 mm, 10 mm margins
constexpr Paper Letter{"Letter", 2032, 2667};  // 8.5 x 11 in, 1/4 in margins

// The start-up dial of the hour-line page (a wall declining 26 degrees
// east) on a face of this size, laid out for the printed sheets.
DialSheet PrintedSheet(double width, double height)
{
    const DialParameters dial =
        MakeDialParameters(DefaultDialData(), DefaultDialType, DefaultStartHour, DefaultEndHour);
    DrawingOptions options;
    options.FaceWidth = width;
    options.FaceHeight = height;
    return BuildDialSheet(BuildDialDrawing(dial, options), false);
}

// Whether a line of the dial other than the face's edge, or one of its
// labels, reaches into the tile: the lines followed in steps of 0.05 mm.
bool CarriesDial(const DialSheet& sheet, const QRectF& tile)
{
    const QRectF inside = tile.adjusted(0.05, 0.05, -0.05, -0.05);
    for (const SheetStroke& stroke : sheet.Strokes) {
        if (stroke.Pen == SheetPen::Face)
            continue;
        for (std::size_t i = 1; i < stroke.Points.size(); ++i) {
            const QPointF a = stroke.Points[i - 1], b = stroke.Points[i];
            if (!inside.intersects(QRectF(a, b).normalized().adjusted(-0.01, -0.01, 0.01, 0.01)))
                continue;
            const int steps = static_cast<int>(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) / 0.05)) + 1;
            for (int k = 0; k <= steps; ++k)
                if (inside.contains(a + (b - a) * (double(k) / steps)))
                    return true;
        }
    }
    for (const SheetText& text : sheet.Texts)
        if (!text.InLegend &&
            inside.intersects(QRectF(text.TopLeft, QSizeF(SheetTextWidth(text.Text, text.Height, text.Bold), text.Height))))
            return true;
    return false;
}

// The sheets a print needs by the model: the tiles that carry part of the
// dial, the legend's tile, and the legend's own sheet when it has one.
int ModelSheets(const DialSheet& sheet, const SheetTiling& t)
{
    int sheets = t.LegendOwnSheet ? 1 : 0;
    for (int row = 0; row < t.Rows; ++row)
        for (int column = 0; column < t.Columns; ++column)
            sheets += CarriesDial(sheet, t.Tile(row, column)) ||
                      (!t.LegendOwnSheet && row == t.LegendRow && column == t.LegendColumn);
    return sheets;
}

int PagesOf(const RecordingCanvas& canvas)
{
    return static_cast<int>(canvas.OpsOf(CanvasOpKind::NewPage).size()) + 1;
}

// How the count compares with the print before: every tile of the upright
// paper, and one sheet more for a legend without room.
enum class Before { OneSheet, Fewer, NoMore };

struct CountCase {
    const char* Name;
    double FaceWidth, FaceHeight;
    Paper Sheet;
    double Overlap;
    Before Expected;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.Name; }

class SheetCountTest : public ::testing::TestWithParam<CountCase> {};

// A wall of 800 x 600 mm on A4 took 15 sheets, some with nothing but the
// face's edge; a small face takes one.
INSTANTIATE_TEST_SUITE_P(
    Faces, SheetCountTest,
    ::testing::Values(CountCase{"small_face_a4", 150, 120, A4, 0, Before::OneSheet},
                      CountCase{"wall_800x600_a4", 800, 600, A4, 0, Before::Fewer},
                      CountCase{"wall_800x600_a4_overlap", 800, 600, A4, 10, Before::NoMore},
                      CountCase{"wall_800x600_a3", 800, 600, A3, 0, Before::NoMore},
                      CountCase{"strip_500x150_a4", 500, 150, A4, 0, Before::NoMore},
                      CountCase{"tall_400x900_letter", 400, 900, Letter, 0, Before::NoMore},
                      CountCase{"tall_400x900_letter_overlap", 400, 900, Letter, 20, Before::NoMore}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.Name); });

// Either way the paper lies, the count before the print is the sheets the
// print takes and the tiles that carry the dial; the count chosen is the
// smaller.
TEST_P(SheetCountTest, CountBeforeThePrintIsTheSheetsPrinted)
{
    const CountCase& c = GetParam();
    const DialSheet sheet = PrintedSheet(c.FaceWidth, c.FaceHeight);
    int fewest = 1 << 30, before = 0;
    for (const bool across : {false, true}) {
        SCOPED_TRACE(across ? "across" : "upright");
        const int width = across ? c.Sheet.Height : c.Sheet.Width, height = across ? c.Sheet.Width : c.Sheet.Height;
        const SheetTiling t = TileSheet(sheet, width, height, c.Overlap);
        const int count = SheetCount(sheet, width, height, c.Overlap);
        EXPECT_EQ(count, t.Sheets());
        EXPECT_EQ(count, ModelSheets(sheet, t));
        RecordingCanvas canvas(width, height);
        EXPECT_TRUE(PrintSheetTiled(canvas, sheet, c.Overlap));
        EXPECT_EQ(PagesOf(canvas), count);
        fewest = std::min(fewest, count);
        if (!across)
            before = t.Rows * t.Columns + (t.LegendOwnSheet ? 1 : 0);
    }
    switch (c.Expected) {
    case Before::OneSheet: EXPECT_EQ(fewest, 1); break;
    case Before::Fewer: EXPECT_LT(fewest, before); break;
    case Before::NoMore: EXPECT_LE(fewest, before); break;
    }
}

// The printer's paper is laid the way that needs fewer sheets, and stays as
// it is when both ways need as many.
TEST_P(SheetCountTest, PaperLiesTheWayThatNeedsFewerSheets)
{
    const CountCase& c = GetParam();
    const DialSheet sheet = PrintedSheet(c.FaceWidth, c.FaceHeight);
    const int upright = SheetCount(sheet, c.Sheet.Width, c.Sheet.Height, c.Overlap);
    const int across = SheetCount(sheet, c.Sheet.Height, c.Sheet.Width, c.Overlap);
    const std::map<std::string, QPageSize::PageSizeId> sizes = {
        {"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"Letter", QPageSize::Letter}};
    const double margin = std::string(c.Sheet.Name) == "Letter" ? 6.35 : 10;
    for (const QPageLayout::Orientation chosen : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(sizes.at(c.Sheet.Name)));
        printer.setPageOrientation(chosen);
        printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
        const int sheets = TurnPaperForFewestSheets(printer, sheet, c.Overlap);
        const QPageLayout::Orientation lies = printer.pageLayout().orientation();
        EXPECT_EQ(sheets, std::min(upright, across));
        if (upright == across) {
            EXPECT_EQ(lies, chosen);
        } else {
            EXPECT_EQ(lies, upright < across ? QPageLayout::Portrait : QPageLayout::Landscape);
        }
    }
}

// What one printed sheet shows: its number and place from the label under
// the drawing, and whether a line of the dial (not the face's edge at 0.5
// mm, nor the alignment crosses at 0.2 mm) or a label of it lies inside the
// part the sheet prints.
struct PrintedPage {
    int Number = 0, Row = 0, Column = 0;
    bool CarriesDial = false;
};

bool SegmentMeets(const CanvasOp& line, const QRect& area)
{
    const QPointF a(line.X1, line.Y1), b(line.X2, line.Y2);
    const QRectF inside = QRectF(area).adjusted(1, 1, -1, -1);
    const int steps = static_cast<int>(std::hypot(b.x() - a.x(), b.y() - a.y())) + 1;
    for (int k = 0; k <= steps; ++k)
        if (inside.contains(a + (b - a) * (double(k) / steps)))
            return true;
    return false;
}

std::vector<PrintedPage> ReadPages(const RecordingCanvas& canvas)
{
    std::vector<PrintedPage> pages(PagesOf(canvas));
    std::optional<QRect> clip;
    for (const CanvasOp& op : canvas.Ops()) {
        PrintedPage& page = pages[op.Page];
        switch (op.Kind) {
        case CanvasOpKind::SetClip: clip = QRect(QPoint(op.X1, op.Y1), QPoint(op.X2, op.Y2)); break;
        case CanvasOpKind::ClearClip:
        case CanvasOpKind::NewPage: clip.reset(); break;
        case CanvasOpKind::LineTo:
            if (clip && std::fabs(op.LineWidth - 5) > 1e-9 && std::fabs(op.LineWidth - 2) > 1e-9 && SegmentMeets(op, *clip))
                page.CarriesDial = true;
            break;
        case CanvasOpKind::TextOut: {
            // A label counts where any of its box lies inside the part printed.
            const QRect box(op.X1, op.Y1, static_cast<int>(CodePointCount(op.Text) * 0.6 * op.Height) + 1,
                            std::max(op.Height, 1));
            if (clip && clip->adjusted(1, 1, -1, -1).intersects(box))
                page.CarriesDial = true;
            int number = 0, total = 0, row = 0, column = 0;
            if (!clip && std::sscanf(op.Text.c_str(), "Sheet %d of %d (row %d, column %d)", &number, &total, &row,
                                     &column) == 4)
                page = {number, row, column, page.CarriesDial};
            break;
        }
        default: break;
        }
    }
    return pages;
}

// No printed sheet without a line or label of the dial; the sheets left out
// carry none; the map of the sheets lists exactly the sheets printed, each
// in its row and column.
TEST(SheetTiling, EverySheetCarriesTheDialAndTheMapListsThem)
{
    for (const double overlap : {0.0, 10.0}) {
        SCOPED_TRACE(overlap);
        // A4 across: the top row's corners hold only the face's edge.
        const DialSheet sheet = PrintedSheet(800, 600);
        const SheetTiling t = TileSheet(sheet, A4.Height, A4.Width, overlap);
        ASSERT_LT(t.PrintedTiles, t.Rows * t.Columns) << "some tile holds only the face's edge";
        for (int row = 0; row < t.Rows; ++row)
            for (int column = 0; column < t.Columns; ++column)
                if (!t.IsPrinted(row, column)) {
                    EXPECT_FALSE(CarriesDial(sheet, t.Tile(row, column))) << row << " " << column;
                    EXPECT_EQ(t.SheetOf(row, column), 0);
                }

        RecordingCanvas canvas(A4.Height, A4.Width);
        ASSERT_TRUE(PrintSheetTiled(canvas, sheet, overlap));
        const std::vector<PrintedPage> pages = ReadPages(canvas);
        ASSERT_EQ(static_cast<int>(pages.size()), t.Sheets());
        std::map<int, std::pair<int, int>> places;  // sheet number: row and column
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const PrintedPage& page = pages[p];
            if (t.LegendOwnSheet && p + 1 == pages.size())
                continue;
            SCOPED_TRACE(p);
            EXPECT_EQ(page.Number, static_cast<int>(p) + 1);
            EXPECT_TRUE(page.CarriesDial);
            EXPECT_TRUE(t.IsPrinted(page.Row - 1, page.Column - 1));
            places[page.Number] = {page.Row - 1, page.Column - 1};
        }
        ASSERT_EQ(static_cast<int>(places.size()), t.PrintedTiles);

        // The map: the numbers below its heading, one per printed sheet,
        // standing to each other as their rows and columns do.
        const std::vector<CanvasOp> texts = canvas.OpsOf(CanvasOpKind::TextOut);
        const auto heading = std::find_if(texts.begin(), texts.end(),
                                          [](const CanvasOp& op) { return op.Text == "Where the sheets go:"; });
        ASSERT_NE(heading, texts.end());
        std::map<int, QPoint> cells;
        for (auto op = heading + 1; op != texts.end() && op->Page == heading->Page; ++op) {
            if (op->Text.empty() || op->Text.find_first_not_of("0123456789") != std::string::npos)
                continue;
            EXPECT_TRUE(cells.emplace(std::stoi(op->Text), QPoint(op->X1, op->Y1)).second) << op->Text;
        }
        std::set<int> numbers, printed;
        for (const auto& [number, cell] : cells)
            numbers.insert(number);
        for (const auto& [number, place] : places)
            printed.insert(number);
        EXPECT_EQ(numbers, printed);
        for (const auto& [a, cellA] : cells)
            for (const auto& [b, cellB] : cells) {
                if (!places.count(a) || !places.count(b))
                    continue;
                const auto [rowA, columnA] = places.at(a);
                const auto [rowB, columnB] = places.at(b);
                // Numbers stand centred in their cells: a digit more moves one a little.
                const auto order = [](int d, int cell) { return d == 0 ? std::abs(cell) <= 25 : (d > 0) == (cell > 25); };
                EXPECT_TRUE(order(columnB - columnA, cellB.x() - cellA.x())) << a << " " << b;
                EXPECT_TRUE(order(rowB - rowA, cellB.y() - cellA.y())) << a << " " << b;
            }
    }
}

// The progress hears of every sheet with the count known before the print;
// answered false, the print stops after that sheet.
TEST(SheetTiling, ProgressSeesEverySheetAndStopsThePrint)
{
    const DialSheet sheet = PrintedSheet(800, 600);
    const int total = SheetCount(sheet, A4.Width, A4.Height);
    ASSERT_GT(total, 3);

    RecordingCanvas whole(A4.Width, A4.Height);
    std::vector<std::pair<int, int>> heard;
    EXPECT_TRUE(PrintSheetTiled(whole, sheet, 0, [&](int done, int all) {
        heard.emplace_back(done, all);
        EXPECT_EQ(PagesOf(whole), done) << "called when the sheet is drawn";
        return true;
    }));
    ASSERT_EQ(static_cast<int>(heard.size()), total);
    for (int i = 0; i < total; ++i)
        EXPECT_EQ(heard[i], std::make_pair(i + 1, total));
    EXPECT_TRUE(whole.OpsOf(CanvasOpKind::EndJob).empty()) << "the caller ends the job";

    RecordingCanvas stopped(A4.Width, A4.Height);
    int calls = 0;
    EXPECT_FALSE(PrintSheetTiled(stopped, sheet, 0, [&](int done, int) {
        ++calls;
        return done < 2;
    }));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(PagesOf(stopped), 2);
    EXPECT_EQ(stopped.Ops().back().Page, 1) << "nothing drawn after the second sheet";
    const std::vector<CanvasOp> frames = stopped.OpsOf(CanvasOpKind::TextOut);
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const CanvasOp& op) {
        return op.Page == 1 && op.Text.rfind("Sheet 2 of " + std::to_string(total), 0) == 0;
    }));
}

} // namespace
