// The result sheet of the page "Reconstruction from Many Hour Lines": in
// the style of the other result sheets (centred title, headings at 20 mm,
// lines at 30 mm), with the table of measured lines and their residuals.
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
    double ResidualDegrees = 0, ResidualMinutes = 0;
    bool DoesNotFit = false;
};

struct ManyLinesSheet {
    std::string Title;
    std::vector<ManyLinesRow> Rows;
    std::vector<ReportResult> Results;  // caption and value as the page shows them
    TextList Notes;                     // the page's remarks on the answer
};

// The printed lines in order: title, the lines' heading, their column
// heading and one line each, the results' heading, the results, the notes.
TextList ManyLinesSheetLines(const ManyLinesSheet& sheet, Language language);

// Prints the sheet and ends the job. When the lines do not fit one sheet
// the rest goes on further sheets under the title again. Returns the lines
// as printed.
TextList PrintManyLinesSheet(PrintCanvas& canvas, const ManyLinesSheet& sheet, Language language);
