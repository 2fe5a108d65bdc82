// The sun on the face through the year, for a chart with the days of the
// year across and the dial's time up: for each day the hours in which the
// sun lights the face and those in which the tip's shadow falls on the face
// rectangle, the times of the drawn hour lines and the days of the drawn
// date lines. The sun of the drawing's year (SunYear); its centre without
// refraction, as the drawing's lines. Pure computation.
#pragma once

#include "hour_angles/dial_geometry.h"

#include <vector>

class SunYear;

// Hours of the dial's time (the drawing's DrawingTime, numbered as the
// table, without the hour of summer time), 0 <= From < To <= 24.
struct DialTimeSpan {
    double From, To;
};

// One day of the dial's time: from 0:00 to 24:00 of that time (apparent
// days are a little shorter or longer than 24 hours of the clock).
struct SunChartDay {
    int DayOfYear;   // 1 .. 365 or 366
    int Month, Day;
    std::vector<DialTimeSpan> SunOnFace;    // in time order
    std::vector<DialTimeSpan> NodusOnFace;  // within those of SunOnFace
};

// A drawn hour line, or a figure-eight in mean and zone time: its time on
// every day.
struct SunChartHourLine {
    int Hour, Minute;
    bool Noon;
    double Hours;  // Hour + Minute / 60
};

enum class SunChartDateKind { JuneSolstice, Equinox, DecemberSolstice, SignEntry, MonthStart, Custom };

// A drawn date line and the days on which the tip's shadow runs along it.
struct SunChartDateLine {
    SunChartDateKind Kind = SunChartDateKind::Equinox;
    double Declination = 0;          // degrees, as drawn
    int FirstSign = 0, SecondSign = 0;  // SignEntry, as in DrawnDateLine
    int Month = 0, Day = 0;          // MonthStart and Custom
    bool OnFace = false;             // some of the line lies on the face
    // Days of the year with a fraction (1.5 is noon of January 1 in the
    // dial's time) at which the sun's declination is the line's: two for
    // most lines, one at a solstice. A solstice line, drawn at the mean
    // greatest declination, gets the day of the year's extreme also when
    // the sun falls short of it by a little.
    std::vector<double> Days;
};

struct SunChart {
    DrawingTime Time;  // the dial's time, that of the drawing
    int Year;
    std::vector<SunChartDay> Days;  // every day of the year
    std::vector<SunChartHourLine> HourLines;  // in time order
    std::vector<SunChartDateLine> DateLines;  // the drawing's: solstices and equinoxes when chosen, then its others
};

// The chart of the drawn dial for the drawing's year. `sun`, when given and
// of that year, saves building it (some milliseconds); building it throws
// std::domain_error for a year before 4799 BC, as SunYear does.
SunChart BuildSunChart(const DialDrawing& drawing, const SunYear* sun = nullptr);
