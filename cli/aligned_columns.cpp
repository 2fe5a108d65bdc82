#include "cli/aligned_columns.h"

#include <algorithm>

std::size_t CharacterCount(const std::string& text)
{
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string AlignedColumns::Text() const
{
    std::vector<std::size_t> widths;
    for (const std::vector<std::string>& row : Rows)
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths.resize(std::max(widths.size(), column + 1));
            widths[column] = std::max(widths[column], CharacterCount(row[column]));
        }
    std::string text;
    for (const std::vector<std::string>& row : Rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                line += std::string(column - 1 < Gaps.size() ? static_cast<std::size_t>(Gaps[column - 1]) : 2, ' ');
            const std::string fill(widths[column] - CharacterCount(row[column]), ' ');
            const bool right = column < Right.size() && Right[column];
            line += right ? fill + row[column] : row[column] + fill;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}
