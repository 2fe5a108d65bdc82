// The texts of the tables the user types into, in the order of InputTableTextRow.
#include "text/input_table_texts.h"

// A row is found by its position, so a new text goes at the same place here and in the enum. Rows
// 0 and 1 differ in what becomes of the pasted data: under row 0 the table keeps its old content,
// under row 1 the new reading stands in the table, marked and left out until corrected. Both end
// in a colon because lines worded like row 2 are meant to follow. In row 3, %1 is the limit and %2
// the surplus, not the number pasted: with a limit of 50, pasting 60 rows gives 50 and 10.
const LangText InputTableTexts[InputTableTextCount] = {
    {"0", "Von %1 eingefügten Zeilen wurden diese nicht übernommen; die Zeilen behalten, was sie hatten:",
     "Of the %1 rows pasted, these were not taken; the rows keep what they held:"},
    {"1", "Von %1 eingefügten Zeilen sind diese Messungen nicht brauchbar; sie sind in der Tabelle markiert und "
          "bleiben unberücksichtigt, bis sie berichtigt sind:",
     "Of the %1 rows pasted, these readings cannot be used; they are marked in the table and left out until they "
     "are corrected:"},
    {"2", "Zeile %1: %2", "Row %1: %2"},
    {"3", "Die Tabelle nimmt höchstens %1 Zeilen; die übrigen %2 wurden nicht eingefügt.",
     "The table takes at most %1 rows; the other %2 were not pasted."},
    {"4", "Tab und Umschalt+Tab: nächste und vorige Eingabezelle; Eingabe: nächste Zeile; Tippen ersetzt die "
          "Zelle, F2 ändert sie, Esc stellt sie wieder her; Strg+V fügt Zeilen aus einer Tabellenkalkulation ein, "
          "Strg+C kopiert die gewählten Zeilen",
     "Tab and Shift+Tab: next and previous input cell; Enter: next row; typing replaces the cell, F2 edits it, "
     "Esc restores it; Ctrl+V pastes rows from a spreadsheet, Ctrl+C copies the selected rows"},
    {"5", "%1: \"%2\" ist kein Haken; bitte 1 oder 0, ja oder nein.", "%1: \"%2\" is no tick; please 1 or 0, yes or no."},
};
