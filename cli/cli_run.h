// The command line as a whole: reads it, sets the language and runs its
// command. No window is made; what needs painting goes through `painted`.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/painted_outputs.h"

// The help of a command (Help: the overview) in a language, with the
// ranges of the inputs as the window checks them.
std::string HelpText(CliCommand command, Language language);
// The program's name, version and licence.
std::string VersionText(Language language);

// Runs the arguments (the program's name left out) in the environment's
// language unless --lang says otherwise; the exit status: 0 done, 1 an
// input, a document or a file that cannot be used, 2 a wrong command line.
int RunCommandLine(const std::vector<std::string>& arguments, Language environment, std::ostream& out,
                   std::ostream& err, const PaintedWriters& painted);
