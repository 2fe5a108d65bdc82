// The input check of the reconstruction pages' fields, one for all three
// pages: the row of the number inputs' table gives each field's range, the
// value it stores and its format; the session stores an accepted change
// (which empties the results) and tells the pages that show the value.
#pragma once

#include "gui/shared/page_services.h"
#include "session/number_inputs.h"

class QLineEdit;

// WhenEnabled: the plain range message, while messages are enabled.
// WithFieldText: the message names what was typed, always.
enum class Reporting { WhenEnabled, WithFieldText };

// Reads `sender`, checks it against the range of its input (a field
// without one is only read), reports a failure and stores an accepted
// value; the fields that show the value are written again either way.
void CheckField(const PageServices& services, QLineEdit* sender, Reporting reporting);

// Writes `field` from the session after the check of `checked` ran, in the
// format of that check, when `field` shows the same value.
void ShowCheckedValue(const DialSession& session, QLineEdit* field, NumberInput checked);
