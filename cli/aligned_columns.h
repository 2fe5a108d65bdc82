// Text in columns for a terminal: each column as wide as its widest cell,
// counted in characters (UTF-8), cells left-aligned unless marked.
#pragma once

#include <string>
#include <vector>

struct AlignedColumns {
    // Blanks before each column (none before the first).
    std::vector<int> Gaps;
    // Columns whose cells stand right-aligned.
    std::vector<bool> Right;
    std::vector<std::vector<std::string>> Rows;

    // The rows as lines ended by "\n", without blanks at their ends.
    std::string Text() const;
};

// Characters of a UTF-8 text.
std::size_t CharacterCount(const std::string& text);
