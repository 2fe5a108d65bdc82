// The text of table rows on the clipboard: rows pasted from a spreadsheet or
// a text file, split into cells, and the rows the program copies. No widgets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/texts.h"

using TextRow = std::vector<std::string>;

// The cells of pasted text, row by row. A line break (CR LF, LF or CR) ends
// a row; the cells are separated by tabs, as a spreadsheet copies them, else
// by semicolons (a file with decimal commas), else by commas where the text
// holds a decimal point, or a row more than one comma or a comma followed by
// a blank; otherwise each row is one cell and its comma a decimal comma.
// Blanks round a cell and the double quotes of a quoted cell ("a ""b""")
// are dropped; empty rows at the end are left out, those between are rows of
// one empty cell.
std::vector<TextRow> SplitPastedRows(std::string_view text);

// Rows of cells as the program copies them: a tab between cells, a line
// feed after each row, blanks round a cell dropped; in German a number's
// decimal point is a comma, as a German spreadsheet reads it.
std::string CopiedRowsText(const std::vector<TextRow>& rows, Language language);
