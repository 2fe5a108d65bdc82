// A vertical dial as the hour-line page draws it, for the tests that
// reconstruct it again from its lines.
#pragma once

#include "core/dial_parameters.h"

struct Dial {
    double phi, D, L;
};

// Latitude phi, declination D, and longitude correction
// Longitude - ZoneMeridian = L (none when L = 0); the hours and interval as
// the page's lists give them.
inline DialParameters VerticalDial(const Dial& dial, int intervalIndex, int startHour, int endHour)
{
    DialParameters drawn;
    drawn.Type = DialType::Vertical;
    drawn.Latitude = dial.phi;
    drawn.Declination = dial.D;
    drawn.ZoneMeridian = -15;
    drawn.Longitude = drawn.ZoneMeridian + dial.L;
    drawn.LongCorrection = dial.L != 0;
    drawn.IntervalIndex = intervalIndex;
    drawn.StartHour = startHour;
    drawn.EndHour = endHour;
    return drawn;
}
