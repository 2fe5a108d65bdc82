// The two tables the user types into, the wall's readings and the many hour
// lines, as a user works them: Tab and Shift+Tab through the cells the user
// fills and out of the table at its ends, Enter to the next row, a click and
// a typed character that replace a cell, F2 that edits it, Escape that
// restores it, and rows pasted from a spreadsheet and copied back.
#include "tests/gui/measure/shadow_readings.h"
#include "tests/support/keyboard.h"
#include "tests/support/window_fixture.h"

#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts the Escape keys that reach a window.
struct EscapeCounter : QObject {
    int Count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool window = watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
        if (window && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            ++Count;
        return false;
    }
};

class InputTablesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QApplication::clipboard()->clear();
    }

    WallMeasureWindow& OpenMeasurement()
    {
        ShowPage(form->TabM4);
        Button("BitBtnMeasure")->click();
        WallMeasureWindow& window = *MeasureWindow();
        EXPECT_TRUE(Activate(window));
        return window;
    }

    InputTable& Readings() const { return *Find<InputTable>("MeasReadings"); }
    InputTable& Lines() const { return *Find<InputTable>("LsqLines"); }

    ManyLinesPage& OpenManyLines()
    {
        ShowPage(form->TabM5);
        EXPECT_TRUE(Activate(*form));
        return *form->TabM5;
    }

    static std::string CellOf(const QTableWidget& table, int row, int column)
    {
        const QTableWidgetItem* item = table.item(row, column);
        return item ? item->text().toStdString() : std::string();
    }

    // The cell that has the keyboard, as (row, column); (-1, -1) when the
    // table has no focus.
    static std::pair<int, int> CurrentCell(const QTableWidget& table)
    {
        if (!table.hasFocus())
            return {-1, -1};
        return {table.currentRow(), table.currentColumn()};
    }

    static void ClickCell(QTableWidget& table, int row, int column)
    {
        const QRect cell = table.visualItemRect(table.item(row, column));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QApplication::processEvents();
    }

    static void Paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        Press(Qt::Key_V, Qt::ControlModifier);
    }

    // A board reading of a wall of declination -26 in Freiburg in summer time.
    static void TypeReading(const char* time, const char* beta)
    {
        TypeKeys("2025-05-12");
        Press(Qt::Key_Tab);
        TypeKeys(time);
        Press(Qt::Key_Tab);
        TypeKeys(beta);
        Press(Qt::Key_Tab);
    }
};

TEST_F(InputTablesTest, TabRunsThroughTheReadingsCellsAndOutOfTheTable)
{
    WallMeasureWindow& window = OpenMeasurement();
    InputTable& table = Readings();
    Field("MeasUtcOffset")->setFocus();
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), Choice("MeasMethod"));
    Press(Qt::Key_Tab);
    ASSERT_EQ(CurrentCell(table), std::pair(0, static_cast<int>(ColDate))) << "the rod's length is hidden";

    TypeReading("10:00", "-48.5");
    EXPECT_EQ(CurrentCell(table), std::pair(1, static_cast<int>(ColDate))) << "no Tab through the sun's columns";
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(window.Survey().Readings.size(), 1u);
    TypeReading("10:30", "-41.5");
    EXPECT_EQ(window.Survey().Readings.size(), 2u);

    // Shift+Tab goes back through the same cells; from the first cell it
    // leaves the table for the control before it.
    Press(Qt::Key_Backtab);
    EXPECT_EQ(CurrentCell(table), std::pair(1, static_cast<int>(ColValue1)));
    EXPECT_TRUE(PressUntil(Qt::Key_Backtab, [&] { return !table.hasFocus(); }));
    EXPECT_EQ(Focused(), Choice("MeasMethod"));

    // Tab after the last cell of the empty row leaves it for the buttons.
    Press(Qt::Key_Tab);
    EXPECT_TRUE(table.hasFocus());
    EXPECT_TRUE(PressUntil(Qt::Key_Tab, [&] { return !table.hasFocus(); }));
    EXPECT_EQ(Focused(), Button("MeasApply"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Button("MeasPrint")) << "the lean's button belongs to the rod";
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Button("MeasHelp"));

    // The rod's x and y are both Tab stops.
    Control<QComboBox>(window, "MeasMethod")->setCurrentIndex(static_cast<int>(ShadowMethod::Rod));
    window.MethodChosen();
    table.setFocus();
    table.setCurrentCell(0, ColValue1);
    Press(Qt::Key_Tab);
    EXPECT_EQ(CurrentCell(table), std::pair(0, static_cast<int>(ColValue2)));
    Press(Qt::Key_Tab);
    EXPECT_EQ(CurrentCell(table), std::pair(1, static_cast<int>(ColDate)));
}

// The "4.9703 became 74.9703": a click selects the cell, and what is
// typed then replaces it; F2 edits it in place; Escape restores it; Enter
// goes on to the next row; Delete empties it. The same in both tables.
TEST_F(InputTablesTest, AClickAndATypedNumberReplaceTheCellInBothTables)
{
    ManyLinesPage& page = OpenManyLines();
    WallMeasureWindow& window = OpenMeasurement();
    window.SetTypedReadings({{"2025-05-12", "10:00", "-52.9"}});
    struct TableCase {
        const char* Name;
        QWidget* Window;
        InputTable* Table;
        int Row, Column;
        const char* Shown;                // the cell's text before
        const char *Replaced, *Edited;    // after typing 7, and after F2 and 5 then
    };
    const TableCase cases[] = {
        {"many lines", form.get(), &Lines(), 2, LsqAngleColumn, "4.9703", "7.0000", "7.0000"},
        {"readings", &window, &Readings(), 0, ColValue1, "-52.9", "7", "75"},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.Name);
        messages.clear();
        ASSERT_TRUE(Activate(*c.Window));
        InputTable& table = *c.Table;
        ASSERT_EQ(CellOf(table, c.Row, c.Column), c.Shown);
        ClickCell(table, c.Row, c.Column);
        EXPECT_FALSE(table.IsEditing()) << "a click opens no editor";
        ClickCell(table, c.Row, c.Column);
        EXPECT_FALSE(table.IsEditing()) << "nor a second one";
        TypeKeys("7");
        Press(Qt::Key_Return);
        EXPECT_EQ(CellOf(table, c.Row, c.Column), c.Replaced);
        EXPECT_EQ(CurrentCell(table), std::pair(c.Row + 1, c.Column)) << "Enter goes to the next row";

        Press(Qt::Key_Up);
        Press(Qt::Key_F2);
        EXPECT_TRUE(table.IsEditing());
        TypeKeys("5");
        Press(Qt::Key_Return);
        EXPECT_EQ(CellOf(table, c.Row, c.Column), c.Edited);

        // Escape gives the cell back as it was; with no cell edited, it
        // goes on to the window.
        EscapeCounter escapes;
        c.Window->installEventFilter(&escapes);
        Press(Qt::Key_Up);
        TypeKeys("9");
        EXPECT_TRUE(table.IsEditing());
        Press(Qt::Key_Escape);
        EXPECT_FALSE(table.IsEditing());
        EXPECT_EQ(CellOf(table, c.Row, c.Column), c.Edited);
        EXPECT_TRUE(table.hasFocus());
        EXPECT_EQ(escapes.Count, 0);
        Press(Qt::Key_Escape);
        EXPECT_EQ(escapes.Count, 1) << "no cell edited: Escape is the window's";
        EXPECT_FALSE(table.IsEditing());
        EXPECT_EQ(CellOf(table, c.Row, c.Column), c.Edited);
        c.Window->removeEventFilter(&escapes);

        // The wall window closes on that Escape; opened again, it has the table as it was.
        ASSERT_TRUE(Activate(*c.Window));
        table.setFocus();
        ASSERT_EQ(CurrentCell(table), std::pair(c.Row, c.Column));

        // Delete empties the selected cell that takes input.
        Press(Qt::Key_Delete);
        EXPECT_EQ(CellOf(table, c.Row, c.Column), "");
        EXPECT_TRUE(messages.empty()) << messages.front().text;
    }
    EXPECT_FALSE(page.AngleOf(2).has_value()) << "an emptied cell is no 0";
    EXPECT_TRUE(window.Survey().Readings.empty());
}

TEST_F(InputTablesTest, TheManyLinesRunThroughTimeAngleAndUseAndSpaceTicks)
{
    ManyLinesPage& page = OpenManyLines();
    InputTable& table = Lines();
    table.setFocus();
    table.setCurrentCell(2, LsqAngleColumn);
    Press(Qt::Key_Tab);
    EXPECT_EQ(CurrentCell(table), std::pair(2, static_cast<int>(LsqUseColumn)));
    Press(Qt::Key_Space);
    EXPECT_FALSE(page.UseOf(2)) << "Space unticks the line";
    Press(Qt::Key_Space);
    EXPECT_TRUE(page.UseOf(2));
    Press(Qt::Key_Tab);
    EXPECT_EQ(CurrentCell(table), std::pair(3, static_cast<int>(LsqTimeColumn)));
    TypeKeys("15");
    Press(Qt::Key_Tab);
    EXPECT_EQ(page.TimeOf(3), 15.0);
    EXPECT_EQ(table.rowCount(), 5);
    // A refused entry keeps its cell, with the field's message.
    TypeKeys("400");
    Press(Qt::Key_Tab);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.rfind("Angle [deg]: 400 is not allowed.", 0), 0u) << messages[0].text;
    EXPECT_EQ(CurrentCell(table), std::pair(3, static_cast<int>(LsqAngleColumn)));
    EXPECT_EQ(CellOf(table, 3, LsqAngleColumn), "");
    EXPECT_TRUE(PressUntil(Qt::Key_Tab, [&] { return !table.hasFocus(); }));
    EXPECT_EQ(Focused(), CheckBox("LsqWithCorrection"));
    Press(Qt::Key_Backtab);
    EXPECT_EQ(CurrentCell(table), std::pair(4, static_cast<int>(LsqUseColumn)));
}

// A message box takes the focus from the cell's editor, which hands its text
// over once more as it loses it: the refusal is still said once.
TEST_F(InputTablesTest, ARefusedCellIsReportedOnceWhenTheMessageTakesTheFocus)
{
    OpenManyLines();
    InputTable& table = Lines();
    QWidget* elsewhere = CheckBox("LsqWithCorrection");
    const MessageDisplay recorder = SetMessageDisplay([&](const std::string& text, const std::string&, MsgIcon) {
        messages.push_back({text, "", MsgIcon::Error});
        elsewhere->setFocus();
        QApplication::processEvents();
    });
    table.setFocus();
    table.setCurrentCell(1, LsqAngleColumn);
    TypeKeys("400");
    Press(Qt::Key_Tab);
    SetMessageDisplay(recorder);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(form->TabM5->AngleOf(1), -23.6936);
    EXPECT_EQ(CellOf(table, 1, LsqAngleColumn), "-23.6936");
}

struct PasteCase {
    const char* Name;
    QString Text;
};

// Three readings of a wall of declination -26 and one that cannot be used,
// in the forms spreadsheets and files give them.
TEST_F(InputTablesTest, ReadingsPastedFromASpreadsheetGoThroughTheReadingsCheck)
{
    // At the place of the start dial, whose clock is the winter clock UTC+1.
    const WallSite freiburg{DefaultDialData().Latitude, DefaultDialData().Longitude, "2025-05-12"};
    const char* times[] = {"10:00:00", "10:30", "11:00", "11:30"};
    QStringList german, english;
    for (const char* time : times) {
        const QString beta = BoardBeta(freiburg, time, 1, -26);
        const QString date = QString(time) == "11:00" ? "2025-02-30" : freiburg.Date;
        german << date + "\t" + time + "\t" + QString(beta).replace('.', ',') + "\n";
        english << date + "," + time + "," + beta + "\r\n";
    }
    const PasteCase cases[] = {{"German spreadsheet", german.join("")}, {"English file", english.join("")}};
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WallMeasureWindow& window = OpenMeasurement();
        window.SetTypedReadings({});
        InputTable& table = Readings();
        table.setFocus();
        table.setCurrentCell(0, ColTime);  // whole rows fill their rows from the first cell
        messages.clear();
        Paste(c.Text);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text,
                  "Of the 4 rows pasted, these readings cannot be used; they are marked in the table and left out "
                  "until they are corrected:\n\rRow 3: no such date");
        EXPECT_EQ(table.rowCount(), 5);
        EXPECT_EQ(CellOf(table, 1, ColTime), "10:30");
        EXPECT_EQ(CellOf(table, 2, ColNote), "no such date");
        EXPECT_EQ(window.Survey().Readings.size(), 4u);
        EXPECT_EQ(window.Measurement().UsedCount, 3);
        EXPECT_EQ(window.Survey().Readings[1].Value1, BoardBeta(freiburg, "10:30", 1, -26).toDouble())
            << "a decimal comma is a point";
        EXPECT_EQ(Label("MeasDeclination")->text().left(6), "-26.00");
        // As if typed: the same reading typed gives the same declination.
        const std::string pasted = CellOf(table, 3, ColDeclination);
        window.SetTypedReadings({{"2025-05-12", "11:30", BoardBeta(freiburg, "11:30", 1, -26)}});
        EXPECT_EQ(CellOf(table, 0, ColDeclination), pasted);
        window.close();
    }
}

TEST_F(InputTablesTest, LinesPastedFromASpreadsheetGoThroughTheFieldsCheck)
{
    const PasteCase cases[] = {
        {"German spreadsheet", "14,5\t31,25\n24\t40\n16\t45,5\t0\n"},
        {"German file", "14,5;31,25\n24;40\n16;45,5;nein\n"},
        {"English spreadsheet", "14.5\t31.25\n24\t40\n16\t45.5\tno\n"},
        {"English file", "14.5,31.25\n24,40\n16,45.5,0\n"},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Action("New1")->trigger();
        ManyLinesPage& page = OpenManyLines();
        InputTable& table = Lines();
        table.setFocus();
        table.setCurrentCell(3, LsqTimeColumn);
        messages.clear();
        Paste(c.Text);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Of the 3 rows pasted, these were not taken; the rows keep what they held:\n\r"
                                    "Row 5: Time [h]: 24 is not allowed. Allowed: from 1 to 23.");
        EXPECT_EQ(page.TimeOf(3), 14.5);
        EXPECT_EQ(page.AngleOf(3), 31.25);
        EXPECT_FALSE(page.TimeOf(4).has_value());
        EXPECT_FALSE(page.AngleOf(4).has_value()) << "a refused row takes none of its values";
        EXPECT_EQ(page.TimeOf(5), 16.0);
        EXPECT_EQ(page.AngleOf(5), 45.5);
        EXPECT_FALSE(page.UseOf(5));
        EXPECT_EQ(CellOf(table, 5, LsqAngleColumn), "45.5000");
        EXPECT_EQ(table.rowCount(), 7) << "the empty row after the last";
    }
}

// Ctrl+C copies the selected rows with their results, Ctrl+V pastes them
// back: the readings and the lines come back as they were.
TEST_F(InputTablesTest, CopiedRowsPasteBack)
{
    ManyLinesPage& page = OpenManyLines();
    Guarded([&] { page.LsqCalculateClick(); });
    InputTable& lines = Lines();
    lines.setFocus();
    lines.setRangeSelected(QTableWidgetSelectionRange(0, LsqTimeColumn, 1, LsqNoteColumn), true);
    Press(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied.toStdString(), "6.0000\t-59.5827\t1\t" + CellOf(lines, 0, LsqDegreesColumn).substr(3) + "\t" +
                                        CellOf(lines, 0, LsqMinutesColumn).substr(4) + "\t\n9.0000\t-23.6936\t1\t" +
                                        CellOf(lines, 1, LsqDegreesColumn).substr(3) + "\t" +
                                        CellOf(lines, 1, LsqMinutesColumn).substr(4) + "\t\n");
    lines.clearSelection();
    lines.setCurrentCell(3, LsqTimeColumn);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(messages.empty()) << messages.front().text;
    EXPECT_EQ(page.TimeOf(3), page.TimeOf(0));
    EXPECT_EQ(page.AngleOf(4), page.AngleOf(1));

    // In German the copy has decimal commas, as a German spreadsheet reads them.
    Action("GErman1")->trigger();
    lines.setCurrentCell(0, LsqTimeColumn);
    lines.setRangeSelected(QTableWidgetSelectionRange(0, LsqTimeColumn, 0, LsqAngleColumn), true);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("6,0000\t-59,5827\t1\t"));
    Action("English1")->trigger();

    WallMeasureWindow& window = OpenMeasurement();
    window.SetTypedReadings({{"2025-05-12", "10:00", "-52.9"}, {"2025-05-12", "10:30", "-44.8"}});
    InputTable& readings = Readings();
    readings.setFocus();
    readings.setRangeSelected(QTableWidgetSelectionRange(0, ColDate, 1, ColDate), true);
    Press(Qt::Key_C, Qt::ControlModifier);
    const QStringList rows = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 2);
    const QStringList first = rows[0].split('\t');
    EXPECT_EQ(first.mid(0, 3), QStringList({"2025-05-12", "10:00", "-52.9"}));
    EXPECT_TRUE(first.contains(QString::fromStdString(CellOf(readings, 0, ColAzimuth))));
    EXPECT_TRUE(first.contains(QString::fromStdString(CellOf(readings, 0, ColDeclination))));
    readings.clearSelection();
    readings.setCurrentCell(2, ColDate);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(messages.empty()) << messages.front().text;
    ASSERT_EQ(window.Survey().Readings.size(), 4u);
    EXPECT_EQ(CellOf(readings, 3, ColDeclination), CellOf(readings, 1, ColDeclination));
}

// The buttons under a table stay where they are when results come and go.
TEST_F(InputTablesTest, ButtonsDoNotMoveWhenResultsAppear)
{
    ManyLinesPage& page = OpenManyLines();
    QApplication::processEvents();
    const QRect calculate = Button("LsqCalculate")->geometry(), apply = Button("LsqApply")->geometry();
    for (int round = 0; round < 2; ++round) {
        Guarded([&] { page.LsqCalculateClick(); });
        QApplication::processEvents();
        ASSERT_FALSE(Label("LsqNote")->text().isEmpty());
        EXPECT_EQ(Button("LsqCalculate")->geometry(), calculate);
        EXPECT_EQ(Button("LsqApply")->geometry(), apply);
        Lines().item(0, LsqAngleColumn)->setText(round ? "-59.58" : "-59.5");  // the result goes
        QApplication::processEvents();
        ASSERT_TRUE(Label("LsqNote")->text().isEmpty());
        EXPECT_EQ(Button("LsqCalculate")->geometry(), calculate);
    }

    WallMeasureWindow& window = OpenMeasurement();
    QApplication::processEvents();
    const QRect print = Button("MeasPrint")->geometry(), use = Button("MeasApply")->geometry();
    // Readings made on summer time and entered with the winter clock: a hint appears.
    const WallSite freiburg{DefaultDialData().Latitude, DefaultDialData().Longitude, "2025-06-20"};
    std::vector<TypedReading> readings;
    for (const char* time : {"09:00", "09:40", "10:20", "11:00", "11:40"})
        readings.push_back({freiburg.Date, time, BoardBeta(freiburg, time, 2, -26)});
    window.SetTypedReadings(readings);
    QApplication::processEvents();
    ASSERT_FALSE(Label("MeasHint")->text().isEmpty());
    EXPECT_EQ(Button("MeasPrint")->geometry(), print);
    EXPECT_EQ(Button("MeasApply")->geometry(), use);
}

} // namespace
