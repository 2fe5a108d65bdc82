// Pictures of the window as a user sees it: every page after its
// calculation, in both languages. Run under a display or xvfb-run:
//   window_shots <folder>
#include "app/form1.h"
#include "app/messages.h"
#include "core/dial_state.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

namespace {

// Handles pending events first, so that layout and repainting caused by the last action are
// finished before the window is grabbed.
void Save(QWidget& window, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + ".png");
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    InitialiseDefaults();
    // Messages go to standard output, because a modal box would halt a run that nobody attends.
    SetMessageDisplay([](const std::string& text, const std::string&, MsgIcon) {
        std::printf("message: %s\n", text.c_str());
    });
    TForm1 form;
    form.show();
    QApplication::processEvents();
    Save(form, folder, "start");

    // English must come first: the window starts in English and only the second pass triggers the
    // German action.
    for (const char* language : {"en", "de"}) {
        if (QString(language) == "de")
            form.GErman1->trigger();
        form.PanB3->setCurrentWidget(form.TabM4);
        form.BitBtnCalculate();
        Save(form, folder, QString("hour_lines_15min_%1").arg(language));
        // Setting an index in code does not emit the activated signal that a user's choice does,
        // so the handler is called by hand. Index 0 is 1:00.
        form.cStart->setCurrentIndex(0);
        form.cLinPstClick(form.cStart);
        form.cLinPst->setCurrentIndex(3);
        form.cLinPstClick(form.cLinPst);
        Save(form, folder, QString("hour_lines_10min_%1").arg(language));
        // Puts back the start-up choices, 3:00 (index 2, as the list begins at 1:00) and 15 min,
        // so that the German pass calculates from the same input and its pictures can be compared
        // with the English ones.
        form.cStart->setCurrentIndex(2);
        form.cLinPstClick(form.cStart);
        form.cLinPst->setCurrentIndex(2);
        form.cLinPstClick(form.cLinPst);

        form.PanB3->setCurrentWidget(form.TabM1);
        form.BitBtn2Click(form.BitBtn1);
        Save(form, folder, QString("two_lines_%1").arg(language));
        form.PanB3->setCurrentWidget(form.TabM2);
        form.BitBtn2Click(form.BitBtn2);
        Save(form, folder, QString("three_lines_%1").arg(language));
        form.PanB3->setCurrentWidget(form.TabM3);
        form.BitBtn3Click();
        Save(form, folder, QString("equinoxes_%1").arg(language));
        form.About1Click();
        Save(form, folder, QString("about_%1").arg(language));
        form.Button2Click();
    }
    return 0;
}
