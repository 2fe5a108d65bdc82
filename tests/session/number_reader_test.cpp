/*
 * Checks the way from typed text to an accepted number or a message: the text is read, held
 * against a range, and a refusal is put into words. Reading runs under a locale with a decimal
 * point and one with a decimal comma, and must give the same answers in both. The ranges are
 * tested for what they contain and for how they are described in English and German. The locale
 * belongs to the whole process, so the fixture has to set it back after each test.
 */
#include "session/number_reader.h"

#include "tests/support/comma_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// The value counts only for the kind Number; the other kinds carry a 0 that is not compared.
struct Typed {
    const char* text;
    TypedKind kind;
    double value;
};

// Whatever the user's locale says about commas and points: an English
// desktop's point, a German desktop's comma.
enum class Desktop { Point, Comma };

// Sets the locale before the test body and puts "C" back afterwards, so that tests run later in
// the same process do not inherit a decimal comma.
class InEachLocale : public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override
    {
        if (GetParam() == Desktop::Point) {
            std::setlocale(LC_ALL, "C.UTF-8");
            return;
        }
        // Kept in a member so that it lives through the test body. Where the locale cannot be had,
        // the skip in SetUp keeps the body from running, while TearDown still runs.
        comma_ = std::make_unique<CommaLocale>();
        if (!comma_->Active())
            GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 here";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

private:
    std::unique_ptr<CommaLocale> comma_;
};

} // namespace

TEST_P(InEachLocale, ReadsWhatIsTyped)
{
    // 400 digits are past the largest double, about 1.8e308. Both long strings need names, because
    // the table keeps only pointers into them.
    const std::string longDigits(400, '7');
    const std::string longLetters(5000, 'x');
    // A single comma or point is the decimal mark, whichever the locale uses. Nothing is taken for
    // a thousands mark, so "1.234,5" is refused rather than read as 1234.5. A number too large for
    // a double is told apart from text that is no number.
    const Typed cases[] = {
        {"800,5", TypedKind::Number, 800.5},
        {"800.5", TypedKind::Number, 800.5},
        {"  105,5 ", TypedKind::Number, 105.5},
        {"\t-0,25\t", TypedKind::Number, -0.25},
        {"+12", TypedKind::Number, 12},
        {",5", TypedKind::Number, 0.5},
        {"1e3", TypedKind::Number, 1000},
        {"12000", TypedKind::Number, 12000},
        {"", TypedKind::Empty, 0},
        {"   ", TypedKind::Empty, 0},
        {"1.234,5", TypedKind::NotANumber, 0},
        {"1,2,3", TypedKind::NotANumber, 0},
        {"12 5", TypedKind::NotANumber, 0},
        {"abc", TypedKind::NotANumber, 0},
        {"12a", TypedKind::NotANumber, 0},
        {"-", TypedKind::NotANumber, 0},
        {"\xE2\x88\x92" "5", TypedKind::NotANumber, 0},  // a typographic minus
        {"1e999", TypedKind::OutOfDoubleRange, 0},
        {longDigits.c_str(), TypedKind::OutOfDoubleRange, 0},
        {longLetters.c_str(), TypedKind::NotANumber, 0},
    };
    for (const Typed& c : cases) {
        const TypedNumber read = ReadTypedNumber(c.text);
        // Only the first 20 characters go into the failure text, which keeps the 5000 letters out
        // of the log.
        EXPECT_EQ(read.Kind, c.kind) << "\"" << std::string(c.text).substr(0, 20) << "\"";
        if (c.kind == TypedKind::Number)
            EXPECT_EQ(read.Value, c.value) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, InEachLocale, ::testing::Values(Desktop::Point, Desktop::Comma));

TEST(NumberRange, EachShapeAtItsEnds)
{
    struct Case {
        NumberRange range;
        double value;
        bool inside;
    };
    const double tiny = 1e-9;
    // With steps of 0.25, 1.25 is inside, 53 steps above -12, while 1.3 falls between two steps.
    // 14.25 is on a step but past the upper end.
    NumberRange quarters = Between(-12, 14);
    quarters.Step = 0.25;
    // Within(12, 11, true) runs from 12 - 11 = 1 to 12 + 11 = 23 with both ends inside; with false
    // the ends are left out. AwayFrom is the opposite and takes only what lies further off than
    // the distance. NaN and infinity are in no range, not even in AnyNumber.
    const Case cases[] = {
        {Between(10, 10000), 10, true},        {Between(10, 10000), 10 - tiny, false},
        {Between(10, 10000), 10000, true},     {Between(10, 10000), 10000.5, false},
        {Above(0), 0, false},                  {Above(0), tiny, true},
        {Within(12, 11, true), 23, true},      {Within(12, 11, true), 23 + tiny, false},
        {Within(12, 11, true), 1, true},       {Within(0, 180, false), 180, false},
        {Within(0, 180, false), -179.9999, true},
        {AwayFrom(12, 0.01), 12.01, false},    {AwayFrom(12, 0.01), 12.02, true},
        {AwayFrom(12, 0.01), 100, true},       {AnyNumber(), -1e300, true},
        {quarters, 1.25, true},                {quarters, 1.3, false},
        {quarters, 14.25, false},              {WholeNumbers(1600, 2400), 2026, true},
        {WholeNumbers(1600, 2400), 2026.5, false},
        {Between(0, 1), std::nan(""), false},  {AnyNumber(), INFINITY, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.range.Contains(c.value), c.inside) << c.value << " in " << RangeText(c.range, Language::English);
}

TEST(NumberRange, TextsInBothLanguages)
{
    struct Case {
        NumberRange range;
        const char* english;
        const char* german;
    };
    NumberRange quarters = Between(-12, 14);
    quarters.Step = 0.25;
    // Within is described by its two ends and not by its centre, unless the ends are excluded,
    // which changes the words to "more than" and "less than". The German texts keep the decimal
    // point.
    const Case cases[] = {
        {Between(10, 10000), "from 10 to 10000", "von 10 bis 10000"},
        {Within(12, 11, true), "from 1 to 23", "von 1 bis 23"},
        {Within(0, 180, false), "more than -180 and less than 180", "mehr als -180 und weniger als 180"},
        {Above(0), "more than 0", "mehr als 0"},
        {AwayFrom(0, 0.01), "any number more than 0.01 away from 0", "jede Zahl, die um mehr als 0.01 von 0 abweicht"},
        {AnyNumber(), "any number", "jede Zahl"},
        {quarters, "from -12 to 14, in steps of 0.25", "von -12 bis 14, in Schritten von 0.25"},
        {WholeNumbers(1600, 2400), "whole numbers from 1600 to 2400", "ganze Zahlen von 1600 bis 2400"},
        // Large ends in full, not as 1e+06.
        {Above(0, 1e6), "more than 0, up to 1000000", "über 0 bis 1000000"},
        {Between(-250000.5, 1e14), "from -250000.5 to 100000000000000", "von -250000.5 bis 100000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RangeText(c.range, Language::English), c.english);
        EXPECT_EQ(RangeText(c.range, Language::German), c.german);
    }
}

TEST(CheckTypedNumber, ValueOrWhyNot)
{
    const NumberRange face = Between(10, 10000);
    struct Case {
        const char* text;
        NumberVerdict verdict;
        double value;
    };
    // 1e999 is too large for a double but still counts as a number, so its verdict is OutOfRange,
    // as for 12000, and not NotANumber.
    const Case cases[] = {
        {"800,5", NumberVerdict::Accepted, 800.5}, {"12000", NumberVerdict::OutOfRange, 12000},
        {"9,99", NumberVerdict::OutOfRange, 9.99}, {"", NumberVerdict::Empty, 0},
        {"mm", NumberVerdict::NotANumber, 0},      {"1e999", NumberVerdict::OutOfRange, 0},
    };
    for (const Case& c : cases) {
        const NumberCheck check = CheckTypedNumber(c.text, face);
        EXPECT_EQ(check.Verdict, c.verdict) << c.text;
        // The 0 in the table marks a row without a value to compare, as for 1e999; no row types a
        // real 0.
        if (c.verdict != NumberVerdict::Empty && c.verdict != NumberVerdict::NotANumber && c.value != 0)
            EXPECT_EQ(check.Value, c.value) << c.text;
    }
}

TEST(RefusedNumberMessage, NamesTheFieldTheRangeAndWhatStays)
{
    const NumberRange face = Between(10, 10000);
    const std::string english =
        RefusedNumberMessage("Face width", "12000", CheckTypedNumber("12000", face), face, "800.5", Language::English);
    EXPECT_EQ(english, "Face width: 12000 is not allowed.\n\rAllowed: from 10 to 10000.\n\rThe value stays 800.5.");
    // Text that is no number is quoted as typed, and an empty last value leaves out the sentence
    // about what stays.
    const std::string german =
        RefusedNumberMessage("Breite", "12x", CheckTypedNumber("12x", face), face, "", Language::German);
    EXPECT_EQ(german, "Breite: „12x“ ist keine Zahl.\n\rZulässig: von 10 bis 10000.");
    // 9,5 is read as 9.5, below the 10 allowed, and the message writes the number with a point
    // although a comma was typed.
    const std::string comma =
        RefusedNumberMessage("Breite", "9,5", CheckTypedNumber("9,5", face), face, "400", Language::German);
    EXPECT_NE(comma.find("9.5 ist nicht zulässig"), std::string::npos) << comma;
    const std::string longText(300, 'q');
    const std::string cut =
        RefusedNumberMessage("Width", longText, CheckTypedNumber(longText, face), face, "", Language::English);
    EXPECT_LT(cut.size(), 150u) << "a long text is quoted in part";
}

TEST(FieldName, DropsMarksColonsAndDoubleBlanks)
{
    // The ampersand goes, as does the colon at the end with the blanks around it, while the signs
    // inside the name stay.
    EXPECT_EQ(FieldName("&Wandabweichung"), "Wandabweichung");
    EXPECT_EQ(FieldName("t1 = Time of hour-line 1 :  "), "t1 = Time of hour-line 1");
    EXPECT_EQ(FieldName("Latitude :"), "Latitude");
}
