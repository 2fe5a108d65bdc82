/*
 * Both parsers trim blanks, then consume a string_view from the front, field by field, through
 * helpers that shorten it only on success. Text left over at the end makes the whole parse fail.
 * Digit counts are checked while reading, value ranges afterwards.
 */
#include "sun/date_time_text.h"

#include <erfa.h>

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a number of minDigits .. maxDigits digits at the start of `text`
// and moves past it.
std::optional<int> TakeNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits)
{
    std::size_t count = 0;
    int value = 0;
    // The cap keeps value far from int overflow; surplus digits stay in text, so "20245-1-1" fails
    // at the separator check.
    while (count < text.size() && count < maxDigits && IsDigit(text[count]))
        value = value * 10 + (text[count++] - '0');
    if (count < minDigits)
        return std::nullopt;
    text.remove_prefix(count);
    return value;
}

bool TakeSeparator(std::string_view& text, char separator)
{
    if (text.empty() || text.front() != separator)
        return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

std::optional<CalendarDate> ParseDate(std::string_view text)
{
    text = Trimmed(text);
    const auto year = TakeNumber(text, 4, 4);
    if (!year || !TakeSeparator(text, '-'))
        return std::nullopt;
    const auto month = TakeNumber(text, 1, 2);
    if (!month || !TakeSeparator(text, '-'))
        return std::nullopt;
    const auto day = TakeNumber(text, 1, 2);
    if (!day || !text.empty())
        return std::nullopt;
    double mjd0, mjd;
    // Only the status matters here: 2023-02-29 passes the digit checks but is refused by the
    // calendar.
    if (eraCal2jd(*year, *month, *day, &mjd0, &mjd) != 0)
        return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

std::optional<ClockTime> ParseClockTime(std::string_view text)
{
    text = Trimmed(text);
    const auto hour = TakeNumber(text, 1, 2);
    if (!hour || !TakeSeparator(text, ':'))
        return std::nullopt;
    const auto minute = TakeNumber(text, 2, 2);
    if (!minute)
        return std::nullopt;
    int second = 0;
    // Once the second colon is taken, two digits must follow, so "12:30:" is refused.
    if (TakeSeparator(text, ':')) {
        const auto seconds = TakeNumber(text, 2, 2);
        if (!seconds)
            return std::nullopt;
        second = *seconds;
    }
    // No lower bounds are needed, since a minus sign is never read as a digit. 24:00 and second 60
    // are refused.
    if (!text.empty() || *hour > 23 || *minute > 59 || second > 59)
        return std::nullopt;
    return ClockTime{*hour, *minute, static_cast<double>(second)};
}
