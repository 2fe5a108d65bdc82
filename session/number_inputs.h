// The table of the program's number inputs, a row each: the control and
// the document key, the caption, the range, the format the control shows,
// the start value and the help context. A new number input is a row here
// and its control in a view; the session stores it, the documents keep it
// and the messages name it from this row alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/number_reader.h"

struct SessionInputs;

enum class NumberInput {
    // The hour-line page.
    Latitude, Longitude, ZoneMeridian, Declination, Inclination,
    // The measured lines: the two-line page and the three-line page show the
    // first two lines both, each with its own range and format.
    TwoLineTime1, TwoLineAngle1, TwoLineTime2, TwoLineAngle2,
    ThreeLineTime1, ThreeLineAngle1, ThreeLineTime2, ThreeLineAngle2, ThreeLineTime3, ThreeLineAngle3,
    // The method of equinoxes.
    EquinoxTime1, EquinoxLength1, EquinoxTime2, EquinoxLength2, EquinoxTime3, EquinoxLength3, EquinoxAngle,
    // A cell of the many-line table.
    ManyLineTime, ManyLineAngle,
    // The drawing.
    FaceWidth, FaceHeight, FootX, FootY, GnomonLength, GnomonThickness, PrintOverlap, DrawingYear,
    // The wall measurement.
    MeasLatitude, MeasLongitude, MeasUtcOffset, MeasRodLength,
    // The photo: the rectangle's sides, and the cells of a marked point.
    PhotoRectWidth, PhotoRectHeight, PhotoHour, PhotoX, PhotoY,
};

// A caption in both languages: a control's caption text by its Tag, or a
// row of a bilingual table.
struct CaptionRef {
    int Tag = 0;
    const LangText* Table = nullptr;
    int Row = 0;
};

std::string CaptionOf(const CaptionRef& caption, Language language = CurrentLanguage());

// Decimals of an input shown as the shortest text that reads back exactly.
inline constexpr int ExactDecimals = -1;

struct NumberInputRow {
    NumberInput Id;
    const char* Field;  // the control's objectName; for a table cell, its column's
    // Where the document keeps the value; several rows may show one value,
    // the first of them reads it. Empty for a table cell.
    const char* Part;
    const char* Key;
    CaptionRef Caption;
    NumberRange Range;
    // The hour-line page's own text of the range in its message; empty elsewhere.
    const char* PageRangeText;
    int Width, Decimals;  // the control's text after its check, FormatFixed
    double Start;         // the value at start and after New
    int HelpContext;
    // The value in the inputs; both null for a table cell.
    double (*Get)(const SessionInputs&);
    void (*Set)(SessionInputs&, double);
};

const std::vector<NumberInputRow>& NumberInputs();
const NumberInputRow& RowOf(NumberInput input);
// The row of a control by its objectName; null when it has none.
const NumberInputRow* RowOfField(std::string_view field);

// A value of the input as its control shows it after a check.
std::string ShownNumber(const NumberInputRow& row, double value);

// The caption of the input as a message names it.
std::string InputName(NumberInput input, Language language = CurrentLanguage());

// The full message for a refused entry of `input` (see RefusedNumberMessage),
// with the value that stays in the input's own format.
std::string RefusedInputMessage(NumberInput input, std::string_view typed, const NumberCheck& check,
                                const NumberRange& range, std::optional<double> kept,
                                Language language = CurrentLanguage());
