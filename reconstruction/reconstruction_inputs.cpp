// Input checks of the three reconstruction pages. One table row per field:
// its range test, where an accepted value is stored and which fields are
// written again from the stored value.
#include "app/form1.h"
#include "app/messages.h"
#include "core/dial_state.h"
#include "core/number_text.h"
#include "text/texts.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>

#include <cmath>
#include <functional>
#include <vector>

namespace {

struct ShownField {
    QLineEdit* edit;
    int width, decimals;
};

// Ties one field to its test and its store. Two fields may share a store: EZeit1 and EStLi1 both
// write DialData.T1, and rewriting both keeps them showing the same value. The rewritten list is
// not used when stored is nullptr.
struct CheckedField {
    QLineEdit* field;
    std::function<bool(double)> valid;
    double* stored;  // nullptr: checked only
    std::vector<ShownField> rewritten;
};

// Accepts 1 to 23 inclusive: 23 lies 11 from noon and passes, 0.5 lies 11.5 away and fails.
bool TimeOfDay(double v) { return std::abs(v - 12) <= 11; }
bool AlwaysValid(double) { return true; }

// Built anew for each check from the form's field pointers; the stored pointers lead outside the
// table, so an accepted value outlives it.
std::vector<CheckedField> EdExitTable(TForm1& f)
{
    const auto angle = [](double v) { return std::abs(v) <= 180; };
    const auto longitude = [](double v) { return v >= -180 && v <= 180; };
    return {
        {f.EZeit1, TimeOfDay, &DialData.T1, {{f.EZeit1, 5, 3}, {f.EStLi1, 5, 3}}},
        {f.EZeit2, TimeOfDay, &DialData.T2, {{f.EZeit2, 5, 3}, {f.EStLi2, 5, 3}}},
        {f.EWi1, angle, &DialData.A1, {{f.EWi1, 8, 4}, {f.EstWi1, 8, 4}}},
        {f.EWi2, angle, &DialData.A2, {{f.EWi2, 8, 4}, {f.EstWi2, 8, 4}}},
        {f.EdLong, longitude, nullptr, {}},
        {f.EdZon, longitude, nullptr, {}},
        {f.EdLat, [](double v) { return std::abs(v) <= 90; }, nullptr, {}},
        {f.EdDekl, angle, nullptr, {}},
        {f.EdInkl, [](double v) { return std::abs(v - 90) <= 90; }, nullptr, {}},
    };
}

std::vector<CheckedField> EStLiExitTable(TForm1& f)
{
    // Strict, unlike the test in EdExitTable for the same stored angles: 180 itself is refused
    // here, 179.9999 passes.
    const auto angle = [](double v) { return std::abs(v) < 180; };
    return {
        {f.EStLi1, TimeOfDay, &DialData.T1, {{f.EZeit1, 6, 3}, {f.EStLi1, 6, 3}}},
        {f.EStLi2, TimeOfDay, &DialData.T2, {{f.EStLi2, 6, 3}, {f.EZeit2, 6, 3}}},
        {f.EStLi3, TimeOfDay, &DialData.T3, {{f.EStLi3, 6, 3}}},
        {f.EstWi1, angle, &DialData.A1, {{f.EWi1, 8, 4}, {f.EstWi1, 8, 4}}},
        {f.EstWi2, angle, &DialData.A2, {{f.EstWi2, 8, 4}, {f.EWi2, 8, 4}}},
        {f.EstWi3, angle, &DialData.A3, {{f.EstWi3, 8, 4}}},
    };
}

std::vector<CheckedField> EGiExitTable(TForm1& f)
{
    // Et1 and Et2 must keep clear of noon while Et3 must lie on it: 12.005 is refused in all
    // three, being nearer than 0.01 but not nearer than 0.001.
    const auto awayFromNoon = [](double v) { return std::abs(v - 12) > 0.01; };
    const auto awayFromZero = [](double v) { return std::abs(v) > 0.01; };
    return {
        {f.Et1, awayFromNoon, &EquinoxData.T1, {{f.Et1, 5, 3}}},
        {f.Et2, awayFromNoon, &EquinoxData.T2, {{f.Et2, 8, 4}}},
        {f.Et3, [](double v) { return std::abs(v - 12) < 0.001; }, &EquinoxData.T3, {{f.Et3, 8, 4}}},
        {f.Es1, awayFromZero, &EquinoxData.S1, {{f.Es1, 8, 3}}},
        {f.Es2, awayFromZero, &EquinoxData.S2, {{f.Es2, 8, 3}}},
        {f.Es3, AlwaysValid, &EquinoxData.S3, {{f.Es3, 8, 3}}},
        {f.Emu, [](double v) { return std::abs(v) < 89; }, &EquinoxData.Eps, {{f.Emu, 5, 3}}},
    };
}

// WhenEnabled stays silent while MessagesEnabled is false; WithFieldText ignores that switch and
// quotes the rejected text.
enum class Reporting { WhenEnabled, WithFieldText };

// Finds the sender's row, reads and tests the field, reports a failure, and stores a good value.
// The order matters: the fields are rewritten from the store, so storing comes first.
void CheckField(TForm1& form, QLineEdit* sender, const std::vector<CheckedField>& table, Reporting reporting)
{
    const CheckedField* row = nullptr;
    for (const CheckedField& candidate : table)
        if (candidate.field == sender)
            row = &candidate;

    double v = 0;
    bool failed = false;
    form.ReadEditValue(sender, v, failed);
    // A field without a row has no range to keep, so only a failure reported by ReadEditValue can
    // reject it.
    const bool valid = row ? row->valid(v) : true;
    if (!valid || failed) {
        failed = true;
        // The message quotes the field, so it has to come before the rewriting below replaces the
        // rejected text.
        if (reporting == Reporting::WithFieldText) {
            ShowMessage(GeneralText(20) + "( " + sender->text().toStdString() + " )", BoxCaption(BoxError),
                        MsgIcon::Error);
            form.FocusEdit(sender);
        } else if (MessagesEnabled) {
            ShowMessage(GeneralText(20), BoxCaption(BoxError), MsgIcon::Error);
            form.FocusEdit(sender);
        }
    }
    // Fields that are checked only keep their text as typed, even when it is rejected, and leave
    // the results alone.
    if (!row || !row->stored)
        return;
    bool changed = false;
    if (!failed && *row->stored != v) {
        *row->stored = v;
        changed = true;
    }
    // Runs after a failure too: the store is untouched then, so the last stored number replaces
    // the rejected text in the listed fields.
    for (const ShownField& shown : row->rewritten)
        shown.edit->setText(QString::fromStdString(FormatFixed(shown.width, shown.decimals, *row->stored)));
    // Results belong to the old value once the store changes; a rejected or unchanged input keeps
    // them.
    if (changed)
        form.ClearResults();
}

} // namespace

void TForm1::EdExit(QLineEdit* field)
{
    CheckField(*this, field, EdExitTable(*this), Reporting::WhenEnabled);
}

void TForm1::EStLiExit(QLineEdit* field)
{
    CheckField(*this, field, EStLiExitTable(*this), Reporting::WhenEnabled);
}

void TForm1::EGiExit(QLineEdit* field)
{
    CheckField(*this, field, EGiExitTable(*this), Reporting::WithFieldText);
}

void TForm1::ChBM3Click()
{
    PanM3a->setVisible(ChBM3->isChecked());
}
