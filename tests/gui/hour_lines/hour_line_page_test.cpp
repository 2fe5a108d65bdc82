/*
 * Drives the hour-line page of the main window as a user would and checks the table, the memo, the
 * sun's times and the messages it leaves. A test sets a field, a list or the dial type, calls the
 * page's handler, then compares texts exactly, padding included, and often the session's inputs
 * too. Cells are addressed as column, then row, with the headings in row 0. Expected numbers start
 * from the page's start-up inputs, a wall declining -26 degrees at latitude 47.25, so a test that
 * needs another dial has to enter it first.
 */
#include "tests/support/window_fixture.h"

#include "core/number_text.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>

// Opens the page for each test and holds the helpers that work its controls and read its results.
class HourLinePageTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ShowPage(form->TabM4);
        // Comes last, so that the tests expecting no message or exactly one count only what they
        // cause themselves.
        messages.clear();
    }

    // Counts the calculations by the text they leave in the grid.
    void MarkGrid() { AngleTable()->SetCell(0, 0, "mark"); }
    // Says something only after MarkGrid: a calculation rewrites the heading in cell (0, 0), even
    // when no hour rows follow, and so wipes the mark. Without the mark it is true at once.
    bool Recalculated() const { return AngleTable()->Cell(0, 0) != "mark"; }

    // Looks at column 0 alone, where the full hours stand, and skips the headings, so 0 means a
    // table without rows. A cell holding a single space counts as filled, which the ten-minute
    // layout relies on.
    int LastFilledRow() const
    {
        int last = 0;
        for (int row = 1; row < AngleTable()->RowCount(); ++row)
            if (!AngleTable()->Cell(0, row).isEmpty())
                last = row;
        return last;
    }

    // An empty memo still gives a list of one empty string, so the tests check the size before
    // they index.
    QStringList Memo() const { return Find<QPlainTextEdit>("Memo1")->toPlainText().split('\n'); }

    // setCurrentIndex does not emit the activated signal that a user's choice does, so the handler
    // is called here, and it runs even when the index is the one already set.
    void Choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        form->TabM4->cLinPstClick(box);
    }

    void ChooseType(int index)
    {
        Find<RadioGroup>("Rg4")->SetItemIndex(index);
        form->TabM4->Rg4Click();
    }
};

TEST_F(HourLinePageTest, StartUpTableCellByCell)
{
    Button("BitBtnCalc")->click();
    EXPECT_EQ(Cell(0, 0), "Time [hh;mm]");
    EXPECT_EQ(Cell(1, 0), " deg  [dd.dddd]");
    EXPECT_EQ(Cell(9, 0), "Time [hh;mm]");
    EXPECT_EQ(Cell(2, 0), "");

    // Each quarter hour takes three columns: time, angle and an empty one between. Dashes stand
    // for a time without a line.
    const char* firstRow[] = {"3:00", "  -----  ", "", "3:15", "  -----  ", "", "3:30", "  -----  ", "", "3:45", "  -----  "};
    for (int column = 0; column < 11; ++column)
        EXPECT_EQ(Cell(column, 1), firstRow[column]) << "column " << column;
    EXPECT_EQ(Cell(0, 2), "4:00");
    EXPECT_EQ(Cell(1, 2), "  -----  ");
    EXPECT_EQ(Cell(3, 2), "4:15");
    EXPECT_EQ(Cell(4, 2), "-100.1342");
    // With the start at 3:00 and one row an hour, an hour's row is hour - 3 + 1: 9:00 is in row 7
    // and 16:45 in row 14.
    EXPECT_EQ(Cell(0, 7), "9:00");
    EXPECT_EQ(Cell(1, 7), " -29.0773");
    EXPECT_EQ(Cell(0, 8), "10:00");
    EXPECT_EQ(Cell(1, 8), " -19.8659");
    EXPECT_EQ(Cell(1, 13), "  49.6400");
    EXPECT_EQ(Cell(9, 14), "16:45");
    EXPECT_EQ(Cell(10, 14), "  91.4183");
    // The hours 3 to 23 make 21 rows.
    EXPECT_EQ(LastFilledRow(), 21);
    EXPECT_EQ(Cell(0, 21), "23:00");
    EXPECT_EQ(Cell(10, 21), "  -----  ");

    EXPECT_EQ(Text(Label("Lvon")), "  4:41 -  16:41   (local app. time)");
    const QStringList memo = Memo();
    ASSERT_EQ(memo.size(), 4);
    EXPECT_EQ(memo[0], "  Angle of sub-style in S: -22.059  deg ");
    EXPECT_EQ(memo[1], "  Angle (sub-style,style): -37.597  deg ");
    EXPECT_EQ(memo[2], "  Shadow on sub-style at (local app. time):  9:46");
    // The angle is zero up to rounding, and a tiny negative value prints with its sign, so both
    // texts are right.
    EXPECT_TRUE(memo[3] == "  Angle (steepest slope,noon line):    0.000 deg " ||
                memo[3] == "  Angle (steepest slope,noon line):   -0.000 deg ")
        << memo[3].toStdString();
    EXPECT_TRUE(Button("BitBtnDruck")->isEnabled());
    EXPECT_TRUE(Action("PrintResult1")->isEnabled());
    EXPECT_TRUE(messages.empty());
}

// The line on the steepest slope and the noon line is left out for a horizontal face.
TEST_F(HourLinePageTest, HorizontalDialHasThreeMemoLines)
{
    ChooseType(0);
    const QStringList memo = Memo();
    ASSERT_EQ(memo.size(), 3);
    EXPECT_EQ(memo[0], "  Angle of sub-style in S: 180.000  deg ");
    EXPECT_EQ(memo[1], "  Angle (sub-style,style):  47.250  deg ");
    EXPECT_EQ(memo[2], "  Shadow on sub-style at (local app. time): 12:00");
    EXPECT_EQ(Cell(1, 4), "  90.0000");   // 6:00
    // tan(angle) = sin(47.25) * tan(45) = 0.7343, which gives 36.29 degrees. At 5:00 the hour
    // angle is 75 + 30 = 105 degrees, its tangent is negative, and the angle passes 90.
    EXPECT_EQ(Cell(1, 7), "  36.2907");   // 9:00
    EXPECT_EQ(Cell(1, 3), " 110.0467");   // 5:00
    EXPECT_EQ(Text(Label("Lvon")), "  4:08 -  19:52   (local app. time)");
    EXPECT_EQ(Text(Label("lUhrtyp2")), "Horizontal Sundial");
}

// The memo gives the hour of the side of the day that faces the plane, and
// says "none" where the face has no sub-style.
TEST_F(HourLinePageTest, MemoOfFacesTurnedFromTheSunAndOfAnEquatorialFace)
{
    const auto enter = [&](QLineEdit* field, const char* value) {
        field->setText(value);
        form->TabM4->EdExit4(field);
    };
    enter(Field("EdDekl"), "100");
    QStringList memo = Memo();
    ASSERT_EQ(memo.size(), 4);
    // The sub-style's plane holds two hours twelve apart, here 6:30 and 18:30. Only 18:30 lies
    // within the face's sunlit time, 12:18 to 19:52.
    EXPECT_EQ(memo[2], "  Shadow on sub-style at (local app. time): 18:30");
    EXPECT_EQ(Text(Label("Lvon")), " 12:18 -  19:52   (local app. time)");

    ChooseType(2);
    enter(Field("EdDekl"), "0");
    // 137.25 is 90 + 47.25, which sets the style square to the face. Its projection is then a
    // point, so there is neither a sub-style direction nor an hour for it.
    enter(Field("EdInkl"), "137.25");
    memo = Memo();
    ASSERT_EQ(memo.size(), 4);
    EXPECT_EQ(memo[0], "  Angle of sub-style in S:    none");
    EXPECT_EQ(memo[1], "  Angle (sub-style,style): -90.000  deg ");
    EXPECT_EQ(memo[2], "  Shadow on sub-style at (local app. time):  none");
    EXPECT_TRUE(messages.empty());
}

TEST_F(HourLinePageTest, InclinedDialTable)
{
    ChooseType(2);
    const QStringList memo = Memo();
    ASSERT_EQ(memo.size(), 4);
    EXPECT_EQ(memo[0], "  Angle of sub-style in S: -17.431  deg ");
    EXPECT_EQ(memo[1], "  Angle (sub-style,style):  -6.606  deg ");
    // The same angle as the 12:00 cell below, -14.7999, rounded to three decimals.
    EXPECT_EQ(memo[3], "  Angle (steepest slope,noon line):  -14.800 deg ");
    EXPECT_EQ(Cell(1, 7), " -20.2573");
    // The noon line keeps N and lines up with its neighbours 11:30 and 12:30.
    EXPECT_EQ(Cell(7, 9), " -15.7545");
    EXPECT_EQ(Cell(1, 10), " -14.7999");
    EXPECT_EQ(Cell(7, 10), " -13.7410");
}

TEST_F(HourLinePageTest, LongitudeCorrectionShiftsTheHourLines)
{
    // setChecked signals only a change, so this needs the box to start unchecked.
    CheckBox("ChBLKorr")->setChecked(true);
    EXPECT_TRUE(form->Session().Inputs().DialData.LongCorrection);
    EXPECT_TRUE(Find<QFrame>("PLang2")->isVisible());
    // On an empty grid the two inequalities below would hold without proving anything.
    ASSERT_FALSE(Cell(0, 0).empty()) << "checking the box calculates";
    // 12:00 of zone time is 11:38:22 of local time: no longer the noon line.
    EXPECT_NE(Cell(1, 10), "   0.0000");
    EXPECT_NE(Cell(1, 10), "  -0.0000");
    EXPECT_EQ(Cell(0, 10), "12:00");
}

TEST_F(HourLinePageTest, SixtyAndTenMinuteLayouts)
{
    Choose(Choice("cLinPst"), 0);
    EXPECT_EQ(form->Session().Inputs().DialData.IntervalIndex, 0);
    EXPECT_EQ(Cell(0, 1), "3:00");
    EXPECT_EQ(Cell(0, 7), "9:00");
    EXPECT_EQ(Cell(3, 7), "");
    EXPECT_EQ(LastFilledRow(), 21);

    Choose(Choice("cStart"), 0);
    Choose(Choice("cLinPst"), 3);
    // Ten-minute steps need two rows an hour, so 1:00 to 23:50 fill 46. The last one counts only
    // because its first cell holds a space.
    EXPECT_EQ(LastFilledRow(), 46);
    for (int hour = 1; hour <= 23; ++hour) {
        // Hour 9 starts in row 2 * 8 + 1 = 17, with 9:10 in column 3 of that row; 9:40 and 9:50
        // follow in row 18.
        const int first = 2 * (hour - 1) + 1, second = first + 1;
        EXPECT_EQ(Cell(0, first), std::to_string(hour) + ":00");
        EXPECT_EQ(Cell(9, first), std::to_string(hour) + ":30");
        EXPECT_EQ(Cell(0, second), " ");
        EXPECT_EQ(Cell(1, second), "");
        EXPECT_EQ(Cell(3, second), "");
        EXPECT_EQ(Cell(4, second), "");
        EXPECT_EQ(Cell(6, second), std::to_string(hour) + ":40");
        EXPECT_EQ(Cell(9, second), std::to_string(hour) + ":50");
    }
    EXPECT_EQ(Cell(3, 17), "9:10");
}

TEST_F(HourLinePageTest, StartAfterEndLeavesHeadingsAndAnEmptyTable)
{
    // The lists begin at 1:00, so index 15 is 16:00 and index 5 is 6:00.
    Choose(Choice("cStart"), 15);
    Choose(Choice("cEnd"), 5);
    EXPECT_EQ(form->Session().Inputs().StartHour, 16);
    EXPECT_EQ(form->Session().Inputs().EndHour, 6);
    EXPECT_EQ(Cell(0, 0), "Time [hh;mm]");
    EXPECT_EQ(LastFilledRow(), 0);
    EXPECT_TRUE(Button("BitBtnDruck")->isEnabled());
}

TEST_F(HourLinePageTest, GermanHeadingsAndSunText)
{
    Action("GErman1")->trigger();
    form->TabM4->BitBtnCalculate();
    EXPECT_EQ(Cell(0, 0), "Zeit [hh;mm]");
    EXPECT_EQ(Cell(1, 0), " Grad [dd.dddd]");
    EXPECT_EQ(Text(Label("Lvon")), "  4:41 -  16:41   (WOZ)");
    EXPECT_EQ(Memo()[0], "  Winkel der Substilaren in S: -22.059  Grad");
}

TEST_F(HourLinePageTest, LatitudeOutOfRangeIsRejected)
{
    MarkGrid();
    Field("EdLat")->setText("95");
    form->TabM4->EdExit4(Field("EdLat"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, GeneralText(20) + "[-90, ... ,+90]" + " !");
    EXPECT_EQ(messages[0].caption, "Gnolvane - Error!");
    // The refused text gives way to the stored value in the field's own format, leading space
    // included.
    EXPECT_EQ(Text(Field("EdLat")), " 47.2500");
    EXPECT_EQ(form->Session().Inputs().DialData.Latitude, 47.25);
    EXPECT_FALSE(Recalculated());
}

// An empty field is no error: it is taken as 0, which is in range, then stored and written back.
TEST_F(HourLinePageTest, EmptyLatitudeReadsAsZero)
{
    MarkGrid();
    Field("EdLat")->setText("");
    form->TabM4->EdExit4(Field("EdLat"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form->Session().Inputs().DialData.Latitude, 0);
    EXPECT_EQ(Text(Field("EdLat")), "  0.0000");
    EXPECT_TRUE(Recalculated());
}

// One refused entry: the field's object name, the text typed and the range the message must quote.
struct RejectCase {
    const char* field;
    const char* text;
    const char* rangeText;
};

// The page's fixture takes no parameter of its own, so the interface that TEST_P needs is added
// beside it.
class HourFieldRejectTest : public HourLinePageTest, public ::testing::WithParamInterface<RejectCase> {};

TEST_P(HourFieldRejectTest, KeepsTheStoredValueAndDoesNotCalculate)
{
    const RejectCase& c = GetParam();
    auto* field = FindControl<QLineEdit>(*form, c.field);
    ASSERT_NE(field, nullptr);
    const TDialData before = form->Session().Inputs().DialData;
    MarkGrid();
    field->setText(c.text);
    form->TabM4->EdExit4(field);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, GeneralText(20) + c.rangeText + " !");
    // Compares the whole record, so a change to a neighbouring input is caught as well as one to
    // the field typed in.
    EXPECT_EQ(0, std::memcmp(&before, &form->Session().Inputs().DialData, sizeof before));
    EXPECT_FALSE(Recalculated());
}

// The texts cover a sign without digits, two decimal points, values just past a bound, and 1e999,
// which is beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(Fields, HourFieldRejectTest,
                         ::testing::Values(RejectCase{"EdLat", "-", "[-90, ... ,+90]"},
                                           RejectCase{"EdLat", "1.2.3", "[-90, ... ,+90]"},
                                           RejectCase{"EdInkl", "-1", "[0, ... ,180]"},
                                           RejectCase{"EdInkl", "180.01", "[0, ... ,180]"},
                                           RejectCase{"EdDekl", "-180.5", "[-180, ... ,+180]"},
                                           RejectCase{"EdLong", "200", "[-180, ... ,+180]"},
                                           RejectCase{"EdZon", "1e999", "[-180, ... ,+180]"}));

TEST_F(HourLinePageTest, InclinationBoundIsInclusive)
{
    Field("EdInkl")->setText("180");
    form->TabM4->EdExit4(Field("EdInkl"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form->Session().Inputs().DialData.Inclination, 180);
    EXPECT_EQ(Text(Field("EdInkl")), "180.000");
}

// Unlike the lists and the dial type, a field calculates on leaving even if its value is the same.
TEST_F(HourLinePageTest, LeavingAnUnchangedFieldCalculates)
{
    MarkGrid();
    form->TabM4->EdExit4(Field("EdDekl"));
    EXPECT_TRUE(Recalculated());
    EXPECT_EQ(Text(Field("EdDekl")), "-26.0000");
}

// Index 2 is already set in both lists. Choose calls the handler regardless, so it is the handler
// that must notice that nothing changed.
TEST_F(HourLinePageTest, ReselectingTheIntervalDoesNothing)
{
    MarkGrid();
    Choose(Choice("cLinPst"), 2);
    EXPECT_FALSE(Recalculated());
    Choose(Choice("cStart"), 2);
    EXPECT_FALSE(Recalculated());
}

TEST_F(HourLinePageTest, SwitchingTheDialTypeCalculatesOnce)
{
    int calculations = 0;
    // Counts changes of the memo's text as calculations. It is connected after the set-up, so
    // whatever was written before does not count.
    QObject::connect(Find<QPlainTextEdit>("Memo1"), &QPlainTextEdit::textChanged, [&] { ++calculations; });
    ChooseType(0);
    EXPECT_EQ(form->Session().Inputs().Type, DialType::Horizontal);
    EXPECT_EQ(calculations, 1);
    ChooseType(0);
    EXPECT_EQ(calculations, 1) << "the same type again does not calculate";
    EXPECT_EQ(Text(Label("lUhrtyp2")), "Horizontal Sundial");
}

// A horizontal face uses neither angle, a wall only its declination, an inclining face both. The
// grey is read from the palette's base colour.
TEST_F(HourLinePageTest, PlaneFieldsAreGreyedByDialType)
{
    const QColor grey(0xd4, 0xd0, 0xc8);
    const auto base = [](QLineEdit* edit) { return edit->palette().color(QPalette::Base); };
    ChooseType(0);
    EXPECT_EQ(base(Field("EdDekl")), grey);
    EXPECT_EQ(base(Field("EdInkl")), grey);
    ChooseType(1);
    EXPECT_NE(base(Field("EdDekl")), grey);
    EXPECT_EQ(base(Field("EdInkl")), grey);
    ChooseType(2);
    EXPECT_NE(base(Field("EdDekl")), grey);
    EXPECT_NE(base(Field("EdInkl")), grey);
    EXPECT_TRUE(Field("EdInkl")->isEnabled());
}

TEST_F(HourLinePageTest, CopiesSelectedCellsAsTabSeparatedText)
{
    form->TabM4->BitBtnCalculate();
    StringGrid* grid = AngleTable();
    // The range is given as top, left, bottom, right in the table widget's rows, which leave out
    // the headings and so are one less than in Cell.
    grid->setRangeSelected(QTableWidgetSelectionRange(6, 0, 7, 1), true);  // rows 7 and 8 of the table
    // The copied numbers lose the padding they have in the cells, and each row ends with a line
    // break, the last one too.
    EXPECT_EQ(grid->SelectionAsText(), "9:00\t-29.0773\n10:00\t-19.8659\n");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "9:00\t-29.0773\n10:00\t-19.8659\n");
    ASSERT_EQ(grid->actions().size(), 2);
    EXPECT_EQ(grid->actions()[0]->text(), "&Copy");
    EXPECT_EQ(grid->actions()[1]->text(), "Save Table as &CSV...");
    Action("GErman1")->trigger();
    EXPECT_EQ(grid->actions()[0]->text(), "&Kopieren") << "the context menu follows the language";
    EXPECT_EQ(grid->actions()[1]->text(), "Tabelle als &CSV speichern...");
}
