// Pictures of the wall measurement for a look by eye: the hour-line page
// with its button, the window with the help's worked example in both
// languages, a summer-time measurement entered with the winter clock and its
// hint, the clock as a time zone, the rod with its lean, first light, equal
// shadows, a bad reading, the printout as PDF and the help page the window's
// Help button shows. Run under a display, xvfb-run or the offscreen platform:
//   measure_shots <folder>
#include "gui/measure/wall_measure_window.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/messages.h"
#include "tests/gui/measure/shadow_readings.h"
#include "tests/support/window_parts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QTableWidget>

#include <cstdio>

namespace {

// Pending events are handled first, so that layout and text changes made just before are in the
// picture. The window is rendered by grab, so it need not lie on top of others.
void Save(QWidget& window, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + ".png");
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// Fills a row from column 0 on, so three texts reach date, time and first value and later columns
// stay as they are. The row must already have its items, because item() gives null for an empty
// cell. Each cell is made current before its text changes, as when a user types there.
void Type(WallMeasureWindow& window, int row, const QStringList& cells)
{
    QTableWidget* table = Control<QTableWidget>(window, "MeasReadings");
    for (int column = 0; column < cells.size(); ++column) {
        table->setCurrentCell(row, column);
        table->item(row, column)->setText(cells[column]);
    }
}

// The enum's value serves as the list index, so the entries of the box must keep the order of
// ShadowMethod. setCurrentIndex sends no activated signal, and the handler is called directly.
void Choose(WallMeasureWindow& window, ShadowMethod method)
{
    Control<QComboBox>(window, "MeasMethod")->setCurrentIndex(static_cast<int>(method));
    window.MethodChosen();
}

// Looks the zone up by its stored data, such as "Europe/Oslo", and not by the text shown. An
// unknown name gives index -1, which leaves the box without a choice.
void ChooseZone(WallMeasureWindow& window, const QString& zone)
{
    QComboBox* zones = Control<QComboBox>(window, "MeasTimeZone");
    zones->setCurrentIndex(zones->findData(zone));
    window.ZoneChosen();
}

void SetField(WallMeasureWindow& window, const char* name, const QString& text)
{
    QLineEdit* field = Control<QLineEdit>(window, name);
    field->setText(text);
    window.FieldExit(field);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    // Messages go to standard output, so no dialog waits for a click and halts the run.
    SetMessageDisplay([](const std::string& text, const std::string&, MsgIcon) {
        std::printf("message: %s\n", text.c_str());
    });
    TForm1 form;
    form.show();
    QApplication::processEvents();
    Control<QTabWidget>(form, "PanB3")->setCurrentWidget(form.TabM4);
    // East is negative here: -7.85 is a place 7.85 degrees east.
    for (const auto& [name, value] : {std::pair{"EdLat", "47.99"}, std::pair{"EdLong", "-7.85"}}) {
        QLineEdit* field = Control<QLineEdit>(form, name);
        field->setText(value);
        form.TabM4->EdExit4(field);
    }
    form.TabM4->BitBtnCalculate();
    Save(form, folder, "hour_line_page");

    form.TabM4->BitBtnMeasureClick();
    // Looked up after the click above, which opens the window.
    WallMeasureWindow& window = *Control<WallMeasureWindow>(form, "WallMeasureWindow");
    QTableWidget* table = Control<QTableWidget>(window, "MeasReadings");
    QLineEdit* utcOffset = Control<QLineEdit>(window, "MeasUtcOffset");
    utcOffset->setText("2");
    window.FieldExit(utcOffset);
    const char* const readings[][2] = {
        {"10:30:00", "-52.9"}, {"11:00:00", "-44.8"}, {"11:30:00", "-35.8"}, {"12:00:00", "-24.9"}, {"12:30:00", "-7.9"}};
    // Keeps counting past the loop: after five readings it is 5, the row in which the bad reading
    // is typed further down.
    int row = 0;
    for (const auto& reading : readings)
        Type(window, row++, {"2025-05-12", reading[0], reading[1]});
    table->setCurrentCell(1, 1);
    Save(window, folder, "board_en");
    // The language is switched from the main form while the measuring window is open, and back
    // again after the picture so that later shots start in English.
    Control<QAction>(form, "GErman1")->trigger();
    Save(window, folder, "board_de");
    Control<QAction>(form, "English1")->trigger();

    // Takes the place of the print dialog: it directs the printer to a PDF file and returns true
    // as if the user had agreed. It refers to the local folder, so it is removed again before main
    // ends.
    SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(folder).filePath("board_en.pdf"));
        return true;
    });
    window.PrintClick();
    std::printf("%s\n", qPrintable(QDir(folder).filePath("board_en.pdf")));
    window.ApplyClick();
    Save(form, folder, "hour_line_page_applied");

    // 30 February does not exist; the time and the angle beside it are well formed, so the date is
    // what makes this reading bad.
    Type(window, row, {"2025-02-30", "10:00", "10"});
    Save(window, folder, "bad_reading_en");

    // Readings of a June day made on summer time, entered with the clock at
    // UTC+1: the hint names the cause; the zone mends them.
    const WallSite freiburg{47.99, -7.85, "2025-06-20"};
    SetField(window, "MeasUtcOffset", "1");
    std::vector<TypedReading> june;
    // Made at UTC+2 while the window is set to 1: 09:00 was 07:00 UTC, but the window takes it as
    // 08:00 UTC.
    for (const char* time : {"09:00", "09:40", "10:20", "11:00", "11:40"})
        june.push_back({freiburg.Date, time, BoardBeta(freiburg, time, 2, -12.5)});
    window.SetTypedReadings(june);
    Save(window, folder, "hint_en");
    Control<QAction>(form, "GErman1")->trigger();
    Save(window, folder, "hint_de");
    Control<QAction>(form, "English1")->trigger();
    ChooseZone(window, "Europe/Berlin");
    Save(window, folder, "zone_en");

    Choose(window, ShadowMethod::Rod);
    // Must equal the rod length given to RodMark below, or the marks would not fit the wall. The
    // zone is still Europe/Berlin, whose summer time in May matches the offset of 2 used there.
    SetField(window, "MeasRodLength", "200");
    std::vector<TypedReading> rod;
    for (const char* time : {"13:00:00", "14:00:00", "15:00:00"}) {
        const shadow::Mark mark = RodMark({47.99, -7.85, "2025-05-12"}, time, 2, -12.5, 3, 200);
        rod.push_back({"2025-05-12", time, Millimetres(mark.x), Millimetres(mark.y)});
    }
    window.SetTypedReadings(rod);
    Save(window, folder, "rod_en");
    Control<QAction>(form, "GErman1")->trigger();
    Save(window, folder, "rod_de");
    Control<QAction>(form, "English1")->trigger();
    Choose(window, ShadowMethod::FirstOrLastLight);
    Save(window, folder, "light_en");

    // Equal shadows on an autumn day in Oslo, one pair without its times.
    const WallSite oslo{59.91, -10.75, "2026-09-23"};
    // The window still holds the place of the earlier readings, so latitude, longitude and zone
    // all move to Oslo before the marks are entered.
    SetField(window, "MeasLat", "59.91");
    SetField(window, "MeasLong", "-10.75");
    ChooseZone(window, "Europe/Oslo");
    Choose(window, ShadowMethod::EqualShadows);
    std::vector<TypedReading> equal;
    for (const EqualShadowPair& pair : EqualShadowPairs(oslo, 2, 15)) {
        // The size is read before the pair is added, so it is 1 for the second pair alone, which
        // loses both its times.
        const bool timed = equal.size() != 1;
        equal.push_back({oslo.Date, timed ? QString::fromStdString(pair.MorningTime) : QString(),
                         Millimetres(pair.Morning.x), Millimetres(pair.Morning.y),
                         timed ? QString::fromStdString(pair.AfternoonTime) : QString(),
                         Millimetres(pair.Afternoon.x), Millimetres(pair.Afternoon.y)});
    }
    window.SetTypedReadings(equal);
    Save(window, folder, "equal_en");
    Control<QAction>(form, "GErman1")->trigger();
    Save(window, folder, "equal_de");
    Control<QAction>(form, "English1")->trigger();

    window.HelpClick();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "HelpWindow") {
            // Resized before Save, whose event handling lays the help text out anew at this size.
            top->resize(900, 1000);
            Save(*top, folder, "help_en");
        }
    SetPrinterDialogRunner(nullptr);
    return 0;
}
