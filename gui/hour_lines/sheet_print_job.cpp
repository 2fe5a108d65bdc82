#include "gui/hour_lines/sheet_print_job.h"

#include "gui/hour_lines/dial_sheet.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/messages.h"
#include "text/drawing_calendar_texts.h"

#include <QPageLayout>
#include <QPrinter>
#include <QProgressDialog>

#include <algorithm>
#include <cmath>

namespace {

QString Cal(int row) { return QString::fromStdString(TextOf(CalendarTexts, row)); }

// Sheets of the print on this paper lying this way, from its printable
// area in page units as the print canvas takes it.
int SheetsOn(QPageLayout layout, QPageLayout::Orientation orientation, const DialSheet& sheet, double overlap)
{
    layout.setOrientation(orientation);
    const QRectF area = layout.paintRect(QPageLayout::Millimeter);
    return SheetCount(sheet, static_cast<int>(std::floor(area.width() * 10.0)),
                      static_cast<int>(std::floor(area.height() * 10.0)), overlap);
}

// Lays the paper back the way the printer dialog left it, for the prints
// that follow (the printer is kept for the whole run).
class PaperLaidBack {
public:
    explicit PaperLaidBack(QPrinter& printer) : printer_(printer), orientation_(printer.pageLayout().orientation()) {}
    ~PaperLaidBack() { printer_.setPageOrientation(orientation_); }
    PaperLaidBack(const PaperLaidBack&) = delete;
    PaperLaidBack& operator=(const PaperLaidBack&) = delete;

private:
    QPrinter& printer_;
    QPageLayout::Orientation orientation_;
};

} // namespace

int TurnPaperForFewestSheets(QPrinter& printer, const DialSheet& sheet, double overlap)
{
    printer.setFullPage(false);  // as the print canvas opens it: the area inside the margins
    const QPageLayout layout = printer.pageLayout();
    const QPageLayout::Orientation lying = layout.orientation();
    const QPageLayout::Orientation turned =
        lying == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (SheetsOn(layout, turned, sheet, overlap) < SheetsOn(layout, lying, sheet, overlap))
        printer.setPageOrientation(turned);
    const QPageLayout now = printer.pageLayout();
    return SheetsOn(now, now.orientation(), sheet, overlap);
}

void PrintSheetWithDialog(QWidget* parent, const DialSheet& sheet, double overlap)
{
    if (!RunPrinterDialog(parent))
        return;
    QPrinter& printer = CurrentPrinter();
    const PaperLaidBack laidBack(printer);
    const int sheets = TurnPaperForFewestSheets(printer, sheet, overlap);
    if (sheets > ManySheets) {
        const QString paper = printer.pageLayout().pageSize().name();
        const Question question{Cal(CalManySheetsQuestion).arg(sheets).arg(paper).toStdString(),
                                BoxCaption(BoxWarning), Cal(CalPrintSheets).toStdString(),
                                Cal(CalPrintCancel).toStdString()};
        if (!AskYesNo(question))
            return;
    }
    QtPrintCanvas canvas;
    if (!StartPrintJob(printer, canvas))
        return;
    QProgressDialog progress(Cal(CalPrintProgress).arg(1).arg(sheets), Cal(CalPrintCancel), 0, sheets, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    // Stopped, the job still ends with the sheets done: Qt withdraws no
    // job begun on a PDF file.
    PrintSheetTiled(canvas, sheet, overlap, [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setLabelText(Cal(CalPrintProgress).arg(std::min(done + 1, total)).arg(total));
        progress.setValue(done);  // lets the window answer while it shows
        return !progress.wasCanceled();
    });
    canvas.EndJob();
}
