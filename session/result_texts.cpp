/*
 * Writes calculated results as the strings that pages and printouts share. Numbers get a fixed
 * width and count of decimals, and a question mark is appended where the result carries a doubt.
 * The line and equinox functions fill a ShownResults, while FitResultTexts builds the many-line
 * page's values and notes, pairing the outcome's rows with the fit's residuals by index. They only
 * read the results and keep no state.
 */
#include "session/result_texts.h"

#include "core/number_text.h"
#include "text/many_lines_texts.h"
#include "text/texts.h"
#include "text/value_texts.h"

std::string ResultDegrees(double value)
{
    return FormatFixed(8, 2, value) + GeneralText(1);
}

// Two lines leave the correction undetermined by the fit, so a plain zero is shown for it, and the
// substyle hour stays empty.
ShownResults TwoLineResultTexts(const LinesResult& result)
{
    return {ResultDegrees(result.D), ResultDegrees(0), ResultDegrees(result.Phi), {}};
}

ShownResults ThreeLineResultTexts(const LinesResult& result)
{
    // The three values come from one solve, so a doubtful result marks all of them, not the
    // correction alone.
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

TextList HourLineMemoLines(const HourLineResult& result, Language language)
{
    const DialAngleSet& angles = result.Angles;
    const std::string degrees = GeneralText(1, language);
    TextList lines;
    // Without a substyle its angle and hour have no value; the replacement text is asked for in
    // the same width of 8 as the number.
    lines.push_back("  " + GeneralText(2, language) +
                    (angles.HasSubstyle ? FormatFixed(8, 3, angles.SubstyleAngle) + " " + degrees
                                        : NoneText(8, language)));
    lines.push_back("  " + GeneralText(3, language) + FormatFixed(8, 3, angles.StyleHeight) + " " + degrees);
    lines.push_back("  " + GeneralText(4, language) +
                    SubstyleHourText(angles.HasSubstyle, angles.SubstyleHourAngle, language));
    // A horizontal dial gets three lines, every other type this fourth one.
    if (result.Dial.Type != DialType::Horizontal)
        lines.push_back(GeneralText(25, language) + " " + FormatFixed(8, 3, angles.NoonLineAngle) + degrees);
    return lines;
}

std::string SunOnDialShown(const HourLineResult& result, Language language)
{
    return result.SunOn.Text + "   " + GeneralText(26, language);
}

namespace {

// "  -20.03 ± 0.08 deg", or without the spread when there is none.
std::string ValueWithSpread(double value, double sigma, bool hasSpread, Language language)
{
    // The value takes width 8 and the spread width 4, both with two decimals. The escaped bytes
    // are the plus-minus sign in UTF-8, independent of the source file's encoding.
    std::string text = ResultFixed(8, 2, value);
    if (hasSpread)
        text += " \xC2\xB1 " + ResultFixed(4, 2, sigma);
    return text + " " + TextOf(ManyLinesTexts, ManyDegrees, language);
}

} // namespace

ManyLinesFitTexts FitResultTexts(const ManyLinesOutcome& outcome, Language language)
{
    const ManyLinesFit& fit = outcome.Fit;
    const auto many = [language](int row) { return TextOf(ManyLinesTexts, row, language); };
    ManyLinesFitTexts texts;
    texts.Declination = ValueWithSpread(fit.D, fit.SigmaD, fit.HasSpread, language);
    texts.Latitude = ValueWithSpread(fit.Phi, fit.SigmaPhi, fit.HasSpread, language);
    // When the correction was not part of the fit, L is not shown as a number, which would look
    // like a result.
    texts.Correction =
        fit.WithCorrection ? ValueWithSpread(fit.L, fit.SigmaL, fit.HasSpread, language) : many(ManyNotFitted);
    texts.Rms = RmsText(fit.RmsDegrees, fit.RmsMinutes, language);
    texts.Notes.push_back(many(fit.HasSpread ? ManySigmaNote : ManyNoSpread));
    if (fit.PoorlyDetermined)
        texts.Notes.push_back(many(ManyTooClose));
    // Residuals[i] belongs to Rows[i], and Rows holds table rows counted from 0. The number shown
    // therefore comes from Rows, not from i: with Rows {0, 2, 5}, marks on the last two give "3,
    // 6".
    std::string marked;
    for (std::size_t i = 0; i < outcome.Rows.size(); ++i)
        if (fit.Residuals[i].DoesNotFit)
            marked += (marked.empty() ? "" : ", ") + std::to_string(outcome.Rows[i] + 1);
    if (!marked.empty())
        texts.Notes.push_back(FillIn(many(ManyLinesMarked), {marked}));
    // Each line left out gets its own note, after the single note that gathers the marked ones.
    for (std::size_t i = 0; i < outcome.Rows.size(); ++i)
        if (fit.Residuals[i].LeftOut)
            texts.Notes.push_back(FillIn(many(ManyLeftOut), {std::to_string(outcome.Rows[i] + 1)}));
    // The mirrored solution turns both signs: D -20.03 and Phi 50 give -50.00 and 20.03, latitude
    // first. Width 0 avoids padding inside the sentence.
    const std::string degrees = many(ManyDegrees);
    texts.Mirror = FillIn(many(ManyMirror), {ResultFixed(0, 2, -fit.Phi) + " " + degrees,
                                             ResultFixed(0, 2, -fit.D) + " " + degrees});
    return texts;
}

std::string ResidualDegreesText(const LineResidual& residual)
{
    return ResultFixed(8, 3, residual.Degrees);
}

std::string ResidualMinutesText(const LineResidual& residual)
{
    return MinutesText(7, 1, residual.Minutes);
}
