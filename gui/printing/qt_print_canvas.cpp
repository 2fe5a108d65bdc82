/*
 * Prints through a QPainter on a QPrinter, taking coordinates in tenths of a millimetre.
 * PrintWithDialog runs the whole sequence: the installed dialog, StartPrintJob on the shared
 * printer, the caller's drawing, then EndJob. Begin sets the scale that the drawing calls rely on,
 * and those calls put nothing on paper unless a job is open. Text is laid out on a grid ten times
 * finer, and its measurements are rounded back to page units. The printer and the dialog runner
 * sit in function statics, so they outlast single jobs.
 */
#include "gui/printing/qt_print_canvas.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPen>
#include <QPolygonF>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <memory>

#include "gui/shared/messages.h"
#include "text/texts.h"

namespace {

// Text is drawn in hundredths of a millimetre, ten times finer than the page
// units, because font sizes snap to whole units.
constexpr double TextScale = 10.0;

int ToPageUnits(double textUnits) { return static_cast<int>(std::lround(textUnits / TextScale)); }

bool ShowPrintDialog(QWidget* parent, QPrinter& printer)
{
    // The dialog works on the caller's printer itself, so the accepted choices stay in it for the
    // job that follows.
    QPrintDialog dialog(&printer, parent);
    // The reports always print all their sheets.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    return dialog.exec() == QDialog::Accepted;
}

PrinterDialogRunner& DialogRunner()
{
    static PrinterDialogRunner runner = ShowPrintDialog;
    return runner;
}

std::unique_ptr<QPrinter>& PrinterHolder()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

} // namespace

QtPrintCanvas::QtPrintCanvas()
{
    // No "MS Serif" here; FreeMono (fonts-freefont-ttf) is a fixed-pitch
    // serif face whose cell height is its em.
    static const bool substituted = [] {
        QFont::insertSubstitution("MS Serif", "FreeMono");
        return true;
    }();
    (void)substituted;
}

QtPrintCanvas::~QtPrintCanvas() { EndJob(); }

bool QtPrintCanvas::Begin(QPrinter& printer)
{
    printer.setFullPage(false);  // origin at the printable area
    if (!painter_.begin(&printer))
        return false;
    const int dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    // The painter is already active here, so it has to be ended before the failure is returned.
    if (dpiX <= 0 || dpiY <= 0 || area.isEmpty()) {
        painter_.end();
        return false;
    }
    printer_ = &printer;
    // An inch is 254 page units; at 600 dpi one unit spans about 2.36 device pixels.
    painter_.scale(dpiX / 254.0, dpiY / 254.0);
    // Rounded down so that the reported size does not exceed the printable area: 189.97 mm gives
    // 1899 units.
    pageWidth_ = static_cast<int>(std::floor(area.width() * 10.0));
    pageHeight_ = static_cast<int>(std::floor(area.height() * 10.0));
    SetBrushClear();
    SetPenBlack();
    return true;
}

double CellHeight(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return metrics.ascent() + metrics.descent();
}

void SetDashes(QPen& pen, LineDash dash, double unitsPerMm)
{
    // An empty list leaves the pen's style as it was, which is solid when SetLine calls.
    const std::vector<double> lengths = DashLengthsMm(dash);
    if (lengths.empty())
        return;
    QList<qreal> inWidths;
    // A 2 mm dash at 10 units per mm with a pen 4 units wide becomes 5 pen widths, so the pen
    // needs its width before this runs. The lower bound of 0.01 keeps a pen of width zero from
    // dividing by zero.
    for (double length : lengths)
        inWidths << length * unitsPerMm / std::max(pen.widthF(), 0.01);
    pen.setDashPattern(inWidths);
}

void QtPrintCanvas::SetFont(const std::string& family, bool bold, bool fixedPitch, int height)
{
    QFont font(QString::fromStdString(family));
    font.setBold(bold);
    font.setFixedPitch(fixedPitch);
    if (fixedPitch)
        font.setStyleHint(QFont::TypeWriter);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);

    // The height asked for is that of the character cell; size the em so
    // that ascent and descent together give it, whatever face was found.
    constexpr int probe = 1000;
    font.setPixelSize(probe);
    // If the probe's cell measures 1200 pixels, the em is 1000/1200 of the cell, so a height of 40
    // units gives 400 * 0.833, or 333 pixels.
    const double cell = CellHeight(font);
    const double emPerCell = cell > 0 ? probe / cell : 1.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height * TextScale * emPerCell))));
    font_ = font;
    // Choosing a font resets the colour, so SetTextColour has to come after SetFont.
    textColour_ = Qt::black;
}

void QtPrintCanvas::SetTextColour(InkColour colour)
{
    textColour_ = QColor(colour.Red, colour.Green, colour.Blue);
}

void QtPrintCanvas::SetBrushClear()
{
    painter_.setBrush(Qt::NoBrush);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void QtPrintCanvas::SetPenBlack()
{
    // One page unit wide: 0.1 mm. With the square cap Qt's PDF output draws a
    // one-unit line a tenth of a device pixel thin.
    painter_.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

void QtPrintCanvas::TextOut(int x, int y, const std::string& text)
{
    if (!painter_.isActive())
        return;
    // Save and restore confine the finer scale and the text pen to this call, so the line pen and
    // the page units are back for the next one.
    painter_.save();
    painter_.scale(1.0 / TextScale, 1.0 / TextScale);
    painter_.setFont(font_);
    painter_.setPen(textColour_);
    // drawText anchors the baseline; the cell's top goes to y.
    const QFontMetricsF metrics(font_, painter_.device());
    painter_.drawText(QPointF(x * TextScale, y * TextScale + metrics.ascent()),
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    painter_.restore();
}

int QtPrintCanvas::TextWidth(const std::string& text)
{
    // Needs only the font and no open job, so text can be measured beforehand.
    const QFontMetricsF metrics(font_);
    return ToPageUnits(
        metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
}

int QtPrintCanvas::TextHeight(const std::string&)
{
    const QFontMetricsF metrics(font_);
    return ToPageUnits(metrics.ascent() + metrics.descent());
}

void QtPrintCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (painter_.isActive())
        painter_.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void QtPrintCanvas::MoveTo(int x, int y) { penPosition_ = QPointF(x, y); }

void QtPrintCanvas::LineTo(int x, int y)
{
    const QPointF to(x, y);
    if (painter_.isActive())
        painter_.drawLine(penPosition_, to);
    penPosition_ = to;
}

void QtPrintCanvas::SetLine(double width, LineDash dash, InkColour colour)
{
    QPen pen(QColor(colour.Red, colour.Green, colour.Blue), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    // Qt counts dash lengths in pen widths; these are page units (0.1 mm).
    SetDashes(pen, dash, 10.0);
    painter_.setPen(pen);
}

void QtPrintCanvas::Polyline(const std::vector<PagePoint>& points)
{
    if (!painter_.isActive() || points.size() < 2)
        return;
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PagePoint& p : points)
        polygon << QPointF(p.X, p.Y);
    painter_.drawPolyline(polygon);
    // A LineTo after this continues from the last point; a list of fewer than two points leaves
    // the position alone.
    penPosition_ = polygon.back();
}

void QtPrintCanvas::SetClip(int x1, int y1, int x2, int y2)
{
    if (painter_.isActive())
        painter_.setClipRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void QtPrintCanvas::ClearClip()
{
    if (painter_.isActive())
        painter_.setClipping(false);
}

void QtPrintCanvas::NewPage()
{
    // Cleared first, since the painter's clip would otherwise carry over to the new sheet.
    ClearClip();
    if (painter_.isActive() && printer_)
        printer_->newPage();
}

void QtPrintCanvas::EndJob()
{
    // The painter must finish before the printer pointer is dropped. A second call finds it
    // inactive, which lets the destructor call this after an explicit end.
    if (painter_.isActive())
        painter_.end();
    printer_ = nullptr;
}

bool StartPrintJob(QPrinter& printer, QtPrintCanvas& canvas)
{
    if (canvas.Begin(printer))
        return true;
    ShowMessage(GeneralText(5), BoxCaption(BoxWarning), MsgIcon::Warning);
    return false;
}

QPrinter& CurrentPrinter()
{
    std::unique_ptr<QPrinter>& printer = PrinterHolder();
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Gone before the application, as the window is.
        qAddPostRoutine([] { PrinterHolder().reset(); });
    }
    return *printer;
}

PrinterDialogRunner SetPrinterDialogRunner(PrinterDialogRunner runner)
{
    PrinterDialogRunner previous = DialogRunner();
    // An empty runner would throw when called, so the print dialog takes its place.
    DialogRunner() = runner ? std::move(runner) : PrinterDialogRunner(ShowPrintDialog);
    return previous;
}

bool RunPrinterDialog(QWidget* parent) { return DialogRunner()(parent, CurrentPrinter()); }

void PrintWithDialog(QWidget* parent, const std::function<void(PrintCanvas&)>& draw)
{
    if (!RunPrinterDialog(parent))
        return;
    // A local canvas: if `draw` throws, its destructor still ends the job.
    QtPrintCanvas canvas;
    if (!StartPrintJob(CurrentPrinter(), canvas))
        return;
    draw(canvas);
    canvas.EndJob();
}
