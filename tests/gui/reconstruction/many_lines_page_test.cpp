// The page "Reconstruction from Many Hour Lines" through the window: its
// table of lines, the fit, the marks, Apply, the printout and both
// languages.
#include "tests/support/pdf_printer.h"
#include "tests/support/window_fixture.h"

#include "core/number_text.h"
#include "gui/printing/qt_print_canvas.h"
#include "reconstruction/many_lines_fit.h"

#include <QFile>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

// Opens the window on the page of many lines and gives the tests short ways to type into its
// table, start the fit and read back what is shown. Calculate calls the click handler directly,
// while Apply is pressed through its button in the tests.
class ManyLinesPageTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base class sets up the window first, since form is used on the next line.
        WindowTest::SetUp();
        page = form->TabM5;
        ShowPage(page);
        // Pending events are handled before the messages are cleared, so a test counts none that
        // came from opening the page.
        QApplication::processEvents();
        messages.clear();
    }

    // Types a text into a cell, as its editor hands it over when it closes.
    void Enter(int row, int column, const QString& text) { LineTable()->item(row, column)->setText(text); }
    // Goes through UTF-8, so a literal may hold characters beyond ASCII.
    void Enter(int row, int column, const char* text) { Enter(row, column, QString::fromUtf8(text)); }

    // Types a line into row `row`; a line typed into the last row adds the next.
    void EnterLine(int row, double t, double a)
    {
        // Rows have to be filled from the top, because a row exists only after something was typed
        // into the one before. A failed assertion leaves just this helper; the test itself runs
        // on.
        ASSERT_LT(row, page->RowCount());
        Enter(row, LsqTimeColumn, QString::number(t, 'f', 6));
        // Four places round the angle by up to 0.00005 degrees, which is why tests that read a fit
        // back from typed lines allow a small tolerance.
        Enter(row, LsqAngleColumn, QString::number(a, 'f', 4));
    }

    std::string CellText(int row, int column) const { return LineTable()->item(row, column)->text().toStdString(); }
    bool Ticked(int row) const { return LineTable()->item(row, LsqUseColumn)->checkState() == Qt::Checked; }
    void SetUse(int row, bool use) { LineTable()->item(row, LsqUseColumn)->setCheckState(use ? Qt::Checked : Qt::Unchecked); }

    void Calculate()
    {
        // Afterwards messages holds what this calculation reported and nothing older.
        messages.clear();
        Guarded([&] { page->LsqCalculateClick(); });
    }

    InputTable* LineTable() const { return Find<InputTable>("LsqLines"); }
    LinesPlot* Plot() const { return Find<LinesPlot>("LsqPlot"); }
    // Column 5 holds the remark on a line; the tests read the residual from column 3 in degrees
    // and from column 4 in minutes of time.
    std::string Note(int row) const { return LineTable()->item(row, 5)->text().toStdString(); }

    // Set in SetUp from the form, which owns the tab; not deleted here.
    ManyLinesPage* page = nullptr;
};

namespace {

// Lines 7:00 .. 17:00 of a vertical dial at latitude 50, deviation -20,
// drawn for a zone 7 degrees east of the dial's meridian.
std::vector<std::pair<double, double>> ZoneTimeDialLines()
{
    std::vector<std::pair<double, double>> lines;
    // Steps of 1.25 are exact in binary, so 17 is reached without rounding: 7 + 8 * 1.25 = 17.
    // That makes nine lines, and index 4 is the 12:00 line.
    for (double t = 7; t <= 17; t += 1.25)
        lines.push_back({t, ModelLineAngle(t, -20, 50, -7)});
    return lines;
}

} // namespace

TEST_F(ManyLinesPageTest, StartsWithTheThreeLinesOfTheThreeLinePageAndOneEmptyRow)
{
    EXPECT_EQ(Pages()->indexOf(page), 4);
    EXPECT_EQ(Pages()->tabText(4), " Many Hour Lines ");
    EXPECT_EQ(Pages()->tabToolTip(4), "Reconstruction from Many Hour Lines");
    EXPECT_EQ(page->property("HelpContext").toInt(), 10);
    // Three filled rows and the empty one that waits for the next line.
    ASSERT_EQ(page->RowCount(), 4);
    const char* times[] = {"6.0000", "9.0000", "12.0000"};
    const char* angles[] = {"-59.5827", "-23.6936", "4.9703"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(CellText(row, LsqTimeColumn), times[row]);
        EXPECT_EQ(CellText(row, LsqAngleColumn), angles[row]);
        EXPECT_TRUE(Ticked(row));
    }
    EXPECT_TRUE(CellText(3, LsqTimeColumn).empty());
    // An empty cell has no value at all, which keeps it apart from a typed 0.
    EXPECT_FALSE(page->TimeOf(3).has_value());
    EXPECT_TRUE(CheckBox("LsqWithCorrection")->isChecked());
    // There is nothing to apply before a calculation has succeeded.
    EXPECT_FALSE(Button("LsqApply")->isEnabled());
    EXPECT_EQ(Button("LsqCalculate")->text(), " Start &Calculation");
    for (QWidget* control : std::initializer_list<QWidget*>{LineTable(), CheckBox("LsqWithCorrection"),
                                                             Button("LsqCalculate"), Button("LsqApply")})
        EXPECT_FALSE(control->toolTip().isEmpty()) << control->objectName().toStdString();
    for (int column : {LsqTimeColumn, LsqAngleColumn, LsqUseColumn})
        EXPECT_FALSE(LineTable()->item(0, column)->toolTip().isEmpty()) << column;
}

TEST_F(ManyLinesPageTest, TheStartLinesGiveTheThreeLinePagesAnswerAndSayThereIsNoSpread)
{
    // Three lines against three unknowns (deviation, latitude, correction) leave no residual to
    // estimate a spread from, so the values stand without one.
    Calculate();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Text(Label("LsqDeclination")), "  -20.00 deg");
    EXPECT_EQ(Text(Label("LsqLatitude")), "   50.00 deg");
    EXPECT_EQ(Text(Label("LsqCorrection")), "   -7.00 deg");
    EXPECT_NE(Text(Label("LsqNote")).find("As many lines as unknowns"), std::string::npos);
    // The two bytes are the plus-minus sign in UTF-8.
    EXPECT_EQ(Text(Label("LsqDeclination")).find("\xC2\xB1"), std::string::npos) << "no +- 0";
    // The mirror dial has both signs turned: latitude 50 and deviation -20 become -50 and 20.
    EXPECT_EQ(Text(Label("LsqMirror")),
              "The same lines also fit a dial at latitude -50.00 deg, wall deviation 20.00 deg (southern hemisphere).");
    EXPECT_TRUE(Action("PrintResult1")->isEnabled());
    EXPECT_TRUE(Button("LsqApply")->isEnabled());

    // The three-line page on the same lines.
    ShowPage(form->TabM2);
    Guarded([&] { form->TabM2->BitBtn2Click(); });
    EXPECT_EQ(Text(Label("EDecl")), "  -20.00 deg ");
    EXPECT_EQ(Text(Label("ELat2")), "   50.00 deg ");
}

TEST_F(ManyLinesPageTest, TypingIntoTheLastRowAddsTheNext)
{
    // A time alone is enough to make the table grow; the row needn't be a complete line.
    Enter(3, LsqTimeColumn, "15");
    ASSERT_EQ(page->RowCount(), 5);
    EXPECT_TRUE(CellText(4, LsqTimeColumn).empty());
    // A new row starts ticked, so a typed line takes part in the fit without a further step.
    EXPECT_TRUE(Ticked(4));
    EXPECT_FALSE(LineTable()->item(4, LsqAngleColumn)->toolTip().isEmpty());
    Enter(2, LsqTimeColumn, "12");
    EXPECT_EQ(page->RowCount(), 5) << "only the last row adds one";
    // A row with its time alone is no line yet.
    EXPECT_EQ(page->TimeOf(3), 15.0);
    EXPECT_FALSE(page->AngleOf(3).has_value());
    // Row 3 has a time but no angle and must be passed over: the correction is the same -7.00 as
    // from the three start lines.
    Calculate();
    EXPECT_EQ(Text(Label("LsqCorrection")), "   -7.00 deg");
}

TEST_F(ManyLinesPageTest, BadCellsKeepTheirValueAndSayWhy)
{
    struct Case {
        bool time;
        const char* text;
        bool accepted;
    };
    // Both ends of each range are allowed: 1 and 23 hours, -180 and 180 degrees. The values just
    // outside, and texts that are no number, are refused.
    const Case cases[] = {{true, "24", false},   {true, "0.99", false}, {true, "23", true},  {true, "1", true},
                          {true, "x1", false},   {false, "180", true},  {false, "-180", true},
                          {false, "180.01", false}, {false, "1.2.3", false}};
    for (const Case& c : cases) {
        const int column = c.time ? LsqTimeColumn : LsqAngleColumn;
        // Read afresh for each case because accepted ones change row 1. The time goes from 9 to 23
        // and then 1, so the refused "x1" must leave 1; likewise "180.01" must leave -180.
        const std::optional<double> before = c.time ? page->TimeOf(1) : page->AngleOf(1);
        const std::string shownBefore = CellText(1, column);
        messages.clear();
        Enter(1, column, c.text);
        const std::optional<double> after = c.time ? page->TimeOf(1) : page->AngleOf(1);
        if (c.accepted) {
            EXPECT_TRUE(messages.empty()) << c.text;
            EXPECT_EQ(after, std::stod(c.text)) << c.text;
        } else {
            ASSERT_EQ(messages.size(), 1u) << c.text;
            // The message names the column and what it takes, and the value that stays.
            const std::string message = messages[0].text;
            // rfind with position 0 can match only at the start, so a result of 0 means the
            // message begins with the column's name.
            EXPECT_EQ(message.rfind(c.time ? "Time [h]: " : "Angle [deg]: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.time ? "Allowed: from 1 to 23." : "Allowed: from -180 to 180."), std::string::npos)
                << message;
            // The cell pads its number with blanks on the left; the message quotes it without
            // them.
            EXPECT_NE(message.find("The value stays " + shownBefore.substr(shownBefore.find_first_not_of(' '))),
                      std::string::npos)
                << message;
            EXPECT_EQ(messages[0].caption, "Gnolvane - Error!");
            EXPECT_EQ(messages[0].icon, MsgIcon::Error);
            EXPECT_EQ(after, before) << c.text;
            EXPECT_EQ(CellText(1, column), shownBefore) << c.text;
        }
    }
    // An emptied cell is no 0: its row leaves the fit, without a message.
    messages.clear();
    // Emptying is a way to take a line out, so it must not be treated like a bad number.
    Enter(2, LsqAngleColumn, "");
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(page->AngleOf(2).has_value());
    EXPECT_TRUE(CellText(2, LsqAngleColumn).empty());
}

TEST_F(ManyLinesPageTest, AWrongLineIsMarkedAndUntickingItGivesTheDialBack)
{
    const auto lines = ZoneTimeDialLines();
    // The 12:00 line is typed 3 degrees off, the other eight as the model gives them.
    for (std::size_t k = 0; k < lines.size(); ++k)
        EnterLine(static_cast<int>(k), lines[k].first, lines[k].second + (k == 4 ? 3.0 : 0.0));
    ASSERT_EQ(page->RowCount(), static_cast<int>(lines.size()) + 1);
    Calculate();
    ASSERT_TRUE(page->HasResult());
    // The three degrees must be blamed on the line that has them, not spread over its neighbours,
    // although the wrong line took part in the calculation.
    EXPECT_EQ(Note(4), "! does not fit");
    for (int row : {0, 1, 2, 3, 5, 6, 7, 8})
        EXPECT_EQ(Note(row), "") << row;
    EXPECT_NE(Text(Label("LsqNote")).find("Lines that do not fit the others (marked !): 5."), std::string::npos)
        << Text(Label("LsqNote"));
    ASSERT_EQ(Plot()->Lines().size(), lines.size());
    EXPECT_TRUE(Plot()->Lines()[4].DoesNotFit);

    // A tick is an input like any number: changing it drops the result, and with it printing and
    // the plot.
    SetUse(4, false);
    EXPECT_FALSE(page->HasResult()) << "a changed input takes the result away";
    EXPECT_FALSE(Action("PrintResult1")->isEnabled());
    EXPECT_TRUE(Plot()->Lines().empty());
    Calculate();
    EXPECT_TRUE(messages.empty());
    // Eight lines are left for three unknowns, so a spread can be given; the lines are exact to
    // their rounding, and it shows as 0.00.
    EXPECT_EQ(Text(Label("LsqDeclination")), "  -20.00 \xC2\xB1 0.00 deg");
    EXPECT_EQ(Text(Label("LsqLatitude")), "   50.00 \xC2\xB1 0.00 deg");
    EXPECT_EQ(Text(Label("LsqCorrection")), "   -7.00 \xC2\xB1 0.00 deg");
    EXPECT_EQ(Note(4), "") << "an unused line is never marked";
    // The dial now comes from the other lines alone, so the residual of the unused one is the full
    // 3 degrees that were added to it.
    EXPECT_EQ(LineTable()->item(4, 3)->text().toStdString(), "   3.000") << "its residual is still shown";
    // An unused line keeps its place in the plot's list, so indices there still match the table
    // rows.
    EXPECT_FALSE(Plot()->Lines()[4].Used);
    // The RMS counts lines in use; with the 3 degrees of row 4 in it, it couldn't be 0.000.
    EXPECT_EQ(Text(Label("LsqRms")), "0.000 deg = 0.00 min");
}

// The example: six exact lines of the start-up dial and the other
// half of the 6:00 line, without longitude correction. The half is marked
// and left out, the others give the dial; no residual shows "-0.000" and
// the minutes of the half line, which are no time, show as dashes.
TEST_F(ManyLinesPageTest, ALineFromTheWrongHalfIsLeftOutAndTheOthersGiveTheDial)
{
    const double times[] = {7, 8, 9, 10, 14, 15};
    // Overwrites the three start lines first, then goes on into the empty last row, which adds one
    // more each time.
    for (int k = 0; k < 6; ++k)
        EnterLine(k, times[k], ModelLineAngle(times[k], -26, 47.25, 0));
    // The opposite half differs by 180 degrees: 115.3716 - 180 = -64.6284, the direction the 6:00
    // line itself would have.
    EnterLine(6, 6, 115.3716);
    // Two unknowns are left, deviation and latitude, for seven lines.
    CheckBox("LsqWithCorrection")->setChecked(false);
    Calculate();
    ASSERT_TRUE(messages.empty());
    ASSERT_TRUE(page->HasResult());
    EXPECT_EQ(Text(Label("LsqDeclination")), "  -26.00 \xC2\xB1 0.00 deg");
    EXPECT_EQ(Text(Label("LsqLatitude")), "   47.25 \xC2\xB1 0.00 deg");
    EXPECT_EQ(Note(6), "! does not fit");
    // If the wrong half still pulled on the fit, residuals would show in these six rows.
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(Note(row), "") << row;
        EXPECT_EQ(Find<QTableWidget>("LsqLines")->item(row, 3)->text().toStdString(), "   0.000") << row;
        EXPECT_EQ(Find<QTableWidget>("LsqLines")->item(row, 4)->text().toStdString(), "    0.0") << row;
    }
    EXPECT_EQ(Find<QTableWidget>("LsqLines")->item(6, 4)->text().toStdString(), "  -----");
    const std::string notes = Text(Label("LsqNote"));
    EXPECT_NE(notes.find("Line 7 does not fit the others and is left out of the fitted dial"), std::string::npos)
        << notes;
    EXPECT_NE(Text(Label("LsqRms")).find("deg = ----- min"), std::string::npos) << Text(Label("LsqRms"));
    EXPECT_TRUE(Find<LinesPlot>("LsqPlot")->Lines()[6].DoesNotFit);
}

// Lines that fit no dial but run the fit to the pole: the page says that
// they do not determine the dial instead of "90.00 +- infinity".
TEST_F(ManyLinesPageTest, LinesThatDoNotDetermineTheDialAreReported)
{
    // Without the correction two lines are just enough to be fitted, so the refusal comes from the
    // fit and not from the count of lines.
    CheckBox("LsqWithCorrection")->setChecked(false);
    SetUse(2, false);
    // Both remaining rows are replaced; row 2 keeps its old line but is unticked.
    Enter(0, LsqTimeColumn, "14.5");
    Enter(0, LsqAngleColumn, "53");
    Enter(1, LsqTimeColumn, "16");
    Enter(1, LsqAngleColumn, "-39");
    Calculate();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.rfind("The lines do not determine the dial", 0), 0u) << messages[0].text;
    EXPECT_FALSE(page->HasResult());
    // After the failure no value may stay in the result labels.
    EXPECT_TRUE(Text(Label("LsqLatitude")).empty());
}

TEST_F(ManyLinesPageTest, MeasuredLinesGiveValuesWithTheirStandardDeviation)
{
    // The lines of the dial read to a quarter of a degree, errors alternating.
    auto lines = ZoneTimeDialLines();
    // Even rows get -0.25 and odd rows 0.25 degrees. Neighbouring errors pull opposite ways, so
    // the fit can't absorb them as one turn of the whole dial.
    for (std::size_t k = 0; k < lines.size(); ++k)
        EnterLine(static_cast<int>(k), lines[k].first, lines[k].second + (k % 2 ? 0.25 : -0.25));
    Calculate();
    ASSERT_TRUE(page->Outcome().has_value());
    const ManyLinesFit& fit = page->Outcome()->Fit;
    EXPECT_TRUE(fit.HasSpread);
    // The expected text is built from the fit's own numbers, so this checks how value and spread
    // are written, not whether they are right.
    EXPECT_EQ(Text(Label("LsqDeclination")),
              FormatFixed(8, 2, fit.D) + " \xC2\xB1 " + FormatFixed(4, 2, fit.SigmaD) + " deg");
    // At two decimals anything below 0.005 would print as 0.00; this bound makes sure a real
    // spread is shown.
    EXPECT_GT(fit.SigmaD, 0.01);
    EXPECT_NE(Text(Label("LsqNote")).find("\xC2\xB1 is one standard deviation."), std::string::npos);
}

TEST_F(ManyLinesPageTest, WithoutTheCorrectionTwoLinesAreEnoughAndTooFewAreReported)
{
    // Two lines are left, one fewer than the three unknowns need.
    SetUse(2, false);
    Calculate();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Too few lines in use! At least 3 are needed.");
    EXPECT_FALSE(page->HasResult());

    // With the correction given up the same two lines suffice. They are again as many as the
    // unknowns, so no spread follows.
    CheckBox("LsqWithCorrection")->setChecked(false);
    Calculate();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Text(Label("LsqCorrection")), "not fitted");
    EXPECT_FALSE(page->Outcome()->Fit.HasSpread);
}

TEST_F(ManyLinesPageTest, LinesThatFitNoDialAreQuestioned)
{
    CheckBox("LsqWithCorrection")->setChecked(false);
    SetUse(2, false);
    // Row 1 becomes a copy of row 0. The same line twice gives one condition for two unknowns,
    // though the count of lines is sufficient.
    Enter(1, LsqTimeColumn, "6");
    Enter(1, LsqAngleColumn, "-59.5827");
    Calculate();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Probably your input is wrong!");
    EXPECT_FALSE(page->HasResult());
}

TEST_F(ManyLinesPageTest, ApplyTakesTheFittedDialToTheHourLinePage)
{
    // Starts the hour-line page on the inclining dial, item 2, so that Apply must also change the
    // type to the vertical one, item 1. The handler is called after the selection to carry it into
    // the page.
    Find<RadioGroup>("Rg4")->SetItemIndex(2);
    form->TabM4->Rg4Click();
    ShowPage(page);
    Calculate();
    messages.clear();
    // The answer has to be set before the click, because the question is asked and answered within
    // it.
    yesNoAnswer = true;
    Button("LsqApply")->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(questions.size(), 1u) << "asked before the dial was replaced";
    EXPECT_EQ(Pages()->currentWidget(), form->TabM4);
    EXPECT_EQ(Find<RadioGroup>("Rg4")->ItemIndex(), 1);
    // The fit had a longitude correction, so the other page must have its own switched on or its
    // lines would not match.
    EXPECT_TRUE(CheckBox("ChBLKorr")->isChecked());
    // The lines were read to four places, so the dial comes back to about
    // the fourth place; the fields take what the fit gives.
    const ManyLinesFit& fit = page->Outcome()->Fit;
    EXPECT_NEAR(fit.Phi, 50, 2e-4);
    EXPECT_NEAR(fit.D, -20, 2e-4);
    EXPECT_NEAR(fit.L, -7, 2e-4);
    EXPECT_EQ(Text(Field("EdLat")), FormatFixed(8, 4, fit.Phi));
    EXPECT_EQ(Text(Field("EdDekl")), FormatFixed(8, 4, fit.D));
    // The correction is measured from the zone meridian, and the sum gives the longitude: -15 +
    // (-7) = -22.
    EXPECT_EQ(Text(Field("EdLong")), FormatFixed(8, 4, -15 + fit.L));
    EXPECT_EQ(form->Session().Inputs().DialData.ZoneMeridian, -15);
    // The hour-line table draws the measured lines again: 9:00 on row 7.
    EXPECT_EQ(Cell(0, 7), "9:00");
    // Full hours stand in row hour - 2 here: 6:00 in row 4, 9:00 in row 7, 12:00 in row 10. The
    // angles must return to those the page started with, within the rounding of input and fields.
    EXPECT_NEAR(std::stod(Cell(1, 7)), -23.6936, 5e-4);
    EXPECT_EQ(Cell(0, 4), "6:00");
    EXPECT_NEAR(std::stod(Cell(1, 4)), -59.5827, 5e-4);
    EXPECT_EQ(Cell(0, 10), "12:00");
    EXPECT_NEAR(std::stod(Cell(1, 10)), 4.9703, 5e-4);

    ShowPage(page);
    // A second round, over the dial just applied: a fit without the correction must switch it off
    // again on the other page.
    CheckBox("LsqWithCorrection")->setChecked(false);
    Calculate();
    Button("LsqApply")->click();
    EXPECT_FALSE(CheckBox("ChBLKorr")->isChecked());
    // The session keeps the latitude as the field shows it, to four places, so the fit's value is
    // rounded the same way before an exact comparison.
    EXPECT_EQ(form->Session().Inputs().DialData.Latitude, page->Outcome() ? std::round(page->Outcome()->Fit.Phi * 1e4) / 1e4 : 0);
}

TEST_F(ManyLinesPageTest, ApplyAsksBeforeItReplacesTheHourLinePagesDialAndNoKeepsIt)
{
    Find<RadioGroup>("Rg4")->SetItemIndex(2);
    form->TabM4->Rg4Click();
    ShowPage(page);
    Calculate();
    // A copy, because the calculations in the loop replace the page's outcome; the inputs in the
    // next line are copied for the same reason, as they are compared after each No.
    const ManyLinesFit fit = page->Outcome()->Fit;
    const SessionInputs before = form->Session().Inputs();
    const QString latitudeShown = Field("EdLat")->text();

    // Both languages run on the same starting dial, which works only because No leaves it as it
    // was in the first pass.
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german);
        (german ? Action("GErman1") : Action("English1"))->trigger();
        ShowPage(page);
        Calculate();
        // The fixture collects questions, so the list is emptied just before the click that has to
        // add exactly one.
        questions.clear();
        yesNoAnswer = false;
        Button("LsqApply")->click();
        ASSERT_EQ(questions.size(), 1u);
        const Question& asked = questions[0];
        // Each value that changes, from what the page holds to what the fit gives.
        const std::string latitude = "47.2500 \u2192 " + FormatFixed(0, 4, fit.Phi);
        const std::string declination = "-26.0000 \u2192 " + FormatFixed(0, 4, fit.D);
        // The right side is again zone meridian plus correction, about -22.
        const std::string longitude = FormatFixed(0, 4, before.DialData.Longitude) + " \u2192 " +
                                      FormatFixed(0, 4, before.DialData.ZoneMeridian + fit.L);
        for (const std::string& part :
             {german ? std::string("Inklinierende Sonnenuhr \u2192 Vertikale Sonnenuhr")
                     : std::string("Inclining Sundial \u2192 Vertical Sundial"),
              latitude, declination, german ? std::string("nein \u2192 ja") : std::string("no \u2192 yes"), longitude})
            EXPECT_NE(asked.Text.find(part), std::string::npos) << part << " not in: " << asked.Text;
        EXPECT_EQ(asked.Yes, german ? "Ersetzen" : "Replace");
        EXPECT_EQ(asked.No, german ? "Behalten" : "Keep");

        // No: the hour-line page keeps its dial, and the window stays here.
        EXPECT_EQ(Pages()->currentWidget(), page);
        // The type, the switch and the field are checked as well as the session, since any of them
        // could change without the others.
        EXPECT_EQ(Find<RadioGroup>("Rg4")->ItemIndex(), 2);
        EXPECT_FALSE(CheckBox("ChBLKorr")->isChecked());
        EXPECT_EQ(Field("EdLat")->text(), latitudeShown);
        const TDialData& now = form->Session().Inputs().DialData;
        EXPECT_EQ(now.Latitude, before.DialData.Latitude);
        EXPECT_EQ(now.Declination, before.DialData.Declination);
        EXPECT_EQ(now.Longitude, before.DialData.Longitude);
        EXPECT_EQ(form->Session().Inputs().Type, before.Type);
    }

    // Yes replaces it; once the page holds the fitted dial there is nothing to ask.
    yesNoAnswer = true;
    // Needs no new calculation: after the last No the page still has its result.
    Button("LsqApply")->click();
    EXPECT_EQ(Pages()->currentWidget(), form->TabM4);
    ShowPage(page);
    questions.clear();
    // Fit and hour-line page now agree, so a question would have no change to list; Apply simply
    // goes to the other page.
    Button("LsqApply")->click();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(Pages()->currentWidget(), form->TabM4);
}

TEST_F(ManyLinesPageTest, FollowsTheLanguageSwitchWithItsResults)
{
    // The only calculation in this test. Whatever the labels show after each switch must be the
    // stored result written again in the new language.
    Calculate();
    Action("GErman1")->trigger();
    EXPECT_EQ(Pages()->tabText(4), " Viele Stundenlinien ");
    EXPECT_EQ(Pages()->tabToolTip(4), "Rekonstruktion aus vielen Stundenlinien");
    EXPECT_EQ(Text(Label("LsqTitle")), "Rekonstruktion aus vielen Stundenlinien");
    EXPECT_EQ(LineTable()->horizontalHeaderItem(0)->text().toStdString(), "Zeit [h]");
    EXPECT_EQ(Button("LsqCalculate")->text(), " &Berechnung");
    EXPECT_EQ(Button("LsqApply")->text(), "Auf der Seite Stundenlinien verwenden");
    EXPECT_EQ(Text(Label("LsqDeclinationLabel")), "Wandabweichung :       ");
    EXPECT_EQ(Text(Label("LsqDeclination")), "  -20.00 Grad");
    EXPECT_NE(Text(Label("LsqNote")).find("So viele Linien wie Unbekannte"), std::string::npos);
    // Cell tooltips are set on the items themselves, so they have to be renewed with the language
    // too.
    EXPECT_NE(LineTable()->item(0, LsqTimeColumn)->toolTip().indexOf("Dezimalstunden"), -1);

    Action("English1")->trigger();
    EXPECT_EQ(Pages()->tabText(4), " Many Hour Lines ");
    EXPECT_EQ(Pages()->tabToolTip(4), "Reconstruction from Many Hour Lines");
    EXPECT_EQ(Text(Label("LsqDeclination")), "  -20.00 deg");
    EXPECT_NE(LineTable()->item(0, LsqTimeColumn)->toolTip().indexOf("decimal hours"), -1);
}

TEST_F(ManyLinesPageTest, ThePlotIsLargeEnoughAndRedrawnOnEachCalculation)
{
    EXPECT_GE(Plot()->width(), 380);
    EXPECT_GE(Plot()->height(), 380);
    EXPECT_TRUE(Plot()->Lines().empty());
    Calculate();
    ASSERT_EQ(Plot()->Lines().size(), 3u);
    // Three unknowns follow three lines exactly, so measured and fitted directions coincide up to
    // rounding.
    for (const PlotLine& line : Plot()->Lines())
        EXPECT_NEAR(line.Measured, line.Fitted, 1e-3);
    // A fourth line far off: its fitted line shows beside it.
    EnterLine(3, 15, 60);
    Calculate();
    ASSERT_EQ(Plot()->Lines().size(), 4u);
    // Renders the widget into an image, so the test sees what is painted rather than what is
    // stored.
    const QImage image = Plot()->grab().toImage();
    int black = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A comparison adds 1 or 0. The limits are wide enough to take in some of the blended
            // pixels at the edges of a line.
            black += c.red() < 60 && c.green() < 60 && c.blue() < 60;
            blue += c.blue() > 150 && c.red() < 100;
        }
    EXPECT_GT(black, 300) << "the measured lines";
    // A fitted line hidden under its measured one would leave little blue, so this shows that the
    // two are drawn apart.
    EXPECT_GT(blue, 100) << "the fitted line beside the wrong one";
}

// Adds a printer whose output can be read back as text. As a member it exists before SetUp opens
// the window and lasts until the test is over.
class ManyLinesPrintTest : public ManyLinesPageTest {
protected:
    PdfPrinter printer_;
};

TEST_F(ManyLinesPrintTest, PrintResultPrintsTheResultsAndTheLinesWithTheirResiduals)
{
    EXPECT_FALSE(Action("PrintResult1")->isEnabled());
    // Two unknowns for three lines leave one to spare, so the report has a spread to explain and a
    // correction to call "not fitted".
    CheckBox("LsqWithCorrection")->setChecked(false);
    Calculate();
    ASSERT_TRUE(Action("PrintResult1")->isEnabled());
    Action("PrintResult1")->trigger();
    const TextList& lines = page->ReportLines;
    // Guards the fixed indices below, which go up to 12.
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[0], "Reconstruction from Many Hour Lines");
    EXPECT_EQ(lines[1], "Input Values:");
    // The first 23 characters hold time and angle as typed: 9 for the time and 14 for the angle.
    // The residual follows and is not compared here.
    EXPECT_EQ(lines[3].substr(0, 23), "   6.0000      -59.5827");
    EXPECT_EQ(lines[5].substr(0, 23), "  12.0000        4.9703");
    EXPECT_EQ(lines[7], "Solution :");
    // The results are taken from the labels, so paper and window can't show different values.
    EXPECT_EQ(lines[8], "Wall deviation :       " + Text(Label("LsqDeclination")));
    EXPECT_EQ(lines[9], "Latitude of Sundial :  " + Text(Label("LsqLatitude")));
    EXPECT_EQ(lines[10], "Longitude Correction : not fitted");
    EXPECT_EQ(lines[11], "RMS residual :         " + Text(Label("LsqRms")));
    EXPECT_EQ(lines[12], "\xC2\xB1 is one standard deviation.");
    // The remark of the mirror dial, wrapped to the sheet, then the picture
    // of the lines under its heading.
    const auto heading = std::find(lines.begin(), lines.end(), "The lines from their meeting point S:");
    ASSERT_NE(heading, lines.end());
    // Joins the wrapped pieces with one blank each, which restores the original sentences wherever
    // the breaks fell.
    std::string remarks;
    for (auto line = lines.begin() + 13; line != heading; ++line)
        remarks += (remarks.empty() ? "" : " ") + *line;
    const std::string mirror = Text(Label("LsqMirror"));
    // Another remark may come before the one on the mirror dial, so the end of the joined text is
    // compared. The length is asserted first, as the subtraction in the next line would wrap
    // around if the text were too short.
    ASSERT_GE(remarks.size(), mirror.size());
    EXPECT_EQ(remarks.substr(remarks.size() - mirror.size()), mirror);
    // Were the remark printed in one piece, the line before the heading would be the whole of it.
    EXPECT_NE(*(heading - 1), mirror) << "the remark is wrapped";
    const QString text = printer_.Text();
    EXPECT_TRUE(text.contains("Solution :")) << text.toStdString();
    EXPECT_TRUE(text.contains("Resid. [deg]")) << text.toStdString();
    // The label's padding is trimmed because its blanks need not survive in the text of the PDF.
    EXPECT_TRUE(text.contains(QString::fromStdString(Text(Label("LsqLatitude"))).trimmed())) << text.toStdString();

    // Switching away and back keeps the result printable; a change does not.
    ShowPage(form->TabM1);
    ShowPage(page);
    EXPECT_TRUE(Action("PrintResult1")->isEnabled());
    // An angle of -59 instead of -59.5827 is a new input, and the result printed above no longer
    // belongs to it.
    Enter(0, LsqAngleColumn, "-59");
    EXPECT_FALSE(Action("PrintResult1")->isEnabled());
}
