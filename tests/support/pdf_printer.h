// A print dialog that prints into an A4 PDF file in a folder of its own,
// for as long as the object lives; the PDF's text is read back with
// pdftotext (poppler-utils).
#pragma once

#include "gui/printing/qt_print_canvas.h"

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class PdfPrinter {
public:
    PdfPrinter() : path_(dir_.filePath("out.pdf"))
    {
        previous_ = SetPrinterDialogRunner([this](QWidget*, QPrinter& printer) {
            ++dialogs_;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path_);
            printer.setPageSize(QPageSize(QPageSize::A4));
            return accept_;
        });
    }
    ~PdfPrinter() { SetPrinterDialogRunner(previous_); }
    PdfPrinter(const PdfPrinter&) = delete;
    PdfPrinter& operator=(const PdfPrinter&) = delete;

    // The dialog is cancelled from now on.
    void Cancel() { accept_ = false; }

    const QString& Path() const { return path_; }
    int Dialogs() const { return dialogs_; }

    QString Text() const
    {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", path_, "-"});
        pdftotext.waitForFinished(30000);
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

private:
    QTemporaryDir dir_;
    QString path_;
    bool accept_ = true;
    int dialogs_ = 0;
    PrinterDialogRunner previous_;
};
