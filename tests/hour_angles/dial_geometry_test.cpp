/*
 * Tests the geometry behind the dial drawing: the gnomon, the tip shadow, hour lines, day curves
 * and clipping. Most tests set a dial on the fixture, then build either a bare gnomon or a whole
 * drawing and compare it with the angle table, with closed formulas or with shadows computed point
 * by point. Coordinates on the face have their origin at the foot of the gnomon, with Y upwards on
 * a wall. SetDial leaves the hours and the interval as they are, so tests that need others than
 * the start-up ones assign them to the fixture's parameters before they build.
 */
#include "hour_angles/dial_geometry.h"

#include "core/dial_parameters.h"
#include "hour_angles/dial_angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Radians per degree: multiply to enter the trigonometric functions, divide to return to degrees.
constexpr double Rad = 0.017453292519943295;

// Difference of two directions of an undirected line.
double LineDifference(double a, double b) { return WrapUpTo180(2 * (a - b)) / 2; }

// Zero when the two vectors are parallel, whichever way they point; the tests use it to see
// whether a point lies on a line, and Dot to see on which side of the origin.
double Cross(Point2 a, Point2 b) { return a.X * b.Y - a.Y * b.X; }
double Dot(Point2 a, Point2 b) { return a.X * b.X + a.Y * b.Y; }
Point2 Minus(Point2 a, Point2 b) { return {a.X - b.X, a.Y - b.Y}; }
double Norm(Point2 a) { return std::hypot(a.X, a.Y); }

// The cross product is the area spanned by the offset and the direction, and dividing by the
// length of the direction leaves the height. For p (0, 3), a line through (0, 0) and direction (2,
// 0) that is 6 / 2 = 3. The direction must not be zero.
double DistanceToLine(Point2 p, Point2 through, Point2 direction)
{
    return std::fabs(Cross(Minus(p, through), direction)) / Norm(direction);
}

double DistanceToSegment(Point2 p, Point2 a, Point2 b)
{
    const Point2 d = Minus(b, a);
    double t = Dot(Minus(p, a), d) / Dot(d, d);
    // Clamping keeps the nearest point between a and b. From (0, 0) to (10, 0) the point (13, 4)
    // has t = 1.3, which becomes 1, and the distance is 5. If a equals b, t is NaN; fmin then
    // returns 1 and the result is the distance to that single point.
    t = std::fmax(0, std::fmin(1, t));
    return Norm(Minus(p, {a.X + t * d.X, a.Y + t * d.Y}));
}

// Compares with the four edge lines separately and does not ask whether p lies within the ends of
// an edge, so it suits points already known to be on the face.
bool OnBoundary(Point2 p, const FaceRect& r)
{
    return std::fabs(p.X - r.Left) < 1e-9 || std::fabs(p.X - r.Right) < 1e-9 || std::fabs(p.Y - r.Bottom) < 1e-9 ||
           std::fabs(p.Y - r.Top) < 1e-9;
}

DialType TypeOf(char type)
{
    return type == 'h' ? DialType::Horizontal : (type == 'v' ? DialType::Vertical : DialType::Inclining);
}

// The hour-line page's dial at start-up, which each test changes.
class DrawingTest : public ::testing::Test {
protected:
    // The correction is switched off again unless the caller asks for it, while longitude, zone
    // meridian, hours and interval keep their values.
    void SetDial(char type, double latitude, double declination, double inclination, bool longCorrection = false)
    {
        dial_.Type = TypeOf(type);
        dial_.Latitude = latitude;
        dial_.Declination = declination;
        dial_.Inclination = inclination;
        dial_.LongCorrection = longCorrection;
    }

    // The drawing of dial_ on a face of this size, the foot centred or placed.
    DialDrawing Build(double width, double height) const
    {
        DrawingOptions options;
        options.FaceWidth = width;
        options.FaceHeight = height;
        return BuildDialDrawing(dial_, options);
    }
    DialDrawing Build(double width, double height, Point2 foot, double gnomonLength) const
    {
        DrawingOptions options;
        options.FaceWidth = width;
        options.FaceHeight = height;
        options.FootCentred = false;
        // Measured from the lower left corner of the face: a foot at (200, 300) on a face of 700
        // by 500 puts the left edge at -200 and the top at 500 - 300 = 200.
        options.Foot = foot;
        options.GnomonLength = gnomonLength;
        return BuildDialDrawing(dial_, options);
    }

    // A new copy for each test, since GoogleTest constructs the fixture anew.
    DialParameters dial_ = MakeDialParameters(DefaultDialData(), DefaultDialType, DefaultStartHour, DefaultEndHour);
};

// One way a dial can stand. Vertical entries carry their inclination of 90 explicitly, because
// some tests build the face from these numbers without going through a dial type.
struct Orientation {
    char Type;
    double Declination;
    double Inclination;
};

// One horizontal dial plus, for each of 11 declinations, a wall and 8 inclined planes: 1 + 11 * 9
// = 100 entries. The inclinations 0 and 180 lay an inclining dial level, face up and face down.
std::vector<Orientation> Orientations()
{
    std::vector<Orientation> list{{'h', 0, 0}};
    for (double d : {-170.0, -135.0, -90.0, -60.0, -26.0, 0.0, 15.0, 45.0, 90.0, 120.0, 180.0}) {
        list.push_back({'v', d, 90});
        for (double z : {0.0, 20.0, 57.2, 80.0, 100.0, 135.0, 160.0, 180.0})
            list.push_back({'i', d, z});
    }
    return list;
}

// The shadow of the tip on some lit day must lie on the drawn line: this
// makes the drawn direction the physical one, so a disagreement with the
// table would point at the table.
void ExpectShadowsOnLine(const GnomonGeometry& g, const HourLineGeometry& line)
{
    // Five days spread over the year, kept inside the sun's range of about 23.44 degrees to either
    // side of the equator.
    for (double delta : {-23.0, -12.0, 0.0, 12.0, 23.0}) {
        Point2 shadow;
        // On a day when the sun is down or behind the face at this hour there is no shadow, and
        // the point must not be read.
        if (!TipShadow(g, line.HourAngle, delta, shadow))
            continue;
        const Point2 fromOrigin = Minus(shadow, line.Origin);
        // Parallel lines have no end at a style point, so only the distance to the endless line
        // counts. The tolerance grows with the distance, because a low sun throws the shadow very
        // far out.
        if (line.Parallel) {
            EXPECT_LT(DistanceToLine(shadow, line.Origin, line.Direction), 1e-6 * (1 + Norm(shadow)));
        } else {
            EXPECT_LT(std::fabs(Cross(fromOrigin, line.Direction)), 1e-9 * (1 + Norm(fromOrigin)));
            // The shadow must fall on the half that is drawn, not on its extension behind the
            // origin.
            EXPECT_GE(Dot(fromOrigin, line.Direction), 0);
        }
    }
}

} // namespace

TEST_F(DrawingTest, DrawnHourLinesAgreeWithTheTable)
{
    dial_.StartHour = 1;
    dial_.EndHour = 23;
    dial_.IntervalIndex = 3;
    dial_.Longitude = -9.59;
    dial_.ZoneMeridian = -15;
    int compared = 0;
    for (double latitude : {47.25, -47.25, 30.0, -30.0, 10.0, -10.0, 65.0, -65.0}) {
        for (const Orientation& o : Orientations()) {
            for (bool longCorrection : {false, true}) {
                SetDial(o.Type, latitude, o.Declination, o.Inclination, longCorrection);
                SCOPED_TRACE(std::string(1, o.Type) + " latitude " + std::to_string(latitude) + " declination " +
                             std::to_string(o.Declination) + " inclination " + std::to_string(o.Inclination) +
                             (longCorrection ? " with" : " without") + " longitude correction");
                const DialAngleSet table = ComputeDialAngles(dial_);
                // The gnomon length of 100 scales positions but not directions, so it has no
                // influence on the angles compared here.
                const GnomonGeometry g = MakeGnomon(latitude, FaceOf(dial_), 100);

                EXPECT_NEAR(g.StyleHeight, table.StyleHeight, 1e-6);
                // The table measures the sub-style from the downward vertical for
                // every dial type, the horizontal one included.
                const double substyle = TableAngle(g.SubstyleDirection, DialType::Vertical, latitude);
                // Three situations: a style parallel to the face has a sub-style without a sense
                // of direction, so half turns are ignored; an ordinary one is compared with its
                // direction; one square to the face has no sub-style and is skipped.
                if (g.StyleParallel) {
                    EXPECT_NEAR(LineDifference(substyle, table.SubstyleAngle), 0, 0.01);
                } else if (!g.StyleOrthogonal) {
                    EXPECT_NEAR(WrapUpTo180(substyle - table.SubstyleAngle), 0, 0.01);
                }

                for (const HourLine& row : table.Lines) {
                    const double h = TableHourAngle(dial_, row.Hour, row.Minute);
                    // Both sides derive the hour angle from the same clock time. The wrap lets
                    // -180 and 180 count as the same midnight. An ASSERT stops here because the
                    // later comparisons would otherwise be between different hours.
                    ASSERT_NEAR(WrapUpTo180(h - row.HourAngle), 0, 1e-6) << row.Hour << ":" << row.Minute;
                    // Hours without sun on this face at any time of the year have no physical line
                    // to compare.
                    if (!SunReachesFace(latitude, g.Face, h))
                        continue;
                    const HourLineGeometry line = HourLineAt(g, h);
                    const double angle = TableAngle(line.Direction, TypeOf(o.Type), latitude);
                    // Parallel lines have no sense of direction.
                    const double difference =
                        line.Parallel ? LineDifference(angle, row.Angle) : WrapUpTo180(angle - row.Angle);
                    EXPECT_NEAR(difference, 0, 0.01) << row.Hour << ":" << row.Minute << " drawn " << angle
                                                     << " table " << row.Angle;
                    ExpectShadowsOnLine(g, line);
                    ++compared;
                }
            }
        }
    }
    // Eight latitudes, 100 orientations, two corrections and 138 lines make 220800 candidates. The
    // bound shows that the sun condition did not discard nearly all of them.
    EXPECT_GT(compared, 50000);
}

TEST_F(DrawingTest, StylePointMatchesTheConstructionFormula)
{
    // S from the construction listing's closed formulas, G = 100.
    struct Case {
        char Type;
        double Latitude, Declination, Inclination;
    };
    const Case cases[] = {{'v', 47.25, -26, 90}, {'v', 47.25, 26, 90}, {'v', -33, 140, 90}, {'i', 47.25, -26, 57.2},
                          {'i', 20, 70, 120}, {'i', -50, -160, 30}, {'h', 47.25, 0, 0}, {'h', -35, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.Type) + " " + std::to_string(c.Latitude) + " " + std::to_string(c.Declination));
        SetDial(c.Type, c.Latitude, c.Declination, c.Inclination);
        const double p = c.Latitude * Rad, d = c.Declination * Rad, i = (c.Type == 'h' ? 0 : c.Inclination) * Rad;
        // The common denominator vanishes when the style lies parallel to the face and S moves off
        // to infinity, so the cases avoid such faces and StyleParallel is asserted to be false.
        const double k = std::cos(d) * std::sin(i) - std::tan(p) * std::cos(i);
        // For the wall at 47.25 declining -26, k is cos(26) = 0.8988, so S lies at 100 * tan(26) =
        // 48.77 to the side and 100 * 1.0818 / 0.8988 = 120.36 up. Seen from S the foot is then
        // 22.06 degrees off the downward vertical, in keeping with the sub-style angle of -22.059.
        const double sx = -100 * std::sin(d) / k;
        const double sy = 100 * (std::tan(p) * std::sin(i) + std::cos(d) * std::cos(i)) / k;
        const GnomonGeometry g = MakeGnomon(c.Latitude, FaceOf(dial_), 100);
        ASSERT_FALSE(g.StyleParallel);
        EXPECT_NEAR(g.StylePoint.X, sx, 1e-9 * (1 + std::fabs(sx)));
        EXPECT_NEAR(g.StylePoint.Y, sy, 1e-9 * (1 + std::fabs(sy)));
        // The sub-style runs from S through the foot.
        EXPECT_NEAR(DistanceToLine({0, 0}, g.StylePoint, g.SubstyleDirection), 0, 1e-9);
        // S lies behind the foot as seen along the sub-style, so the direction points from S
        // towards the foot and not away from it.
        EXPECT_LT(Dot(g.StylePoint, g.SubstyleDirection), 0);
    }
}

TEST_F(DrawingTest, TipShadowMatchesAltitudeAndAzimuth)
{
    // Horizontal face: the shadow is G / tan(altitude) long and points away
    // from the sun's azimuth. Vertical face of declination D: with theta the
    // sun's azimuth from the wall's normal, the shadow lies G tan(theta) to
    // the side and G tan(altitude) / cos(theta) below the foot.
    struct Case {
        char Type;
        double Latitude, Declination, HourAngle, SunDeclination;
    };
    const Case cases[] = {
        {'h', 47.25, 0, -45, 10},   {'h', 47.25, 0, 30, -20}, {'h', -33, 0, 60, -15},  {'h', 10, 0, -20, 23},
        {'v', 47.25, 0, -30, 0},    {'v', 47.25, -26, -60, 20}, {'v', 47.25, 40, 45, -10}, {'v', -35, 180, 20, -10},
        {'v', 60, -90, -75, 15},
    };
    const double G = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.Type) + " " + std::to_string(c.Latitude) + " H " + std::to_string(c.HourAngle) +
                     " delta " + std::to_string(c.SunDeclination));
        // The inclination of 90 is passed for the horizontal cases too; the expected values below
        // are those of a level face, so FaceOf has to go by the type.
        SetDial(c.Type, c.Latitude, c.Declination, 90);
        const double p = c.Latitude * Rad, h = c.HourAngle * Rad, d = c.SunDeclination * Rad;
        const double altitude = std::asin(std::sin(p) * std::sin(d) + std::cos(p) * std::cos(d) * std::cos(h));
        // Counted from due south and positive towards the west, so it has the sign of the hour
        // angle. With atan2 it also stays right when the sun stands north of the east-west line.
        const double azimuth = std::atan2(std::sin(h), std::sin(p) * std::cos(h) - std::cos(p) * std::tan(d));
        // With the sun at or below the horizon the formulas below would still yield numbers, but
        // they would describe no shadow.
        ASSERT_GT(altitude, 0);
        Point2 expected;
        if (c.Type == 'h') {
            const double length = G / std::tan(altitude);
            expected = {length * std::sin(azimuth), length * std::cos(azimuth)};
        } else {
            const double theta = azimuth - c.Declination * Rad;
            ASSERT_GT(std::cos(theta), 0);
            // For the south wall at 47.25, hour angle -30 at the equinox, the azimuth is -38.18
            // and the altitude 36.01 degrees. With G = 80 the shadow lies at X = -62.90 and Y =
            // -73.95: a morning shadow falls to the left and below the foot.
            expected = {G * std::tan(theta), -G * std::tan(altitude) / std::cos(theta)};
        }
        const GnomonGeometry g = MakeGnomon(c.Latitude, FaceOf(dial_), G);
        Point2 shadow;
        ASSERT_TRUE(TipShadow(g, c.HourAngle, c.SunDeclination, shadow));
        EXPECT_NEAR(shadow.X, expected.X, 1e-9 * (1 + Norm(expected)));
        EXPECT_NEAR(shadow.Y, expected.Y, 1e-9 * (1 + Norm(expected)));
    }
}

TEST_F(DrawingTest, NoTipShadowWithTheSunBelowTheHorizonOrBehindTheFace)
{
    struct Case {
        char Type;
        double Latitude, Declination, Inclination, HourAngle, SunDeclination;
    };
    // In the last case the sun of declination -23.44 passes 6.56 degrees north of the zenith at
    // latitude -30, and so behind a wall that faces south.
    const Case cases[] = {
        {'h', 47.25, 0, 0, 150, 0},        // night
        {'v', 47.25, 0, 90, -100, 23.44},  // summer morning, sun north of the south wall
        {'v', 48, 180, 90, 0, 23.44},      // north wall at noon
        {'i', 47.25, 0, 180, 0, 23.44},    // face looking down
        {'v', -30, 0, 90, 0, -23.44},      // south wall at noon in the southern summer
    };
    for (const Case& c : cases) {
        SetDial(c.Type, c.Latitude, c.Declination, c.Inclination);
        const GnomonGeometry g = MakeGnomon(c.Latitude, FaceOf(dial_), 100);
        Point2 shadow;
        EXPECT_FALSE(TipShadow(g, c.HourAngle, c.SunDeclination, shadow)) << c.Type << " " << c.Latitude;
        // The two functions must give the same answer, since other tests use SunLightsFace as the
        // reference for whether a face has sun.
        EXPECT_FALSE(SunLightsFace(c.Latitude, g.Face, c.HourAngle, c.SunDeclination));
    }
}

TEST_F(DrawingTest, SunReachesFaceAgreesWithASweepOfTheDeclination)
{
    int reached = 0, missed = 0;
    for (double latitude : {47.25, -30.0, 68.0}) {
        for (const Orientation& o : Orientations()) {
            const double inclination = o.Type == 'h' ? 0 : o.Inclination;
            const DialFace face = FaceFromOrientation(o.Type == 'h' ? 0 : o.Declination, inclination);
            // Sixteen hour angles from -172.5 to 165. They miss 0, 90 and 180 degrees to either
            // side, where the sun can stand exactly edge-on to a face and rounding would decide
            // the result.
            for (double h = -172.5; h < 180; h += 22.5) {
                bool swept = false;
                // Tries declinations from -23.44 to 23.44 in steps of 0.01 and stops at the first
                // that lights the face. Counting in integers reaches both ends without the
                // rounding that repeated addition would pile up.
                for (int i = -2344; i <= 2344 && !swept; ++i)
                    swept = SunLightsFace(latitude, face, h, i * 0.01);
                EXPECT_EQ(SunReachesFace(latitude, face, h), swept)
                    << o.Type << " latitude " << latitude << " D " << o.Declination << " z " << inclination << " H " << h;
                // The conditional picks which counter to raise. Both must end above zero, or the
                // agreement would have been tested for only one of the two answers.
                ++(swept ? reached : missed);
            }
        }
    }
    EXPECT_GT(reached, 0);
    EXPECT_GT(missed, 0);
}

TEST_F(DrawingTest, NoLineWhereTheSunNeverReachesTheFace)
{
    // Periods of sun on the face over the year, in local apparent time.
    struct Case {
        double Latitude, Declination;
        std::vector<std::pair<double, double>> Periods;
    };
    const Case cases[] = {
        {48, 180, {{4 + 5 / 60.0, 7 + 32 / 60.0}, {16 + 28 / 60.0, 19 + 55 / 60.0}}},  // north wall
        {-30, 0, {{5 + 2 / 60.0, 9 + 15 / 60.0}, {14 + 45 / 60.0, 18 + 58 / 60.0}}},   // south wall, pole side
    };
    dial_.StartHour = 1;
    dial_.EndHour = 23;
    dial_.IntervalIndex = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE("latitude " + std::to_string(c.Latitude));
        SetDial('v', c.Latitude, c.Declination, 90);
        // The large face leaves the lines ample room, so that a missing line points to the sun and
        // not to the edge of the face.
        const DialDrawing drawing = Build(4000, 4000);
        std::set<std::pair<int, int>> drawn;
        for (const DrawnHourLine& line : drawing.HourLines)
            drawn.insert({line.Hour, line.Minute});
        int checked = 0;
        for (int hour = 1; hour <= 23; ++hour) {
            for (int minute = 0; minute < 60; minute += 10) {
                const double t = hour + minute / 60.0;
                bool inside = false, nearBoundary = false;
                for (const auto& [start, end] : c.Periods) {
                    inside = inside || (t > start && t < end);
                    // The periods are rounded to whole minutes, so times within 0.1 hour, or six
                    // minutes, of a start or end are left undecided. 7:30 is skipped for the north
                    // wall, whose morning sun ends at 7:32, while 7:40 must have no line.
                    nearBoundary = nearBoundary || std::fabs(t - start) < 0.1 || std::fabs(t - end) < 0.1;
                }
                if (nearBoundary)
                    continue;
                EXPECT_EQ(drawn.count({hour, minute}) == 1, inside) << hour << ":" << minute;
                ++checked;
            }
        }
        // A day from 1:00 to 23:50 in ten-minute steps has 138 times, and only the few beside the
        // boundaries may drop out.
        EXPECT_GT(checked, 100);
    }
}

TEST_F(DrawingTest, EquinoctialLineIsStraight)
{
    struct Case {
        char Type;
        double Latitude, Declination, Inclination;
    };
    const Case cases[] = {{'h', 47.25, 0, 0},       {'h', -40, 0, 0},       {'v', 47.25, 0, 90}, {'v', 47.25, -26, 90},
                          {'i', 47.25, -26, 57.2}, {'v', -30, 180, 90}, {'i', 20, 100, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.Type) + " " + std::to_string(c.Latitude) + " " + std::to_string(c.Declination));
        SetDial(c.Type, c.Latitude, c.Declination, c.Inclination);
        const DialDrawing drawing = Build(600, 500);
        ASSERT_FALSE(drawing.Equinox.Pieces.empty());
        std::vector<Point2> points;
        for (const Polyline& piece : drawing.Equinox.Pieces)
            points.insert(points.end(), piece.begin(), piece.end());
        const Point2 first = points.front();
        // At the equinox the sun moves in a plane through the tip, which cuts the face in a
        // straight line. The point farthest from the first gives the best-conditioned direction
        // for that line; two close neighbours would magnify their rounding errors.
        Point2 far = first;
        for (const Point2& p : points)
            if (Norm(Minus(p, first)) > Norm(Minus(far, first)))
                far = p;
        // Also keeps the direction away from zero, by whose length DistanceToLine divides.
        ASSERT_GT(Norm(Minus(far, first)), 10);
        for (const Point2& p : points)
            EXPECT_LT(DistanceToLine(p, first, Minus(far, first)), 1e-6);
    }
}

TEST_F(DrawingTest, EquinoxNoonShadowLiesOnTheNoonLineOfASouthWall)
{
    dial_.StartHour = 6;
    dial_.EndHour = 18;
    dial_.IntervalIndex = 0;
    for (double latitude : {47.25, 30.0, 60.0}) {
        SCOPED_TRACE("latitude " + std::to_string(latitude));
        // This turns the longitude correction off, so 12:00 has hour angle 0 and coincides with
        // the noon shadow computed below.
        SetDial('v', latitude, 0, 90);
        const DialDrawing drawing = Build(600, 600);
        const GnomonGeometry& g = drawing.Gnomon;
        Point2 shadow;
        ASSERT_TRUE(TipShadow(g, 0, 0, shadow));
        // On a wall facing due south the sub-style is the vertical through S and also the noon
        // line, so the shadow at hour angle 0 must lie on it, on the side towards the foot.
        const Point2 fromS = Minus(shadow, g.StylePoint);
        EXPECT_LT(std::fabs(Cross(fromS, g.SubstyleDirection)), 1e-9 * Norm(fromS));
        EXPECT_GT(Dot(fromS, g.SubstyleDirection), 0);

        int noonLines = 0;
        for (const DrawnHourLine& line : drawing.HourLines) {
            EXPECT_EQ(line.Noon, line.Label == "12:00");
            if (!line.Noon)
                continue;
            ++noonLines;
            EXPECT_NEAR(line.Angle, 0, 1e-9);
            EXPECT_LT(DistanceToSegment(shadow, line.From, line.To), 1e-9);
        }
        EXPECT_EQ(noonLines, 1);

        // Starts larger than any distance on the face. The smallest distance over all pieces is
        // taken because it is not known which piece or chord contains the noon point.
        double nearest = 1e9;
        for (const Polyline& piece : drawing.Equinox.Pieces)
            for (std::size_t i = 1; i < piece.size(); ++i)
                nearest = std::fmin(nearest, DistanceToSegment(shadow, piece[i - 1], piece[i]));
        EXPECT_LT(nearest, 1e-6);
    }
}

TEST_F(DrawingTest, DayCurvesFollowTheSunAndStayOnTheFace)
{
    struct Case {
        char Type;
        double Latitude, Declination, Inclination;
    };
    const Case cases[] = {{'h', 47.25, 0, 0},       {'v', 47.25, -26, 90}, {'v', 48, 180, 90},
                          {'i', 47.25, -26, 57.2}, {'v', -30, 0, 90},    {'h', 70, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.Type) + " " + std::to_string(c.Latitude) + " " + std::to_string(c.Declination));
        SetDial(c.Type, c.Latitude, c.Declination, c.Inclination);
        const DialDrawing drawing = Build(700, 500, {200, 300}, 60);
        const FaceRect& r = drawing.Face;
        EXPECT_DOUBLE_EQ(r.Left, -200);
        EXPECT_DOUBLE_EQ(r.Top, 200);
        const GnomonGeometry& g = drawing.Gnomon;
        const Vec3 pole = NorthPoleDirection(c.Latitude);
        int pointCount = 0;
        for (const DayCurve* curve : {&drawing.Equinox, &drawing.SummerSolstice, &drawing.WinterSolstice}) {
            for (const Polyline& piece : curve->Pieces) {
                ASSERT_GE(piece.size(), 2u);
                for (const Point2& p : piece) {
                    EXPECT_GE(p.X, r.Left - 1e-9);
                    EXPECT_LE(p.X, r.Right + 1e-9);
                    EXPECT_GE(p.Y, r.Bottom - 1e-9);
                    EXPECT_LE(p.Y, r.Top + 1e-9);
                    // From the point to the tip is the direction of the sun.
                    const Vec3 v{g.Tip.X - p.X * g.Face.XAxis.X - p.Y * g.Face.YAxis.X,
                                 g.Tip.Y - p.X * g.Face.XAxis.Y - p.Y * g.Face.YAxis.Y,
                                 g.Tip.Z - p.X * g.Face.XAxis.Z - p.Y * g.Face.YAxis.Z};
                    const double length = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
                    // The cosine of the angle between sun and pole is the sine of the declination,
                    // so each point on the curve can be traced back to the day it was drawn for.
                    const double sinDelta = (v.X * pole.X + v.Y * pole.Y + v.Z * pole.Z) / length;
                    EXPECT_NEAR(std::asin(sinDelta) / Rad, curve->Declination, 1e-3);
                    // Z is the upward direction. The small negative margin admits the ends of a
                    // curve, where the sun stands on the horizon itself.
                    EXPECT_GT(v.Z / length, -1e-6);
                    ++pointCount;
                }
            }
        }
        EXPECT_GT(pointCount, 0);
    }
}

// Hour angle of the sun whose tip shadow falls on p: the sun's direction is
// cos(delta) (-sin H, -cos H sin(phi), cos H cos(phi)) + sin(delta) (pole).
double HourAngleOfShadow(const GnomonGeometry& g, Point2 p)
{
    const Vec3 v{g.Tip.X - p.X * g.Face.XAxis.X - p.Y * g.Face.YAxis.X,
                 g.Tip.Y - p.X * g.Face.XAxis.Y - p.Y * g.Face.YAxis.Y,
                 g.Tip.Z - p.X * g.Face.XAxis.Z - p.Y * g.Face.YAxis.Z};
    const double phi = g.Latitude * Rad;
    // The two arguments come out as cos(delta) sin(H) and cos(delta) cos(H), times the length of
    // v. The pole's share cancels in the second, so neither the declination nor a normalised
    // vector is needed, and atan2 finds the right quarter of the day.
    return std::atan2(-v.X, -v.Y * std::sin(phi) + v.Z * std::cos(phi)) / Rad;
}

TEST_F(DrawingTest, DayCurvesStayWithinFiveHundredthsOfAMillimetreOfTheShadowPath)
{
    // Cutting machines follow the polylines: between two of their points the
    // true path of the shadow may stray from the chord by 0.05 mm at most.
    // Short gnomons bend the curves most tightly.
    struct Case {
        char Type;
        double Latitude, Declination, Inclination;
    };
    const Case cases[] = {{'h', 47.25, 0, 0}, {'v', 47.25, -26, 90}, {'i', 47.25, 30, 57.2},
                          {'v', -30, 10, 90}, {'h', 70, 0, 0},      {'v', 47.25, -90, 90}};
    for (const Case& c : cases) {
        SetDial(c.Type, c.Latitude, c.Declination, c.Inclination);
        for (double gnomon : {1.0, 4.0, 30.0, 150.0}) {
            SCOPED_TRACE(std::string(1, c.Type) + " " + std::to_string(c.Declination) + " gnomon " +
                         std::to_string(gnomon));
            // Face and foot grow with the gnomon, so each length shows the same picture at another
            // scale, while the permitted 0.05 mm stays fixed. Long gnomons therefore need finer
            // division in proportion to their size.
            const DialDrawing drawing = Build(40 * gnomon, 30 * gnomon, {20 * gnomon, 12 * gnomon}, gnomon);
            const GnomonGeometry& g = drawing.Gnomon;
            double worst = 0;
            int chords = 0;
            for (const DayCurve* curve : {&drawing.Equinox, &drawing.SummerSolstice, &drawing.WinterSolstice})
                for (const Polyline& piece : curve->Pieces)
                    for (std::size_t i = 1; i < piece.size(); ++i) {
                        const double from = HourAngleOfShadow(g, piece[i - 1]);
                        // Wrapped so that a chord across midnight, from 179 to -179, spans 2
                        // degrees; this matters at latitude 70, where the summer sun does not set.
                        const double span = WrapUpTo180(HourAngleOfShadow(g, piece[i]) - from);
                        // Seven moments inside the chord, at eighths of its span. The ends are
                        // left out, as their distance to the chord is zero by construction.
                        for (int k = 1; k < 8; ++k) {
                            Point2 shadow;
                            if (TipShadow(g, from + span * k / 8, curve->Declination, shadow))
                                worst = std::max(worst, DistanceToSegment(shadow, piece[i - 1], piece[i]));
                        }
                        ++chords;
                    }
            EXPECT_GT(chords, 0);
            EXPECT_LE(worst, 0.05);
        }
    }
}

TEST_F(DrawingTest, DayCurvesEndWhereTheSunMeetsTheHorizonOrTheFace)
{
    // South wall: the winter sun stays in front all day, so the curve ends at
    // sunrise and sunset, level with the foot; the summer sun passes behind
    // the wall, so that curve runs off the face. A horizontal face sees the
    // equinox shadow come in from the west edge and leave at the east edge.
    SetDial('v', 47.25, 0, 90);
    DialDrawing drawing = Build(600, 600);
    ASSERT_EQ(drawing.WinterSolstice.Pieces.size(), 1u);
    // At sunrise and sunset the sun is level with the tip, so the shadow lies as high as the foot,
    // at Y = 0. With a gnomon of 100 it falls about 138 to the side, well inside the 300
    // available.
    EXPECT_NEAR(drawing.WinterSolstice.Pieces[0].front().Y, 0, 1e-4);
    EXPECT_NEAR(drawing.WinterSolstice.Pieces[0].back().Y, 0, 1e-4);
    // The points run in time order: the sun rises in the south-east and throws the first shadow to
    // the left, the evening one to the right.
    EXPECT_LT(drawing.WinterSolstice.Pieces[0].front().X, 0);
    EXPECT_GT(drawing.WinterSolstice.Pieces[0].back().X, 0);
    ASSERT_EQ(drawing.SummerSolstice.Pieces.size(), 1u);
    for (const Point2& end : {drawing.SummerSolstice.Pieces[0].front(), drawing.SummerSolstice.Pieces[0].back()})
        EXPECT_TRUE(OnBoundary(end, drawing.Face)) << end.X << " " << end.Y;
    EXPECT_LT(drawing.SummerSolstice.Pieces[0].front().X, 0);
    EXPECT_GT(drawing.SummerSolstice.Pieces[0].back().X, 0);

    SetDial('h', 47.25, 0, 0);
    drawing = Build(600, 600);
    ASSERT_EQ(drawing.Equinox.Pieces.size(), 1u);
    // The equinox shadow runs level across this face, so both ends are made by clipping and must
    // lie on the edges themselves, unlike the winter curve above, which ends within the face.
    EXPECT_DOUBLE_EQ(drawing.Equinox.Pieces[0].front().X, drawing.Face.Left);
    EXPECT_DOUBLE_EQ(drawing.Equinox.Pieces[0].back().X, drawing.Face.Right);

    // A face looking down never sees the sun.
    SetDial('i', 47.25, 0, 180);
    drawing = Build(600, 600);
    EXPECT_TRUE(drawing.HourLines.empty());
    EXPECT_TRUE(drawing.Equinox.Pieces.empty());
    EXPECT_TRUE(drawing.SummerSolstice.Pieces.empty());
    EXPECT_TRUE(drawing.WinterSolstice.Pieces.empty());
}

TEST_F(DrawingTest, HourLinesCarryTheTableTimesAndStartAtTheStylePoint)
{
    // Start-up dial: vertical, declination -26, hours 3 to 23 every 15 minutes.
    const DialDrawing drawing = Build(800, 800);
    ASSERT_TRUE(drawing.StylePointOnFace);
    ASSERT_FALSE(drawing.HourLines.empty());
    std::set<std::string> labels;
    // Below any time of day, so the first line passes. The strict comparison in the loop rules out
    // repeated times as well as disorder.
    double previous = -1;
    for (const DrawnHourLine& line : drawing.HourLines) {
        const double t = line.Hour + line.Minute / 60.0;
        EXPECT_GT(t, previous);
        previous = t;
        const std::string expected =
            std::to_string(line.Hour) + ":" + (line.Minute == 0 ? "00" : std::to_string(line.Minute));
        EXPECT_EQ(line.Label, expected);
        labels.insert(line.Label);
        EXPECT_DOUBLE_EQ(line.From.X, drawing.Gnomon.StylePoint.X);
        EXPECT_DOUBLE_EQ(line.From.Y, drawing.Gnomon.StylePoint.Y);
        // Recovers the angle from the drawn ends, counted from straight down and positive to the
        // right: swapping the Y terms makes a line that runs down from S give 0.
        EXPECT_NEAR(WrapUpTo180(std::atan2(line.To.X - line.From.X, line.From.Y - line.To.Y) / Rad - line.Angle), 0, 1e-9);
    }
    // The start-up sun reaches this wall from 4:41 to 16:41.
    EXPECT_EQ(labels.count("4:30"), 0u);
    EXPECT_EQ(labels.count("4:45"), 1u);
    EXPECT_EQ(labels.count("9:15"), 1u);
    EXPECT_EQ(labels.count("16:30"), 1u);
    // The table would show this time, as 71.25 degrees is far within its limit of 119.986. The
    // drawing leaves it out because the sun has already passed behind the wall.
    EXPECT_EQ(labels.count("16:45"), 0u);
    EXPECT_TRUE(drawing.HasSubstyle);
    EXPECT_NEAR(drawing.SubstyleAngle, -22.059, 1e-3);
    EXPECT_NEAR(drawing.Gnomon.StyleHeight, -37.597, 1e-3);
}

TEST_F(DrawingTest, ParallelStyleGivesParallelLinesAcrossTheFace)
{
    // A wall facing due east: the style lies in the face.
    SetDial('v', 47.25, -90, 90);
    dial_.StartHour = 4;
    dial_.EndHour = 11;
    dial_.IntervalIndex = 0;
    const DialDrawing drawing = Build(1000, 1000);
    ASSERT_TRUE(drawing.Gnomon.StyleParallel);
    // Parallel lines meet nowhere, so there is no style point that could lie on the face.
    EXPECT_FALSE(drawing.StylePointOnFace);
    ASSERT_GE(drawing.HourLines.size(), 4u);
    for (const DrawnHourLine& line : drawing.HourLines) {
        // Compared as undirected lines: an angle of -42.75 is the same line as 137.25, because
        // LineDifference doubles the difference of 180 to 360 before wrapping it to 0.
        EXPECT_NEAR(LineDifference(line.Angle, 137.25), 0, 1e-9) << line.Label;
        // The drawn line holds clipped ends, so the unclipped line is computed afresh from the
        // same hour angle to obtain its offset and to confirm that clipping did not move it
        // sideways.
        const HourLineGeometry g = HourLineAt(drawing.Gnomon, line.HourAngle);
        // 6:00 is the sub-style; the lines move away from it as tan(H + 90).
        EXPECT_NEAR(std::fabs(g.Offset), 100 * std::fabs(std::tan((line.HourAngle + 90) * Rad)), 1e-6) << line.Label;
        EXPECT_LT(DistanceToLine(line.From, g.Origin, g.Direction), 1e-9);
        EXPECT_LT(DistanceToLine(line.To, g.Origin, g.Direction), 1e-9);
    }
}

TEST_F(DrawingTest, Clipping)
{
    // The order is left, bottom, right, top.
    const FaceRect r{-10, -5, 20, 15};
    Point2 a, b;
    ASSERT_TRUE(ClipSegment({0, 0}, {40, 0}, r, a, b));
    EXPECT_DOUBLE_EQ(a.X, 0);
    EXPECT_DOUBLE_EQ(b.X, 20);
    EXPECT_FALSE(ClipSegment({-20, 20}, {-11, 20}, r, a, b));
    // The ray reaches the left edge after 20 steps at Y = 20 * 0.25 = 5 and the right edge after
    // 50 steps at 12.5, below the top of 15, so both ends come from the vertical edges.
    ASSERT_TRUE(ClipRay({-30, 0}, {1, 0.25}, r, a, b));
    EXPECT_DOUBLE_EQ(a.X, -10);
    EXPECT_DOUBLE_EQ(a.Y, 5);
    EXPECT_DOUBLE_EQ(b.X, 20);
    EXPECT_DOUBLE_EQ(b.Y, 12.5);
    EXPECT_FALSE(ClipRay({-30, 0}, {1, 1}, r, a, b));  // passes above the corner
    ASSERT_TRUE(ClipRay({0, 0}, {0, -1}, r, a, b));
    EXPECT_DOUBLE_EQ(b.Y, -5);
    // Starts to the right of the face and points away from it. The same point and direction
    // succeed below as a line, which also extends backwards, with the ends still ordered along the
    // direction.
    EXPECT_FALSE(ClipRay({30, 0}, {1, 0}, r, a, b));
    ASSERT_TRUE(ClipLine({30, 0}, {1, 0}, r, a, b));
    EXPECT_DOUBLE_EQ(a.X, -10);
    EXPECT_DOUBLE_EQ(b.X, 20);
    EXPECT_FALSE(ClipLine({0, 16}, {1, 0}, r, a, b));
    // A zero direction defines no line and must be refused even though the point itself lies on
    // the face.
    EXPECT_FALSE(ClipLine({0, 0}, {0, 0}, r, a, b));
}
