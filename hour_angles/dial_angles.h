// Hour-line angles and construction values of a plane dial with a
// polar-pointing style.
#pragma once

#include <vector>

#include "core/dial_parameters.h"

struct HourLine {
    int Hour;          // whole hour of the line, as in the table
    int Index;         // line within the hour, 0 .. LinesPerHourMinusOne
    int Minute;        // Index * MinuteStep
    double HourAngle;  // degrees, after the longitude correction and the guards
    double Angle;      // degrees, -180 .. 180
    bool Shown;        // false: the sun never stands at this hour angle
};

// A style this close to the face's normal (the cosine of the angle between
// sub-style and style, which is the distance of S from the foot in gnomon
// lengths) has no sub-style: S lies within 0.005 mm of the foot of a 400 mm
// gnomon, where the printed construction data calls the style orthogonal.
inline constexpr double OrthogonalStyleCosine = 0.005 / 400;

struct DialAngleSet {
    double HourAngleLimit;     // X: sunset hour angle of the longest day + 2, or 180
    // Hs: hour angle (-180 .. 180, west positive) at which the shadow falls
    // on the sub-style, on the side of the day that faces the plane: the sun
    // then stands in the plane of style and normal, in front of the face.
    // 0 without a sub-style.
    double SubstyleHourAngle;
    // False for a face whose normal lies along the style (an equatorial
    // dial): the sub-style is a point, and W and Hs mean nothing.
    bool HasSubstyle;
    double StyleHeight;        // psi: angle between sub-style and style
    double SubstyleAngle;      // W: direction of the sub-style
    double NoonLineAngle;      // N: angle between steepest slope and noon line
    std::vector<HourLine> Lines;
};

// Style heights below this (degrees) count as a style lying in the face,
// whose hour lines run parallel: the table, the drawing and the precision
// model make the same call.
inline constexpr double ParallelStyleHeight = 1e-8;

// Hour angle of a line of the table, degrees: (hour + minute / 60 - 12) * 15,
// moved by -Longitude + ZoneMeridian and wrapped into (-180, 180] when the
// dial has the longitude correction (beyond +-180 a line belongs to the
// other side of midnight).
double TableHourAngle(const DialParameters& dial, int hour, int minute);

// Number of lines per hour minus one for an interval index 0..3
// (60, 30, 15, 10 minutes): 0, 1, 3, 5.
int LinesPerHourMinusOne(int intervalIndex);

// Minutes between two lines of the same hour: 60, 30, 15, 10.
int MinuteStep(int intervalIndex);

// The lines StartHour .. EndHour of the dial in its interval; never produces
// a non-finite value.
DialAngleSet ComputeDialAngles(const DialParameters& dial);
