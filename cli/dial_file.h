// A dial document read for the command line as the window opens it: the
// same checks and the same messages. A document that the window would open
// with a message about a value is not used at all here: the command line
// has nobody to tell that a start value stands in for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/session_inputs.h"

struct DialFileReading {
    std::optional<SessionInputs> Inputs;
    // Why the document cannot be used, a message each.
    std::vector<std::string> Messages;
};

// The start inputs with what the document gives for the hour-line page's
// dial and the drawing's options, which are all that `export` uses; the
// other parts are checked as a whole document's are, and passed over. A
// document without the hour-line page's dial holds nothing to export.
DialFileReading ReadDialForExport(const std::string& file);
