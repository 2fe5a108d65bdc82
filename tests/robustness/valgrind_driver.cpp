// One walk through the whole program for scripts/valgrind: start the window
// as the program does, calculate every page, open the help, switch the
// language twice and quit. Messages are written to stderr instead of waiting
// in a box; the exit status is 2 when a page showed no result.
#include "tests/support/window_parts.h"
#include "gui/documents/save_question.h"
#include "gui/shared/messages.h"
#include "gui/shared/widgets.h"
#include "core/dial_parameters.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gnolvane"));
    SetMessageDisplay([](const std::string& text, const std::string& caption, MsgIcon) {
        std::fprintf(stderr, "message: %s: %s\n", caption.c_str(), text.c_str());
    });
    // Quitting never waits for an answer about unsaved changes.
    SetSaveQuestion([](QWidget*, const std::string&) { return SaveAnswer::Discard; });
    TForm1 form;
    form.show();
    // Found before the event loop runs, so that a missing control ends the
    // walk with its name rather than inside a Qt event.
    const auto button = [&form](const char* name) { return Control<QPushButton>(form, name); };
    const auto label = [&form](const char* name) { return Control<QLabel>(form, name); };
    const auto action = [&form](const char* name) { return Control<QAction>(form, name); };
    QTabWidget* pageControl = Control<QTabWidget>(form, "PanB3");
    const struct {
        QWidget* page;
        QPushButton* button;
    } pages[] = {{form.TabM4, button("BitBtnCalc")}, {form.TabM1, button("BitBtn1")},
                 {form.TabM2, button("BitBtn2")}, {form.TabM3, button("BitBtn3")}};
    const StringGrid* table = Control<StringGrid>(form, "StrGrWinkel");
    const QLabel* results[] = {label("L1Decl"), label("EDecl"), label("LDecl")};
    QAction *help = action("Help1"), *german = action("GErman1"), *english = action("English1"),
            *quit = action("Quit1");
    bool calculated = true;
    QTimer::singleShot(0, &form, [&] {
        for (const auto& page : pages) {
            pageControl->setCurrentWidget(page.page);
            page.button->click();
            QApplication::processEvents();
        }
        calculated = !table->Cell(1, 1).isEmpty();
        for (const QLabel* result : results)
            calculated = calculated && !result->text().isEmpty();
        help->trigger();
        QApplication::processEvents();
        german->trigger();
        QApplication::processEvents();
        english->trigger();
        QApplication::processEvents();
        quit->trigger();
    });
    const int status = QApplication::exec();
    if (!calculated) {
        std::fprintf(stderr, "a page showed no result\n");
        return 2;
    }
    return status;
}
