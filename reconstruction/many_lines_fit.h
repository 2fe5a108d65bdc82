// Reconstruction of a vertical dial from any number of measured hour lines:
// a least-squares fit of wall deviation D, latitude phi and, if asked for,
// the longitude correction L to the angles of all lines, with the
// uncertainty of each result and a mark on lines that do not fit.
//
// One gross error (a line entered as its other half, with the wrong hour,
// or read far off) would pull a plain least-squares fit of all lines away,
// to where it neither gives the dial nor tells the bad line. So each line is
// also left out in turn, the others fitted from their own pairs and
// triples; the line whose leaving out lets the others fit best is judged
// against them alone, and when it does not fit it is marked and the dial is
// that of the others.
//
// The model is the one of reconstruction/solves.h, taken as the direction of
// the half-line from the meeting point S in which the line is drawn:
//   a = atan2(cos phi sin G, cos D cos G + sin phi sin D sin G),  G = H - L,
// turned by 180 degrees on a wall that faces north of east and west
// (cos D < 0), where the style and its shadows point the other way; so a line entered as its other half (a +- 180 at the same time) does not
// fit, while (t +- 12 h, a +- 180) is the same line. The residual of a line
// is its measured angle minus the model's, wrapped to +-180 degrees.
//
// (-phi, -D) gives exactly the same lines: the fit reports phi >= 0 and
// names that mirror dial of the southern hemisphere.
#pragma once

#include <vector>

// One row of the page: a measured line and whether it takes part in the fit.
struct FitLine {
    double T;          // clock time, decimal hours
    double A;          // degrees from the downward vertical, counterclockwise positive
    bool Used = true;
};

enum class FitOutcome {
    Solved,
    TooFewLines,  // fewer used lines than unknowns
    NoDial,       // no pair or triple of lines fits a vertical dial
    // The fit met a limit instead of a dial: at the latitude of 90 (every
    // line plumb), or where the lines leave a combination of D, phi and L
    // free. The lines do not determine the dial, and no value of it means
    // anything.
    Undetermined,
};

struct LineResidual {
    double Degrees = 0;  // measured minus fitted angle
    // The same as a time: the measured line lies where the fitted dial has
    // its line of t + Minutes. NaN where that is no time (beyond
    // LongestResidualMinutes: the line barely turns with the time).
    double Minutes = 0;
    // Used lines only: the residual is more than three times what the other
    // lines allow (its deleted studentized residual exceeds 3).
    bool DoesNotFit = false;
    // A used line that does not fit and takes no part in the dial: its
    // residual is against the dial of the other lines.
    bool LeftOut = false;
};

struct ManyLinesFit {
    FitOutcome Outcome = FitOutcome::TooFewLines;
    bool WithCorrection = false;
    int UsedLines = 0;
    int LinesInDial = 0;  // the used lines but one left out
    int Unknowns = 2;
    double D = 0, Phi = 0, L = 0;  // degrees; L = 0 when not fitted
    // One standard deviation of D, phi and L, degrees, from the covariance
    // s^2 (J^T J)^-1 over the lines of the dial, with s^2 = their residual
    // sum of squares / (lines - unknowns). Only meaningful when HasSpread.
    double SigmaD = 0, SigmaPhi = 0, SigmaL = 0;
    // Covariance of (D, phi, L) in square degrees; the L row and column are
    // zero when L is not fitted.
    double Covariance[3][3] = {};
    bool HasSpread = false;         // more lines in the dial than unknowns
    bool PoorlyDetermined = false;  // a standard deviation above 5 degrees
    double RmsDegrees = 0;          // over the used lines, one left out included
    double RmsMinutes = 0;          // NaN when a used line has no minutes
    // One per input line, in their order; unused lines get theirs against
    // the fitted dial, never a mark.
    std::vector<LineResidual> Residuals;
};

// Standard deviations above this many degrees make the answer useless.
inline constexpr double UsefulSigmaLimit = 5.0;
// Residual spreads below this many degrees count as this much when a line
// is judged, so that exact lines do not mark each other by rounding noise.
inline constexpr double SmallestAngleSpread = 0.001;
// A used line whose deleted studentized residual exceeds this is marked.
inline constexpr double DoesNotFitLimit = 3.0;
// A residual of more than 12 hours is no time on the fitted dial: within
// 12 hours every line of the dial sweeps the half turn once, and a line
// stands for the same line 12 hours on. Beyond it the line barely turns with
// the time (its residual divided by a rate near zero, 10^12 minutes on a
// wall facing east), and its minutes are left undefined.
inline constexpr double LongestResidualMinutes = 12 * 60;

// Direction of the hour line of clock time t on the vertical dial (D, phi, L
// in degrees), in degrees -180..180 from the downward vertical, ccw positive.
double ModelLineAngle(double t, double D, double phi, double L);

// How fast that line's angle turns with the time, degrees per minute.
double ModelLineRate(double t, double D, double phi, double L);

// Fits the dial to the used lines: with the longitude correction three
// unknowns, without it two.
ManyLinesFit FitManyLines(const std::vector<FitLine>& lines, bool withCorrection);
