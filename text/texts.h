// The bilingual texts of the program: tables of rows (key, German, English),
// the two menu caption lists and the caption texts of the controls by number
// (German = Tag, English = Tag + 2000). Pure data and lookups, no Qt.
//
// Texts are UTF-8. Line breaks inside message texts are "\n\r" pairs, kept
// as data; only the message display turns them into breaks.
#pragma once

#include <string>

#include "core/dial_state.h"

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

extern const LangText BoxCaptions[BoxCaptionCount];
extern const LangText GeneralTexts[GeneralTextCount];
extern const LangText ConstructionLabels[ConstructionLabelCount];
extern const LangText ConstructionNotes[ConstructionNoteCount];
// Texts of the dial drawing window and of the drawing it prints; "%1".."%4"
// stand for numbers filled in by the window.
extern const LangText DrawingTexts[DrawingTextCount];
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

// The text of `row` in the current language (column LangIndex: 1 German,
// 2 English). Rows out of range give an empty text.
std::string LangColumn(const LangText& row);
std::string BoxCaption(int row);
std::string GeneralText(int row);
std::string ConstructionLabel(int row);
std::string ConstructionNote(int row);
std::string DrawingText(int row);

// The caption text with number n (a control's Tag + ResTextBase); empty when
// there is no text of that number. At most 255 characters.
std::string CaptionText(int number);

// Clears LangItems and fills it with GeneralTexts rows first..last in the
// current language; empty when last < first.
const TextList& LangList(int first, int last);

// The user's choice in the Language menu; false at start.
extern bool GermanSelected;

// Applies GermanSelected: LangIndex/ResTextBase := 1/0 (German) or 2/2000.
void ApplyStartLanguage();
