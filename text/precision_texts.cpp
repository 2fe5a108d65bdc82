/*
 * Supplies the German and English wording of a window that shows how sensitive each hour line is
 * to errors in latitude, declination, inclination and drawing. The body of the table speaks of
 * minutes per degree of error, while its last row turns the question round and gives the largest
 * error in degrees for one minute. The header included here fixes the number of rows and their
 * order, by which the texts are found.
 */
#include "text/precision_texts.h"

// Row 11 explains signs that appear elsewhere in the window: "-----" for an hour without a value,
// and the word of row 9, which it repeats in each language, so the two rows must be changed
// together. The last table row is bound by the most sensitive hour: if the worst line in a column
// moves 4 minutes for 1 degree, the limit for one minute is, by proportion, about 0.25 degrees.
// Adjacent string pieces are joined without a space, so each piece carries its own at the end; a
// comma lost between the languages would join German and English into one text.
const LangText PrecisionTexts[PrecisionTextCount] = {
    {"0", "Genauigkeit der Stundenlinien – %1", "Precision of the hour lines – %1"},
    {"1", "Minuten, um die sich die Zeit einer Linie verschiebt, bei 1 Grad Fehler in:",
     "Minutes by which the time of a line moves for an error of 1 deg in:"},
    {"2", "Linie", "Line"},
    {"3", "Breite", "Latitude"},
    {"4", "Deklination", "Declination"},
    {"5", "Inklination", "Inclination"},
    {"6", "Zeichnen der Linie", "Drawing the line"},
    {"7", "Größter Fehler für 1 min", "Largest error for 1 min"},
    {"8", "%1 Grad", "%1 deg"},
    {"9", "beliebig", "any"},
    {"10", "Der Polstab liegt parallel zum Zifferblatt: die Linien sind parallel, ihr Winkel sagt nichts über die Zeit.",
     "The style lies parallel to the face: the lines are parallel, and their angle tells nothing of the time."},
    {"11",
     "-----: Stunden, die auch die Tabelle nicht zeigt. Die letzte Zeile gibt den größten Fehler, bei dem jede "
     "Stunde auf eine Minute richtig bleibt (beliebig: selbst ein Fehler von 90 Grad verschiebt keine Stunde um "
     "eine Minute).",
     "-----: hours the table does not show either. The last row gives the largest error that keeps every hour "
     "right to within one minute (any: not even an error of 90 deg moves an hour by a minute)."},
    {"12", "Genauigkeit...", "Precision..."},
    {"13",
     "Zeigt für die berechnete Uhr, wie genau Breite, Deklination, Inklination und das Zeichnen der Linien "
     "sein müssen, damit jede Stunde auf eine Minute stimmt.",
     "Shows for the calculated dial how precisely latitude, declination, inclination and the drawing of the "
     "lines must be for every hour to be right to a minute."},
};
