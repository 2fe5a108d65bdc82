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

bool IsFaultText(const std::string& text)
{
    return text == DivisionByZeroText || text == InvalidOperationText || text == OverflowText;
}

} // namespace

// The random tests share one course: Fill types the texts, some are tied together, the page's
// handler runs, Count adds up the fault messages and Check asserts. Messages must be cleared
// before the handler, since Count and Check go through the whole list.
class ReconstructionRandom : public WindowTest {
protected:
    // A fixed seed and a fresh fixture for each test make a run number repeatable: the same build
    // draws the same texts again, whichever tests ran before.
    std::mt19937 random{20240521};

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    // The distribution includes both its ends, so n - 1 keeps the result below n; n must be at
    // least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // A text as a user might leave it in a field: mostly a number around the
    // field's range, sometimes a value at an edge of the checks or of the
    // double range, a piece of broken syntax, or nothing.
    QString RandomText(double low, double high)
    {
        // 1e400 exceeds the range of a double, 1e-320 is below its smallest normal number, and
        // 1e308 still fits but overflows when multiplied by 10.
        static const char* const specials[] = {"0",    "12",    "6",     "18",     "24",   "90",    "-90",
                                               "180",  "-180",  "89",    "-89",    "0.01", "11.99", "12.001",
                                               "1e308", "-1e308", "1e400", "1e-320", ".",    "-",     "e5",
                                               "1.2.3", "--1",   "5e",    "-0",     "1e-7", "179.9999"};
        // The array holds 18 characters and a closing zero; sizeof minus 1 keeps that zero out of
        // the draw.
        static const char alphabet[] = "0123456789.-eE+ ,x";
        // Of ten draws, on average one gives a special, one random characters, one an empty text
        // and seven a number. The number gets 0 to 5 decimals, so 11.996 may end up as "12".
        switch (Below(10)) {
        case 0:
            return specials[Below(std::size(specials))];
        case 1: {
            QString text;
            const int length = Below(8);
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
        // Three of the eight values relate the lines; the other five leave them as they are.
        switch (Below(8)) {
        case 0:
            t2->setText(t1->text());
            break;
        case 1:
            a2->setText(a1->text());
            break;
        case 2: {
            // Times 12 hours apart and angles 180 degrees apart: t 3 and a 40 give 15 and -140,
            // while a -40 gives 140, which keeps the second angle within -180 to 180.
            // QString::number writes six significant digits, so after rounding the two may be only
            // nearly opposite.
            const double t = Uniform(1, 11), a = Uniform(-90, 90);
            t1->setText(QString::number(t));
            a1->setText(QString::number(a));
            t2->setText(QString::number(t + 12));
            a2->setText(QString::number(a > 0 ? a - 180 : a + 180));
            break;
        }
        default:
            break;
        }
    }

    // An ASSERT leaves only the function it stands in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    void Check(const std::string& where)
    {
        for (const RecordedMessage& message : messages)
            ASSERT_FALSE(message.text.empty() || message.caption.empty()) << where;
        const QString shown = FirstNonFinite();
        ASSERT_TRUE(shown.isEmpty()) << where << " shows \"" << shown.toStdString() << "\"";
        const std::string state = StateOutOfRange(form->Session().Inputs());
        ASSERT_TRUE(state.empty()) << where << ": " << state << " out of range";
    }

    int faults = 0;
    int solved = 0;

    void Count()
    {
        for (const RecordedMessage& message : messages)
            faults += IsFaultText(message.text);
    }
};

TEST_F(ReconstructionRandom, TwoLines)
{
    ShowPage(form->TabM1);
    QLineEdit *t1 = Field("EZeit1"), *a1 = Field("EWi1"), *t2 = Field("EZeit2"), *a2 = Field("EWi2");
    const QLabel* declination = Label("L1Decl");
    for (int run = 0; run < 1500; ++run) {
        Fill(t1, -2, 26);
        Fill(a1, -200, 200);
        Fill(t2, -2, 26);
        Fill(a2, -200, 200);
        MaybeRelate(t1, a1, t2, a2);
        // Put together before the handler runs, so that a failure names the texts as they were
        // typed even if the handler rewrites the fields.
        const std::string where = "run " + std::to_string(run) + ": t1 " + t1->text().toStdString() + " a1 " +
                                  a1->text().toStdString() + " t2 " + t2->text().toStdString() + " a2 " +
                                  a2->text().toStdString();
        messages.clear();
        Guarded([this] { form->TabM1->BitBtn2Click(); });
        Count();
        // A run counts as solved when the label holds a text afterwards; the bool adds 0 or 1.
        solved += !declination->text().isEmpty();
        ASSERT_NO_FATAL_FAILURE(Check(where));
    }
    RecordProperty("faults", faults);
    RecordProperty("solved", solved);
    EXPECT_GT(solved, 100) << "the random inputs should often reach a result";
}

TEST_F(ReconstructionRandom, ThreeLines)
{
    ShowPage(form->TabM2);
    QLineEdit *t1 = Field("EStLi1"), *a1 = Field("EstWi1"), *t2 = Field("EStLi2"), *a2 = Field("EstWi2"),
              *t3 = Field("EStLi3"), *a3 = Field("EstWi3");
    const QLabel* declination = Label("EDecl");
    for (int run = 0; run < 1500; ++run) {
        Fill(t1, -2, 26);
        Fill(a1, -200, 200);
        Fill(t2, -2, 26);
        Fill(a2, -200, 200);
        Fill(t3, -2, 26);
        Fill(a3, -200, 200);
        MaybeRelate(t1, a1, t2, a2);
        MaybeRelate(t2, a2, t3, a3);
        std::string where = "run " + std::to_string(run) + ":";
        for (const QLineEdit* field : {t1, a1, t2, a2, t3, a3})
            where += " " + field->text().toStdString();
        messages.clear();
        Guarded([this] { form->TabM2->BitBtn2Click(); });
        Count();
        solved += !declination->text().isEmpty();
        ASSERT_NO_FATAL_FAILURE(Check(where));
    }
    RecordProperty("faults", faults);
    RecordProperty("solved", solved);
    EXPECT_GT(solved, 100) << "the random inputs should often reach a result";
}

TEST_F(ReconstructionRandom, MethodOfEquinoxes)
{
    ShowPage(form->TabM3);
    QLineEdit *t1 = Field("Et1"), *s1 = Field("Es1"), *t2 = Field("Et2"), *s2 = Field("Es2"), *eps = Field("Emu"),
              *t3 = Field("Et3"), *s3 = Field("Es3");
    const QLabel* declination = Label("LDecl");
    for (int run = 0; run < 1500; ++run) {
        Fill(t1, -30, 40);
        Fill(s1, -500, 500);
        Fill(t2, -30, 40);
        Fill(s2, -500, 500);
        Fill(eps, -100, 100);
        // Drawn within 0.01 of 12: with two decimals the text is 11.99, 12.00 or 12.01, with fewer
        // it is 12 or 12.0.
        Fill(t3, 11.99, 12.01);
        Fill(s3, -500, 500);
        // One run in four repeats the text as it stands, valid or not. The times are drawn
        // separately, so both pairs are equal in about one run in sixteen.
        if (Below(4) == 0)
            s2->setText(s1->text());
        if (Below(4) == 0)
            t2->setText(t1->text());
        std::string where = "run " + std::to_string(run) + ":";
        for (const QLineEdit* field : {t1, s1, t2, s2, eps, t3, s3})
            where += " " + field->text().toStdString();
        messages.clear();
        // Es3 is read only when it loses the focus.
        Guarded([this, s3] { form->TabM3->EGiExit(s3); });
        // The list is not emptied between the two calls, so messages of the exit handler and of
        // the calculation are both counted and checked.
        Guarded([this] { form->TabM3->BitBtn3Click(); });
        Count();
        solved += !declination->text().isEmpty();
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
    ShowPage(form->TabM1);
    // 6 and 18 are 12 hours apart, -60 and 120 are 180 degrees apart.
    Field("EZeit1")->setText("6");
    Field("EWi1")->setText("-60");
    Field("EZeit2")->setText("18");
    Field("EWi2")->setText("120");
    messages.clear();
    Guarded([this] { form->TabM1->BitBtn2Click(); });
    // Asserted rather than expected, because the lines below read messages[0].
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(IsFaultText(messages[0].text)) << messages[0].text;
    EXPECT_EQ(messages[0].icon, MsgIcon::Error);
    // The window is new in this test, so no earlier result could fill the label.
    EXPECT_TRUE(Label("L1Decl")->text().isEmpty());
    EXPECT_FALSE(Action("PrintResult1")->isEnabled());
    EXPECT_TRUE(StateOutOfRange(form->Session().Inputs()).empty());
}
