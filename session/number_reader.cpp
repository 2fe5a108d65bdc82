/*
 * Turns typed text into a number, tests it against a NumberRange and words the refusal.
 * CheckTypedNumber runs ReadTypedNumber and then Contains; its verdict, with the same text and
 * range, goes to RefusedNumberMessage. The builders from Between to WholeNumbers set a range's
 * Form, which decides the fields that Contains and RangeText read, so a new form needs a case in
 * both. Nothing is kept between calls.
 */
#include "session/number_reader.h"

#include "core/number_text.h"
#include "text/input_texts.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string Input(int row, Language language)
{
    return TextOf(InputTexts, row, language);
}

// What a message quotes of a typed text: enough to recognise it.
std::string Quoted(std::string_view typed)
{
    // Counted in bytes, so a text with accented letters is cut after fewer than 40 characters.
    constexpr std::size_t Longest = 40;
    std::string text(typed.substr(0, Longest));
    if (typed.size() > Longest) {
        // Not inside a character of several bytes.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        // The loop stops at the character's first byte, which has to go as well. A character that
        // ended exactly at the cut is dropped too: with "é" in bytes 39 and 40, 38 bytes remain.
        if (!text.empty() && (static_cast<unsigned char>(text.back()) & 0x80))
            text.pop_back();
        text += "…";
    }
    return text;
}

// An infinite end is written as ∞ and its included flag is ignored. Above(0) without an upper
// limit therefore takes the InRangeAbove text with 0 and ∞.
std::string IntervalText(const NumberRange& r, Language language)
{
    const bool hasLow = std::isfinite(r.Low), hasHigh = std::isfinite(r.High);
    const std::string low = NumberText(r.Low), high = NumberText(r.High);
    if (!hasLow && !hasHigh)
        return Input(InRangeAny, language);
    if (!hasHigh)
        return FillIn(Input(r.LowIncluded ? InRangeFromTo : InRangeAbove, language), {low, "∞"});
    if (!hasLow)
        return FillIn(Input(r.HighIncluded ? InRangeFromTo : InRangeFromBelow, language), {"-∞", high});
    if (r.LowIncluded)
        return FillIn(Input(r.HighIncluded ? InRangeFromTo : InRangeFromBelow, language), {low, high});
    return FillIn(Input(r.HighIncluded ? InRangeAboveUpTo : InRangeInside, language), {low, high});
}

} // namespace

// A comma counts as the decimal sign, never as a thousands separator, so "1,000" reads as 1. Only
// a result of kind Number carries a value; the 0 of the others means nothing.
TypedNumber ReadTypedNumber(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return {TypedKind::Empty, 0};
    std::string number(text);
    for (char& c : number)
        if (c == ',')
            c = '.';
    double value = 0;
    switch (ParseNumber(number, value)) {
    case NumberParse::Ok: return {TypedKind::Number, value};
    case NumberParse::OutOfRange: return {TypedKind::OutOfDoubleRange, 0};
    case NumberParse::Syntax: break;
    }
    return {TypedKind::NotANumber, 0};
}

bool NumberRange::Contains(double v) const
{
    // Needed before the forms are tested: infinity is farther than any Distance from Centre and
    // would pass as AwayFrom.
    if (!std::isfinite(v))
        return false;
    bool inside = false;
    switch (Form) {
    case Shape::Interval:
        inside = (LowIncluded ? v >= Low : v > Low) && (HighIncluded ? v <= High : v < High);
        break;
    case Shape::Within:
        inside = DistanceIncluded ? std::fabs(v - Centre) <= Distance : std::fabs(v - Centre) < Distance;
        break;
    case Shape::AwayFrom:
        inside = std::fabs(v - Centre) > Distance;
        break;
    }
    // Steps count from 0, not from Low. The quotient has to come out exactly whole, which suits
    // steps such as 1 and 0.25; with 0.1, the value 0.3 gives 2.9999999999999996 and would be
    // refused.
    return inside && (Step == 0 || std::floor(v / Step) == v / Step);
}

// Leaves Form and the included flags at NumberRange's defaults; Above and WholeNumbers build on it
// and change one field each.
NumberRange Between(double low, double high)
{
    NumberRange range;
    range.Low = low;
    range.High = high;
    return range;
}

NumberRange Above(double low, double high)
{
    NumberRange range = Between(low, high);
    range.LowIncluded = false;
    return range;
}

NumberRange Within(double centre, double distance, bool included)
{
    NumberRange range;
    range.Form = NumberRange::Shape::Within;
    range.Centre = centre;
    range.Distance = distance;
    range.DistanceIncluded = included;
    return range;
}

// The distance itself is refused, as Contains tests with >: for AwayFrom(0, 0.01), 0.01 fails
// while 0.02 and -0.02 pass.
NumberRange AwayFrom(double centre, double distance)
{
    NumberRange range;
    range.Form = NumberRange::Shape::AwayFrom;
    range.Centre = centre;
    range.Distance = distance;
    return range;
}

NumberRange AnyNumber()
{
    return NumberRange{};
}

NumberRange WholeNumbers(double low, double high)
{
    NumberRange range = Between(low, high);
    range.Step = 1;
    return range;
}

std::string RangeText(const NumberRange& range, Language language)
{
    std::string text;
    switch (range.Form) {
    case NumberRange::Shape::Interval:
        text = IntervalText(range, language);
        break;
    case NumberRange::Shape::Within: {
        // Shown by its ends, which read more easily than a centre: Within(12, 11, true) becomes 1
        // to 23.
        NumberRange interval = Between(range.Centre - range.Distance, range.Centre + range.Distance);
        interval.LowIncluded = interval.HighIncluded = range.DistanceIncluded;
        text = IntervalText(interval, language);
        break;
    }
    case NumberRange::Shape::AwayFrom:
        text = FillIn(Input(InRangeAwayFrom, language), {NumberText(range.Centre), NumberText(range.Distance)});
        break;
    }
    if (range.Step == 1)
        return FillIn(Input(InRangeWhole, language), {text});
    if (range.Step != 0)
        return FillIn(Input(InRangeStep, language), {text, NumberText(range.Step)});
    return text;
}

// True when value, rounded to as many decimals as the text has, is the number in the text: "48.14"
// shows 48.1372, "48.13" does not. Texts with an exponent are turned down, since their decimals
// cannot be counted from the point.
bool TextShowsValue(std::string_view text, double value)
{
    const TypedNumber typed = ReadTypedNumber(text);
    if (typed.Kind != TypedKind::Number || !std::isfinite(value))
        return false;
    std::string number(text);
    number.erase(0, number.find_first_not_of(" \t"));
    // A blank left at the end would be counted as a decimal below.
    number.erase(number.find_last_not_of(" \t") + 1);
    if (number.find_first_of("eE") != std::string::npos)
        return false;
    const std::size_t point = number.find_first_of(".,");
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
    return ReadTypedNumber(FormatFixed(0, decimals, value)).Value == typed.Value;
}

std::string NumberText(double value)
{
    // Large numbers in full, as a reader of the message writes them:
    // "1000000", not the shorter "1e+06".
    if (std::fabs(value) >= 1e5 && std::fabs(value) < 1e15) {
        // Below 1e15 the shortest exact form has at most 17 digits, so with sign and point it fits
        // and the error code needs no test. No terminator is written, hence the string made from
        // two pointers.
        char text[32];
        const std::to_chars_result written = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
        return std::string(text, written.ptr);
    }
    return ExactNumberText(value);
}

// "&Width  (mm) :" becomes "Width (mm)": marks dropped, runs of blanks made one, blanks and colons
// cut from the end.
std::string FieldName(const std::string& caption)
{
    std::string name;
    for (char c : caption) {
        if (c == '&')
            continue;
        if (IsBlank(c)) {
            if (!name.empty() && name.back() != ' ')
                name += ' ';
            continue;
        }
        name += c;
    }
    while (!name.empty() && (name.back() == ' ' || name.back() == ':'))
        name.pop_back();
    return name;
}

// A number too large for a double, such as "1e999", is reported as OutOfRange with Value 0, so the
// verdict alone does not tell whether Value was read.
NumberCheck CheckTypedNumber(std::string_view text, const NumberRange& range)
{
    const TypedNumber typed = ReadTypedNumber(text);
    switch (typed.Kind) {
    case TypedKind::Empty: return {NumberVerdict::Empty, 0};
    case TypedKind::NotANumber: return {NumberVerdict::NotANumber, 0};
    case TypedKind::OutOfDoubleRange: return {NumberVerdict::OutOfRange, 0};
    case TypedKind::Number: break;
    }
    return {range.Contains(typed.Value) ? NumberVerdict::Accepted : NumberVerdict::OutOfRange, typed.Value};
}

// Meant for refusals only: any verdict other than Empty and NotANumber gets the out-of-range text.
// The typed text is read again so that "1e999" is quoted as typed and not shown as 0.
std::string RefusedNumberMessage(const std::string& fieldName, std::string_view typed, const NumberCheck& check,
                                 const NumberRange& range, const std::string& keptValue, Language language)
{
    int row = InMsgOutOfRange;
    if (check.Verdict == NumberVerdict::Empty)
        row = InMsgEmpty;
    else if (check.Verdict == NumberVerdict::NotANumber)
        row = InMsgNotANumber;
    // An out-of-range number is named as read, so that "800,5" shows as 800.5.
    const std::string shown = row == InMsgOutOfRange && ReadTypedNumber(typed).Kind == TypedKind::Number
                                  ? NumberText(check.Value)
                                  : Quoted(typed);
    std::string message = FillIn(Input(row, language), {fieldName, shown, RangeText(range, language)});
    if (!keptValue.empty())
        message += FillIn(Input(InMsgKept, language), {keptValue});
    return message;
}
