/*
 * Defines the question asked before a file is replaced and its two answers, in German and English;
 * the included header supplies the row count and the extern declaration that lets other files link
 * to this const table.
 */
#include "text/file_texts.h"

// Rows stand in the order of FileTextRow, so a swap here would put the "Keep it" caption on the
// row named FileReplace.
const LangText FileTexts[FileTextCount] = {
    {"0", "Die Datei %1 gibt es schon.\n\rSoll sie ersetzt werden?", "The file %1 already exists.\n\rReplace it?"},
    {"1", "Ersetzen", "Replace"},
    {"2", "Behalten", "Keep it"},
};
