// Reconstruction of a vertical dial from a photograph. On the upright photo
// the user marks the four corners of a rectangle that lies on the wall with
// level and plumb sides, where the hour lines meet (S, optional) and points
// along each hour line. The corners give the homography that rectifies the
// photo onto the wall; there each line is fitted through its points (total
// least squares), and its angle at S goes into the fit to many lines
// (many_lines_fit.h). The fitted dial's lines can be drawn back over the photo.
//
// Coordinates. Photo: pixels from the photo's top-left corner, x to the
// right, y down. Wall: mm from the rectangle's top-left corner, x to the
// right and y down as one faces the wall, so the rectangle runs from (0, 0)
// to (Width, Height). Angles as everywhere in the program: degrees from the
// downward vertical, counterclockwise positive as one faces the wall, in
// (-180, 180]; on the wall the direction of angle a is (sin a, cos a).
#pragma once

#include "reconstruction/many_lines_fit.h"

#include <optional>
#include <vector>

struct PhotoPoint {
    double X = 0, Y = 0;  // pixels
};

struct WallPoint {
    double X = 0, Y = 0;  // mm
};

struct PhotoSize {
    int Width = 0, Height = 0;  // pixels; points may lie from 0 to Width and 0 to Height
};

// The rectangle on the wall whose sides are level and plumb.
struct MarkedRectangle {
    // Top-left, top-right, bottom-right, bottom-left as one faces the wall.
    std::vector<PhotoPoint> Corners;
    double Width = 0, Height = 0;  // mm; only their ratio matters for the angles
};

struct MarkedHourLine {
    double Hour = 0;                  // clock time, decimal hours
    std::vector<PhotoPoint> Points;   // two or more along the line
    bool Used = true;                 // takes part in the fit, and in fitting S
};

struct PhotoMarks {
    PhotoSize Photo;
    MarkedRectangle Rectangle;
    std::optional<PhotoPoint> S;  // without it the lines' common point is fitted
    std::vector<MarkedHourLine> Lines;
};

// Why the marks cannot be measured. The checks run in this order, and the
// first that fails is reported: the corners (count, inside the photo), the
// rectangle's size, the corners' shape, S (inside the photo, on the wall),
// that there are lines, each line in turn (enough points, inside the photo,
// on the wall, apart), and last the lines with S (meeting, one side each).
enum class PhotoError {
    None,
    CornerCount,         // not exactly four corners; Count holds how many there are
    PointOutsidePhoto,   // Point lies beyond the photo's edges (or is no number)
    RectangleSize,       // width or height not in (0, MaxRectangleSide] mm, or one over MaxSideRatio times the other
    CornersOnOneLine,    // Point, a corner, lies on the line through its two neighbours
    CornersTwisted,      // in their order the corners cross over or make a dent: no convex quadrilateral
    CornersMirrored,     // the corners run counterclockwise in the photo: the rectangle's mirror image
    CornersRotated,      // the round starts at another corner than the top-left one
    PointOffWall,        // Point, S or a line's point, lies on or beyond the wall's horizon in the photo
    NoLines,             // no hour line at all
    LineTooFewPoints,    // Line has fewer than two points
    LinePointsTogether,  // the points of Line all lie within SamePointPixels of each other
    LinesMeetNowhere,    // no S given, and the used lines are parallel, or fewer than two
    LineOnBothSidesOfS,  // the points of Line lie on both sides of S, so its half is unknown
};

enum class PhotoPointKind { Corner, S, LinePoint };

// Which of the marked points a problem names.
struct MarkedPointRef {
    PhotoPointKind Kind = PhotoPointKind::Corner;
    int Index = -1;  // Corner: 0..3 as in MarkedRectangle::Corners; LinePoint: the point in its line
    int Line = -1;   // LinePoint: the line, an index into PhotoMarks::Lines
};

struct PhotoProblem {
    PhotoError Error = PhotoError::None;
    MarkedPointRef Point;  // PointOutsidePhoto, PointOffWall, CornersOnOneLine
    int Line = -1;         // every problem of one line or of its point: index into PhotoMarks::Lines
    double Hour = 0;       // and that line's hour
    int Count = 0;         // CornerCount: the corners marked
};

// The rectangle's sides in mm, and how many times the longer may be the
// shorter: beyond, the rectification loses its digits.
inline constexpr double MaxRectangleSide = 1e6;
inline constexpr double MaxSideRatio = 1000;
// Corners closer than this to the line through their neighbours, in pixels
// or as a share of the neighbours' distance, count as lying on it.
inline constexpr double OnLinePixels = 1.0;
inline constexpr double OnLineShare = 0.01;
// The points of one line all within this many pixels are one point.
inline constexpr double SamePointPixels = 1.0;
// A photo point whose wall point would lie this many times farther from the
// camera than the farthest corner is not on the wall (it is at or beyond the
// wall's horizon, where the rectification runs off to infinity).
inline constexpr double FarthestDepthRatio = 1000.0;
// Lines whose directions all lie within this many degrees meet nowhere.
inline constexpr double ParallelDegrees = 0.5;
// A line lies on both sides of S when its points reach beyond S, against
// the side of their centre, more than this share of their reach on that side.
inline constexpr double BothSidesShare = 0.1;

// The mapping between photo and wall that the four corners give.
struct Rectification {
    PhotoProblem Problem;  // Error None: the rest holds
    double Width = 0, Height = 0;  // mm
    PhotoPoint Corners[4];
    // Homographies on column vectors (x, y, 1), row by row, scaled so that
    // the third component is positive at the corners: it is then positive
    // on the wall's side of its horizon, and in front of the camera. (A
    // QTransform takes row vectors, so it is the transpose: QTransform(M[0][0],
    // M[1][0], M[2][0], M[0][1], M[1][1], M[2][1], M[0][2], M[1][2], M[2][2]).)
    double PhotoToWall[3][3] = {};
    double WallToPhoto[3][3] = {};
};

// The rectification by the corners alone. Problems: CornerCount,
// PointOutsidePhoto (a corner), RectangleSize, CornersOnOneLine,
// CornersTwisted, CornersMirrored, CornersRotated.
Rectification RectifyPhoto(const PhotoSize& photo, const MarkedRectangle& rectangle);

// The wall point of a photo point; nothing when the rectification has a
// problem, or the point lies on or beyond the wall's horizon (see
// FarthestDepthRatio).
std::optional<WallPoint> WallPointOf(const Rectification& rectification, PhotoPoint point);

// The photo point of a wall point; nothing when the rectification has a
// problem, or the wall point lies behind the camera or within
// 1 / FarthestDepthRatio of the nearest corner's distance in front of it.
std::optional<PhotoPoint> PhotoPointOf(const Rectification& rectification, WallPoint point);

// One hour line measured on the rectified photo.
struct MeasuredPhotoLine {
    double Hour = 0;
    bool Used = true;
    // The direction of the fitted line from S towards its points, degrees.
    double Angle = 0;
    // One standard deviation of the angle from the spread of the points
    // about the line, degrees; with only two points there is none (0).
    double SigmaDegrees = 0;
    bool HasSpread = false;
    double RmsMillimetres = 0;  // the points' distances from the fitted line, root mean square
    double MissesS = 0;         // distance of the fitted line from S, mm
    std::vector<WallPoint> WallPoints;  // the marked points on the wall, in their order
};

struct PhotoMeasurement {
    PhotoProblem Problem;  // Error None: the rest holds
    Rectification Mapping;
    WallPoint S;           // on the wall, given or fitted
    bool SFitted = false;  // the point nearest to all used lines (least squares), S not given
    std::vector<MeasuredPhotoLine> Lines;  // one per marked line, in their order
};

// Rectifies the marks and fits each line. Problems: any PhotoError, as
// listed there; then only Problem and, when the corners passed, the
// Mapping hold.
PhotoMeasurement MeasurePhoto(const PhotoMarks& marks);

// The measured lines as the fit to many lines takes them (hour, angle,
// used); empty when the measurement has a problem.
std::vector<FitLine> FitLinesOf(const PhotoMeasurement& measurement);

// The fit's standard deviations come from the lines' scatter about the
// dial. Errors of the corners turn all lines together, which that scatter
// does not show; taking each corner to be marked as precisely as the lines'
// points (their scatter about their lines in the photo), this adds them.
struct PhotoUncertainty {
    // Whether the rest holds: the fit has a spread and some used line has
    // three points or more.
    bool Known = false;
    double MarkingPixels = 0;  // one standard deviation of a mark, in x and in y
    double CornerSigmaD = 0, CornerSigmaPhi = 0, CornerSigmaL = 0;  // the corners' part, degrees
    // Of the fit and the corners together, degrees; L's are 0 when not fitted.
    double SigmaD = 0, SigmaPhi = 0, SigmaL = 0;
    double Covariance[3][3] = {};  // (D, phi, L), square degrees
};

struct PhotoReconstruction {
    PhotoMeasurement Measurement;
    // FitManyLines of the measured lines; nothing when the measurement has
    // a problem. Its Residuals follow the marked lines' order.
    std::optional<ManyLinesFit> Fit;
    PhotoUncertainty Uncertainty;  // when the fit is solved
};

// MeasurePhoto, FitManyLines of its lines with or without the longitude
// correction, and the uncertainty with the corners' part.
PhotoReconstruction ReconstructFromPhoto(const PhotoMarks& marks, bool withCorrection);

// A part of the wall, mm in wall coordinates.
struct WallExtent {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// One hour line of a dial drawn over the photo.
struct PhotoSegment {
    double Hour = 0;
    bool Visible = false;  // false: the line misses the extent, or lies behind the camera
    PhotoPoint From, To;   // its ends in the photo; From the one nearer S
};

// The hour lines of the dial (D, phi, L in degrees, as ManyLinesFit gives
// them) over the photo: each the half-line from S in the direction of
// ModelLineAngle(hour, D, phi, L), cut to the extent (the rectangle when
// none is given) and to the wall in front of the camera. The rectification
// maps straight lines to straight lines, so its two ends draw it. One
// segment per hour, in their order; empty when the measurement has a
// problem.
std::vector<PhotoSegment> DialLinesInPhoto(const PhotoMeasurement& measurement, const std::vector<double>& hours,
                                           double D, double phi, double L,
                                           const std::optional<WallExtent>& extent = std::nullopt);
