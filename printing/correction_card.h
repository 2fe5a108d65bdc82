// The printed correction table of a sundial in apparent time: a title, a few
// lines on the place and how to use the table, and the rows of date and
// correction in as many columns as the sheet needs. Everything it prints is
// passed in as plain texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "printing/canvas.h"
#include "text/texts.h"

struct CorrectionCard {
    std::string Title;
    std::vector<std::string> Lines;  // below the title, wrapped to the sheet's width
    std::string DateHeading, CorrectionHeading;
    std::vector<std::pair<std::string, std::string>> Rows;  // date, correction
};

// "+14 min 05 s", "-2 min 30 s": minutes and seconds, rounded to the second.
std::string CorrectionValueText(double minutes, Language language = CurrentLanguage());

// Prints the card on one sheet (it does not end the job).
void PrintCorrectionCard(PrintCanvas& canvas, const CorrectionCard& card);
