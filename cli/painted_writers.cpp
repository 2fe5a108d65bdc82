/*
 * Saves drawings, gnomon sheets and printouts to files with Qt, for a command line that starts
 * without a Qt application. SheetPainters hands out three functions, and each of them makes sure
 * that the application exists before it builds or paints anything. The drawing functions build a
 * sheet and pick the saver by format, while the printout function lets its caller paint on a
 * canvas over a PDF printer.
 */
#include "cli/painted_writers.h"

#include "gui/hour_lines/dial_sheet.h"
#include "gui/hour_lines/gnomon_sheet.h"
#include "gui/hour_lines/sheet_dxf.h"
#include "gui/printing/qt_print_canvas.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>

namespace {

QPageSize PageSizeOf(Paper paper)
{
    switch (paper) {
    case Paper::A3: return QPageSize(QPageSize::A3);
    case Paper::Letter: return QPageSize(QPageSize::Letter);
    case Paper::Legal: return QPageSize(QPageSize::Legal);
    // A4 also serves as the result for a value outside the list, which is why it stands after the
    // switch.
    case Paper::A4: break;
    }
    return QPageSize(QPageSize::A4);
}

bool SaveDrawing(const DialDrawing& drawing, DrawingFormat format, const std::string& file)
{
    // The sheet the window shows and saves, legend and scale bar included.
    const DialSheet sheet = BuildDialSheet(drawing);
    const QString name = QString::fromStdString(file);
    switch (format) {
    case DrawingFormat::Svg: return SaveSheetSvg(sheet, name);
    case DrawingFormat::Dxf: return SaveSheetDxf(sheet, name);
    case DrawingFormat::Pdf: break;
    }
    return SaveSheetPdf(sheet, name);
}

bool SaveGnomon(const DialDrawing& drawing, DrawingFormat format, const std::string& file)
{
    const DialSheet sheet = BuildGnomonSheet(drawing);
    const QString name = QString::fromStdString(file);
    switch (format) {
    case DrawingFormat::Svg: return SaveGnomonSvg(sheet, name);
    case DrawingFormat::Dxf: return SaveGnomonDxf(sheet, name);
    case DrawingFormat::Pdf: break;
    }
    return SaveGnomonPdf(sheet, name);
}

// As a print command prints after its dialog, on a printer set to PDF.
bool SavePrintout(const std::function<void(PrintCanvas&)>& draw, Paper paper, const std::string& file)
{
    QPrinter printer(QPrinter::HighResolution);
    // The format is set outright, so a PDF is written whatever the suffix of the file.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    printer.setPageSize(PageSizeOf(paper));
    QtPrintCanvas canvas;
    if (!canvas.Begin(printer))
        return false;
    draw(canvas);
    canvas.EndJob();
    // The job must be ended first, as that completes the file. Its mere existence would prove
    // nothing, because staging has already created it empty; only its size shows that something
    // was written.
    return QFileInfo(QString::fromStdString(file)).size() > 0;
}

} // namespace

// Both are defined here because the header only declares QGuiApplication, and destroying the
// unique_ptr needs the full type.
SheetPainters::SheetPainters() = default;
SheetPainters::~SheetPainters() = default;

void SheetPainters::MakeApplication()
{
    // Qt allows one application object in a process, so one that exists already is used, whoever
    // made it.
    if (QCoreApplication::instance())
        return;
    // Qt reads the variable while the application is constructed, so it must be set before that. A
    // variable that is set but empty counts as not set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps referring to argc and argv after the constructor, so they are members and not local
    // variables.
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

PaintedWriters SheetPainters::Writers()
{
    PaintedWriters writers;
    // The application is made inside each function and not in Writers(), so an export of text
    // outputs alone never starts one.
    writers.Drawing = [this](const DialDrawing& drawing, DrawingFormat format, const std::string& file) {
        MakeApplication();
        return SaveDrawing(drawing, format, file);
    };
    writers.Gnomon = [this](const DialDrawing& drawing, DrawingFormat format, const std::string& file) {
        MakeApplication();
        return SaveGnomon(drawing, format, file);
    };
    writers.Printout = [this](const std::function<void(PrintCanvas&)>& draw, Paper paper, const std::string& file) {
        MakeApplication();
        return SavePrintout(draw, paper, file);
    };
    return writers;
}
