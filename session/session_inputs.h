// Every input of every page and window as plain values: what the user has
// typed and chosen, and what a dial document keeps.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/dial_parameters.h"
#include "hour_angles/dial_geometry.h"
#include "reconstruction/photo_rectification.h"
#include "sun/wall_declination.h"

// What the drawing's inputs accept, in millimetres, and the years whose
// sun it offers.
inline constexpr double MinFaceSize = 10, MaxFaceSize = 10000;
inline constexpr double MinGnomonLength = 1, MaxGnomonLength = 5000;
inline constexpr double MaxPrintOverlap = 50;
// A style plate is a sheet of metal or a slab of stone: a few millimetres,
// a few centimetres for a wall's. The range does not follow the gnomon's
// length, so that a document's value stays good whichever is read first.
inline constexpr double MaxGnomonThickness = 50;
inline constexpr int FirstDrawingYear = 1600, LastDrawingYear = 2400;

// A row of the many-line table: a measured line and whether it takes part
// in the fit. An empty cell holds no value.
struct ManyLineRow {
    std::optional<double> Time;
    std::optional<double> Angle;
    bool Use = true;
};

// A reading of the wall measurement as typed, in the order of WallReadingText.
// Equal shadows: the time and values 1, 2 are the first mark's clock time,
// x and y, time 2 and values 3, 4 the second's; the other methods read the
// date, the time and values 1 and 2 only.
enum WallReadingText { ReadDate, ReadTime, ReadValue1, ReadValue2, ReadTime2, ReadValue3, ReadValue4, ReadTextCount };
using WallReadingTexts = std::array<std::string, ReadTextCount>;

struct WallMeasurementInputs {
    // The place: the hour-line page's while the measurement has no readings,
    // then the measurement's own, which a document keeps with the readings.
    double Latitude = 0;
    double Longitude = 0;
    double UtcOffset = 0;  // hours the clock that was read is ahead of UTC, without a zone
    // The IANA time zone of the clock that was read ("Europe/Berlin"), whose
    // offset follows its summer time; empty for the fixed UtcOffset.
    std::string ClockZone;
    ShadowMethod Method = ShadowMethod::Board;
    std::optional<double> RodLength;  // mm; empty until typed
    std::vector<WallReadingTexts> Readings;
};

// The most pixels a photo's side may have; points lie from 0 to it.
inline constexpr double MaxPhotoPixels = 100000;

// A point marked on the photo: what it marks, the hour of its line, and
// where it lies in pixels of the upright photo from its top-left corner, x
// to the right and y down. The hour is kept whatever the kind and read for
// line points only. An empty cell holds no value.
struct PhotoPointRow {
    PhotoPointKind Kind = PhotoPointKind::LinePoint;
    std::optional<double> Hour;
    std::optional<double> X, Y;
    bool operator==(const PhotoPointRow&) const = default;
};

// The reconstruction from a photograph: the photo's file, the level and
// plumb rectangle's sides (mm; only their ratio matters for the angles) and
// the marked points in the order they were set. The corners count in their
// order: top-left, top-right, bottom-right, bottom-left.
struct PhotoInputs {
    std::string Path;  // empty before a photo is opened
    double RectangleWidth = 1000, RectangleHeight = 1000;
    std::vector<PhotoPointRow> Points;
};

struct SessionInputs {
    // The hour-line page's dial (and, as the window always kept them, the
    // measured lines of the two- and three-line pages in T1..A3).
    TDialData DialData = DefaultDialData();
    DialType Type = DefaultDialType;
    int StartHour = DefaultStartHour;
    int EndHour = DefaultEndHour;
    TEquinoxData EquinoxData = DefaultEquinoxData();
    std::vector<ManyLineRow> ManyLines;
    bool ManyLinesWithCorrection = true;
    DrawingOptions Drawing;
    WallMeasurementInputs Wall;
    PhotoInputs Photo;
};

// Everything as the program starts: the example dial, the three lines of the
// three-line page in the many-line table, the example face with the sun of
// the current year and today's date for a date line of one's own, and the
// wall measurement at the dial's place with the winter clock of its zone.
SessionInputs StartInputs();

// The drawing's start options (see StartInputs).
DrawingOptions StartDrawingOptions();

// The winter clock of a zone meridian (east negative), in quarter hours.
double StartUtcOffset(double zoneMeridian);

// The dial of the hour-line page as the computations take it.
DialParameters HourLineDial(const SessionInputs& inputs);
