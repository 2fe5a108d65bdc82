// A wall's declination measured with the sun: at a noted clock time the
// user reads a shadow; the sun's azimuth at that moment gives the azimuth of
// the wall's normal. Several readings are averaged. Pure computation.
//
// Conventions: degrees; longitude east negative; azimuths (the sun's A and
// the wall's declination D, the azimuth of its outward normal) from south,
// west positive: a south wall is 0, a wall facing west +90, east -90.
//
// Methods (value 1, value 2 of a reading):
//  Board: a level board is held against the wall with a line drawn on it at
//    right angles to the wall and a vertical pin on the line. Value 1 is beta,
//    the angle from the line (pointing into the wall) to the pin's shadow,
//    positive clockwise seen from above (to the right, facing the wall).
//    D = A - beta, for any lean of the wall. |beta| < 90.
//  Rod: a rod of length g (mm) stands out of the wall at right angles. The
//    shadow of its tip lies x (value 1, to the right facing the wall,
//    horizontally) and y (value 2, up the face; a shadow below the foot has a
//    negative y) from the rod's foot. The reading gives both the declination
//    and the lean of the wall; for a vertical wall D = A - atan2(x, g).
//  First or last light: value 1 is 0 for the moment the sun begins to shine
//    on the wall, 1 for the moment it stops. The rays then run along a
//    vertical wall: D = A + 90 or A - 90, whichever has the sun in front of
//    the wall a minute later (first light) or earlier (last light).
#pragma once

#include "sun/sun_position.h"

#include <optional>
#include <string>
#include <vector>

enum class ShadowMethod { Board = 0, Rod = 1, FirstOrLastLight = 2 };

struct ShadowReading {
    std::string Date;  // "YYYY-MM-DD"
    std::string Time;  // clock time "hh:mm" or "hh:mm:ss"
    double Value1 = 0;
    double Value2 = 0;
};

struct ShadowSurvey {
    double Latitude = 0;   // north positive, |latitude| < 90
    double Longitude = 0;  // east negative, -180 .. 180
    // Hours the clock that was read is ahead of UTC: 1 for Central European
    // winter time, 2 in summer; -12 .. 14 in quarter hours.
    double UtcOffset = 0;
    ShadowMethod Method = ShadowMethod::Board;
    double RodLength = 0;  // g, mm (rod method)
    std::vector<ShadowReading> Readings;
};

// Why a reading cannot be used; the first that applies, in this order.
enum class ReadingError {
    None,
    Place,            // latitude or longitude out of range
    UtcOffset,        // outside -12 .. 14 or not in quarter hours
    Date,             // not a date text, or no such day
    Time,             // not a clock-time text, or no such time
    Value,            // a value the method reads is not a finite number (not typed as one)
    BoardAngle,       // board: |beta| >= 90
    RodLength,        // rod: g <= 0
    LightEvent,       // first or last light: value 1 neither 0 nor 1
    SunBelowHorizon,  // refracted altitude of the sun's centre <= 0
    // Rod: the shadow mark lies further sideways than any shadow of the tip
    // can at the sun's altitude (a wrong time or a wrong x).
    ShadowOutOfReach,
    // Rod: only a face tilted back beyond the zenith, with the sun behind it,
    // would show the mark.
    SunBehindWall,
};

struct ReadingResult {
    ReadingError Error = ReadingError::None;
    std::optional<SunInSky> Sun;       // whenever the place, date and time are valid
    std::optional<double> Declination; // D, -180 .. 180, without an error
    // Rod, without an error: the wall's lean from vertical, positive when its
    // top leans outward over the ground in front (the face looks partly
    // downward), negative when it leans back. Inclination = 90 + lean.
    std::optional<double> Lean;
    // Left out of the mean: from three usable readings on, one more than
    // 2 degrees or more than 3 sigma from their median.
    bool Outlier = false;
};

struct WallMeasurement {
    std::vector<ReadingResult> Readings;  // in the order given
    int UsedCount = 0;                    // readings in the mean: no error, no outlier
    std::optional<double> Declination;    // mean of the used readings, -180 .. 180
    std::optional<double> DeclinationSpread;  // sample standard deviation, from 2 used readings
    std::optional<double> Lean;           // rod: mean lean of the used readings
    std::optional<double> LeanSpread;
};

// The declination from the readings. They are averaged within half a turn
// of their direction on the circle, so readings on both sides of +-180 (a
// north wall) average correctly. The
// sigma of the outlier test is robust, 1.4826 times the median absolute
// deviation from the median, so one bad reading does not widen it; it is
// held at 0.1 degree or more, below which shadow marks (blurred by the
// sun's half-degree disc) cannot be told apart. Readings that split into
// groups more than 4 degrees apart may leave none in the mean.
WallMeasurement MeasureWall(const ShadowSurvey& survey);
