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
    bool calculated = true;
    QTimer::singleShot(0, &form, [&form, &calculated] {
        const struct {
            QWidget* page;
            QPushButton* button;
        } pages[] = {{form.TabM4, form.TabM4->BitBtnCalc}, {form.TabM1, form.TabM1->BitBtn1},
                     {form.TabM2, form.TabM2->BitBtn2}, {form.TabM3, form.TabM3->BitBtn3}};
        for (const auto& page : pages) {
            form.PanB3->setCurrentWidget(page.page);
            page.button->click();
            QApplication::processEvents();
        }
        calculated = !form.TabM4->StrGrWinkel->Cell(1, 1).isEmpty() && !form.TabM1->L1Decl->text().isEmpty() &&
                     !form.TabM2->EDecl->text().isEmpty() && !form.TabM3->LDecl->text().isEmpty();
        form.Help1->trigger();
        QApplication::processEvents();
        form.GErman1->trigger();
        QApplication::processEvents();
        form.English1->trigger();
        QApplication::processEvents();
        form.Quit1->trigger();
    });
    const int status = QApplication::exec();
    if (!calculated) {
        std::fprintf(stderr, "a page showed no result\n");
        return 2;
    }
    return status;
}
