// The wall measurement's clock and what the window hands on: a time zone
// whose summer time follows each reading's date, the hint when the readings
// agree only with another clock or with day and month swapped, equal shadows
// that need no clock, the question before a result from few readings, and
// the rod's lean taken to the hour-line page. The readings are made with the
// independent shadow model.
#include "tests/gui/measure/shadow_readings.h"
#include "tests/support/window_fixture.h"

#include <QComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const WallSite FreiburgJune{47.99, -7.85, "2025-06-20"};

class WallClockTest : public WindowTest {
protected:
    WallMeasureWindow& Open(const WallSite& site)
    {
        ShowPage(form->TabM4);
        Button("BitBtnMeasure")->click();
        WallMeasureWindow& window = *MeasureWindow();
        SetField(window, "MeasLat", QString::number(site.Latitude));
        SetField(window, "MeasLong", QString::number(site.Longitude));
        messages.clear();
        return window;
    }

    static QTableWidget& Table(WallMeasureWindow& window) { return *Control<QTableWidget>(window, "MeasReadings"); }

    static void SetField(WallMeasureWindow& window, const char* name, const QString& text)
    {
        QLineEdit* field = Control<QLineEdit>(window, name);
        field->setText(text);
        window.FieldExit(field);
    }

    static void ChooseZone(WallMeasureWindow& window, const char* zone)
    {
        QComboBox* zones = Control<QComboBox>(window, "MeasTimeZone");
        const int index = zones->findData(QString(zone));
        ASSERT_GE(index, 0) << zone;
        zones->setCurrentIndex(index);
        window.ZoneChosen();
    }

    static void ChooseMethod(WallMeasureWindow& window, ShadowMethod method)
    {
        Control<QComboBox>(window, "MeasMethod")->setCurrentIndex(static_cast<int>(method));
        window.MethodChosen();
    }

    // A reading typed cell by cell, as the cells' editors hand them over.
    static void TypeRow(WallMeasureWindow& window, int row, const TypedReading& reading)
    {
        QTableWidget& table = Table(window);
        for (int column = ColDate; column <= ColValue4; ++column)
            if (!table.isColumnHidden(column) && !reading[column].isEmpty())
                table.item(row, column)->setText(reading[column]);
    }

    static std::string Cell(WallMeasureWindow& window, int row, int column)
    {
        const QTableWidgetItem* item = Table(window).item(row, column);
        return item ? item->text().toStdString() : std::string();
    }

    // Board readings of a wall of declination `wall`, made on a clock
    // `madeWith` hours ahead of UTC and typed with the date `typedDate`.
    static void TypeBoardReadings(WallMeasureWindow& window, const WallSite& site, double madeWith, double wall,
                                  const std::vector<const char*>& times, const char* typedDate = nullptr)
    {
        int row = 0;
        for (const char* time : times)
            TypeRow(window, row++, {typedDate ? typedDate : site.Date, time, BoardBeta(site, time, madeWith, wall)});
    }

    std::string Hint() const { return Text(Label("MeasHint")); }
};

const std::vector<const char*> MorningTimes = {"09:00", "09:40", "10:20", "11:00", "11:40"};

// The case: readings of a June day on summer time, entered with the
// winter clock. Most are outliers, the hint names summer time, and
// "Use this declination" asks before taking the one reading left.
TEST_F(WallClockTest, SummerTimeEnteredAsWinterTimeIsNamedByTheHint)
{
    WallMeasureWindow& window = Open(FreiburgJune);
    SetField(window, "MeasUtcOffset", "1");
    TypeBoardReadings(window, FreiburgJune, 2, -12.5, MorningTimes);
    ASSERT_EQ(window.Measurement().Readings.size(), 5u);
    EXPECT_LT(window.Measurement().UsedCount, 3);
    EXPECT_TRUE(messages.empty()) << "an outlier is no typing error";
    EXPECT_EQ(Text(Label("MeasHintLabel")), "Hint:");
    const std::string left = std::to_string(5 - window.Measurement().UsedCount) + " of 5 readings are left out. ";
    EXPECT_EQ(Hint(), left + "The readings agree to 0.00° with the clock at UTC+2: summer time?");
    EXPECT_TRUE(Button("MeasApply")->isEnabled());

    // Asked, and answered No: the page keeps its declination.
    const std::string declination = Text(Field("EdDekl"));
    yesNoAnswer = false;
    Button("MeasApply")->click();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].Text.find("rests on " + std::to_string(window.Measurement().UsedCount) + " of 5 readings"),
              std::string::npos)
        << questions[0].Text;
    EXPECT_EQ(questions[0].Yes, "Use it");
    EXPECT_EQ(Text(Field("EdDekl")), declination);

    // Mended with the zone: every reading shows the offset of its day.
    ChooseZone(window, "Europe/Berlin");
    EXPECT_FALSE(Field("MeasUtcOffset")->isEnabled());
    EXPECT_FALSE(Table(window).isColumnHidden(ColUtcOffset));
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Cell(window, row, ColUtcOffset), "2") << row;
        EXPECT_EQ(Cell(window, row, ColNote), "") << row;
        EXPECT_EQ(Cell(window, row, ColDeclination), "-12.50") << row;
    }
    EXPECT_EQ(Hint(), "");
    EXPECT_EQ(Text(Label("MeasHintLabel")), "");
    questions.clear();
    Button("MeasApply")->click();
    EXPECT_TRUE(questions.empty()) << "five readings in the mean: no question";
    EXPECT_EQ(Text(Field("EdDekl")), "-12.5000");
}

// Readings on both sides of the switch to winter time: the zone gives each
// its own offset, so that they agree; one fixed offset cannot.
TEST_F(WallClockTest, AZoneTakesEachReadingsOffsetOfItsDay)
{
    const WallSite before{47.99, -7.85, "2025-10-25"}, after{47.99, -7.85, "2025-10-27"};
    WallMeasureWindow& window = Open(before);
    ChooseZone(window, "Europe/Berlin");
    const char* times[] = {"11:00", "12:00", "13:00"};
    int row = 0;
    for (const char* time : times) {
        TypeRow(window, row++, {before.Date, time, BoardBeta(before, time, 2, 20)});
        TypeRow(window, row++, {after.Date, time, BoardBeta(after, time, 1, 20)});
    }
    ASSERT_EQ(window.Measurement().UsedCount, 6);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(Cell(window, r, ColUtcOffset), r % 2 ? "1" : "2") << r;
    EXPECT_EQ(Text(Label("MeasDeclination")), "20.00 ± 0.00 deg   (readings used: 6 of 6)");

    ChooseZone(window, "");
    EXPECT_TRUE(Table(window).isColumnHidden(ColUtcOffset)) << "a fixed offset is the same for all";
    SetField(window, "MeasUtcOffset", "2");
    EXPECT_LT(window.Measurement().UsedCount, 6);
}

// Made on 7 October with the summer clock, typed as 10 July: the hint finds
// the dates read the other way round.
TEST_F(WallClockTest, SwappedDayAndMonthAreNamedByTheHint)
{
    const WallSite october{48.14, -11.58, "2026-10-07"};
    WallMeasureWindow& window = Open(october);
    ChooseZone(window, "Europe/Berlin");
    TypeBoardReadings(window, october, 2, 25, {"10:00", "11:00", "12:00", "13:00", "14:00", "15:00", "16:00"},
                      "2026-07-10");
    ASSERT_TRUE(window.Measurement().Hint);
    const char* swapped = "The readings agree to 0.00° with day and month swapped (2026-10-07 instead of 2026-07-10).";
    EXPECT_NE(Hint().find(swapped), std::string::npos) << Hint();
    Action("GErman1")->trigger();
    EXPECT_NE(Hint().find("Mit vertauschtem Tag und Monat (2026-10-07 statt 2026-07-10)"), std::string::npos) << Hint();
    Action("English1")->trigger();
}

struct EqualShadowCase {
    const char* Name;
    WallSite Site;
    double UtcOffset;
    double Wall;
    // Without times the bisector is off by the sun's change of
    // declination between the marks, up to this.
    double UntimedBound;
};

// Walls east and west of south, and of north in the south, around the
// equinoxes, when the sun's declination changes fastest.
const EqualShadowCase EqualShadowWalls[] = {
    {"Munich, east of south", {48.14, -11.58, "2026-03-20"}, 1, -25, 0.15},
    {"Munich, west of south", {48.14, -11.58, "2026-03-20"}, 1, 40, 0.15},
    {"Sydney, west of north", {-33.87, -151.21, "2026-09-22"}, 10, 160, 0.15},
    {"Sydney, east of north", {-33.87, -151.21, "2026-09-22"}, 10, -150, 0.15},
};

TEST_F(WallClockTest, EqualShadowsGiveTheWallWithAndWithoutTimes)
{
    for (const EqualShadowCase& c : EqualShadowWalls) {
        SCOPED_TRACE(c.Name);
        WallMeasureWindow& window = Open(c.Site);
        SetField(window, "MeasUtcOffset", QString::number(c.UtcOffset));
        ChooseMethod(window, ShadowMethod::EqualShadows);
        window.SetTypedReadings({});
        QTableWidget& table = Table(window);
        for (int column : {ColTime2, ColValue3, ColValue4, ColCorrection})
            EXPECT_FALSE(table.isColumnHidden(column)) << column;
        EXPECT_TRUE(table.isColumnHidden(ColAzimuth)) << "the marks need no sun's azimuth";
        EXPECT_EQ(table.horizontalHeaderItem(ColValue2)->text(), "y1 (mm)\n+ out from the wall");

        const std::vector<EqualShadowPair> pairs = EqualShadowPairs(c.Site, c.UtcOffset, c.Wall);
        ASSERT_GE(pairs.size(), 2u);
        // Each pair twice: with its clock times, and without.
        int row = 0;
        for (const EqualShadowPair& pair : pairs)
            for (bool timed : {true, false})
                TypeRow(window, row++,
                        {c.Site.Date, timed ? QString::fromStdString(pair.MorningTime) : QString(),
                         Millimetres(pair.Morning.x), Millimetres(pair.Morning.y),
                         timed ? QString::fromStdString(pair.AfternoonTime) : QString(), Millimetres(pair.Afternoon.x),
                         Millimetres(pair.Afternoon.y)});
        EXPECT_TRUE(messages.empty()) << messages.front().text;
        ASSERT_EQ(window.Measurement().Readings.size(), 2 * pairs.size());
        for (int r = 0; r < row; ++r) {
            SCOPED_TRACE(r);
            const ReadingResult& result = window.Measurement().Readings[r];
            ASSERT_EQ(result.Error, ReadingError::None);
            const double error = shadow::Wrap180(std::stod(Cell(window, r, ColDeclination)) - c.Wall);
            if (r % 2 == 0) {
                EXPECT_LE(std::fabs(error), 0.011);
                EXPECT_NE(Cell(window, r, ColCorrection), "0.00") << "times correct for the sun's motion";
            } else {
                EXPECT_LE(std::fabs(error), c.UntimedBound);
                EXPECT_EQ(Cell(window, r, ColCorrection), "0.00");
            }
        }
        EXPECT_NEAR(shadow::Wrap180(*window.Measurement().Declination - c.Wall), 0, c.UntimedBound / 2);
        window.close();
    }
}

// The rod's lean goes to the hour-line page only when the user says so, and
// makes its dial an inclining one.
TEST_F(WallClockTest, TheRodsLeanIsHandedOnAfterAsking)
{
    const WallSite may{47.99, -7.85, "2025-05-12"};
    WallMeasureWindow& window = Open(may);
    SetField(window, "MeasUtcOffset", "2");
    ChooseMethod(window, ShadowMethod::Rod);
    SetField(window, "MeasRodLength", "200");
    EXPECT_TRUE(Button("MeasApplyLean")->isVisible());
    EXPECT_FALSE(Button("MeasApplyLean")->isEnabled());
    int row = 0;
    for (const char* time : {"13:00:00", "14:00:00", "15:00:00"}) {
        const shadow::Mark mark = RodMark(may, time, 2, -12.5, 4, 200);
        TypeRow(window, row++, {may.Date, time, Millimetres(mark.x), Millimetres(mark.y)});
    }
    ASSERT_TRUE(Button("MeasApplyLean")->isEnabled());
    EXPECT_EQ(Text(Label("MeasLean")).substr(0, 4), "4.00");

    yesNoAnswer = false;
    Button("MeasApplyLean")->click();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].Text.find("inclination 94.00 deg"), std::string::npos) << questions[0].Text;
    EXPECT_EQ(form->Session().Inputs().Type, DialType::Vertical);
    EXPECT_EQ(form->Session().Inputs().DialData.Inclination, DefaultDialData().Inclination);

    yesNoAnswer = true;
    Button("MeasApplyLean")->click();
    EXPECT_EQ(form->Session().Inputs().Type, DialType::Inclining);
    EXPECT_EQ(Find<RadioGroup>("Rg4")->ItemIndex(), DialTypeIndex(DialType::Inclining));
    EXPECT_EQ(form->Session().Inputs().DialData.Inclination, 94.0);
    EXPECT_EQ(Text(Field("EdInkl")), "94.000");
    EXPECT_TRUE(messages.empty()) << messages.front().text;
    EXPECT_FALSE(AngleTable()->Cell(1, 1).isEmpty()) << "the page calculated";

    ChooseMethod(window, ShadowMethod::Board);
    EXPECT_FALSE(Button("MeasApplyLean")->isVisible()) << "the lean belongs to the rod";
}

} // namespace
