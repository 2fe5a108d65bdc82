// The points of a dial drawing for laying it out by hand (DialCoordinatesOf)
// as a list in one language: printed on sheets of any size, and as CSV.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "hour_angles/dial_coordinates.h"
#include "printing/canvas.h"
#include "text/texts.h"

struct CoordinateRow {
    std::string Line;   // "Hour line 9:00"
    std::string Point;  // "end on the last date line"
    double X, Y;        // mm from F, x to the right, y up
};

struct CoordinateList {
    std::string Title;
    TextList Notes;  // the dial, the face, the gnomon and the axes, above the table
    std::array<std::string, 4> Columns;
    // S, both ends of each hour line, the points of each figure-eight, the
    // date lines on the hour lines and figure-eights.
    std::vector<CoordinateRow> Rows;
    std::string PageNumber;           // "Page %1 of %2"
};

// `sun` as for DialCoordinatesOf.
CoordinateList BuildCoordinateList(const DialDrawing& drawing, Language language, const SunYear* sun = nullptr);

// The name of a line of the drawing's calendar: the signs the sun enters on
// it, or its date.
std::string CalendarLineLabel(const DrawnDateLine& line, Language language);

// Millimetres with one decimal and a point, whatever the locale; no "-0.0".
std::string CoordinateText(double mm);

// The header row and one row per point, separated by commas, lines ended by
// CR LF; a field holding a comma, a quote or a line break is quoted. UTF-8.
std::string CoordinateCsv(const CoordinateList& list);

// Prints the list on as many sheets as it needs and ends the job. Each sheet
// carries the title, the column headings and its number; the first also the
// notes, broken into lines that fit the page.
void PrintCoordinateList(PrintCanvas& canvas, const CoordinateList& list);

// Page layout, in page units of 0.1 mm.
inline constexpr int CoordinateMargin = 150;      // left, top and bottom
inline constexpr int CoordinateTextHeight = 40;
inline constexpr int CoordinateTitleHeight = 48;
inline constexpr int CoordinateColumnGap = 60;
