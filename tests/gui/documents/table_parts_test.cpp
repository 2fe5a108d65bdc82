// The tables a dial document keeps: the many-line page's lines and the wall
// measurement's readings, with the choices around them. Their results are
// not kept; they are calculated again from what comes back.
#include "tests/gui/documents/document_fixture.h"

#include "documents/dial_parts.h"
#include "gui/measure/wall_measure_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QTest>

#include <string>

// The helpers work on the table widgets themselves rather than on the pages' data, so each entry
// passes through the pages' own handling of a changed cell.
class TablePartsTest : public DocumentTest {
protected:
    // Types a text into a many-line cell, as its editor hands it over (a
    // last row adds the next).
    void TypeCell(int row, int column, const char* text)
    {
        // Changing the item's text makes the table report the change, which is how the page learns
        // of it. The row must already exist: item() gives null outside the table, so rows are
        // filled from the top down.
        Control<QTableWidget>(*form, "LsqLines")->item(row, column)->setText(QString::fromUtf8(text));
    }
    std::string CellText(int row, int column) const
    {
        // This is the text as shown, with the cell's rounding. The exact number comes from the
        // page's TimeOf and AngleOf.
        return Control<QTableWidget>(*form, "LsqLines")->item(row, column)->text().toStdString();
    }
    void SetUse(int row, bool use)
    {
        Control<QTableWidget>(*form, "LsqLines")->item(row, LsqUseColumn)->setCheckState(use ? Qt::Checked : Qt::Unchecked);
    }

    WallMeasureWindow& OpenMeasurement()
    {
        ShowPage(form->TabM4);
        Button("BitBtnMeasure")->click();
        // The window outlives New, which only hides it, so a test may go on using this reference
        // afterwards.
        return *MeasureWindow();
    }

    static void TypeReading(WallMeasureWindow& window, int row, const TypedReading& reading)
    {
        QTableWidget* table = Control<QTableWidget>(window, "MeasReadings");
        // The columns from ColDate to ColValue2 must follow one another without a gap, because the
        // distance from ColDate picks the text. Texts left out of a reading stay empty and clear
        // their cell.
        for (int column = ColDate; column <= ColValue2; ++column) {
            table->setCurrentCell(row, column);
            table->item(row, column)->setText(reading[column - ColDate]);
        }
    }
};

TEST_F(TablePartsTest, TheManyLinesComeBackWithTheirUseAndTheCorrectionChoice)
{
    ManyLinesPage& page = *form->TabM5;
    ShowPage(&page);
    // Row 3 is the empty row after the three start lines. Typing into it adds row 4, and typing
    // there adds row 5, which gives the six rows checked below.
    TypeCell(3, LsqTimeColumn, "14.5");
    TypeCell(3, LsqAngleColumn, "31.25");
    TypeCell(4, LsqTimeColumn, "16");  // a time alone is kept as typed
    TypeCell(1, LsqAngleColumn, "");   // an angle taken out
    SetUse(0, false);
    CheckBox("LsqWithCorrection")->setChecked(false);
    ASSERT_TRUE(messages.empty()) << messages[0].text;
    ASSERT_EQ(page.RowCount(), 6);
    ASSERT_TRUE(SaveAs(Path("many.dial")));

    Action("New1")->trigger();
    // New has to shrink the table as well as reset it. Leftover rows would otherwise pass for rows
    // read from the document.
    EXPECT_EQ(page.RowCount(), 4) << "the three start lines and the empty row";
    EXPECT_TRUE(page.UseOf(0));
    EXPECT_TRUE(CheckBox("LsqWithCorrection")->isChecked());

    ASSERT_TRUE(form->Documents->Open(Path("many.dial")));
    EXPECT_TRUE(messages.empty()) << messages[0].text;
    ASSERT_EQ(page.RowCount(), 6) << "five lines and the empty row";
    EXPECT_EQ(page.TimeOf(0), DefaultDialData().T1);
    EXPECT_EQ(page.AngleOf(0), DefaultDialData().A1) << "bit for bit";
    // The use is checked in the page's data and in the box on the screen, since either could come
    // back without the other.
    EXPECT_FALSE(page.UseOf(0));
    EXPECT_EQ(Control<QTableWidget>(*form, "LsqLines")->item(0, LsqUseColumn)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(page.UseOf(1));
    // A missing angle comes back as no value and not as 0, which would be a valid angle.
    EXPECT_FALSE(page.AngleOf(1).has_value());
    EXPECT_EQ(page.TimeOf(3), 14.5);
    EXPECT_EQ(page.AngleOf(3), 31.25);
    EXPECT_EQ(CellText(3, LsqAngleColumn), "31.2500");
    EXPECT_EQ(page.TimeOf(4), 16.0);
    EXPECT_FALSE(page.AngleOf(4).has_value());
    EXPECT_TRUE(CellText(5, LsqTimeColumn).empty());
    EXPECT_FALSE(CheckBox("LsqWithCorrection")->isChecked());
    EXPECT_FALSE(form->Documents->HasUnsavedChanges());

    // The cells opened are the page's own: typing into the last adds a row.
    TypeCell(5, LsqTimeColumn, "17");
    EXPECT_EQ(page.RowCount(), 7);
    EXPECT_EQ(form->windowTitle(), "many.dial* – Gnolvane, vers. 1.08") << "the title marks the change";
}

TEST_F(TablePartsTest, TheWallMeasurementComesBackWithoutItsWindowShowing)
{
    WallMeasureWindow& window = OpenMeasurement();
    Field("MeasUtcOffset")->setText("2");
    // Text set from code does not leave the field, so the exit handler that takes it over is
    // called directly; the same goes for the choice of method and the rod length.
    window.FieldExit(Field("MeasUtcOffset"));
    // The list holds the methods in the order of ShadowMethod, so the enum value serves as the
    // list position.
    Choice("MeasMethod")->setCurrentIndex(static_cast<int>(ShadowMethod::Rod));
    window.MethodChosen();
    Field("MeasRodLength")->setText("150");
    window.FieldExit(Field("MeasRodLength"));
    // The second time has no seconds and the row no values. Both must come back as typed, neither
    // completed nor dropped.
    const std::vector<TypedReading> readings = {{"2025-05-12", "10:00:00", "-61.5", "-110.25"},
                                                {"2025-05-12", "11:00", "", ""}};  // a row not finished
    for (int row = 0; row < static_cast<int>(readings.size()); ++row)
        TypeReading(window, row, readings[row]);
    ASSERT_TRUE(messages.empty()) << messages[0].text;
    // Confirms that the rows reached the window as typed before saving; otherwise a fault in
    // typing would look like a fault in the document.
    ASSERT_EQ(window.TypedReadings(), readings);
    ASSERT_TRUE(SaveAs(Path("measured.dial")));

    Action("New1")->trigger();
    EXPECT_TRUE(window.isHidden());
    EXPECT_TRUE(window.TypedReadings().empty());
    EXPECT_EQ(Choice("MeasMethod")->currentIndex(), static_cast<int>(ShadowMethod::Board));
    EXPECT_TRUE(Field("MeasRodLength")->text().isEmpty());
    EXPECT_EQ(Field("MeasUtcOffset")->text(), "1") << "the winter clock of the start place";

    ASSERT_TRUE(form->Documents->Open(Path("measured.dial")));
    EXPECT_TRUE(messages.empty()) << messages[0].text;
    EXPECT_TRUE(window.isHidden()) << "opened with the button, as before";
    EXPECT_EQ(window.TypedReadings(), readings);
    EXPECT_EQ(Find<QTableWidget>("MeasReadings")->rowCount(), 3) << "the empty row after the readings";
    EXPECT_EQ(Choice("MeasMethod")->currentIndex(), static_cast<int>(ShadowMethod::Rod));
    EXPECT_EQ(Field("MeasRodLength")->text(), "150");
    EXPECT_EQ(Field("MeasUtcOffset")->text(), "2");
    // The survey is not stored but worked out from the readings. Of the two rows only the first
    // has its values, hence one reading.
    EXPECT_EQ(window.Survey().Readings.size(), 1u) << "the finished row is measured again";
    EXPECT_FALSE(form->Documents->HasUnsavedChanges());

    TypeReading(window, 1, {"2025-05-12", "11:00:00", "-30", "-100"});
    EXPECT_EQ(form->windowTitle(), "measured.dial* – Gnolvane, vers. 1.08") << "the title marks the change";
}

// Opened where the dial is somewhere else, the measurement keeps the place
// and the clock's zone its readings were taken with.
TEST_F(TablePartsTest, TheMeasurementComesBackWithItsPlaceAndZone)
{
    WallMeasureWindow& window = OpenMeasurement();
    // Longitudes count negative to the east here, so Oslo's 10.75 degrees east are typed with a
    // minus.
    Field("MeasLat")->setText("59.91");
    window.FieldExit(Field("MeasLat"));
    Field("MeasLong")->setText("-10.75");
    window.FieldExit(Field("MeasLong"));
    QComboBox* zones = Choice("MeasTimeZone");
    // The zone is looked up by the identifier stored with the entry, not by its visible label.
    zones->setCurrentIndex(zones->findData(QString("Europe/Oslo")));
    window.ZoneChosen();
    // One date lies in summer time and one in winter time. The two rows must therefore get
    // different clock offsets from the same zone, which one fixed offset could not give.
    TypeReading(window, 0, {"2026-09-23", "11:00", "-20"});
    TypeReading(window, 1, {"2026-12-23", "11:00", "-5"});
    // The declinations are results, so they are kept as text and compared after opening. They
    // match only if the place, the zone and the readings all came back.
    const std::string declinations[] = {
        Control<QTableWidget>(window, "MeasReadings")->item(0, ColDeclination)->text().toStdString(),
        Control<QTableWidget>(window, "MeasReadings")->item(1, ColDeclination)->text().toStdString()};
    ASSERT_FALSE(declinations[0].empty());
    ASSERT_TRUE(SaveAs(Path("oslo.dial")));

    Action("New1")->trigger();
    // The page now holds neither the start latitude nor 59.91, so the expected place cannot be
    // something left over on the screen.
    Enter(Field("EdLat"), "40");
    ASSERT_TRUE(form->Documents->Open(Path("oslo.dial")));
    EXPECT_TRUE(messages.empty()) << messages[0].text;
    Button("BitBtnMeasure")->click();
    EXPECT_EQ(Field("MeasLat")->text(), "59.91") << "not the page's place";
    EXPECT_EQ(Field("MeasLong")->text(), "-10.75");
    EXPECT_EQ(zones->currentData().toString(), "Europe/Oslo");
    QTableWidget* table = Control<QTableWidget>(window, "MeasReadings");
    EXPECT_EQ(table->item(0, ColUtcOffset)->text(), "2") << "summer time in September";
    EXPECT_EQ(table->item(1, ColUtcOffset)->text(), "1");
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(table->item(row, ColDeclination)->text().toStdString(), declinations[row]) << row;
    // Showing the window with its restored place must not count as a change.
    EXPECT_FALSE(form->Documents->HasUnsavedChanges());
}

// What is typed into a cell whose editor is still open counts when the
// document is saved, as in a field.
TEST_F(TablePartsTest, AnOpenCellCountsWhenSaved)
{
    ShowPage(form->TabM5);
    // Without an active window Qt reports no focus widget, and the keys sent to the cell editor
    // below would have no target.
    QApplication::setActiveWindow(form.get());
    InputTable* lines = Find<InputTable>("LsqLines");
    lines->setFocus();
    lines->setCurrentCell(3, LsqTimeColumn);
    // The first key opens the editor and is its first character. The rest goes to the editor,
    // which now has the focus, so 1 and 4.5 make 14.5.
    QTest::keyClick(lines, Qt::Key_1);
    QTest::keyClicks(QApplication::focusWidget(), "4.5");
    ASSERT_TRUE(lines->IsEditing());
    // No Enter is pressed and the cell is not left, so saving itself has to close the editor and
    // take over its text.
    ASSERT_TRUE(SaveAs(Path("open.dial")));
    EXPECT_EQ(form->TabM5->TimeOf(3), 14.5);
    EXPECT_NE(Read(Path("open.dial")).indexOf(R"("time": 14.5)"), -1);
}

TEST_F(TablePartsTest, AMeasurementNeverOpenedOpensNoWindow)
{
    ShowPage(form->TabM4);
    // 30 degrees at 15 degrees an hour make the two hours found in the file. The measurement's
    // values are written even though its window was never opened.
    Enter(Field("EdZon"), "-30");  // the start clock follows the zone: UTC+2
    ASSERT_TRUE(SaveAs(Path("plain.dial")));
    EXPECT_NE(Read(Path("plain.dial")).indexOf(R"("utcOffset": "2")"), -1);

    Action("New1")->trigger();
    ASSERT_TRUE(form->Documents->Open(Path("plain.dial")));
    EXPECT_TRUE(messages.empty()) << messages[0].text;
    // Reading those values back must not create the window either.
    EXPECT_EQ(MeasureWindow(), nullptr);
    EXPECT_FALSE(form->Documents->HasUnsavedChanges());
}

TEST_F(TablePartsTest, AMethodTheWindowDoesNotKnowKeepsTheBoard)
{
    const QString path = Write("method.dial", WithParts(R"({"wallMeasurement": {"method": "plumbLine",
                                                                               "rodLength": "90"}})"));
    ASSERT_TRUE(form->Documents->Open(path));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The document " + path.toStdString() +
                                    " gives \"plumbLine\" for \"Method\"; allowed is board, rod, "
                                    "firstOrLastLight, equalShadows. The start value board stays.");
    // The window is created only now, after the document was read. The refused method and the
    // accepted rod length must both have been kept for it.
    OpenMeasurement();
    EXPECT_EQ(Choice("MeasMethod")->currentIndex(), static_cast<int>(ShadowMethod::Board));
    EXPECT_EQ(Field("MeasRodLength")->text(), "90") << "the other values are taken";
}

TEST_F(TablePartsTest, ATableLongerThanTheProgramTakesIsCut)
{
    std::string rows;
    // The loop runs up to and including the limit, which makes 1001 rows, one more than the table
    // takes. A comma goes before every row but the first.
    for (int row = 0; row <= MaxDocumentRows; ++row)
        rows += std::string(row ? "," : "") + R"({"date": "2025-05-12", "time": "12:00"})";
    const QString path = Write("long.dial", WithParts(R"({"wallMeasurement": {"readings": [)" + rows + "]}}"));
    ASSERT_TRUE(form->Documents->Open(path));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The document " + path.toStdString() +
                                    " gives 1001 rows for \"Readings of the wall\"; the table takes at most 1000. "
                                    "The first 1000 are read.");
    // The rows past the limit are dropped and the document still opens. The one message counts the
    // rows given, not the rows kept.
    EXPECT_EQ(OpenMeasurement().TypedReadings().size(), static_cast<std::size_t>(MaxDocumentRows));
}
