// How precisely a dial must be measured and drawn: for each whole hour of
// the hour-line table, the minutes of time by which the line's reading
// moves for an error of 1 degree in the latitude, the declination, the
// inclination, or in drawing the line itself.
//
// A parameter error dp turns the line of time t by dA = (dA/dp) dp. The
// shadow reaches that turned line at the time t' where the true dial has
// its line, so the reading is off by (dA/dp) dp / (dA/dt). Drawing the line
// 1 degree off is dA = 1 degree itself: 1 / (dA/dt). The table gives the
// magnitudes, in minutes per degree.
#pragma once

#include <vector>

#include "core/dial_parameters.h"

struct HourPrecision {
    int Hour = 0;
    bool Shown = false;  // the sun reaches the line, as the table shows it
    double PerLatitude = 0;
    double PerDeclination = 0;  // 0 on a horizontal dial
    double PerInclination = 0;  // 0 unless the dial inclines
    double PerDrawing = 0;
};

struct PrecisionTable {
    bool UsesDeclination = false;  // vertical and inclining dials
    bool UsesInclination = false;  // inclining dials
    // The style lies in the face: the lines are parallel and their angle
    // says nothing about the time; no hour is shown.
    bool ParallelLines = false;
    std::vector<HourPrecision> Hours;  // the whole hours of the dial's table
    // The largest error, degrees, that keeps every shown hour right to within
    // one minute; infinite when the error moves no shown hour.
    double LargestLatitudeError = 0;
    double LargestDeclinationError = 0;
    double LargestInclinationError = 0;
    double LargestDrawingError = 0;
};

PrecisionTable ComputePrecision(const DialParameters& dial);

// The same model with its signs, at any hour angle (degrees, local
// apparent): the minutes by which the dial runs ahead of the time it should
// show at the line of that hour angle when the true latitude, declination or
// inclination is 1 degree greater than the dial was drawn for (the style
// pointing at the true pole, through the drawn S). Zero per parameter the
// dial type does not use; not Defined where the line does not turn with the
// time (a style in the face).
struct ReadingShifts {
    bool Defined = false;
    double PerLatitude = 0;
    double PerDeclination = 0;
    double PerInclination = 0;
    // Minutes per degree by which the line itself is turned, a magnitude.
    double PerDrawing = 0;
};

ReadingShifts ReadingShiftsAt(const DialParameters& dial, double hourAngle);
