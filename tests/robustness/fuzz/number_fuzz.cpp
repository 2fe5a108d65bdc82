// libFuzzer target for the number reader: ParseNumber must agree with an
// independent statement of the field syntax, read the value the C library
// reads, and FormatFixed must write every value it returns readably back.
#include "core/number_text.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

// Blanks, an optional sign, then something: digits with at most one point,
// and an optional exponent with at least one digit.
bool FollowsSyntax(const std::string& text)
{
    static const std::regex syntax(R"(^ *[+-]?(?=[0-9.eE])[0-9]*\.?[0-9]*([eE][+-]?[0-9]+)?$)");
    return std::regex_match(text, syntax);
}

// The value of a text that follows the syntax, read with from_chars, which
// ignores the locale: ok, out of range (too large or too small), or neither.
enum class Reference { Ok, TooLarge, TooSmall };
Reference ReferenceValue(const std::string& text, double& value)
{
    std::size_t i = text.find_first_not_of(' ');
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    std::string body = text.substr(i);
    const std::size_t exponent = body.find_first_of("eE");
    std::string mantissa = body.substr(0, exponent);
    if (mantissa.find_first_of("0123456789") == std::string::npos)
        mantissa = "0";
    body = mantissa + (exponent == std::string::npos ? "" : body.substr(exponent));
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (end != body.data() + body.size())
        std::abort();
    if (error == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the power of ten of the first digit.
        const std::size_t first = mantissa.find_first_of("123456789");
        if (first == std::string::npos)
            return Reference::TooSmall;
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        long long scale = first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
        if (exponent != std::string::npos)
            scale += std::clamp(std::strtoll(body.c_str() + mantissa.size() + 1, nullptr, 10), -1000000000LL,
                                1000000000LL);
        return scale > 0 ? Reference::TooLarge : Reference::TooSmall;
    }
    if (negative)
        value = -value;
    return Reference::Ok;
}

void Fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // As a Qt program does: the user's locale (the fuzz script picks one
    // whose decimal separator is a comma).
    std::setlocale(LC_ALL, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    constexpr double untouched = -123.25;
    double value = untouched;
    const NumberParse result = ParseNumber(text, value);

    if (!FollowsSyntax(text)) {
        if (result != NumberParse::Syntax)
            Fail("accepted a text outside the syntax", text);
        if (value != untouched)
            Fail("changed the value of a rejected text", text);
        return 0;
    }
    if (result == NumberParse::Syntax)
        Fail("rejected a text of the syntax", text);

    double expected = 0;
    const Reference reference = ReferenceValue(text, expected);
    if (result == NumberParse::OutOfRange) {
        if (reference != Reference::TooLarge)
            Fail("out of range, but the number fits a double", text);
        if (value != untouched)
            Fail("changed the value of an out-of-range text", text);
        return 0;
    }
    if (reference == Reference::TooLarge)
        Fail("read a number beyond the double range", text);
    if (!std::isfinite(value))
        Fail("read a non-finite value", text);
    if (reference == Reference::Ok ? value != expected : std::fabs(value) > DBL_MIN)
        Fail("read another value than the C library", text);

    // Every accepted value is written back readably, to the precision shown.
    for (int decimals : {0, 2, 3, 4, 8}) {
        const std::string shown = FormatFixed(8, decimals, value);
        if (shown.find_first_not_of(" -0123456789.") != std::string::npos)
            Fail("FormatFixed wrote a character that is no digit", text);
        double back = 0;
        if (ParseNumber(shown, back) != NumberParse::Ok)
            Fail("FormatFixed wrote a text that does not read back", text);
        const double step = std::pow(10.0, -decimals);
        if (std::fabs(back - value) > step / 2 * (1 + 1e-9) + std::fabs(value) * 1e-15)
            Fail("FormatFixed wrote another value", text);
    }
    return 0;
}
