// Tooltips by control name. The sign rules are those of the whole program:
// east is negative for longitudes and for the wall's declination, a wall
// turned towards the west has a positive declination, and hour-line angles
// count counterclockwise as seen facing the dial.
#include "text/tooltip_texts.h"

#include <algorithm>
#include <cstring>
#include <iterator>

// Unlike in the numbered tables, the key here is what the search compares, so it must match the
// control's name letter for letter, case included: "EStLi1" but "EstWi1". The order of rows is
// free, but of two rows with one key only the first is found. ToolTipTextCount must equal the
// number of rows: if it is larger, the rows left over have null keys, which the search would
// compare. The ranges are only wording and check nothing. By the sign rules a wall facing
// south-west has declination 45, and an hour line pointing level to the right has angle 90.
const LangText ToolTipTexts[ToolTipTextCount] = {
    // Angles of hour lines
    {"Rg4", "Art der Fläche: waagrecht liegend, lotrecht an der Wand oder geneigt",
     "Kind of face: lying level, standing vertical on a wall, or tilted"},
    {"Rg4Item0", "Eine waagrecht liegende Fläche, nach oben schauend", "A level face looking up"},
    {"Rg4Item1", "Eine lotrechte Wand, nach der Wandabweichung gedreht",
     "A vertical wall, turned by its declination"},
    {"Rg4Item2", "Eine geneigte Fläche mit Wandabweichung und Inklination",
     "A tilted face with declination and inclination"},
    {"ChBLKorr", "Stundenlinien für die Zonenzeit (z. B. MEZ) statt für wahre Ortszeit zeichnen",
     "Draw the hour lines for zone time (e.g. CET) instead of local apparent time"},
    {"EdLat", "Geographische Breite des Ortes in Grad, −90 bis 90, Norden positiv (z. B. 47.25)",
     "Latitude of the place in degrees, −90 to 90, north positive (e.g. 47.25)"},
    {"EdLong", "Geographische Länge des Ortes in Grad, −180 bis 180, Osten negativ (9° 35′ Ost: −9.59)",
     "Longitude of the place in degrees, −180 to 180, east negative (9° 35′ east: −9.59)"},
    {"EdZon", "Meridian der Zeitzone in Grad, −180 bis 180, Osten negativ (MEZ: −15)",
     "Meridian of the time zone in degrees, −180 to 180, east negative (CET: −15)"},
    {"EdDekl",
     "Wandabweichung in Grad, −180 bis 180: Richtung, in die die Fläche schaut, von Süden aus gemessen, "
     "nach Westen positiv, nach Osten negativ (Südwand 0, Westwand 90, Ostwand −90)",
     "Declination of the face in degrees, −180 to 180: the direction the face looks, counted from south, "
     "west positive, east negative (south wall 0, west wall 90, east wall −90)"},
    {"EdInkl", "Neigung der Fläche in Grad, 0 bis 180: 0 schaut nach oben, 90 lotrecht, 180 nach unten",
     "Inclination of the face in degrees, 0 to 180: 0 looks up, 90 is vertical, 180 looks down"},
    {"cStart", "Erste volle Stunde der Tabelle", "First whole hour of the table"},
    {"cEnd", "Letzte volle Stunde der Tabelle", "Last whole hour of the table"},
    {"cLinPst", "Abstand der Stundenlinien in der Tabelle", "Time between two lines of the table"},
    {"BitBtnCalc", "Berechnet die Winkel der Stundenlinien mit den Eingaben",
     "Calculates the angles of the hour lines from the inputs"},
    {"BitBtnDruck", "Druckt die Konstruktionsdaten und die Tabelle",
     "Prints the construction data and the table"},
    {"BitBtnDraw", "Zeichnet die Sonnenuhr maßstäblich; druckt sie 1:1 oder speichert sie als Datei",
     "Draws the dial to scale; prints it at full size or saves it as a file"},
    {"StrGrWinkel",
     "Winkel der Stundenlinien in Grad, vom Lot nach unten, gegen den Uhrzeigersinn positiv (von vorn gesehen); "
     "Strg+C kopiert die gewählten Zellen",
     "Hour-line angles in degrees from the downward vertical, counterclockwise positive (seen facing the dial); "
     "Ctrl+C copies the selected cells"},
    // Two hour lines
    {"EZeit1", "Uhrzeit der Stundenlinie 1 in Dezimalstunden, 1 bis 23 (9:30 = 9.5)",
     "Time of hour line 1 in decimal hours, 1 to 23 (9:30 = 9.5)"},
    {"EWi1",
     "Winkel der Stundenlinie 1 in Grad, −180 bis 180, vom Lot nach unten, gegen den Uhrzeigersinn positiv",
     "Angle of hour line 1 in degrees, −180 to 180, from the downward vertical, counterclockwise positive"},
    {"EZeit2", "Uhrzeit der Stundenlinie 2 in Dezimalstunden, 1 bis 23, nicht 12",
     "Time of hour line 2 in decimal hours, 1 to 23, not 12"},
    {"EWi2",
     "Winkel der Stundenlinie 2 in Grad, −180 bis 180, vom Lot nach unten, gegen den Uhrzeigersinn positiv",
     "Angle of hour line 2 in degrees, −180 to 180, from the downward vertical, counterclockwise positive"},
    {"Edit1", "Die Mittagslinie: 12 Uhr", "The noon line: 12 o'clock"},
    {"Edit2", "Die Mittagslinie ist lotrecht: 0 Grad", "The noon line is vertical: 0 degrees"},
    {"BitBtn1", "Berechnet Wandabweichung und Breite aus den zwei Stundenlinien",
     "Calculates the wall's declination and the latitude from the two hour lines"},
    // Three hour lines
    {"EStLi1", "Uhrzeit der Stundenlinie 1 in Dezimalstunden, 1 bis 23 (9:30 = 9.5)",
     "Time of hour line 1 in decimal hours, 1 to 23 (9:30 = 9.5)"},
    {"EstWi1",
     "Winkel der Stundenlinie 1 in Grad, größer als −180, kleiner als 180, vom Lot nach unten, gegen den "
     "Uhrzeigersinn positiv",
     "Angle of hour line 1 in degrees, above −180 and below 180, from the downward vertical, counterclockwise "
     "positive"},
    {"EStLi2", "Uhrzeit der Stundenlinie 2 in Dezimalstunden, 1 bis 23",
     "Time of hour line 2 in decimal hours, 1 to 23"},
    {"EstWi2", "Winkel der Stundenlinie 2 in Grad, größer als −180, kleiner als 180",
     "Angle of hour line 2 in degrees, above −180 and below 180"},
    {"EStLi3", "Uhrzeit der Stundenlinie 3 in Dezimalstunden, 1 bis 23",
     "Time of hour line 3 in decimal hours, 1 to 23"},
    {"EstWi3", "Winkel der Stundenlinie 3 in Grad, größer als −180, kleiner als 180",
     "Angle of hour line 3 in degrees, above −180 and below 180"},
    {"BitBtn2", "Berechnet Längengradkorrektur, Wandabweichung und Breite aus den drei Stundenlinien",
     "Calculates the longitude correction, the wall's declination and the latitude from the three hour lines"},
    // Method of equinoxes
    {"Et1", "Uhrzeit der Stundenlinie 1 in Dezimalstunden, nicht 12", "Time of hour line 1 in decimal hours, not 12"},
    {"Es1",
     "Lage des Schnittpunkts der Stundenlinie 1 mit der Äquinoktiallinie, vom Mittagslot aus gemessen, nach rechts "
     "positiv; jede Längeneinheit, nicht 0",
     "Where hour line 1 crosses the equinoctial line, measured from the noon plumb line, positive to the right; "
     "any unit of length, not 0"},
    {"Et2", "Uhrzeit der Stundenlinie 2 in Dezimalstunden, nicht 12", "Time of hour line 2 in decimal hours, not 12"},
    {"Es2", "Lage des Schnittpunkts der Stundenlinie 2, in derselben Einheit wie s1, nach rechts positiv, nicht 0",
     "Where hour line 2 crosses, in the same unit as s1, positive to the right, not 0"},
    {"Emu",
     "Winkel der Äquinoktiallinie gegen die Waagrechte in Grad, größer als −89, kleiner als 89; nach rechts "
     "ansteigend positiv",
     "Angle of the equinoctial line against the horizontal in degrees, above −89 and below 89; rising to the "
     "right is positive"},
    {"Et3", "Dritte Stundenlinie für Sonnenuhren mit Längengradkorrektur; wird nicht berechnet",
     "Third hour line for dials with longitude correction; not calculated"},
    {"Es3", "Dritte Stundenlinie für Sonnenuhren mit Längengradkorrektur; wird nicht berechnet",
     "Third hour line for dials with longitude correction; not calculated"},
    {"ChBM3", "Für Sonnenuhren mit Längengradkorrektur gibt es hier keine Berechnung",
     "There is no calculation here for dials with longitude correction"},
    {"BitBtn3", "Berechnet Wandabweichung, Breite und die Stunde des Schattens auf der Substilaren",
     "Calculates the wall's declination, the latitude and the hour of the shadow on the sub-style"},
    // About panel
    {"Button2", "Schließt dieses Feld (Eingabetaste, Esc)", "Closes this panel (Enter, Esc)"},
    {"Panel6", "Öffnet die Homepage im Browser", "Opens the homepage in the browser"},
    {"Panel7", "Schreibt eine E-Mail an den Autor", "Writes an e-mail to the author"},
};

// Finds the row by its key and leaves the choice of column to LangColumn: ToolTipOf("cStart",
// Language::German) gives "Erste volle Stunde der Tabelle", and "cstart" gives an empty string
// because case counts. The empty result is the ordinary answer for a control without a row, not an
// error, so a misspelt or renamed control loses its tooltip without any message. A language that
// is neither German nor English also gives an empty string, so the caller cannot tell the two
// cases apart. The result is a copy and does not change when the language is switched later; call
// again to get the new wording.
std::string ToolTipOf(const std::string& objectName, Language language)
{
    // Walks the rows from the top and stops at the first match, so a name without a row costs a
    // comparison with each of the 43 keys. That is little work for a table of this size and needs
    // no sorted order or index to be kept up to date. The comparison is between a std::string and
    // a C string, so it compares the characters and not the pointers, and the whole name must
    // agree: "Rg4" does not match the row "Rg4Item0". The lambda borrows objectName by reference,
    // which is enough because it is used only during this call.
    const auto found = std::find_if(std::begin(ToolTipTexts), std::end(ToolTipTexts),
                                    [&](const LangText& row) { return objectName == row.Key; });
    // The end test has to come first, because found then points one past the last row and must not
    // be dereferenced. The plain std::string() gives both branches the same type, so the result is
    // built the same way whether or not a row was found. The language is passed on explicitly;
    // without it LangColumn would fall back to the current language and ignore the one the caller
    // asked for.
    return found == std::end(ToolTipTexts) ? std::string() : LangColumn(*found, language);
}
