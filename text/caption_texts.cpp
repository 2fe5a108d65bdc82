// The caption texts of the controls by number: German at the control's
// Tag, English at Tag + 2000. Tag 28 has no text on purpose: its label is
// filled by the dial-type handler instead.
#include <algorithm>
#include <cstddef>
#include <iterator>

#include "text/texts.h"

namespace {

// One caption in one language. The German and English texts of a control are two separate entries
// 2000 apart, so a new caption needs both, each at its sorted place. Text points to a string
// literal, which lives as long as the program, so nothing has to be freed.
struct CaptionEntry {
    int Number;
    const char* Text;
};

// Sorted by number for the binary search below.
constexpr CaptionEntry CaptionTexts[] = {
    {1, " &Berechnung"},
    {3, " &Drucken..."},
    {4, "Zeichnung..."},
    {5, "&Kopieren"},
    {20, "Stundenangaben in Dezimalwerten!"},
    {21, "Gradangaben als Dezimalzahl !"},
    {22, "Stundenangaben als Dezimalzahl!"},
    {23, "(berechnet Konstruktionsdaten einer Sonnenuhr)"},
    {24, "(berechnet die Winkel der Stundenlinien)"},
    {25, "Vertikale Sonnenuhr ohne Längengrad-Korrektur"},
    {26, "Vertikale Sonnenuhr mit Längengrad-Korrektur"},
    {27, "eps=Winkel der Äquinoktiallinie :"},
    {30, "Geogr. Breite :"},
    {31, "Geogr. Länge :"},
    {32, "Zonenmeridian:"},
    {33, "östl. Längen sind negativ!"},
    {34, "Sonnenuhr mit Längengrad-Korrektur"},
    {35, "Stundenlinien Anfang"},
    {36, "Stundenlinien Ende"},
    {37, "Zeitintervall"},
    {38, "&Wandabweichung"},
    {39, "&Inklination der SU"},
    {40, "  Art der Sonnenuhr  "},
    {42, " Winkel der Stundenlinien "},
    {43, "Sonnenuhr ohne Längengrad-Korrektur "},
    {44, "Sonnenuhr mit Längengrad-Korrektur "},
    {45, "  Methode Äquinoktien  "},
    {47, "Winkel von Vertikalrichtung zur Stundenlinie angeben"},
    {48, "(positiv entgegen Uhrzeigersinn)"},
    {49, "Sonne über dem Zifferblatt: "},
    {50, "Wandabweichung :       "},
    {51, "Längengrad-Korrektur : "},
    {52, "Geogr. Breite der SU : "},
    {53, "Schatten auf Substilare um:"},
    {55, "Sonnenuhren mit Längengrad-Korrektur"},
    {56, "    (12-Uhr Linie ist nicht lotrecht)"},
    {57, "  in Tabellenblatt 3 berechnen !"},
    {60, "Die Berechnungen werden für nördliche geogr. Breiten ausgeführt!"},
    {100, "Für die neueste Programmversion :"},
    {101, "berechnet die Winkel der Stundenlininen ebener Polstab-Sonnenuhren oder"},
    {102, "  aus gegebenen Stundenlinien-Winkeln die Daten vertikaler Sonnenuhren"},
    {110, "t1=Zeit von Stundenlinie 1: "},
    {111, "s1=Länge v. Stundenlinie 1: "},
    {112, "t2=Zeit von Stundenlinie 2: "},
    {113, "s2=Länge v. Stundenlinie 2: "},
    {114, "t3=Zeit von Stundenlinie 3: "},
    {115, "s3=Länge v. Stundenlinie 3: "},
    {116, "a1=Winkel v. Stundenlinie 1:"},
    {117, "a2=Winkel v. Stundenlinie 2:"},
    {118, "a3=Winkel v. Stundenlinie 3:"},
    {2001, " Start &Calculation"},
    {2003, "  &Print..."},
    {2004, "Drawing..."},
    {2005, "&Copy"},
    {2020, "All input times in decimal hours !"},
    {2021, "Degrees in decimal degrees !"},
    {2022, "All times in decimal hours !"},
    {2023, "(recalculates construction data  of sundials )"},
    {2024, "(calculates angles of hour-lines)"},
    {2025, "Vertical Sundial without Longitude Correction"},
    {2026, "Vertical Sundial with Longitude Correction"},
    {2027, "eps = Angle of Equinoctial line :"},
    {2030, "Latitude :"},
    {2031, "Longitude :"},
    {2032, "Zone nmeridian:"},
    {2033, "Eastern longitudes are negative!"},
    {2034, "Sundial shows longitude correction"},
    {2035, "Start hour-lines at :"},
    {2036, "Last hour-line at :"},
    {2037, "Time interval :"},
    {2038, "Sundial declination :"},
    {2039, "Sundial inclination :"},
    {2040, "  Type of sundial  "},
    {2042, " Angles of Hour-Lines "},
    {2043, " Sundial without Longitude Correction "},
    {2044, " Sundial with Longitude Correction "},
    {2045, " Method Equinoxes  "},
    {2047, "All angles  are measured from the vertical line"},
    {2048, "(counterclockwise is positive ! )"},
    {2049, "Sun above Sundial Plane :"},
    {2050, "Wall deviation :       "},
    {2051, "Longitude Correction : "},
    {2052, "Latitude of Sundial :  "},
    {2053, "Shadow on Substyle at: "},
    {2055, "For sundials with longitude correction"},
    {2056, "(where the 12 o'clock line is not vertical)"},
    {2057, "please choose tabsheet number 3 !"},
    {2060, "The calculations are always done for Northern latitudes!"},
    {2100, "For the newest version goto"},
    {2101, "     calculates the angles of hour-lines in plane sundials with polar style"},
    {2102, "     or from given hour-lines angles construction data of vertical sundials"},
    {2110, "t1 = Time of hour-line 1 :  "},
    {2111, "s1 = Length of hour-line 1: "},
    {2112, "t2 = Time of hour-line 2 :  "},
    {2113, "s2 = Length of hour-line 2: "},
    {2114, "t3 = Time of hour-line 3 :  "},
    {2115, "s3 = Length of hour-line 3: "},
    {2116, "a1 = Angle of hour-line 1 : "},
    {2117, "a2 = Angle of hour-line 2 : "},
    {2118, "a3 = Angle of hour-line 3 : "},
};

// Runs during compilation, which takes a std::is_sorted that is constexpr, as it is from C++20 on.
// Equal neighbours count as sorted; the lookup would then find the first of them.
constexpr bool SortedByNumber()
{
    return std::is_sorted(std::begin(CaptionTexts), std::end(CaptionTexts),
                          [](const CaptionEntry& a, const CaptionEntry& b) { return a.Number < b.Number; });
}
// An entry out of place stops the build. At run time the binary search could pass it by and return
// an empty caption for a number that is in the table.
static_assert(SortedByNumber(), "caption texts must stay sorted by number");

// A caption holds at most 255 characters (the size of the toolkit's caption
// buffer); the cut never splits a UTF-8 sequence.
constexpr std::size_t MaxCaptionChars = 255;

// Copies up to maxChars characters, counted as UTF-8 code points and not as bytes. "Länge" cut to
// 2 gives "Lä", which is three bytes long. The text must be non-null and end in a zero byte; a
// limit of 0 gives an empty string.
std::string CutToChars(const char* text, std::size_t maxChars)
{
    std::string result;
    std::size_t chars = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        // Continuation bytes have the form 10xxxxxx. In "ä", bytes C3 A4, the first masks to 0xC0
        // and starts a character, the second to 0x80 and belongs to it.
        const bool startsChar = (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
        // Only a starting byte raises the count, and the loop ends before that byte is copied. The
        // continuation bytes of the last character allowed have been copied by then, so it stays
        // whole.
        if (startsChar && ++chars > maxChars) break;
        result.push_back(*p);
    }
    return result;
}

}  // namespace

// The language is part of the number: callers add ResTextBase(), 0 for German or 2000 for English,
// to the control's tag. A number without an entry gives an empty string and no error.
std::string CaptionText(int number)
{
    // Finds the first entry whose number is not below the one asked for, which need not be a
    // match: 28 leads to the entry for 30, and 2119 to the end of the table.
    const auto it = std::lower_bound(std::begin(CaptionTexts), std::end(CaptionTexts), number,
                                     [](const CaptionEntry& e, int n) { return e.Number < n; });
    // The test for the end has to come first, because there is no entry to read there. The
    // comparison then turns a near miss, such as 30 for 28, into an empty result.
    if (it == std::end(CaptionTexts) || it->Number != number) return {};
    return CutToChars(it->Text, MaxCaptionChars);
}
