// The bilingual tables and the lookups that pick the current language.
// The texts are data: blanks, umlauts and "\n\r" pairs are exactly those
// the messages, printouts and menus show.
#include "text/texts.h"

// Rows are addressed by number; the key only documents the row.
const LangText BoxCaptions[BoxCaptionCount] = {
    {"0", "Gnolvane  -  Warnung!", "Gnolvane - Warning!"},
    {"1", "Gnolvane  -  Fehler!", "Gnolvane - Error!"},
    {"2", "Gnolvane  -  Information!", "Gnolvane  -  Information!"},
    {"3", "Gnolvane  -  Problem!", "Gnolvane  -  Problem!"},
};

// No enum in texts.h names these rows, so a row inserted in the middle shifts the numbers of those
// after it for callers of GeneralText and LangList. Several rows are sentence fragments, such as
// "with " or " must be different !", whose outer blanks separate them from what is joined on.
const LangText GeneralTexts[GeneralTextCount] = {
    {"0", "Zeit", "Time"},
    {"1", " Grad", " deg "},
    {"2", "Winkel der Substilaren in S:", "Angle of sub-style in S:"},
    {"3", "Winkel Substilare-Polstab:", "Angle (sub-style,style):"},
    {"4", "Schatten auf Substilare um (WOZ):", "Shadow on sub-style at (local app. time):"},
    {"5", "Der Drucker ist nicht betriebsbereit! Daher nicht konfiguriert!", "Could not configure printer! (Not ready)"},
    {"6", "Horizontale Sonnenuhr", "Horizontal Sundial"},
    {"7", "Vertikale Sonnenuhr", "Vertical Sundial"},
    {"8", "Inklinierende Sonnenuhr", "Inclining Sundial"},
    {"9", " Uhr", " o´clock"},
    {"10", "Eingabewerte ", "Input values "},
    {"11", " sind bei Sonnenuhren \n\r", " are not allowed in sundials \n\r"},
    {"12", "ohne ", "without "},
    {"13", "mit ", "with "},
    {"14", "Längengradkorrektur nicht möglich!\n\r\rDer Stundenwinkel von 12 ist dann ", "longitude correction !\n\r\rHour angle of 12 o´clock is "},
    {"15", "immer 0 Grad!", "always 0 deg!"},
    {"16", "niemals 0 Grad!", "must not be 0 deg!"},
    {"17", " müssen verschieden sein !", " must be different !"},
    {"18", "Alle eingegebenen Zeiten", "All input times"},
    {"19", "Alle eingegebenen Winkel", "All input angles"},
    {"20", "Eingabefehler !\n\rDer zulässige Bereich ist überschritten.\n\rDer zulässige Bereich ist ", "Sorry Input Error!\n\rThe value is out of range.\n\rAllowed values within "},
    {"21", "Eingabewerte:", "Input Values:"},
    {"22", "Keine Internetverbindung gefunden!", "Connection to web not found !"},
    {"23", "Ein Rechenfehler ist aufgetreten.\n\rSind die Eingbewerte richtig?", "An Error ocurred!\n\rDid you use correct input values?"},
    {"24", "Lösung :", "Solution :"},
    {"25", "  Winkel (Falllinie-Mittagslinie) :", "  Angle (steepest slope,noon line):"},
    {"26", "(WOZ)", "(local app. time)"},
    {"27", "Die Eingabe ist vermutlich fehlerhaft!", "Probably your input is wrong!"},
    {"28", "", ""},
};

// In rows 2 to 7, 10 and 11 the colon is the 42nd character in both languages, so values after it
// line up in a fixed-width font. Count characters, not bytes, as "ü" takes two bytes in UTF-8. Row
// 5 ends in an open "S(" that the row itself does not close.
const LangText ConstructionLabels[ConstructionLabelCount] = {
    {"0", "     Geogr. Breite:", "     Latitude     :"},
    {"1", "     Gogr. Laenge :", "     Longitude    :"},
    {"2", "     Deklination der Uhr (Süd-Abweichung):", "     Declination of dial (in degrees)    :"},
    {"3", "     Neigung der Uhrenebene (in Grad)    :", "     Inclination of dial (in degrees)    :"},
    {"4", "     Gnomonhoehe normal zum Zifferblatt  :", "     Length of gnomon, orthogonal to dial:"},
    {"5", "     Durchstosspunkt des Polstabes       : S(", "     Intersection of style and dial face : S("},
    {"6", "     Winkel zw. Substilare und Polstab   :", "     Angle from dial face to pole style  :"},
    {"7", "     Richtung der Substilare in S        :", "     Direction of sub-style in S         :"},
    {"8", "     Polstab parallel zur Sonnenuhr!", "     Polar-pointing style parallel to face"},
    {"9", "     Polstab rechtwinklig zum Zifferblatt, Substilare ist P(0/0)", "     Polar-pointing style orthogonal to dial face"},
    {"10", "     Stdwinkel f. Schatten auf Substilare:", "     Shadow falls on sub-style at        :"},
    {"11", "     Laengengradkorrektur der Sonnenuhr  :", "     Longitude correction of sundial     :"},
};

// Rows 0 to 7 are four notes of two rows each: the row with "*" starts a sentence and the next,
// indented, ends it. Show such a pair together and in order; one row alone breaks off in
// mid-sentence.
const LangText ConstructionNotes[ConstructionNoteCount] = {
    {"0", "*  Die Richtung der Substilare wird im Schnittpunkt der Stundenlinien", "*  The angle of the sub-style is measured counterclockwise from the "},
    {"1", "   von der unten gerichteten y-Achse, im Gegenuhrzeigersinn angegeben.", "   vertical line through the intersection point of the hour-lines."},
    {"2", "*  Ein negativer Winkel zwischen Substilare und Polstab bedeutet, dass", "*  If the angle between dial face and polar-pointing style is negative,"},
    {"3", "   der vom Ursprung zur Gnomonspitze gerichtete Polstab zum Südpol zeigt.", "   the style points to the South pole (seen from the face along the style)."},
    {"4", "*  Die Winkel werden für nördl. Breiten von Norden aus, für südl. Breiten", "*  Angles are measured for Northern latitudes from North, for Souhtern "},
    {"5", "   von Süden aus gemessen. Winkel im Gegenuhrzeigersinn sind positiv.", "   latitudes from South. Counterclockwise is positive."},
    {"6", "*  Alle Winkel werden ausgehend vom Lot durch den Schnittpunkt der", "*  All angles are measured from vertical direction down. Positive"},
    {"7", "   Stundenlinien gemessen. Winkel im Gegenuhrzeigersinn sind positiv.", "   direction of the angles is counterclockwise!"},
    {"8", "", ""},
    {"9", "", ""},
    {"10", "  Gnolvane", " Sunvelle"},
    {"11", "", ""},
};

// Rows follow DrawingTextRow, which has no closing count, so a new row needs its enumerator and a
// larger DrawingTextCount. Both languages of a row must use the same placeholder numbers, because
// the same values fill either one. Row 26 with "2", "6", "1", "2" becomes "Sheet 2 of 6 (row 1,
// column 2)".
const LangText DrawingTexts[DrawingTextCount] = {
    {"0", "Zeichnung der Sonnenuhr", "Drawing of the sundial"},
    {"1", "Breite der Fläche (mm):", "Face width (mm):"},
    {"2", "Höhe der Fläche (mm):", "Face height (mm):"},
    {"3", "Fußpunkt F in der Mitte", "Foot F in the centre"},
    {"4", "F von links (mm):", "F from the left (mm):"},
    {"5", "F von unten (mm):", "F from the bottom (mm):"},
    {"6", "Länge des Gnomons (mm):", "Gnomon length (mm):"},
    {"7", "Drucken 1:1...", "Print 1:1..."},
    {"8", "Als PDF speichern...", "Save as PDF..."},
    {"9", "Als SVG speichern...", "Save as SVG..."},
    {"10", "%1 – Zeichnung 1:1", "%1 – full-size drawing"},
    {"11", "Geogr. Breite %1°   Wandabweichung %2°   Inklination %3°", "Latitude %1°   declination %2°   inclination %3°"},
    {"12", "Stundenlinien in wahrer Ortszeit (WOZ)", "Hour lines in local apparent time"},
    {"13", "Stundenlinien in Zonenzeit: geogr. Länge %1°, Zonenmeridian %2° (ohne Zeitgleichung)", "Hour lines in zone time: longitude %1°, zone meridian %2° (without the equation of time)"},
    {"14", "Gnomon %1 mm lang, senkrecht zur Fläche im Fußpunkt F", "Gnomon %1 mm long, orthogonal to the face at its foot F"},
    {"15", "Polstab durch die Spitze des Gnomons, trifft die Fläche in S; Polstabhöhe %1°", "Style through the gnomon's tip, meeting the face at S; style height %1°"},
    {"16", "Polstab durch die Spitze des Gnomons, parallel zur Fläche (Polstabhöhe 0°)", "Style through the gnomon's tip, parallel to the face (style height 0°)"},
    {"17", "Polstab senkrecht zur Fläche im Fußpunkt F (Polstabhöhe 90°)", "Style orthogonal to the face at the foot F (style height 90°)"},
    {"18", "S von F aus: %1, %2", "S from F: %1, %2"},
    {"19", " (außerhalb der Fläche)", " (outside the face)"},
    {"20", "Datumslinien (Schatten der Gnomonspitze): 21.6., 20.3./23.9., 21.12.;  strichpunktiert: Substilare", "Date lines (shadow of the gnomon's tip): Jun 21, Mar 20/Sep 23, Dec 21;  dash-dotted: sub-style"},
    {"21", "Fläche %1 × %2 mm, F %3 mm von links, %4 mm von unten", "Face %1 × %2 mm, F %3 mm from the left, %4 mm from the bottom"},
    {"22", "20.3./23.9.", "Mar 20/Sep 23"},
    {"23", "21.6.", "Jun 21"},
    {"24", "21.12.", "Dec 21"},
    {"25", "Polstabhöhe %1°", "style height %1°"},
    {"26", "Blatt %1 von %2 (Zeile %3, Spalte %4)", "Sheet %1 of %2 (row %3, column %4)"},
    {"27", "Die Sonne erreicht die Fläche zu keiner Stunde der Tabelle.", "The sun reaches the face at none of the table's hours."},
    {"28", "Die Datei %1 konnte nicht geschrieben werden!", "Could not write the file %1!"},
    {"29", "PDF-Dateien (*.pdf)", "PDF files (*.pdf)"},
    {"30", "SVG-Dateien (*.svg)", "SVG files (*.svg)"},
    {"31", "100 mm", "100 mm"},
    {"32", "100 mm: beim Ausdruck nachmessen", "100 mm: measure on the printed sheet"},
    {"33", "F", "F"},
    {"34", "S", "S"},
};

// Rows follow HelpTextRow. Row 0 has the English sentence in both columns, so that message reads
// the same in either language. Row 3 takes the file as the first value and the context number as
// the second.
const LangText HelpTexts[HelpTextCount] = {
    {"0", "Help file %1 not found!", "Help file %1 not found!"},
    {"1", "Die Hilfedatei %1 wurde nicht gefunden!", "The help file %1 was not found!"},
    {"2", "Die Datei %1 ist keine lesbare Hilfedatei!", "The file %1 is not a readable help file!"},
    {"3", "Die Hilfedatei %1\n\renthält kein Thema zur Hilfekontextnummer %2!",
     "The help file %1\n\rhas no topic for the help context %2!"},
    {"4", "Zurück", "Back"},
    {"5", "Vor", "Forward"},
    {"6", "Inhalt", "Contents"},
    {"7", "Index", "Index"},
    {"8", "Suche", "Search"},
    {"9", "Suchen", "Find"},
    {"10", "Stichwort eingeben", "Type a keyword"},
    {"11", "Gesuchte Wörter", "Words to find"},
    {"12", "Keine Seite enthält alle diese Wörter.", "No page holds all these words."},
    {"13", "Zurück (Alt+Links)", "Back (Alt+Left)"},
    {"14", "Vor (Alt+Rechts)", "Forward (Alt+Right)"},
    {"15", "Startseite der Hilfe", "First page of the help"},
    {"16", "Seiten, die alle Wörter enthalten (Strg+F)", "Pages that hold every word (Ctrl+F)"},
};

// A plain pointer list without a range check: entry n is at index n - 1, and the caller must stay
// within 1 to 11. A forgotten comma would join two captions, move up those after it and leave the
// last pointer null, still without a compile error.
const char* const MenuTextsGerman[MenuTextCount] = {
    "  &Datei   ",  // 1
    "Drucker &einrichten",  // 2
    "&Drucken",  // 3
    "&Beenden",  // 4
    "   &Hilfe   ",  // 5
    "   &Hilfe",  // 6
    "&Sprache",  // 7
    "&Englisch",  // 8
    "Deutsch",  // 9
    "&About",  // 10
    "?",  // 11
};

// Must keep the order of MenuTextsGerman, since the same index means the same menu entry in both
// lists. The "&" stands before the letter that serves as the keyboard shortcut.
const char* const MenuTextsEnglish[MenuTextCount] = {
    "   &Files    ",  // 1
    " Printer &Setup",  // 2
    " &Print",  // 3
    " &Quit",  // 4
    "   &Help  ",  // 5
    " &Help  ",  // 6
    " &Language ...",  // 7
    " &English",  // 8
    " &German",  // 9
    " &About",  // 10
    "?",  // 11
};

namespace {

// Reached from outside only through the functions below. It is a plain variable without a lock, so
// changing it while another thread reads it would be a data race.
Language currentLanguage = Language::English;

}  // namespace

// Also the default argument of the text lookups. C++ evaluates a default argument anew at each
// call, so a lookup without a language follows the latest change.
Language CurrentLanguage() { return currentLanguage; }
// Only stores the value and notifies nobody. Strings fetched earlier are copies in the old
// language, so whoever switches must fetch them again.
void SetCurrentLanguage(Language language) { currentLanguage = language; }
// Relies on the enumerator values 1 and 2, which match the column order of LangText with the key
// as column 0. Renumbering Language would change this result.
int LangIndex() { return static_cast<int>(currentLanguage); }
// Added to a control's Tag to get the number for CaptionText: Tag 15 gives 15 in German and 2015
// in English. Any value other than German counts as English here.
int ResTextBase() { return currentLanguage == Language::German ? 0 : 2000; }
bool GermanSelected() { return currentLanguage == Language::German; }

// Copies the chosen column into a new string. The column must not be null, as building a
// std::string from a null pointer is undefined; a table with fewer rows than its declared count
// would have such null columns at its end.
std::string LangColumn(const LangText& row, Language language)
{
    // Has no default case, so that compilers which check enum switches can warn when a language is
    // added but not handled here.
    switch (language) {
        case Language::German: return row.German;
        case Language::English: return row.English;
    }
    // Reached only when the value is no enumerator, for example static_cast<Language>(3); without
    // this line the function would then end without returning a value.
    return {};
}

// Like the five lookups after it, hands its table to TextOf, which takes the row count from the
// array type. BoxCaption(3) is the last row, while BoxCaption(4) and BoxCaption(-1) give an empty
// string.
std::string BoxCaption(int row, Language language) { return TextOf(BoxCaptions, row, language); }
std::string GeneralText(int row, Language language) { return TextOf(GeneralTexts, row, language); }
std::string ConstructionLabel(int row, Language language) { return TextOf(ConstructionLabels, row, language); }
std::string ConstructionNote(int row, Language language) { return TextOf(ConstructionNotes, row, language); }
// Returns the row with its placeholders still in it; pass the result to FillIn where the row holds
// "%1" and so on.
std::string DrawingText(int row, Language language) { return TextOf(DrawingTexts, row, language); }
std::string HelpText(int row, Language language) { return TextOf(HelpTexts, row, language); }

// Placeholders are one digit long, "%1" to "%9", so "%10" is read as "%1" followed by "0". A
// placeholder may come twice or out of order. One without a value stays in the text, and surplus
// values are ignored.
std::string FillIn(const std::string& text, std::initializer_list<std::string> values)
{
    // One pass, so that a value holding "%2" stays as it is.
    std::string filled;
    // Going byte by byte does not harm UTF-8 text, since no byte of a multi-byte character equals
    // "%" or a digit.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The last character has no successor; the zero byte stands in for it, so a "%" at the
        // very end is copied as it is.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // For characters below "0" the difference is negative and wraps to a huge number. The
        // digit test in the condition below comes before number is used, so that value has no
        // effect.
        const std::size_t number = static_cast<std::size_t>(next - '0');
        if (text[i] == '%' && next >= '1' && next <= '9' && number <= values.size()) {
            // Placeholders count from 1 and the list from 0: "%2" takes the value at offset 1. An
            // initializer_list has no index operator, hence the step from begin().
            filled += *(values.begin() + (number - 1));
            // Skips the digit as well as the "%"; otherwise "%1" filled with "47" would come out
            // as "471".
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// Both ends are included: LangList(6, 8, Language::English) gives "Horizontal Sundial", "Vertical
// Sundial" and "Inclining Sundial".
TextList LangList(int first, int last, Language language)
{
    TextList items;
    // A row number outside the table adds an empty string instead of being left out, so the list
    // has last - first + 1 items and item i belongs to row first + i.
    for (int row = first; row <= last; ++row) items.push_back(GeneralText(row, language));
    return items;
}
