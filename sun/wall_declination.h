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
//  Equal shadows: on a level board against the wall a vertical pin; the tip
//    of its shadow is marked once before noon and once after, each time where
//    it touches the same circle round the pin's foot. Sun at equal altitudes
//    stands symmetrically about the meridian, so the bisector of the two
//    marks (seen from the foot) lies along it. One reading holds both marks:
//    value 1, 2 = x1, y1 and value 3, 4 = x2, y2, in mm from the pin's foot,
//    x to the right along the wall (facing it), y out from the wall (a shadow
//    falls toward the wall: y < 0). The clock needs no setting: the clock
//    times (Time, SecondTime) may both be left empty. Given, they correct the
//    bisector for the sun's change of declination between the marks, which
//    turns it off the meridian by about 0.1 degree around the equinoxes in
//    mid latitudes (nothing at the solstices). Without them the sun is taken
//    on the side of the meridian where it culminates.
#pragma once

#include "sun/sun_position.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class ShadowMethod { Board = 0, Rod = 1, FirstOrLastLight = 2, EqualShadows = 3 };

struct ShadowReading {
    std::string Date;  // "YYYY-MM-DD"
    // Clock time "hh:mm" or "hh:mm:ss"; equal shadows: of the first mark, or
    // empty together with SecondTime.
    std::string Time;
    double Value1 = 0;
    double Value2 = 0;
    // Equal shadows: the second mark's clock time, x and y.
    std::string SecondTime = {};
    double Value3 = 0;
    double Value4 = 0;
    // Hours this reading's clock was ahead of UTC, when the clock is a time
    // zone whose offset changes with the date; the survey's UtcOffset when
    // empty. Any offset within 16 hours either way is taken: a zone's old
    // local mean times are not in quarter hours.
    std::optional<double> UtcOffset = std::nullopt;
};

struct ShadowSurvey {
    double Latitude = 0;   // north positive, |latitude| < 90
    double Longitude = 0;  // east negative, -180 .. 180
    // Hours the clock that was read is ahead of UTC: 1 for Central European
    // winter time, 2 in summer; -12 .. 14 in quarter hours. For the readings
    // without an offset of their own.
    double UtcOffset = 0;
    ShadowMethod Method = ShadowMethod::Board;
    double RodLength = 0;  // g, mm (rod method)
    std::vector<ShadowReading> Readings;
};

// Why a reading cannot be used; the first that applies, in this order.
enum class ReadingError {
    None,
    Place,            // latitude or longitude out of range
    UtcOffset,        // the survey's outside -12 .. 14 or not in quarter hours, the reading's beyond 16 h
    Date,             // not a date text, or no such day
    Time,             // not a clock-time text, or no such time
    OneTimeOnly,      // equal shadows: a clock time for one mark but not for the other
    Value,            // a value the method reads is not a finite number (not typed as one)
    BoardAngle,       // board: |beta| >= 90
    RodLength,        // rod: g <= 0
    LightEvent,       // first or last light: value 1 neither 0 nor 1
    // Equal shadows: a mark not between the pin and the wall (y >= 0, or at
    // the foot); the shadow of a lit pin falls toward the wall.
    MarkAwayFromWall,
    // Equal shadows: the marks' distances from the foot differ by more than
    // 3 %: made on one circle, they differ only as measured, so x or y is
    // mismeasured or mistyped.
    MarksOffCircle,
    SunBelowHorizon,  // refracted altitude of the sun's centre <= 0 (equal shadows: at either mark)
    // Rod: the shadow mark lies further sideways than any shadow of the tip
    // can at the sun's altitude (a wrong time or a wrong x).
    ShadowOutOfReach,
    // Rod: only a face tilted back beyond the zenith, with the sun behind it,
    // would show the mark.
    SunBehindWall,
    // Equal shadows: on that day the sun never stands as far from the
    // meridian as the marks are apart while it is above the horizon.
    MarksBeyondSunsPath,
};

struct ReadingResult {
    ReadingError Error = ReadingError::None;
    // Whenever the place, date and time are valid; equal shadows: at the
    // first mark, when the times are given.
    std::optional<SunInSky> Sun;
    std::optional<SunInSky> SecondSun;  // equal shadows with times: at the second mark
    std::optional<double> Declination; // D, -180 .. 180, without an error
    // Rod, without an error: the wall's lean from vertical, positive when its
    // top leans outward over the ground in front (the face looks partly
    // downward), negative when it leans back. Inclination = 90 + lean.
    std::optional<double> Lean;
    // Equal shadows, without an error: the azimuth of the bisector of the
    // sun's directions at the marks from the meridian (west positive), which
    // the sun's change of declination between them gives; 0 without times.
    // The declination has it taken into account.
    std::optional<double> MeridianCorrection;
    // Left out of the mean: from three usable readings on, one more than
    // 2 degrees or more than 3 sigma from their median.
    bool Outlier = false;
};

// What makes readings that disagree agree: another clock offset, or the
// dates read with day and month the other way round.
enum class HintKind { ClockOffset, SwappedDates };

struct ReadingsHint {
    HintKind Kind = HintKind::ClockOffset;
    // ClockOffset: the one offset from UTC, in hours, of every reading's clock.
    double UtcOffset = 0;
    // ClockOffset: the offset the readings had, when they all had the same.
    std::optional<double> GivenOffset;
    // SwappedDates: the first swapped reading's date as typed and swapped.
    std::string TypedDate, SwappedDate;
    int UsedCount = 0;       // readings in the mean then
    double Spread = 0;       // their sample standard deviation, degrees
    double Declination = 0;  // their mean
};

struct WallMeasurement {
    std::vector<ReadingResult> Readings;  // in the order given
    int UsedCount = 0;                    // readings in the mean: no error, no outlier
    std::optional<double> Declination;    // mean of the used readings, -180 .. 180
    std::optional<double> DeclinationSpread;  // sample standard deviation, from 2 used readings
    std::optional<double> Lean;           // rod: mean lean of the used readings
    std::optional<double> LeanSpread;
    // Another reading of the clock or the dates that makes the readings
    // agree, when they do not: see MeasureWall.
    std::optional<ReadingsHint> Hint;
};

// The offset from UTC of the readings' clock at a local date and clock time
// (a time zone's, with its summer time); empty where it has none.
using ClockOffsetAt = std::function<std::optional<double>(const CalendarDate& date, const ClockTime& time)>;

// The declination from the readings. They are averaged within half a turn
// of their direction on the circle, so readings on both sides of +-180 (a
// north wall) average correctly. The
// sigma of the outlier test is robust, 1.4826 times the median absolute
// deviation from the median, so one bad reading does not widen it; it is
// held at 0.1 degree or more, below which shadow marks (blurred by the
// sun's half-degree disc) cannot be told apart. Readings that split into
// groups more than 4 degrees apart may leave none in the mean.
//
// The hint is looked for when more than half of the readings are outliers
// or unusable (one of them for a reason the sun's place can cause: an
// outlier, the sun below the horizon, a rod's or equal shadows' mark out of
// the sun's reach), or when three or more readings agree by the outlier
// test but scatter by more than 0.5 degree (a clock an hour out on a winter
// day moves them all by much the same). It tries the clock at the readings'
// offset +-1, +-2 hours, then at each whole hour from UTC-12 to UTC+14 (one
// offset for all readings), and the dates with day and month swapped where
// both readings are dates. One counts when more than half of the readings,
// and all but one of those not typed wrongly, then agree within 1 degree
// and, where more than half agreed already, as many agree with a quarter of
// the scatter or less. Of those the one with the most readings in the mean
// wins, then the smallest spread, then the first in that order. `clockAt`
// gives a swapped date's offset; without it a reading keeps its own.
WallMeasurement MeasureWall(const ShadowSurvey& survey, const ClockOffsetAt& clockAt = {});
