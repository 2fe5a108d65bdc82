// The results of the pages as the pages show them and their printouts (and
// the command line) print them, from what the session calculated.
#pragma once

#include <string>
#include <vector>

#include "reconstruction/solves.h"
#include "session/dial_session.h"
#include "text/texts.h"

struct ShownResults {
    std::string Declination, Correction, Latitude, SubstyleHour;
};

// A result value as the line pages show it: "  -26.00 deg ".
std::string ResultDegrees(double value);

// Two lines: the wall deviation and the latitude; no correction.
ShownResults TwoLineResultTexts(const LinesResult& result);
// Three lines: marked " ?" when the longitude correction is doubtful.
ShownResults ThreeLineResultTexts(const LinesResult& result);
// The method of equinoxes: marked " ?" when the answer does not give the
// inputs back, "?" when only its latitude is doubtful.
ShownResults EquinoxResultTexts(const EquinoxOutcome& outcome);

// What the hour-line page shows beside its table: the construction values
// of its memo, a line each.
TextList HourLineMemoLines(const HourLineResult& result, Language language = CurrentLanguage());
// The hours of sun on the face with their time, as the page shows them
// after its caption.
std::string SunOnDialShown(const HourLineResult& result, Language language = CurrentLanguage());

// What the many-line page shows of a fit, and its printout prints.
struct ManyLinesFitTexts {
    std::string Declination, Latitude, Correction, Rms;
    std::vector<std::string> Notes;
    std::string Mirror;
};
ManyLinesFitTexts FitResultTexts(const ManyLinesOutcome& outcome, Language language = CurrentLanguage());
// A line's residual as the page's table shows it: degrees, and minutes or "-----".
std::string ResidualDegreesText(const LineResidual& residual);
std::string ResidualMinutesText(const LineResidual& residual);
