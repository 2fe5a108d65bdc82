/*
 * Copies a text character by character, leaving out a carriage return only directly after a line
 * feed.
 */
#include "cli/terminal_text.h"

std::string TerminalText(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        shown += text[i];
        if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\r')
            ++i;
    }
    return shown;
}
