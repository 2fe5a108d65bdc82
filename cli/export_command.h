// `gnolvane export DOCUMENT.dial OUTPUT...`: what the window writes from a
// dial document, written without it. The dial is calculated as the window
// calculates it when it opens the document, and every output is made by the
// functions the window's own commands use.
#pragma once

#include <ostream>

#include "cli/command_line.h"
#include "cli/painted_outputs.h"

// Writes every output of `line` or none; the exit status (0, or 1 with the
// messages on `err`).
int RunExport(const CommandLine& line, const PaintedWriters& painted, std::ostream& err);
