// Date lines of a dial drawing besides the solstices and equinoxes: the sun
// entering each sign of the zodiac, the first day of each month, a day of
// the user's. Each is the tip's shadow during one day at the sun's
// declination of that date, as the solstice lines are. Pure computation.
#pragma once

#include "hour_angles/dial_geometry.h"
#include "sun/sun_year.h"

#include <array>

// The seven declinations of the sign entries: the sun enters two signs at
// each, one in each half of the year, except at the solstices. From the
// lowest declination (Capricorn) to the highest (Cancer).
struct SignPair {
    int FirstSign, SecondSign;  // 0 Aries .. 11 Pisces
};
inline constexpr std::array<SignPair, 7> SignPairs = {
    {{9, 9}, {10, 8}, {11, 7}, {0, 6}, {1, 5}, {2, 4}, {3, 3}}};

// The lines of `set` (none for the solstices and equinoxes, which the
// drawing holds as its day curves), then the user's date when chosen and it
// exists in the year. Declinations of a date are taken at 12:00 of the zone
// whose meridian is zoneMeridian.
std::vector<DrawnDateLine> DateLinesOf(const GnomonGeometry& gnomon, const FaceRect& rect, const CalendarChoices& choices,
                                       const SunYear& sun, double zoneMeridian);
