// Pictures of the wall measurement for a look by eye: the hour-line page
// with its button, the window with the help's worked example in both
// languages, the rod and first-light methods, a bad reading, the
// printout as PDF and the help page the window's Help button shows. Run under a display, xvfb-run or the offscreen platform:
//   measure_shots <folder>
#include "gui/measure/wall_measure_window.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/shared/messages.h"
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

void Save(QWidget& window, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + ".png");
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

void Type(WallMeasureWindow& window, int row, const QStringList& cells)
{
    QTableWidget* table = Control<QTableWidget>(window, "MeasReadings");
    for (int column = 0; column < cells.size(); ++column) {
        table->setCurrentCell(row, column);
        table->item(row, column)->setText(cells[column]);
    }
}

void Choose(WallMeasureWindow& window, ShadowMethod method)
{
    Control<QComboBox>(window, "MeasMethod")->setCurrentIndex(static_cast<int>(method));
    window.MethodChosen();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    SetMessageDisplay([](const std::string& text, const std::string&, MsgIcon) {
        std::printf("message: %s\n", text.c_str());
    });
    TForm1 form;
    form.show();
    QApplication::processEvents();
    Control<QTabWidget>(form, "PanB3")->setCurrentWidget(form.TabM4);
    for (const auto& [name, value] : {std::pair{"EdLat", "47.99"}, std::pair{"EdLong", "-7.85"}}) {
        QLineEdit* field = Control<QLineEdit>(form, name);
        field->setText(value);
        form.TabM4->EdExit4(field);
    }
    form.TabM4->BitBtnCalculate();
    Save(form, folder, "hour_line_page");

    form.TabM4->BitBtnMeasureClick();
    WallMeasureWindow& window = *Control<WallMeasureWindow>(form, "WallMeasureWindow");
    QTableWidget* table = Control<QTableWidget>(window, "MeasReadings");
    QLineEdit* utcOffset = Control<QLineEdit>(window, "MeasUtcOffset");
    utcOffset->setText("2");
    window.FieldExit(utcOffset);
    const char* const readings[][2] = {
        {"10:30:00", "-52.9"}, {"11:00:00", "-44.8"}, {"11:30:00", "-35.8"}, {"12:00:00", "-24.9"}, {"12:30:00", "-7.9"}};
    int row = 0;
    for (const auto& reading : readings)
        Type(window, row++, {"2025-05-12", reading[0], reading[1]});
    table->setCurrentCell(1, 1);
    Save(window, folder, "board_en");
    Control<QAction>(form, "GErman1")->trigger();
    Save(window, folder, "board_de");
    Control<QAction>(form, "English1")->trigger();

    SetPrinterDialogRunner([&](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(folder).filePath("board_en.pdf"));
        return true;
    });
    window.PrintClick();
    std::printf("%s\n", qPrintable(QDir(folder).filePath("board_en.pdf")));
    window.ApplyClick();
    Save(form, folder, "hour_line_page_applied");

    Type(window, row, {"2025-02-30", "10:00", "10"});
    Save(window, folder, "bad_reading_en");

    Choose(window, ShadowMethod::Rod);
    QLineEdit* rodLength = Control<QLineEdit>(window, "MeasRodLength");
    rodLength->setText("200");
    window.FieldExit(rodLength);
    for (int r = table->rowCount() - 1; r >= 0; --r)
        table->removeRow(r);
    table->insertRow(0);
    window.Recalculate();
    Type(window, 0, {"2025-05-12", "13:00:00", "2.3", "-344.3"});
    Type(window, 1, {"2025-05-12", "14:00:00", "111.0", "-387.9"});
    Type(window, 2, {"2025-05-12", "15:00:00", "273.2", "-475.2"});
    Save(window, folder, "rod_en");
    Choose(window, ShadowMethod::FirstOrLastLight);
    Save(window, folder, "light_en");

    window.HelpClick();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "HelpWindow") {
            top->resize(900, 1000);
            Save(*top, folder, "help_en");
        }
    SetPrinterDialogRunner(nullptr);
    return 0;
}
