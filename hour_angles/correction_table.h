// The correction table of a dial drawn in apparent time: what to add to the
// dial's reading to get the clock time. Pure computation.
#pragma once

#include "core/dial_parameters.h"
#include "sun/sun_year.h"

#include <vector>

struct ClockCorrection {
    int Month, Day;
    double Minutes;  // to add to the reading; negative: the dial is ahead of the clock
};

// Every fifth day of the year from January 1, at 12:00 of the dial's zone.
// A dial reading A (apparent time, hour angle 15 (A - 12)) gives the clock
// time T = A + (L - E) / 15 hours, from H = 15 (T - 12) - L + E; with the
// longitude correction the dial's lines already hold -L, and T = A - E / 15.
// L = longitude - zone meridian (east negative), E the equation of time.
std::vector<ClockCorrection> CorrectionTable(const DialParameters& dial, const SunYear& sun);

// Month and day of a day of the year (1 .. 365 or 366).
struct MonthDay {
    int Month, Day;
};
MonthDay MonthDayOf(int dayOfYear, bool leapYear);
