// Input checks of the reconstruction pages: one table row per field, with
// its range test, where an accepted value is stored and which fields are
// written again from the stored value (the two line pages mirror their
// first two lines).
#pragma once

#include <functional>
#include <vector>

#include "gui/shared/page_services.h"

class QLineEdit;

struct ShownField {
    QLineEdit* edit;
    int width, decimals;
};

struct CheckedField {
    QLineEdit* field;
    std::function<bool(double)> valid;
    double* stored;  // nullptr: checked only
    std::vector<ShownField> rewritten;
};

// WhenEnabled: the plain range message, while messages are enabled.
// WithFieldText: the message names what was typed, always.
enum class Reporting { WhenEnabled, WithFieldText };

// Reads `sender`, checks it against its row of `table` (a field without a
// row is only read), reports a failure, stores an accepted change and
// writes the row's fields again; a stored change clears the results.
void CheckField(const PageServices& services, QLineEdit* sender, const std::vector<CheckedField>& table,
                Reporting reporting);

// A time of day of a measured line: 1 to 23 h.
bool TimeOfDay(double v);

// The range checks of the hour-line page's fields that every page's
// calculation runs, reporting like the two-line page and storing nothing.
std::vector<CheckedField> HourFieldChecks(QLineEdit* latitude, QLineEdit* longitude, QLineEdit* zoneMeridian,
                                          QLineEdit* declination, QLineEdit* inclination);
