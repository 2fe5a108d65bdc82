// Every number text of the program is written or read here, independent of
// the user's locale: "." is the decimal point, exact halves round away from 0.
#pragma once

#include <string>
#include <string_view>

// Fixed-point text of `value`, right-aligned in max(width, decimals + 2)
// characters and never cut. Rounding is decided on the decimal expansion of
// the magnitude to 18 significant digits.
std::string FormatFixed(int width, int decimals, double value);

enum class NumberParse { Ok, Syntax, OutOfRange };

// The number syntax of the input fields: leading blanks, an optional sign, a
// mantissa of digits with at most one point (it may hold no digit), and an
// optional exponent with at least one digit. Nothing may follow. On Ok the
// number goes to `value`; otherwise `value` is left alone.
NumberParse ParseNumber(std::string_view text, double& value);

// The shortest text that ParseNumber reads back as the same double, sign of
// zero included ("47.25", "-0", "1e-07"). For finite values.
std::string ExactNumberText(double value);

// 4 * v as a signed whole part and sixtieths ("hh:mm" or "mm:ss"),
// right-aligned in six characters.
std::string HoursText(double v);

int SignOf(double x);

