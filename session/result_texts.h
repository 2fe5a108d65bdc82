// The results of the reconstruction pages as the pages show them and their
// printouts print them, from what the session calculated.
#pragma once

#include <string>

#include "reconstruction/solves.h"
#include "session/dial_session.h"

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
