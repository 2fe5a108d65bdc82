/*
 * Switches the interface between English and German through the menu actions and checks which
 * texts follow. Captions, radio items, menus, the help file and the name in the window title
 * change, while calculated results keep the language they were made in. A fresh form shows its
 * designed English captions, but a later switch to English takes them from the language list, so
 * the two English states differ in places. The language index and the text base move together: 2
 * goes with 2000, 1 with 0.
 */
#include "tests/support/window_fixture.h"

#include "gui/help/help_system.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Returns the caption with its padding blanks and mnemonic ampersand, which the tests compare as
// well. `index` counts from 0 and must lie within the menu bar, because at() does not tolerate any
// other value.
QString TopMenuText(TForm1& form, int index)
{
    return Control<QMenuBar>(form, "MainMenu1")->actions().at(index)->text();
}

} // namespace

TEST_F(WindowTest, StartsInEnglishWithTheDesignedMenu)
{
    EXPECT_EQ(LangIndex(), 2);
    EXPECT_EQ(ResTextBase(), 2000);
    EXPECT_EQ(Button("BitBtnCalc")->text(), " Start &Calculation");
    EXPECT_EQ(Button("BitBtn3")->text(), " Start &Calculation");
    EXPECT_EQ(Button("BitBtnDruck")->text(), "  &Print...");
    EXPECT_EQ(Pages()->tabText(0), " Angles of Hour-Lines ");
    EXPECT_EQ(Pages()->tabText(2), " Sundial with Longitude Correction ");
    EXPECT_EQ(Find<RadioGroup>("Rg4")->Items(), QStringList({"Horizontal Sundial", "Vertical Sundial", "Inclining Sundial"}));
    EXPECT_EQ(Find<RadioGroup>("Rg4")->title(), "  Type of sundial  ");
    EXPECT_EQ(TopMenuText(*form, 0), "    &File    ");
    EXPECT_EQ(Action("Quit1")->text(), "&Quit");
    EXPECT_TRUE(Action("English1")->isChecked());
    EXPECT_EQ(Text(Label("lUhrtyp2")), "Vertical Sundial");
    EXPECT_EQ(Text(Label("Label28")), "eps = Angle of Equinoctial line :");
    EXPECT_EQ(CheckBox("ChBLKorr")->text(), "Sundial shows longitude correction");
    EXPECT_EQ(Text(Label("Label39")), "     calculates the angles of hour-lines in plane sundials with polar style");
}

TEST_F(WindowTest, SwitchesToGermanAndBack)
{
    // Moves the choice from the vertical sundial, index 1, to index 2, so that a switch which
    // reset the selection while replacing the items would show. The click handler is called by
    // hand to bring the page in line with the new choice.
    Find<RadioGroup>("Rg4")->SetItemIndex(2);
    form->TabM4->Rg4Click();
    Action("GErman1")->trigger();

    EXPECT_EQ(LangIndex(), 1);
    EXPECT_EQ(ResTextBase(), 0);
    EXPECT_TRUE(GermanSelected());
    EXPECT_EQ(Button("BitBtnCalc")->text(), " &Berechnung");
    EXPECT_EQ(Pages()->tabText(3), "  Methode Äquinoktien  ");
    EXPECT_EQ(Find<RadioGroup>("Rg4")->Items(),
              QStringList({"Horizontale Sonnenuhr", "Vertikale Sonnenuhr", "Inklinierende Sonnenuhr"}));
    EXPECT_EQ(Find<RadioGroup>("Rg4")->ItemIndex(), 2) << "the selected item stays in place";
    EXPECT_EQ(Text(Label("lUhrtyp2")), "Inklinierende Sonnenuhr");
    EXPECT_EQ(TopMenuText(*form, 0), "  &Datei   ");
    EXPECT_EQ(TopMenuText(*form, 1), "   &Hilfe   ");
    EXPECT_EQ(Action("PrinterSetup1")->text(), "Drucker &einrichten");
    EXPECT_EQ(Find<QMenu>("Language1")->menuAction()->text(), "&Sprache");
    EXPECT_EQ(Action("GErman1")->text(), "Deutsch");
    EXPECT_EQ(Action("About1")->text(), "&About");
    EXPECT_TRUE(Action("GErman1")->isChecked());
    EXPECT_FALSE(Action("English1")->isChecked());
    EXPECT_TRUE(Action("N1")->isSeparator());
    EXPECT_EQ(Action("N1")->text(), "");
    EXPECT_EQ(Action("N2")->text(), "");
    EXPECT_EQ(form->windowTitle(), "Unbenannt* – Gnolvane, vers. 1.08")
        << "the caption stays as built; the name of the changed dial follows the language";

    Action("English1")->trigger();
    EXPECT_EQ(LangIndex(), 2);
    EXPECT_EQ(TopMenuText(*form, 0), "   &Files    ") << "from the English list, not the designed caption";
    // The blank tells the two English states apart: the designed caption was "&Quit".
    EXPECT_EQ(Action("Quit1")->text(), " &Quit");
    EXPECT_EQ(Button("BitBtnCalc")->text(), " Start &Calculation");
    EXPECT_EQ(Text(Label("lUhrtyp2")), "Inclining Sundial");
    EXPECT_TRUE(Action("English1")->isChecked());
    EXPECT_FALSE(Action("GErman1")->isChecked());
    EXPECT_EQ(form->windowTitle(), "Untitled* – Gnolvane, vers. 1.08");
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, SwitchingToTheActiveLanguageRunsTheWholeSwitchAgain)
{
    // English is active already, yet the switch is not skipped: the help file goes from
    // Gnolvane_e.chm to Ditrov_e.chm, and the first menu from "&File" to "&Files".
    Action("English1")->trigger();
    EXPECT_NE(form->HelpViewer.get(), nullptr);
    EXPECT_EQ(form->HelpViewer->HelpFile, form->HelpDir + "Ditrov_e.chm");
    EXPECT_EQ(TopMenuText(*form, 0), "   &Files    ");
    EXPECT_EQ(Text(Label("lUhrtyp2")), "Vertical Sundial");
}

TEST_F(WindowTest, LanguageSwitchLeavesComputedTextsInTheirLanguage)
{
    ShowPage(form->TabM4);
    form->TabM4->BitBtnCalculate();
    // Copies of the English results, taken before the switch. If the switch calculated anew or
    // translated these texts, the comparisons below would fail.
    const QString table = AngleTable()->Cell(0, 0);
    const QString sun = Label("Lvon")->text();
    Action("GErman1")->trigger();
    EXPECT_EQ(AngleTable()->Cell(0, 0), table);
    EXPECT_EQ(Label("Lvon")->text(), sun);
    // This label names the sundial type and is translated with the captions, so it is only checked
    // for not having been emptied.
    EXPECT_FALSE(Label("lUhrtyp2")->text().isEmpty());
}

// The German captions of the hour-line page are longer than the window that
// fits the English ones: the window widens instead of cutting them off, also
// after the table has changed its size.
TEST_F(WindowTest, GermanCaptionsAreNotCutOff)
{
    ShowPage(form->TabM4);
    HourLinePage& page = *form->TabM4;
    page.BitBtnCalculate();
    // Chosen by code rather than by a click, so the page's handler is called explicitly to act on
    // the new index.
    Choice("cLinPst")->setCurrentIndex(3);
    page.cLinPstClick(Choice("cLinPst"));
    QApplication::processEvents();
    Action("GErman1")->trigger();
    // Calculating again fills the table once more, now under the German captions, so the widths
    // are checked after both changes have met.
    page.BitBtnCalculate();
    // Qt carries out layout changes through posted events; the widths read below are settled only
    // once these have been handled.
    QApplication::processEvents();
    // The list mixes labels with a check box, hence the lookup as plain QWidget.
    for (const char* name : {"Label42", "Label43", "Label44", "lUhrtyp", "ChBLKorr"}) {
        const QWidget* caption = Find<QWidget>(name);
        // sizeHint() is the width the caption needs for its present text. With a hint of 180, a
        // width of 180 or more passes, and 179 would mean a cut-off text.
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << name;
    }
}
