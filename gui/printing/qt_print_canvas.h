// The print canvas on a real printer (or a PDF file) through Qt, and the
// printer dialog that the print commands show first.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>

#include <functional>

#include "printing/canvas.h"

class QPen;
class QPrinter;
class QWidget;

// Height of a font's character cell (ascent and descent), the measure by
// which the print canvas sizes fonts.
double CellHeight(const QFont& font);

// Gives the pen the dash pattern of `dash`, in a painter whose units are
// `unitsPerMm` to the millimetre (Qt counts dashes in pen widths).
void SetDashes(QPen& pen, LineDash dash, double unitsPerMm);

// Draws on a QPrinter in page units of 0.1 mm with the origin at the top-left
// corner of the printable area. "MS Serif" is drawn as FreeMono, a
// fixed-pitch serif face whose character cell is exactly its em.
class QtPrintCanvas : public PrintCanvas {
public:
    QtPrintCanvas();
    ~QtPrintCanvas() override;

    // Opens the job on the printer and sets up the page coordinates; false
    // when the printer cannot be opened or has no usable page. A failed
    // Begin leaves no job open.
    bool Begin(QPrinter& printer);
    bool IsActive() const { return painter_.isActive(); }

    void SetFont(const std::string& family, bool bold, bool fixedPitch, int height) override;
    void SetBrushClear() override;
    void SetPenBlack() override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    using PrintCanvas::SetLine;
    void SetLine(double width, LineDash dash, InkColour colour) override;
    void SetTextColour(InkColour colour) override;
    void Polyline(const std::vector<PagePoint>& points) override;
    void SetClip(int x1, int y1, int x2, int y2) override;
    void ClearClip() override;
    void NewPage() override;
    // Ends the job; does nothing when none is open.
    void EndJob() override;
    int PageWidth() const override { return pageWidth_; }
    int PageHeight() const override { return pageHeight_; }

private:
    QPrinter* printer_ = nullptr;
    QPainter painter_;
    QFont font_;
    QColor textColour_ = Qt::black;
    QPointF penPosition_;
    int pageWidth_ = 0, pageHeight_ = 0;
};

// Opens a job on the printer with the 0.1 mm page system. When that fails it
// shows the printer warning (in the language of LangIndex), leaves no job
// open and returns false; the caller then draws nothing.
bool StartPrintJob(QPrinter& printer, QtPrintCanvas& canvas);

// The printer, paper and orientation chosen in the printer dialog; kept for
// every later job of the run.
QPrinter& CurrentPrinter();

// Shows the printer dialog for `printer`; true when the user confirmed it.
using PrinterDialogRunner = std::function<bool(QWidget* parent, QPrinter& printer)>;

// Installs another dialog (tests answer it themselves; nullptr restores the
// print dialog) and returns the one that was installed before.
PrinterDialogRunner SetPrinterDialogRunner(PrinterDialogRunner runner);

// Shows the printer dialog on CurrentPrinter(); true when confirmed.
bool RunPrinterDialog(QWidget* parent);

// One print command: the printer dialog (cancel: nothing happens, nothing is
// said), then the job on CurrentPrinter(), `draw`, and the end of the job
// unless `draw` ended it itself.
void PrintWithDialog(QWidget* parent, const std::function<void(PrintCanvas&)>& draw);
