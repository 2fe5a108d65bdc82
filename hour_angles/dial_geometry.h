// Geometry of a to-scale dial drawing, built from vectors: the sun's
// direction, the face's normal and the gnomon's tip. It does not use the
// hour-line formulas, so it can check them. Pure computation.
//
// Local frame: X east, Y north, Z up. Face coordinates are millimetres on
// the face with the origin at the gnomon's foot: X to the right as seen by
// someone facing the dial, Y up the line of steepest slope. A horizontal
// face looking up has X east and Y north. For a face looking straight down
// Y is the limit of the steepest slope as the inclination approaches 180:
// it points to the azimuth of the face's declination (south for
// declination 0), and X stays to the right of someone looking up at it.
#pragma once

#include <string>
#include <vector>

#include "core/angles.h"
#include "core/dial_parameters.h"
#include "hour_angles/drawing_choices.h"

class SunYear;

struct Vec3 {
    double X, Y, Z;
};

struct Point2 {
    double X, Y;
};

// Unit vector towards the sun at hour angle H (degrees, west positive, 0 at
// local apparent noon) and solar declination delta, at latitude phi.
Vec3 SunDirection(double hourAngle, double declination, double latitude);

// Unit vector towards the north celestial pole at latitude phi.
Vec3 NorthPoleDirection(double latitude);

struct DialFace {
    Vec3 Normal;  // outward, unit
    Vec3 XAxis;   // to the right as seen facing the dial, unit
    Vec3 YAxis;   // up the line of steepest slope, unit
};

// declination: azimuth of the normal from south, west positive (degrees);
// inclination: angle of the normal from the zenith, 0 .. 180.
DialFace FaceFromOrientation(double declination, double inclination);

// The face of a dial in the pose its type gives it (FacePoseOf).
DialFace FaceOf(const DialParameters& dial);

// The sun is above the horizon and in front of the face (by more than a
// rounding error: a sun in the face's plane does not light it).
bool SunLightsFace(double latitude, const DialFace& face, double hourAngle, double declination);

// The sun lights the face at this hour angle on some day of the year, that
// is for some declination strictly inside +-DrawingObliquity (solved exactly
// for each of the two conditions instead of sweeping).
bool SunReachesFace(double latitude, const DialFace& face, double hourAngle);

// Gnomon orthogonal to the face, foot at the origin, and the style through
// its tip parallel to the earth's axis.
struct GnomonGeometry {
    double Latitude;        // degrees
    DialFace Face;
    double Length;          // G, mm
    Vec3 Tip;               // G along the normal, mm in the local frame
    Vec3 StyleAxis;         // unit, towards the celestial pole of the hemisphere
    double StyleHeight;     // degrees, angle between style and face; negative when
                            // the style, seen from the face, points to the south pole
    bool StyleParallel;     // the style never meets the face: parallel hour lines
    bool StyleOrthogonal;   // the style meets the face at the foot: no sub-style
    Point2 StylePoint;      // S, where the style meets the face (0, 0 when parallel)
    Point2 SubstyleDirection;  // unit: from S towards the foot; when parallel, the
                               // style's own direction (StyleAxis); (0, 0) when
                               // orthogonal
    // The style plate, centred on the plane of style and sub-style, and its
    // thickness: each of its two edges lies half of it to one side. The
    // shadow's outer edge, which tells the time, is cast by the edge on the
    // side away from the sun while the sun lights the plate's top (the strip
    // between the edges), and by the edge on the sun's side when it lights
    // only the plate's flank: then the hour line runs from S away from F.
    // Either way the line moves half the thickness across the sub-style, out
    // of the shadow. An orthogonal style has no such plane: its thickness is 0.
    double Thickness;       // mm
    Vec3 PlateNormal;       // unit normal of the plate's plane, StyleAxis x Normal; 0 when orthogonal
    Point2 PlateAcross;     // the same on the face: across the sub-style
};

// `thickness`: of the style plate, mm (ignored for an orthogonal style).
GnomonGeometry MakeGnomon(double latitude, const DialFace& face, double gnomonLength, double thickness = 0);

// Shadow of the tip on the face, when the sun lights the face. With a thick
// plate: the outer corner of the shadow, cast by the tip of the edge that
// casts the shadow's outer edge, half the thickness across the sub-style
// from a thin style's (a thin style's when the sun stands in the plate's
// plane).
bool TipShadow(const GnomonGeometry& gnomon, double hourAngle, double declination, Point2& shadow);

// The sun at this hour angle stands in the plate's plane (the sub-style's
// own hour), when the plate is thick: both edges bound the shadow, which
// covers the plate's foot, and the hour has two lines a thickness apart.
bool SunInPlate(const GnomonGeometry& gnomon, double hourAngle);

// Which edge of the plate casts a line: the one whose shadow is the outer
// edge of the plate's shadow, or the one on the side PlateAcross points to
// (Positive) or away from it (Negative).
enum class PlateEdge { Outer, Positive, Negative };

// The line on the face in which the plane through the style and the sun of
// hour angle H meets the face; the same for every declination.
struct HourLineGeometry {
    double HourAngle;   // degrees, local apparent
    bool Parallel;      // style parallel to the face
    Point2 Origin;      // S; when parallel, the point of the line nearest the foot
    Point2 Direction;   // unit: the side of S on which the shadow falls; when
                        // parallel, along SubstyleDirection
    double Offset;      // parallel only: signed distance of the line from the foot,
                        // positive to the right of Direction
};

// With a thick plate the line is the shadow of one edge: S, or the parallel
// line, moved half the thickness across the sub-style to that edge's side.
// The outer edge gives the centre line when the sun stands in the plate's
// plane (SunInPlate), whose two lines the other edges give.
HourLineGeometry HourLineAt(const GnomonGeometry& gnomon, double hourAngle, PlateEdge edge = PlateEdge::Outer);

// Direction on the face as an angle like the hour-line table's, in degrees
// (-180, 180], counterclockwise positive seen facing the dial: from the
// downward vertical, or, for a horizontal dial, from north in the northern
// hemisphere (latitude >= 0) and from south in the southern.
double TableAngle(Point2 direction, DialType dialType, double latitude);

// Face rectangle in face coordinates (mm, origin at the foot).
struct FaceRect {
    double Left, Bottom, Right, Top;
};

using Polyline = std::vector<Point2>;

// Shadow path of the tip for one solar declination: sampled finely in H and
// refined where it runs fast, broken where the sun is below the horizon or
// behind the face, clipped to the rectangle. Each piece has two points or more.
std::vector<Polyline> ShadowPath(const GnomonGeometry& gnomon, double declination, const FaceRect& rect);

// The parts of a polyline inside the rectangle, each of two points or more.
std::vector<Polyline> ClipPolyline(const Polyline& points, const FaceRect& rect);

// Clipping; false when nothing is left inside the rectangle.
bool ClipSegment(Point2 a, Point2 b, const FaceRect& rect, Point2& from, Point2& to);
bool ClipRay(Point2 origin, Point2 direction, const FaceRect& rect, Point2& from, Point2& to);
bool ClipLine(Point2 through, Point2 direction, const FaceRect& rect, Point2& from, Point2& to);

// Noon of the hour lines and of the figure-eights.
inline constexpr int NoonHour = 12;

struct DrawnHourLine {
    int Hour;
    int Minute;
    std::string Label;   // as in the table: "9:00", "9:15", "8:10"
    bool Noon;           // the 12:00 line (zone-time noon with the longitude correction)
    double HourAngle;    // degrees, local apparent, after the longitude correction
    double Angle;        // like the table (TableAngle)
    Point2 From, To;     // the segment inside the face, To - From along the line's
                         // direction: From is the end nearer S
    Point2 Origin;       // where the line starts: S, or S moved with the plate's edge
                         // that casts it; when parallel, the line's point nearest the foot
    // The second line of the sub-style's own hour on a thick plate: drawn
    // and listed, but labelled once, with the first.
    bool SecondEdge = false;
};

struct DayCurve {
    double Declination;          // degrees
    std::vector<Polyline> Pieces;
};

// The figure-eight of one clock hour: the tip's shadow at that hour on
// every day of the year, where the sun lights the face, clipped to it. Each
// half runs in time order; one of them is empty when only the other is
// chosen.
struct DrawnAnalemma {
    int Hour;  // of the clock, 0 .. 24
    bool Noon;
    std::vector<Polyline> DecemberToJune;  // from the December solstice over the new year
    std::vector<Polyline> JuneToDecember;
};

enum class DateLineKind { SignEntry, MonthStart, Custom };

// A date line other than the solstices and equinoxes: the tip's shadow
// during one day at the sun's declination of that date.
struct DrawnDateLine {
    DateLineKind Kind;
    double Declination;  // degrees
    // SignEntry: the sign the sun enters on this line in the first half of
    // the year and in the second (0 Aries .. 11 Pisces); the same sign at a
    // solstice.
    int FirstSign = 0, SecondSign = 0;
    int Month = 0, Day = 0;  // MonthStart (Day 1) and Custom
    std::vector<Polyline> Pieces;
};

// The line of one Italian or Babylonian hour: straight, over the dial's
// date range where the sun lights the face.
struct DrawnOldHour {
    OldHourCount Count;
    int Number;  // hours since sunset (Italian) or sunrise (Babylonian)
    std::vector<Polyline> Pieces;  // segments of one straight line
};

struct DialDrawing {
    DialParameters Dial;           // the dial drawn
    double FaceWidth, FaceHeight;  // mm
    Point2 Foot;                   // foot of the gnomon from the face's lower-left corner, mm
    FaceRect Face;                 // the face in face coordinates
    GnomonGeometry Gnomon;
    double GnomonThickness;        // mm, as chosen (the gnomon's own is 0 when orthogonal)
    bool StylePointOnFace;         // S lies within the face rectangle
    bool HasSubstyle;              // false when the style is orthogonal or the line misses the face
    Point2 SubstyleFrom, SubstyleTo;  // the sub-style inside the face: the ray from S through
                                      // the foot, or the whole line when the style is parallel
    double SubstyleAngle;          // like the table's W: from the downward vertical, for
                                   // every dial type (0 when orthogonal)
    CalendarChoices Calendar;      // as chosen for this drawing
    // In apparent time: the lines of the table, StartHour .. EndHour in its
    // interval, that the sun reaches on some day and that cross the face, in
    // time order. Empty in mean or zone time, which draw Analemmas instead.
    std::vector<DrawnHourLine> HourLines;
    // In mean or zone time: the figure-eights of the whole hours StartHour ..
    // EndHour that reach the face, in time order.
    std::vector<DrawnAnalemma> Analemmas;
    // The solstices and equinoxes, when chosen (else without pieces).
    DayCurve Equinox;              // declination 0
    DayCurve SummerSolstice;       // +DrawingObliquity (the northern summer)
    DayCurve WinterSolstice;       // -DrawingObliquity
    // The sign entries or the month starts when chosen, then the user's date.
    std::vector<DrawnDateLine> DateLines;
    std::vector<DrawnOldHour> OldHours;
};

// What the user chooses for the drawing, millimetres.
struct DrawingOptions {
    double FaceWidth = 400;
    double FaceHeight = 400;
    bool FootCentred = true;
    Point2 Foot{200, 200};  // from the face's lower-left corner; the centre when FootCentred
    double GnomonLength = 100;
    CalendarChoices Calendar;
    // The strip that neighbouring sheets of the 1:1 print share, mm; the
    // drawing itself does not depend on it.
    double PrintOverlap = 0;
    // Of the style plate, mm: its two edges cast the shadows of the two
    // halves of the day (GnomonGeometry::Thickness).
    double GnomonThickness = 0;
};

// The foot as drawn: the face's centre when FootCentred.
Point2 FootOf(const DrawingOptions& options);

// `sun`, when given and of the chosen year, saves building the year's sun
// again (some milliseconds); the drawing builds its own when it needs one.
DialDrawing BuildDialDrawing(const DialParameters& dial, const DrawingOptions& options, const SunYear* sun = nullptr);
