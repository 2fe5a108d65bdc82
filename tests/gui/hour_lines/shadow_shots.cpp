// Pictures of the dial in the sun for a look by eye: the drawing window with
// the shadow of a moment, after a played day and a played year, with
// readings of the clock check, the year's chart window, and the PDF of the
// drawing with its shadow, in English and German. Run under a display,
// xvfb-run or the offscreen platform:
//   shadow_shots <folder>
#include "tests/support/window_parts.h"
#include "gui/hour_lines/dial_drawing_window.h"
#include "gui/hour_lines/shadow_section.h"
#include "gui/hour_lines/sun_chart_window.h"
#include "gui/shared/file_choosers.h"
#include "gui/shared/messages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdio>

namespace {

// Sets up one wall dial, opens its drawing window and takes it through the same scenes twice,
// first in English and then in German, writing PNG and PDF files and printing readings to standard
// output. Input goes through the named widgets, and play steps are called directly, so no timer
// has to be waited for. Both passes share one form, so each scene types the date, time and ticks
// it depends on. Pending events run before a window is grabbed, so that the picture shows its
// latest state.
void Save(QWidget& window, const QString& path)
{
    QApplication::processEvents();
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// Setting the text alone does not emit editingFinished, so the signal is sent by hand, as if the
// user had left the field.
void Type(QLineEdit* field, const QString& text)
{
    field->setText(text);
    emit field->editingFinished();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    // Installed before the form is built, so that messages raised during its construction are
    // printed too.
    SetMessageDisplay([](const std::string& text, const std::string&, MsgIcon) {
        std::printf("message: %s\n", text.c_str());
    });
    // Declared after the application object, so it is destroyed before it, as Qt requires of
    // widgets.
    TForm1 form;
    form.show();
    QApplication::processEvents();
    const auto pageField = [&form](const char* name) { return Control<QLineEdit>(form, name); };
    // Longitude is negative to the east: -9.59 lies 9.59 degrees east. Inclination 90 is an
    // upright wall.
    const std::pair<const char*, double> fields[] = {{"EdLat", 47.25}, {"EdLong", -9.59}, {"EdDekl", -26}, {"EdInkl", 90}};
    for (const auto& [name, value] : fields) {
        pageField(name)->setText(QString::number(value));
        form.TabM4->EdExit4(pageField(name));
    }
    Control<RadioGroup>(form, "Rg4")->SetItemIndex(1);
    form.TabM4->Rg4Click();
    form.TabM4->BitBtnCalculate();
    form.TabM4->BitBtnDrawClick();
    // Looked up only now, after the calculation and the click that opens the drawing.
    DialDrawingWindow& window = *Control<DialDrawingWindow>(form, "DialDrawingWindow");
    DrawingOptions options = window.Options();
    options.FaceWidth = 600;
    options.FaceHeight = 450;
    // The foot is placed by hand, measured from the lower-left corner: 300 is half of 600, and 380
    // leaves 70 above and 380 below, where a wall's shadow falls.
    options.FootCentred = false;
    options.Foot = {300, 380};
    options.Calendar.Year = 2026;
    window.SetOptions(options);
    window.resize(1366, 740);

    // English has to come first, since nothing switches the language back.
    for (const bool german : {false, true}) {
        if (german)
            Control<QAction>(form, "GErman1")->trigger();
        const QString stem = QDir(folder).filePath(german ? "de_" : "en_");
        Control<QCheckBox>(window, "DrawShadowOn")->setChecked(true);
        auto* zone = Control<QComboBox>(window, "DrawShadowZone");
        zone->setEditText("Europe/Berlin");
        emit zone->lineEdit()->editingFinished();
        Type(Control<QLineEdit>(window, "DrawShadowDate"), "2026-05-03");
        Type(Control<QLineEdit>(window, "DrawShadowTime"), "10:30");
        Save(window, stem + "shadow_window.png");
        for (const SheetText& text : window.ShadowOnSheet().Texts)
            std::printf("beside the shadow: %s\n", qPrintable(text.Text));
        std::printf("state: %s\n", qPrintable(Control<QLabel>(window, "DrawShadowState")->text()));

        ShadowSection& section = *Control<ShadowSection>(window, "DrawShadowSection");
        Control<QCheckBox>(window, "DrawShadowPlayYear")->setChecked(false);
        section.PlayClick();
        // On a nearly equal wall on this date, shadow_window_test.cpp counts more than 200 steps
        // for a full day, so after 120 the play is still running when PlayClick comes again.
        for (int frame = 0; frame < 120; ++frame)
            section.PlayStep();
        section.PlayClick();
        Save(window, stem + "played_day.png");

        Type(Control<QLineEdit>(window, "DrawShadowDate"), "2026-01-01");
        Type(Control<QLineEdit>(window, "DrawShadowTime"), "11:00");
        Control<QCheckBox>(window, "DrawShadowPlayYear")->setChecked(true);
        section.PlayClick();
        // The loop ends when the play does; the cap of 400 keeps it from running on forever.
        for (int frame = 0; frame < 400 && section.Playing(); ++frame)
            section.PlayStep();
        Control<QCheckBox>(window, "DrawShadowPlayYear")->setChecked(false);
        Save(window, stem + "played_year.png");

        // The played year has moved the date, and the readings belong to the day in this field.
        Type(Control<QLineEdit>(window, "DrawShadowDate"), "2026-05-03");
        auto* line = Control<QComboBox>(window, "DrawCheckLine");
        // At 9.59 degrees east the sun is (15 - 9.59) * 4 = 21.6 minutes behind the zone's
        // meridian, summer time adds an hour, and the equation of time takes off about 3 minutes.
        // The 9:00 line is thus due near 10:18 and the 15:00 line near 16:18, so both readings are
        // early, by unequal amounts.
        const std::pair<const char*, const char*> readings[] = {{"9:00", "10:02"}, {"15:00", "16:11"}};
        for (const auto& [label, clock] : readings) {
            // findText gives -1 for an unknown label, which would clear the choice, so labels must
            // be spelled as in the list.
            line->setCurrentIndex(line->findText(label));
            Control<QLineEdit>(window, "DrawCheckTime")->setText(clock);
            Control<QPushButton>(window, "DrawCheckAdd")->click();
        }
        Save(window, stem + "clock_check.png");
        std::printf("check:\n%s\n", qPrintable(Control<QPlainTextEdit>(window, "DrawCheckResult")->toPlainText()));

        section.SunChartClick();
        SunChartWindow& chart = *Control<SunChartWindow>(window, "SunChartWindow");
        Save(chart, stem + "sun_chart.png");
        SaveSheetPdf(chart.Chart().Sheet, stem + "sun_chart.pdf");
        std::printf("%s\n", qPrintable(stem + "sun_chart.pdf"));

        Type(Control<QLineEdit>(window, "DrawShadowTime"), "10:30");
        Control<QCheckBox>(window, "DrawShadowPrint")->setChecked(true);
        // Answers for the file dialog, so that saving does not stop to ask. It holds stem by
        // reference and must not be called once this pass has ended.
        SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return stem + "shadow.pdf"; });
        window.SavePdfClick();
        std::printf("%s\n", qPrintable(stem + "shadow.pdf"));
        // Empties the list, so that the next pass does not add its readings to these.
        Control<QPushButton>(window, "DrawCheckClear")->click();
        chart.close();
    }
    // Drops the chooser, whose stem went out of scope with the loop.
    SetSaveFileChooser(nullptr);
    return 0;
}
