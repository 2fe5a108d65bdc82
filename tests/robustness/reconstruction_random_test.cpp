// Random inputs through the three reconstruction calculations, run as their
// buttons run them: no crash, nothing non-finite shown, the stored inputs
// always within their ranges, and a floating-point fault ends in a message.
#include "tests/support/window_fixture.h"

#include "core/checked_math.h"
#include "core/number_text.h"

#include <QAction>
#include <QPushButton>

#include <random>

namespace {

// Feeds random texts to the fields of three calculation pages and calls the button handlers
// directly, 1500 runs per page. Each run fills the fields, sometimes makes entries coincide, notes
// them for the failure text, clears the messages, calculates, then counts faults and results and
// calls Check. A last test enters fixed numbers that must end in a fault. The generator and both
// counters belong to the fixture, which is made anew for each test, so the tests do not affect one
// another's inputs.
bool IsFaultText(const std::string& text)
{
    return text == DivisionByZeroText || text == InvalidOperationText || text == OverflowText;
}

} // namespace

class ReconstructionRandom : public WindowTest {
protected:
    // The fixed seed lets a failing run be repeated. The sequence of the generator is set by the
    // standard but the distributions are not, so another standard library may give other inputs.
    std::mt19937 random{20240521};

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    // Gives 0 to n - 1, as both bounds of the distribution are included; n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // A text as a user might leave it in a field: mostly a number around the
    // field's range, sometimes a value at an edge of the checks or of the
    // double range, a piece of broken syntax, or nothing.
    QString RandomText(double low, double high)
    {
        // "1e400" is too large for a double and "1e-320" is below the smallest normal one; others
        // break the syntax in one way each, such as an exponent without digits in "5e".
        static const char* const specials[] = {"0",    "12",    "6",     "18",     "24",   "90",    "-90",
                                               "180",  "-180",  "89",    "-89",    "0.01", "11.99", "12.001",
                                               "1e308", "-1e308", "1e400", "1e-320", ".",    "-",     "e5",
                                               "1.2.3", "--1",   "5e",    "-0",     "1e-7", "179.9999"};
        static const char alphabet[] = "0123456789.-eE+ ,x";
        // Seven of ten draws give a number, the other three one odd kind each.
        switch (Below(10)) {
        case 0:
            return specials[Below(std::size(specials))];
        case 1: {
            QString text;
            const int length = Below(8);
            // The - 1 leaves out the terminating zero of the array, which sizeof counts.
            for (int i = 0; i < length; ++i)
                text += alphabet[Below(sizeof alphabet - 1)];
            return text;
        }
        case 2:
            return {};
        default:
            return QString::fromStdString(FormatFixed(0, Below(6), Uniform(low, high)));
        }
    }

    void Fill(QLineEdit* field, double low, double high) { field->setText(RandomText(low, high)); }

    // Sometimes line 2 repeats line 1, or is the other half of its straight line.
    void MaybeRelate(QLineEdit* t1, QLineEdit* a1, QLineEdit* t2, QLineEdit* a2)
    {
        // Three of eight draws relate the lines: the same first entry, the same second entry, or
        // opposite halves. The other five leave them alone.
        switch (Below(8)) {
        case 0:
            t2->setText(t1->text());
            break;
        case 1:
            a2->setText(a1->text());
            break;
        case 2: {
            const double t = Uniform(1, 11), a = Uniform(-90, 90);
            t1->setText(QString::number(t));
            a1->setText(QString::number(a));
            // QString::number keeps six significant digits, so 3.14159 is paired with 15.1416.
            // Many pairs are therefore slightly off an exact opposite, which tests the solve close
            // to its division by zero as well.
            t2->setText(QString::number(t + 12));
            a2->setText(QString::number(a > 0 ? a - 180 : a + 180));
            break;
        }
        default:
            break;
        }
    }

    // An ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // at the first bad run.
    void Check(const std::string& where)
    {
        for (const RecordedMessage& message : messages)
            ASSERT_FALSE(message.text.empty() || message.caption.empty()) << where;
        const QString shown = FirstNonFinite();
        ASSERT_TRUE(shown.isEmpty()) << where << " shows \"" << shown.toStdString() << "\"";
        const std::string state = StateOutOfRange(form->State);
        ASSERT_TRUE(state.empty()) << where << ": " << state << " out of range";
    }

    int faults = 0;
    int solved = 0;

    void Count()
    {
        // Adds 1 for each fault text; other messages, such as those for refused input, are not
        // counted.
        for (const RecordedMessage& message : messages)
            faults += IsFaultText(message.text);
    }
};

TEST_F(ReconstructionRandom, TwoLines)
{
    form->PanB3->setCurrentWidget(form->TabM1);
    for (int run = 0; run < 1500; ++run) {
        Fill(form->TabM1->EZeit1, -2, 26);
        Fill(form->TabM1->EWi1, -200, 200);
        Fill(form->TabM1->EZeit2, -2, 26);
        Fill(form->TabM1->EWi2, -200, 200);
        MaybeRelate(form->TabM1->EZeit1, form->TabM1->EWi1, form->TabM1->EZeit2, form->TabM1->EWi2);
        // Built before the click, so it shows the texts as entered even if the handler rewrites a
        // field.
        const std::string where = "run " + std::to_string(run) + ": t1 " + form->TabM1->EZeit1->text().toStdString() +
                                  " a1 " + form->TabM1->EWi1->text().toStdString() + " t2 " +
                                  form->TabM1->EZeit2->text().toStdString() + " a2 " + form->TabM1->EWi2->text().toStdString();
        messages.clear();
        Guarded([this] { form->TabM1->BitBtn2Click(); });
        Count();
        solved += !form->TabM1->L1Decl->text().isEmpty();
        ASSERT_NO_FATAL_FAILURE(Check(where));
    }
    RecordProperty("faults", faults);
    RecordProperty("solved", solved);
    // If nearly every run were refused at the input checks, the checks on results would prove
    // little.
    EXPECT_GT(solved, 100) << "the random inputs should often reach a result";
}

TEST_F(ReconstructionRandom, ThreeLines)
{
    form->PanB3->setCurrentWidget(form->TabM2);
    for (int run = 0; run < 1500; ++run) {
        Fill(form->TabM2->EStLi1, -2, 26);
        Fill(form->TabM2->EstWi1, -200, 200);
        Fill(form->TabM2->EStLi2, -2, 26);
        Fill(form->TabM2->EstWi2, -200, 200);
        Fill(form->TabM2->EStLi3, -2, 26);
        Fill(form->TabM2->EstWi3, -200, 200);
        MaybeRelate(form->TabM2->EStLi1, form->TabM2->EstWi1, form->TabM2->EStLi2, form->TabM2->EstWi2);
        MaybeRelate(form->TabM2->EStLi2, form->TabM2->EstWi2, form->TabM2->EStLi3, form->TabM2->EstWi3);
        std::string where = "run " + std::to_string(run) + ":";
        for (QLineEdit* field : {form->TabM2->EStLi1, form->TabM2->EstWi1, form->TabM2->EStLi2, form->TabM2->EstWi2, form->TabM2->EStLi3, form->TabM2->EstWi3})
            where += " " + field->text().toStdString();
        messages.clear();
        Guarded([this] { form->TabM2->BitBtn2Click(); });
        Count();
        solved += !form->TabM2->EDecl->text().isEmpty();
        ASSERT_NO_FATAL_FAILURE(Check(where));
    }
    RecordProperty("faults", faults);
    RecordProperty("solved", solved);
    EXPECT_GT(solved, 100) << "the random inputs should often reach a result";
}

TEST_F(ReconstructionRandom, MethodOfEquinoxes)
{
    form->PanB3->setCurrentWidget(form->TabM3);
    for (int run = 0; run < 1500; ++run) {
        Fill(form->TabM3->Et1, -30, 40);
        Fill(form->TabM3->Es1, -500, 500);
        Fill(form->TabM3->Et2, -30, 40);
        Fill(form->TabM3->Es2, -500, 500);
        Fill(form->TabM3->Emu, -100, 100);
        // A narrow band, so that most entries lie close to 12: two decimals give 11.99, 12.00 or
        // 12.01, and none or one give 12.
        Fill(form->TabM3->Et3, 11.99, 12.01);
        Fill(form->TabM3->Es3, -500, 500);
        // Drawn separately from the next condition, so about one run in sixteen makes both pairs
        // equal.
        if (Below(4) == 0)
            form->TabM3->Es2->setText(form->TabM3->Es1->text());
        if (Below(4) == 0)
            form->TabM3->Et2->setText(form->TabM3->Et1->text());
        std::string where = "run " + std::to_string(run) + ":";
        for (QLineEdit* field : {form->TabM3->Et1, form->TabM3->Es1, form->TabM3->Et2, form->TabM3->Es2, form->TabM3->Emu, form->TabM3->Et3, form->TabM3->Es3})
            where += " " + field->text().toStdString();
        messages.clear();
        // Es3 is read only when it loses the focus.
        Guarded([this] { form->TabM3->EGiExit(form->TabM3->Es3); });
        // The messages are not cleared between the two calls, so Count and Check see those of the
        // exit check as well.
        Guarded([this] { form->TabM3->BitBtn3Click(); });
        Count();
        solved += !form->TabM3->LDecl->text().isEmpty();
        ASSERT_NO_FATAL_FAILURE(Check(where));
    }
    RecordProperty("faults", faults);
    RecordProperty("solved", solved);
    EXPECT_GT(solved, 100) << "the random inputs should often reach a result";
}

// One straight line entered in opposite directions divides by zero in the
// solve: the handler ends with the fault's message and changes no result.
TEST_F(ReconstructionRandom, OppositeHalvesOfOneLineEndInTheFaultMessage)
{
    form->PanB3->setCurrentWidget(form->TabM1);
    // 6 + 12 is 18 and -60 + 180 is 120: the relation of MaybeRelate, but in whole numbers, so no
    // rounding moves it off the exact opposite.
    form->TabM1->EZeit1->setText("6");
    form->TabM1->EWi1->setText("-60");
    form->TabM1->EZeit2->setText("18");
    form->TabM1->EWi2->setText("120");
    messages.clear();
    Guarded([this] { form->TabM1->BitBtn2Click(); });
    // Exactly one message: the fault must be reported once and not be followed by a second one.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(IsFaultText(messages[0].text)) << messages[0].text;
    EXPECT_EQ(messages[0].icon, MsgIcon::Error);
    // The window is new in this test, so an empty result and a disabled print button show that the
    // fault came before any result was given out.
    EXPECT_TRUE(form->TabM1->L1Decl->text().isEmpty());
    EXPECT_FALSE(form->PrintResult1->isEnabled());
    EXPECT_TRUE(StateOutOfRange(form->State).empty());
}
