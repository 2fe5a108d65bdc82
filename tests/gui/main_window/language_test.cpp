/*
 * Follows the captions of the main window through language switches made by the menu actions. Some
 * texts change at once, such as buttons, menus, type names and tab titles, while the table and the
 * sun times keep the language they were computed in. The start-up captions come from the design
 * and differ in places from the English list used by a switch, which the tests use to see that a
 * switch really ran.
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

// Returns the raw caption with its padding blanks and the & of the shortcut key, so comparisons
// are exact to the blank.
QString TopMenuText(TForm1& form, int index)
{
    return form.MainMenu1->actions().at(index)->text();
}

} // namespace

TEST_F(WindowTest, StartsInEnglishWithTheDesignedMenu)
{
    // English has index 2 and text base 2000, German index 1 and base 0; the two must change
    // together for texts to be looked up in the right block.
    EXPECT_EQ(LangIndex(), 2);
    EXPECT_EQ(ResTextBase(), 2000);
    EXPECT_EQ(form->TabM4->BitBtnCalc->text(), " Start &Calculation");
    EXPECT_EQ(form->TabM3->BitBtn3->text(), " Start &Calculation");
    EXPECT_EQ(form->TabM4->BitBtnDruck->text(), "  &Print...");
    EXPECT_EQ(form->PanB3->tabText(0), " Angles of Hour-Lines ");
    EXPECT_EQ(form->PanB3->tabText(2), " Sundial with Longitude Correction ");
    EXPECT_EQ(form->TabM4->Rg4->Items(), QStringList({"Horizontal Sundial", "Vertical Sundial", "Inclining Sundial"}));
    EXPECT_EQ(form->TabM4->Rg4->title(), "  Type of sundial  ");
    EXPECT_EQ(TopMenuText(*form, 0), "    &File    ");
    EXPECT_EQ(form->Quit1->text(), "&Quit");
    EXPECT_TRUE(form->English1->isChecked());
    EXPECT_EQ(Text(form->TabM4->lUhrtyp2), "Vertical Sundial");
    EXPECT_EQ(Text(form->TabM3->Label28), "eps = Angle of Equinoctial line :");
    EXPECT_EQ(form->TabM4->ChBLKorr->text(), "Sundial shows longitude correction");
    EXPECT_EQ(Text(form->pAbout->Label39), "     calculates the angles of hour-lines in plane sundials with polar style");
}

TEST_F(WindowTest, SwitchesToGermanAndBack)
{
    // The start-up type is index 1, so choosing 2 shows that replacing the list's items keeps the
    // selection and does not fall back to the default.
    form->TabM4->Rg4->SetItemIndex(2);
    form->TabM4->Rg4Click();
    form->GErman1->trigger();

    EXPECT_EQ(LangIndex(), 1);
    EXPECT_EQ(ResTextBase(), 0);
    EXPECT_TRUE(GermanSelected());
    EXPECT_EQ(form->TabM4->BitBtnCalc->text(), " &Berechnung");
    EXPECT_EQ(form->PanB3->tabText(3), "  Methode Äquinoktien  ");
    EXPECT_EQ(form->TabM4->Rg4->Items(),
              QStringList({"Horizontale Sonnenuhr", "Vertikale Sonnenuhr", "Inklinierende Sonnenuhr"}));
    EXPECT_EQ(form->TabM4->Rg4->ItemIndex(), 2) << "the selected item stays in place";
    EXPECT_EQ(Text(form->TabM4->lUhrtyp2), "Inklinierende Sonnenuhr");
    EXPECT_EQ(TopMenuText(*form, 0), "  &Datei   ");
    EXPECT_EQ(TopMenuText(*form, 1), "   &Hilfe   ");
    EXPECT_EQ(form->PrinterSetup1->text(), "Drucker &einrichten");
    EXPECT_EQ(form->Language1->menuAction()->text(), "&Sprache");
    EXPECT_EQ(form->GErman1->text(), "Deutsch");
    EXPECT_EQ(form->About1->text(), "&About");
    EXPECT_TRUE(form->GErman1->isChecked());
    EXPECT_FALSE(form->English1->isChecked());
    // Separators are in the menu's list as well; they must stay separators, with their text
    // unchanged.
    EXPECT_TRUE(form->N1->isSeparator());
    EXPECT_EQ(form->N1->text(), "-");
    EXPECT_EQ(form->N2->text(), "-");
    EXPECT_EQ(form->windowTitle(), "Unbenannt* – Gnolvane, vers. 1.08")
        << "the caption stays as built; the name of the changed dial follows the language";

    form->English1->trigger();
    EXPECT_EQ(LangIndex(), 2);
    EXPECT_EQ(TopMenuText(*form, 0), "   &Files    ") << "from the English list, not the designed caption";
    EXPECT_EQ(form->Quit1->text(), " &Quit");
    EXPECT_EQ(form->TabM4->BitBtnCalc->text(), " Start &Calculation");
    EXPECT_EQ(Text(form->TabM4->lUhrtyp2), "Inclining Sundial");
    EXPECT_TRUE(form->English1->isChecked());
    EXPECT_FALSE(form->GErman1->isChecked());
    EXPECT_EQ(form->windowTitle(), "Untitled* – Gnolvane, vers. 1.08");
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, SwitchingToTheActiveLanguageRunsTheWholeSwitchAgain)
{
    // English is already active here, so only a full switch explains the new menu caption: the
    // designed one reads File, the one from the list Files.
    form->English1->trigger();
    EXPECT_NE(form->HelpViewer.get(), nullptr);
    EXPECT_EQ(form->HelpViewer->HelpFile, form->HelpDir + "Ditrov_e.chm");
    EXPECT_EQ(TopMenuText(*form, 0), "   &Files    ");
    EXPECT_EQ(Text(form->TabM4->lUhrtyp2), "Vertical Sundial");
}

TEST_F(WindowTest, LanguageSwitchLeavesComputedTextsInTheirLanguage)
{
    ShowPage(form->TabM4);
    form->TabM4->BitBtnCalculate();
    // Both texts are taken before the switch and must be the same after it; they change with the
    // next calculation. The type label is a caption, so it need only be filled.
    const QString table = form->TabM4->StrGrWinkel->Cell(0, 0);
    const QString sun = form->TabM4->Lvon->text();
    form->GErman1->trigger();
    EXPECT_EQ(form->TabM4->StrGrWinkel->Cell(0, 0), table);
    EXPECT_EQ(form->TabM4->Lvon->text(), sun);
    EXPECT_FALSE(form->TabM4->lUhrtyp2->text().isEmpty());
}

// The German captions of the hour-line page are longer than the window that
// fits the English ones: the window widens instead of cutting them off, also
// after the table has changed its size.
TEST_F(WindowTest, GermanCaptionsAreNotCutOff)
{
    ShowPage(form->TabM4);
    HourLinePage& page = *form->TabM4;
    page.BitBtnCalculate();
    // Ten-minute lines give the table two rows an hour, so it changes size before the language
    // does. Events are processed after each step, because widths are valid only once the layout
    // has run.
    page.cLinPst->setCurrentIndex(3);
    page.cLinPstClick(page.cLinPst);
    QApplication::processEvents();
    form->GErman1->trigger();
    page.BitBtnCalculate();
    QApplication::processEvents();
    // The captions are labels and a check box, so they are cast to their common base for one list.
    // A width below the size hint would mean that text is cut off.
    for (QWidget* caption : {static_cast<QWidget*>(page.Label42), static_cast<QWidget*>(page.Label43),
                             static_cast<QWidget*>(page.Label44), static_cast<QWidget*>(page.lUhrtyp),
                             static_cast<QWidget*>(page.ChBLKorr)})
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->objectName().toStdString();
}
