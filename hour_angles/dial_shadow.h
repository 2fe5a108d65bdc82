// The dial in the sun: where the shadows of the style and of the gnomon's
// tip fall on the drawn face at one moment, the time a faultless dial shows
// then, and the stretches of a day in which the sun lights the face. The sun
// is ERFA's (sun/sun_position.h), its centre without refraction, as the
// drawing's lines are; face coordinates as in dial_geometry.h. Pure
// computation.
//
// Moments are UTC Julian dates (UtcJulianDate in sun/sun_position.h); the
// clock's time zone is the caller's, given as its offset from UTC for the
// clock's reading.
#pragma once

#include "hour_angles/dial_geometry.h"
#include "hour_angles/face_light.h"
#include "sun/sun_position.h"

#include <optional>
#include <vector>

// The sun's radius, the nominal value of IAU 2015 Resolution B3: with the
// distance ERFA gives, the disc's semi-diameter is 0.2664 degrees at 1 au,
// 0.2710 in early January and 0.2621 in early July.
inline constexpr double SolarRadiusMetres = 6.957e8;

// The disc's semi-diameter, degrees, at `distance` astronomical units.
double SunSemiDiameter(double distance);

// The moments ShadowAt takes: the years 4713 BC to AD 9999.
inline constexpr double EarliestUtc = 0.0;
inline constexpr double LatestUtc = 5373484.5;

// The meridian whose time the dial shows (degrees, east negative): the
// zone's in zone time and in apparent time with the longitude correction,
// else the dial's own. Mean time there is UT - meridian / 15 hours; the
// apparent time moves on from it by the equation of time.
double DialTimeMeridian(const DialParameters& dial, DrawingTime time);

// The reading of a faultless dial, hours 0 .. 24, when the sun stands at
// `hourAngle` (degrees, local apparent) and the equation of time is
// `equationOfTime` (degrees, SunState's sign), in the time `time` of the
// drawing: apparent time as the table numbers its lines (moved by the
// longitude correction when the dial has it), local mean time, or the zone
// time of the dial's zone meridian. Numbered as the table, without the hour
// of summer time.
double DialHoursAt(const DialParameters& dial, DrawingTime time, double hourAngle, double equationOfTime);

// The other way: the hour angle (degrees, -180 .. 180) at which a faultless
// dial shows `hours`; in mean and zone time the hour angle of that day's
// point of the figure-eight.
double HourAngleOfDialHours(const DialParameters& dial, DrawingTime time, double hours, double equationOfTime);

enum class FaceLight {
    OnFace,        // the sun above the horizon and in front of the face: a shadow
    BelowHorizon,  // no shadow
    BehindFace,    // above the horizon but behind the face (or in its plane): no shadow
};

// The style's shadow of the sun's centre: a ray from S, or the whole line
// for a style parallel to the face (Line.Parallel).
struct StyleShadow {
    HourLineGeometry Line;  // the hour line the shadow lies on: Origin S, Direction away from S
    bool OnFace = false;    // part of it crosses the face rectangle ...
    Point2 From{}, To{};    // ... from here (S when S lies on the face) to the face's edge
};

// Half shadow of the sun's disc: every point from which part of the disc is
// hidden by the style. Its edges are the style's shadows of the disc's two
// limbs across the hour circle, the style's shadows at H - HalfAngle and
// H + HalfAngle: rays from S that open with the distance from S, or two
// parallel lines when the style is parallel to the face.
struct ShadowBand {
    double HalfAngle = 0;         // degrees of hour angle: asin(sin(semi-diameter) / cos(declination))
    HourLineGeometry Before;      // the edge the centre's shadow passed HalfAngle / 15 hours ago
    HourLineGeometry After;       // the edge it reaches HalfAngle / 15 hours on
    std::vector<Point2> Outline;  // the band inside the face: a convex polygon, empty when it misses
    // Width across the band where it passes the tip's shadow, mm: the
    // caller shows the band where this is wider than a drawn line.
    double WidthAtNodus = 0;
};

struct DialShadow {
    double Utc = 0;  // the moment, UTC Julian date
    FaceLight Light = FaceLight::BelowHorizon;
    // The sun's centre, degrees.
    double HourAngle = 0;       // local apparent, west positive
    double Declination = 0;     // apparent
    double EquationOfTime = 0;  // as SunState's
    double Altitude = 0;        // geometric
    double SemiDiameter = 0;
    // Only with Light == OnFace:
    Point2 Nodus{};            // the tip's shadow, also when it falls beyond the face
    bool NodusOnFace = false;  // inside the face rectangle
    StyleShadow Style;
    ShadowBand Band;
    // What a faultless dial shows in the drawing's time (DialHoursAt), also
    // without sun; and the clock: UTC plus its offset, 0 .. 24.
    double DialHours = 0;
    double ClockHours = 0;
};

// The shadow at the moment `utc` for the drawn dial; `clockUtcOffset` is
// the hours the clock is ahead of UTC at that moment (2 for Central
// European summer time). Empty for a moment outside EarliestUtc ..
// LatestUtc or not a number.
std::optional<DialShadow> ShadowAt(const DialDrawing& drawing, double utc, double clockUtcOffset);

// From .. To as UTC Julian dates.
struct UtcSpan {
    double From, To;
};

// The spans from `fromUtc` to `toUtc` (at most two days later: a clock's
// day of 23, 24 or 25 hours) in which the light of `kind` falls (the sun
// on the face, or the tip's shadow on the face rectangle), in time order. A
// span that begins at fromUtc was lit before it, one that ends at toUtc
// goes on; none at all when the sun does not reach the face. The first
// span's From is the day's first light, the last one's To its last.
std::vector<UtcSpan> LightBetween(const DialDrawing& drawing, double fromUtc, double toUtc,
                                  FaceLightKind kind = FaceLightKind::SunOnFace);
