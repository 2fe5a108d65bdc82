// The dial in the sun checked physically: the sun's direction from ERFA's
// azimuth and altitude, turned into shadows by the independent vector model
// of face_model.h, against the shadows, readings and first and last light
// of the library.
#include "hour_angles/dial_shadow.h"

#include "face_model.h"
#include "sun/sun_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using face_model::Distance;
using face_model::DistanceToLine;

constexpr double G = 100;
constexpr double Width = 600, Height = 450;
constexpr double SecondsPerDay = 86400;
constexpr double Tolerance = 0.1;  // mm on the face

struct Plane {
    const char* Name;
    DialType Type;
    double Latitude, Declination, Inclination, Longitude, ZoneMeridian;
};

const Plane Planes[] = {
    {"horizontal", DialType::Horizontal, 47.25, 0, 0, -11.4, -15},
    {"southern_horizontal", DialType::Horizontal, -33.9, 0, 0, -151.2, -150},
    {"vertical_declining", DialType::Vertical, 47.25, -26, 90, -11.4, -15},
    {"north_wall", DialType::Vertical, 48, 180, 90, -11.4, -15},
    {"southern_vertical", DialType::Vertical, -33.9, 20, 90, -151.2, -150},
    {"east_wall_style_in_face", DialType::Vertical, 47.25, -90, 90, -11.4, -15},
    {"inclining", DialType::Inclining, 47.25, 15, 57.2, -11.4, -15},
    {"face_down", DialType::Inclining, 40, 10, 120, 3.7, 0},
    {"equatorial_top_style_orthogonal", DialType::Inclining, 47.25, 180, 42.75, -11.4, -15},
    {"southern_inclining", DialType::Inclining, -20, 150, 60, -57.5, -60},
    {"southern_north_wall", DialType::Vertical, -33.9, 165, 90, -151.2, -150},
};

DialParameters DialOf(const Plane& p, int startHour = 5, int endHour = 19)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), p.Type, startHour, endHour);
    dial.Latitude = p.Latitude;
    dial.Declination = p.Declination;
    dial.Inclination = p.Inclination;
    dial.Longitude = p.Longitude;
    dial.ZoneMeridian = p.ZoneMeridian;
    dial.LongCorrection = false;
    dial.IntervalIndex = 0;
    return dial;
}

DialDrawing DrawingOf(const DialParameters& dial, DrawingTime time = DrawingTime::Apparent)
{
    DrawingOptions options;
    options.FaceWidth = Width;
    options.FaceHeight = Height;
    options.GnomonLength = G;
    options.Calendar.Time = time;
    options.Calendar.Year = 2026;
    return BuildDialDrawing(dial, options);
}

double Utc(int year, int month, int day, double hours)
{
    const auto midnight = UtcJulianDate({year, month, day}, {0, 0, 0});
    EXPECT_TRUE(midnight);
    return *midnight + hours / 24;
}

bool Inside(Point2 p, const FaceRect& r, double margin)
{
    return p.X > r.Left + margin && p.X < r.Right - margin && p.Y > r.Bottom + margin && p.Y < r.Top - margin;
}

// Whether p lies in the convex polygon, `margin` mm inside its edges or more
// (a negative margin lets it lie that far outside).
bool InPolygon(Point2 p, const std::vector<Point2>& polygon, double margin)
{
    double orientation = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        orientation += face_model::Cross2(a, b);
    }
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double length = Distance(a, b);
        if (length == 0)
            continue;
        const double inside = (orientation > 0 ? 1 : -1) * face_model::Cross2(face_model::Minus(b, a), face_model::Minus(p, a)) / length;
        if (inside < margin)
            return false;
    }
    return true;
}

// Points of a shadow line that lie on the face, every 20 mm from its start.
std::vector<Point2> PointsOnFace(const face_model::ShadowLine& line, bool wholeLine, const FaceRect& r)
{
    std::vector<Point2> points;
    for (double t = wholeLine ? -2000 : 0; t <= 2000; t += 20) {
        const Point2 p{line.Through.X + t * line.Direction.X, line.Through.Y + t * line.Direction.Y};
        if (Inside(p, r, 0.5))
            points.push_back(p);
    }
    return points;
}

face_model::ShadowLine LineOf(const HourLineGeometry& line) { return {line.Origin, line.Direction}; }

// The moments of 2026 the shadow tests look at: two days a month, every
// 80 minutes of UTC.
std::vector<double> MomentsOfTheYear()
{
    std::vector<double> moments;
    for (int month = 1; month <= 12; ++month)
        for (int day : {4, 19})
            for (double hours = 0; hours < 24; hours += 4.0 / 3)
                moments.push_back(Utc(2026, month, day, hours));
    return moments;
}

TEST(DialShadow, NodusStyleAndBandAgreeWithTheVectorModel)
{
    const std::vector<double> moments = MomentsOfTheYear();
    for (const Plane& plane : Planes) {
        SCOPED_TRACE(plane.Name);
        const DialParameters dial = DialOf(plane);
        const DialDrawing drawing = DrawingOf(dial);
        const face_model::Face face = face_model::FaceOf(dial, G);
        int lit = 0, bandsChecked = 0;
        for (double utc : moments) {
            const sky::Vec sun = face_model::SunAt(utc, dial.Latitude, dial.Longitude);
            const auto shadow = ShadowAt(drawing, utc, 1);
            ASSERT_TRUE(shadow);
            // Away from grazing light, where rounding decides.
            if (sun.u > -1e-6 && sun.u < 1e-6)
                continue;
            if (sun.u > 1e-6 && std::fabs(sky::Dot(sun, face.Normal)) < 1e-6)
                continue;
            EXPECT_EQ(shadow->Light == FaceLight::OnFace, face_model::Lit(face, sun)) << utc;
            EXPECT_EQ(shadow->Light == FaceLight::BelowHorizon, sun.u < 0) << utc;
            if (!face_model::Lit(face, sun) || sky::Dot(sun, face.Normal) < 0.02 || sun.u < 0.02)
                continue;
            ++lit;

            const Point2 nodus = face_model::Nodus(face, sun);
            EXPECT_LT(Distance(shadow->Nodus, nodus), Tolerance) << utc;
            EXPECT_EQ(shadow->NodusOnFace, Inside(nodus, drawing.Face, 0)) << utc;

            // The style's shadow: its line, where it starts and its sense.
            const face_model::ShadowLine style = face_model::StyleShadow(face, sun);
            const bool inFace = face_model::StyleInFace(face);
            EXPECT_EQ(shadow->Style.Line.Parallel, inFace);
            if (!inFace) {
                EXPECT_LT(Distance(shadow->Style.Line.Origin, style.Through), Tolerance);
                EXPECT_GT(shadow->Style.Line.Direction.X * style.Direction.X + shadow->Style.Line.Direction.Y * style.Direction.Y, 0.999);
            }
            const std::vector<Point2> onFace = PointsOnFace(style, inFace, drawing.Face);
            if (!onFace.empty()) {
                EXPECT_TRUE(shadow->Style.OnFace) << utc;
            }
            if (shadow->Style.OnFace) {
                EXPECT_LT(DistanceToLine(shadow->Style.From, style), Tolerance);
                EXPECT_LT(DistanceToLine(shadow->Style.To, style), Tolerance);
                EXPECT_FALSE(Inside(shadow->Style.To, drawing.Face, 1e-6)) << "the shadow runs to the face's edge";
            }

            // The band: its edges are the style's shadows of the disc's limbs
            // across the hour circle; the earlier edge is also where the
            // centre's shadow lay HalfAngle / 15 hours before.
            const double sd = shadow->SemiDiameter;
            EXPECT_NEAR(sd, 0.2666, 0.005);
            const face_model::ShadowLine before = face_model::StyleShadow(face, face_model::Limb(face, sun, -sd));
            const face_model::ShadowLine after = face_model::StyleShadow(face, face_model::Limb(face, sun, sd));
            const double hoursBefore = shadow->Band.HalfAngle / 15;
            const face_model::ShadowLine earlier = face_model::StyleShadow(
                face, face_model::SunAt(utc - hoursBefore / 24, dial.Latitude, dial.Longitude));
            for (const Point2& p : PointsOnFace(before, inFace, drawing.Face))
                EXPECT_LT(DistanceToLine(p, LineOf(shadow->Band.Before)), Tolerance) << utc;
            for (const Point2& p : PointsOnFace(after, inFace, drawing.Face))
                EXPECT_LT(DistanceToLine(p, LineOf(shadow->Band.After)), Tolerance) << utc;
            for (const Point2& p : PointsOnFace(earlier, inFace, drawing.Face))
                EXPECT_LT(DistanceToLine(p, LineOf(shadow->Band.Before)), Tolerance) << "the centre before " << utc;

            // The outline holds the centre's shadow and nothing just beyond the edges.
            const std::vector<Point2>& outline = shadow->Band.Outline;
            if (!onFace.empty()) {
                EXPECT_FALSE(outline.empty()) << utc;
            }
            for (const Point2& p : outline)
                EXPECT_TRUE(Inside(p, drawing.Face, -1e-9));
            for (const Point2& p : onFace)
                EXPECT_TRUE(InPolygon(p, outline, -1e-6)) << utc;
            for (const face_model::ShadowLine& edge : {before, after})
                for (const Point2& p : PointsOnFace(edge, inFace, drawing.Face)) {
                    // The centre's line lies on this side of the edge; step 0.2 mm the other way.
                    const double t = (p.X - style.Through.X) * style.Direction.X + (p.Y - style.Through.Y) * style.Direction.Y;
                    const Point2 centre{style.Through.X + t * style.Direction.X, style.Through.Y + t * style.Direction.Y};
                    const double side = face_model::Cross2(edge.Direction, face_model::Minus(centre, p)) > 0 ? 1 : -1;
                    const Point2 beyond{p.X + side * 0.2 * edge.Direction.Y, p.Y - side * 0.2 * edge.Direction.X};
                    if (Inside(beyond, drawing.Face, 0.5)) {
                        EXPECT_FALSE(InPolygon(beyond, outline, 0)) << utc;
                    }
                }

            if (shadow->Style.OnFace && Inside(nodus, drawing.Face, 1)) {
                // Across the centre's shadow through the tip's, between the limbs' shadows.
                const Point2 across{-style.Direction.Y, style.Direction.X};
                const auto meet = [&](const face_model::ShadowLine& edge) {
                    const double t = face_model::Cross2(face_model::Minus(nodus, edge.Through), across) /
                                     face_model::Cross2(edge.Direction, across);
                    return Point2{edge.Through.X + t * edge.Direction.X, edge.Through.Y + t * edge.Direction.Y};
                };
                EXPECT_NEAR(shadow->Band.WidthAtNodus, Distance(meet(before), meet(after)), 0.01);
                ++bandsChecked;
            }
        }
        EXPECT_GT(lit, 30);
        EXPECT_GT(bandsChecked, 5);
    }
}

// Signed distance of the drawn line's far end from the model's shadow line
// of the style: zero when the shadow lies along the line.
double MissOfLine(const face_model::Face& face, const DrawnHourLine& line, sky::Vec sun)
{
    const face_model::ShadowLine shadow = face_model::StyleShadow(face, sun);
    return face_model::Cross2(face_model::Minus(line.To, shadow.Through), shadow.Direction);
}

// The moments from `from` on (within `days`) at which `f` changes its sign
// between two neighbours of a grid of `step` days at both of which it is
// given, each found by halving to a millisecond.
std::vector<double> SignChanges(const std::function<std::optional<double>(double)>& f, double from, double days,
                                double step)
{
    std::vector<double> found;
    std::optional<double> previous = f(from);
    for (double t = from + step; t <= from + days + 1e-12; t += step) {
        const std::optional<double> now = f(t);
        if (previous && now && (*previous < 0) != (*now < 0)) {
            const bool negativeFirst = *previous < 0;
            double lo = t - step, hi = t;
            while (hi - lo > 1e-8) {
                const double mid = (lo + hi) / 2;
                const std::optional<double> v = f(mid);
                if (!v)
                    break;
                ((*v < 0) == negativeFirst ? lo : hi) = mid;
            }
            found.push_back((lo + hi) / 2);
        }
        previous = now;
    }
    return found;
}

// Hours of a dial reading apart, on the circle of the day.
double HoursApart(double a, double b) { return std::remainder(a - b, 24.0); }

// The hour lines of apparent time: at the moment the model's shadow of the
// style lies along a drawn line, the dial reads that line's time.
TEST(DialShadow, ApparentTimeOfTheShadowIsThatOfItsLine)
{
    const Plane chosen[] = {Planes[0], Planes[1], Planes[2], Planes[5], Planes[6], Planes[9], Planes[10]};
    for (const Plane& plane : chosen)
        for (bool longCorrection : {false, true}) {
            // The correction moves the lines alike on every face.
            if (longCorrection && plane.Type != DialType::Vertical)
                continue;
            SCOPED_TRACE(std::string(plane.Name) + (longCorrection ? " with" : " without") + " longitude correction");
            DialParameters dial = DialOf(plane, 6, 18);
            dial.LongCorrection = longCorrection;
            dial.IntervalIndex = 2;
            const DialDrawing drawing = DrawingOf(dial);
            ASSERT_GT(drawing.HourLines.size(), 8u);
            const face_model::Face face = face_model::FaceOf(dial, G);
            int checked = 0;
            for (std::size_t i = 0; i < drawing.HourLines.size(); i += 4) {
                const DrawnHourLine& line = drawing.HourLines[i];
                const Point2 along{line.To.X - line.From.X, line.To.Y - line.From.Y};
                // Where the sun lights the face and the shadow falls on the line's side of S.
                const auto miss = [&](double utc) -> std::optional<double> {
                    const sky::Vec sun = face_model::SunAt(utc, dial.Latitude, dial.Longitude);
                    if (!face_model::Lit(face, sun) || sun.u < 0.02 || sky::Dot(sun, face.Normal) < 0.02)
                        return std::nullopt;
                    const face_model::ShadowLine shadow = face_model::StyleShadow(face, sun);
                    if (!face_model::StyleInFace(face) && shadow.Direction.X * along.X + shadow.Direction.Y * along.Y <= 0)
                        return std::nullopt;
                    return MissOfLine(face, line, sun);
                };
                // From a little before the local midnight, on a grid of 20 minutes.
                for (int month : {2, 5, 8, 11})
                    for (double utc : SignChanges(miss, Utc(2026, month, 10, dial.Longitude / 15) - 0.05, 1.1, 1.0 / 72)) {
                        const auto shadow = ShadowAt(drawing, utc, 0);
                        ASSERT_TRUE(shadow);
                        ASSERT_EQ(shadow->Light, FaceLight::OnFace);
                        EXPECT_NEAR(HoursApart(shadow->DialHours, line.Hour + line.Minute / 60.0), 0, 1.0 / 3600)
                            << line.Label << " on " << month << "-10";
                        ++checked;
                    }
            }
            EXPECT_GE(checked, 10);
        }
}

// Distance of a point from the pieces of a drawn curve.
double DistanceToPieces(Point2 p, const std::vector<Polyline>& pieces)
{
    double best = std::numeric_limits<double>::infinity();
    for (const Polyline& piece : pieces)
        for (std::size_t i = 1; i < piece.size(); ++i) {
            const Point2 a = piece[i - 1], b = piece[i];
            const double dx = b.X - a.X, dy = b.Y - a.Y, length2 = dx * dx + dy * dy;
            const double t = length2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0) : 0;
            best = std::min(best, std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy));
        }
    return best;
}

// The figure-eights of mean and zone time: at the moment the model's shadow
// of the tip crosses the drawn curve of an hour (the half of the date's
// season), the dial reads that hour.
TEST(DialShadow, MeanAndZoneTimeOfTheShadowIsThatOfItsFigureEight)
{
    const Plane chosen[] = {Planes[0], Planes[2], Planes[6], Planes[10]};
    for (const Plane& plane : chosen)
        for (DrawingTime time : {DrawingTime::LocalMean, DrawingTime::Zone}) {
            SCOPED_TRACE(std::string(plane.Name) + (time == DrawingTime::Zone ? " zone time" : " mean time"));
            const DialParameters dial = DialOf(plane, 6, 18);
            const DialDrawing drawing = DrawingOf(dial, time);
            ASSERT_FALSE(drawing.Analemmas.empty());
            const face_model::Face face = face_model::FaceOf(dial, G);
            // The clock's day: mean time runs UT - longitude / 15, zone time UT - zone meridian / 15.
            const double meridian = time == DrawingTime::Zone ? dial.ZoneMeridian : dial.Longitude;
            int checked = 0;
            for (const DrawnAnalemma& eight : drawing.Analemmas)
                for (int month : {2, 4, 8, 10}) {
                    const std::vector<Polyline>& half = month < 6 ? eight.DecemberToJune : eight.JuneToDecember;
                    // Around the clock's hour, wider than the equation of time.
                    const double hour = Utc(2026, month, 9, eight.Hour) + meridian / 15 / 24;
                    const auto distance = [&](double utc) {
                        const sky::Vec sun = face_model::SunAt(utc, dial.Latitude, dial.Longitude);
                        if (!face_model::Lit(face, sun) || sun.u < 0.02 || sky::Dot(sun, face.Normal) < 0.02)
                            return std::numeric_limits<double>::infinity();
                        return DistanceToPieces(face_model::Nodus(face, sun), half);
                    };
                    // The nearest minute, then golden sections around it.
                    double best = hour, bestDistance = distance(hour);
                    for (double utc = hour - 0.5 / 24; utc < hour + 0.5 / 24; utc += 60 / SecondsPerDay)
                        if (const double d = distance(utc); d < bestDistance) {
                            best = utc;
                            bestDistance = d;
                        }
                    const sky::Vec sun = face_model::SunAt(best, dial.Latitude, dial.Longitude);
                    if (bestDistance > 1 || !Inside(face_model::Nodus(face, sun), drawing.Face, 1))
                        continue;  // the tip's shadow is off the face at that hour
                    double lo = best - 60 / SecondsPerDay, hi = best + 60 / SecondsPerDay;
                    while (hi - lo > 1e-9) {
                        const double a = hi - 0.618 * (hi - lo), b = lo + 0.618 * (hi - lo);
                        if (distance(a) < distance(b))
                            hi = b;
                        else
                            lo = a;
                    }
                    ASSERT_LT(distance(lo), 0.05) << eight.Hour << ":00 in month " << month;
                    const auto shadow = ShadowAt(drawing, lo, 0);
                    ASSERT_TRUE(shadow);
                    EXPECT_NEAR(HoursApart(shadow->DialHours, eight.Hour), 0, 0.1 / 60)
                        << eight.Hour << ":00 in month " << month;
                    ++checked;
                }
            EXPECT_GT(checked, 15);
        }
}

bool SunOnFace(const DialDrawing& drawing, double utc)
{
    const auto shadow = ShadowAt(drawing, utc, 0);
    EXPECT_TRUE(shadow);
    return shadow && shadow->Light == FaceLight::OnFace;
}

// A clock's day of the dial's zone, from its midnight: zone time is
// UT - zone meridian / 15 hours.
double ZoneMidnight(const DialParameters& dial, int month, int day)
{
    return Utc(2026, month, day, dial.ZoneMeridian / 15);
}

// The day's first and last light against the model, and no shadow at any
// moment before the first light, between the spans or after the last.
TEST(DialShadow, NoShadowOutsideTheDaysLight)
{
    for (const Plane& plane : Planes) {
        SCOPED_TRACE(plane.Name);
        const DialParameters dial = DialOf(plane);
        const DialDrawing drawing = DrawingOf(dial);
        const face_model::Face face = face_model::FaceOf(dial, G);
        const auto modelLit = [&](double utc) -> std::optional<double> {
            const sky::Vec sun = face_model::SunAt(utc, dial.Latitude, dial.Longitude);
            return std::min(sun.u, sky::Dot(sun, face.Normal));
        };
        int spansSeen = 0;
        for (int month : {1, 3, 6, 9, 12}) {
            const double from = ZoneMidnight(dial, month, 21), to = from + 1;
            const std::vector<UtcSpan> spans = LightBetween(drawing, from, to);
            std::vector<double> edges;
            for (const UtcSpan& span : spans) {
                ASSERT_LT(span.From, span.To);
                if (span.From > from)
                    edges.push_back(span.From);
                if (span.To < to)
                    edges.push_back(span.To);
            }
            // The model's light turns at every edge: on before a span's end,
            // off before its start, and the other way a second later ...
            for (const UtcSpan& span : spans) {
                const auto lit = [&](double utc) { return *modelLit(utc) > 0; };
                if (span.From > from) {
                    EXPECT_FALSE(lit(span.From - 1 / SecondsPerDay)) << "month " << month;
                    EXPECT_TRUE(lit(span.From + 1 / SecondsPerDay)) << "month " << month;
                }
                if (span.To < to) {
                    EXPECT_TRUE(lit(span.To - 1 / SecondsPerDay)) << "month " << month;
                    EXPECT_FALSE(lit(span.To + 1 / SecondsPerDay)) << "month " << month;
                }
                EXPECT_TRUE(lit((span.From + span.To) / 2)) << "month " << month;
            }
            // ... and every turn of the model's light (on a grid of five
            // minutes, which may miss the shortest spans) is an edge.
            for (double turn : SignChanges(modelLit, from, 1, 1.0 / 288))
                EXPECT_TRUE(std::any_of(edges.begin(), edges.end(),
                                        [&](double edge) { return std::fabs(edge - turn) < 1 / SecondsPerDay; }))
                    << "month " << month << " at " << turn;

            // Every minute of the day, and a second on either side of each edge.
            const auto inSpan = [&](double utc) {
                return std::any_of(spans.begin(), spans.end(),
                                   [&](const UtcSpan& s) { return utc >= s.From && utc <= s.To; });
            };
            std::vector<double> moments;
            for (double utc = from; utc < to; utc += 1.0 / 1440)
                moments.push_back(utc);
            for (double edge : edges)
                for (double side : {-1.0, 1.0})
                    moments.push_back(edge + side / SecondsPerDay);
            std::erase_if(moments, [&](double utc) { return utc < from || utc > to; });
            for (double utc : moments)
                EXPECT_EQ(SunOnFace(drawing, utc), inSpan(utc)) << "month " << month << " at " << utc;
            spansSeen += static_cast<int>(spans.size());
        }
        EXPECT_GT(spansSeen, 0);
    }
}

TEST(DialShadow, DaysWithoutSunAndWithoutNight)
{
    // A north wall in the northern winter: the sun rises and sets south of
    // the east-west line and never reaches it.
    const DialDrawing north = DrawingOf(DialOf(Planes[3]));
    const double december = ZoneMidnight(north.Dial, 12, 21);
    EXPECT_TRUE(LightBetween(north, december, december + 1).empty());
    for (double utc = december; utc < december + 1; utc += 1.0 / 288)
        EXPECT_FALSE(SunOnFace(north, utc));

    // A level face at 70 degrees north in June: lit all day.
    DialParameters arctic = DialOf(Planes[0]);
    arctic.Latitude = 70;
    arctic.Longitude = -19;
    arctic.ZoneMeridian = -15;
    const DialDrawing level = DrawingOf(arctic);
    const double june = ZoneMidnight(arctic, 6, 21);
    const std::vector<UtcSpan> allDay = LightBetween(level, june, june + 1);
    ASSERT_EQ(allDay.size(), 1u);
    EXPECT_EQ(allDay[0].From, june);
    EXPECT_EQ(allDay[0].To, june + 1);
}

// The spans of the tip's shadow on the face: inside them the model's shadow
// of the tip lies on the face rectangle, outside it does not.
TEST(DialShadow, SpansOfTheTipsShadowOnTheFace)
{
    for (const Plane& plane : Planes) {
        SCOPED_TRACE(plane.Name);
        const DialParameters dial = DialOf(plane);
        const DialDrawing drawing = DrawingOf(dial);
        const face_model::Face face = face_model::FaceOf(dial, G);
        for (int month : {2, 6, 11}) {
            const double from = ZoneMidnight(dial, month, 5), to = from + 1;
            const std::vector<UtcSpan> sun = LightBetween(drawing, from, to, FaceLightKind::SunOnFace);
            const std::vector<UtcSpan> nodus = LightBetween(drawing, from, to, FaceLightKind::NodusOnFace);
            for (const UtcSpan& n : nodus)
                EXPECT_TRUE(std::any_of(sun.begin(), sun.end(),
                                        [&](const UtcSpan& s) { return n.From >= s.From && n.To <= s.To; }));
            for (double utc = from; utc < to; utc += 1.0 / 288) {
                // Not within a second of a span's edge, where the test would decide by rounding.
                const bool nearEdge = std::any_of(nodus.begin(), nodus.end(), [&](const UtcSpan& s) {
                    return std::fabs(utc - s.From) < 1 / SecondsPerDay || std::fabs(utc - s.To) < 1 / SecondsPerDay;
                });
                if (nearEdge)
                    continue;
                const sky::Vec s = face_model::SunAt(utc, dial.Latitude, dial.Longitude);
                const bool onFace = face_model::Lit(face, s) && Inside(face_model::Nodus(face, s), drawing.Face, 0);
                const bool inSpan = std::any_of(nodus.begin(), nodus.end(),
                                                [&](const UtcSpan& span) { return utc >= span.From && utc <= span.To; });
                EXPECT_EQ(inSpan, onFace) << "month " << month << " at " << utc;
            }
        }
    }
}

TEST(DialShadow, MomentsThatAreNoneGiveNoShadow)
{
    const DialDrawing drawing = DrawingOf(DialOf(Planes[2]));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double day = Utc(2026, 5, 1, 0);
    for (double utc : {nan, -1.0, LatestUtc + 1, std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(ShadowAt(drawing, utc, 0)) << utc;
    EXPECT_FALSE(ShadowAt(drawing, day, nan));
    EXPECT_TRUE(LightBetween(drawing, day, day).empty());
    EXPECT_TRUE(LightBetween(drawing, day, day - 0.5).empty());
    EXPECT_TRUE(LightBetween(drawing, day, day + 3).empty());
    EXPECT_TRUE(LightBetween(drawing, nan, day).empty());

    // The clock's reading is UT plus its offset, on the clock's day.
    const auto shadow = ShadowAt(drawing, Utc(2026, 5, 1, 23.5), 2);
    ASSERT_TRUE(shadow);
    EXPECT_NEAR(shadow->ClockHours, 1.5, 1e-6);
}

} // namespace
