// The dial sheet saved as a PDF page of its own size or as SVG in
// millimetres, each written whole or not at all.
#include "gui/hour_lines/dial_sheet.h"

#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/file_writing.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>

#include <cmath>

namespace {

bool PrintSheetPdf(const DialSheet& sheet, const QString& fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setDocName(sheet.Title);
    printer.setPageSize(QPageSize(sheet.Size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QtPrintCanvas canvas;
    if (!canvas.Begin(printer))
        return false;
    DrawSheetOnCanvas(canvas, sheet, 0, 0);
    canvas.EndJob();
    return true;
}

} // namespace

bool SaveSheetPdf(const DialSheet& sheet, const QString& fileName)
{
    // Qt's printer writes to a name of its own.
    return WriteThroughTemporaryFile(fileName,
                                     [&sheet](const QString& temporary) { return PrintSheetPdf(sheet, temporary); });
}

bool SaveSheetSvg(const DialSheet& sheet, const QString& fileName)
{
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    // 254 dots per inch: a tenth of a millimetre per dot; the viewBox is the
    // same size in millimetres, so that the drawing's units are millimetres.
    const QSize dots(static_cast<int>(std::lround(sheet.Size.width() * 10)),
                     static_cast<int>(std::lround(sheet.Size.height() * 10)));
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setResolution(254);
    generator.setSize(dots);
    generator.setViewBox(QRectF(0, 0, dots.width() / 10.0, dots.height() / 10.0));
    generator.setTitle(sheet.Title);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    PaintSheet(painter, sheet);
    painter.end();
    return WriteWholeFile(fileName, svg.data());
}
