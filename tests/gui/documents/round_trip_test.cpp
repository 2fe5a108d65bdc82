// A dial saved and opened again: every input, choice and result comes back,
// bit for bit for the numbers, and an opened value goes through the check
// of its field as if typed.
#include "tests/gui/documents/document_fixture.h"

#include "documents/dial_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace {

// Every result a page shows.
std::vector<QString> Results(const TForm1& form)
{
    // The texts are collected in one fixed order, labels first, then the memo, then the grid, so
    // two calls can be compared with a single vector equality.
    std::vector<QString> results;
    for (const char* label : {"L1Decl", "L1LKorr", "L1Lat2", "EDecl", "ELKorr", "ELat2", "LDecl", "lLat2", "LSub",
                              "LKorr", "Lvon"})
        results.push_back(Control<QLabel>(form, label)->text());
    results.push_back(Control<QPlainTextEdit>(form, "Memo1")->toPlainText());
    const StringGrid* grid = Control<StringGrid>(form, "StrGrWinkel");
    // Cell takes the column before the row. Row 0 and column 0 are read too, so a changed heading
    // would show as a difference as well.
    for (int row = 0; row < grid->RowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column)
            results.push_back(grid->Cell(column, row));
    return results;
}

} // namespace

// The two helpers are meant to run in order: FillEveryPage types the inputs and CalculateEveryPage
// then presses the calculate buttons. A test that compares results needs both, since typing alone
// does not press the buttons of the pages.
class RoundTripTest : public DocumentTest {
protected:
    // Every page away from its example values, as a user types and chooses.
    void FillEveryPage(bool withDrawing = true)
    {
        ShowPage(form->TabM4);
        ChooseType(2);
        CheckBox("ChBLKorr")->setChecked(true);
        Choose(Choice("cStart"), 5);
        Choose(Choice("cEnd"), 19);
        Choose(Choice("cLinPst"), 3);
        // The field shows four decimals, as in the 47.2500 expected further down. A save that took
        // its number from the shown text would write 48.1235, and the bit comparison after opening
        // would fail.
        Enter(Field("EdLat"), "48.123456789012");  // more digits than the field shows
        Enter(Field("EdLong"), "-11.575");
        Enter(Field("EdZon"), "-15");
        Enter(Field("EdDekl"), "12.5");
        Enter(Field("EdInkl"), "63.25");

        Enter(Field("EZeit1"), "6.5");
        Enter(Field("EWi1"), "-52.3");
        Enter(Field("EZeit2"), "9.25");
        Enter(Field("EWi2"), "-21.75");
        Enter(Field("EStLi3"), "12.5");
        Enter(Field("EstWi3"), "8.125");
        Enter(Field("Et1"), "7.5");
        Enter(Field("Es1"), "-65");
        Enter(Field("Es2"), "38.125");
        Enter(Field("Emu"), "-12.5");
        Enter(Field("Es3"), "2.5");
        // The check of this field takes only values strictly between 11.999 and 12.001. 12.0005
        // passes and still differs from the start value 12, so a lost value would be noticed.
        Enter(Field("Et3"), "12.0005");

        // Stopping here means the drawing window is never created. That matters to a test that
        // compares the shown texts with those of a form that has no such window.
        if (!withDrawing)
            return;
        // The controls whose names begin with Draw belong to the window this click opens, so they
        // can be looked up only after it.
        Button("BitBtnDraw")->click();
        Find<QDoubleSpinBox>("DrawWidth")->setValue(600);
        Find<QDoubleSpinBox>("DrawHeight")->setValue(450.5);
        CheckBox("DrawFootCentred")->setChecked(false);
        // 120.3 and 80.7 have no exact binary form, so they also test that the document carries
        // enough digits to give the same double again.
        Find<QDoubleSpinBox>("DrawFootX")->setValue(120.3);
        Find<QDoubleSpinBox>("DrawFootY")->setValue(80.7);
        Find<QDoubleSpinBox>("DrawGnomon")->setValue(150);
        // The choices are set by list position. The round-trip test reads them back as enum
        // values: position 1 here is LocalMean, position 2 of the analemma is JuneToDecember,
        // position 1 of the date lines is Zodiac and position 2 of the old hours is Babylonian.
        Choice("DrawTimeMode")->setCurrentIndex(1);
        Choice("DrawAnalemma")->setCurrentIndex(2);
        CheckBox("DrawSummerTime")->setChecked(true);
        Choice("DrawDateLines")->setCurrentIndex(1);
        // The year has to be set before the date below. 2032 is a leap year and so has a 29
        // February; in a year such as 2031 the day may only run to 28.
        Find<QDoubleSpinBox>("DrawYear")->setValue(2032);
        CheckBox("DrawCustomDateOn")->setChecked(true);
        Field("DrawCustomDate")->setText("29.2.");
        // Setting the text from code does not leave the field, so the exit handler is called by
        // hand. It turns "29.2." into day 29 of month 2 in the drawing options.
        DrawingWindow()->CustomDateExit();
        Choice("DrawOldHours")->setCurrentIndex(2);
        Find<QDoubleSpinBox>("DrawOverlap")->setValue(12);
    }

    void CalculateEveryPage()
    {
        // Each page stands beside its own calculate button, so the loop can bring the page to the
        // front before it clicks, as a user has to.
        const struct {
            QWidget* page;
            QPushButton* button;
        } pages[] = {{form->TabM1, Button("BitBtn1")}, {form->TabM2, Button("BitBtn2")},
                     {form->TabM3, Button("BitBtn3")}, {form->TabM4, Button("BitBtnCalc")}};
        for (const auto& page : pages) {
            ShowPage(page.page);
            page.button->click();
        }
    }
};

TEST_F(RoundTripTest, EveryInputChoiceAndResultComesBack)
{
    FillEveryPage();
    CalculateEveryPage();
    // The text after << is evaluated only when the assertion fails, so messages[0] is never read
    // from an empty list.
    ASSERT_TRUE(messages.empty()) << messages[0].text;
    // These three checks make sure that results exist at all. Without them two sets of empty
    // labels would compare equal below and the test would prove nothing.
    ASSERT_FALSE(Label("L1Decl")->text().isEmpty());
    ASSERT_FALSE(Label("EDecl")->text().isEmpty());
    ASSERT_FALSE(Label("LDecl")->text().isEmpty());
    // The dial is saved before the snapshots are taken, because the shown state includes the
    // window title and the title carries the document's name and its change mark.
    ASSERT_TRUE(SaveAs(Path("south wall.dial")));
    const std::vector<std::uint64_t> numbers = StoredNumbers(*form);
    const std::vector<QString> shown = ShownState(*form);
    const std::vector<QString> results = Results(*form);
    // New must really change the numbers. If it left them alone, the comparison after opening
    // would pass even when Open read nothing.
    Action("New1")->trigger();
    EXPECT_NE(StoredNumbers(*form), numbers) << "New puts the example values back";
    EXPECT_TRUE(DrawingWindow()->isHidden());
    EXPECT_TRUE(saveQuestions.empty()) << "the dial was saved";

    ASSERT_TRUE(form->Documents->Open(Path("south wall.dial")));
    EXPECT_TRUE(messages.empty()) << messages[0].text;
    // Compared before any button is pressed, so the numbers can only come from the document and
    // not from a later calculation.
    EXPECT_EQ(StoredNumbers(*form), numbers) << "bit for bit";
    EXPECT_FALSE(form->Documents->HasUnsavedChanges());
    EXPECT_FALSE(AngleTable()->Cell(0, 1).isEmpty()) << "the table is calculated at once";

    // The reconstruction pages show their results once calculated, as after a start.
    CalculateEveryPage();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Results(*form), results);
    // The snapshot was taken just after saving, when the title had no change mark. Equality here
    // therefore also shows that calculating the pages does not count as a change of the dial.
    EXPECT_EQ(ShownState(*form), shown) << "every field, choice, result and the title";
    EXPECT_EQ(StoredNumbers(*form), numbers);

    // New hid the drawing window, and opening the document did not need it. The click brings it up
    // again, and its controls must then show the values read from the file.
    Button("BitBtnDraw")->click();
    const DialDrawingWindow& drawing = *DrawingWindow();
    EXPECT_EQ(Find<QDoubleSpinBox>("DrawHeight")->value(), 450.5);
    EXPECT_FALSE(CheckBox("DrawFootCentred")->isChecked());
    EXPECT_EQ(Find<QDoubleSpinBox>("DrawFootY")->value(), 80.7);
    const CalendarChoices& calendar = drawing.Options().Calendar;
    EXPECT_EQ(calendar.Time, DrawingTime::LocalMean);
    EXPECT_EQ(calendar.Analemma, AnalemmaPart::JuneToDecember);
    EXPECT_TRUE(calendar.SummerTime);
    EXPECT_EQ(calendar.DateLines, DateLineSet::Zodiac);
    EXPECT_TRUE(calendar.CustomDateOn);
    EXPECT_EQ(calendar.CustomMonth, 2);
    EXPECT_EQ(calendar.CustomDay, 29) << "a leap day of the year kept";
    EXPECT_EQ(calendar.OldHours, OldHourCount::Babylonian);
    EXPECT_EQ(calendar.Year, 2032);
    EXPECT_EQ(drawing.Options().PrintOverlap, 12);
}

TEST_F(RoundTripTest, NewGivesTheStartOfTheProgram)
{
    // A second form stands for the program just started. Its state is the yardstick, so no start
    // values have to be repeated in the test.
    TForm1 fresh;
    fresh.show();
    // Lets the events queued by showing the form run first, so that the snapshot below is taken
    // from a form that has finished starting.
    QApplication::processEvents();
    const std::vector<std::uint64_t> start = StoredNumbers(fresh);
    const std::vector<QString> startShown = ShownState(fresh);

    FillEveryPage(false);  // a drawing window would add its own texts
    CalculateEveryPage();
    // The filled pages were never saved, so New asks before it drops them. The answer has to be
    // set beforehand, because the question comes up during the trigger.
    saveAnswer = SaveAnswer::Discard;
    Action("New1")->trigger();
    EXPECT_EQ(saveQuestions.size(), 1u);
    EXPECT_EQ(StoredNumbers(*form), start);
    EXPECT_EQ(ShownState(*form), startShown);
    // With the results gone there is nothing to draw, export or print, so the button and both
    // actions must be disabled again.
    EXPECT_FALSE(Button("BitBtnDraw")->isEnabled());
    EXPECT_FALSE(Action("SaveCsv1")->isEnabled());
    EXPECT_FALSE(Action("PrintResult1")->isEnabled());
    EXPECT_FALSE(form->Documents->HasUnsavedChanges());
}

// The name becomes part of the test's name, so it may hold only letters and digits. The parts are
// the JSON object that WithParts wraps into a whole document.
struct EdgeCase {
    const char* name;
    const char* parts;
};

class EdgeValueTest : public DocumentTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeValueTest, ReadsBackAndSavesTheSameNumbers)
{
    // The file is opened and then saved under the same path, so what is read back further down is
    // the program's own writing and no longer the text given here.
    const QString path = Write("edge.dial", WithParts(GetParam().parts));
    ASSERT_TRUE(form->Documents->Open(path));
    EXPECT_TRUE(messages.empty()) << messages[0].text;
    EXPECT_FALSE(form->Documents->HasUnsavedChanges()) << "every value was taken as it is";

    ASSERT_TRUE(form->Documents->SaveClick());
    const QJsonObject written = QJsonDocument::fromJson(Read(path)).object().value("parts").toObject();
    // The given parts are built a second time from the parameter, because the save has replaced
    // the file that held them.
    const QJsonObject given = QJsonDocument::fromJson(WithParts(GetParam().parts)).object().value("parts").toObject();
    // The loop runs over the given values, not the written ones: the program also writes inputs
    // the case does not mention, and those are not compared.
    for (auto part = given.begin(); part != given.end(); ++part) {
        const QJsonObject values = part.value().toObject();
        for (auto value = values.begin(); value != values.end(); ++value) {
            const QJsonValue back = written.value(part.key()).toObject().value(value.key());
            // Bit patterns are compared because == treats -0 and 0 as equal, although they differ
            // in the sign bit. NumberOf is applied to both sides, since a number may stand in the
            // document as a JSON number or as a string such as "-0".
            EXPECT_EQ(Bits(NumberOf(back)), Bits(NumberOf(value.value())))
                << part.key().toStdString() << "/" << value.key().toStdString();
        }
    }
}

// The cases cover the sign of zero, the exact ends of closed ranges, values a rounding step inside
// a limit, and doubles that need all their digits. 89.99999999999999 is the double next below 90,
// 1.0000000000000002 the one next above 1, and 0.30000000000000004 the one next above 0.3. The
// largest finite magnitude and 5e-324, the smallest positive double, test the exponent range. Any
// rounding to fewer digits on the way in or out would change at least one of them.
INSTANTIATE_TEST_SUITE_P(
    Values, EdgeValueTest,
    ::testing::Values(
        EdgeCase{"NegativeZero", R"({"hourLines": {"declination": "-0", "longitude": "-0"},
                                     "measuredLines": {"angle1": "-0"}, "equinoxes": {"length3": "-0"}})"},
        EdgeCase{"RangeEnds", R"({"hourLines": {"latitude": -90, "longitude": 180, "zoneMeridian": -180,
                                                "declination": 180, "inclination": 0},
                                  "measuredLines": {"time1": 1, "angle1": 180, "time2": 23, "angle2": -180},
                                  "drawing": {"faceWidth": 10, "faceHeight": 10000, "gnomonLength": 5000}})"},
        EdgeCase{"JustInside", R"({"hourLines": {"latitude": 89.99999999999999, "inclination": 179.99999999999997},
                                   "measuredLines": {"angle3": 179.99999999999997, "time3": 1.0000000000000002},
                                   "equinoxes": {"equinoctialAngle": -88.99999999999999, "time3": 12.000999999999999}})"},
        EdgeCase{"ManyDigits", R"({"hourLines": {"latitude": 0.1, "declination": -26.000000000000004,
                                                 "longitude": 1e-300},
                                   "equinoxes": {"length1": -1.7976931348623157e308, "length3": 5e-324},
                                   "drawing": {"footCentred": false, "footX": 0.30000000000000004, "footY": 0}})"}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

TEST_F(DocumentTest, AValueOutOfRangeGetsTheMessageOfItsFieldAndTheStartValue)
{
    // Refused and accepted values are mixed within the same part, so the test also shows that one
    // bad value does not cost the good ones beside it.
    const QString path = Write("ranges.dial", WithParts(R"({
        "hourLines": {"latitude": 95, "declination": 30, "intervalMinutes": 20, "firstHour": 0},
        "measuredLines": {"time1": 30, "angle1": -40},
        "equinoxes": {"time3": 13},
        "drawing": {"faceWidth": 5, "footCentred": false, "footX": 120, "footY": 900}
    })"));
    // Open still succeeds: a value out of range gives a message and is replaced, but it does not
    // reject the document.
    ASSERT_TRUE(form->Documents->Open(path));

    std::vector<std::string> texts;
    for (const RecordedMessage& message : messages) {
        texts.push_back(message.text);
        EXPECT_EQ(message.caption, "Gnolvane - Error!");
    }
    // Each names the document, the input and what it takes, in the order
    // the parts are read: the hour-line page, the drawing, the measured
    // lines, the equinoxes.
    const std::string document = "The document " + path.toStdString() + " gives ";
    // The order is the program's, not the document's. The drawing part stands last in the file but
    // is reported second, and the first hour line is reported before the interval although the
    // file gives it afterwards.
    const std::vector<std::string> expected = {
        document + "95 for \"Latitude\"; allowed is from -90 to 90. The start value 47.2500 stays.",
        document + "0 for \"First hour line\"; allowed is whole numbers from 1 to 23. The start value 3 stays.",
        document + "20 for \"Time interval\"; allowed is 60, 30, 15, 10. The start value 15 stays.",
        document + "5 for \"Face width (mm)\"; allowed is from 10 to 10000. The start value 400 stays.",
        document + "900 for \"F from the bottom (mm)\"; allowed is from 0 to 400. The start value 200 stays.",
        document + "30 for \"t1 = Time of hour-line 1\"; allowed is from 1 to 23. The start value 6.000 stays.",
        document +
            "13 for \"t3 = Time of hour-line 3\"; allowed is more than 11.999 and less than 12.001. The start value "
            "12.0000 stays.",
    };
    // Comparing the whole list checks wording, order and count at once. A message about an
    // accepted value, such as the declination 30, would make it fail.
    EXPECT_EQ(texts, expected);

    const TDialData start = DefaultDialData();
    const TDialData& d = form->Session().Inputs().DialData;
    EXPECT_EQ(d.Latitude, start.Latitude);
    EXPECT_EQ(d.Declination, 30) << "the values in range are taken";
    // The session keeps the interval as a position in the list of choices, not in minutes. 20 is
    // not among 60, 30, 15 and 10 and so has no position to take.
    EXPECT_EQ(d.IntervalIndex, start.IntervalIndex);
    EXPECT_EQ(form->Session().Inputs().StartHour, DefaultStartHour);
    EXPECT_EQ(d.T1, start.T1);
    EXPECT_EQ(d.A1, -40);
    EXPECT_EQ(form->Session().Inputs().EquinoxData.T3, DefaultEquinoxData().T3);
    const DrawingOptions& options = form->Session().Inputs().Drawing;
    EXPECT_EQ(options.FaceWidth, 400);
    EXPECT_FALSE(options.FootCentred);
    EXPECT_EQ(options.Foot.X, 120);
    EXPECT_EQ(options.Foot.Y, 200);
    EXPECT_EQ(Field("EdLat")->text().trimmed(), "47.2500") << "the field shows the value it keeps";
    EXPECT_TRUE(form->Documents->HasUnsavedChanges()) << "the screen no longer shows what the file holds";
    EXPECT_EQ(form->windowTitle(), "ranges.dial* – Gnolvane, vers. 1.08");
}

TEST_F(DocumentTest, ACalendarChoiceTheDrawingCannotTakeKeepsItsStartValue)
{
    // The year 2031 makes February end on the 28th, so day 29 is refused here, while the
    // round-trip test has it accepted with 2032.
    const QString path = Write("calendar.dial", WithParts(R"({"drawing": {
        "time": "sidereal", "dateLines": "zodiac", "year": 2031, "ownDateOn": true,
        "ownDateMonth": 2, "ownDateDay": 29, "oldHours": "italian", "printOverlap": 80}})"));
    ASSERT_TRUE(form->Documents->Open(path));

    std::vector<std::string> texts;
    for (const RecordedMessage& message : messages)
        texts.push_back(message.text);
    // The own date starts as today, moved into February.
    const std::string startDay = std::to_string(std::min(QDate::currentDate().day(), 28));
    const std::string document = "The document " + path.toStdString() + " gives ";
    // The overlap is reported before the hour lines although the document gives it last, so the
    // expected list again follows the order in which the program reads.
    const std::vector<std::string> expected = {
        document + "80 for \"Overlap of the sheets (mm)\"; allowed is from 0 to 50. The start value 0 stays.",
        document + "\"sidereal\" for \"Hour lines\"; allowed is apparent, localMean, zone. The start value apparent "
                   "stays.",
        document + "29 for \"Date line on\"; allowed is whole numbers from 1 to 28. The start value " + startDay +
            " stays.",
    };
    EXPECT_EQ(texts, expected);
    const DrawingOptions& options = form->Session().Inputs().Drawing;
    EXPECT_EQ(options.Calendar.Time, DrawingTime::Apparent);
    EXPECT_EQ(options.Calendar.DateLines, DateLineSet::Zodiac) << "the values in range are taken";
    EXPECT_EQ(options.Calendar.OldHours, OldHourCount::Italian);
    EXPECT_EQ(options.Calendar.Year, 2031);
    EXPECT_EQ(options.Calendar.CustomMonth, 2);
    EXPECT_EQ(options.PrintOverlap, 0);
}

TEST_F(DocumentTest, APartOrValueTheDocumentLacksKeepsItsStartValue)
{
    ShowPage(form->TabM4);
    // Both inputs are moved off their start values first. A value missing in the document must go
    // back to the start value and not keep what was on the screen.
    Enter(Field("EdLat"), "30");
    Enter(Field("Et1"), "9");
    const QString path = Write("short.dial", WithParts(R"({"hourLines": {"declination": 10},
                                                            "notAPart": {"readings": [1, 2]}})"));
    saveAnswer = SaveAnswer::Discard;
    ASSERT_TRUE(form->Documents->Open(path));
    // The unknown part is passed over without a message, and so are the inputs the document leaves
    // out.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form->Session().Inputs().DialData.Declination, 10);
    EXPECT_EQ(form->Session().Inputs().DialData.Latitude, DefaultDialData().Latitude);
    EXPECT_EQ(form->Session().Inputs().EquinoxData.T1, DefaultEquinoxData().T1);
    EXPECT_FALSE(form->Documents->HasUnsavedChanges());
    EXPECT_FALSE(AngleTable()->Cell(0, 1).isEmpty()) << "the table is calculated for the dial opened";
}

TEST_F(DocumentTest, TheDrawingOptionsAreKeptWithoutTheWindow)
{
    const QString path = Write("drawing.dial", WithParts(R"({"drawing": {"faceWidth": 250, "faceHeight": 300,
        "footCentred": false, "footX": 20, "footY": 30, "gnomonLength": 75}})"));
    ASSERT_TRUE(form->Documents->Open(path));
    EXPECT_EQ(DrawingWindow(), nullptr) << "never opened";
    // The options live in the session's inputs, which is why they can be read while no drawing
    // window exists.
    const DrawingOptions& kept = form->Session().Inputs().Drawing;
    EXPECT_EQ(kept.FaceWidth, 250);
    EXPECT_EQ(kept.Foot.Y, 30);
    EXPECT_EQ(kept.GnomonLength, 75);

    ShowPage(form->TabM4);
    Button("BitBtnCalc")->click();
    Button("BitBtnDraw")->click();
    DialDrawingWindow& drawing = *DrawingWindow();
    EXPECT_EQ(drawing.Options().FaceHeight, 300);
    EXPECT_EQ(Find<QDoubleSpinBox>("DrawFootX")->value(), 20);
    EXPECT_EQ(Find<QDoubleSpinBox>("DrawGnomon")->value(), 75);
    // Creating the window fills its controls from the session. That filling must not count as an
    // edit, or merely looking at the drawing would mark the dial as changed.
    EXPECT_FALSE(form->Documents->HasUnsavedChanges());

    Find<QDoubleSpinBox>("DrawGnomon")->setValue(90);
    // A change in the spin box reaches the session at once, with no button to confirm it, and the
    // title gets its mark from the same change.
    EXPECT_EQ(form->Session().Inputs().Drawing.GnomonLength, 90);
    EXPECT_EQ(form->windowTitle(), "drawing.dial* – Gnolvane, vers. 1.08");
}

TEST_F(DocumentTest, TheCommandLineNamesTheDocument)
{
    // The first argument is the program's own name and is never taken as a document. A null and an
    // empty QString compare equal, so this does not tell the two apart.
    EXPECT_EQ(DocumentArgument({"gnolvane"}), QString());
    EXPECT_EQ(DocumentArgument({"gnolvane", "--quit-after-start"}), QString());
    EXPECT_EQ(DocumentArgument({"gnolvane", "--quit-after-start", "/tmp/a.dial"}), "/tmp/a.dial");
    // The first argument that is not an option wins and later ones are ignored. A relative name is
    // made absolute, so the result no longer depends on the working directory.
    EXPECT_EQ(DocumentArgument({"gnolvane", "b.dial", "c.dial"}), QDir::current().absoluteFilePath("b.dial"));
}
