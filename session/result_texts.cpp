#include "session/result_texts.h"

#include "core/number_text.h"
#include "text/texts.h"

std::string ResultDegrees(double value)
{
    return FormatFixed(8, 2, value) + GeneralText(1);
}

ShownResults TwoLineResultTexts(const LinesResult& result)
{
    return {ResultDegrees(result.D), ResultDegrees(0), ResultDegrees(result.Phi), {}};
}

ShownResults ThreeLineResultTexts(const LinesResult& result)
{
    const std::string mark = result.doubtful ? " ?" : "";
    return {ResultDegrees(result.D) + mark, ResultDegrees(result.L) + mark, ResultDegrees(result.Phi) + mark, {}};
}

ShownResults EquinoxResultTexts(const EquinoxOutcome& outcome)
{
    const EquinoxResult& result = outcome.Result;
    const std::string unit = GeneralText(1);
    // A latitude beyond 90 that does give the inputs back keeps its own mark.
    const std::string mark = !outcome.Reproduced ? " ?" : EquinoxLatitudeDoubtful(result.Phi) ? "?" : "";
    return {FormatFixed(7, 2, result.D) + " " + unit + mark, "   0.00 " + unit,
            FormatFixed(7, 2, result.Phi) + " " + unit + mark, HoursText((result.Hs / 15 + 12) / 4) + "  hh:mm" + mark};
}
