// The pages a user has not opened yet make their controls when first shown:
// what they show then is what they would show had they been made with the
// window, after a language switch and a document opened in between.
#include "document_fixture.h"

#include "documents/session_document.h"
#include "gui/hour_lines/hour_line_page.h"
#include "gui/reconstruction/equinox_page.h"
#include "gui/reconstruction/many_lines_page.h"
#include "gui/reconstruction/three_line_page.h"
#include "gui/reconstruction/two_line_page.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTableWidget>

#include <map>

namespace {

// The one list of pages for all the tests here; a page missing from it would be neither shown nor
// compared.
std::vector<PageWidget*> PagesOf(const TForm1& form)
{
    return {form.TabM4, form.TabM1, form.TabM2, form.TabM3, form.TabM5};
}

// Puts all that a user can notice about one control into a single string, so that two windows can
// be compared as text and a difference can be read in the failure message.
std::string Shown(QWidget& widget)
{
    std::string shown;
    if (auto* label = qobject_cast<QLabel*>(&widget))
        shown = label->text().toStdString();
    else if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        shown = edit->text().toStdString();
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        shown = button->text().toStdString() + (button->isChecked() ? " [x]" : "");
    else if (auto* box = qobject_cast<QComboBox*>(&widget))
        shown = box->currentText().toStdString();
    // Cells without an item are skipped. The tooltip of each cell is taken along, since it has to
    // follow the language just like the text.
    if (auto* table = qobject_cast<QTableWidget*>(&widget))
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem* item = table->item(row, column))
                    shown += item->text().toStdString() + "|" + item->toolTip().toStdString() + ";";
    // Qt may have no accessible interface for a widget and then returns null, which counts as an
    // empty name below.
    const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    // isHidden() tells whether the control itself is hidden. isVisible() would be false for
    // everything on a page that is not the current tab and would hide real differences.
    return shown + " tip: " + widget.toolTip().toStdString() +
           " name: " + (face ? face->text(QAccessible::Name).toStdString() : "") +
           (widget.isHidden() ? " hidden" : "") + (widget.isEnabled() ? "" : " grey");
}

// Every named control of the pages, and the tabs, as a user finds them.
std::map<std::string, std::string> Look(TForm1& form)
{
    std::map<std::string, std::string> look;
    QTabWidget& tabs = *form.PanB3;
    for (int tab = 0; tab < tabs.count(); ++tab)
        look["tab " + std::to_string(tab)] = (tabs.tabText(tab) + " | " + tabs.tabToolTip(tab)).toStdString();
    // Controls are keyed by object name, and += joins those that share a name, so none overwrites
    // another. Unnamed ones are left out, as they could not be matched between two windows.
    for (PageWidget* page : PagesOf(form))
        for (QWidget* widget : page->findChildren<QWidget*>())
            if (!widget->objectName().isEmpty())
                look[widget->objectName().toStdString()] += Shown(*widget);
    return look;
}

class LatePagesTest : public DocumentTest {
protected:
    // A document whose every page differs from the start.
    QString Document()
    {
        // Starting from StartInputs and changing values for each page means that a page still
        // showing its starting values gives itself away.
        SessionInputs inputs = StartInputs();
        inputs.DialData.Latitude = 49.25;
        inputs.DialData.Declination = -17.5;
        inputs.DialData.LongCorrection = true;
        inputs.Type = DialType::Vertical;
        inputs.DialData.T1 = 9.5;
        inputs.DialData.A1 = -31.25;
        inputs.EquinoxData.S1 = 812.5;
        inputs.ManyLines = {{8.0, -47.5, true}, {10.0, -21.0, false}, {14.0, 19.75, true}};
        inputs.ManyLinesWithCorrection = false;
        return Write("late.dial", WriteDialDocument(DocumentOf(inputs)));
    }

    // German, the document, then every page shown once, the start page last.
    void SwitchOpenAndShowEveryPage(TForm1& window)
    {
        // The order matters: in a window whose pages are not made yet, both the language and the
        // document arrive before the controls that must show them.
        window.English1Click(Control<QAction>(window, "GErman1"));
        // A failed ASSERT leaves only this helper and not the test, so the callers check
        // afterwards that no message came up.
        ASSERT_TRUE(window.Documents->Open(Document()));
        for (PageWidget* page : PagesOf(window)) {
            window.PanB3->setCurrentWidget(page);
            QApplication::processEvents();
        }
        // Both windows come to rest on the same page, so the current tab cannot make a difference
        // between them.
        window.PanB3->setCurrentWidget(window.TabM2);
        QApplication::processEvents();
    }
};

TEST_F(LatePagesTest, OnlyThePageShownAtStartIsMade)
{
    for (PageWidget* page : PagesOf(*form))
        EXPECT_EQ(page->IsBuilt(), page == form->TabM2) << page->objectName().toStdString();
    // The field belongs to TabM4, so it must not exist before that page is shown.
    EXPECT_EQ(form->findChild<QLineEdit*>("EdLat"), nullptr);
    // The tabs have their captions all the same.
    EXPECT_EQ(form->PanB3->tabText(0).trimmed().toStdString(), "Angles of Hour-Lines");
    EXPECT_FALSE(form->PanB3->tabText(4).trimmed().isEmpty());
}

TEST_F(LatePagesTest, APageMadeLateShowsWhatAPageMadeAtStartShows)
{
    TForm1 early;
    early.show();
    QApplication::processEvents();
    // This window gets all its pages before the language switch and the document, and so serves as
    // the model for the other.
    ASSERT_TRUE(MakeEveryPage(early));
    SwitchOpenAndShowEveryPage(early);
    ASSERT_TRUE(messages.empty()) << messages.front().text;

    // Makes sure the fixture's window really still lacks a page; otherwise both windows would go
    // the same way and the comparison would prove nothing.
    EXPECT_FALSE(form->TabM5->IsBuilt());
    SwitchOpenAndShowEveryPage(*form);
    ASSERT_TRUE(messages.empty()) << messages.front().text;

    const std::map<std::string, std::string> late = Look(*form), made = Look(early);
    // The loop only looks for the model's controls in the late window. Equal sizes rule out extra
    // controls there.
    EXPECT_EQ(late.size(), made.size());
    for (const auto& [name, shown] : made) {
        const auto found = late.find(name);
        ASSERT_NE(found, late.end()) << name;
        EXPECT_EQ(found->second, shown) << name;
    }
    // What the document holds is on its pages, in German.
    EXPECT_NE(late.at("EZeit1").find("9.5000"), std::string::npos) << late.at("EZeit1");
    // The angle -47.5 comes from the first entry of ManyLines in the document and is shown with
    // four decimals. Without such checks, two windows that both ignored the document would pass as
    // equal.
    EXPECT_NE(late.at("LsqLines").find("-47.5000"), std::string::npos);
    EXPECT_NE(late.at("LsqWithCorrection").find("mitbestimmen"), std::string::npos) << late.at("LsqWithCorrection");
}

} // namespace
