/*
 * Supplies the German and English wording for number and date entries: phrases that describe a
 * permitted range, messages that refuse an entry, and the month names. The texts are built to
 * nest, a range phrase becoming the "Allowed" part of a refusal, so the phrases start in lower
 * case and carry no full stop. Including the header first also gives the const table external
 * linkage, which a const array at namespace scope would otherwise lack.
 */
#include "text/input_texts.h"

// Rows 0 to 4 state exactly which limits belong to the range: row 0 includes both, row 1 only the
// upper, row 3 neither, row 4 only the lower. Nesting example: row 0 with 1 and 23 gives "from 1
// to 23", row 8 makes it "whole numbers from 1 to 23", and that fits %3 of row 9. In row 5, %1 is
// the centre and %2 the distance, although %2 comes first in the sentence. Row 12 starts with a
// line break so that it can be appended to a message. Rows 13 and 14 hold twelve names each,
// January first, divided by single spaces, so no name may contain a space.
const LangText InputTexts[InputTextCount] = {
    {"0", "von %1 bis %2", "from %1 to %2"},
    {"1", "über %1 bis %2", "more than %1, up to %2"},
    {"2", "mehr als %1", "more than %1"},
    {"3", "mehr als %1 und weniger als %2", "more than %1 and less than %2"},
    {"4", "von %1 bis unter %2", "from %1 to less than %2"},
    {"5", "jede Zahl, die um mehr als %2 von %1 abweicht", "any number more than %2 away from %1"},
    {"6", "jede Zahl", "any number"},
    {"7", "%1, in Schritten von %2", "%1, in steps of %2"},
    {"8", "ganze Zahlen %1", "whole numbers %1"},
    {"9", "%1: %2 ist nicht zulässig.\n\rZulässig: %3.", "%1: %2 is not allowed.\n\rAllowed: %3."},
    {"10", "%1: „%2“ ist keine Zahl.\n\rZulässig: %3.", "%1: \"%2\" is not a number.\n\rAllowed: %3."},
    {"11", "%1: Hier fehlt eine Zahl.\n\rZulässig: %3.", "%1: a number is needed.\n\rAllowed: %3."},
    {"12", "\n\rEs bleibt der Wert %1.", "\n\rThe value stays %1."},
    {"13", "Januar Februar März April Mai Juni Juli August September Oktober November Dezember",
     "January February March April May June July August September October November December"},
    {"14", "Jan Feb Mär Apr Mai Jun Jul Aug Sep Okt Nov Dez",
     "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"},
    {"15", "%1: „%2“ ist kein Tag des Jahres %3.\n\rGeben Sie den Tag zum Beispiel als %4 ein.",
     "%1: \"%2\" is no day of the year %3.\n\rType the day, for example, as %4."},
    {"16", "15.3. oder 15. März", "March 15, 15 March or 3/15"},
};
