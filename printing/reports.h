// The two printed reports, drawn on any PrintCanvas in page units of 0.1 mm:
// the hour-line table with the construction data, and the one-sheet summary
// of a reconstruction page. Everything they print is passed in as plain values.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/dial_parameters.h"
#include "hour_angles/dial_angles.h"
#include "printing/canvas.h"
#include "text/texts.h"

// Face and height of every printed text; the layout needs one width for all
// characters.
inline constexpr const char* ReportFontFamily = "MS Serif";
inline constexpr int ReportFontHeight = 40;
inline constexpr int ReportTitleHeight = 48;

// Breaks a text at blanks into lines no wider than `width` page units in the
// canvas's font; a word wider than that stands on a line of its own. An
// empty text is one empty line.
TextList WrapWords(PrintCanvas& canvas, const std::string& text, int width);

// Text of the hour-line grid at (col, row); row 0 holds the grid's own
// headings, the table starts at row 1.
using GridCellReader = std::function<std::string(int col, int row)>;

// The hour-line table laid out as the page's grid shows it, and as the
// printout and the CSV take it: time and angle of each of four groups in
// columns 3g and 3g + 1 (columns 2, 5, 8 are narrow gaps), row 0 the
// headings. An hour takes a row; in steps of 10 minutes two, the second
// with " " in column 0. A line the sun never reaches shows "  -----  ".
class HourLineGrid {
public:
    static constexpr int Columns = 11;
    static constexpr int Rows = 47;

    // Empty, as before the first calculation.
    HourLineGrid();
    HourLineGrid(const DialAngleSet& angles, int startHour, int intervalIndex, Language language);

    const std::string& Cell(int column, int row) const;
    GridCellReader Reader() const;

private:
    void Set(int column, int row, std::string text);

    std::vector<std::string> cells_;
};

struct HourLineReport {
    std::string DialTitle;       // as the page's title shows it
    std::string SunOnCaption;    // the caption before the sun-on-dial period
    std::string SunOnText;       // the period, as the page shows it
    TextList ConstructionLines;  // BuildConstructionDataForDial
    GridCellReader GridCell;
    Language Lang;
};

// The caption number (Tag) of the hour-line page's label before the hours
// of sun on the face; the printout prints it too.
inline constexpr int SunOnCaptionTag = 49;

// The printout of the hour-line page's table: the dial's title, the hours
// of sun on the face (`sunOnText`, as the page shows them) under the page's
// caption, the construction data and the grid, which must outlive the report.
HourLineReport MakeHourLineReport(const DialParameters& dial, const std::string& sunOnText, const HourLineGrid& grid,
                                  Language language);

// The listing the printout prints above the table: the construction lines
// with the sun-on-dial line put in.
TextList HourLineReportListing(const HourLineReport& report);

// Prints the construction data and the hour-line table, on a second sheet
// when it has more than 28 rows, and ends the job. Returns the listing as
// printed (HourLineReportListing).
TextList PrintHourLineReport(PrintCanvas& canvas, const HourLineReport& report);

// The hour-line table as CSV with the columns of the page's grid (time and
// angle of each of the four groups, without the narrow gaps between them):
// the grid's headings, then the rows up to the first whose first cell is
// empty, where the printout ends the table too. Blanks around a cell are
// dropped, and a line the sun does not reach ("-----") has no angle.
std::string HourLineTableCsv(const GridCellReader& cell, int rowCount);

// The one-sheet summary of a reconstruction page: its title, the inputs
// (caption, value and unit) and the results as the page shows them.
enum class ReportUnit { None, Hours, Degrees };
struct ReportInput {
    std::string Caption;
    double Value;
    ReportUnit Unit;
};
struct ReportResult {
    std::string Caption;
    std::string Shown;
};
struct ResultSheet {
    std::string Title;
    std::vector<ReportInput> Inputs;    // at most six
    std::vector<ReportResult> Results;
};

// The lines of the summary: the title, the inputs' heading, the inputs
// (filled up to six lines), the results' heading and the results.
TextList ResultSheetLines(const ResultSheet& sheet, Language language);

// Prints such a summary on one sheet and ends the job: line 0 as the centred
// title, lines 1 to 12 below it.
void PrintResultSheet(PrintCanvas& canvas, const TextList& lines);
