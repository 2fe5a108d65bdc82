/*
 * Turns computed values into display text, with a fallback where a number would mislead. Decimals
 * pass through ResultFixed, undefined minutes become dashes, and words come from the bilingual
 * tables. The functions keep no state between calls.
 */
#include "text/value_texts.h"

#include "core/number_text.h"
#include "text/many_lines_texts.h"
#include "text/precision_texts.h"

#include <cmath>

const LangText ValueTexts[ValueTextCount] = {
    {"0", "keine", "none"},
};

namespace {

// Counts bytes, so a UTF-8 umlaut would cost one space of padding; longer text stays uncut.
std::string PadLeft(const std::string& text, int width)
{
    // A negative width cast directly would become a huge size.
    const std::size_t size = static_cast<std::size_t>(width < 0 ? 0 : width);
    return text.size() >= size ? text : std::string(size - text.size(), ' ') + text;
}

constexpr int MinutesPerDay = 24 * 60;

} // namespace

std::string ResultFixed(int width, int decimals, double value)
{
    const std::string text = FormatFixed(width, decimals, value);
    // Without the finite check, a text such as "inf", having no digit 1 to 9, would turn into
    // zero.
    if (std::isfinite(value) && text.find_first_of("123456789") == std::string::npos)
        return FormatFixed(width, decimals, 0.0);
    return text;
}

std::string MinutesText(int width, int decimals, double minutes)
{
    return std::isfinite(minutes) ? ResultFixed(width, decimals, minutes) : PadLeft("-----", width);
}

std::string RmsText(double degrees, double minutes, Language language)
{
    return FillIn(TextOf(ManyLinesTexts, ManyRmsValue, language),
                  {ResultFixed(0, 3, degrees), std::isfinite(minutes) ? ResultFixed(0, 2, minutes) : "-----"});
}

std::string ToleranceText(double degrees, Language language)
{
    // A NaN is no tolerance either.
    if (!(degrees <= LargestMeaningfulTolerance))
        return TextOf(PrecisionTexts, PrecAnyError, language);
    return FillIn(TextOf(PrecisionTexts, PrecDegrees, language), {ResultFixed(0, 3, degrees)});
}

std::string SubstyleHourText(bool hasSubstyle, double hourAngle, Language language)
{
    // llround has no defined result for a non-finite angle.
    if (!hasSubstyle || !std::isfinite(hourAngle))
        return NoneText(6, language);
    // Whole minutes first, so that 23:59:45 turns into 0:00 and not 24:00.
    long long minutes = std::llround((12 + hourAngle / 15) * 60) % MinutesPerDay;
    // % keeps the sign: -195 degrees gives -60 minutes, wrapped here to 1380.
    if (minutes < 0)
        minutes += MinutesPerDay;
    return HoursText(static_cast<double>(minutes) / 240);
}

std::string NoneText(int width, Language language)
{
    return PadLeft(TextOf(ValueTexts, ValueNone, language), width);
}
