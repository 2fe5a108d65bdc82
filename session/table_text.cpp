/*
 * Converts between table rows and clipboard text. Pasted text is cut into lines, one separator is
 * chosen from all of them together, and each line is then split with it, so the rows of one paste
 * never use different separators. Copying writes tabs between cells and a line feed after each
 * row.
 */
#include "session/table_text.h"

#include "session/number_reader.h"

#include <algorithm>

namespace {

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Ends a line at "\n", "\r" or the pair "\r\n", which counts once. The views point into text,
// which must outlive them. Blank lines at the end are dropped, those in between stay as rows.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    while (!lines.empty() && Trimmed(lines.back()).empty())
        lines.pop_back();
    return lines;
}

// A comma separates cells only where it cannot be a decimal comma.
bool CommasSeparate(const std::vector<std::string_view>& lines)
{
    for (std::string_view line : lines) {
        // One telling line decides for the whole text. "9.5,12" has a point and "9,12,5" two
        // commas, so both split; a lone "9,5" stays one cell.
        if (line.find('.') != std::string_view::npos || std::count(line.begin(), line.end(), ',') > 1)
            return true;
        const auto comma = line.find(',');
        if (comma != std::string_view::npos && comma + 1 < line.size() && line[comma + 1] == ' ')
            return true;
    }
    return false;
}

// The order matters: with a tab or semicolon present, commas are left alone as possible decimal
// commas. '\0' means that each line is a single cell.
char SeparatorOf(const std::vector<std::string_view>& lines)
{
    const auto anyHas = [&lines](char c) {
        return std::any_of(lines.begin(), lines.end(),
                           [c](std::string_view line) { return line.find(c) != std::string_view::npos; });
    };
    if (anyHas('\t'))
        return '\t';
    if (anyHas(';'))
        return ';';
    if (anyHas(',') && CommasSeparate(lines))
        return ',';
    return '\0';
}

// A cell without its blanks and, when quoted, without its quotes.
std::string CellText(const std::string& raw)
{
    std::string cell = Trimmed(raw);
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') {
        std::string unquoted;
        for (std::size_t i = 1; i + 1 < cell.size(); ++i) {
            unquoted += cell[i];
            // A doubled quote inside a quoted cell stands for one, so the second is skipped.
            if (cell[i] == '"' && cell[i + 1] == '"')
                ++i;
        }
        cell = Trimmed(unquoted);
    }
    return cell;
}

TextRow SplitLine(std::string_view line, char separator)
{
    TextRow cells;
    std::string cell;
    bool quoted = false;
    for (const char c : line) {
        // A separator between quotes belongs to the cell. A doubled quote toggles twice and leaves
        // the state unchanged; the quotes stay in the cell for CellText to remove.
        if (c == '"')
            quoted = !quoted;
        if (c == separator && separator != '\0' && !quoted) {
            cells.push_back(CellText(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last cell has no separator after it, so "a;" gives two cells and an empty line gives one
    // empty cell.
    cells.push_back(CellText(cell));
    return cells;
}

} // namespace

std::vector<TextRow> SplitPastedRows(std::string_view text)
{
    const std::vector<std::string_view> lines = Lines(text);
    const char separator = SeparatorOf(lines);
    std::vector<TextRow> rows;
    for (std::string_view line : lines)
        rows.push_back(SplitLine(line, separator));
    return rows;
}

std::string CopiedRowsText(const std::vector<TextRow>& rows, Language language)
{
    std::string text;
    for (const TextRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            std::string cell = Trimmed(row[i]);
            // A tab or line feed left inside a cell would be taken for a cell or row boundary when
            // pasted.
            std::replace(cell.begin(), cell.end(), '\t', ' ');
            std::replace(cell.begin(), cell.end(), '\n', ' ');
            // Only cells that read as numbers get the decimal comma; points in other texts stay.
            if (language == Language::German && ReadTypedNumber(cell).Kind == TypedKind::Number)
                std::replace(cell.begin(), cell.end(), '.', ',');
            text += (i ? "\t" : "") + cell;
        }
        text += '\n';
    }
    return text;
}
