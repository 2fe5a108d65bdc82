/*
 * Checks the German and English texts of the program: that none is missing, that their bytes, line
 * breaks and blanks are as intended, and that the accessors pick the right language. The row
 * tables are listed once in Tables and walked by loops; menu entries and numbered captions are
 * stored differently and are handled beside them. AllTexts joins the three sources for the checks
 * on encoding and line breaks. Rows that may break a general rule are named in sets of table name
 * and row number. Most accessors read the current language, so a test sets it before it calls
 * them.
 */
#include "text/texts.h"
#include "text/document_texts.h"
#include "text/drawing_export_texts.h"
#include "text/gnomon_sheet_texts.h"
#include "text/file_texts.h"
#include "text/wall_measure_texts.h"
#include "text/drawing_calendar_texts.h"
#include "text/many_lines_texts.h"
#include "text/photo_texts.h"
#include "text/precision_texts.h"
#include "text/input_texts.h"
#include "text/input_table_texts.h"
#include "text/value_texts.h"
#include "text/shadow_texts.h"
#include "text/cli_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The current language is shared by all accessors and several tests change it. Setting it on both
// sides gives each test the same start, and TearDown also runs when an ASSERT has ended the test
// early.
class Texts : public ::testing::Test {
protected:
    void SetUp() override { SetCurrentLanguage(Language::English); }
    void TearDown() override { SetCurrentLanguage(Language::English); }
};

// One text table seen in two ways: Rows is the stored data with both languages, Get the accessor
// that returns the text in the current language.
struct Table {
    // Used in failure messages and also as the key in the sets of exceptions, so a name changed
    // here has to be changed there too.
    const char* Name;
    const LangText* Rows;
    int Count;
    // A plain function pointer, which a lambda converts to only when it captures nothing.
    std::string (*Get)(int);
};

// The loops over tables see just what is listed here, so a new table needs an entry to be covered
// by the checks on keys, empty rows, encoding and accessors.
const Table Tables[] = {
    {"BoxCaptions", BoxCaptions, BoxCaptionCount, [](int row) { return BoxCaption(row); }},
    {"GeneralTexts", GeneralTexts, GeneralTextCount, [](int row) { return GeneralText(row); }},
    {"ConstructionLabels", ConstructionLabels, ConstructionLabelCount, [](int row) { return ConstructionLabel(row); }},
    {"ConstructionNotes", ConstructionNotes, ConstructionNoteCount, [](int row) { return ConstructionNote(row); }},
    {"DrawingTexts", DrawingTexts, DrawingTextCount, [](int row) { return DrawingText(row); }},
    {"HelpTexts", HelpTexts, HelpTextCount, [](int row) { return HelpText(row); }},
    {"ExportTexts", ExportTexts, ExportTextCount, [](int row) { return TextOf(ExportTexts, row); }},
    {"GnomonTexts", GnomonTexts, GnomonTextCount, [](int row) { return TextOf(GnomonTexts, row); }},
    {"WallMeasureTexts", WallMeasureTexts, WallMeasureTextCount, [](int row) { return TextOf(WallMeasureTexts, row); }},
    {"CalendarTexts", CalendarTexts, CalendarTextCount, [](int row) { return TextOf(CalendarTexts, row); }},
    {"ManyLinesTexts", ManyLinesTexts, ManyLinesTextCount, [](int row) { return TextOf(ManyLinesTexts, row); }},
    {"PrecisionTexts", PrecisionTexts, PrecisionTextCount, [](int row) { return TextOf(PrecisionTexts, row); }},
    {"DocumentTexts", DocumentTexts, DocumentTextCount, [](int row) { return TextOf(DocumentTexts, row); }},
    {"InputTexts", InputTexts, InputTextCount, [](int row) { return TextOf(InputTexts, row); }},
    {"ValueTexts", ValueTexts, ValueTextCount, [](int row) { return TextOf(ValueTexts, row); }},
    {"PhotoTexts", PhotoTexts, PhotoTextCount, [](int row) { return TextOf(PhotoTexts, row); }},
    {"ShadowTexts", ShadowTexts, ShadowTextCount, [](int row) { return TextOf(ShadowTexts, row); }},
    {"FileTexts", FileTexts, FileTextCount, [](int row) { return TextOf(FileTexts, row); }},
    {"CliTexts", CliTexts, CliTextCount, [](int row) { return TextOf(CliTexts, row); }},
    {"InputTableTexts", InputTableTexts, InputTableTextCount, [](int row) { return TextOf(InputTableTexts, row); }},
};

// Every caption number in use: German at Tag, English at Tag + 2000.
const int CaptionTags[] = {1,  3,  4,  5,  20, 21, 22, 23, 24, 25,  26,  27,  30,  31,  32,  33,  34,  35,
                           36, 37, 38, 39, 40, 42, 43, 44,  45,  47,  48,  49,  50,  51,  52,  53,
                           55, 56, 57, 60, 100, 101, 102, 110, 111, 112, 113, 114, 115, 116, 117, 118};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int more;
        unsigned int cp;
        // ASCII bytes stand alone and need no further check.
        if (c < 0x80) { ++i; continue; }
        // The lead byte gives the number of bytes to follow and the top bits of the code point. C0
        // and C1 could only start overlong forms, 80 to BF are continuation bytes, and F5 and
        // above lie past U+10FFFF, so these all end in the last branch.
        if (c >= 0xC2 && c <= 0xDF) { more = 1; cp = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { more = 2; cp = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { more = 3; cp = c & 0x07; }
        else return false;
        // The last byte of the sequence is at i + more. A text cut off inside a character is
        // refused here, before the loop reads past its end: for a lone C3, 0 + 1 >= 1.
        if (i + more >= s.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits. For C3 A4 the lead gives 3, and 3 * 64 + 36 is
            // 228, which is U+00E4, "ä".
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms of three and four bytes, such as E0 80 80. Two bytes need no such test,
        // because the smallest lead let through, C2, already gives 0x80.
        if ((more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000)) return false;
        // The lead byte alone cannot rule these out: ED A0 80 decodes to U+D800, a surrogate, and
        // F4 90 80 80 to 0x110000, just past the end of Unicode.
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        i += more + 1;
    }
    return true;
}

// Every text the program holds, with a name for failure messages.
std::vector<std::pair<std::string, std::string>> AllTexts()
{
    // Holds copies in both languages, taken from the stored rows and not through Get, so the
    // result does not depend on the current language.
    std::vector<std::pair<std::string, std::string>> all;
    for (const Table& t : Tables) {
        for (int r = 0; r < t.Count; ++r) {
            const std::string where = std::string(t.Name) + " row " + std::to_string(r);
            all.emplace_back(where + " German", t.Rows[r].German);
            all.emplace_back(where + " English", t.Rows[r].English);
        }
    }
    for (int i = 0; i < MenuTextCount; ++i) {
        // Menu entries are counted from 1 in the names, while the arrays start at 0.
        all.emplace_back("MenuTextsGerman " + std::to_string(i + 1), MenuTextsGerman[i]);
        all.emplace_back("MenuTextsEnglish " + std::to_string(i + 1), MenuTextsEnglish[i]);
    }
    // Runs well past both caption ranges, 1 to 118 and 2001 to 2118, so that a caption under an
    // unexpected number is examined too.
    for (int n = -10; n <= 4200; ++n) {
        const std::string text = CaptionText(n);
        // An empty result means that the number has no caption. A missing caption is therefore not
        // noticed here but in the test that compares the numbers found with the tags.
        if (!text.empty()) all.emplace_back("caption " + std::to_string(n), text);
    }
    return all;
}

// The key of a row is its own index written in decimal, so row 0 has the key "0". A row that is
// inserted, dropped or swapped shows up as a key that does not match its place.
TEST_F(Texts, EveryTableRowIsPresentWithItsKeyInOrder)
{
    // A dropped row would leave the last rows zero-filled (null texts) and
    // shift the keys.
    for (const Table& t : Tables) {
        for (int r = 0; r < t.Count; ++r) {
            SCOPED_TRACE(std::string(t.Name) + " row " + std::to_string(r));
            // ASSERT and not EXPECT, because the key is made into a std::string below, which must
            // not be done with a null pointer.
            ASSERT_NE(t.Rows[r].Key, nullptr);
            ASSERT_NE(t.Rows[r].German, nullptr);
            ASSERT_NE(t.Rows[r].English, nullptr);
            EXPECT_EQ(std::string(t.Rows[r].Key), std::to_string(r));
        }
    }
    for (int i = 0; i < MenuTextCount; ++i) {
        ASSERT_NE(MenuTextsGerman[i], nullptr);
        ASSERT_NE(MenuTextsEnglish[i], nullptr);
    }
    // The sizes are written out because the loops above follow the counts and would accept a table
    // that has become shorter along with its count. Adding a row to one of these tables means
    // changing its number here.
    EXPECT_EQ(std::size(BoxCaptions), 4u);
    EXPECT_EQ(std::size(GeneralTexts), 29u);
    EXPECT_EQ(std::size(ConstructionLabels), 12u);
    EXPECT_EQ(std::size(ConstructionNotes), 12u);
    EXPECT_EQ(std::size(MenuTextsGerman), 11u);
    EXPECT_EQ(std::size(MenuTextsEnglish), 11u);
}

// A row has to be empty in both languages or in neither. A text left out in one language only
// fails one of the two comparisons.
TEST_F(Texts, OnlyTheIntendedRowsAreEmpty)
{
    const std::set<std::pair<std::string, int>> emptyRows = {
        {"GeneralTexts", 28}, {"ConstructionNotes", 8}, {"ConstructionNotes", 9}, {"ConstructionNotes", 11}};
    for (const Table& t : Tables) {
        for (int r = 0; r < t.Count; ++r) {
            SCOPED_TRACE(std::string(t.Name) + " row " + std::to_string(r));
            const bool shouldBeEmpty = emptyRows.count({t.Name, r}) > 0;
            EXPECT_EQ(std::strlen(t.Rows[r].German) == 0, shouldBeEmpty);
            EXPECT_EQ(std::strlen(t.Rows[r].English) == 0, shouldBeEmpty);
        }
    }
    for (int i = 0; i < MenuTextCount; ++i) {
        EXPECT_GT(std::strlen(MenuTextsGerman[i]), 0u) << "menu entry " << i + 1;
        EXPECT_GT(std::strlen(MenuTextsEnglish[i]), 0u) << "menu entry " << i + 1;
    }
}

// One expected row. Table is only a label for messages; the text itself is fetched through Get
// with Row.
struct SampleRow {
    const char* Table;
    std::string (*Get)(int);
    int Row;
    const char* German;
    const char* English;
};

// Rows with the characters that are easy to get wrong: line breaks (line
// feed before carriage return), umlauts, the acute accent, padding blanks.
const SampleRow SampleRows[] = {
    {"GeneralTexts", [](int row) { return GeneralText(row); }, 1, " Grad", " deg "},
    {"GeneralTexts", [](int row) { return GeneralText(row); }, 9, " Uhr", " o\xC2\xB4" "clock"},
    {"GeneralTexts", [](int row) { return GeneralText(row); }, 11, " sind bei Sonnenuhren \n\r", " are not allowed in sundials \n\r"},
    {"GeneralTexts", [](int row) { return GeneralText(row); }, 14,
     "Längengradkorrektur nicht möglich!\n\r\rDer Stundenwinkel von 12 ist dann ",
     "longitude correction !\n\r\rHour angle of 12 o´clock is "},
    {"GeneralTexts", [](int row) { return GeneralText(row); }, 20,
     "Eingabefehler !\n\rDer zulässige Bereich ist überschritten.\n\rDer zulässige Bereich ist ",
     "Sorry Input Error!\n\rThe value is out of range.\n\rAllowed values within "},
    {"GeneralTexts", [](int row) { return GeneralText(row); }, 23, "Ein Rechenfehler ist aufgetreten.\n\rSind die Eingbewerte richtig?",
     "An Error ocurred!\n\rDid you use correct input values?"},
    {"GeneralTexts", [](int row) { return GeneralText(row); }, 24, "L\xC3\xB6sung :", "Solution :"},
    {"BoxCaptions", [](int row) { return BoxCaption(row); }, BoxError, "Gnolvane  -  Fehler!", "Gnolvane - Error!"},
    {"BoxCaptions", [](int row) { return BoxCaption(row); }, BoxProblem, "Gnolvane  -  Problem!", "Gnolvane  -  Problem!"},
    {"ConstructionLabels", [](int row) { return ConstructionLabel(row); }, 2, "     Deklination der Uhr (Süd-Abweichung):",
     "     Declination of dial (in degrees)    :"},
    {"ConstructionLabels", [](int row) { return ConstructionLabel(row); }, 5, "     Durchstosspunkt des Polstabes       : S(",
     "     Intersection of style and dial face : S("},
    {"ConstructionNotes", [](int row) { return ConstructionNote(row); }, 0,
     "*  Die Richtung der Substilare wird im Schnittpunkt der Stundenlinien",
     "*  The angle of the sub-style is measured counterclockwise from the "},
    {"ConstructionNotes", [](int row) { return ConstructionNote(row); }, 10, "  Gnolvane", " Sunvelle"},
    {"DrawingTexts", [](int row) { return DrawingText(row); }, DrawPrint, "Drucken 1:1...", "Print 1:1..."},
};

// The language is switched before each call because Get returns the text in the current one. The
// comparison is by content, with leading, trailing and doubled blanks counting.
TEST_F(Texts, SampleRowsHoldTheirExactTextInBothLanguages)
{
    for (const SampleRow& s : SampleRows) {
        SCOPED_TRACE(std::string(s.Table) + " row " + std::to_string(s.Row));
        SetCurrentLanguage(Language::German);
        EXPECT_EQ(s.Get(s.Row), s.German);
        SetCurrentLanguage(Language::English);
        EXPECT_EQ(s.Get(s.Row), s.English);
    }
}

// The sample rows write many umlauts as plain characters, so a source file read in the wrong
// encoding could change the expected and the stored text alike. Escaped bytes do not depend on
// that encoding.
TEST_F(Texts, SpecialCharactersAreTheIntendedBytes)
{
    EXPECT_EQ(std::string(GeneralTexts[9].English), std::string("\x20\x6F\xC2\xB4\x63\x6C\x6F\x63\x6B"));
    // The word has 19 letters but 20 bytes, since "ä" takes two.
    EXPECT_EQ(std::string(GeneralTexts[14].German).substr(0, 20), std::string("L\xC3\xA4ngengradkorrektur"));
    // The literal is split because "d" is a hexadecimal digit and would otherwise be read as part
    // of the escape before it.
    EXPECT_NE(std::string(ConstructionLabels[2].German).find("S\xC3\xBC" "d-Abweichung"), std::string::npos);
    const std::string row14 = GeneralTexts[14].English;
    const std::size_t breakAt = row14.find('!');
    ASSERT_NE(breakAt, std::string::npos);
    // One line feed followed by two carriage returns, the form the line break test must also let
    // through.
    EXPECT_EQ(row14.substr(breakAt + 1, 3), std::string("\x0A\x0D\x0D"));
    EXPECT_NE(std::string(GeneralTexts[17].German).find("\xC3\xBC"), std::string::npos);
}

// Looks at each break from both sides, so a line feed without its carriage return and a carriage
// return without a line feed are both found.
TEST_F(Texts, LineBreaksAreLineFeedThenCarriageReturn)
{
    // A line feed is always followed by a carriage return, and a carriage
    // return never starts a break: "\r\n" would be the wrong order.
    for (const auto& [where, text] : AllTexts()) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\r') << where;
            }
            // A carriage return may follow another one, so "\n\r\r" passes: the first has the line
            // feed before it, the second the first. At the very start of a text there is nothing
            // before it, and the check fails.
            if (text[i] == '\r') {
                EXPECT_TRUE(i > 0 && (text[i - 1] == '\n' || text[i - 1] == '\r')) << where;
            }
        }
    }
}

TEST_F(Texts, EveryTextIsValidUtf8WithoutTabsOrOtherControls)
{
    const auto all = AllTexts();
    // Keeps the loop from passing on a list that has come out nearly empty.
    ASSERT_GT(all.size(), 200u);
    for (const auto& [where, text] : all) {
        EXPECT_TRUE(IsValidUtf8(text)) << where;
        for (char c : text) {
            // Where char is signed, bytes from 0x80 on are negative. Without the conversion each
            // byte of an umlaut would count as below 0x20 and be reported as a control.
            const unsigned char u = static_cast<unsigned char>(c);
            EXPECT_FALSE(u < 0x20 && c != '\n' && c != '\r') << where << " holds control " << int(u);
            EXPECT_NE(u, 0x7F) << where;
        }
    }
}

// Works in both directions: a row that reads the same in both languages must be listed, and a
// listed row must really be the same. An untranslated row is found this way, and so is an entry
// that became outdated after a translation changed.
TEST_F(Texts, GermanAndEnglishDifferExceptWhereTheyReadTheSame)
{
    // The four rows that are meant to be empty belong here as well, since two empty texts are
    // equal.
    const std::set<std::pair<std::string, int>> same = {{"BoxCaptions", 2},
                                                        {"BoxCaptions", 3},
                                                        {"GeneralTexts", 28},
                                                        {"ConstructionNotes", 8},
                                                        {"ConstructionNotes", 9},
                                                        {"ConstructionNotes", 11},
                                                        {"DrawingTexts", DrawScaleLabel},
                                                        {"DrawingTexts", DrawFootMark},
                                                        {"DrawingTexts", DrawStyleMark},
                                                        {"HelpTexts", HelpFileMissingAtStart},
                                                        {"HelpTexts", HelpIndexTab},
                                                        {"ExportTexts", ExpColumnX},
                                                        {"ExportTexts", ExpColumnY},
                                                        {"GnomonTexts", GnoBase},
                                                        {"WallMeasureTexts", MeasPrintX},
                                                        {"WallMeasureTexts", MeasPrintY},
                                                        {"WallMeasureTexts", MeasPrintX1},
                                                        {"WallMeasureTexts", MeasPrintY1},
                                                        {"WallMeasureTexts", MeasPrintX2},
                                                        {"WallMeasureTexts", MeasPrintY2},
                                                        {"CalendarTexts", CalCardValue},
                                                        {"ShadowTexts", ShLitSpanSeparator},
                                                        {"ShadowTexts", ShFitStandardError},
                                                        {"ShadowTexts", ShFitSummary},
                                                        {"PhotoTexts", PhotoKindS},
                                                        {"ManyLinesTexts", ManyApplyChange}};
    for (const Table& t : Tables) {
        for (int r = 0; r < t.Count; ++r) {
            SCOPED_TRACE(std::string(t.Name) + " row " + std::to_string(r));
            // One side is made a std::string so that the characters are compared and not the two
            // addresses.
            const bool equal = std::string(t.Rows[r].German) == t.Rows[r].English;
            EXPECT_EQ(equal, same.count({t.Name, r}) > 0);
        }
    }
    // Menu entry 11 is the left-over "?" in both lists.
    for (int i = 0; i < MenuTextCount; ++i) {
        const bool equal = std::string(MenuTextsGerman[i]) == MenuTextsEnglish[i];
        EXPECT_EQ(equal, i == 10) << "menu entry " << i + 1;
    }
    for (int tag : CaptionTags) {
        // Captions have no exceptions. A tag missing in both languages fails too, as both lookups
        // then give the same empty text.
        EXPECT_NE(CaptionText(tag), CaptionText(tag + 2000)) << "caption tag " << tag;
    }
}

// Spot checks of exact entries, with their padding blanks and the "&" marks. The numbers count
// from 1, so entry 9 is at index 8.
TEST_F(Texts, MenuEntries)
{
    struct Entry {
        int Number;
        const char* German;
        const char* English;
    };
    const Entry entries[] = {
        {1, "  &Datei   ", "   &Files    "},
        {9, "Deutsch", " &German"},
        {10, "&About", " &About"},
        {11, "?", "?"},
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(std::string(MenuTextsGerman[e.Number - 1]), e.German) << "entry " << e.Number;
        EXPECT_EQ(std::string(MenuTextsEnglish[e.Number - 1]), e.English) << "entry " << e.Number;
    }
}

// Besides real captions, this asks for numbers that have none: gaps between tags (28, 29), the
// places before the first tag of each language (0, 2000), one past the last (2119), a negative
// number, and 4001, which is tag 1 with the language offset added twice. These have to give an
// empty text.
TEST_F(Texts, CaptionTextsByNumber)
{
    struct Case {
        int Number;
        const char* Text;
    };
    const Case cases[] = {
        {1, " &Berechnung"},
        {2001, " Start &Calculation"},
        {28, ""},
        {2028, ""},
        {42, " Winkel der Stundenlinien "},
        {2042, " Angles of Hour-Lines "},
        {60, "Die Berechnungen werden für nördliche geogr. Breiten ausgeführt!"},
        {2060, "The calculations are always done for Northern latitudes!"},
        {118, "a3=Winkel v. Stundenlinie 3:"},
        {2118, "a3 = Angle of hour-line 3 : "},
        {2056, "(where the 12 o'clock line is not vertical)"},
        {45, "  Methode \xC3\x84quinoktien  "},
        {29, ""},
        {0, ""},
        {-1, ""},
        {2000, ""},
        {2119, ""},
        {4001, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptionText(c.Number), c.Text) << "number " << c.Number;
    }
}

// The two sets must be equal, so both a missing caption and one under a number not listed in the
// tags are found. The 50 tags make 100 expected numbers.
TEST_F(Texts, CaptionTextsExistExactlyForTheTagsInBothLanguages)
{
    // Also guards the order of the table, which the lookup relies on.
    std::set<int> expected;
    for (int tag : CaptionTags) {
        expected.insert(tag);
        expected.insert(tag + 2000);
    }
    std::set<int> found;
    for (int n = -100; n <= 6000; ++n) {
        const std::string text = CaptionText(n);
        if (!text.empty()) found.insert(n);
        // The size is in bytes, so an umlaut counts as two.
        EXPECT_LE(text.size(), 255u) << "number " << n;
    }
    EXPECT_EQ(found, expected);
}

// Tests both ends of each table in each language: one before the first row, one past the last, and
// the last row itself, which must still be reachable.
TEST_F(Texts, AccessorsFollowLangIndexAndGiveEmptyOutsideTheTable)
{
    SetCurrentLanguage(Language::German);
    EXPECT_EQ(GeneralText(6), "Horizontale Sonnenuhr");
    SetCurrentLanguage(Language::English);
    EXPECT_EQ(GeneralText(6), "Horizontal Sundial");
    // The numbers of the two languages, 1 for German and 2 for English.
    for (int lang : {1, 2}) {
        SetCurrentLanguage(static_cast<Language>(lang));
        for (const Table& t : Tables) {
            EXPECT_EQ(t.Get(-1), "") << t.Name;
            EXPECT_EQ(t.Get(t.Count), "") << t.Name;
            // LangColumn takes the column of the current language from the stored row, so the
            // accessor is held against the data and not against a text copied into the test.
            EXPECT_EQ(t.Get(t.Count - 1), LangColumn(t.Rows[t.Count - 1])) << t.Name;
        }
    }
    // No language column outside 1..2.
    EXPECT_EQ(GeneralText(0, static_cast<Language>(0)), "");
    EXPECT_EQ(GeneralText(0, static_cast<Language>(3)), "");
}

// Rows 6 to 8 with both ends included give three names. The language is passed in and has to win
// over the current one, which the fixture has set to English; the German case shows this.
TEST_F(Texts, LangListFillsTheDialTypeNames)
{
    struct Case {
        std::uint8_t Lang;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {1, {"Horizontale Sonnenuhr", "Vertikale Sonnenuhr", "Inklinierende Sonnenuhr"}},
        {2, {"Horizontal Sundial", "Vertical Sundial", "Inclining Sundial"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LangList(6, 8, static_cast<Language>(c.Lang)), c.Expected) << "LangIndex " << int(c.Lang);
    }
}

// The normal order is tried first, so that an empty result for 8 to 6 comes from the reversed
// bounds and not from rows that yield nothing. Equal bounds give exactly one row.
TEST_F(Texts, LangListWithLastBeforeFirstIsEmpty)
{
    SetCurrentLanguage(Language::English);
    ASSERT_EQ(LangList(6, 8).size(), 3u);
    EXPECT_TRUE(LangList(8, 6).empty());
    EXPECT_EQ(LangList(7, 7), TextList{"Vertical Sundial"});
}

// Compares the different ways of asking for the language after each switch, so that none of them
// can keep a value of its own.
TEST_F(Texts, EverythingLanguageDependentFollowsTheOneLanguage)
{
    struct Case {
        Language Lang;
        bool German;
        int Index;
        int Base;
    };
    // English comes twice, so the way back from German is tested as well as the way there.
    const Case cases[] = {{Language::English, false, 2, 2000}, {Language::German, true, 1, 0},
                          {Language::English, false, 2, 2000}};
    for (const Case& c : cases) {
        SetCurrentLanguage(c.Lang);
        EXPECT_EQ(GermanSelected(), c.German) << c.Index;
        EXPECT_EQ(LangIndex(), c.Index);
        EXPECT_EQ(ResTextBase(), c.Base) << c.Index;
        // The base picks the caption texts of the same language as the tables.
        EXPECT_EQ(CaptionText(1 + ResTextBase()), LangColumn({"", " &Berechnung", " Start &Calculation"}));
    }
}

// Uses TEST without the fixture, whose SetUp would set English first and hide the value under
// test.
TEST(TextsStart, TheProgramStartsInEnglish)
{
    // ctest runs each test in a process of its own, so this is the start value.
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_FALSE(GermanSelected());
}

// The number in a mark selects the value, not its position in the text, so "%2 before %1" turns
// the two around. Values put in are not searched for marks again.
TEST(FillIn, NumberedPlacesTakeTheValuesOnce)
{
    EXPECT_EQ(FillIn("Help file %1 not found!", {"/x/Gnolvane_e.chm"}), "Help file /x/Gnolvane_e.chm not found!");
    EXPECT_EQ(FillIn("%2 before %1", {"a", "b"}), "b before a");
    // A value that holds a place mark stays as it is; a mark without a value too.
    EXPECT_EQ(FillIn("%1 and %2", {"%2", "x"}), "%2 and x");
    // Neither "%3", with only one value given, nor a "%" without a number is a place to fill, so
    // the text comes back unchanged.
    EXPECT_EQ(FillIn("%3 %", {"a"}), "%3 %");
}

}  // namespace
