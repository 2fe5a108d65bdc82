// `gnolvane fit LINES.csv`: the many-line page's fit of a vertical dial to
// measured hour lines, with the page's texts, as aligned text or JSON.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "session/dial_session.h"

struct LinesReading {
    std::vector<ManyLineRow> Rows;
    // Why the lines cannot be used: the file, the row, the field and what is
    // allowed. Empty when they can.
    std::string Problem;
};

// A line per row: time, angle and, if given, whether the line takes part;
// separated by commas, or by semicolons or tabs (then a comma in a number is
// its decimal point, as in the window's cells). Blank rows are passed over,
// and a first row without a number in it (column names). Each number is
// read and checked as the page's cell reads and checks it.
LinesReading ReadLinesCsv(const std::string& bytes, const std::string& fileName, Language language);
LinesReading ReadLinesFile(const std::string& fileName, Language language);

// The page's results and notes, then the table of lines with their
// residuals and marks.
std::string FitText(const ManyLinesOutcome& outcome, Language language);
// The same with the numbers in full: the dial with standard deviations, the
// covariance, the RMS, every line with its residual and marks, the page's texts.
std::string FitJson(const ManyLinesOutcome& outcome, Language language);

int RunFit(const CommandLine& line, std::ostream& out, std::ostream& err);
