// The wall measurement as a user meets it: the button beside the
// declination field, readings typed into the table, a marked outlier, bad
// input, both languages, the declination handed to the hour-line page, the
// printout and the help.
#include "gui/measure/method_sketch.h"
#include "gui/measure/wall_measure_window.h"
#include "gui/help/help_system.h"
#include "gui/printing/qt_print_canvas.h"
#include "core/number_text.h"
#include "help/help_contexts.h"
#include "printing/wall_measure_report.h"
#include "sun/date_time_text.h"
#include "tests/support/pdf_printer.h"
#include "tests/support/window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Freiburg im Breisgau, Central European summer time.
constexpr double Latitude = 47.99, Longitude = -7.85;
const char* const Day = "2025-05-12";

// The sun's azimuth the library gives for a clock reading in Freiburg.
double Azimuth(const char* time)
{
    // The 2 is the clock's lead over UTC in hours. A test that compares the window with Azimuth or
    // Beta must therefore set MeasUtcOffset to 2 first, because the window opens with 1. Without
    // it the readings would count as taken an hour later and the wall would come out wrong.
    const auto moment = MomentFromClock(*ParseDate(Day), *ParseClockTime(time), 2);
    return SunSeenFrom(SunAt(*moment), Latitude, Longitude).Azimuth;
}

// Board angle of a wall of declination `wall` at `time`, off by `error`, as
// a user types it: three decimals.
QString Beta(double wall, const char* time, double error = 0)
{
    // The window computes the declination as azimuth minus board angle, so an error added here
    // lowers the result by the same amount: wall -26 with error 3 is measured as -29.00. Three
    // decimals keep the rounding within 0.0005 degrees, too little to disturb the two decimals the
    // tests compare.
    return QString::fromStdString(FormatFixed(0, 3, Azimuth(time) - wall + error));
}

// Drives the real main form through its widgets. The helpers put text into a field or cell and
// then run the handler a user's action would run, so a test can read labels, cells and the
// collected messages straight afterwards.
class WallMeasureTest : public WindowTest {
protected:
    // The base class comes first, since ShowPage and Enter need its form. The place is entered on
    // the page before a test opens the window, because the window takes its latitude and longitude
    // from there. Messages are cleared last so that a test counts its own.
    void SetUp() override
    {
        WindowTest::SetUp();
        ShowPage(form->TabM4);
        Enter(Field("EdLat"), Latitude);
        Enter(Field("EdLong"), Longitude);
        messages.clear();
    }

    void TearDown() override
    {
        // The runner is set through a free function and is not part of the fixture, so it is reset
        // here to keep one test's printer from reaching the next.
        SetPrinterDialogRunner(nullptr);
        WindowTest::TearDown();
    }

    void Enter(QLineEdit* field, double value)
    {
        // QLineEdit::setText does not emit editingFinished, so the page's exit handler is called
        // by hand; without it the page would show the number but not work with it.
        field->setText(QString::number(value));
        form->TabM4->EdExit4(field);
    }

    // Clicks the page's button as a user would and returns the window by its object name. Closing
    // keeps the window object, so a second call gives the same one unless the test has deleted it
    // in between.
    WallMeasureWindow& Open()
    {
        Button("BitBtnMeasure")->click();
        QApplication::processEvents();
        return *Find<WallMeasureWindow>("WallMeasureWindow");
    }

    static QTableWidget& Table(WallMeasureWindow& window) { return *Control<QTableWidget>(window, "MeasReadings"); }

    // Types into a cell as the table's editor does when the user leaves it.
    static void Type(WallMeasureWindow& window, int row, int column, const QString& text)
    {
        // ASSERT_LT leaves this helper but not the test that called it, and TypeRow goes on with
        // its next cell. The cell is made current before the text is set because the sun label
        // follows the current row. QTableWidget signals the change from within setText, so no
        // event loop is needed before checking.
        QTableWidget& table = Table(window);
        ASSERT_LT(row, table.rowCount()) << "the table grows as rows are typed";
        table.setCurrentCell(row, column);
        table.item(row, column)->setText(text);
    }

    // The date goes in first: text in the empty last row makes the table add the next one, which
    // lets a test type rows one after another. A row with a date alone is not yet a reading.
    static void TypeRow(WallMeasureWindow& window, int row, const QString& date, const QString& time,
                        const QString& value1, const QString& value2 = {})
    {
        Type(window, row, ColDate, date);
        Type(window, row, ColTime, time);
        Type(window, row, ColValue1, value1);
        // An empty second value leaves its cell untouched, as a user of the board method would,
        // for whom that column is hidden.
        if (!value2.isEmpty())
            Type(window, row, ColValue2, value2);
    }

    // Takes row before column and hides the base class's Cell, which takes column before row. A
    // missing item reads as an empty string, so a comparison with "" holds both for an empty cell
    // and for one that has no item.
    static std::string Cell(WallMeasureWindow& window, int row, int column)
    {
        const QTableWidgetItem* item = Table(window).item(row, column);
        return item ? item->text().toStdString() : std::string();
    }

    static QColor Background(WallMeasureWindow& window, int row, int column)
    {
        // Unlike Cell, this needs an existing item; a row beyond the table would dereference null.
        return Table(window).item(row, column)->background().color();
    }

    static void ChooseMethod(WallMeasureWindow& window, ShadowMethod method)
    {
        // The cast relies on the combo box listing the methods in the order of the enum. Qt emits
        // activated just for a choice made by the user, so the window's handler is called
        // explicitly after setCurrentIndex.
        Control<QComboBox>(window, "MeasMethod")->setCurrentIndex(static_cast<int>(method));
        window.MethodChosen();
    }

    static void SetField(WallMeasureWindow& window, const char* name, const QString& text)
    {
        QLineEdit* field = Control<QLineEdit>(window, name);
        field->setText(text);
        // As with Enter, setText alone does not count as leaving the field. FieldExit is the step
        // that checks the text, takes it over or reports it and restores the last good value.
        window.FieldExit(field);
    }

    // Four board readings of a wall of declination `wall`, off by
    // +0.1, -0.1, +0.05 and -0.05 degrees: sample deviation 0.0913.
    void FourReadings(WallMeasureWindow& window, double wall)
    {
        // For a wall of -26 the four declinations are -25.90, -26.10, -25.95 and -26.05. Their
        // mean is -26.00; the squared deviations add up to 0.025, and the root of 0.025 / 3 is
        // 0.0913, shown as ± 0.09. The window must already have the offset 2, as Beta assumes it.
        const char* times[] = {"10:00:00", "10:20:00", "10:40:00", "11:00:00"};
        const double errors[] = {-0.1, 0.1, -0.05, 0.05};  // beta off, so D off by the opposite
        for (int row = 0; row < 4; ++row)
            TypeRow(window, row, Day, times[row], Beta(wall, times[row], errors[row]));
    }

    // Flattens the hour-line table from row 1 on into one list, so that two states of the page can
    // be compared with a single ==. The base class's Cell has to be named in full, because the
    // fixture's own reads a measuring window and takes its arguments in the other order.
    std::vector<std::string> GridCells() const
    {
        std::vector<std::string> cells;
        for (int row = 1; row < AngleTable()->RowCount(); ++row)
            for (int column = 0; column < 11; ++column)
                cells.push_back(WindowTest::Cell(column, row));
        return cells;
    }
};

TEST_F(WallMeasureTest, ButtonBesideTheDeclinationFieldOpensTheWindowWithThePagesPlace)
{
    QApplication::processEvents();  // the page laid out as shown
    QPushButton* button = Button("BitBtnMeasure");
    EXPECT_EQ(button->text(), "Measure...");
    EXPECT_FALSE(button->toolTip().isEmpty());
    const QRect field = Field("EdDekl")->geometry();
    // The button's own centre serves as x, so this checks the height alone: the middle of the
    // field must fall between the button's upper and lower edge. EXPECT_GE below then places it to
    // the right.
    EXPECT_TRUE(button->geometry().contains(button->geometry().center().x(), field.center().y()))
        << "on the field's line";
    EXPECT_GE(button->x(), field.right());

    WallMeasureWindow& window = Open();
    // A widget with a parent is normally drawn inside it; this one has the page as parent and is
    // still a window of its own. The parent also settles ownership, on which the test of closing
    // the main window relies.
    EXPECT_TRUE(window.isWindow());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.parentWidget(), form->TabM4);
    EXPECT_EQ(window.windowTitle(), "Measuring the wall's declination with the sun");
    EXPECT_EQ(window.property("HelpContext").toInt(), IDH_WALL_MEASURE);
    EXPECT_EQ(Field("MeasLat")->text(), "47.99");
    EXPECT_EQ(Field("MeasLong")->text(), "-7.85");
    // East is negative here, so the meridian -15 stands for one hour ahead of UTC. Summer time is
    // left to the user, which is why the tests with clock readings type 2.
    EXPECT_EQ(Field("MeasUtcOffset")->text(), "1") << "the zone meridian -15 in winter time";
    EXPECT_EQ(Choice("MeasMethod")->count(), 4);
    EXPECT_EQ(Choice("MeasMethod")->currentText(), "Board with a pin");
    EXPECT_EQ(Table(window).rowCount(), 1);
    EXPECT_FALSE(Button("MeasApply")->isEnabled());
    EXPECT_EQ(Label("MeasDeclination")->text(), "no usable reading yet");
    for (const char* control : {"MeasLat", "MeasLong", "MeasUtcOffset", "MeasMethod", "MeasRodLength", "MeasReadings",
                                "MeasApply", "MeasPrint", "MeasHelp"})
        EXPECT_FALSE(Find<QWidget>(control)->toolTip().isEmpty()) << control;
    // The rod's length and lean belong to the rod alone.
    EXPECT_FALSE(Field("MeasRodLength")->isVisible());
    EXPECT_FALSE(Label("MeasLean")->isVisible());
    EXPECT_TRUE(Table(window).isColumnHidden(ColValue2));
    EXPECT_EQ(Find<MethodSketch>("MeasPicture")->Method(), ShadowMethod::Board);
}

// Follows one table from its first key press to a deleted row. The expected counts build on each
// other: one reading, then four, still four with a half-typed fifth row, then three, so the order
// of the blocks matters.
TEST_F(WallMeasureTest, EnteringReadingsGrowsTheTableAndGivesTheWall)
{
    WallMeasureWindow& window = Open();
    SetField(window, "MeasUtcOffset", "2");

    // The first row typed key by key into the cells' editors.
    QTableWidget& table = Table(window);
    // QApplication::focusWidget finds a widget in the active window, so the measuring window is
    // activated before the cell editors are looked up through it.
    QApplication::setActiveWindow(&window);
    const QString first[] = {Day, "10:00:00", Beta(-26, "10:00:00", -0.1)};
    // Counts on date, time and first value being columns 0, 1 and 2, in the order of the array.
    for (int column = 0; column < 3; ++column) {
        table.setCurrentCell(0, column);
        table.editItem(table.item(0, column));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // A cell editor is a child of the table's viewport. The check makes sure that the keys go
        // into the cell and not into one of the window's other line edits that happens to have the
        // focus.
        ASSERT_EQ(editor->parentWidget(), table.viewport());
        QTest::keyClicks(editor, first[column]);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the editor hands its text over after the key
        if (column == 0) {
            EXPECT_EQ(table.rowCount(), 2) << "typing into the empty row adds the next";
        }
    }
    EXPECT_EQ(Cell(window, 0, ColValue1), first[2].toStdString());
    EXPECT_EQ(Cell(window, 0, ColAzimuth), TwoDecimals(Azimuth("10:00:00")));
    EXPECT_EQ(Cell(window, 0, ColDeclination), "-25.90");
    // A single reading has no sample deviation, so the text has no ± part; it appears once there
    // are more readings.
    EXPECT_EQ(Label("MeasDeclination")->text(), "-25.90 deg   (readings used: 1 of 1)");
    EXPECT_TRUE(Button("MeasApply")->isEnabled());

    const char* times[] = {"10:20:00", "10:40:00", "11:00:00"};
    const double errors[] = {0.1, -0.05, 0.05};
    // The arrays begin with the second reading, hence row - 1. Together with the typed first row,
    // whose error was -0.1, this gives the same four readings as FourReadings.
    for (int row = 1; row < 4; ++row)
        TypeRow(window, row, Day, times[row - 1], Beta(-26, times[row - 1], errors[row - 1]));
    // Four filled rows and the empty one that waits for the next reading; Survey leaves the empty
    // row out.
    EXPECT_EQ(table.rowCount(), 5);
    EXPECT_EQ(window.Survey().Readings.size(), 4u);
    EXPECT_EQ(Label("MeasDeclination")->text(), "-26.00 ± 0.09 deg   (readings used: 4 of 4)");
    EXPECT_TRUE(messages.empty());
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Cell(window, row, ColNote), "");
        EXPECT_FALSE(Cell(window, row, ColAltitude).empty());
    }

    // The sun of the row the user is on.
    table.setCurrentCell(2, ColTime);
    const std::string sun = Label("MeasSun")->text().toStdString();
    // rfind with position 0 finds the text at the very start or not at all, so this is a test of
    // the beginning. Rows count from 0 and readings from 1: row 2 is reading 3.
    EXPECT_EQ(sun.rfind("Reading 3: azimuth " + TwoDecimals(Azimuth("10:40:00")) + " deg, altitude ", 0), 0u) << sun;
    EXPECT_NE(sun.find("with refraction"), std::string::npos);
    table.setCurrentCell(4, ColDate);
    EXPECT_EQ(Label("MeasSun")->text(), "none (select a row with a valid date and clock time)");

    // A half-typed row is no reading yet.
    Type(window, 4, ColDate, Day);
    EXPECT_EQ(window.Survey().Readings.size(), 4u);
    EXPECT_EQ(Cell(window, 4, ColDeclination), "");
    // Delete clears the selected cells, and the reading leaves the mean.
    table.setRangeSelected(QTableWidgetSelectionRange(3, ColDate, 3, ColValue1), true);
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_Delete);
    EXPECT_EQ(Cell(window, 3, ColTime), "");
    EXPECT_EQ(window.Survey().Readings.size(), 3u);
    EXPECT_EQ(Cell(window, 3, ColDeclination), "");
}

TEST_F(WallMeasureTest, OutlierIsMarkedAndLeftOutOfTheMean)
{
    WallMeasureWindow& window = Open();
    SetField(window, "MeasUtcOffset", "2");
    FourReadings(window, -26);
    // The board angle is 3 degrees too large, so this reading gives -29.00. Taken into the mean it
    // would pull the wall to (4 * -26 - 29) / 5 = -26.60, so the unchanged -26.00 in the label
    // shows that it was left out.
    TypeRow(window, 4, Day, "11:20:00", Beta(-26, "11:20:00", 3));  // a shadow marked 3 degrees off

    EXPECT_EQ(Cell(window, 4, ColNote), "outlier, not used");
    EXPECT_EQ(Cell(window, 4, ColDeclination), "-29.00") << "its own declination is still shown";
    EXPECT_EQ(Background(window, 4, ColDate), QColor(0xff, 0xe8, 0xa8));
    EXPECT_EQ(Background(window, 4, ColNote), QColor(0xff, 0xe8, 0xa8));
    EXPECT_NE(Background(window, 3, ColDate), QColor(0xff, 0xe8, 0xa8));
    EXPECT_EQ(Label("MeasDeclination")->text(), "-26.00 ± 0.09 deg   (readings used: 4 of 5)");
    EXPECT_TRUE(messages.empty()) << "an outlier is no typing error";
    // The index equals the table row here because rows 0 to 4 are filled without a gap.
    EXPECT_TRUE(window.Measurement().Readings[4].Outlier);
}

TEST_F(WallMeasureTest, ApplyTypesTheRoundedMeanIntoTheDeclinationFieldAndRecalculates)
{
    // Starts from a declination far from the measured one, so that applying the result must change
    // the hour-line table and the comparison with the earlier cells means something.
    Enter(Field("EdDekl"), 10);
    const std::vector<std::string> before = GridCells();
    WallMeasureWindow& window = Open();
    SetField(window, "MeasUtcOffset", "2");
    // The errors cancel and the mean stays within 0.0005 of -26.037, so it rounds to -26.04
    // whatever the third decimals of the typed angles do. The field then shows four decimals,
    // while the session holds the rounded number and not the raw mean.
    FourReadings(window, -26.037);
    ASSERT_TRUE(Button("MeasApply")->isEnabled());

    Button("MeasApply")->click();
    EXPECT_EQ(Text(Field("EdDekl")), "-26.0400");
    EXPECT_DOUBLE_EQ(form->Session().Inputs().DialData.Declination, -26.04);
    const std::vector<std::string> applied = GridCells();
    EXPECT_NE(applied, before);
    EXPECT_TRUE(messages.empty());

    // The same as typing the number by hand.
    Enter(Field("EdDekl"), 10);
    Field("EdDekl")->setText("-26.04");
    form->TabM4->EdExit4(Field("EdDekl"));
    EXPECT_EQ(GridCells(), applied);
}

TEST_F(WallMeasureTest, RodGivesTheWallAndItsLean)
{
    WallMeasureWindow& window = Open();
    SetField(window, "MeasUtcOffset", "2");
    ChooseMethod(window, ShadowMethod::Rod);
    EXPECT_TRUE(Field("MeasRodLength")->isVisible());
    EXPECT_FALSE(Table(window).isColumnHidden(ColValue2));
    EXPECT_FALSE(Table(window).isColumnHidden(ColLean));
    EXPECT_EQ(Find<MethodSketch>("MeasPicture")->Method(), ShadowMethod::Rod);
    EXPECT_EQ(Table(window).horizontalHeaderItem(ColValue1)->text(), "x (mm)\n+ to the right");
    SetField(window, "MeasRodLength", "150");

    // Shadows of a rod on a vertical wall of declination -26: the ray against
    // the sun's direction from the tip to the wall.
    const char* times[] = {"10:00:00", "11:00:00", "12:00:00"};
    for (int row = 0; row < 3; ++row) {
        const auto moment = MomentFromClock(*ParseDate(Day), *ParseClockTime(times[row]), 2);
        const SunInSky sun = SunSeenFrom(SunAt(*moment), Latitude, Longitude);
        const double rad = std::numbers::pi / 180;
        // The azimuth is taken from the wall's normal, azimuth - (-26), hence the plus sign. The
        // ray's share along the normal is `out`, which must be positive for the sun to stand
        // before the wall. This makes x = 150 * tan(relative) and y = -150 * tan(altitude) /
        // cos(relative), negative because the shadow falls below the rod. For 30 and 45 degrees
        // that would be 86.6 and -173.2 mm.
        const double relative = (sun.Azimuth + 26) * rad, altitude = sun.RefractedAltitude * rad;
        const double out = std::cos(altitude) * std::cos(relative);
        const double x = 150 * std::cos(altitude) * std::sin(relative) / out;
        const double y = -150 * std::sin(altitude) / out;
        TypeRow(window, row, Day, times[row], QString::number(x, 'f', 2), QString::number(y, 'f', 2));
    }
    // Just the declination is compared. The shadows are typed to 0.01 mm, so the deviation behind
    // it depends on rounding and is not fixed here.
    EXPECT_EQ(Label("MeasDeclination")->text().left(6), "-26.00");
    EXPECT_EQ(Cell(window, 1, ColLean), "0.00");
    EXPECT_TRUE(Label("MeasLean")->isVisible());
    EXPECT_TRUE(Label("MeasLean")->text().contains("vertical (inclination 90.00 deg)")) << Label("MeasLean")->text().toStdString();
    EXPECT_TRUE(messages.empty());
}

// The readings are typed once, before the first switch. What is checked afterwards must come from
// rewriting the texts of an open window, with the result and the outlier's mark kept.
TEST_F(WallMeasureTest, FollowsTheLanguageSwitch)
{
    WallMeasureWindow& window = Open();
    SetField(window, "MeasUtcOffset", "2");
    FourReadings(window, -26);
    TypeRow(window, 4, Day, "11:20:00", Beta(-26, "11:20:00", 3));
    struct Expected {
        QAction* Item;
        const char* Title, *Button, *Apply, *Method, *Result, *Note, *Heading, *EqualShadows;
    };
    // The window opens in English, so German comes first and both triggers are real switches; the
    // second also shows that the way back restores the English texts.
    const Expected languages[] = {
        {Action("GErman1"), "Wandabweichung mit der Sonne messen", "Messen...", "Diese Abweichung übernehmen",
         "Brett mit Stift", "-26.00 ± 0.09 Grad   (verwendete Messungen: 4 von 5)", "Ausreißer, nicht verwendet",
         "Datum\nJJJJ-MM-TT", "Gleich lange Schatten (ohne Uhr)"},
        {Action("English1"), "Measuring the wall's declination with the sun", "Measure...", "Use this declination",
         "Board with a pin", "-26.00 ± 0.09 deg   (readings used: 4 of 5)", "outlier, not used",
         "Date\nYYYY-MM-DD", "Equal shadows (no clock needed)"},
    };
    for (const Expected& language : languages) {
        language.Item->trigger();
        SCOPED_TRACE(language.Title);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(language.Title));
        EXPECT_EQ(Button("BitBtnMeasure")->text(), QString::fromUtf8(language.Button));
        EXPECT_EQ(Button("MeasApply")->text(), QString::fromUtf8(language.Apply));
        EXPECT_EQ(Choice("MeasMethod")->currentText(), QString::fromUtf8(language.Method));
        EXPECT_EQ(Choice("MeasMethod")->itemText(static_cast<int>(ShadowMethod::EqualShadows)),
                  QString::fromUtf8(language.EqualShadows));
        EXPECT_EQ(Label("MeasDeclination")->text(), QString::fromUtf8(language.Result));
        // The cell's text arrives as UTF-8 from toStdString and can be compared with the literal
        // directly, whereas the QString comparisons need fromUtf8 for the umlauts and the ± sign.
        EXPECT_EQ(Cell(window, 4, ColNote), language.Note);
        EXPECT_EQ(Table(window).horizontalHeaderItem(ColDate)->text(), QString::fromUtf8(language.Heading));
        EXPECT_EQ(Find<QTableWidget>("MeasReadings")->accessibleName().isEmpty(), false);
    }
}

// One refused entry. Message and Kept both contain the value that was valid before, so they depend
// on the page's place and on the offset 2 and rod length 100 that the loop sets before typing.
struct FieldCase {
    const char* Name;
    const char* Field;  // its object name
    const char* Typed;
    const char* Message;  // the whole message
    const char* Kept;     // the field's text afterwards
};

// A refused entry names the field and its range, and the field goes back to
// the last good value, with which the readings stay measured.
TEST_F(WallMeasureTest, BadFieldsAreReportedAndTheLastGoodValueStays)
{
    // Latitude 90 stands beside 95 because the limit itself is excluded, while the longitude's
    // range includes its ends. The offset 1.3 lies within its range but is 5.2 steps of 0.25. A
    // text that is no number is quoted in the message, a number out of range is not.
    const FieldCase cases[] = {
        {"latitude 95", "MeasLat", "95",
         "Latitude (deg): 95 is not allowed.\n\rAllowed: more than -90 and less than 90.\n\rThe value stays 47.99.",
         "47.99"},
        {"latitude 90", "MeasLat", "90",
         "Latitude (deg): 90 is not allowed.\n\rAllowed: more than -90 and less than 90.\n\rThe value stays 47.99.",
         "47.99"},
        {"latitude typo", "MeasLat", "47-99",
         "Latitude (deg): \"47-99\" is not a number.\n\rAllowed: more than -90 and less than 90.\n\rThe value stays "
         "47.99.",
         "47.99"},
        {"longitude", "MeasLong", "-181",
         "Longitude (deg): -181 is not allowed.\n\rAllowed: from -180 to 180.\n\rThe value stays -7.85.", "-7.85"},
        {"offset not quarter", "MeasUtcOffset", "1.3",
         "Clock ahead of UTC (hours): 1.3 is not allowed.\n\rAllowed: from -12 to 14, in steps of 0.25.\n\rThe value "
         "stays 2.",
         "2"},
        {"offset empty", "MeasUtcOffset", "",
         "Clock ahead of UTC (hours): a number is needed.\n\rAllowed: from -12 to 14, in steps of 0.25.\n\rThe value "
         "stays 2.",
         "2"},
        {"rod of 0", "MeasRodLength", "0",
         "Rod length g (mm): 0 is not allowed.\n\rAllowed: more than 0.\n\rThe value stays 100.", "100"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WallMeasureWindow& window = Open();
        // The method is picked by the case's name, so renaming "rod of 0" would run it with the
        // board, where the rod's length is hidden and plays no part.
        ChooseMethod(window, std::string(c.Name) == "rod of 0" ? ShadowMethod::Rod : ShadowMethod::Board);
        SetField(window, "MeasUtcOffset", "2");
        SetField(window, "MeasRodLength", "100");
        // One row serves both methods: the board reads 20 as its angle and ignores the second
        // value, the rod reads a shadow at x 20, y -100. The time without seconds is accepted too.
        TypeRow(window, 0, Day, "10:00", "20", "-100");
        ASSERT_EQ(Cell(window, 0, ColNote), "");
        const std::string declination = Cell(window, 0, ColDeclination);
        messages.clear();

        const QLineEdit* field = Field(c.Field);
        SetField(window, c.Field, c.Typed);
        // Stops before messages[0] is read if nothing was reported.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.Message);
        EXPECT_EQ(messages[0].caption, "Gnolvane - Error!");
        EXPECT_EQ(field->text(), c.Kept) << "the last good value stays";
        EXPECT_EQ(Cell(window, 0, ColNote), "");
        EXPECT_EQ(Cell(window, 0, ColDeclination), declination);
        window.close();
        // Closing merely hides the window. Deleting it makes the next Open build a new one that
        // takes its fields from the page again; the reference `window` must not be used after
        // this.
        delete MeasureWindow();
        messages.clear();
    }
}

// One reading that cannot be used. It is typed into the second row, so Message is compared with
// what follows "Reading 2: ", and just as a beginning; Note must match the whole note cell.
struct ReadingCase {
    const char* Name;
    ShadowMethod Method;
    const char *Date, *Time, *Value1, *Value2;
    const char* Message;  // after "Reading 1: "
    const char* Note;
};

TEST_F(WallMeasureTest, BadReadingsAreReportedOnceMarkedAndKept)
{
    // Several cases sit at an edge: 2025-02-30 has the right form but is no day, 10:61 has one
    // digit too high, "2o" ends in a letter, and a board angle of exactly 90 is already refused.
    // The rod cases have readable numbers except for "-1..5"; what fails there is the geometry,
    // such as a shadow 900 mm aside from a 100 mm rod.
    const ReadingCase cases[] = {
        {"no such day", ShadowMethod::Board, "2025-02-30", "10:00", "20", "",
         "there is no date \"2025-02-30\". Please write it as YYYY-MM-DD", "no such date"},
        {"day first", ShadowMethod::Board, "12.05.2025", "10:00", "20", "",
         "there is no date \"12.05.2025\".", "no such date"},
        {"no such time", ShadowMethod::Board, Day, "10:61", "20", "", "there is no clock time \"10:61\".",
         "no such clock time"},
        {"not a number", ShadowMethod::Board, Day, "10:00", "2o", "", "\"2o\" is not a number.", "value is not a number"},
        {"board at 90", ShadowMethod::Board, Day, "10:00", "90", "", "the angle β must lie between -90 and 90",
         "β must be under 90°"},
        {"night", ShadowMethod::Board, Day, "23:30", "20", "", "at that moment the sun was below the horizon.",
         "sun below the horizon"},
        {"light 2", ShadowMethod::FirstOrLastLight, Day, "10:00", "2", "", "please enter 0 for first light",
         "0 or 1 only"},
        {"rod y no number", ShadowMethod::Rod, Day, "10:00", "20", "-1..5", "\"-1..5\" is not a number.",
         "value is not a number"},
        {"rod far sideways", ShadowMethod::Rod, Day, "13:00", "900", "0",
         "the shadow of the rod's tip cannot lie that far sideways", "shadow too far sideways"},
        {"rod sun behind", ShadowMethod::Rod, Day, "10:00", "0", "300", "only a wall with the sun behind it",
         "sun behind the wall"},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WallMeasureWindow& window = Open();
        // The readings of the case before are the session's, not the window's.
        window.SetTypedReadings({});
        SetField(window, "MeasUtcOffset", "2");
        ChooseMethod(window, c.Method);
        SetField(window, "MeasRodLength", "100");
        // A good reading first, which the bad one must not spoil.
        TypeRow(window, 0, Day, "11:00", "0", "-100");
        messages.clear();

        TypeRow(window, 1, c.Date, c.Time, c.Value1, c.Value2);
        // Up to four cells are typed, yet one message must come of it, not one per cell.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text.rfind(std::string("Reading 2: ") + c.Message, 0), 0u) << messages[0].text;
        EXPECT_NE(messages[0].text.find("The reading is marked in the table"), std::string::npos);
        EXPECT_EQ(Cell(window, 1, ColDate), c.Date);
        EXPECT_EQ(Cell(window, 1, ColTime), c.Time);
        EXPECT_EQ(Cell(window, 1, ColValue1), c.Value1);
        EXPECT_EQ(Cell(window, 1, ColNote), c.Note);
        EXPECT_EQ(Cell(window, 1, ColDeclination), "");
        // Another colour than an outlier's: this row cannot be measured at all, while an outlier
        // has a declination and is merely left out.
        EXPECT_EQ(Background(window, 1, ColTime), QColor(0xff, 0xd6, 0xd0));
        EXPECT_EQ(window.Measurement().UsedCount, 1);
        // A complete but faulty row counts in the total, unlike a half-typed one, so the user sees
        // that one of two readings is missing from the result.
        EXPECT_TRUE(Label("MeasDeclination")->text().endsWith("(readings used: 1 of 2)"));

        // Touching the row again without mending it says nothing more.
        messages.clear();
        // The added space makes this a real change, as QTableWidgetItem does not signal when the
        // same text is set again. The row is thus checked once more and keeps its note, but must
        // not repeat the message.
        Type(window, 1, ColValue1, QString(c.Value1) + " ");
        EXPECT_EQ(Cell(window, 1, ColNote), c.Note);
        EXPECT_TRUE(messages.empty());
        window.close();
        delete MeasureWindow();
        messages.clear();
    }
}

TEST_F(WallMeasureTest, PrintsTheReadingsAndTheResult)
{
    // Created before the print button is clicked and kept to the end, since the printed text is
    // read back through it.
    const PdfPrinter printer;
    WallMeasureWindow& window = Open();
    SetField(window, "MeasUtcOffset", "2");
    FourReadings(window, -26);
    Type(window, 4, ColDate, Day);  // an unfinished row in between is not printed
    TypeRow(window, 5, Day, "11:20:00", Beta(-26, "11:20:00", 3));
    Button("MeasPrint")->click();

    // Guards the index 8 used below.
    ASSERT_GE(window.ReportLines.size(), 9u);
    EXPECT_EQ(window.ReportLines[0], "Declination of the wall, measured with the sun");
    // The row at index 5 prints as number 6 although the row before it is left out, so a number on
    // paper can be found again in the table.
    EXPECT_EQ(window.ReportLines[8].rfind("  6  2025-05-12  11:20:00", 0), 0u) << "rows keep the table's numbers";
    const QString printed = printer.Text();
    EXPECT_TRUE(printed.contains("Declination of the wall: -26.00 ± 0.09 deg")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("(readings used: 4 of 5)"));
    EXPECT_TRUE(printed.contains("outlier, not used"));
    EXPECT_TRUE(printed.contains(QString::fromStdString(TwoDecimals(Azimuth("10:40:00")))));
}

TEST_F(WallMeasureTest, HelpShowsTheMeasuringPage)
{
    Open();
    Button("MeasHelp")->click();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front().text;
    EXPECT_EQ(CurrentHelpTopic(), "/en/wall_measure.html");
    HtmlHelpCloseAll();
}

TEST_F(WallMeasureTest, ClosingTheMainWindowTakesTheWindowAlongAndReopeningRereadsThePlace)
{
    // QPointer turns null when the widget is destroyed, which makes the last check possible
    // without touching a deleted object.
    QPointer<WallMeasureWindow> window = &Open();
    // Qt ends the application when the last window with this attribute closes; without it the
    // measuring window has no say in that.
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
    SetField(*window, "MeasUtcOffset", "2");
    window->close();
    Enter(Field("EdLat"), 50.5);
    Button("BitBtnMeasure")->click();
    EXPECT_EQ(MeasureWindow(), window.data()) << "reopening keeps the window";
    EXPECT_EQ(Field("MeasLat")->text(), "50.5") << "a measurement without readings follows the page";
    EXPECT_EQ(Field("MeasUtcOffset")->text(), "2") << "the clock as the user set it";

    // Readings are measured at their own place: the page's does not move them.
    TypeRow(*window, 0, Day, "10:00", "20");
    const std::string declination = Cell(*window, 0, ColDeclination);
    window->close();
    // The same change as before, but now a reading exists: the window must keep 50.5 and not take
    // 30, or the declination already shown would shift.
    Enter(Field("EdLat"), 30);
    Button("BitBtnMeasure")->click();
    EXPECT_EQ(Field("MeasLat")->text(), "50.5");
    EXPECT_EQ(Cell(*window, 0, ColTime), "10:00");
    EXPECT_EQ(Cell(*window, 0, ColDeclination), declination);
    // Destroys the main form and with it the page that is the window's parent, though the window
    // is open at this moment.
    form.reset();
    EXPECT_TRUE(window.isNull());
}

// The table's corner button and the combo box's edit are named by the
// control they belong to.
bool IsPartOfAControl(const QWidget* widget, const QWidget* window)
{
    // Begins with the parent, so a table or combo box is not taken for a part of itself, and ends
    // at the window, so nothing above it counts.
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        if (qobject_cast<const QTableWidget*>(up) || qobject_cast<const QComboBox*>(up))
            return true;
    return false;
}

TEST_F(WallMeasureTest, EveryControlHasANameAScreenReaderCanSayInBothLanguages)
{
    WallMeasureWindow& window = Open();
    // The rod method shows the field for its length, which would otherwise be skipped below as
    // invisible.
    ChooseMethod(window, ShadowMethod::Rod);
    const QWidget* picture = Find<MethodSketch>("MeasPicture");
    for (QAction* language : {Action("GErman1"), Action("English1")}) {
        language->trigger();
        QApplication::processEvents();
        int controls = 0;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                                 qobject_cast<QAbstractButton*>(widget) || qobject_cast<QTableWidget*>(widget) ||
                                 widget == picture;
            if (!control || !widget->isVisible() || IsPartOfAControl(widget, &window))
                continue;
            ++controls;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty()) << widget->objectName().toStdString();
        }
        // Keeps the test from passing on an empty loop, for instance if the controls were hidden
        // or their classes changed.
        EXPECT_GE(controls, 10);
    }
}

TEST(MethodSketch, EachMethodHasItsOwnPictureInEachLanguage)
{
    std::vector<QImage> pictures;
    // Two languages and three methods give six pictures, compared pairwise with those before them.
    // EqualShadows is not in the list, so the test says nothing about its picture.
    for (Language language : {Language::English, Language::German})
        for (ShadowMethod method : {ShadowMethod::Board, ShadowMethod::Rod, ShadowMethod::FirstOrLastLight}) {
            QImage image(400, 300, QImage::Format_RGB32);
            // Black at the start, so a white corner can come from the sketch alone.
            image.fill(Qt::black);
            QPainter painter(&image);
            PaintMethodSketch(painter, QRectF(0, 0, 400, 300), method, language, "FreeSans");
            // Painting ends before the pixels are read and the image is copied into the list.
            painter.end();
            EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << "the sheet fills the area";
            for (const QImage& other : pictures)
                EXPECT_NE(image, other);
            // Added after the comparison; otherwise the picture would meet its own copy and fail.
            pictures.push_back(image);
        }
}

} // namespace
