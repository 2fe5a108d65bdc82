/*
 * Runs the calculations of the three reconstruction pages as their buttons do and compares the
 * result labels, the print action and the recorded messages. A test writes field texts with Set or
 * SetThreeLines, then calls one of the Calculate helpers, which shows the page, empties the
 * message list and runs the click handler. The click itself takes over the texts. Impossible input
 * ends in a message and empty labels, while doubtful results are still shown, but with a question
 * mark.
 */
#include "tests/support/window_fixture.h"

#include <QAction>
#include <QPushButton>

class ReconstructionPageTest : public WindowTest {
protected:
    // Writes the text only; no exit check runs, so neither the stored values nor the other page's
    // fields follow until a calculation or an explicit exit call.
    void Set(QLineEdit* field, const char* text)
    {
        field->setText(QString::fromUtf8(text));
    }

    void CalculateTwoLines()
    {
        ShowPage(form->TabM1);
        // Cleared after the page is shown, so the counts in the tests cover the calculation alone,
        // even when a test calculates several times.
        messages.clear();
        Guarded([&] { form->TabM1->BitBtn2Click(); });
    }

    void CalculateThreeLines()
    {
        ShowPage(form->TabM2);
        messages.clear();
        Guarded([&] { form->TabM2->BitBtn2Click(); });
    }

    void CalculateEquinoxes()
    {
        ShowPage(form->TabM3);
        messages.clear();
        Guarded([&] { form->TabM3->BitBtn3Click(); });
    }

    void SetThreeLines(const char* t1, const char* a1, const char* t2, const char* a2, const char* t3,
                       const char* a3)
    {
        Set(Field("EStLi1"), t1);
        Set(Field("EstWi1"), a1);
        Set(Field("EStLi2"), t2);
        Set(Field("EstWi2"), a2);
        Set(Field("EStLi3"), t3);
        Set(Field("EstWi3"), a3);
    }
};

TEST_F(ReconstructionPageTest, DefaultsOfEachPageInEnglish)
{
    CalculateTwoLines();
    // The first default line, 6 h at -59.5827 degrees, confirms the result: for a vertical dial
    // its tangent is cos 56.9 / (sin -22.5 * sin 56.9) = 0.546 / -0.321 = -1.703, which is -59.58
    // degrees.
    EXPECT_EQ(Text(Label("L1Decl")), "  -22.50 deg ");
    EXPECT_EQ(Text(Label("L1Lat2")), "   56.90 deg ");
    EXPECT_EQ(Text(Label("L1LKorr")), "    0.00 deg ");
    EXPECT_TRUE(Action("PrintResult1")->isEnabled());

    CalculateThreeLines();
    // The same stored first line fits this dial too, because the third line allows a longitude
    // correction. The hour angle at 6 h becomes -90 + 7 = -83 degrees, which again gives -59.58
    // with declination -20 and latitude 50.
    EXPECT_EQ(Text(Label("ELKorr")), "   -7.00 deg ");
    EXPECT_EQ(Text(Label("EDecl")), "  -20.00 deg ");
    EXPECT_EQ(Text(Label("ELat2")), "   50.00 deg ");
    EXPECT_TRUE(messages.empty()) << "no doubt about the defaults";

    CalculateEquinoxes();
    EXPECT_EQ(Text(Label("LDecl")), " -13.28  deg ");
    EXPECT_EQ(Text(Label("lLat2")), "  44.85  deg ");
    // The substyle time follows from the two results above: tan(-13.28) / sin(44.85) = -0.335, an
    // hour angle of -18.5 degrees or 1 h 14 min before noon, hence 10:46.
    EXPECT_EQ(Text(Label("LSub")), " 10:46  hh:mm");
    EXPECT_EQ(Text(Label("LKorr")), "   0.00  deg ");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReconstructionPageTest, DefaultsOfEachPageInGerman)
{
    Action("GErman1")->trigger();
    CalculateTwoLines();
    EXPECT_EQ(Text(Label("L1Decl")), "  -22.50 Grad");
    EXPECT_EQ(Text(Label("L1Lat2")), "   56.90 Grad");
    CalculateThreeLines();
    EXPECT_EQ(Text(Label("ELKorr")), "   -7.00 Grad");
    CalculateEquinoxes();
    EXPECT_EQ(Text(Label("LDecl")), " -13.28  Grad");
    EXPECT_EQ(Text(Label("LSub")), " 10:46  hh:mm");
}

TEST_F(ReconstructionPageTest, OppositeDirectionLineGivesTheSameDial)
{
    Set(Field("EZeit1"), "18");
    Set(Field("EWi1"), "120.4173");
    CalculateTwoLines();
    EXPECT_EQ(Text(Label("L1Decl")), "  -22.50 deg ");
    EXPECT_EQ(Text(Label("L1Lat2")), "   56.90 deg ");
    EXPECT_EQ(form->Session().Inputs().DialData.T1, 6);
    EXPECT_NEAR(form->Session().Inputs().DialData.A1, 120.4173 - 180, 1e-12);
    EXPECT_EQ(Text(Field("EZeit1")), " 18.0000") << "the fields keep the entered line";
    EXPECT_EQ(Text(Field("EWi1")), "120.4173");
}

struct TwoLineCase {
    const char *t1, *a1, *t2, *a2;
    const char* message;  // English text, empty when solved
    const char* focus;    // field that gets the focus back; "" when the focus stays
};

class TwoLineInputTest : public ReconstructionPageTest, public ::testing::WithParamInterface<TwoLineCase> {};

TEST_P(TwoLineInputTest, ReportsTheFirstFailingTestAndChangesNoLabel)
{
    const TwoLineCase& c = GetParam();
    Set(Field("EZeit1"), c.t1);
    Set(Field("EWi1"), c.a1);
    Set(Field("EZeit2"), c.t2);
    Set(Field("EWi2"), c.a2);
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // window is activated before the focus is compared.
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    CalculateTwoLines();
    // Exactly one message means that the first failing test ends the calculation, even where the
    // input breaks several rules.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(messages[0].caption, "Gnolvane - Error!");
    EXPECT_TRUE(Label("L1Decl")->text().isEmpty());
    EXPECT_FALSE(Action("PrintResult1")->isEnabled());
    if (*c.focus) {
        EXPECT_EQ(QApplication::focusWidget(), FindControl<QWidget>(*form, c.focus));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Order, TwoLineInputTest,
    ::testing::Values(
        TwoLineCase{"12", "0", "12", "5",
                    "Input values t2, a2 are not allowed in sundials \n\rwithout longitude correction !\n\r\r"
                    "Hour angle of 12 o´clock is always 0 deg!",
                    "EZeit2"},
        TwoLineCase{"9", "0", "10", "5",
                    "Input values t1, a1 are not allowed in sundials \n\rwithout longitude correction !\n\r\r"
                    "Hour angle of 12 o´clock is always 0 deg!",
                    "EZeit1"},
        TwoLineCase{"9", "-20", "9", "-20", "All input times must be different !", "EZeit1"},
        TwoLineCase{"9", "-20", "10", "-20", "All input angles must be different !", "EWi1"},
        TwoLineCase{"9", "-80", "15", "80", "Probably your input is wrong!", ""}));

TEST_F(ReconstructionPageTest, SolveFailureIsAWarning)
{
    // Lines symmetric about noon mean declination 0, where the tangent of the line at 15 h equals
    // the cosine of the latitude. tan 80 is 5.67, and no cosine exceeds 1, so no latitude fits.
    Set(Field("EZeit1"), "9");
    Set(Field("EWi1"), "-80");
    Set(Field("EZeit2"), "15");
    Set(Field("EWi2"), "80");
    CalculateTwoLines();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MsgIcon::Warning);
}

TEST_F(ReconstructionPageTest, OneLineInBothDirectionsEndsInTheFaultReport)
{
    // As typed, times and angles differ, so neither "must be different" message applies. Still,
    // both pairs name one line, since 18 - 12 = 6 and 120.4173 - 180 = -59.5827, and one line
    // cannot fix both declination and latitude.
    Set(Field("EZeit1"), "6");
    Set(Field("EWi1"), "-59.5827");
    Set(Field("EZeit2"), "18");
    Set(Field("EWi2"), "120.4173");
    CalculateTwoLines();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(messages[0].caption, "Gnolvane");
    EXPECT_TRUE(Label("L1Decl")->text().isEmpty());
}

TEST_F(ReconstructionPageTest, ThreeLineNoonLineMessagesAndOrder)
{
    SetThreeLines("6", "-59.5827", "9", "-23.6936", "12", "0");
    CalculateThreeLines();
    // Only the first message matters here, so further ones are allowed.
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "Input values t1, a1 are not allowed in sundials \n\rwith longitude correction !\n\r\r"
              "Hour angle of 12 o´clock is must not be 0 deg!");
    EXPECT_EQ(messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(Text(Field("EStLi1")), " 12.0000") << "the noon line was moved to the first place";
    EXPECT_EQ(Text(Field("EstWi1")), "  0.0000");
    EXPECT_TRUE(Label("EDecl")->text().isEmpty());

    // The previous calculation reordered the fields, so all six are written again. The third time
    // now repeats the first one, which is not a neighbouring pair.
    SetThreeLines("6", "-59.5827", "9", "-23.6936", "6", "5");
    CalculateThreeLines();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "All input times must be different !");

    SetThreeLines("6", "-20", "9", "-20", "13", "5");
    CalculateThreeLines();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "All input angles must be different !");
}

TEST_F(ReconstructionPageTest, GermanNoonLineMessageForLineTwo)
{
    Action("GErman1")->trigger();
    // Line 2 at 12:00 with 0 degrees moves to the first place; line 3 then reports as "t2, a2".
    SetThreeLines("8", "-40", "9", "-30", "12", "5");
    Set(Field("EStLi3"), "12");
    Set(Field("EstWi3"), "0");
    Set(Field("EStLi1"), "12");
    Set(Field("EstWi1"), "0.0005");
    CalculateThreeLines();
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "Eingabewerte t1, a1 sind bei Sonnenuhren \n\rmit Längengradkorrektur nicht möglich!\n\r\r"
              "Der Stundenwinkel von 12 ist dann niemals 0 Grad!");
}

struct ThreeLineCase {
    const char *t1, *a1, *t2, *a2, *t3, *a3;
    // Expected label numbers with their padding but without the unit, which the test appends.
    const char *L, *D, *phi;
    bool doubtful;
};

class ThreeLineResultTest : public ReconstructionPageTest, public ::testing::WithParamInterface<ThreeLineCase> {};

TEST_P(ThreeLineResultTest, ShowsTheDialWithItsDoubtMark)
{
    const ThreeLineCase& c = GetParam();
    SetThreeLines(c.t1, c.a1, c.t2, c.a2, c.t3, c.a3);
    CalculateThreeLines();
    // The mark brings its own blank, so a doubtful label ends in "deg" and two blanks before the
    // question mark.
    const std::string mark = c.doubtful ? " ?" : "";
    EXPECT_EQ(Text(Label("ELKorr")), std::string(c.L) + " deg " + mark);
    EXPECT_EQ(Text(Label("EDecl")), std::string(c.D) + " deg " + mark);
    EXPECT_EQ(Text(Label("ELat2")), std::string(c.phi) + " deg " + mark);
    if (c.doubtful) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Probably your input is wrong!");
        EXPECT_EQ(messages[0].icon, MsgIcon::Question);
    } else {
        EXPECT_TRUE(messages.empty());
    }
    // Doubt does not block printing: the action is enabled with and without the mark.
    EXPECT_TRUE(Action("PrintResult1")->isEnabled());
}

// In the first set, 8 h has the hour angle 15 * (8 - 12) - 5 = -65 degrees, which gives -64.03 for
// declination 10 and latitude 47. The second set is the same dial without a correction: it solves
// to a tiny negative remainder, printed as -0.00, and is questioned.
INSTANTIATE_TEST_SUITE_P(
    Dials, ThreeLineResultTest,
    ::testing::Values(
        ThreeLineCase{"8", "-64.0277", "10", "-28.0594", "14", "16.9412", "    5.00", "   10.00", "   47.00", false},
        ThreeLineCase{"8", "-57.0777", "10", "-23.3638", "14", "20.4113", "   -0.00", "   10.00", "   47.00", true},
        ThreeLineCase{"8", "-40.4644", "14", "25.8444", "16", "56.5606", "   -7.00", "    0.00", "   50.00", false}));

TEST_F(ReconstructionPageTest, EquinoxLatitudeBeyondNinetyIsMarked)
{
    // The opposite slope turns the latitude into 180 - 44.85 = 135.15. Three labels get the mark,
    // but no message appears, and the correction stays unmarked.
    Set(Field("Emu"), "13");
    CalculateEquinoxes();
    EXPECT_EQ(Text(Label("LDecl")), " -13.28  deg ?");
    EXPECT_EQ(Text(Label("LSub")), " 10:46  hh:mm?");
    EXPECT_EQ(Text(Label("lLat2")), " 135.15  deg ?");
    EXPECT_EQ(Text(Label("LKorr")), "   0.00  deg ");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReconstructionPageTest, SymmetricEquinoxLinesEndInTheProblemMessage)
{
    // The two lines mirror each other about noon, two hours and 59 to either side. The calculation
    // gives up with a message of its own and leaves the labels empty.
    Set(Field("Et1"), "10");
    Set(Field("Es1"), "-59");
    Set(Field("Et2"), "14");
    Set(Field("Es2"), "59");
    CalculateEquinoxes();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "An Error ocurred!\n\rDid you use correct input values?");
    EXPECT_EQ(messages[0].caption, "Gnolvane  -  Problem!");
    EXPECT_EQ(messages[0].icon, MsgIcon::Question);
    EXPECT_TRUE(Label("LDecl")->text().isEmpty());
}

TEST_F(ReconstructionPageTest, EquinoxLineAtSixGoesOn)
{
    // Six o'clock is an hour angle of -90 degrees, where the tangent has its pole; the label must
    // still hold a number and not "nan".
    Set(Field("Et1"), "6");
    CalculateEquinoxes();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(Label("LDecl")->text().isEmpty());
    EXPECT_EQ(Label("LDecl")->text().indexOf("nan"), -1);
}

TEST_F(ReconstructionPageTest, AChangedInputClearsEveryResult)
{
    CalculateTwoLines();
    CalculateEquinoxes();
    ASSERT_FALSE(Label("L1Decl")->text().isEmpty());
    // Set alone triggers nothing, so the exit check is called next. As -50 differs from the stored
    // angle, it clears the results of the other pages too, not only those of the page edited.
    Set(Field("EstWi1"), "-50");
    form->TabM2->EStLiExit(Field("EstWi1"));
    EXPECT_TRUE(Label("L1Decl")->text().isEmpty());
    EXPECT_TRUE(Label("LDecl")->text().isEmpty());
    EXPECT_FALSE(Action("PrintResult1")->isEnabled());
}

// A level equinoctial line fits no dial: the numbers the method still gives
// do not work forward to the inputs, so they are marked and questioned.
TEST_F(ReconstructionPageTest, EquinoxResultsThatDoNotGiveTheInputsBackAreQuestioned)
{
    Set(Field("Emu"), "0");
    CalculateEquinoxes();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Probably your input is wrong!");
    EXPECT_EQ(messages[0].caption, "Gnolvane - Error!");
    EXPECT_EQ(messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(Text(Label("LDecl")), "   0.00  deg  ?");
    EXPECT_EQ(Text(Label("lLat2")), "  90.00  deg  ?");
    // Declination 0 would put the substyle at 12:00, so 10:46 cannot belong to the same dial; this
    // is the contradiction behind the question.
    EXPECT_EQ(Text(Label("LSub")), " 10:46  hh:mm ?");
    EXPECT_EQ(Text(Label("LKorr")), "   0.00  deg ");

    Action("GErman1")->trigger();
    CalculateEquinoxes();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Die Eingabe ist vermutlich fehlerhaft!");
    EXPECT_EQ(messages[0].caption, "Gnolvane  -  Fehler!");
    // The German unit has no trailing blank, so a single blank precedes the mark here, where the
    // English label has two.
    EXPECT_EQ(Text(Label("lLat2")), "  90.00  Grad ?");
}

TEST_F(ReconstructionPageTest, EquinoxResultsThatGiveTheInputsBackStayUnquestioned)
{
    // Slopes approaching level, down to half a degree, still give results that reproduce the
    // input, so only the exactly level line above is questioned.
    for (const char* eps : {"-13", "-5", "-0.5"}) {
        Set(Field("Emu"), eps);
        CalculateEquinoxes();
        EXPECT_TRUE(messages.empty()) << eps;
        EXPECT_EQ(Text(Label("LDecl")).find('?'), std::string::npos) << eps;
    }
}
