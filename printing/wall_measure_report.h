// The wall measured with the sun: the texts its window shows and the printed
// report of the readings, on any PrintCanvas in page units of 0.1 mm. The
// window and the printout take their texts from here, so they agree.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/dial_parameters.h"
#include "printing/canvas.h"
#include "sun/wall_declination.h"
#include "text/texts.h"

// An angle or length as the window and printout show it: two decimals, "?"
// for a value that is not a number; never "-0.00".
std::string TwoDecimals(double value);

// "-26.03 ± 0.12 deg", or "-26.03 deg" without a spread.
std::string MeasuredValueText(double mean, std::optional<double> spread, Language language);

// The mean declination, its spread and how many of the readings were used.
std::string DeclinationResultText(const WallMeasurement& measurement, Language language);

// Rod: the mean lean from vertical with its spread, which way the top leans
// and the inclination that the hour-line page takes for it (90 + lean).
// Empty when there is no lean.
std::string LeanResultText(const WallMeasurement& measurement, Language language);

// Why a reading is left out of the mean; empty when it is used.
std::string ReadingNoteText(const ReadingResult& reading, Language language);

std::string MethodName(ShadowMethod method, Language language);

// An offset from UTC as the hint and the printout show it: "UTC+2",
// "UTC-3:30", "UTC+5:45", "UTC+0" (seconds only where a zone's old local
// mean time has them).
std::string UtcOffsetText(double hours);

// The hint as a sentence: which clock or date reading makes the readings
// agree, and to how many degrees; summer or winter time is named when the
// clock it proposes is an hour ahead of, or behind, the one the readings had.
std::string ReadingsHintText(const ReadingsHint& hint, Language language);

struct WallMeasureReport {
    ShadowSurvey Survey;          // the finished readings, as the window read them
    WallMeasurement Measurement;  // MeasureWall(Survey)
    Language Lang = Language::English;
    // The number of each reading as the user knows it (its row in the
    // window's table); 1, 2, ... when empty.
    std::vector<int> Numbers;
    // The clock's time zone (an IANA id); empty for a fixed offset, the
    // survey's.
    std::string ClockZone = {};
};

// Prints the place and the clock, the method, one row per reading with the
// sun (equal shadows: the bisector's correction) and the declination it
// gives, with the clock's offset of its day when a reading has one of its
// own, and the result with the hint, if there is one; continues on further
// sheets when the readings need them, each with the column headings again.
// The table's font shrinks until its widest row fits the page. Ends the job
// and returns the lines as printed: the title (once), then every line in
// order.
TextList PrintWallMeasureReport(PrintCanvas& canvas, const WallMeasureReport& report);
