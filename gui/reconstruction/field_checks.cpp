/*
 * Checks one input field at a time: the sender's text is read, tested by the range test of its
 * table row, and then stored or reported. Where the row has storage, its listed fields are
 * rewritten from the stored value, and a real change clears the results before the new inputs are
 * announced. A row without storage ends after the check.
 */
#include "gui/reconstruction/field_checks.h"

#include "core/number_text.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_fields.h"
#include "gui/shared/window_state.h"
#include "text/texts.h"

#include <QLineEdit>

#include <cmath>
#include <cstring>

bool TimeOfDay(double v)
{
    // Both ends count: 1 and 23 are 11 away from 12, while 0.5 is 11.5 away and fails.
    return std::abs(v - 12) <= 11;
}

// No row here has storage, so a check with this table ends after the message. Inclination passes
// from 0 to 180: 180 is 90 away from 90 and fits, -1 is 91 away and fails.
std::vector<CheckedField> HourFieldChecks(QLineEdit* latitude, QLineEdit* longitude, QLineEdit* zoneMeridian,
                                          QLineEdit* declination, QLineEdit* inclination)
{
    const auto angle = [](double v) { return std::abs(v) <= 180; };
    const auto meridian = [](double v) { return v >= -180 && v <= 180; };
    return {
        {longitude, meridian, nullptr, {}},
        {zoneMeridian, meridian, nullptr, {}},
        {latitude, [](double v) { return std::abs(v) <= 90; }, nullptr, {}},
        {declination, angle, nullptr, {}},
        {inclination, [](double v) { return std::abs(v - 90) <= 90; }, nullptr, {}},
    };
}

void CheckField(const PageServices& services, QLineEdit* sender, const std::vector<CheckedField>& table,
                Reporting reporting)
{
    const CheckedField* row = nullptr;
    for (const CheckedField& candidate : table)
        if (candidate.field == sender)
            row = &candidate;

    double v = 0;
    bool failed = false;
    services.Fields.ReadEditValue(sender, v, failed);
    const bool valid = row ? row->valid(v) : true;
    if (!valid || failed) {
        failed = true;
        if (reporting == Reporting::WithFieldText) {
            ShowMessage(GeneralText(20) + "( " + sender->text().toStdString() + " )", BoxCaption(BoxError),
                        MsgIcon::Error);
            services.Fields.FocusEdit(sender);
        } else if (services.State.MessagesEnabled) {
            ShowMessage(GeneralText(20), BoxCaption(BoxError), MsgIcon::Error);
            services.Fields.FocusEdit(sender);
        }
    }
    if (!row || !row->stored)
        return;
    // Compared bit for bit: a typed "-0" over 0 is stored as typed.
    bool changed = false;
    if (!failed && std::memcmp(row->stored, &v, sizeof v) != 0) {
        *row->stored = v;
        changed = true;
    }
    // Runs after a failure too: the listed fields then go back to the value still stored.
    for (const ShownField& shown : row->rewritten)
        shown.edit->setText(QString::fromStdString(FormatFixed(shown.width, shown.decimals, *row->stored)));
    if (changed) {
        services.ClearResults();
        services.InputsChanged();
    }
}
