/*
 * Holds the one table that gives each pen its width, dash and colour, and the font with which
 * sheet texts are measured. InkOf reads its colour from StyleOf, so a change in the table reaches
 * the print canvas too. SheetTextWidth measures with SheetFont at one large size and scales the
 * result to millimetres; the wrapping of the legend, the choice of printed tiles and the placing
 * of the time all rest on it.
 */
#include "gui/hour_lines/sheet_style.h"

#include "gui/printing/qt_print_canvas.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

// Shared by the noon line and both halves of noon's analemma, which thus change colour together.
const QColor NoonRed(175, 0, 0);
const QColor DateBlue(20, 80, 190);

} // namespace

PenStyle StyleOf(SheetPen pen)
{
    // Without a default case, a compiler that checks enum switches can report a pen added to
    // SheetPen but not here.
    switch (pen) {
    case SheetPen::Face: return {0.5, LineDash::Solid, Qt::black};
    case SheetPen::Hour: return {0.35, LineDash::Solid, Qt::black};
    case SheetPen::PartHour: return {0.18, LineDash::Solid, QColor(70, 70, 70)};
    case SheetPen::Noon: return {0.7, LineDash::Solid, NoonRed};
    case SheetPen::Substyle: return {0.25, LineDash::DashDot, QColor(110, 110, 110)};
    // Long dashes: solid it would pass for an hour line in black and white.
    case SheetPen::DateLine: return {0.3, LineDash::LongDash, DateBlue};
    case SheetPen::Marker: return {0.25, LineDash::Solid, Qt::black};
    // The tiling sizes the bar on each printed sheet from the same constant.
    case SheetPen::ScaleBar: return {ScaleBarThickness, LineDash::Solid, Qt::black};
    case SheetPen::Tick: return {0.2, LineDash::Solid, Qt::black};
    case SheetPen::Legend: return {0.25, LineDash::Solid, Qt::black};
    // The two halves share width and colour; the dash alone tells them apart, here and for noon's
    // pair below.
    case SheetPen::AnalemmaDecemberToJune: return {0.35, LineDash::Solid, Qt::black};
    case SheetPen::AnalemmaJuneToDecember: return {0.35, LineDash::Dashed, Qt::black};
    case SheetPen::NoonAnalemmaDecemberToJune: return {0.6, LineDash::Solid, NoonRed};
    case SheetPen::NoonAnalemmaJuneToDecember: return {0.6, LineDash::Dashed, NoonRed};
    case SheetPen::ZodiacLine: return {0.3, LineDash::DashDotDot, QColor(0, 115, 125)};
    case SheetPen::MonthLine: return {0.25, LineDash::LongDash, QColor(30, 110, 40)};
    case SheetPen::CustomDateLine: return {0.4, LineDash::ShortDash, QColor(140, 30, 160)};
    case SheetPen::ItalianHour: return {0.3, LineDash::Dotted, QColor(165, 95, 0)};
    case SheetPen::BabylonianHour: return {0.3, LineDash::Dotted, QColor(0, 125, 70)};
    case SheetPen::Leader: return {0.18, LineDash::Solid, QColor(90, 90, 90)};
    case SheetPen::Shadow: return {0.6, LineDash::Solid, QColor(40, 40, 40)};
    case SheetPen::ShadowBand: return {0.15, LineDash::Solid, QColor(110, 110, 110)};
    case SheetPen::Nodus: return {0.4, LineDash::Solid, QColor(200, 80, 0)};
    case SheetPen::NodusTrack: return {0.35, LineDash::Solid, QColor(230, 120, 30)};
    // Wider than a day's column of the chart, so that neighbouring days
    // meet without a seam also where a screen shows a column below a pixel.
    case SheetPen::ChartSun: return {ChartDayWidth * 1.6, LineDash::Solid, QColor(255, 214, 102)};
    // As wide as ChartSun: 0.62 * 1.6 = 0.992 mm, so neighbouring columns overlap by 0.372 mm.
    case SheetPen::ChartNodus: return {ChartDayWidth * 1.6, LineDash::Solid, QColor(214, 120, 20)};
    case SheetPen::GnomonPlate: return {0.5, LineDash::Solid, Qt::black};
    case SheetPen::GnomonTab: return {0.35, LineDash::Dashed, Qt::black};
    case SheetPen::AngleMark: return {0.25, LineDash::Solid, QColor(90, 90, 90)};
    }
    // Reached only by a value that is none of the enumerators.
    return {0.25, LineDash::Solid, Qt::black};
}

InkColour InkOf(SheetPen pen)
{
    const QColor c = StyleOf(pen).Colour;
    // QColor gives components from 0 to 255, so the casts lose nothing; alpha is dropped.
    return {static_cast<unsigned char>(c.red()), static_cast<unsigned char>(c.green()),
            static_cast<unsigned char>(c.blue())};
}

QFont SheetFont(bool bold, int pixelSize)
{
    QFont font(QString::fromLatin1(SheetFontFamily));
    font.setBold(bold);
    // Without kerning or hinting, letter widths keep their proportions from size to size, on which
    // the scaling in SheetTextWidth relies.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Qt takes only sizes above zero, so a height rounded down to 0 becomes 1.
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

double SheetTextWidth(const QString& text, double height, bool bold)
{
    // The layout measures every label at many places; the metrics of the two
    // faces are made once. Never destroyed: they must not outlive the
    // application's font database at exit.
    struct Face {
        QFontMetricsF* Metrics;
        double Cell;
    };
    // Filled on the first call, so the Qt application must exist by then. Index 0 is the regular
    // face, 1 the bold.
    static const Face faces[2] = {
        {new QFontMetricsF(SheetFont(false, 1000)), CellHeight(SheetFont(false, 1000))},
        {new QFontMetricsF(SheetFont(true, 1000)), CellHeight(SheetFont(true, 1000))},
    };
    const Face& face = faces[bold ? 1 : 0];
    // `height` is that of the cell, not the font's pixel size: an advance of 2400 with a cell of
    // 1200 makes a text 3.5 mm high 7 mm wide. A cell of 0 gives width 0 instead of a division by
    // zero.
    return face.Cell > 0 ? face.Metrics->horizontalAdvance(text) * height / face.Cell : 0;
}

