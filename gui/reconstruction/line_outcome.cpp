/*
 * Turns the outcome of the line pages' input tests into a message box and a focus move.
 * ReportOutcome picks text, icon and field from the outcome, and NoonLineMessage puts together the
 * longer noon texts; the caller goes on only when the result is false.
 */
#include "gui/reconstruction/line_outcome.h"

#include "core/number_text.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_fields.h"
#include "text/texts.h"

namespace {

// "Input values t1, a1 are not allowed in sundials with(out) longitude
// correction! Hour angle of 12 o'clock is always / must not be 0 deg!"
std::string NoonLineMessage(const char* line, bool withCorrection)
{
    // Joins text pieces by number: with correction the order is 10, line, 11, 13, 14, 16, and
    // without it 10, line, 11, 12, 14, 15. Both choices must follow the same flag, or the two
    // sentences would contradict each other.
    return GeneralText(10) + line + GeneralText(11) + GeneralText(withCorrection ? 13 : 12) + GeneralText(14) +
           GeneralText(withCorrection ? 16 : 15);
}

} // namespace

bool ReportOutcome(NumberFields& form, const LinesResult& result, const LineFields& fields)
{
    // The same noon outcome is a warning on a page with longitude correction and an error on one
    // without.
    const MsgIcon noonIcon = fields.withCorrection ? MsgIcon::Warning : MsgIcon::Error;
    const std::string error = BoxCaption(BoxError);
    switch (result.outcome) {
    case LinesOutcome::Solved:
        return false;
    case LinesOutcome::Line1AtNoon:
        ShowMessage(NoonLineMessage("t1, a1", fields.withCorrection), error, noonIcon);
        form.FocusEdit(fields.time1);
        break;
    case LinesOutcome::Line2AtNoon:
        ShowMessage(NoonLineMessage("t2, a2", fields.withCorrection), error, noonIcon);
        form.FocusEdit(fields.time2);
        break;
    case LinesOutcome::EqualTimes:
        ShowMessage(GeneralText(18) + GeneralText(17), error, MsgIcon::Error);
        form.FocusEdit(fields.time1);
        break;
    case LinesOutcome::EqualAngles:
        ShowMessage(GeneralText(19) + GeneralText(17), error, MsgIcon::Error);
        form.FocusEdit(fields.angle1);
        break;
    // No single field is at fault here, so the focus stays where it is.
    case LinesOutcome::SolveFailed:
        ShowMessage(GeneralText(27), error, MsgIcon::Warning);
        break;
    }
    return true;
}
