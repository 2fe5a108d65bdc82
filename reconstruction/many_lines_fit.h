// Reconstruction of a vertical dial from any number of measured hour lines:
// a least-squares fit of wall deviation D, latitude phi and, if asked for,
// the longitude correction L to the angles of all lines, with the
// uncertainty of each result and a mark on lines that do not fit.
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
};

struct LineResidual {
    double Degrees = 0;  // measured minus fitted angle
    // The same as a time: the measured line lies where the fitted dial has
    // its line of t + Minutes.
    double Minutes = 0;
    // Used lines only: the residual is more than three times what the other
    // lines allow (its deleted studentized residual exceeds 3).
    bool DoesNotFit = false;
};

struct ManyLinesFit {
    FitOutcome Outcome = FitOutcome::TooFewLines;
    bool WithCorrection = false;
    int UsedLines = 0;
    int Unknowns = 2;
    double D = 0, Phi = 0, L = 0;  // degrees; L = 0 when not fitted
    // One standard deviation of D, phi and L, degrees, from the covariance
    // s^2 (J^T J)^-1 with s^2 = residual sum of squares / (lines - unknowns).
    // Only meaningful when HasSpread; infinite when the lines fix nothing.
    double SigmaD = 0, SigmaPhi = 0, SigmaL = 0;
    // Covariance of (D, phi, L) in square degrees; the L row and column are
    // zero when L is not fitted.
    double Covariance[3][3] = {};
    bool HasSpread = false;         // more used lines than unknowns
    bool PoorlyDetermined = false;  // a standard deviation above 5 degrees
    double RmsDegrees = 0;          // over the used lines
    double RmsMinutes = 0;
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

// Direction of the hour line of clock time t on the vertical dial (D, phi, L
// in degrees), in degrees -180..180 from the downward vertical, ccw positive.
double ModelLineAngle(double t, double D, double phi, double L);

// How fast that line's angle turns with the time, degrees per minute.
double ModelLineRate(double t, double D, double phi, double L);

// Fits the dial to the used lines: with the longitude correction three
// unknowns, without it two.
ManyLinesFit FitManyLines(const std::vector<FitLine>& lines, bool withCorrection);
