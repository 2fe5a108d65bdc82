// Reconstruction of a vertical dial from measured hour lines: the solves of
// the three reconstruction pages, free of the window toolkit.
//
// Model of a vertical dial with wall deviation D, latitude phi and longitude
// correction L: the hour line of clock time t has the angle a with
//   cot a = (cos D / cos phi) * cot(H - L) + tan phi * sin D,  H = 15 deg * (t - 12).
//
// Where a division by zero or an arcsine beyond 1 has no meaning for the
// user's dial, the solves throw FloatingPointFault (core/checked_math.h) and
// the window's guard reports it; the equinox method catches its own faults.
#pragma once

#include "core/dial_parameters.h"

// Hour angle of a clock time in decimal hours, in radians.
double HourAngle(double t);

// Cotangent of an angle in degrees; 1e20 for angles within 0.0001 of 0.
double CotOfAngle(double a);

// One hour line measured on a dial: its time (decimal hours) and its angle
// (degrees from the downward vertical, counterclockwise positive).
struct MeasuredLine {
    double T;
    double A;
};

// An angle and the angle +-180 are the same straight line, 12 h apart: a
// line whose angle lies beyond +-90 becomes the other half of that line.
MeasuredLine NormaliseLine(MeasuredLine line);

struct DeviationLatitude {
    bool ok;     // false: the lines fit no dial (|cos phi| > 1)
    double D;    // wall deviation, degrees, -180..180
    double Phi;  // latitude, degrees, 0..90
};

// Deviation and latitude from two hour lines (hour angles H in radians,
// cotangents C of their angles) of a dial with longitude correction L
// (degrees). Throws FloatingPointFault when C1 = C2 (one straight line
// entered in opposite directions), when both lines have the same hour
// angle, or when a line lies exactly on the hour angle L.
DeviationLatitude SolveDeviationLatitude(double H1, double H2, double C1, double C2, double L);

struct LongitudeCorrection {
    double L;        // degrees, -90 < L <= 90
    bool doubtful;   // L outside what a real dial has, or a whole hour
};

// The longitude correction that three hour lines share. Throws
// FloatingPointFault when C1 = C3 or sin(H2 - H3) = 0.
LongitudeCorrection SolveLongitudeCorrection(double H1, double H2, double H3,
                                             double C1, double C2, double C3);

// A longitude correction is believed only strictly between 0.005 and 17.5
// degrees in magnitude, and not when it rounds (halves to even) to a whole
// hour (0 or 15 degrees): such values more likely come from a wrong entry.
bool LongitudeCorrectionDoubtful(double L);

// Hour angle (radians) of a time on the equinox page. Times exactly 6 h
// from noon are moved by 1e-15 rad, off the pole of the tangent.
double EquinoxHourAngle(double t);

struct EquinoxResult {
    bool ok;     // false after any floating-point fault inside
    double D;    // wall deviation, degrees
    double Phi;  // latitude, degrees; beyond 90 for inconsistent inputs
    double Hs;   // hour angle of the shadow on the sub-style, degrees
};

// Deviation, latitude and sub-style hour angle from two hour lines crossing
// the equinoctial line at s1, s2 (hour angles H in radians, from
// EquinoxHourAngle) and the angle eps of that line in degrees.
EquinoxResult EquinoxMethod(double H1, double S1, double H2, double S2, double Eps);

// A latitude beyond 90 degrees from the equinox method is shown marked.
bool EquinoxLatitudeDoubtful(double phi);

// Whether an answer of the equinox method gives its inputs back. From the
// wall deviation and latitude alone it works forward the sub-style's hour
// angle Hs (tan Hs = sin D / (sin phi cos D)), the angle of the
// equinoctial line (tan eps = sin D / tan phi) and the positions of the two
// lines, s = k (tan(H - Hs) + tan Hs), with the scale k that fits them
// best; eps and both positions must agree with the inputs to within half
// the last place the page shows (0.0005). Where no dial fits, the method
// still returns numbers (eps = 0 gives latitude 90, deviation 0); this
// tells them apart.
bool EquinoxReproducesInputs(const TEquinoxData& inputs, const EquinoxResult& result);

// The calculation of each reconstruction page. The input tests run in the
// order the page reports them; the first that fails is returned and the
// calculation ends there.
enum class LinesOutcome {
    Solved,
    Line1AtNoon,   // line 1 would be the noon line: "t1, a1", focus on its time
    Line2AtNoon,   // line 2 (or, with three lines, line 3): "t2, a2", focus on the time of line 2
    EqualTimes,    // focus on the time of line 1
    EqualAngles,   // focus on the angle of line 1
    SolveFailed,   // the lines fit no dial
};

struct LinesResult {
    LinesOutcome outcome = LinesOutcome::Solved;
    double D = 0;
    double Phi = 0;
    double L = 0;
    bool doubtful = false;  // only with three lines: L is doubtful
};

// Page of two lines (dials without longitude correction): the input tests,
// and the solve of two lines turned by NormaliseLine. The solve may throw
// FloatingPointFault.
LinesOutcome TestTwoLines(MeasuredLine line1, MeasuredLine line2);
LinesResult SolveTwoLines(MeasuredLine normalised1, MeasuredLine normalised2);

// Page of three lines (dials with longitude correction), alike. The third
// line is solved as entered; a doubtful result is still Solved.
LinesOutcome TestThreeLines(MeasuredLine line1, MeasuredLine line2, MeasuredLine line3);
LinesResult SolveThreeLines(MeasuredLine normalised1, MeasuredLine normalised2, MeasuredLine line3);

// Turns every line of `lines` (T1/A1 .. T3/A3) by NormaliseLine.
void NormaliseLines(TDialData& lines);

// The calculation of each line page on the lines it keeps: the input tests;
// once they pass, the kept lines are normalised (they stay so, also when the
// solve then fails or faults) and solved.
LinesResult ReconstructTwoLines(TDialData& lines);
LinesResult ReconstructThreeLines(TDialData& lines);

// Page of the method of equinoxes.
EquinoxResult ReconstructEquinox(const TEquinoxData& inputs);
