/*
 * Drives a real main window through its widgets and handlers and checks start values, key
 * filtering, focus, page changes, printing, menus and pictures. Tests on FormTest get a fresh
 * window and an empty message list, so they can count the messages their own action causes. An
 * entry set with setText is only text on the screen; the tests then call the exit handler or move
 * the focus to have it processed. The placement cases need no window, and the damaged-picture test
 * builds its own because the picture reader has to be replaced before construction.
 */
#include "form_fixture.h"

#include "core/checked_math.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QClipboard>
#include <QTest>

// Texts are compared with their leading blanks, which belong to the fixed-width format: "  57.20"
// is width 7 with 2 decimals, "  -9.590" width 8 with 3. A changed width fails here even if the
// number is right.
TEST_F(FormTest, StartsWithTheDefaultsInTheirFormats)
{
    EXPECT_EQ(Text(form->EdInkl), "  57.20");
    EXPECT_EQ(Text(form->EdDekl), " -26.00");
    EXPECT_EQ(Text(form->EdLong), "  -9.590");
    EXPECT_EQ(Text(form->EdZon), " -15.000");
    EXPECT_EQ(Text(form->EdLat), "  47.250");

    EXPECT_EQ(Text(form->EZeit1), "  6.0000");
    EXPECT_EQ(Text(form->EStLi1), "  6.0000");
    EXPECT_EQ(Text(form->EWi1), "-59.5827");
    EXPECT_EQ(Text(form->EstWi2), "-23.6936");
    EXPECT_EQ(Text(form->EStLi3), " 12.0000");
    EXPECT_EQ(Text(form->EstWi3), "  4.9703");
    EXPECT_EQ(Text(form->Es1), " -59.000");
    EXPECT_EQ(Text(form->Et1), "  8.0000");
    EXPECT_EQ(Text(form->Emu), "-13.0000");
    EXPECT_EQ(Text(form->Es2), "  38.500");
    EXPECT_EQ(Text(form->Et3), " 12.0000");
    EXPECT_EQ(Text(form->Edit1), "  12.000");

    EXPECT_EQ(form->PanB3->currentWidget(), form->TabM2);
    EXPECT_EQ(form->PanB3->indexOf(form->TabM4), 0);
    EXPECT_EQ(form->PanB3->indexOf(form->TabM3), 3);
    EXPECT_EQ(form->cStart->currentText(), " 3:00");
    EXPECT_EQ(form->cEnd->currentText(), "23:00");
    // The start list runs from 1:00 to 23:00, so an index is the hour less one: the default start
    // hour 3 stands at index 2.
    EXPECT_EQ(form->cStart->count(), 23);
    EXPECT_EQ(form->cStart->itemText(0), " 1:00");
    EXPECT_EQ(form->cLinPst->currentText(), "15 min");
    EXPECT_EQ(form->Rg4->ItemIndex(), 1);
    EXPECT_FALSE(form->ChBLKorr->isChecked());
    EXPECT_TRUE(form->PLang2->isHidden());

    EXPECT_FALSE(form->BitBtnDruck->isEnabled());
    EXPECT_FALSE(form->PrintResult1->isEnabled());
    EXPECT_EQ(Text(form->Lvon), " ----");
    EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(Cell(0, 0), "");
    EXPECT_EQ(Cell(1, 1), "");
    for (QLabel* result : {form->L1Decl, form->EDecl, form->LDecl, form->LSub})
        EXPECT_TRUE(result->text().isEmpty());
    EXPECT_TRUE(form->pAbout->isHidden());
    // InitialiseDefaults leaves this flag false, so true here shows that starting the window
    // switched it on.
    EXPECT_TRUE(MessagesEnabled);
    EXPECT_EQ(form->windowTitle(), "  Gnolvane, vers. 1.08");
    EXPECT_EQ(Text(form->Lhlp), "  Gnolvane, vers. 1.08");
}

TEST_F(FormTest, GridHasElevenColumnsAndFortySevenRows)
{
    EXPECT_EQ(form->StrGrWinkel->columnCount(), 11);
    EXPECT_EQ(form->StrGrWinkel->RowCount(), 47);
    // Four pairs of 84-pixel columns, parted by the narrow columns 2, 5 and 8.
    const int widths[] = {84, 84, 3, 84, 84, 3, 84, 84, 2, 84, 84};
    for (int column = 0; column < 11; ++column)
        EXPECT_EQ(form->StrGrWinkel->columnWidth(column), widths[column]) << column;
    // TabFocus is one bit of the policy, so it is masked out; zero means the Tab key passes over
    // the grid.
    EXPECT_EQ(form->StrGrWinkel->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(FormTest, KeyFilterLetsThroughOnlyWhatANumberCanHold)
{
    QLineEdit* field = form->EZeit1;
    ShowPage(form->TabM1);
    field->clear();
    field->setFocus();
    QTest::keyClicks(field, "1");
    QTest::keyClicks(field, "2");
    // A comma arrives in the field as a decimal point, since the number reader accepts only the
    // point.
    QTest::keyClick(field, Qt::Key_Comma);
    QTest::keyClicks(field, "5");
    EXPECT_EQ(Text(field), "12.5");

    for (const char* dropped : {"a", "Z", "+", " ", "e", "x"})
        QTest::keyClicks(field, dropped);
    EXPECT_EQ(Text(field), "12.5");

    // The filter judges single characters, not the number they form: a minus after digits and a
    // second point both get in. Such text has to be caught when the field is checked.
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
    // End and Left put the cursor between the point and the 5 of "2.5", so the typed 0 makes
    // "2.05". A filter that swallowed the arrow key would give "2.50".
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClicks(field, "0");
    EXPECT_EQ(Text(field), "2.05");
}

TEST_F(FormTest, PasteIsDropped)
{
    QApplication::clipboard()->setText("abc");
    form->EWi1->setText("1");
    form->EWi1->setFocus();
    // A plain QLineEdit would insert the whole clipboard here; the unchanged "1" shows that the
    // shortcut does nothing.
    QTest::keyClick(form->EWi1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(form->EWi1), "1");
}

TEST_F(FormTest, EnterMovesToTheNextFieldAndChecksTheOneLeft)
{
    ShowPage(form->TabM1);
    form->activateWindow();
    // A widget reports hasFocus only in the active window, so without this the focus checks below
    // would depend on the window manager.
    QApplication::setActiveWindow(form.get());
    form->EZeit1->setFocus();
    ASSERT_TRUE(form->EZeit1->hasFocus());
    // An hour of 24 is refused. One message appears and the last valid hour returns as "6.000",
    // without the padding and fourth decimal of the start-up text "  6.0000".
    form->EZeit1->setText("24");
    QTest::keyClick(form->EZeit1, Qt::Key_Return);
    EXPECT_FALSE(form->EZeit1->hasFocus() && messages.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, GeneralText(20));
    EXPECT_EQ(Text(form->EZeit1), "6.000");
    EXPECT_TRUE(form->EZeit1->hasFocus()) << "a rejected entry takes the focus back";
}

TEST_F(FormTest, TabOrderOfTheHourLinePage)
{
    ShowPage(form->TabM4);
    QApplication::setActiveWindow(form.get());
    // The order is checked with the box ticked; the unticked state of the start is not covered.
    form->ChBLKorr->setChecked(true);
    QWidget* expected[] = {form->EdLat, form->EdLong, form->EdZon, form->cStart, form->cEnd,
                           form->cLinPst, form->EdDekl, form->EdInkl, form->BitBtnCalc};
    form->ChBLKorr->setFocus();
    for (QWidget* next : expected) {
        // The key goes to whichever widget has the focus now, not to the expected one, so a single
        // wrong stop also shifts the comparisons after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << next->objectName().toStdString() << " expected, focus on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
}

// left and top are compared only when maximized is false; in the other rows they have no effect.
struct PlacementCase {
    int screenWidth, screenHeight;
    int left, top;
    bool maximized;
};

// Derives from the plain parameter class, not from FormTest, as PlaceWindow needs only the two
// screen sizes.
class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, PlacesTheWindowByTheScreenSize)
{
    const PlacementCase& c = GetParam();
    const WindowPlacement placement = PlaceWindow(c.screenWidth, c.screenHeight);
    EXPECT_EQ(placement.Width, 1010);
    EXPECT_EQ(placement.Height, 740);
    EXPECT_EQ(placement.Maximized, c.maximized);
    if (!c.maximized) {
        EXPECT_EQ(placement.Left, c.left);
        EXPECT_EQ(placement.Top, c.top);
    }
}

// The expected offsets are a third of the spare space, cut to whole pixels: (1280 - 1010) / 3 = 90
// and (1024 - 740) / 3 = 94. The rows at 1013 x 743 and at 1012 or 742 mark the limit: 3 spare
// pixels give an offset of 1 and a normal window, 2 give 0 and a maximized one. One short
// direction is enough to maximize.
INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
                         ::testing::Values(PlacementCase{1280, 1024, 90, 94, false},
                                           PlacementCase{1024, 768, 4, 9, false},
                                           PlacementCase{1013, 743, 1, 1, false},
                                           PlacementCase{1012, 1024, 0, 94, true},
                                           PlacementCase{1280, 742, 90, 0, true},
                                           PlacementCase{800, 600, 0, 0, true}));

TEST_F(FormTest, NoonLineOfTheThreeLinePageMovesToTheFirstPlace)
{
    // The handler is called directly because setText does not move the focus, and so leaves no
    // field.
    form->EStLi2->setText("12");
    form->EStLiExit(form->EStLi2);
    form->EstWi2->setText("0");
    form->EStLiExit(form->EstWi2);
    // The three-line page is already shown at the start, and selecting the current page again
    // changes nothing, so the test has to leave it and come back.
    ShowPage(form->TabM1);
    ShowPage(form->TabM2);
    // The lines change places as whole pairs of hour and angle: (12, 0) moves to the first place
    // and (6, -59.5827) to the second. EZeit2 on the two-line page follows too, as both pages show
    // the same stored values.
    EXPECT_EQ(DialData.T1, 12);
    EXPECT_EQ(DialData.A1, 0);
    EXPECT_EQ(DialData.T2, 6);
    EXPECT_EQ(DialData.A2, -59.5827);
    EXPECT_EQ(Text(form->EStLi1), " 12.0000");
    EXPECT_EQ(Text(form->EstWi1), "  0.0000");
    EXPECT_EQ(Text(form->EStLi2), "  6.0000");
    EXPECT_EQ(Text(form->EZeit2), "  6.0000");
}

TEST_F(FormTest, PrintingFollowsTheResultOfTheShownPage)
{
    ShowPage(form->TabM4);
    EXPECT_FALSE(form->PrintResult1->isEnabled());
    form->BitBtnCalculate();
    // A page without a result disables printing, yet the result of the first page is kept: going
    // back enables printing again with no new calculation.
    ShowPage(form->TabM1);
    EXPECT_FALSE(form->PrintResult1->isEnabled());
    ShowPage(form->TabM4);
    EXPECT_TRUE(form->PrintResult1->isEnabled());
}

TEST_F(FormTest, QuitClosesTheWindow)
{
    ASSERT_TRUE(form->isVisible());
    // Closing only hides the window. The object still belongs to the fixture, so it can be asked
    // afterwards and is destroyed in TearDown.
    form->Quit1->trigger();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormTest, MenuShortcutsAndSeparators)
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

TEST_F(FormTest, GuardReportsAFloatingPointFaultAndTheWindowGoesOn)
{
    // The division throws inside the callback. Guarded has to catch that and turn it into one
    // error message; an exception that got out would fail the test.
    form->Guarded([] { CheckedDiv(1, 0); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, DivisionByZeroText);
    EXPECT_EQ(messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FormTest, PicturesAreShownInTheirPanels)
{
    ASSERT_FALSE(form->Image1->pixmap().isNull());
    EXPECT_EQ(form->Image1->pixmap().size(), QSize(445, 352));
    EXPECT_EQ(form->Image2->pixmap().size(), QSize(450, 280));
    EXPECT_EQ(form->Image3->pixmap().size(), QSize(390, 291));
    EXPECT_EQ(form->PanB1->size(), QSize(445, 352));
    EXPECT_EQ(form->PanB2->size(), QSize(450, 280));
    // This panel is 20 pixels higher than its picture, unlike the other two, which fit theirs
    // exactly.
    EXPECT_EQ(form->Panel5->size(), QSize(390, 311));
}

// Does not use FormTest, whose SetUp would build the window with the real reader before it could
// be replaced.
TEST(FormPictures, ADamagedPictureIsSkippedWithThoseAfterIt)
{
    InitialiseDefaults();
    const MessageDisplay previous = SetMessageDisplay([](auto&, auto&, MsgIcon) {});
    // The reader is a static member shared by every window, so the original is kept for the
    // replacement to call and for putting back at the end.
    const TForm1::PictureReader original = TForm1::ReadPicture;
    TForm1::ReadPicture = [original](int number, bool eightBit) {
        // A null image stands for a damaged picture. The other numbers are read normally, so
        // Image3 stays empty only because loading stops at the first failure.
        return number == 100 ? QImage() : original(number, eightBit);
    };
    {
        // The inner block destroys this window before the reader and the message display are
        // restored.
        TForm1 form;
        EXPECT_FALSE(form.Image1->pixmap().isNull());
        EXPECT_TRUE(form.Image2->pixmap().isNull());
        EXPECT_TRUE(form.Image3->pixmap().isNull());
    }
    TForm1::ReadPicture = original;
    SetMessageDisplay(previous);
}
