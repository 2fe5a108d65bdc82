// The two printed reports, drawn on any PrintCanvas in page units of 0.1 mm:
// the hour-line table with the construction data, and the one-sheet summary
// of a reconstruction page. The window passes in what only it knows (label
// captions, grid cells); everything else comes from the shared state.
#pragma once

#include <functional>
#include <string>

#include "core/dial_state.h"
#include "printing/canvas.h"

// Face and height of every printed text; the layout needs one width for all
// characters.
inline constexpr const char* ReportFontFamily = "MS Serif";
inline constexpr int ReportFontHeight = 40;
inline constexpr int ReportTitleHeight = 48;

// Nearest integer, an exact half going to the even neighbour.
int RoundHalfEven(double x);

// Text of the hour-line grid at (col, row); row 0 holds the grid's own
// headings, the table starts at row 1.
using GridCellReader = std::function<std::string(int col, int row)>;

// Prints the construction data of the dial (rebuilding ReportLines, which
// keeps the inserted sun-on-dial line afterwards) and the hour-line table,
// on a second sheet when it has more than 28 rows, and ends the job.
// dialTitle is the caption of lUhrtyp2, sunOnCaption that of LSunOn.
void PrintHourLineReport(PrintCanvas& canvas, const std::string& dialTitle,
                         const std::string& sunOnCaption, const GridCellReader& gridCell);

// Caption that the window's control of this name shows at the moment.
using CaptionReader = std::function<std::string(const std::string& controlName)>;

// The summaries of the reconstruction pages: each empties ReportLines and
// fills it with the page's title, inputs (formatted anew from DialData or
// EquinoxData) and the result labels as shown.
void BuildResultLinesTabM1(const CaptionReader& caption);
void BuildResultLinesTabM2(const CaptionReader& caption);
void BuildResultLinesTabM3(const CaptionReader& caption);

// Prints such a summary on one sheet and ends the job: line 0 as the centred
// title, lines 1 to 12 below it.
void PrintResultSheet(PrintCanvas& canvas, const TextList& lines);
