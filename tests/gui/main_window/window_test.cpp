/*
 * Drives the main window through the WindowTest fixture and compares what its fields, grid, menus
 * and message list then hold. The fixture's form and collected messages are shared by the steps of
 * a test, so a message count tells how many reports the actions so far have caused. Typing goes
 * through simulated keys where the key handling matters; elsewhere the text is set and the page's
 * exit handler is called by hand. Two groups do without the fixture: the placement cases call a
 * plain function with made-up screen sizes, and the picture test builds its own form after
 * swapping the picture reader.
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
    // The leading blanks belong to the expected text. These two fields are seven characters wide
    // with two decimals; the fields below are eight wide with three or four, as in "  -9.590" and
    // "  6.0000".
    EXPECT_EQ(Text(Field("EdInkl")), "  57.20");
    EXPECT_EQ(Text(Field("EdDekl")), " -26.00");
    EXPECT_EQ(Text(Field("EdLong")), "  -9.590");
    EXPECT_EQ(Text(Field("EdZon")), " -15.000");
    EXPECT_EQ(Text(Field("EdLat")), "  47.250");

    EXPECT_EQ(Text(Field("EZeit1")), "  6.0000");
    EXPECT_EQ(Text(Field("EStLi1")), "  6.0000");
    EXPECT_EQ(Text(Field("EWi1")), "-59.5827");
    EXPECT_EQ(Text(Field("EstWi2")), "-23.6936");
    EXPECT_EQ(Text(Field("EStLi3")), " 12.0000");
    EXPECT_EQ(Text(Field("EstWi3")), "  4.9703");
    EXPECT_EQ(Text(Field("Es1")), " -59.000");
    EXPECT_EQ(Text(Field("Et1")), "  8.0000");
    EXPECT_EQ(Text(Field("Emu")), "-13.0000");
    EXPECT_EQ(Text(Field("Es2")), "  38.500");
    EXPECT_EQ(Text(Field("Et3")), " 12.0000");
    EXPECT_EQ(Text(Field("Edit1")), "  12.000");

    // The first page shown is not the first tab: TabM2 is current although TabM4 has index 0.
    // Pages are therefore compared by pointer here, not by number.
    EXPECT_EQ(Pages()->currentWidget(), form->TabM2);
    EXPECT_EQ(Pages()->indexOf(form->TabM4), 0);
    EXPECT_EQ(Pages()->indexOf(form->TabM3), 3);
    EXPECT_EQ(Choice("cStart")->currentText(), " 3:00");
    EXPECT_EQ(Choice("cEnd")->currentText(), "23:00");
    EXPECT_EQ(Choice("cStart")->count(), 23);
    EXPECT_EQ(Choice("cStart")->itemText(0), " 1:00");
    EXPECT_EQ(Choice("cLinPst")->currentText(), "15 min");
    EXPECT_EQ(Find<RadioGroup>("Rg4")->ItemIndex(), 1);
    EXPECT_FALSE(CheckBox("ChBLKorr")->isChecked());
    EXPECT_TRUE(Find<QFrame>("PLang2")->isHidden());

    // Nothing has been calculated yet, so the print button and its menu entry are both off and the
    // result places are still blank.
    EXPECT_FALSE(Button("BitBtnDruck")->isEnabled());
    EXPECT_FALSE(Action("PrintResult1")->isEnabled());
    EXPECT_EQ(Text(Label("Lvon")), " ----");
    EXPECT_TRUE(Find<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
    EXPECT_EQ(Cell(0, 0), "");
    EXPECT_EQ(Cell(1, 1), "");
    for (QLabel* result : {Label("L1Decl"), Label("EDecl"), Label("LDecl"), Label("LSub")})
        EXPECT_TRUE(result->text().isEmpty());
    EXPECT_TRUE(About()->isHidden());
    EXPECT_TRUE(form->MessagesEnabled);
    EXPECT_EQ(form->windowTitle(), "  Gnolvane, vers. 1.08");
    EXPECT_EQ(Text(Label("Lhlp")), "  Gnolvane, vers. 1.08");
}

TEST_F(WindowTest, GridHasElevenColumnsAndFortySevenRows)
{
    EXPECT_EQ(AngleTable()->columnCount(), 11);
    EXPECT_EQ(AngleTable()->RowCount(), 47);
    // The columns of 2 or 3 pixels at 2, 5 and 8 part the grid into four pairs of 84-pixel
    // columns, so code that fills the grid has to step over these three indices.
    const int widths[] = {84, 84, 3, 84, 84, 3, 84, 84, 2, 84, 84};
    for (int column = 0; column < 11; ++column)
        EXPECT_EQ(AngleTable()->columnWidth(column), widths[column]) << column;
    // The mask picks the Tab bit alone: the grid may still take focus by a click, but Tab passes
    // it by.
    EXPECT_EQ(AngleTable()->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(WindowTest, KeyFilterLetsThroughOnlyWhatANumberCanHold)
{
    QLineEdit* field = Field("EZeit1");
    ShowPage(form->TabM1);
    field->clear();
    field->setFocus();
    QTest::keyClicks(field, "1");
    QTest::keyClicks(field, "2");
    // A typed comma arrives as a decimal point, so 1 2 , 5 reads "12.5".
    QTest::keyClick(field, Qt::Key_Comma);
    QTest::keyClicks(field, "5");
    EXPECT_EQ(Text(field), "12.5");

    for (const char* dropped : {"a", "Z", "+", " ", "e", "x"})
        QTest::keyClicks(field, dropped);
    EXPECT_EQ(Text(field), "12.5");

    // The filter judges single characters, not the number they form: minus and point pass even at
    // the end, giving "12.5-.". Whether the whole text is a number is not settled at this stage.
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
    // End and Left put the cursor between the point and the 5, so the typed 0 turns "2.5" into
    // "2.05". This shows the filter leaves the cursor position alone.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClicks(field, "0");
    EXPECT_EQ(Text(field), "2.05");
}

TEST_F(WindowTest, PasteIsDropped)
{
    QApplication::clipboard()->setText("abc");
    QLineEdit* field = Field("EWi1");
    // The field starts with "1", so a paste that came through would change the text instead of
    // leaving it empty as before.
    field->setText("1");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(field), "1");
}

TEST_F(WindowTest, EnterMovesToTheNextFieldAndChecksTheOneLeft)
{
    ShowPage(form->TabM1);
    form->activateWindow();
    // Qt gives keyboard focus to widgets of the active window; without this the focus checks below
    // would fail for reasons unrelated to the field.
    QApplication::setActiveWindow(form.get());
    QLineEdit* field = Field("EZeit1");
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    field->setText("24");
    QTest::keyClick(field, Qt::Key_Return);
    // Fails when the Return key had no effect at all, that is, the focus stayed and no message
    // came. A field that kept the focus along with a message passes here.
    EXPECT_FALSE(field->hasFocus() && messages.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, GeneralText(20));
    // The rejected 24 is replaced by 6.000, without the padding and fourth decimal of the start
    // value "  6.0000".
    EXPECT_EQ(Text(field), "6.000");
    EXPECT_TRUE(field->hasFocus()) << "a rejected entry takes the focus back";
}

TEST_F(WindowTest, TabOrderOfTheHourLinePage)
{
    ShowPage(form->TabM4);
    QApplication::setActiveWindow(form.get());
    CheckBox("ChBLKorr")->setChecked(true);
    QWidget* expected[] = {Field("EdLat"), Field("EdLong"), Field("EdZon"), Choice("cStart"), Choice("cEnd"),
                           Choice("cLinPst"), Field("EdDekl"), Button("BitBtnMeasure"), Field("EdInkl"),
                           Button("BitBtnCalc")};
    CheckBox("ChBLKorr")->setFocus();
    for (QWidget* next : expected) {
        // The key goes to whichever widget has the focus now, so one wrong stop shifts the later
        // comparisons too; the first failure reported is the one to look at.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << next->objectName().toStdString() << " expected, focus on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
}

// A screen size and the window position expected for it. The position is compared for windows that
// are not maximized, so left and top in the maximized rows have no effect on the result.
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
    EXPECT_EQ(placement.Width, 1010);
    EXPECT_EQ(placement.Height, 740);
    EXPECT_EQ(placement.Maximized, c.maximized);
    if (!c.maximized) {
        EXPECT_EQ(placement.Left, c.left);
        EXPECT_EQ(placement.Top, c.top);
    }
}

// The expected offsets are a third of the free space, rounded down: on 1280 x 1024 that is (1280 -
// 1010) / 3 = 90 and (1024 - 740) / 3 = 94. Widths 1013 and 1012 lie on either side of the limit,
// as 3 / 3 = 1 but 2 / 3 = 0; heights 743 and 742 do the same. One side being too small is enough
// to maximize.
INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
                         ::testing::Values(PlacementCase{1280, 1024, 90, 94, false},
                                           PlacementCase{1024, 768, 4, 9, false},
                                           PlacementCase{1013, 743, 1, 1, false},
                                           PlacementCase{1012, 1024, 0, 94, true},
                                           PlacementCase{1280, 742, 90, 0, true},
                                           PlacementCase{800, 600, 0, 0, true}));

TEST_F(WindowTest, NoonLineOfTheThreeLinePageMovesToTheFirstPlace)
{
    Field("EStLi2")->setText("12");
    // Setting the text alone does not run the page's exit handler, so it is called for each field
    // to hand the value on.
    form->TabM2->EStLiExit(Field("EStLi2"));
    Field("EstWi2")->setText("0");
    form->TabM2->EStLiExit(Field("EstWi2"));
    // Leaving the page and coming back precedes the check of the new order: the 12 o'clock line
    // now stands first and the former first line, 6 and -59.5827, second.
    ShowPage(form->TabM1);
    ShowPage(form->TabM2);
    EXPECT_EQ(form->Session().Inputs().DialData.T1, 12);
    EXPECT_EQ(form->Session().Inputs().DialData.A1, 0);
    EXPECT_EQ(form->Session().Inputs().DialData.T2, 6);
    EXPECT_EQ(form->Session().Inputs().DialData.A2, -59.5827);
    EXPECT_EQ(Text(Field("EStLi1")), " 12.0000");
    EXPECT_EQ(Text(Field("EstWi1")), "  0.0000");
    EXPECT_EQ(Text(Field("EStLi2")), "  6.0000");
    EXPECT_EQ(Text(Field("EZeit2")), "  6.0000");
}

TEST_F(WindowTest, PrintingFollowsTheResultOfTheShownPage)
{
    ShowPage(form->TabM4);
    EXPECT_FALSE(Action("PrintResult1")->isEnabled());
    // Calculates on TabM4 alone. TabM1 then still has printing off, and returning to TabM4 turns
    // it on without a second calculation, so the result is kept per page.
    form->TabM4->BitBtnCalculate();
    ShowPage(form->TabM1);
    EXPECT_FALSE(Action("PrintResult1")->isEnabled());
    ShowPage(form->TabM4);
    EXPECT_TRUE(Action("PrintResult1")->isEnabled());
}

TEST_F(WindowTest, QuitClosesTheWindow)
{
    ASSERT_TRUE(form->isVisible());
    Action("Quit1")->trigger();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, MenuShortcutsAndSeparators)
{
    EXPECT_EQ(Action("Quit1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    EXPECT_EQ(Action("Help1")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(Action("English1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(Action("GErman1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_TRUE(Action("N1")->isSeparator());
    EXPECT_TRUE(Action("N2")->isSeparator());
    EXPECT_TRUE(Action("English1")->isChecked());
    EXPECT_FALSE(Action("GErman1")->isChecked());
}

TEST_F(WindowTest, GuardReportsAFloatingPointFaultAndTheWindowGoesOn)
{
    // The division by zero has to end as one error message inside the guard; the quotient is of no
    // interest.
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
    // Stops here when the first picture is missing, before the sizes are compared.
    ASSERT_FALSE(Label("Image1")->pixmap().isNull());
    EXPECT_EQ(Label("Image1")->pixmap().size(), QSize(445, 352));
    EXPECT_EQ(Label("Image2")->pixmap().size(), QSize(450, 280));
    EXPECT_EQ(Label("Image3")->pixmap().size(), QSize(390, 291));
    EXPECT_EQ(Find<QFrame>("PanB1")->size(), QSize(445, 352));
    EXPECT_EQ(Find<QFrame>("PanB2")->size(), QSize(450, 280));
    // This panel is 20 pixels higher than its picture of 390 x 291; the other two match theirs
    // exactly.
    EXPECT_EQ(Find<QFrame>("Panel5")->size(), QSize(390, 311));
}

TEST(FormPictures, ADamagedPictureIsSkippedWithThoseAfterIt)
{
    const MessageDisplay previous = SetMessageDisplay([](auto&, auto&, MsgIcon) {});
    const TForm1::PictureReader original = TForm1::ReadPicture;
    // Picture 100 comes back as a null image and other numbers go to the real reader. The lambda
    // holds its own copy of that reader, since the static member it came from is overwritten here.
    TForm1::ReadPicture = [original](int number, bool eightBit) {
        return number == 100 ? QImage() : original(number, eightBit);
    };
    {
        // The inner scope destroys the form before the reader and the message display are put
        // back, so it lives wholly with the replacements.
        TForm1 form;
        form.show();
        // Each page decodes its picture when it is first shown.
        for (QWidget* page : std::initializer_list<QWidget*>{form.TabM1, form.TabM2, form.TabM3})
            Control<QTabWidget>(form, "PanB3")->setCurrentWidget(page);
        QApplication::processEvents();
        EXPECT_FALSE(Control<QLabel>(form, "Image1")->pixmap().isNull());
        EXPECT_TRUE(Control<QLabel>(form, "Image2")->pixmap().isNull());
        EXPECT_TRUE(Control<QLabel>(form, "Image3")->pixmap().isNull());
    }
    // Both replacements are static state that outlasts the test; left in place they would reach
    // later tests in the same process.
    TForm1::ReadPicture = original;
    SetMessageDisplay(previous);
}
