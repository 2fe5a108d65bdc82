/*
 * Samples the equation of time through the year and turns it into signed minutes for each listed
 * date.
 */
#include "hour_angles/correction_table.h"

namespace {

constexpr int TableStep = 5;  // days
constexpr double TableClock = 12.0;
constexpr double MinutesPerDegree = 4.0;

} // namespace

MonthDay MonthDayOf(int dayOfYear, bool leapYear)
{
    const int lengths[12] = {31, leapYear ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    // Stopping at index 11 keeps the lookup inside the table. Day 60 leaves 1, March 1, or in a
    // leap year 29, February 29.
    while (month < 11 && dayOfYear > lengths[month])
        dayOfYear -= lengths[month++];
    return {month + 1, dayOfYear};
}

std::vector<ClockCorrection> CorrectionTable(const DialParameters& dial, const SunYear& sun)
{
    const double longitudeFromZone = dial.Longitude - dial.ZoneMeridian;
    std::vector<ClockCorrection> table;
    for (int day = 1; day <= sun.DayCount(); day += TableStep) {
        const double e = sun.At(day, TableClock, dial.ZoneMeridian).EquationOfTime;
        // With L = -2 and E = 1 this is -3 degrees, -12 minutes; with the longitude correction -1
        // degree, -4 minutes.
        const double degrees = dial.LongCorrection ? -e : longitudeFromZone - e;
        const MonthDay date = MonthDayOf(day, sun.DayCount() == 366);
        table.push_back({date.Month, date.Day, degrees * MinutesPerDegree});
    }
    return table;
}
