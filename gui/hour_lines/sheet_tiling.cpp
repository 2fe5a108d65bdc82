// The dial sheet printed at full size over as many printed sheets as it
// needs, each with crop marks, its number and a 100 mm scale bar.
#include "gui/hour_lines/dial_sheet.h"

#include "gui/hour_lines/sheet_style.h"
#include "printing/canvas.h"
#include "text/texts.h"

#include <algorithm>
#include <cmath>

namespace {

// Printed sheets, page units (0.1 mm): margins for the crop marks, and the
// strip below the drawing for the sheet's number and its scale bar.
constexpr int SideMargin = 80;
constexpr int TopMargin = 80;
constexpr int BottomStrip = 220;
constexpr int CropGap = 20, CropLength = 50;
constexpr int StripIndent = 100;  // clear of the crop marks at the left corner

QString Tr(int row) { return QString::fromStdString(DrawingText(row)); }

// Where each printed sheet's scale bar lies, in page units.
QRectF TileScaleBar(const SheetTiling& t)
{
    const double bottom = t.Top + t.Height;
    return QRectF(t.Left + StripIndent, bottom + 110 - ScaleBarThickness * 5, ScaleBarLength * 10,
                  ScaleBarThickness * 10);
}

} // namespace

SheetTiling TileSheet(const DialSheet& sheet, int pageWidth, int pageHeight)
{
    SheetTiling t{};
    t.Left = SideMargin;
    t.Top = TopMargin;
    t.Width = std::max(100, pageWidth - 2 * SideMargin);
    t.Height = std::max(100, pageHeight - TopMargin - BottomStrip);
    t.Columns = std::max(1, static_cast<int>(std::ceil(sheet.Size.width() * 10 / t.Width - 1e-9)));
    t.Rows = std::max(1, static_cast<int>(std::ceil(sheet.Size.height() * 10 / t.Height - 1e-9)));
    return t;
}

void PrintSheetTiled(PrintCanvas& canvas, const DialSheet& sheet)
{
    const SheetTiling t = TileSheet(sheet, canvas.PageWidth(), canvas.PageHeight());
    const int total = t.Columns * t.Rows;
    const int right = t.Left + t.Width, bottom = t.Top + t.Height;
    int number = 0;
    for (int row = 0; row < t.Rows; ++row)
        for (int column = 0; column < t.Columns; ++column) {
            if (number++ > 0)
                canvas.NewPage();
            canvas.SetClip(t.Left, t.Top, right, bottom);
            DrawSheetOnCanvas(canvas, sheet, t.Left - column * static_cast<double>(t.Width),
                              t.Top - row * static_cast<double>(t.Height));
            canvas.ClearClip();

            // Crop marks on the lines along which the sheets are cut and joined.
            canvas.SetLine(1.5, LineDash::Solid);
            for (int x : {t.Left, right})
                for (int y : {t.Top, bottom}) {
                    const int sx = x == t.Left ? -1 : 1, sy = y == t.Top ? -1 : 1;
                    canvas.Polyline({{double(x + sx * CropGap), double(y)}, {double(x + sx * (CropGap + CropLength)), double(y)}});
                    canvas.Polyline({{double(x), double(y + sy * CropGap)}, {double(x), double(y + sy * (CropGap + CropLength))}});
                }

            canvas.SetFont(SheetFontFamily, false, false, 35);
            canvas.TextOut(t.Left + StripIndent, bottom + 30,
                           Tr(DrawSheetNumber).arg(number).arg(total).arg(row + 1).arg(column + 1).toStdString());
            const QRectF bar = TileScaleBar(t);
            const double barY = bar.center().y();
            canvas.SetLine(bar.height(), LineDash::Solid);
            canvas.Polyline({{bar.left(), barY}, {bar.right(), barY}});
            canvas.SetLine(2, LineDash::Solid);
            for (int mm = 0; mm <= 100; mm += 10)
                canvas.Polyline({{bar.left() + mm * 10, bar.bottom()}, {bar.left() + mm * 10, bar.bottom() + (mm % 50 == 0 ? 30 : 15)}});
            canvas.TextOut(static_cast<int>(bar.left()), static_cast<int>(bar.bottom() + 40),
                           Tr(DrawSheetScaleLabel).toStdString());
            canvas.SetPenBlack();
        }
}

