/*
 * Checks how the input fields of the three reconstruction pages treat typed text. Enter puts a
 * text into a field and runs the exit check of its page; the tests then compare the recorded
 * messages, the field texts and the numbers in the session. A refused entry leaves the stored
 * numbers alone, while a changed value is written back formatted and clears the results.
 * FillResults has to run before the entry, so that ResultsCleared has something to see disappear.
 */
#include "tests/support/window_fixture.h"

#include <QAction>

class InputCheckTest : public WindowTest {
protected:
    // Types a text into a field and leaves it, as its focus-lost check sees it.
    void Enter(QLineEdit* field, const char* text)
    {
        field->setText(QString::fromUtf8(text));
        // setText moves no focus, so the exit handler is called directly. The first page is
        // recognised by its four fields and the second by the parent frame Pan2; whatever is left
        // goes to EGiExit, so a field added elsewhere needs its own branch here.
        if (field == Field("EZeit1") || field == Field("EZeit2") || field == Field("EWi1") || field == Field("EWi2"))
            form->TabM1->EdExit(field);
        else if (field->parentWidget() == Find<QFrame>("Pan2"))
            form->TabM2->EStLiExit(field);
        else
            form->TabM3->EGiExit(field);
    }

    // Puts a marker into labels of all three pages and enables printing without calculating
    // anything, so a later clearing can be seen on each page.
    void FillResults()
    {
        for (const char* label : {"L1Decl", "EDecl", "LDecl", "LSub"})
            Label(label)->setText("x");
        Action("PrintResult1")->setEnabled(true);
    }

    // One leftover text or an enabled print action is enough for false, so a false result does not
    // tell which part survived.
    bool ResultsCleared() const
    {
        for (const char* label :
             {"EDecl", "ELKorr", "ELat2", "LDecl", "LSub", "LKorr", "lLat2", "L1Decl", "L1LKorr", "L1Lat2"})
            if (!Label(label)->text().isEmpty())
                return false;
        return !Action("PrintResult1")->isEnabled();
    }
};

struct RangeCase {
    const char* field;
    const char* text;
    bool accepted;
};

class FieldRangeTest : public InputCheckTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(FieldRangeTest, AcceptsExactlyItsRange)
{
    const RangeCase& c = GetParam();
    auto* field = FindControl<QLineEdit>(*form, c.field);
    ASSERT_NE(field, nullptr);
    // All thirteen stored numbers are copied, not just the one behind the field, so a refused
    // entry that changed a neighbour would show as well. The order must match the array below,
    // because the two are compared position by position.
    const double before[] = {form->Session().Inputs().DialData.T1, form->Session().Inputs().DialData.T2, form->Session().Inputs().DialData.T3, form->Session().Inputs().DialData.A1, form->Session().Inputs().DialData.A2, form->Session().Inputs().DialData.A3,
                             form->Session().Inputs().EquinoxData.T1, form->Session().Inputs().EquinoxData.T2, form->Session().Inputs().EquinoxData.T3, form->Session().Inputs().EquinoxData.S1,
                             form->Session().Inputs().EquinoxData.S2, form->Session().Inputs().EquinoxData.S3, form->Session().Inputs().EquinoxData.Eps};
    Enter(field, c.text);
    const double after[] = {form->Session().Inputs().DialData.T1, form->Session().Inputs().DialData.T2, form->Session().Inputs().DialData.T3, form->Session().Inputs().DialData.A1, form->Session().Inputs().DialData.A2, form->Session().Inputs().DialData.A3,
                            form->Session().Inputs().EquinoxData.T1, form->Session().Inputs().EquinoxData.T2, form->Session().Inputs().EquinoxData.T3, form->Session().Inputs().EquinoxData.S1,
                            form->Session().Inputs().EquinoxData.S2, form->Session().Inputs().EquinoxData.S3, form->Session().Inputs().EquinoxData.Eps};
    // An accepted entry is judged by the absence of a message; the stored numbers are compared
    // only for refused ones.
    EXPECT_EQ(messages.empty(), c.accepted) << c.field << " = " << c.text;
    if (!c.accepted) {
        EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)))
            << "a rejected entry never reaches the stored values";
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, "Gnolvane - Error!");
        EXPECT_EQ(messages[0].icon, MsgIcon::Error);
    }
}

// The pairs sit close to each limit: EZeit1 takes 1 and 23 but not 0.999 or 24. EWi1 includes 180,
// whereas EstWi1 stops just below it. Et1 refuses 12 but takes 12.011, and Et3 does the reverse,
// taking 12.0009 and refusing 12.002. An empty text is refused for a time but accepted for an
// angle, and 1e400 is too large for a double.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRangeTest,
    ::testing::Values(RangeCase{"EZeit1", "24", false}, RangeCase{"EZeit1", "23", true},
                      RangeCase{"EZeit1", "1", true}, RangeCase{"EZeit1", "0.999", false},
                      RangeCase{"EWi1", "180", true}, RangeCase{"EWi1", "-180", true},
                      RangeCase{"EWi1", "180.0001", false}, RangeCase{"EstWi1", "180", false},
                      RangeCase{"EstWi1", "179.9999", true}, RangeCase{"EStLi3", "23", true},
                      RangeCase{"EStLi3", "-5", false}, RangeCase{"EZeit2", "", false},
                      RangeCase{"EWi2", "", true}, RangeCase{"Et1", "12", false},
                      RangeCase{"Et1", "12.011", true}, RangeCase{"Et1", "30", true},
                      RangeCase{"Et2", "11.995", false}, RangeCase{"Et3", "12.0009", true},
                      RangeCase{"Et3", "12.002", false}, RangeCase{"Es1", "0.01", false},
                      RangeCase{"Es1", "-0.011", true}, RangeCase{"Es1", "", false},
                      RangeCase{"Es3", "0", true}, RangeCase{"Es3", "-1e5", true},
                      RangeCase{"Emu", "89", false}, RangeCase{"Emu", "-88.99", true},
                      RangeCase{"Emu", "abc", false}, RangeCase{"EWi1", "1.2.3", false},
                      RangeCase{"EStLi1", "-", false}, RangeCase{"EWi2", "1e400", false}));

TEST_F(InputCheckTest, ARejectedTimeShowsTheStoredValueAgain)
{
    Enter(Field("EZeit1"), "24");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Sorry Input Error!\n\rThe value is out of range.\n\rAllowed values within ");
    // The restored time has no leading blank, unlike an accepted one, which comes back as " 7.500"
    // in the next test.
    EXPECT_EQ(Text(Field("EZeit1")), "6.000");
    EXPECT_EQ(form->Session().Inputs().DialData.T1, 6);
}

TEST_F(InputCheckTest, EntriesAreMirroredBetweenTheTwoPages)
{
    FillResults();
    // EStLi1 and EZeit1 show the same stored T1, so an entry on either page has to rewrite both
    // fields. The two entries further down go the other way, from the first page to the second.
    Enter(Field("EStLi1"), "7.5");
    EXPECT_EQ(form->Session().Inputs().DialData.T1, 7.5);
    EXPECT_EQ(Text(Field("EZeit1")), " 7.500");
    EXPECT_EQ(Text(Field("EStLi1")), " 7.500");
    EXPECT_TRUE(ResultsCleared());

    Enter(Field("EWi2"), "-20");
    EXPECT_EQ(Text(Field("EstWi2")), "-20.0000");
    EXPECT_EQ(Text(Field("EWi2")), "-20.0000");

    Enter(Field("EZeit2"), "10");
    EXPECT_EQ(Text(Field("EStLi2")), "10.000");
}

TEST_F(InputCheckTest, ReenteringTheStoredValueKeepsTheResults)
{
    FillResults();
    // This is the default A1. Because the number does not change, the exit check must not clear
    // results that are still valid.
    Enter(Field("EWi1"), "-59.5827");
    EXPECT_FALSE(ResultsCleared());
    EXPECT_EQ(Text(Label("L1Decl")), "x");
    EXPECT_TRUE(Action("PrintResult1")->isEnabled());
}

TEST_F(InputCheckTest, EmptyingFields)
{
    // An empty angle counts as 0 and is stored silently; the empty time below is refused and T2
    // keeps its 9.
    Enter(Field("EWi2"), "");
    EXPECT_EQ(form->Session().Inputs().DialData.A2, 0);
    EXPECT_EQ(Text(Field("EWi2")), "  0.0000");
    EXPECT_TRUE(messages.empty());

    Enter(Field("EZeit2"), "");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(form->Session().Inputs().DialData.T2, 9);
}

TEST_F(InputCheckTest, EquinoxMessagesCarryTheFieldText)
{
    Enter(Field("Et1"), "12");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, GeneralText(20) + "( 12 )");
    EXPECT_EQ(Text(Field("Et1")), "8.000");

    messages.clear();
    // Text that is no number leaves the brackets empty, whereas the refused number 12 above is
    // quoted in them.
    Enter(Field("Et1"), "x1");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, GeneralText(20) + "(  )");

    messages.clear();
    // The empty field is reported as 0.00, a value Es1 does not take, so the stored -59 is shown
    // again.
    Enter(Field("Es1"), "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, GeneralText(20) + "(    0.00 )");
    EXPECT_EQ(Text(Field("Es1")), " -59.000");
    EXPECT_EQ(form->Session().Inputs().EquinoxData.S1, -59);
}

TEST_F(InputCheckTest, MessagesAreSilencedWhileDisabledExceptOnTheEquinoxPage)
{
    // The flag silences only the message: 30 is still refused and T1 stays 6. The exit check of
    // Emu reports regardless of the flag.
    form->MessagesEnabled = false;
    Enter(Field("EZeit1"), "30");
    Enter(Field("EstWi1"), "200");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form->Session().Inputs().DialData.T1, 6);
    Enter(Field("Emu"), "100");
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(InputCheckTest, GermanMessage)
{
    Action("GErman1")->trigger();
    Enter(Field("EZeit1"), "0");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "Eingabefehler !\n\rDer zulässige Bereich ist überschritten.\n\rDer zulässige Bereich ist ");
    EXPECT_EQ(messages[0].caption, "Gnolvane  -  Fehler!");
}

TEST_F(InputCheckTest, ReadingThePageRunsTheChecksInOrder)
{
    ShowPage(form->TabM1);
    // Only the texts are set, so no exit check has run yet and both bad values wait for
    // ReadPageInputs. Two messages show that the first refusal does not keep the later field from
    // being checked.
    Field("EZeit1")->setText("0");
    Field("EWi2")->setText("500");
    messages.clear();
    form->ReadPageInputs();
    EXPECT_EQ(messages.size(), 2u);
}
