/*
 * Checks what happens when the user leaves an input field: the entry is stored in form->State and
 * shown again in a fixed format, or it is refused with a message and the old value comes back.
 * Enter writes the text and calls the exit check of the field's page directly, so the tests need
 * no focus events. The tests then compare stored values, field texts, result labels and the
 * reports collected in messages. Old values such as 6 for T1 are the form's start values, so they
 * change with its defaults.
 */
#include "tests/support/window_fixture.h"

#include <QAction>

class InputCheckTest : public WindowTest {
protected:
    // Types a text into a field and leaves it, as its focus-lost check sees it.
    void Enter(QLineEdit* field, const char* text)
    {
        // setText does not emit editingFinished, so the exit check has to be called by hand below.
        field->setText(QString::fromUtf8(text));
        // A second-page field is recognised by its direct parent Pan2. Whatever matches neither
        // test goes to the equinox check, so a new first-page field must be added to this list.
        if (field == form->TabM1->EZeit1 || field == form->TabM1->EZeit2 || field == form->TabM1->EWi1 || field == form->TabM1->EWi2)
            form->TabM1->EdExit(field);
        else if (field->parentWidget() == form->TabM2->Pan2)
            form->TabM2->EStLiExit(field);
        else
            form->TabM3->EGiExit(field);
    }

    void FillResults()
    {
        for (QLabel* label : {form->TabM1->L1Decl, form->TabM2->EDecl, form->TabM3->LDecl, form->TabM3->LSub})
            label->setText("x");
        form->PrintResult1->setEnabled(true);
    }

    // True needs all ten labels empty and printing disabled. False only says that something is
    // left, not that the results are intact.
    bool ResultsCleared() const
    {
        for (QLabel* label : {form->TabM2->EDecl, form->TabM2->ELKorr, form->TabM2->ELat2, form->TabM3->LDecl, form->TabM3->LSub, form->TabM3->LKorr,
                              form->TabM3->lLat2, form->TabM1->L1Decl, form->TabM1->L1LKorr, form->TabM1->L1Lat2})
            if (!label->text().isEmpty())
                return false;
        return !form->PrintResult1->isEnabled();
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
    auto* field = form->findChild<QLineEdit*>(c.field);
    ASSERT_NE(field, nullptr);
    // Both arrays must list the same members in the same order. They are compared bit for bit in
    // value, without tolerance, because a refused entry must not write at all.
    const double before[] = {form->State.DialData.T1, form->State.DialData.T2, form->State.DialData.T3, form->State.DialData.A1, form->State.DialData.A2, form->State.DialData.A3,
                             form->State.EquinoxData.T1, form->State.EquinoxData.T2, form->State.EquinoxData.T3, form->State.EquinoxData.S1,
                             form->State.EquinoxData.S2, form->State.EquinoxData.S3, form->State.EquinoxData.Eps};
    Enter(field, c.text);
    const double after[] = {form->State.DialData.T1, form->State.DialData.T2, form->State.DialData.T3, form->State.DialData.A1, form->State.DialData.A2, form->State.DialData.A3,
                            form->State.EquinoxData.T1, form->State.EquinoxData.T2, form->State.EquinoxData.T3, form->State.EquinoxData.S1,
                            form->State.EquinoxData.S2, form->State.EquinoxData.S3, form->State.EquinoxData.Eps};
    // Acceptance is judged by silence: no message means the entry was taken.
    EXPECT_EQ(messages.empty(), c.accepted) << c.field << " = " << c.text;
    if (!c.accepted) {
        EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)))
            << "a rejected entry never reaches the stored values";
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, "Gnolvane - Error!");
        EXPECT_EQ(messages[0].icon, MsgIcon::Error);
    }
}

// The pairs sit close to each limit. EZeit1 takes 1 and 23 themselves, EWi1 takes 180 but EstWi1
// does not. Et1 and Et2 refuse values close to 12 (12 and 11.995, but not 12.011), while Et3 takes
// 12.0009 and refuses 12.002. Es1 refuses 0.01 and takes -0.011, while Es3 takes 0. The text 1e400
// is too large for a double.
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
    Enter(form->TabM1->EZeit1, "24");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Sorry Input Error!\n\rThe value is out of range.\n\rAllowed values within ");
    // The restored text has no padding, unlike an accepted time, which comes back six characters
    // wide, as " 7.500".
    EXPECT_EQ(Text(form->TabM1->EZeit1), "6.000");
    EXPECT_EQ(form->State.DialData.T1, 6);
}

TEST_F(InputCheckTest, EntriesAreMirroredBetweenTheTwoPages)
{
    FillResults();
    Enter(form->TabM2->EStLi1, "7.5");
    EXPECT_EQ(form->State.DialData.T1, 7.5);
    EXPECT_EQ(Text(form->TabM1->EZeit1), " 7.500");
    EXPECT_EQ(Text(form->TabM2->EStLi1), " 7.500");
    EXPECT_TRUE(ResultsCleared());

    // Now the other way, from the first page to the second. Angles are shown eight characters wide
    // with four decimals.
    Enter(form->TabM1->EWi2, "-20");
    EXPECT_EQ(Text(form->TabM2->EstWi2), "-20.0000");
    EXPECT_EQ(Text(form->TabM1->EWi2), "-20.0000");

    Enter(form->TabM1->EZeit2, "10");
    EXPECT_EQ(Text(form->TabM2->EStLi2), "10.000");
}

TEST_F(InputCheckTest, ReenteringTheStoredValueKeepsTheResults)
{
    FillResults();
    // This is the start value of A1, so the check finds no change and must leave the results
    // alone.
    Enter(form->TabM1->EWi1, "-59.5827");
    EXPECT_FALSE(ResultsCleared());
    EXPECT_EQ(Text(form->TabM1->L1Decl), "x");
    EXPECT_TRUE(form->PrintResult1->isEnabled());
}

TEST_F(InputCheckTest, EmptyingFields)
{
    // An empty angle counts as 0, which is in range. An empty time is refused below, and T2 keeps
    // its 9.
    Enter(form->TabM1->EWi2, "");
    EXPECT_EQ(form->State.DialData.A2, 0);
    EXPECT_EQ(Text(form->TabM1->EWi2), "  0.0000");
    EXPECT_TRUE(messages.empty());

    Enter(form->TabM1->EZeit2, "");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(form->State.DialData.T2, 9);
}

TEST_F(InputCheckTest, EquinoxMessagesCarryTheFieldText)
{
    Enter(form->TabM3->Et1, "12");
    ASSERT_EQ(messages.size(), 1u);
    // The equinox page adds the entry to its message: 12 appears as typed, x1 leaves nothing
    // between the brackets, and an empty Es1 appears as a formatted 0.00. The field itself already
    // shows the old value again.
    EXPECT_EQ(messages[0].text, GeneralText(20) + "( 12 )");
    EXPECT_EQ(Text(form->TabM3->Et1), "8.000");

    messages.clear();
    Enter(form->TabM3->Et1, "x1");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, GeneralText(20) + "(  )");

    messages.clear();
    Enter(form->TabM3->Es1, "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, GeneralText(20) + "(    0.00 )");
    EXPECT_EQ(Text(form->TabM3->Es1), " -59.000");
    EXPECT_EQ(form->State.EquinoxData.S1, -59);
}

TEST_F(InputCheckTest, MessagesAreSilencedWhileDisabledExceptOnTheEquinoxPage)
{
    // Silencing hides the message but not the refusal: T1 stays 6 after an entry of 30. The
    // equinox page reports regardless of the switch.
    form->State.MessagesEnabled = false;
    Enter(form->TabM1->EZeit1, "30");
    Enter(form->TabM2->EstWi1, "200");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form->State.DialData.T1, 6);
    Enter(form->TabM3->Emu, "100");
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(InputCheckTest, GermanMessage)
{
    form->GErman1->trigger();
    Enter(form->TabM1->EZeit1, "0");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "Eingabefehler !\n\rDer zulässige Bereich ist überschritten.\n\rDer zulässige Bereich ist ");
    EXPECT_EQ(messages[0].caption, "Gnolvane  -  Fehler!");
}

TEST_F(InputCheckTest, ReadingThePageRunsTheChecksInOrder)
{
    ShowPage(form->TabM1);
    form->TabM1->EZeit1->setText("0");
    form->TabM1->EWi2->setText("500");
    // Drops whatever was reported before, so that the count covers ReadPageInputs alone. Two bad
    // entries give two messages, so the first refusal does not end the reading.
    messages.clear();
    form->ReadPageInputs();
    EXPECT_EQ(messages.size(), 2u);
}
