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

bool GermanSelected = false;

namespace {

template <int Count>
std::string Row(const LangText (&table)[Count], int row)
{
    if (row < 0 || row >= Count) return {};
    return LangColumn(table[row]);
}

}  // namespace

std::string LangColumn(const LangText& row)
{
    // Only 1 and 2 name a column of text.
    switch (LangIndex) {
        case 1: return row.German;
        case 2: return row.English;
        default: return {};
    }
}

std::string BoxCaption(int row) { return Row(BoxCaptions, row); }
std::string GeneralText(int row) { return Row(GeneralTexts, row); }
std::string ConstructionLabel(int row) { return Row(ConstructionLabels, row); }
std::string ConstructionNote(int row) { return Row(ConstructionNotes, row); }

const TextList& LangList(int first, int last)
{
    LangItems.clear();
    for (int row = first; row <= last; ++row) LangItems.push_back(GeneralText(row));
    return LangItems;
}

void ApplyStartLanguage()
{
    if (GermanSelected) {
        LangIndex = 1;
        ResTextBase = 0;
    } else {
        LangIndex = 2;
        ResTextBase = 2000;
    }
}
