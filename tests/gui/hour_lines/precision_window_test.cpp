// The precision window of the hour-line page: its button, its table of the
// dial just calculated, and how it follows recalculation and language.
#include "tests/support/window_fixture.h"

#include "core/number_text.h"
#include "hour_angles/precision.h"

#include <QPointer>
#include <QTest>

// Drives the precision window through the main form's own widgets and compares its grid with
// ComputePrecision run on the session's current dial. Open calculates a dial and brings the window
// up; cells are then read as text through GridCell, and new values go into the page through Enter.
// The window stays open while latitude, dial type or language change, so one reference serves a
// whole test. Row 0 holds the headings, row k + 1 the hour at index k, and the last row the
// largest errors.
class PrecisionWindowTest : public WindowTest {
protected:
    // The calculation has to come first, because the button stays disabled until there is a dial.
    // The window is looked up by object name only after the click, and its parent is form->TabM4,
    // so the reference is good only as long as the form lives.
    PrecisionWindow& Open()
    {
        ShowPage(form->TabM4);
        Button("BitBtnCalc")->click();
        Button("BitBtnPrecision")->click();
        return *Find<PrecisionWindow>("PrecisionWindow");
    }

    static const StringGrid& Grid(const PrecisionWindow& window)
    {
        return *Control<StringGrid>(window, "PrecisionGrid");
    }

    // Column comes before row. The text comes back as UTF-8, which is why expected umlauts and
    // dashes are written as byte escapes.
    static std::string GridCell(const PrecisionWindow& window, int column, int row)
    {
        return Grid(window).Cell(column, row).toStdString();
    }

    // QLineEdit::setText does not emit editingFinished, so the page's exit handler is called by
    // hand to take the new value over.
    void Enter(QLineEdit* field, const char* text)
    {
        field->setText(QString::fromUtf8(text));
        Guarded([&] { form->TabM4->EdExit4(field); });
    }
};

TEST_F(PrecisionWindowTest, ButtonBesideThePrintButtonWaitsForACalculation)
{
    ShowPage(form->TabM4);
    // Positions are compared below, so pending layout work has to run first.
    QApplication::processEvents();
    QPushButton* button = Button("BitBtnPrecision");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), "Precision...");
    EXPECT_FALSE(button->toolTip().isEmpty());
    // x() and y() count from the parent widget, so the two position checks mean something only if
    // both buttons share a parent.
    EXPECT_EQ(button->parentWidget(), Button("BitBtnDruck")->parentWidget());
    EXPECT_EQ(button->y(), Button("BitBtnDruck")->y());
    EXPECT_GT(button->x(), Button("BitBtnDruck")->x());
    Button("BitBtnCalc")->click();
    EXPECT_TRUE(button->isEnabled());
    // In the tab chain it comes after the drawing button.
    QApplication::setActiveWindow(form.get());
    // Keyboard focus needs an active window; without one focusWidget() could be null and the Tab
    // key would have no target.
    Button("BitBtnDraw")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);

    Action("GErman1")->trigger();
    EXPECT_EQ(button->text(), "Genauigkeit...");
    EXPECT_NE(button->toolTip().indexOf("Minute"), -1);
    Action("English1")->trigger();
    EXPECT_EQ(button->text(), "Precision...");
}

TEST_F(PrecisionWindowTest, ShowsEveryWholeHourOfTheDialJustCalculated)
{
    PrecisionWindow& window = Open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.parentWidget(), form->TabM4);
    EXPECT_EQ(window.property("HelpContext").toInt(), 12);
    EXPECT_EQ(window.windowTitle().toStdString(), "Precision of the hour lines \xE2\x80\x93 Vertical Sundial");

    const PrecisionTable expected = ComputePrecision(form->Session().HourLines()->Dial);
    // Both ends count: 23 - 3 + 1 = 21 hours. With headings and largest errors that makes 1 + 21 +
    // 1 = 23 rows, the last at index 22. Both sizes are asserted because the checks below index by
    // them.
    ASSERT_EQ(expected.Hours.size(), 21u) << "3:00 to 23:00";
    ASSERT_EQ(Grid(window).RowCount(), 23) << "headings, 21 hours, largest errors";
    EXPECT_EQ(GridCell(window, 0, 0), "Line");
    EXPECT_EQ(GridCell(window, 4, 0), "Drawing the line");
    EXPECT_FALSE(Grid(window).isColumnHidden(2)) << "a wall has a declination";
    EXPECT_TRUE(Grid(window).isColumnHidden(3)) << "but no inclination of its own";
    for (std::size_t k = 0; k < expected.Hours.size(); ++k) {
        const HourPrecision& hour = expected.Hours[k];
        const int row = static_cast<int>(k) + 1;
        EXPECT_EQ(GridCell(window, 0, row), FormatFixed(2, 0, hour.Hour) + ":00");
        if (hour.Shown) {
            EXPECT_EQ(GridCell(window, 1, row), FormatFixed(8, 2, hour.PerLatitude)) << hour.Hour;
            EXPECT_EQ(GridCell(window, 2, row), FormatFixed(8, 2, hour.PerDeclination)) << hour.Hour;
            EXPECT_EQ(GridCell(window, 4, row), FormatFixed(8, 2, hour.PerDrawing)) << hour.Hour;
        } else {
            // Three spaces and five dashes make eight characters, the same width that is passed to
            // FormatFixed for the numbers.
            EXPECT_EQ(GridCell(window, 4, row), "   -----") << hour.Hour;
        }
    }
    EXPECT_EQ(GridCell(window, 0, 22), "Largest error for 1 min");
    EXPECT_EQ(GridCell(window, 4, 22), FormatFixed(0, 3, expected.LargestDrawingError) + " deg");
    EXPECT_EQ(GridCell(window, 2, 22), FormatFixed(0, 3, expected.LargestDeclinationError) + " deg");
}

TEST_F(PrecisionWindowTest, FollowsRecalculationAndTheLanguage)
{
    PrecisionWindow& window = Open();
    // Row 6 shows Hours[5], since the headings take row 0. The text is kept as a copy because the
    // recalculation rewrites this very cell.
    const std::string before = GridCell(window, 1, 6);
    Enter(Field("EdLat"), "30");
    EXPECT_EQ(window.Table().Hours.size(), 21u);
    EXPECT_NE(GridCell(window, 1, 6), before);
    EXPECT_EQ(GridCell(window, 1, 6), FormatFixed(8, 2, ComputePrecision(form->Session().HourLines()->Dial).Hours[5].PerLatitude));

    // Item 0 is the level dial, 1 the wall and 2 the inclining face. The index is set before the
    // handler runs, so that it meets the new choice.
    Find<RadioGroup>("Rg4")->SetItemIndex(2);
    form->TabM4->Rg4Click();
    EXPECT_FALSE(Grid(window).isColumnHidden(3)) << "an inclining dial";
    EXPECT_EQ(window.windowTitle().toStdString(), "Precision of the hour lines \xE2\x80\x93 Inclining Sundial");

    Action("GErman1")->trigger();
    EXPECT_EQ(window.windowTitle().toStdString(), "Genauigkeit der Stundenlinien \xE2\x80\x93 Inklinierende Sonnenuhr");
    EXPECT_EQ(GridCell(window, 1, 0), "Breite");
    // A hex escape swallows every hex digit after it. These end before t and r, which are none; a
    // letter from a to f there would need a split literal.
    EXPECT_EQ(GridCell(window, 0, 22), "Gr\xC3\xB6\xC3\x9Fter Fehler f\xC3\xBCr 1 min");
    EXPECT_NE(GridCell(window, 1, 22).find(" Grad"), std::string::npos);
    Action("English1")->trigger();
    EXPECT_EQ(GridCell(window, 1, 0), "Latitude");

    Find<RadioGroup>("Rg4")->SetItemIndex(0);
    form->TabM4->Rg4Click();
    EXPECT_TRUE(Grid(window).isColumnHidden(2)) << "a level face has no declination";
}

// A tolerance beyond a right angle is no tolerance: a wall at the equator
// facing south (rounding noise of a zero slope gave 8165619676597685.000
// deg) and a level dial near the south pole (2864.789 deg) show "any" for
// the latitude; a wall facing east, whose style lies in the face, shows
// dashes for every hour and "any" below them.
TEST_F(PrecisionWindowTest, ATolerancePastARightAngleIsShownAsAny)
{
    PrecisionWindow& window = Open();
    // Taken from the wall dial first opened and used again once item 1 is back; the level dial in
    // between reads its own row count.
    const int last = Control<StringGrid>(window, "PrecisionGrid")->RowCount() - 1;
    Enter(Field("EdDekl"), "0");
    Enter(Field("EdLat"), "0");
    // The table keeps the raw number; only the cell turns it into a word.
    EXPECT_GT(window.Table().LargestLatitudeError, 90);
    EXPECT_EQ(GridCell(window, 1, last), "any");
    EXPECT_NE(GridCell(window, 4, last), "any") << "drawing the line still matters";

    Find<RadioGroup>("Rg4")->SetItemIndex(0);
    form->TabM4->Rg4Click();
    Enter(Field("EdLat"), "-89.99");
    EXPECT_GT(window.Table().LargestLatitudeError, 2000);
    EXPECT_EQ(GridCell(window, 1, Control<StringGrid>(window, "PrecisionGrid")->RowCount() - 1), "any");

    Find<RadioGroup>("Rg4")->SetItemIndex(1);
    form->TabM4->Rg4Click();
    Enter(Field("EdLat"), "47.25");
    Enter(Field("EdDekl"), "-90");
    ASSERT_TRUE(window.Table().ParallelLines);
    // Column 3 is left out because a wall hides the inclination, and the last row because it shows
    // a word instead of dashes.
    for (int row = 1; row < last; ++row)
        for (int column : {1, 2, 4})
            EXPECT_EQ(GridCell(window, column, row), "   -----") << row << " " << column;
    for (int column : {1, 2, 4})
        EXPECT_EQ(GridCell(window, column, last), "any") << column;
    // A tiny negative such as -0.003 could round to -0.00. The search also catches -0.000, the
    // three-decimal form of the last row.
    for (int row = 1; row <= last; ++row)
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(GridCell(window, column, row).find("-0.00"), std::string::npos) << row << " " << column;
}

TEST_F(PrecisionWindowTest, ClosesWithTheMainWindow)
{
    // QPointer turns null when its object is destroyed, so it can be asked after the form is gone;
    // a plain reference would dangle.
    QPointer<PrecisionWindow> window = &Open();
    form.reset();
    EXPECT_TRUE(window.isNull());
}
