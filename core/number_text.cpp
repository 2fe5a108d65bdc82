/*
 * Converts between doubles and text by working on decimal digits. FormatFixed has RoundedDigits
 * produce a rounded digit string, then sets the point, sign and padding itself, so the locale has
 * no part in it. ParseNumber goes the other way: it checks the syntax by hand, builds a normalised
 * copy and leaves only the conversion to strtod. HoursText does its own rounding to sixtieths and
 * shares only the padding.
 */
#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <clocale>
#include <cstring>
#include <iterator>

namespace {

std::string PadLeft(std::string text, std::size_t width)
{
    // Longer text passes through whole, so a number may exceed its field but loses no digit.
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

// The decimal digits of `magnitude` rounded to `decimals` places, without a
// point: the last `decimals` digits are the fraction, and there is at least
// one digit before them.
std::string RoundedDigits(double magnitude, int decimals)
{
    constexpr int significant = 18;
    // to_chars writes the C form whatever the locale: d.ddddddddddddddddde+XX
    char buffer[64];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, significant - 1).ptr;
    const std::string expansion(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = expansion.find('e');
    // Drops the point at index 1: 1.25e+02 gives the digits 125... and exponent 2.
    std::string mantissa = expansion.substr(0, 1) + expansion.substr(2, e - 2);
    const int exponent = std::stoi(expansion.substr(e + 1));

    // Digits before the rounding position, counted from the first significant one.
    const int keep = exponent + 1 + decimals;
    std::string digits;
    // The rounding position lies at or beyond the last digit held, so there is nothing to round
    // and zeros fill up the places.
    if (keep >= significant) {
        digits = mantissa + std::string(keep - significant, '0');
    } else if (keep >= 0) {
        // 2.675 is stored as 2.67499999999999982, so at two decimals the digit after 267 is a 4
        // and the result is 2.67.
        digits = mantissa.substr(0, keep);
        if (mantissa[keep] >= '5') {
            // Carries through trailing nines: 9.996 at two decimals keeps 999, which turns to 000
            // and gets a 1 in front, giving 10.00. With keep 0 the digits are empty, and 0.75 at
            // no decimals becomes 1 the same way.
            int i = static_cast<int>(digits.size()) - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0)
                ++digits[i];
            else
                digits.insert(0, "1");
        }
    }
    // Small values have too few digits or none: 0.0625 at two decimals leaves 6, padded to 006,
    // which FormatFixed splits into 0 and 06.
    if (static_cast<int>(digits.size()) < decimals + 1)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    return digits;
}

} // namespace

std::string FormatFixed(int width, int decimals, double value)
{
    decimals = std::max(decimals, 0);
    const std::size_t fieldWidth = static_cast<std::size_t>(std::max(width, decimals + 2));
    if (!std::isfinite(value))
        return PadLeft(std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"), fieldWidth);

    const std::string digits = RoundedDigits(std::fabs(value), decimals);
    const std::size_t integerLength = digits.size() - decimals;
    std::string integerPart = digits.substr(0, integerLength);
    const std::size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);

    // The sign is taken from the value before rounding, so -0.001 at two decimals reads -0.00,
    // while a negative zero gets no minus.
    std::string text = value < 0 ? "-" : "";
    text += integerPart;
    if (decimals > 0)
        text += "." + digits.substr(integerLength);
    return PadLeft(text, fieldWidth);
}

NumberParse ParseNumber(std::string_view text, double& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::size_t bodyStart = i;
    std::string normalised;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        normalised += text[i++];
    const std::size_t mantissaStart = i;

    bool point = false;
    std::string mantissa;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            mantissa += c;
        } else if (c == '.' && !point) {
            point = true;
            mantissa += c;
        } else {
            break;
        }
    }
    std::string exponent;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            exponent += text[i++];
        const std::size_t digitsStart = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            exponent += text[i++];
        // An e must be followed by a digit, so 5e and 5e+ are refused here.
        if (i == digitsStart)
            return NumberParse::Syntax;
    }
    // Nothing may follow, and a sign alone or blanks alone are no number.
    if (i != text.size() || i == mantissaStart || i == bodyStart)
        return NumberParse::Syntax;

    // A mantissa without digits ("." or none before an exponent) reads as 0.
    const bool hasDigit = mantissa.find_first_of("0123456789") != std::string::npos;
    normalised += hasDigit ? mantissa : "0";
    if (!exponent.empty())
        normalised += "e" + exponent;

    // strtod reads the decimal point of the C locale in force, and a Qt
    // program runs in the user's locale (a German desktop has ","): give it
    // the point it expects.
    const char localePoint = *std::localeconv()->decimal_point;
    std::replace(normalised.begin(), normalised.end(), '.', localePoint);
    // strtod does not reset errno on success, so an old ERANGE would otherwise be taken for this
    // number's.
    errno = 0;
    const double parsed = std::strtod(normalised.c_str(), nullptr);
    // ERANGE can also report a result too small for a double. Only an infinite one is refused:
    // 1e400 is out of range, 1e-400 is accepted.
    if (errno == ERANGE && std::isinf(parsed))
        return NumberParse::OutOfRange;
    value = parsed;
    return NumberParse::Ok;
}

std::string ExactNumberText(double value)
{
    // The shortest form of a double needs at most 24 characters, so the buffer cannot run out.
    char text[32];
    const std::to_chars_result written = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, written.ptr);
}

std::string HoursText(double v)
{
    const double h = 4.0 * v;
    const double fraction = h - std::trunc(h);
    // Rounds the sixtieths half away from zero, and m carries the sign of h.
    const long long m = static_cast<long long>(h >= 0 ? std::trunc(fraction * 60 + 0.5)
                                                      : std::trunc(fraction * 60 - 0.5));
    long long whole;
    long long minutes = m;
    if (m == 60 || m == -60) {
        // 60 / m is 1 or -1 and moves on to the next whole: v = 1.999 gives h = 7.996, m = 60 and
        // so 8:00 instead of 7:60.
        whole = static_cast<long long>(std::trunc(h + 60.0 / static_cast<double>(m)));
        minutes = 0;
    } else {
        whole = static_cast<long long>(std::trunc(h));
    }
    std::string text = std::to_string(whole);
    // A whole part of 0 prints without a sign, so the minus must be put in by hand: h = -0.5 reads
    // -0:30.
    if (whole == 0 && h > -1 && h < -0.0083)
        text.insert(0, "-");
    const long long shown = minutes < 0 ? -minutes : minutes;
    text += shown < 10 ? ":0" : ":";
    text += std::to_string(shown);
    return PadLeft(text, 6);
}

int SignOf(double x)
{
    // Both zeros and NaN fail the two comparisons and give 0.
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}
