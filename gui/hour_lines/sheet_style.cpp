#include "gui/hour_lines/sheet_style.h"

#include "gui/printing/qt_print_canvas.h"

#include <QFontMetricsF>

#include <algorithm>

PenStyle StyleOf(SheetPen pen)
{
    switch (pen) {
    case SheetPen::Face: return {0.5, LineDash::Solid, Qt::black};
    case SheetPen::Hour: return {0.35, LineDash::Solid, Qt::black};
    case SheetPen::PartHour: return {0.18, LineDash::Solid, QColor(70, 70, 70)};
    case SheetPen::Noon: return {0.7, LineDash::Solid, QColor(175, 0, 0)};
    case SheetPen::Substyle: return {0.25, LineDash::DashDot, QColor(110, 110, 110)};
    case SheetPen::DateLine: return {0.3, LineDash::Solid, QColor(20, 80, 190)};
    case SheetPen::Marker: return {0.25, LineDash::Solid, Qt::black};
    case SheetPen::ScaleBar: return {ScaleBarThickness, LineDash::Solid, Qt::black};
    case SheetPen::Tick: return {0.2, LineDash::Solid, Qt::black};
    case SheetPen::Legend: return {0.25, LineDash::Solid, Qt::black};
    }
    return {0.25, LineDash::Solid, Qt::black};
}

QFont SheetFont(bool bold, int pixelSize)
{
    QFont font(QString::fromLatin1(SheetFontFamily));
    font.setBold(bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

double SheetTextWidth(const QString& text, double height, bool bold)
{
    const QFont font = SheetFont(bold, 1000);
    const double cell = CellHeight(font);
    return cell > 0 ? QFontMetricsF(font).horizontalAdvance(text) * height / cell : 0;
}

