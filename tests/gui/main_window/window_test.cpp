/*
 * Checks the main window as a whole: start values and their formats, key filter, focus and tab
 * order, placement on the screen, menus, error reporting and pictures. Most tests use the
 * fixture's form, act on its fields or call the handlers directly, and then read the field texts,
 * form->State and the collected messages. The pages share one dial state, so a value entered on
 * one page can show up on another after a change of page. The placement tests need no window, and
 * the damaged-picture test builds its own form because it has to replace the picture reader first.
 */
#include "tests/support/window_fixture.h"

#include "core/checked_math.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QClipboard>
#include <QTest>

TEST_F(WindowTest, StartsWithTheDefaultsInTheirFormats)
{
    // The leading blanks belong to the expected text: values are padded to a fixed width, so 12
    // with four decimals in eight characters is " 12.0000", while -59.5827 fills the width by
    // itself.
    EXPECT_EQ(Text(form->TabM4->EdInkl), "  57.20");
    EXPECT_EQ(Text(form->TabM4->EdDekl), " -26.00");
    EXPECT_EQ(Text(form->TabM4->EdLong), "  -9.590");
    EXPECT_EQ(Text(form->TabM4->EdZon), " -15.000");
    EXPECT_EQ(Text(form->TabM4->EdLat), "  47.250");

    // The first line of the two-line page and that of the three-line page are the same stored
    // value, hence the equal texts.
    EXPECT_EQ(Text(form->TabM1->EZeit1), "  6.0000");
    EXPECT_EQ(Text(form->TabM2->EStLi1), "  6.0000");
    EXPECT_EQ(Text(form->TabM1->EWi1), "-59.5827");
    EXPECT_EQ(Text(form->TabM2->EstWi2), "-23.6936");
    EXPECT_EQ(Text(form->TabM2->EStLi3), " 12.0000");
    EXPECT_EQ(Text(form->TabM2->EstWi3), "  4.9703");
    EXPECT_EQ(Text(form->TabM3->Es1), " -59.000");
    EXPECT_EQ(Text(form->TabM3->Et1), "  8.0000");
    EXPECT_EQ(Text(form->TabM3->Emu), "-13.0000");
    EXPECT_EQ(Text(form->TabM3->Es2), "  38.500");
    EXPECT_EQ(Text(form->TabM3->Et3), " 12.0000");
    EXPECT_EQ(Text(form->TabM1->Edit1), "  12.000");

    // The page shown at the start is not the one in the first tab: TabM2 is in front although
    // TabM4 has index 0.
    EXPECT_EQ(form->PanB3->currentWidget(), form->TabM2);
    EXPECT_EQ(form->PanB3->indexOf(form->TabM4), 0);
    EXPECT_EQ(form->PanB3->indexOf(form->TabM3), 3);
    EXPECT_EQ(form->TabM4->cStart->currentText(), " 3:00");
    EXPECT_EQ(form->TabM4->cEnd->currentText(), "23:00");
    EXPECT_EQ(form->TabM4->cStart->count(), 23);
    EXPECT_EQ(form->TabM4->cStart->itemText(0), " 1:00");
    EXPECT_EQ(form->TabM4->cLinPst->currentText(), "15 min");
    EXPECT_EQ(form->TabM4->Rg4->ItemIndex(), 1);
    EXPECT_FALSE(form->TabM4->ChBLKorr->isChecked());
    EXPECT_TRUE(form->TabM4->PLang2->isHidden());

    // Before any calculation there is nothing to print, and the result fields are blank or hold
    // dashes.
    EXPECT_FALSE(form->TabM4->BitBtnDruck->isEnabled());
    EXPECT_FALSE(form->PrintResult1->isEnabled());
    EXPECT_EQ(Text(form->TabM4->Lvon), " ----");
    EXPECT_TRUE(form->TabM4->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(Cell(0, 0), "");
    EXPECT_EQ(Cell(1, 1), "");
    for (QLabel* result : {form->TabM1->L1Decl, form->TabM2->EDecl, form->TabM3->LDecl, form->TabM3->LSub})
        EXPECT_TRUE(result->text().isEmpty());
    EXPECT_TRUE(form->pAbout->isHidden());
    EXPECT_TRUE(form->State.MessagesEnabled);
    EXPECT_EQ(form->windowTitle(), "  Gnolvane, vers. 1.08");
    EXPECT_EQ(Text(form->pAbout->Lhlp), "  Gnolvane, vers. 1.08");
}

TEST_F(WindowTest, GridHasElevenColumnsAndFortySevenRows)
{
    EXPECT_EQ(form->TabM4->StrGrWinkel->columnCount(), 11);
    EXPECT_EQ(form->TabM4->StrGrWinkel->RowCount(), 47);
    // Four pairs of 84-pixel columns with three narrow columns between them as separators: 4 * 2 +
    // 3 = 11.
    const int widths[] = {84, 84, 3, 84, 84, 3, 84, 84, 2, 84, 84};
    for (int column = 0; column < 11; ++column)
        EXPECT_EQ(form->TabM4->StrGrWinkel->columnWidth(column), widths[column]) << column;
    // Tests one bit of the policy: the Tab key must not enter the grid, while focus by mouse click
    // is left open.
    EXPECT_EQ(form->TabM4->StrGrWinkel->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(WindowTest, KeyFilterLetsThroughOnlyWhatANumberCanHold)
{
    QLineEdit* field = form->TabM1->EZeit1;
    ShowPage(form->TabM1);
    field->clear();
    field->setFocus();
    QTest::keyClicks(field, "1");
    QTest::keyClicks(field, "2");
    // A typed comma arrives in the field as a decimal point.
    QTest::keyClick(field, Qt::Key_Comma);
    QTest::keyClicks(field, "5");
    EXPECT_EQ(Text(field), "12.5");

    // Besides letters, the plus sign and the blank are dropped, and without "e" no exponent can be
    // typed.
    for (const char* dropped : {"a", "Z", "+", " ", "e", "x"})
        QTest::keyClicks(field, dropped);
    EXPECT_EQ(Text(field), "12.5");

    // The filter judges single characters, not the number they form, so a misplaced minus and a
    // second point get through; whether the text is a number is a matter for the check on leaving
    // the field.
    QTest::keyClicks(field, "-");
    QTest::keyClicks(field, ".");
    EXPECT_EQ(Text(field), "12.5-.");
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(Text(field), "12.5");

    // Keys that type nothing keep their work.
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(Text(field), "2.5");
    // From "2.5", End and Left put the cursor between the point and the 5, so the 0 lands there
    // and gives "2.05".
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClicks(field, "0");
    EXPECT_EQ(Text(field), "2.05");
}

TEST_F(WindowTest, PasteIsDropped)
{
    QApplication::clipboard()->setText("abc");
    form->TabM1->EWi1->setText("1");
    form->TabM1->EWi1->setFocus();
    QTest::keyClick(form->TabM1->EWi1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(form->TabM1->EWi1), "1");
}

TEST_F(WindowTest, EnterMovesToTheNextFieldAndChecksTheOneLeft)
{
    ShowPage(form->TabM1);
    // Focus is only given to a field of the active window, so the window is activated first. The
    // ASSERT below ends the test where this fails, since the later focus checks would then mean
    // nothing.
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    form->TabM1->EZeit1->setFocus();
    ASSERT_TRUE(form->TabM1->EZeit1->hasFocus());
    // 24 is refused as an hour. It is set directly, so the check happens only when Enter leaves
    // the field.
    form->TabM1->EZeit1->setText("24");
    QTest::keyClick(form->TabM1->EZeit1, Qt::Key_Return);
    EXPECT_FALSE(form->TabM1->EZeit1->hasFocus() && messages.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, GeneralText(20));
    // The old value comes back as "6.000", without the padding and the fourth decimal it has at
    // the start.
    EXPECT_EQ(Text(form->TabM1->EZeit1), "6.000");
    EXPECT_TRUE(form->TabM1->EZeit1->hasFocus()) << "a rejected entry takes the focus back";
}

TEST_F(WindowTest, TabOrderOfTheHourLinePage)
{
    ShowPage(form->TabM4);
    QApplication::setActiveWindow(form.get());
    // The expected order is that of the page with this box ticked; at the start it is not.
    form->TabM4->ChBLKorr->setChecked(true);
    QWidget* expected[] = {form->TabM4->EdLat, form->TabM4->EdLong, form->TabM4->EdZon, form->TabM4->cStart, form->TabM4->cEnd,
                           form->TabM4->cLinPst, form->TabM4->EdDekl, form->TabM4->BitBtnMeasure, form->TabM4->EdInkl,
                           form->TabM4->BitBtnCalc};
    form->TabM4->ChBLKorr->setFocus();
    // Each Tab goes to whichever widget has the focus now, so one wrong stop usually makes the
    // following comparisons fail too; the first failure is the one to look at.
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << next->objectName().toStdString() << " expected, focus on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
}

// A screen size with the expected position. For a maximized window left and top are not compared,
// so their values in those rows have no effect.
struct PlacementCase {
    int screenWidth, screenHeight;
    int left, top;
    bool maximized;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, PlacesTheWindowByTheScreenSize)
{
    const PlacementCase& c = GetParam();
    const WindowPlacement placement = PlaceWindow(c.screenWidth, c.screenHeight);
    // The size is the same for every screen, even one too small for it; only the position and the
    // maximized flag vary.
    EXPECT_EQ(placement.Width, 1010);
    EXPECT_EQ(placement.Height, 740);
    EXPECT_EQ(placement.Maximized, c.maximized);
    if (!c.maximized) {
        EXPECT_EQ(placement.Left, c.left);
        EXPECT_EQ(placement.Top, c.top);
    }
}

// The offsets are a third of the spare room, cut to whole pixels: (1280 - 1010) / 3 = 90 and (1024
// - 740) / 3 = 94. A screen of 1013 by 743 leaves 3 pixels each way and gives 1 and 1, the
// smallest that is not maximized. With 1012 or 742 the third is 0, and the window is maximized
// even if the other direction has room.
INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
                         ::testing::Values(PlacementCase{1280, 1024, 90, 94, false},
                                           PlacementCase{1024, 768, 4, 9, false},
                                           PlacementCase{1013, 743, 1, 1, false},
                                           PlacementCase{1012, 1024, 0, 94, true},
                                           PlacementCase{1280, 742, 90, 0, true},
                                           PlacementCase{800, 600, 0, 0, true}));

TEST_F(WindowTest, NoonLineOfTheThreeLinePageMovesToTheFirstPlace)
{
    // The second line becomes the noon line, 12 hours at angle 0, while the first still holds 6
    // and -59.5827.
    form->TabM2->EStLi2->setText("12");
    form->TabM2->EStLiExit(form->TabM2->EStLi2);
    form->TabM2->EstWi2->setText("0");
    form->TabM2->EStLiExit(form->TabM2->EstWi2);
    // The lines are expected in their new order after the page has been left and shown again. The
    // pair of time and angle moves together, so the old first line is now T2 and A2, and the
    // two-line page shows it as its second line.
    ShowPage(form->TabM1);
    ShowPage(form->TabM2);
    EXPECT_EQ(form->State.DialData.T1, 12);
    EXPECT_EQ(form->State.DialData.A1, 0);
    EXPECT_EQ(form->State.DialData.T2, 6);
    EXPECT_EQ(form->State.DialData.A2, -59.5827);
    EXPECT_EQ(Text(form->TabM2->EStLi1), " 12.0000");
    EXPECT_EQ(Text(form->TabM2->EstWi1), "  0.0000");
    EXPECT_EQ(Text(form->TabM2->EStLi2), "  6.0000");
    EXPECT_EQ(Text(form->TabM1->EZeit2), "  6.0000");
}

TEST_F(WindowTest, PrintingFollowsTheResultOfTheShownPage)
{
    ShowPage(form->TabM4);
    EXPECT_FALSE(form->PrintResult1->isEnabled());
    form->TabM4->BitBtnCalculate();
    // The result belongs to the page that calculated it: showing another page turns the command
    // off, and coming back turns it on without a new calculation.
    ShowPage(form->TabM1);
    EXPECT_FALSE(form->PrintResult1->isEnabled());
    ShowPage(form->TabM4);
    EXPECT_TRUE(form->PrintResult1->isEnabled());
}

TEST_F(WindowTest, QuitClosesTheWindow)
{
    // Makes sure that the window was visible before, so that the check at the end is about Quit.
    ASSERT_TRUE(form->isVisible());
    form->Quit1->trigger();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, MenuShortcutsAndSeparators)
{
    EXPECT_EQ(form->Quit1->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    EXPECT_EQ(form->Help1->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(form->English1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(form->GErman1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_TRUE(form->N1->isSeparator());
    EXPECT_TRUE(form->N2->isSeparator());
    EXPECT_TRUE(form->English1->isChecked());
    EXPECT_FALSE(form->GErman1->isChecked());
}

TEST_F(WindowTest, GuardReportsAFloatingPointFaultAndTheWindowGoesOn)
{
    // The division fault must end inside Guarded and come out as one message; if it got through,
    // the test itself would fail.
    Guarded([] { CheckedDiv(1, 0); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, DivisionByZeroText);
    EXPECT_EQ(messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(WindowTest, PicturesAreShownInTheirPanels)
{
    // Each page decodes its picture when it is first shown.
    for (QWidget* page : std::initializer_list<QWidget*>{form->TabM1, form->TabM3, form->TabM2})
        ShowPage(page);
    QApplication::processEvents();
    ASSERT_FALSE(form->TabM1->Image1->pixmap().isNull());
    EXPECT_EQ(form->TabM1->Image1->pixmap().size(), QSize(445, 352));
    EXPECT_EQ(form->TabM2->Image2->pixmap().size(), QSize(450, 280));
    EXPECT_EQ(form->TabM3->Image3->pixmap().size(), QSize(390, 291));
    EXPECT_EQ(form->TabM1->PanB1->size(), QSize(445, 352));
    EXPECT_EQ(form->TabM2->PanB2->size(), QSize(450, 280));
    // This panel is 20 pixels taller than its picture (311 against 291); the other two fit their
    // pictures exactly.
    EXPECT_EQ(form->TabM3->Panel5->size(), QSize(390, 311));
}

TEST(FormPictures, ADamagedPictureIsSkippedWithThoseAfterIt)
{
    const MessageDisplay previous = SetMessageDisplay([](auto&, auto&, MsgIcon) {});
    // ReadPicture is static and so shared by all forms in the process. It is saved here and put
    // back at the end, or later tests would get the failing reader.
    const TForm1::PictureReader original = TForm1::ReadPicture;
    // Only number 100 yields a null image, the rest go to the real reader. The third picture is
    // therefore empty because of the skipping, not because reading it failed.
    TForm1::ReadPicture = [original](int number, bool eightBit) {
        return number == 100 ? QImage() : original(number, eightBit);
    };
    {
        // The inner block destroys the form before the reader and the message display are put
        // back.
        TForm1 form;
        form.show();
        // Each page decodes its picture when it is first shown.
        for (QWidget* page : std::initializer_list<QWidget*>{form.TabM1, form.TabM2, form.TabM3})
            form.PanB3->setCurrentWidget(page);
        QApplication::processEvents();
        EXPECT_FALSE(form.TabM1->Image1->pixmap().isNull());
        EXPECT_TRUE(form.TabM2->Image2->pixmap().isNull());
        EXPECT_TRUE(form.TabM3->Image3->pixmap().isNull());
    }
    TForm1::ReadPicture = original;
    SetMessageDisplay(previous);
}
