// The printed correction table of a sundial in apparent time: a title, a few
// lines on the place and how to use the table, and the rows of date and
// correction in as many columns as the sheet needs. Everything it prints is
// passed in as plain texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/dial_parameters.h"
#include "hour_angles/drawing_choices.h"
#include "printing/canvas.h"
#include "sun/sun_year.h"
#include "text/texts.h"

struct CorrectionCard {
    std::string Title;
    std::vector<std::string> Lines;  // below the title, wrapped to the sheet's width
    std::string DateHeading, CorrectionHeading;
    std::vector<std::pair<std::string, std::string>> Rows;  // date, correction
};

// "+14 min 05 s", "-2 min 30 s": minutes and seconds, rounded to the second.
std::string CorrectionValueText(double minutes, Language language = CurrentLanguage());

// The card of a dial drawn with these choices in apparent time: its place,
// how to read it, and the correction for every fifth day of the sun's year.
// The drawing window prints it, the command line saves it.
CorrectionCard BuildCorrectionCard(const DialParameters& dial, const CalendarChoices& calendar, const SunYear& sun,
                                   Language language = CurrentLanguage());

// Prints the card on one sheet (it does not end the job).
void PrintCorrectionCard(PrintCanvas& canvas, const CorrectionCard& card);
