// The input check of the reconstruction pages' fields, one for all three
// pages: the row of the number inputs' table gives each field's range, the
// value it stores and its format; the session stores an accepted change
// (which empties the results) and tells the pages that show the value.
#pragma once

#include "gui/shared/page_services.h"
#include "session/number_inputs.h"

#include <functional>
#include <initializer_list>

class QLineEdit;
struct SessionChange;

// WhenEnabled: the plain range message, while messages are enabled.
// WithFieldText: the message names what was typed, always.
enum class Reporting { WhenEnabled, WithFieldText };

// Reads `sender`, checks it against the range of its input (a field
// without one is only read), reports a failure and stores an accepted
// value; the fields that show the value are written again either way.
void CheckField(const PageServices& services, QLineEdit* sender, Reporting reporting);

// What a reconstruction page does when the session tells it of a change:
// its fields that show the value a check just stored (or kept) are written
// again in that check's format; a stored change of a line or equinox input,
// cleared results or new inputs empty its results; new inputs are shown.
void FollowSessionChange(const DialSession& session, const SessionChange& change,
                         std::initializer_list<QLineEdit*> fields, const std::function<void()>& clearResults,
                         const std::function<void()>& showInputs);
