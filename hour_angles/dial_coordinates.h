// The points of a dial drawing that a dial maker measures out on the wall
// with a tape and a square instead of laying a paper template on it: S, the
// two ends of every hour line, the points of every figure-eight and the
// places where the date lines cross the hour lines and figure-eights. Face
// coordinates: millimetres from the foot F, x to the right as seen facing
// the dial, y up. Pure computation.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "hour_angles/dial_geometry.h"

class SunYear;

// Where the drawing begins an hour line. The whole hours run into S, or in
// from the face's edge when S lies off the face; the lines of parts of an
// hour would blacken the face around S, so each of those begins where it
// stands clear of its neighbours.
Point2 HourLineStart(const DialDrawing& drawing, const DrawnHourLine& line);

// The date lines of the drawing: the solstices and the equinoxes when its
// calendar shows them (on the face or not), then the calendar's other
// lines, each with its pieces in the drawing.
enum class SeasonLine { JuneSolstice, Equinox, DecemberSolstice, Calendar };
struct DrawingDateLine {
    SeasonLine Season;
    const DrawnDateLine* Calendar;  // the calendar's line when Season is Calendar
    double Declination;
    const std::vector<Polyline>* Pieces;
};
std::vector<DrawingDateLine> DateLinesOf(const DialDrawing& drawing);

// What an end of an hour line is.
enum class LineEnd {
    AtStylePoint,    // S itself
    NearStylePoint,  // a line of part of an hour, clear of its neighbours
    FaceEdge,
    DateLine,        // the first (start) or last (end) date line the line meets
};

struct HourLinePoints {
    int Hour, Minute;
    bool Noon;
    Point2 Start, End;
    LineEnd StartsAt, EndsAt;
};

struct DateLineCrossing {
    std::size_t HourLine;  // index into DialCoordinates::HourLines
    Point2 At;
};

// Where a date line meets a figure-eight, dated by the day whose point of
// the figure-eight lies nearest.
struct DateLineOnFigureEight {
    std::size_t FigureEight;  // index into DialCoordinates::FigureEights
    int Month, Day;
    Point2 At;
};

struct DateLinePoints {
    SeasonLine Season;
    DrawnDateLine Calendar;  // when Season is Calendar: its kind, signs and date (no pieces)
    double Declination;
    std::vector<DateLineCrossing> Crossings;  // on the face, in the order of the hour lines
    // On the face, in the order of the figure-eights and within one by date.
    std::vector<DateLineOnFigureEight> FigureEights;
};

// A point of a figure-eight: the tip's shadow at its clock hour on the 1st
// or 15th of a month, or where a date line meets it. A date line that meets
// it on one of those days (a month's first) gives the day's point instead.
struct FigureEightPoint {
    int Month, Day;
    std::optional<std::size_t> DateLine;  // index into DialCoordinates::DateLines
    Point2 At;
};

struct FigureEightPoints {
    int Hour;  // of the clock, as DrawnAnalemma::Hour
    bool Noon;
    // On the face and on the half of the figure-eight that is drawn, by date
    // from January 1.
    std::vector<FigureEightPoint> Points;
};

struct DialCoordinates {
    bool HasStylePoint;     // false when the style is parallel to the face
    bool StylePointOnFace;
    Point2 StylePoint;      // F itself when the style is orthogonal to the face
    std::vector<HourLinePoints> HourLines;  // the drawing's, in its order
    std::vector<FigureEightPoints> FigureEights;  // the drawing's Analemmas, in their order
    std::vector<DateLinePoints> DateLines;
};

// An hour line starts where the drawing begins it and ends at the face's
// edge, or earlier on the last date line it meets when the tip's shadow
// never passes that line all year: only a style reaching past the gnomon's
// tip casts its shadow beyond. Parallel hour lines have no S; they start at
// the edge or, the same way, on the first date line they meet.
//
// A figure-eight meets a date line where the sun's declination at its clock
// hour is the line's, once on each half; a solstice's line, and a line
// within TouchingDeclination of the figure-eight's extreme, touches it at
// its end, the solstice.
//
// `sun`, when given and of the drawing's year, saves building the year's
// sun again for the figure-eights.
DialCoordinates DialCoordinatesOf(const DialDrawing& drawing, const SunYear* sun = nullptr);

// Degrees: the sun stands this close to its extreme declination on the
// solstice's day at any clock hour.
inline constexpr double TouchingDeclination = 0.002;
