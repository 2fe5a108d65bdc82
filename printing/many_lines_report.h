// The result sheet of the page "Reconstruction from Many Hour Lines": in
// the style of the other result sheets (centred title, headings at 20 mm,
// lines at 30 mm), with the table of measured lines and their residuals,
// the results, the remarks wrapped to the width of the other reports, and
// the picture of the lines as the page draws it.
// Everything it prints is passed in as plain values.
#pragma once

#include <string>
#include <vector>

#include "core/dial_parameters.h"
#include "printing/canvas.h"
#include "printing/reports.h"
#include "text/texts.h"

struct ManyLinesRow {
    double T = 0, A = 0;
    bool Used = true;
    bool Fitted = false;  // the residuals below belong to a fit
    // Minutes NaN where the fit gives the line no time.
    double ResidualDegrees = 0, ResidualMinutes = 0;
    bool DoesNotFit = false;
};

// A line of the picture: the measured line and the fitted dial's line of
// the same time, both from S.
struct ManyLinesPlotLine {
    double T = 0;         // decimal hours, the line's label
    double Measured = 0;  // degrees from the downward vertical, ccw positive
    double Fitted = 0;
    bool Used = true;
    bool DoesNotFit = false;
};

struct ManyLinesSheet {
    std::string Title;
    std::vector<ManyLinesRow> Rows;
    std::vector<ReportResult> Results;  // caption and value as the page shows them
    TextList Notes;                     // the page's remarks on the answer
    std::vector<ManyLinesPlotLine> Plot;  // the picture; none when empty
};

// The printed lines in order: title, the lines' heading, their column
// heading and one line each, the results' heading, the results, the notes
// (each note one line, as the page holds it).
TextList ManyLinesSheetLines(const ManyLinesSheet& sheet, Language language);

// Prints the sheet and ends the job. Results and notes wider than the
// other reports (177 mm) are wrapped at blanks; when the lines do not fit
// one sheet the rest goes on further sheets under the title again. Below
// them the picture of the lines with its heading and key, on a further
// sheet when less than ManyLinesSmallestPlot is left. Returns the text lines
// as printed (the picture's heading and key included, not its labels).
TextList PrintManyLinesSheet(PrintCanvas& canvas, const ManyLinesSheet& sheet, Language language);

// Size of the picture in page units: as wide as the table, never higher than
// ManyLinesLargestPlot, never lower than ManyLinesSmallestPlot.
inline constexpr int ManyLinesSmallestPlot = 800;
inline constexpr int ManyLinesLargestPlot = 1300;
