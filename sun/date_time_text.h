// The date and clock-time texts of a reading, as the user types them.
#pragma once

#include "sun/sun_position.h"

#include <optional>
#include <string_view>

// "YYYY-MM-DD" (month and day may have one digit), blanks around allowed.
// Empty for any other text and for a day the calendar does not have
// (proleptic Gregorian, as ERFA's).
std::optional<CalendarDate> ParseDate(std::string_view text);

// "hh:mm" or "hh:mm:ss" (the hour may have one digit), blanks around
// allowed; 0:00 .. 23:59:59. Empty for any other text.
std::optional<ClockTime> ParseClockTime(std::string_view text);
