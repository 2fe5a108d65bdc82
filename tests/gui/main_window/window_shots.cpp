// Pictures of the window as a user sees it: every page after its
// calculation, the about panel, the help window with its contents, index
// and search, and the document commands, in both languages. Run under a display or xvfb-run:
//   window_shots <folder>
#include "tests/support/window_parts.h"
#include "gui/shared/file_choosers.h"
#include "gui/shared/messages.h"
#include "core/dial_parameters.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Runs the pending events first, so that layout and text changes made just before are in the
// picture. The name comes without its extension, and the path is printed for whoever runs the
// program.
void Save(QWidget& window, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + ".png");
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// The help window: its contents, a keyword of the index and a search.
void SaveHelp(TForm1& form, const QString& folder, const QString& language, const char* keyword, const char* words)
{
    Control<QAction>(form, "Help1")->trigger();
    QApplication::processEvents();
    QWidget* help = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "HelpWindow" && widget->isVisible())
            help = widget;
    if (!help)
        return;
    auto* navigation = help->findChild<QTabWidget*>("HelpNavigation");
    Save(*help, folder, "help_contents_" + language);
    navigation->setCurrentIndex(1);
    auto* filter = help->findChild<QLineEdit*>("HelpIndexFilter");
    filter->setText(keyword);
    emit filter->textEdited(keyword);
    emit filter->returnPressed();
    Save(*help, folder, "help_index_" + language);
    navigation->setCurrentIndex(2);
    help->findChild<QLineEdit*>("HelpSearchText")->setText(words);
    help->findChild<QPushButton*>("HelpSearchButton")->click();
    Save(*help, folder, "help_search_" + language);
    help->close();
}

// Grabs the message box or question that `open` shows, then closes it.
void SaveModal(const QString& folder, const QString& name, const std::function<void()>& open)
{
    // Armed before open() is called, because a modal box keeps open() from returning. The timer
    // fires inside the box's own event loop after 300 ms. Folder and name are captured by value,
    // so the callback does not depend on this call's arguments.
    QTimer::singleShot(300, [folder, name] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            Save(*modal, folder, name);
            // Closing the box ends its event loop, which lets open() return and the program go on.
            modal->close();
        }
    });
    open();
}

// The File menu with the document commands and a recent document, the
// title's mark, the question about unsaved changes and the message about a
// damaged document.
void SaveDocumentShots(TForm1& form, const QString& folder, const QString& language)
{
    // A document of its own per language: Save As asks before it replaces one.
    const QString document = QDir(folder).filePath("south wall " + language + ".dial");
    SetSaveFileChooser([document](QWidget*, const QString&, const QString&, const QString&) { return document; });
    form.Documents->SaveAsClick();
    Control<QTabWidget>(form, "PanB3")->setCurrentWidget(form.TabM4);
    QLineEdit* latitude = Control<QLineEdit>(form, "EdLat");
    latitude->setText(language == "de" ? "49.5" : "48.5");
    form.TabM4->EdExit4(latitude);
    QMenu* fileMenu = Control<QMenu>(form, "Datei1");
    fileMenu->popup(form.mapToGlobal(QPoint(10, 30)));
    Save(*fileMenu, folder, "file_menu_" + language);
    fileMenu->hide();
    Save(form, folder, "title_mark_" + language);
    SaveModal(folder, "save_question_" + language, [&form] { form.Documents->MayDiscardChanges(); });

    QFile damaged(QDir(folder).filePath("damaged.dial"));
    damaged.open(QIODevice::WriteOnly);
    damaged.write(R"({"format": "gnolvane-dial", "version": 1, "parts": {"hourLines": {"latit)");
    damaged.close();
    const MessageDisplay printer = SetMessageDisplay(nullptr);
    SaveModal(folder, "damaged_document_" + language, [&form, &damaged] { form.Documents->Open(damaged.fileName()); });
    SetMessageDisplay(printer);
    SetSaveFileChooser(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    // The recent documents of these pictures stay in the folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    SetMessageDisplay([](const std::string& text, const std::string&, MsgIcon) {
        std::printf("message: %s\n", text.c_str());
    });
    TForm1 form;
    form.show();
    QApplication::processEvents();
    Save(form, folder, "start");
    // Every page as it first opens, before anything was typed.
    for (QWidget* page : std::initializer_list<QWidget*>{form.TabM4, form.TabM1, form.TabM3, form.TabM5}) {
        form.PanB3->setCurrentWidget(page);
        Save(form, folder, "first_" + page->objectName());
    }
    form.PanB3->setCurrentWidget(form.TabM2);
    QTabWidget* pages = Control<QTabWidget>(form, "PanB3");
    QComboBox* start = Control<QComboBox>(form, "cStart");
    QComboBox* interval = Control<QComboBox>(form, "cLinPst");
    AboutPanel* about = Control<AboutPanel>(form, "pAbout");

    for (const char* language : {"en", "de"}) {
        if (QString(language) == "de")
            Control<QAction>(form, "GErman1")->trigger();
        pages->setCurrentWidget(form.TabM4);
        form.TabM4->BitBtnCalculate();
        Save(form, folder, QString("hour_lines_15min_%1").arg(language));
        start->setCurrentIndex(0);
        form.TabM4->cLinPstClick(start);
        interval->setCurrentIndex(3);
        form.TabM4->cLinPstClick(interval);
        Save(form, folder, QString("hour_lines_10min_%1").arg(language));
        start->setCurrentIndex(2);
        form.TabM4->cLinPstClick(start);
        interval->setCurrentIndex(2);
        form.TabM4->cLinPstClick(interval);

        pages->setCurrentWidget(form.TabM1);
        form.TabM1->BitBtn2Click();
        Save(form, folder, QString("two_lines_%1").arg(language));
        pages->setCurrentWidget(form.TabM2);
        form.TabM2->BitBtn2Click();
        Save(form, folder, QString("three_lines_%1").arg(language));
        pages->setCurrentWidget(form.TabM3);
        form.TabM3->BitBtn3Click();
        Save(form, folder, QString("equinoxes_%1").arg(language));

        // The worked example of the help: eleven lines, the one of 15:00 misread.
        pages->setCurrentWidget(form.TabM5);
        const double angles[] = {-66.0, -49.6, -36.0, -25.0, -14.6, -4.8, 5.4, 17.3, 33.9, 49.1, 70.7};
        ManyLinesPage& many = *form.TabM5;
        QTableWidget* lines = Control<QTableWidget>(form, "LsqLines");
        for (int k = 0; k < 11; ++k) {
            lines->item(k, LsqTimeColumn)->setText(QString::number(7 + k));
            lines->item(k, LsqAngleColumn)->setText(QString::number(angles[k]));
        }
        many.LsqCalculateClick();
        Save(form, folder, QString("many_lines_%1").arg(language));
        pages->setCurrentWidget(form.TabM4);
        form.TabM4->BitBtnPrecisionClick();
        PrecisionWindow* precision = Control<PrecisionWindow>(form, "PrecisionWindow");
        Save(*precision, folder, QString("precision_%1").arg(language));
        precision->close();
        about->About1Click();
        Save(form, folder, QString("about_%1").arg(language));
        about->Button2Click();
        if (QString(language) == "de")
            SaveHelp(form, folder, language, "Kopi", "Lot Wand");
        else
            SaveHelp(form, folder, language, "Copy", "plumb line");
        SaveDocumentShots(form, folder, language);
    }
    return 0;
}
