// A made dial checked by the clock: the user notes the moment at which the
// style's shadow lay on a drawn line (in mean and zone time: the tip's
// shadow on a figure-eight); each reading says how far the dial runs ahead
// of the time it should show, and two or more say which error of the wall's
// declination, or of the style, explains them.
//
// The model is the precision table's (hour_angles/precision.h): the lines
// as drawn, and the shadow of a style through the drawn S that points at the
// true pole, on a face whose declination is off, or on a dial that stands
// at another latitude than it was drawn for. The style's error is that
// latitude error: its pole lies that far from the drawn one in the
// meridian. A style fixed to the face as drawn turns with a wrong wall and
// leaves the pole; the model does not hold it, and the residual shows it.
// The errors are fitted by least squares, the precision table's minutes per
// degree taken at the fitted dial in each step (Gauss-Newton), so that
// large errors come back whole. Pure computation.
#pragma once

#include "hour_angles/dial_geometry.h"

#include <optional>
#include <vector>

struct ClockReading {
    // The line as the table numbers it (DrawnHourLine's Hour and Minute, or
    // a figure-eight's Hour with Minute 0) ...
    int Hour = 12;
    int Minute = 0;
    // ... or, set, the summer-time number written at it, one hour later.
    bool SummerNumber = false;
    double Utc = 0;  // the moment the shadow lay on the line, UTC Julian date
};

enum class ReadingProblem {
    None,
    NoMoment,      // not a number, or outside EarliestUtc .. LatestUtc (dial_shadow.h)
    NoSuchLine,    // the drawing has no line of that number
    SunNotOnFace,  // the sun did not light the face at that moment
    // The style lies in the face: the lines are parallel, and the precision
    // model says nothing about them.
    ParallelLines,
};

struct ReadingCheck {
    ReadingProblem Problem = ReadingProblem::None;
    // Minutes the dial runs ahead: positive when the shadow reached the line
    // before its time came (the dial is fast), negative when late.
    double DialAheadMinutes = 0;
    double LineHourAngle = 0;  // degrees: where the line stands on that day
    double SunHourAngle = 0;   // degrees: the sun's at the moment
};

ReadingCheck CheckReading(const DialDrawing& drawing, const ClockReading& reading);

enum class ClockErrorModel {
    Declination,           // the wall's declination is off
    Style,                 // the style's tilt in the meridian, or the latitude, is off
    DeclinationAndStyle,   // both
};

enum class ClockFitState {
    Fitted,
    TooFewReadings,   // fewer usable readings than unknowns
    NoDeclination,    // a horizontal face: its lines do not depend on a declination
    ParallelLines,    // the style lies in the face
    Undetermined,     // the readings do not tell the unknowns apart (all at one hour, say)
    NotConverged,     // no error within 45 degrees explains the readings
};

struct ClockCheckFit {
    ClockFitState State = ClockFitState::TooFewReadings;
    std::vector<ReadingCheck> Readings;  // one per reading, in the given order
    int UsedReadings = 0;                // those without a problem
    // True minus drawn, degrees (0 for an unknown the model leaves out).
    double DeclinationError = 0;
    double StyleError = 0;  // the latitude whose pole the style points at, minus the drawn one
    // Standard errors, with more usable readings than unknowns.
    std::optional<double> DeclinationStandardError;
    std::optional<double> StyleStandardError;
    // Minutes the fitted dial leaves unexplained, per reading (0 for those
    // with a problem), and their root mean square over the used ones.
    std::vector<double> Residuals;
    double RmsResidual = 0;
};

ClockCheckFit FitClockReadings(const DialDrawing& drawing, const std::vector<ClockReading>& readings,
                               ClockErrorModel model);
