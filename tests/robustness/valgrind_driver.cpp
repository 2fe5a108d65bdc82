// One walk through the whole program for scripts/valgrind: start the window
// as the program does, calculate every page, open the help, switch the
// language twice and quit. Messages are written to stderr instead of waiting
// in a box; the exit status is 2 when a page showed no result.
#include "app/form1.h"
#include "app/messages.h"
#include "app/widgets.h"
#include "core/dial_state.h"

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
    InitialiseDefaults();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gnolvane"));
    SetMessageDisplay([](const std::string& text, const std::string& caption, MsgIcon) {
        std::fprintf(stderr, "message: %s: %s\n", caption.c_str(), text.c_str());
    });
    TForm1 form;
    form.show();
    bool calculated = true;
    QTimer::singleShot(0, &form, [&form, &calculated] {
        const struct {
            QWidget* page;
            QPushButton* button;
        } pages[] = {{form.TabM4, form.BitBtnCalc}, {form.TabM1, form.BitBtn1},
                     {form.TabM2, form.BitBtn2}, {form.TabM3, form.BitBtn3}};
        for (const auto& page : pages) {
            form.PanB3->setCurrentWidget(page.page);
            page.button->click();
            QApplication::processEvents();
        }
        calculated = !form.StrGrWinkel->Cell(1, 1).isEmpty() && !form.L1Decl->text().isEmpty() &&
                     !form.EDecl->text().isEmpty() && !form.LDecl->text().isEmpty();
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
