// The print commands of the window: the printer set-up, the hour-line table
// and the result of the page shown.
#include "app/form1.h"
#include "app/widgets.h"
#include "printing/qt_print_canvas.h"
#include "printing/reports.h"

#include <QLabel>
#include <QTabWidget>

void TForm1::PrinterSetup1Click()
{
    RunPrinterDialog(this);
}

void TForm1::BitBtnDruckClick()
{
    const std::string title = lUhrtyp2->text().toStdString();
    const std::string sunOn = LSunOn->text().toStdString();
    PrintWithDialog(this, [&](PrintCanvas& canvas) {
        PrintHourLineReport(canvas, title, sunOn, [this](int column, int row) {
            return StrGrWinkel->Cell(column, row).toStdString();
        });
    });
}

void TForm1::PrintResult1Click()
{
    // Looks a label up by its object name; a name that no label carries gives an empty text
    // instead of a null access.
    const CaptionReader caption = [this](const std::string& name) {
        const auto* label = findChild<QLabel*>(QString::fromStdString(name));
        return label ? label->text().toStdString() : std::string();
    };
    // Emptied first, because the list is not local to this call and would still hold the lines of
    // an earlier page.
    ReportLines.clear();
    QWidget* page = PanB3->currentWidget();
    if (page == TabM1)
        BuildResultLinesTabM1(caption);
    else if (page == TabM2)
        BuildResultLinesTabM2(caption);
    else if (page == TabM3)
        BuildResultLinesTabM3(caption);
    // This page is printed by the hour-line table's own command, which opens the dialog itself, so
    // the handler returns before PrintWithDialog would run a second time.
    if (page == TabM4) {
        BitBtnDruckClick();
        return;
    }
    PrintWithDialog(this, [](PrintCanvas& canvas) { PrintResultSheet(canvas, ReportLines); });
}
