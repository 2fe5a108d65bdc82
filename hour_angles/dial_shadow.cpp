#include "hour_angles/dial_shadow.h"

#include "core/angles.h"
#include "core/dial_parameters.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MetresPerAu = 149597870700.0;  // IAU 2012 Resolution B2
constexpr double DegreesPerHour = 15;
// The sun counts as above the horizon from this sine of its altitude on, as
// SunLightsFace takes it.
constexpr double Grazing = 1e-12;
// LightBetween takes stretches up to this long (days).
constexpr double LongestStretch = 2;

// L of H = 15 (T - 12) - L + E for the dial's time.
double TimeLongitude(const DialParameters& dial, DrawingTime time)
{
    return dial.Longitude - DialTimeMeridian(dial, time);
}

// Apparent time follows the true sun; the others the mean sun.
double TimeEquation(DrawingTime time, double equationOfTime)
{
    return time == DrawingTime::Apparent ? 0 : equationOfTime;
}

double WrapHours(double hours) { return hours - 24 * std::floor(hours / 24); }

// UT hours of the day a Julian date falls in, 0 .. 24.
double UtHours(double julianDate) { return WrapHours(24 * (julianDate - 0.5)); }

SunMoment MomentAt(double utc)
{
    const double whole = std::floor(utc - 0.5) + 0.5;
    return MomentFromUtc(whole, utc - whole);
}

Point2 Plus(Point2 a, Point2 b) { return {a.X + b.X, a.Y + b.Y}; }
Point2 Minus(Point2 a, Point2 b) { return {a.X - b.X, a.Y - b.Y}; }
Point2 Times(Point2 a, double k) { return {a.X * k, a.Y * k}; }
double Dot2(Point2 a, Point2 b) { return a.X * b.X + a.Y * b.Y; }

bool InRect(Point2 p, const FaceRect& r)
{
    return p.X >= r.Left && p.X <= r.Right && p.Y >= r.Bottom && p.Y <= r.Top;
}

// Sutherland-Hodgman: the part of a convex polygon inside the rectangle.
std::vector<Point2> ClipPolygon(std::vector<Point2> polygon, const FaceRect& r)
{
    // Each edge of the rectangle as the signed distance inside it.
    const auto inside = [&](int edge, Point2 p) {
        switch (edge) {
        case 0: return p.X - r.Left;
        case 1: return r.Right - p.X;
        case 2: return p.Y - r.Bottom;
        default: return r.Top - p.Y;
        }
    };
    for (int edge = 0; edge < 4 && !polygon.empty(); ++edge) {
        std::vector<Point2> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point2 a = polygon[i];
            const Point2 b = polygon[(i + 1) % polygon.size()];
            const double da = inside(edge, a), db = inside(edge, b);
            if (da >= 0)
                kept.push_back(a);
            if ((da >= 0) != (db >= 0))
                kept.push_back(Plus(a, Times(Minus(b, a), da / (da - db))));
        }
        polygon = std::move(kept);
    }
    return polygon.size() >= 3 ? polygon : std::vector<Point2>{};
}

// Further than any point of the face from `p`.
double BeyondFace(Point2 p, const FaceRect& r)
{
    return std::hypot(std::max(std::fabs(p.X - r.Left), std::fabs(p.X - r.Right)),
                      std::max(std::fabs(p.Y - r.Bottom), std::fabs(p.Y - r.Top))) + 1;
}

std::vector<Point2> BandOutline(const HourLineGeometry& before, const HourLineGeometry& after, const FaceRect& r)
{
    if (before.Parallel) {
        const double far = BeyondFace(before.Origin, r) + BeyondFace(after.Origin, r);
        const Point2 along = Times(before.Direction, far);
        return ClipPolygon({Minus(before.Origin, along), Plus(before.Origin, along), Plus(after.Origin, along),
                            Minus(after.Origin, along)},
                           r);
    }
    // The wedge from S, cut off beyond the face: its far corners stand
    // twice the face's reach from S, so the cut lies outside the face.
    const double far = 2 * BeyondFace(before.Origin, r);
    return ClipPolygon({before.Origin, Plus(before.Origin, Times(before.Direction, far)),
                        Plus(after.Origin, Times(after.Direction, far))},
                       r);
}

// Where an edge meets the line through `p` at right angles to `along`.
Point2 AcrossAt(const HourLineGeometry& edge, Point2 p, Point2 along)
{
    const double slant = Dot2(edge.Direction, along);
    if (slant == 0)
        return edge.Origin;
    return Plus(edge.Origin, Times(edge.Direction, Dot2(Minus(p, edge.Origin), along) / slant));
}

StyleShadow StyleShadowAt(const DialDrawing& d, double hourAngle)
{
    StyleShadow s;
    s.Line = HourLineAt(d.Gnomon, hourAngle);
    s.OnFace = s.Line.Parallel ? ClipLine(s.Line.Origin, s.Line.Direction, d.Face, s.From, s.To)
                               : ClipRay(s.Line.Origin, s.Line.Direction, d.Face, s.From, s.To);
    return s;
}

ShadowBand BandAt(const DialDrawing& d, const StyleShadow& centre, double hourAngle, double declination,
                  double semiDiameter, Point2 nodus)
{
    ShadowBand band;
    // The hour circles that touch the disc stand asin(sin s / cos delta)
    // from its centre's.
    const double ratio = std::sin(semiDiameter * RadPerDeg) / std::cos(declination * RadPerDeg);
    band.HalfAngle = std::asin(std::min(1.0, ratio)) * DegPerRad;
    band.Before = HourLineAt(d.Gnomon, hourAngle - band.HalfAngle);
    band.After = HourLineAt(d.Gnomon, hourAngle + band.HalfAngle);
    band.Outline = BandOutline(band.Before, band.After, d.Face);
    // Across the centre's shadow, through the tip's.
    const Point2 width = Minus(AcrossAt(band.After, nodus, centre.Line.Direction),
                               AcrossAt(band.Before, nodus, centre.Line.Direction));
    band.WidthAtNodus = std::hypot(width.X, width.Y);
    return band;
}

// The sun from `fromUtc` on for a stretch of up to two days: declination
// and equation of time taken by ERFA at its start, middle and end and
// joined by a parabola (within a millionth of a degree: they bend little
// in a day), the hour angle from UT.
class StretchSun {
public:
    StretchSun(double fromUtc, double days, double longitude) : from_(fromUtc), days_(days), longitude_(longitude)
    {
        for (int i = 0; i < 3; ++i) {
            const SunState sun = SunAt(MomentAt(fromUtc + days * i / 2));
            declination_[i] = sun.Declination;
            equation_[i] = sun.EquationOfTime;
        }
    }

    SunPlace operator()(double hours) const
    {
        const double u = hours / (12 * days_);  // 0 .. 2 over the stretch
        const double e = Parabola(equation_, u);
        // Mean solar time at Greenwich plus the equation of time is the
        // apparent; the place's hour angle lies its longitude further on.
        const double hourAngle = WrapUpTo180(DegreesPerHour * (UtHours(from_ + hours / 24) - 12) + e - longitude_);
        return {hourAngle, Parabola(declination_, u)};
    }

private:
    static double Parabola(const double y[3], double u)
    {
        return y[0] * (u - 1) * (u - 2) / 2 - y[1] * u * (u - 2) + y[2] * u * (u - 1) / 2;
    }

    double from_, days_, longitude_;
    double declination_[3], equation_[3];
};

} // namespace

double SunSemiDiameter(double distance)
{
    return std::asin(SolarRadiusMetres / (distance * MetresPerAu)) * DegPerRad;
}

double DialTimeMeridian(const DialParameters& dial, DrawingTime time)
{
    switch (time) {
    case DrawingTime::Apparent:
        return dial.LongCorrection ? dial.ZoneMeridian : dial.Longitude;
    case DrawingTime::LocalMean:
        return dial.Longitude;
    case DrawingTime::Zone:
        break;
    }
    return dial.ZoneMeridian;
}

double DialHoursAt(const DialParameters& dial, DrawingTime time, double hourAngle, double equationOfTime)
{
    return WrapHours(12 + (hourAngle + TimeLongitude(dial, time) - TimeEquation(time, equationOfTime)) / DegreesPerHour);
}

double HourAngleOfDialHours(const DialParameters& dial, DrawingTime time, double hours, double equationOfTime)
{
    return WrapUpTo180(DegreesPerHour * (hours - 12) - TimeLongitude(dial, time) + TimeEquation(time, equationOfTime));
}

std::optional<DialShadow> ShadowAt(const DialDrawing& drawing, double utc, double clockUtcOffset)
{
    if (!(utc >= EarliestUtc && utc <= LatestUtc) || !std::isfinite(clockUtcOffset))
        return std::nullopt;
    const DialParameters& dial = drawing.Dial;
    const SunState sun = SunAt(MomentAt(utc));
    const SunInSky sky = SunSeenFrom(sun, dial.Latitude, dial.Longitude);

    DialShadow s;
    s.Utc = utc;
    s.HourAngle = sky.HourAngle;
    s.Declination = sun.Declination;
    s.EquationOfTime = sun.EquationOfTime;
    s.Altitude = sky.Altitude;
    s.SemiDiameter = SunSemiDiameter(sun.Distance);
    s.DialHours = DialHoursAt(dial, drawing.Calendar.Time, s.HourAngle, s.EquationOfTime);
    s.ClockHours = WrapHours(UtHours(utc) + clockUtcOffset);

    if (!TipShadow(drawing.Gnomon, s.HourAngle, s.Declination, s.Nodus)) {
        const Vec3 towardsSun = SunDirection(s.HourAngle, s.Declination, dial.Latitude);
        s.Light = towardsSun.Z > Grazing ? FaceLight::BehindFace : FaceLight::BelowHorizon;
        s.Nodus = {0, 0};
        return s;
    }
    s.Light = FaceLight::OnFace;
    s.NodusOnFace = InRect(s.Nodus, drawing.Face);
    s.Style = StyleShadowAt(drawing, s.HourAngle);
    s.Band = BandAt(drawing, s.Style, s.HourAngle, s.Declination, s.SemiDiameter, s.Nodus);
    return s;
}

std::vector<UtcSpan> LightBetween(const DialDrawing& drawing, double fromUtc, double toUtc, FaceLightKind kind)
{
    std::vector<UtcSpan> spans;
    const double days = toUtc - fromUtc;
    if (!(fromUtc >= EarliestUtc && toUtc <= LatestUtc) || !(days > 0 && days <= LongestStretch))
        return spans;
    const StretchSun sun(fromUtc, days, drawing.Dial.Longitude);
    for (const HourSpan& span : FaceLightSpans(drawing.Gnomon, drawing.Face, sun, 24 * days, kind))
        spans.push_back({span.From == 0 ? fromUtc : fromUtc + span.From / 24,
                         span.To == 24 * days ? toUtc : fromUtc + span.To / 24});
    return spans;
}
