// `gnolvane table`: the hour-line page's table of a dial given by options,
// with the hours of sun on the face and the construction values, as aligned
// text, as the window's CSV or as JSON.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/command_line.h"
#include "session/dial_session.h"

struct TableInputs {
    std::optional<SessionInputs> Inputs;
    // Why an option's value cannot be used: its name, the field, what is allowed.
    std::string Problem;
};

// The start inputs with the dial of the options: every number read and
// checked as the page reads and checks it, the longitude correction on when
// --longitude and --zone are given.
TableInputs ReadTableInputs(const CommandLine& line);

// What the page shows: the dial's name, the hours of sun with their
// caption, the construction values, then the grid with its headings, the
// columns aligned.
std::string TableText(const HourLineResult& result, Language language);
// The window's CSV of the table (Save Table as CSV).
std::string TableCsv(const HourLineResult& result, Language language);
// The dial, the hours of sun, the construction values and every line with
// its angle, numbers in full; a line the sun never reaches has no angle.
std::string TableJson(const HourLineResult& result, Language language);

int RunTable(const CommandLine& line, std::ostream& out, std::ostream& err);
