// The dial sheet printed at full size over as many printed sheets as the
// face needs, each with crop marks, its number and a 100 mm scale bar; none
// for a part of the face with nothing on it but its edge; the legend with a
// map of the printed sheets where a sheet has room for it, else on a sheet
// of its own; alignment crosses where the sheets overlap.
#include "gui/hour_lines/dial_sheet.h"

#include "gui/hour_lines/sheet_style.h"
#include "printing/canvas.h"
#include "text/drawing_calendar_texts.h"
#include "text/texts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Printed sheets, page units (0.1 mm): margins for the crop marks, and the
// strip below the drawing for the sheet's number and its scale bar.
constexpr int SideMargin = 80;
constexpr int TopMargin = 80;
constexpr int BottomStrip = 220;
constexpr int CropGap = 20, CropLength = 50;
constexpr int StripIndent = 100;  // clear of the crop marks at the left corner

// The printed legend, mm: reading size whatever the dial's, kept clear of
// the face and of the tile's edges.
constexpr double LegendText = 3.5;
constexpr double LegendTitle = 4.2;
constexpr double LineStep = 1.45;
constexpr double FaceRim = 3.0;     // around the face, for its outline and markers
constexpr double LegendGap = 6.0;   // between the face and the legend
constexpr double EdgePad = 3.0;     // between the legend and a tile's edge
constexpr double MapCell = 10.0;    // widest cell of the map
constexpr double MapWidth = 70.0;   // widest map

QString Tr(int row) { return QString::fromStdString(DrawingText(row)); }
QString Cal(int row) { return QString::fromStdString(TextOf(CalendarTexts, row)); }

// Where each printed sheet's scale bar lies, in page units.
QRectF TileScaleBar(const SheetTiling& t)
{
    const double bottom = t.Top + t.Height;
    return QRectF(t.Left + StripIndent, bottom + 110 - ScaleBarThickness * 5, ScaleBarLength * 10,
                  ScaleBarThickness * 10);
}

// Words of `text` in lines no wider than `width` mm.
std::vector<QString> Wrapped(const QString& text, double height, bool bold, double width)
{
    std::vector<QString> lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && SheetTextWidth(longer, height, bold) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines.push_back(line);
    return lines;
}

// The legend as printed: its lines wrapped to `width` mm, the note on the
// overlap, and the map of the sheets with their numbers. Coordinates from
// the block's top-left corner, mm.
struct PrintedLegend {
    std::vector<SheetText> Texts;
    std::vector<SheetStroke> Strokes;
    QSizeF Size;
};

PrintedLegend LayOutLegend(const DialSheet& sheet, const SheetTiling& t, double width)
{
    PrintedLegend legend;
    double y = 0, widest = 0;
    const auto add = [&](const QString& text, bool bold) {
        const double h = bold ? LegendTitle : LegendText;
        for (const QString& line : Wrapped(text, h, bold, width)) {
            legend.Texts.push_back({QPointF(0, y), h, bold, line, SheetPen::Marker, true});
            widest = std::max(widest, SheetTextWidth(line, h, bold));
            y += h * LineStep;
        }
    };
    for (const LegendLine& line : sheet.Legend)
        add(line.Text, line.Bold);
    if (t.Overlap > 0)
        add(Cal(CalOverlapNote).arg(QString::number(t.Overlap, 'f', 0)), false);
    y += LegendText * 0.5;
    add(Cal(CalAssemblyMap), false);

    // The printed tiles in their places, numbered as printed.
    const double cellWidth = std::min(MapCell, MapWidth / t.Columns);
    const double cellHeight = cellWidth * t.Height / t.Width;
    const double numberHeight = std::min(LegendText, cellHeight * 0.6);
    for (int row = 0; row < t.Rows; ++row)
        for (int column = 0; column < t.Columns; ++column) {
            if (!t.IsPrinted(row, column))
                continue;
            const QRectF cell(column * cellWidth, y + row * cellHeight, cellWidth, cellHeight);
            legend.Strokes.push_back(
                {SheetPen::Tick, {cell.topLeft(), cell.topRight(), cell.bottomRight(), cell.bottomLeft(), cell.topLeft()}});
            const QString number = QString::number(t.SheetOf(row, column));
            legend.Texts.push_back({cell.center() - QPointF(SheetTextWidth(number, numberHeight, false) / 2,
                                                            numberHeight / 2),
                                    numberHeight, false, number, SheetPen::Marker, true});
        }
    widest = std::max(widest, t.Columns * cellWidth);
    y += t.Rows * cellHeight;
    legend.Size = QSizeF(widest, y);
    return legend;
}

// The part of a tile no other tile prints, less a pad along its edges.
QRectF OwnPart(const SheetTiling& t, int row, int column)
{
    const QRectF tile = t.Tile(row, column);
    return tile.adjusted(column > 0 ? t.Overlap + EdgePad : EdgePad, row > 0 ? t.Overlap + EdgePad : EdgePad,
                         column + 1 < t.Columns ? -t.Overlap - EdgePad : -EdgePad,
                         row + 1 < t.Rows ? -t.Overlap - EdgePad : -EdgePad);
}

// Tries the room below and beside the face on the tiles of the last row and
// the last column, the corner first; on the tiles printed anyway before
// the others, which the legend adds to the print.
void PlaceLegend(const DialSheet& sheet, SheetTiling& t)
{
    std::vector<std::pair<int, int>> edge;
    for (int column = t.Columns - 1; column >= 0; --column)
        edge.emplace_back(t.Rows - 1, column);
    for (int row = t.Rows - 2; row >= 0; --row)
        edge.emplace_back(row, t.Columns - 1);
    std::vector<std::pair<int, int>> tiles;
    for (const bool printed : {true, false})
        for (const auto& [row, column] : edge)
            if (t.IsPrinted(row, column) == printed)
                tiles.emplace_back(row, column);
    for (const auto& [row, column] : tiles) {
        const QRectF own = OwnPart(t, row, column);
        const QRectF rooms[] = {
            QRectF(QPointF(own.left(), std::max(own.top(), t.Covered.bottom() + LegendGap)), own.bottomRight()),
            QRectF(QPointF(std::max(own.left(), t.Covered.right() + LegendGap), own.top()), own.bottomRight()),
        };
        for (const QRectF& room : rooms) {
            if (room.width() < 40 || room.height() < 20)
                continue;
            const PrintedLegend legend = LayOutLegend(sheet, t, room.width());
            if (legend.Size.width() <= room.width() && legend.Size.height() <= room.height()) {
                t.LegendOwnSheet = false;
                t.LegendRow = row;
                t.LegendColumn = column;
                t.Printed[row * t.Columns + column] = true;
                t.LegendAt = room.topLeft();
                t.LegendWidth = room.width();
                t.LegendSize = legend.Size;
                return;
            }
        }
    }
    // A sheet of its own, shrunk when even that is too small.
    t.LegendOwnSheet = true;
    t.LegendWidth = t.Width / 10.0 - 2 * EdgePad;
    const PrintedLegend legend = LayOutLegend(sheet, t, t.LegendWidth);
    t.LegendSize = legend.Size;
    t.LegendScale = std::min(1.0, (t.Height / 10.0 - 2 * EdgePad) / std::max(legend.Size.height(), 1.0));
}

// A line or label that only touches a tile (mm) is no part of it.
constexpr double Touch = 0.01;

// The first and last of `count` intervals [origin + k step, origin + k step
// + size] that [from, to] reaches into; first > last when none.
std::pair<int, int> Reached(double from, double to, double origin, double step, double size, int count)
{
    const int first = static_cast<int>(std::floor((from + Touch - origin - size) / step)) + 1;
    const int last = static_cast<int>(std::ceil((to - Touch - origin) / step)) - 1;
    return {std::max(first, 0), std::min(last, count - 1)};
}

// Marks the tiles the dial's lines and labels fall on; the face's edge and
// the legend's texts, which the tiles do not carry, do not count.
class TileMarker {
public:
    explicit TileMarker(SheetTiling& t)
        : t_(t), width_(t.Width / 10.0), height_(t.Height / 10.0), stepX_(width_ - t.Overlap),
          stepY_(height_ - t.Overlap)
    {
        t_.Printed.assign(static_cast<std::size_t>(t.Rows) * t.Columns, false);
    }

    void Mark(const DialSheet& sheet)
    {
        for (const SheetStroke& stroke : sheet.Strokes)
            if (stroke.Pen != SheetPen::Face)
                for (std::size_t i = 1; i < stroke.Points.size(); ++i)
                    Segment(stroke.Points[i - 1], stroke.Points[i]);
        for (const SheetText& text : sheet.Texts)
            if (!text.InLegend)
                Box(QRectF(text.TopLeft, QSizeF(SheetTextWidth(text.Text, text.Height, text.Bold), text.Height)));
    }

private:
    std::pair<int, int> Columns(double from, double to) const
    {
        return Reached(from, to, t_.Covered.left(), stepX_, width_, t_.Columns);
    }
    std::pair<int, int> Rows(double from, double to) const
    {
        return Reached(from, to, t_.Covered.top(), stepY_, height_, t_.Rows);
    }

    void Segment(QPointF a, QPointF b)
    {
        const auto [first, last] = Columns(std::min(a.x(), b.x()), std::max(a.x(), b.x()));
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        for (int column = first; column <= last; ++column) {
            // The part of the segment within the column's strip.
            double t0 = 0, t1 = 1;
            if (dx != 0) {
                const double left = t_.Covered.left() + column * stepX_;
                const double u0 = (left - a.x()) / dx, u1 = (left + width_ - a.x()) / dx;
                t0 = std::max(t0, std::min(u0, u1));
                t1 = std::min(t1, std::max(u0, u1));
            }
            if (t0 > t1)
                continue;
            const double y0 = a.y() + t0 * dy, y1 = a.y() + t1 * dy;
            const auto [top, bottom] = Rows(std::min(y0, y1), std::max(y0, y1));
            for (int row = top; row <= bottom; ++row)
                t_.Printed[row * t_.Columns + column] = true;
        }
    }

    void Box(const QRectF& box)
    {
        const auto [first, last] = Columns(box.left(), box.right());
        const auto [top, bottom] = Rows(box.top(), box.bottom());
        for (int row = top; row <= bottom; ++row)
            for (int column = first; column <= last; ++column)
                t_.Printed[row * t_.Columns + column] = true;
    }

    SheetTiling& t_;
    double width_, height_, stepX_, stepY_;
};

// Alignment crosses at the middle of each strip that two sheets share, two
// along each shared edge of a pair; mm on the dial sheet.
std::vector<QPointF> AlignmentMarks(const SheetTiling& t)
{
    std::vector<QPointF> marks;
    if (t.Overlap <= 0)
        return marks;
    for (int row = 0; row < t.Rows; ++row)
        for (int column = 0; column < t.Columns; ++column) {
            const QRectF tile = t.Tile(row, column);
            if (column + 1 < t.Columns)
                for (double f : {0.25, 0.75})
                    marks.emplace_back(tile.right() - t.Overlap / 2, tile.top() + f * tile.height());
            if (row + 1 < t.Rows)
                for (double f : {0.25, 0.75})
                    marks.emplace_back(tile.left() + f * tile.width(), tile.bottom() - t.Overlap / 2);
        }
    return marks;
}

void DrawAlignmentMark(PrintCanvas& canvas, QPointF centre, double arm, double left, double top)
{
    const auto page = [&](QPointF p) { return PagePoint{left + p.x() * 10, top + p.y() * 10}; };
    canvas.SetLine(2, LineDash::Solid);
    canvas.Polyline({page(centre - QPointF(arm, 0)), page(centre + QPointF(arm, 0))});
    canvas.Polyline({page(centre - QPointF(0, arm)), page(centre + QPointF(0, arm))});
    std::vector<PagePoint> ring;
    for (int i = 0; i <= 36; ++i) {
        const double a = 2 * std::numbers::pi * i / 36;
        ring.push_back(page(centre + QPointF(0.5 * arm * std::cos(a), 0.5 * arm * std::sin(a))));
    }
    canvas.Polyline(ring);
}

void DrawLegend(PrintCanvas& canvas, const PrintedLegend& legend, double left, double top, double scale)
{
    for (const SheetStroke& stroke : legend.Strokes) {
        canvas.SetLine(StyleOf(stroke.Pen).Width * 10, LineDash::Solid);
        std::vector<PagePoint> points;
        for (const QPointF& p : stroke.Points)
            points.push_back({left + p.x() * 10 * scale, top + p.y() * 10 * scale});
        canvas.Polyline(points);
    }
    for (const SheetText& text : legend.Texts) {
        canvas.SetFont(SheetFontFamily, text.Bold, false, static_cast<int>(std::lround(text.Height * 10 * scale)));
        canvas.TextOut(static_cast<int>(std::lround(left + text.TopLeft.x() * 10 * scale)),
                       static_cast<int>(std::lround(top + text.TopLeft.y() * 10 * scale)), text.Text.toStdString());
    }
}

// Crop marks, number and scale bar of one printed sheet.
void DrawSheetFrame(PrintCanvas& canvas, const SheetTiling& t, const QString& number, bool cropMarks)
{
    const int right = t.Left + t.Width, bottom = t.Top + t.Height;
    // Crop marks on the lines along which the sheets are cut and joined.
    canvas.SetLine(1.5, LineDash::Solid);
    if (cropMarks)
        for (int x : {t.Left, right})
            for (int y : {t.Top, bottom}) {
                const int sx = x == t.Left ? -1 : 1, sy = y == t.Top ? -1 : 1;
                canvas.Polyline({{double(x + sx * CropGap), double(y)}, {double(x + sx * (CropGap + CropLength)), double(y)}});
                canvas.Polyline({{double(x), double(y + sy * CropGap)}, {double(x), double(y + sy * (CropGap + CropLength))}});
            }

    canvas.SetFont(SheetFontFamily, false, false, 35);
    canvas.TextOut(t.Left + StripIndent, bottom + 30, number.toStdString());
    const QRectF bar = TileScaleBar(t);
    const double barY = bar.center().y();
    canvas.SetLine(bar.height(), LineDash::Solid);
    canvas.Polyline({{bar.left(), barY}, {bar.right(), barY}});
    canvas.SetLine(2, LineDash::Solid);
    for (int mm = 0; mm <= 100; mm += 10)
        canvas.Polyline({{bar.left() + mm * 10, bar.bottom()}, {bar.left() + mm * 10, bar.bottom() + (mm % 50 == 0 ? 30 : 15)}});
    canvas.TextOut(static_cast<int>(bar.left()), static_cast<int>(bar.bottom() + 40), Tr(DrawSheetScaleLabel).toStdString());
    canvas.SetPenBlack();
}

} // namespace

int SheetTiling::SheetOf(int row, int column) const
{
    if (!IsPrinted(row, column))
        return 0;
    const auto tile = Printed.begin() + row * Columns + column;
    return static_cast<int>(std::count(Printed.begin(), tile, true)) + 1;
}

QRectF SheetTiling::Tile(int row, int column) const
{
    return QRectF(Covered.left() + column * (Width / 10.0 - Overlap), Covered.top() + row * (Height / 10.0 - Overlap),
                  Width / 10.0, Height / 10.0);
}

SheetTiling TileSheet(const DialSheet& sheet, int pageWidth, int pageHeight, double overlap)
{
    SheetTiling t{};
    t.Left = SideMargin;
    t.Top = TopMargin;
    t.Width = std::max(100, pageWidth - 2 * SideMargin);
    t.Height = std::max(100, pageHeight - TopMargin - BottomStrip);
    t.Overlap = std::clamp(overlap, 0.0, std::min(t.Width, t.Height) / 20.0);
    t.Covered = sheet.Face.adjusted(-FaceRim, -FaceRim, FaceRim, FaceRim).united(sheet.Drawn);
    const auto count = [&](double length, int tile) {
        return std::max(1, static_cast<int>(std::ceil((length - t.Overlap) / (tile / 10.0 - t.Overlap) - 1e-9)));
    };
    t.Columns = count(t.Covered.width(), t.Width);
    t.Rows = count(t.Covered.height(), t.Height);
    t.LegendScale = 1;
    TileMarker(t).Mark(sheet);
    PlaceLegend(sheet, t);
    t.PrintedTiles = static_cast<int>(std::count(t.Printed.begin(), t.Printed.end(), true));
    return t;
}

int SheetCount(const DialSheet& sheet, int pageWidth, int pageHeight, double overlap)
{
    return TileSheet(sheet, pageWidth, pageHeight, overlap).Sheets();
}

bool PrintSheetTiled(PrintCanvas& canvas, const DialSheet& sheet, double overlap, const SheetProgress& progress)
{
    const SheetTiling t = TileSheet(sheet, canvas.PageWidth(), canvas.PageHeight(), overlap);
    const int total = t.Sheets();
    const int right = t.Left + t.Width, bottom = t.Top + t.Height;
    const PrintedLegend legend = LayOutLegend(sheet, t, t.LegendWidth);
    const std::vector<QPointF> marks = AlignmentMarks(t);
    const double arm = std::clamp(t.Overlap * 0.3, 1.0, 4.0);
    int done = 0;
    const auto sheetDone = [&] {
        ++done;
        return !progress || progress(done, total);
    };
    for (int row = 0; row < t.Rows; ++row)
        for (int column = 0; column < t.Columns; ++column) {
            if (!t.IsPrinted(row, column))
                continue;
            if (done > 0)
                canvas.NewPage();
            const QRectF tile = t.Tile(row, column);
            // Page units of the dial sheet's origin on this printed sheet.
            const double left = t.Left - tile.left() * 10, top = t.Top - tile.top() * 10;
            canvas.SetClip(t.Left, t.Top, right, bottom);
            DrawSheetOnCanvas(canvas, sheet, left, top, false, tile);
            for (const QPointF& mark : marks)
                if (tile.contains(mark))
                    DrawAlignmentMark(canvas, mark, arm, left, top);
            canvas.ClearClip();
            if (!t.LegendOwnSheet && row == t.LegendRow && column == t.LegendColumn)
                DrawLegend(canvas, legend, left + t.LegendAt.x() * 10, top + t.LegendAt.y() * 10, 1);
            DrawSheetFrame(canvas, t,
                           Tr(DrawSheetNumber).arg(t.SheetOf(row, column)).arg(total).arg(row + 1).arg(column + 1),
                           true);
            if (!sheetDone())
                return false;
        }
    if (t.LegendOwnSheet) {
        if (done > 0)
            canvas.NewPage();
        DrawLegend(canvas, legend, t.Left + EdgePad * 10, t.Top + EdgePad * 10, t.LegendScale);
        DrawSheetFrame(canvas, t, Cal(CalLegendSheetNumber).arg(total).arg(total), false);
        if (!sheetDone())
            return false;
    }
    return true;
}
