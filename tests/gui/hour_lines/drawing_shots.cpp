// Pictures of the dial drawing for a look by eye: the window for a
// horizontal, a vertical declining and an inclining dial, and for each the
// printed sheets (A4, as PDF), the PDF page, the SVG, the DXF file and the
// coordinates window with its printout. Run under a display, xvfb-run or the
// offscreen platform:
//   drawing_shots <folder>
#include "tests/support/window_parts.h"
#include "gui/shared/messages.h"
#include "gui/shared/widgets.h"
#include "core/dial_parameters.h"
#include "gui/hour_lines/coordinates_window.h"
#include "gui/hour_lines/dial_drawing_window.h"
#include "gui/hour_lines/gnomon_sheet.h"
#include "gui/hour_lines/sheet_dxf.h"
#include "gui/printing/qt_print_canvas.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// Pending layout and paint events have to run first, or the picture could show the window before
// its last change. The path is printed so that a run lists what it wrote.
void Save(QWidget& window, const QString& path)
{
    QApplication::processEvents();
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// Draws the file through Qt's own SVG reader, so the picture shows what was written and not what
// the sheet holds in memory.
void RenderSvg(const QString& svg, const QString& png)
{
    QSvgRenderer renderer(svg);
    const QSizeF size = renderer.viewBoxF().size();  // mm
    // A view box of 500 by 400 mm becomes 2000 by 1600 pixels.
    QImage image((size * 4).toSize(), QImage::Format_RGB32);  // 4 pixels per mm
    // A new QImage holds undefined pixels, and parts the SVG does not paint would show them.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    // Finishes the painting before the image is saved.
    painter.end();
    image.save(png);
    std::printf("%s\n", qPrintable(png));
}

// One dial and how to draw it, filled by position in the table in main.
struct Shot {
    const char* Name;
    int Type;  // item of the dial-type group
    double Latitude, Declination, Inclination;
    DrawingOptions Options;
    // Whether the interface is switched to German for this shot and back to English after it.
    bool German;
    double Overlap = 0;  // mm, of the A4 print
};

// Takes the options by value and returns the changed copy, so that the calls can be nested inside
// the table of shots.
DrawingOptions WithCalendar(DrawingOptions options, const CalendarChoices& calendar)
{
    options.Calendar = calendar;
    return options;
}

DrawingOptions WithThickness(DrawingOptions options, double thickness)
{
    options.GnomonThickness = thickness;
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before the first widget is made.
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    // Messages go to the output instead of a dialog, which would stop the run until someone closed
    // it.
    SetMessageDisplay([](const std::string& text, const std::string&, MsgIcon) {
        std::printf("message: %s\n", text.c_str());
    });
    TForm1 form;
    form.show();
    QApplication::processEvents();

    // Inner braces give width, height, whether the foot is centred, the foot, the gnomon's length
    // and the calendar. Two rows depend on the latitude of 47.25: the polar face is inclined by
    // the same 47.25 and so lies parallel to the earth's axis, the equatorial one by 90 - 47.25 =
    // 42.75 towards north.
    const Shot shots[] = {
        {"horizontal", 0, 47.25, 0, 0, {500, 400, false, {250, 120}, 60, {}}, false},
        {"vertical_declining", 1, 47.25, -26, 90, {450, 500, false, {225, 330}, 100, {}}, false},
        {"inclining", 2, 47.25, -26, 57.2, {450, 450, true, {}, 100, {}}, true},
        {"north_wall", 1, 50, 180, 90, {500, 350, false, {250, 300}, 80, {}}, false},
        {"southern_horizontal", 0, -33.9, 0, 0, {500, 400, false, {250, 280}, 60, {}}, false},
        {"polar", 2, 47.25, 0, 47.25, {500, 300, true, {}, 60, {}}, false},
        {"equatorial", 2, 47.25, 180, 42.75, {400, 400, true, {}, 60, {}}, false},
        {"small_vertical", 1, 47.25, 10, 90, {150, 120, false, {75, 90}, 30, {}}, false},
        {"wall_600x450", 1, 47.25, 0, 90, {600, 450, false, {300, 380}, 100, {}}, false},
        {"zone_time_zodiac", 1, 47.25, -26, 90,
         WithCalendar({600, 450, false, {300, 380}, 100, {}},
                      {DrawingTime::Zone, AnalemmaPart::Whole, true, DateLineSet::Zodiac, true, 8, 15,
                       OldHourCount::Italian, 2026}),
         false, 10},
        {"south_east_wall_zone", 1, 47.25, -45, 90,
         WithCalendar({600, 450, false, {300, 380}, 100, {}},
                      {DrawingTime::Zone, AnalemmaPart::Whole, true, DateLineSet::Zodiac, true, 8, 15,
                       OldHourCount::Italian, 2026}),
         false},
        {"mean_time_half", 0, 47.25, 0, 0,
         WithCalendar({500, 400, false, {250, 120}, 60, {}},
                      {DrawingTime::LocalMean, AnalemmaPart::DecemberToJune, false, DateLineSet::MonthStarts, false, 1,
                       1, OldHourCount::Babylonian, 2026}),
         true},
        // A thick style plate: each half of the day's lines moved to its side.
        {"thick_vertical", 1, 47.25, 0, 90, WithThickness({450, 400, false, {225, 330}, 100, {}}, 12), false},
        {"thick_declining_zone", 1, 47.25, -26, 90,
         WithThickness(WithCalendar({600, 450, false, {300, 380}, 100, {}},
                                    {DrawingTime::Zone, AnalemmaPart::Whole, false, DateLineSet::SolsticesAndEquinoxes,
                                     false, 8, 15, OldHourCount::Italian, 2026}),
                       10),
         true},
    };
    QDir(folder).mkpath(".");
    const auto pageField = [&form](const char* name) { return Control<QLineEdit>(form, name); };
    QAction* german = Control<QAction>(form, "GErman1");
    QAction* english = Control<QAction>(form, "English1");
    for (const Shot& shot : shots) {
        // Switched before the drawing window is asked for, so that the drawing is made in this
        // language.
        if (shot.German)
            german->trigger();
        const std::pair<QLineEdit*, double> fields[] = {
            {pageField("EdLat"), shot.Latitude}, {pageField("EdDekl"), shot.Declination},
            {pageField("EdInkl"), shot.Inclination}};
        for (const auto& [field, value] : fields) {
            // Setting the text from code does not count as leaving the field, so the handler that
            // would run then is called by hand.
            field->setText(QString::number(value));
            form.TabM4->EdExit4(field);
        }
        // The click handler is likewise called directly. Calculation follows the inputs, and the
        // drawing follows the calculation.
        Control<RadioGroup>(form, "Rg4")->SetItemIndex(shot.Type);
        form.TabM4->Rg4Click();
        form.TabM4->BitBtnCalculate();
        form.TabM4->BitBtnDrawClick();
        // Looked up after the draw click, which is what brings up the window.
        DialDrawingWindow& window = *Control<DialDrawingWindow>(form, "DialDrawingWindow");
        window.SetOptions(shot.Options);
        // Set in each round, 0 included, so that the overlap of an earlier shot does not carry
        // over.
        Control<QDoubleSpinBox>(window, "DrawOverlap")->setValue(shot.Overlap);
        const QString stem = QDir(folder).filePath(shot.Name);
        Save(window, stem + "_window.png");

        SaveSheetPdf(window.Sheet(), stem + ".pdf");
        SaveSheetSvg(window.Sheet(), stem + ".svg");
        RenderSvg(stem + ".svg", stem + "_svg.png");
        // Stands in for the printer dialog: it sets the printer to write a PDF and returns true,
        // as if the user had accepted. It holds stem by reference and is valid only within this
        // round.
        SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(stem + "_a4.pdf");
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            printer.setPageMargins(QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter);
            return true;
        });
        window.PrintClick();
        std::printf("%s\n", qPrintable(stem + "_a4.pdf"));

        SaveSheetDxf(window.Sheet(), stem + ".dxf");
        // The style plate to cut, on its own sheet.
        const DialSheet plate = BuildGnomonSheet(window.Drawing());
        // The plate goes through the same three formats as the dial, under names of its own.
        SaveGnomonPdf(plate, stem + "_gnomon.pdf");
        SaveGnomonSvg(plate, stem + "_gnomon.svg");
        RenderSvg(stem + "_gnomon.svg", stem + "_gnomon_svg.png");
        SaveGnomonDxf(plate, stem + "_gnomon.dxf");
        window.CoordinatesClick();
        CoordinatesWindow& coordinates = *Control<CoordinatesWindow>(window, "CoordinatesWindow");
        Save(coordinates, stem + "_coordinates.png");
        // Replaced before the next print, which would otherwise write over the A4 sheets under
        // their file name.
        SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(stem + "_coordinates.pdf");
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            return true;
        });
        coordinates.PrintClick();
        std::printf("%s\n", qPrintable(stem + "_coordinates.pdf"));
        // The card is made only when the window offers it. With the button disabled no file is
        // written and none is listed.
        if (Control<QPushButton>(window, "DrawEotCard")->isEnabled()) {
            SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(stem + "_card.pdf");
                printer.setPageSize(QPageSize(QPageSize::A4));
                printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
                return true;
            });
            window.EotCardClick();
            std::printf("%s\n", qPrintable(stem + "_card.pdf"));
        }
        // Back to English, so that the next shot starts from the same state whatever its flag.
        if (shot.German)
            english->trigger();
    }
    // The last runner refers to a stem that ended with the loop, so it is taken out before
    // anything could call it.
    SetPrinterDialogRunner(nullptr);
    return 0;
}
