// The bilingual texts of the program: tables of rows (key, German, English),
// the two menu caption lists and the caption texts of the controls by number
// (German = Tag, English = Tag + 2000). Pure data and lookups, no Qt.
//
// Texts are UTF-8. Line breaks inside message texts are "\n\r" pairs, kept
// as data; only the message display turns them into breaks.
#pragma once

#include <initializer_list>
#include <string>

#include "core/dial_parameters.h"

// The language of the interface. The one value the program holds; the
// column of the tables (LangIndex), the base of the caption numbers
// (ResTextBase) and the menu's choice (GermanSelected) follow from it.
enum class Language { German = 1, English = 2 };

// The program starts in English.
Language CurrentLanguage();
void SetCurrentLanguage(Language language);
int LangIndex();     // 1 German, 2 English
int ResTextBase();   // 0 German, 2000 English
bool GermanSelected();

struct LangText {
    const char* Key;
    const char* German;
    const char* English;
};

inline constexpr int BoxCaptionCount = 4;
inline constexpr int GeneralTextCount = 29;
inline constexpr int ConstructionLabelCount = 12;
inline constexpr int ConstructionNoteCount = 12;
inline constexpr int MenuTextCount = 11;
inline constexpr int DrawingTextCount = 35;
inline constexpr int HelpTextCount = 17;

extern const LangText BoxCaptions[BoxCaptionCount];
extern const LangText GeneralTexts[GeneralTextCount];
extern const LangText ConstructionLabels[ConstructionLabelCount];
extern const LangText ConstructionNotes[ConstructionNoteCount];
// Texts of the dial drawing window and of the drawing it prints; "%1".."%4"
// stand for numbers filled in by the window.
extern const LangText DrawingTexts[DrawingTextCount];
// Messages and buttons of the help; "%1", "%2" stand for the file and the
// context number.
extern const LangText HelpTexts[HelpTextCount];
extern const char* const MenuTextsGerman[MenuTextCount];   // entries 1..11 at index 0..10
extern const char* const MenuTextsEnglish[MenuTextCount];

// Rows of BoxCaptions by the kind of message box.
enum BoxCaptionRow { BoxWarning = 0, BoxError = 1, BoxInformation = 2, BoxProblem = 3 };

// Rows of DrawingTexts.
enum DrawingTextRow {
    DrawWindowTitle, DrawFaceWidth, DrawFaceHeight, DrawFootCentred, DrawFootX, DrawFootY,
    DrawGnomonLength, DrawPrint, DrawSavePdf, DrawSaveSvg, DrawSheetTitle, DrawSiteLine,
    DrawApparentTime, DrawZoneTime, DrawGnomonLine, DrawStyleLine, DrawStyleParallel,
    DrawStyleOrthogonal, DrawStylePoint, DrawOutsideFace, DrawKeyLine, DrawFaceLine,
    DrawEquinoxLabel, DrawJuneLabel, DrawDecemberLabel, DrawStyleHeightLabel, DrawSheetNumber,
    DrawNoLines, DrawSaveFailed, DrawPdfFilter, DrawSvgFilter, DrawScaleLabel, DrawSheetScaleLabel,
    DrawFootMark, DrawStyleMark
};

// Rows of HelpTexts.
enum HelpTextRow { HelpFileMissingAtStart, HelpFileMissing, HelpFileUnreadable, HelpNoTopic, HelpBack,
                   HelpForward, HelpContents, HelpIndexTab, HelpSearchTab, HelpFind, HelpIndexPrompt,
                   HelpSearchPrompt, HelpNoHits, HelpBackTip, HelpForwardTip, HelpContentsTip, HelpSearchTip };

// The text of `row` in a language, by default the current one. Rows out of
// range, and a language that is neither German nor English, give an empty text.
std::string LangColumn(const LangText& row, Language language = CurrentLanguage());
std::string BoxCaption(int row, Language language = CurrentLanguage());
std::string GeneralText(int row, Language language = CurrentLanguage());
std::string ConstructionLabel(int row, Language language = CurrentLanguage());
std::string ConstructionNote(int row, Language language = CurrentLanguage());
std::string DrawingText(int row, Language language = CurrentLanguage());
std::string HelpText(int row, Language language = CurrentLanguage());

// Row `row` of any bilingual table; empty outside the table. Tables of
// later windows are declared in headers of their own beside this one.
template <int Count>
std::string TextOf(const LangText (&table)[Count], int row, Language language = CurrentLanguage())
{
    if (row < 0 || row >= Count) return {};
    return LangColumn(table[row], language);
}

// The text with "%1", "%2", ... replaced by the values in turn.
std::string FillIn(const std::string& text, std::initializer_list<std::string> values);

// The caption text with number n (a control's Tag + ResTextBase); empty when
// there is no text of that number. At most 255 characters.
std::string CaptionText(int number);

// GeneralTexts rows first..last; empty when last < first.
TextList LangList(int first, int last, Language language = CurrentLanguage());
