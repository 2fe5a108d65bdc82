// The dial sheet painted with a painter in millimetres (screen and SVG) and
// drawn on a print canvas in page units.
#include "gui/hour_lines/dial_sheet.h"

#include "gui/hour_lines/sheet_style.h"
#include "gui/printing/qt_print_canvas.h"
#include "printing/canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Em of the sheet font per height of its character cell.
double EmPerCell(bool bold)
{
    // Measured at 1000 pixels so that rounding to whole pixels hardly affects the ratio; a cell of
    // zero height gives 1.0 rather than a division by zero.
    const double cell = CellHeight(SheetFont(bold, 1000));
    return cell > 0 ? 1000 / cell : 1.0;
}

} // namespace

// The painter must already be scaled so that one unit is a millimetre. Pens thinner than
// minPenWidth are widened to it, and the painter's state is restored at the end.
void PaintSheet(QPainter& painter, const DialSheet& sheet, double minPenWidth)
{
    painter.save();
    for (const SheetStroke& stroke : sheet.Strokes) {
        if (stroke.Points.size() < 2)
            continue;
        const PenStyle style = StyleOf(stroke.Pen);
        const double width = std::max(style.Width, minPenWidth);
        QPen pen(style.Colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        SetDashes(pen, style.Dash, 1.0);
        painter.setPen(pen);
        painter.drawPolyline(QPolygonF(QList<QPointF>(stroke.Points.begin(), stroke.Points.end())));
    }
    // Text in hundredths of a millimetre: font sizes are whole pixels.
    for (const SheetText& text : sheet.Texts) {
        // Text 3.5 mm high needs a cell of 350 units, which the em ratio turns into a pixel size;
        // the 0.01 scale below brings it back to 3.5 mm.
        const QFont font = SheetFont(text.Bold, static_cast<int>(std::lround(text.Height * 100 * EmPerCell(text.Bold))));
        painter.save();
        painter.translate(text.TopLeft);
        painter.scale(0.01, 0.01);
        painter.setFont(font);
        painter.setPen(StyleOf(text.Pen).Colour);
        // drawText places the baseline, so the ascent moves it down until the cell's top sits at
        // TopLeft.
        painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), text.Text);
        painter.restore();
    }
    painter.restore();
}

// left and top are in tenths of a millimetre, only is in sheet millimetres; a null only draws the
// whole sheet.
void DrawSheetOnCanvas(PrintCanvas& canvas, const DialSheet& sheet, double left, double top, bool withLegend,
                       const QRectF& only)
{
    // Beyond the widest pen and a glyph's overhang, mm.
    constexpr double Reach = 2.0;
    // Widening also matters for a level or upright line: its bounds have no height or width, and
    // intersects would never report a hit.
    const auto away = [&only](const QRectF& bounds) {
        return !only.isNull() && !only.intersects(bounds.adjusted(-Reach, -Reach, Reach, Reach));
    };
    for (const SheetStroke& stroke : sheet.Strokes) {
        if (away(QPolygonF(QList<QPointF>(stroke.Points.begin(), stroke.Points.end())).boundingRect()))
            continue;
        const PenStyle style = StyleOf(stroke.Pen);
        canvas.SetLine(style.Width * 10, style.Dash, InkOf(stroke.Pen));
        std::vector<PagePoint> points;
        points.reserve(stroke.Points.size());
        // With left at 100, a point at 12.3 mm lands at 223.
        for (const QPointF& p : stroke.Points)
            points.push_back({left + p.x() * 10, top + p.y() * 10});
        canvas.Polyline(points);
    }
    canvas.SetBrushClear();
    for (const SheetText& text : sheet.Texts) {
        // Legend texts are skipped by their flag, the rest by their measured box.
        if ((text.InLegend && !withLegend) ||
            away(QRectF(text.TopLeft, QSizeF(SheetTextWidth(text.Text, text.Height, text.Bold), text.Height))))
            continue;
        canvas.SetFont(SheetFontFamily, text.Bold, false, static_cast<int>(std::lround(text.Height * 10)));
        canvas.SetTextColour(InkOf(text.Pen));
        canvas.TextOut(static_cast<int>(std::lround(left + text.TopLeft.x() * 10)),
                       static_cast<int>(std::lround(top + text.TopLeft.y() * 10)), text.Text.toStdString());
    }
    // Otherwise the last stroke's pen would remain set after the return.
    canvas.SetPenBlack();
}

