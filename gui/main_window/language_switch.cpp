// Relabelling of the window for the current language, and the switch itself.
#include "gui/documents/dial_documents.h"
#include "gui/help/help_system.h"
#include "gui/hour_lines/hour_line_page.h"
#include "gui/main_window/form1.h"
#include "gui/shared/accessibility.h"
#include "gui/shared/controls.h"
#include "gui/shared/language_follower.h"
#include "gui/shared/tagged_captions.h"
#include "gui/shared/tooltips.h"
#include "text/texts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>

// A text's number is the control's tag plus base, so with tag 12 and base 1000 a tab shows text
// 1012. A page with tag 0 keeps the tab text it has.
void TForm1::RelabelControls(int base)
{
    RelabelTagged(*this, base);
    for (int page = 0; page < PanB3->count(); ++page) {
        if (const int tag = TagOf(PanB3->widget(page))) {
            const QString caption = QString::fromStdString(CaptionText(tag + base));
            PanB3->setTabText(page, caption);
            // The whole name, for a tab shortened to fit the window.
            PanB3->setTabToolTip(page, caption.trimmed());
        }
    }
}

void TForm1::LabelPage(QWidget& page)
{
    RelabelTagged(page, ResTextBase());
    if (auto* follower = dynamic_cast<LanguageFollower*>(&page))
        follower->Relabel();
    ApplyToolTips(&page);
    SetAccessibleNames(&page);
}

// One running index walks the menu and the text table together, so the table must list its texts
// in menu order. A top entry with two commands and a separator between them uses texts 0, 1 and 2,
// and the next top entry starts at 3. A command added without its text, or without OwnText set,
// shifts each later label.
void TForm1::ApplyMenuTexts()
{
    const char* const* texts = GermanSelected() ? MenuTextsGerman : MenuTextsEnglish;
    GErman1->setChecked(GermanSelected());
    English1->setChecked(!GermanSelected());

    int entry = 0;
    const auto next = [&] { return QString::fromUtf8(texts[entry++]); };
    for (QAction* top : MainMenu1->actions()) {
        top->setText(next());
        if (!top->menu())
            continue;
        for (QAction* item : top->menu()->actions()) {
            // Later commands are labelled from tables of their own.
            if (item->isSeparator() || item->property("OwnText").toBool())
                continue;
            item->setText(next());
            if (!item->menu())
                continue;
            for (QAction* below : item->menu()->actions())
                if (!below->isSeparator())
                    below->setText(next());
        }
    }
}

// The language is set before anything else because the help file, ResTextBase and the menu table
// all depend on it. A sender that is neither command leaves the language alone but still relabels
// everything.
void TForm1::English1Click(QObject* sender)
{
    if (sender == GErman1)
        SetCurrentLanguage(Language::German);
    else if (sender == English1)
        SetCurrentLanguage(Language::English);
    const std::string helpFile = HelpDir + (GermanSelected() ? "Ditrov_d.chm" : "Ditrov_e.chm");
    HelpViewer.reset();
    HtmlHelpCloseAll();
    RelabelControls(ResTextBase());
    HelpViewer = std::make_unique<THookHelpSystem>(HelpDir, "", 0);
    HelpViewer->HelpFile = helpFile;
    ApplyMenuTexts();
    // The search goes through nested children too, so a widget that is a LanguageFollower needs no
    // registration to be relabelled.
    for (QWidget* child : findChildren<QWidget*>())
        if (auto* follower = dynamic_cast<LanguageFollower*>(child))
            follower->Relabel();
    ApplyToolTips(this);
    Documents->Relabel();
    SetAccessibleNames(this);
    // The pages learn their new sizes from the layouts' pending requests.
    QTimer::singleShot(0, this, [this] { WidenForPages(); });
}
