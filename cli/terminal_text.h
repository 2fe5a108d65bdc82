// The program's texts as a terminal shows them: their line breaks ("\n\r"
// in the tables) as plain line feeds.
#pragma once

#include <string>

std::string TerminalText(const std::string& text);
