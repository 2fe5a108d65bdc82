// The one reader of typed numbers, and the ranges the inputs accept.
//
// Whatever a user types, in any window and in either language, is read
// here: blanks around the number are dropped and a comma is a decimal
// point, so "800,5" is 800.5 and never 8005; the rest follows the program's
// number syntax (ParseNumber). A number outside its input's range is
// refused, never clipped.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "text/texts.h"

enum class TypedKind {
    Number,
    Empty,           // nothing but blanks
    NotANumber,      // letters, a second point or sign, "1.234,5", ...
    OutOfDoubleRange,
};

struct TypedNumber {
    TypedKind Kind = TypedKind::Empty;
    double Value = 0;  // for Number
};

TypedNumber ReadTypedNumber(std::string_view text);

// The values an input accepts. An interval, or the numbers within (or more
// than) a distance of a centre, as some inputs are tested; optionally only
// multiples of a step.
struct NumberRange {
    enum class Shape { Interval, Within, AwayFrom };
    Shape Form = Shape::Interval;
    double Low = -std::numeric_limits<double>::infinity();
    double High = std::numeric_limits<double>::infinity();
    bool LowIncluded = true, HighIncluded = true;
    double Centre = 0, Distance = 0;  // Within, AwayFrom
    bool DistanceIncluded = true;     // Within: |v - Centre| <= Distance, else <
    double Step = 0;                  // 0: any value; else a whole multiple of it

    bool Contains(double value) const;
};

// low <= v <= high
NumberRange Between(double low, double high);
// low < v <= high, or without an upper end
NumberRange Above(double low, double high = std::numeric_limits<double>::infinity());
// |v - centre| <= distance (included) or < distance
NumberRange Within(double centre, double distance, bool included);
// |v - centre| > distance
NumberRange AwayFrom(double centre, double distance);
NumberRange AnyNumber();
NumberRange WholeNumbers(double low, double high);

// "from -90 to 90", "more than 0", "any number more than 0.01 away from 12"
// in the current language; numbers in their shortest exact form.
std::string RangeText(const NumberRange& range, Language language = CurrentLanguage());

// Whether `text` is `value` as a field shows it: the number written with
// the text's own count of decimals. A field re-read while it shows its
// stored value keeps that value, also where it holds more decimals than the
// field shows.
bool TextShowsValue(std::string_view text, double value);

// A number as the messages name it: the shortest text that reads back.
std::string NumberText(double value);

// A caption as a message names it: without its keyboard mark "&", the
// colon and the blanks around it, and with single blanks.
std::string FieldName(const std::string& caption);

// What reading a typed text for an input gives: its value, or why not.
enum class NumberVerdict { Accepted, Empty, NotANumber, OutOfRange };

struct NumberCheck {
    NumberVerdict Verdict = NumberVerdict::Empty;
    double Value = 0;  // Accepted and OutOfRange: the number read
    bool Accepted() const { return Verdict == NumberVerdict::Accepted; }
};

NumberCheck CheckTypedNumber(std::string_view text, const NumberRange& range);

// The full message of a refused entry: the field's name, what was typed,
// the range, and the value that stays ("" when there is none yet).
std::string RefusedNumberMessage(const std::string& fieldName, std::string_view typed, const NumberCheck& check,
                                 const NumberRange& range, const std::string& keptValue,
                                 Language language = CurrentLanguage());
