/*
 * Checks a typed number and keeps the fields in step with the session. CheckField reads a field,
 * tests it against its table row and reports the result to the session; a page passes the
 * resulting change to FollowSessionChange, which rewrites matching fields and calls the page's own
 * callbacks to clear or refill. The two halves meet only through the session, so CheckField itself
 * never writes a field's text.
 */
#include "gui/reconstruction/field_checks.h"

#include "core/number_text.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_fields.h"
#include "session/dial_session.h"
#include "text/texts.h"

#include <QLineEdit>

#include <cstring>

void CheckField(const PageServices& services, QLineEdit* sender, Reporting reporting)
{
    const NumberInputRow* row = RowOfField(sender->objectName().toStdString());

    double v = 0;
    bool failed = false;
    const std::string typed = sender->text().toStdString();
    services.Fields.ReadEditValue(sender, v, failed);
    // A field that still shows its value keeps it, with all its decimals.
    if (!failed && row && row->Get && TextShowsValue(typed, services.Session.Number(row->Id)))
        v = services.Session.Number(row->Id);
    // A field without a row has no range, so only a failed reading can reject it; it is left again
    // below, before anything is stored.
    const bool valid = row ? row->Range.Contains(v) : true;
    if (!valid || failed) {
        failed = true;
        if (reporting == Reporting::WithFieldText) {
            ShowMessage(GeneralText(20) + "( " + sender->text().toStdString() + " )", BoxCaption(BoxError),
                        MsgIcon::Error);
            services.Fields.FocusEdit(sender);
        } else if (services.MessagesEnabled) {
            ShowMessage(GeneralText(20), BoxCaption(BoxError), MsgIcon::Error);
            services.Fields.FocusEdit(sender);
        }
    }
    if (!row || !row->Set)
        return;
    // A rejected number never reaches SetNumber, so the stored value stays. NumberChecked still
    // tells the session that a check took place, even when the message was suppressed.
    if (failed)
        services.Session.NumberChecked(row->Id);
    else
        services.Session.SetNumber(row->Id, v);
}

namespace {

// Writes `field` from the session after the check of `checked` ran, in the
// format of that check, when `field` shows the same value.
void ShowCheckedValue(const DialSession& session, QLineEdit* field, NumberInput checked)
{
    const NumberInputRow& row = RowOf(checked);
    const NumberInputRow* shown = RowOfField(field->objectName().toStdString());
    // Inputs are compared by Part and Key, not by Id, so two inputs of different pages that name
    // the same value match. strcmp compares the characters; comparing the pointers could miss
    // equal names.
    if (!shown || std::strcmp(shown->Part, row.Part) != 0 || std::strcmp(shown->Key, row.Key) != 0)
        return;
    field->setText(QString::fromStdString(FormatFixed(row.Width, row.Decimals, session.Number(checked))));
}

} // namespace

void FollowSessionChange(const DialSession& session, const SessionChange& change,
                         std::initializer_list<QLineEdit*> fields, const std::function<void()>& clearResults,
                         const std::function<void()>& showInputs)
{
    if (change.Input)
        for (QLineEdit* field : fields)
            ShowCheckedValue(session, field, *change.Input);
    // A check that kept the old value has ValueChanged false and leaves the results standing.
    // Changes in other input groups do not empty them either.
    const bool stored = change.ValueChanged && change.Input &&
                        (change.Group == InputGroup::MeasuredLines || change.Group == InputGroup::Equinox);
    if (stored || change.Group == InputGroup::Results || change.Group == InputGroup::All)
        clearResults();
    // Comes after the clearing, so the new inputs never stand beside results of the old ones.
    if (change.Group == InputGroup::All)
        showInputs();
}
