// Texts of the tables the user types into (the wall's readings, the many
// hour lines): the message after a paste and the keys in their tooltips.
// "%1", "%2" stand for values filled in by the table.
#pragma once

#include "text/texts.h"

enum InputTableTextRow {
    TablePasteRefused, TablePasteUnusable, TablePasteRow, TablePasteCut, TableTipKeys, TablePasteNoTick,
    InputTableTextCount
};

extern const LangText InputTableTexts[InputTableTextCount];
