// What the user chooses for the time and the calendar of a dial drawing:
// which time the hour lines show, which date lines and old hours are drawn,
// and the year whose sun is used. Plain values.
#pragma once

// The time the hour lines show.
enum class DrawingTime {
    Apparent,   // local apparent time: straight lines, shifted by the dial's
                // longitude correction when it has it
    LocalMean,  // local mean time: a figure-eight (analemma) for each hour
    Zone,       // the zone time of the dial's place (its longitude and zone
                // meridian, whether or not the dial has the longitude correction)
};

// The part of each figure-eight that is drawn. The halves meet at the
// solstices; "December to June" runs through the turn of the year.
enum class AnalemmaPart { Whole, DecemberToJune, JuneToDecember };

enum class DateLineSet {
    SolsticesAndEquinoxes,  // the three lines of the sun's extremes and of the equinoxes
    Zodiac,                 // the sun entering each sign: seven lines, two signs on most
    MonthStarts,            // the first day of each month
    None,
};

// Hours counted as on old dials, in apparent time, with the sun's centre on
// the geometric horizon: then each hour's line is straight.
enum class OldHourCount {
    None,
    Italian,     // hours since the last sunset
    Babylonian,  // hours since sunrise
};

struct CalendarChoices {
    DrawingTime Time = DrawingTime::Apparent;
    AnalemmaPart Analemma = AnalemmaPart::Whole;
    // Hour numbers one hour later, for a dial read against summer time; it
    // changes only the labels.
    bool SummerTime = false;
    DateLineSet DateLines = DateLineSet::SolsticesAndEquinoxes;
    // One more date line, for this month and day of Year.
    bool CustomDateOn = false;
    int CustomMonth = 1;
    int CustomDay = 1;
    OldHourCount OldHours = OldHourCount::None;
    // The year whose sun gives the dates and the equation of time; the
    // window starts with the current one.
    int Year = 2026;
};

// Whether the choices need the sun of Year (the default choices do not).
inline bool NeedsSunYear(const CalendarChoices& choices)
{
    return choices.Time != DrawingTime::Apparent || choices.DateLines == DateLineSet::Zodiac ||
           choices.DateLines == DateLineSet::MonthStarts || choices.CustomDateOn;
}
