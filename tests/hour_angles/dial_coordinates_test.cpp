/*
 * Builds dial drawings through BuildDialDrawing, derives a DialCoordinates from each with
 * DialCoordinatesOf, and checks the listed points against shadows computed afresh with TipShadow.
 * The parameterised tests run over a table of dials and check hour lines and date lines
 * separately; the single tests compare with closed formulas or with faces where the answer is
 * extreme. Hour lines and crossings are matched by index, so sizes are asserted before the loops
 * use them. Positions are in millimetres with the gnomon's foot at the origin.
 */
#include "hour_angles/dial_coordinates.h"

#include "core/angles.h"
#include "core/dial_parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

double Cross(Point2 a, Point2 b) { return a.X * b.Y - a.Y * b.X; }
double Dot(Point2 a, Point2 b) { return a.X * b.X + a.Y * b.Y; }
Point2 Minus(Point2 a, Point2 b) { return {a.X - b.X, a.Y - b.Y}; }
double Norm(Point2 a) { return std::hypot(a.X, a.Y); }

// Projects p on the segment and clamps the projection to its ends. With a = (0, 0), b = (10, 0)
// and p = (-3, 4), t is -0.3, becomes 0, and the distance is 5. The two ends must differ, because
// the squared length is the divisor.
double DistanceToSegment(Point2 p, Point2 a, Point2 b)
{
    const Point2 d = Minus(b, a);
    const double t = std::clamp(Dot(Minus(p, a), d) / Dot(d, d), 0.0, 1.0);
    return Norm(Minus(p, {a.X + t * d.X, a.Y + t * d.Y}));
}

double DistanceToCurve(Point2 p, const std::vector<Polyline>& pieces)
{
    // Starts as good as infinite, so a date line without pieces gives a distance that fails any
    // bound in millimetres.
    double nearest = 1e300;
    for (const Polyline& piece : pieces)
        for (std::size_t i = 1; i < piece.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(p, piece[i - 1], piece[i]));
    return nearest;
}

// The slack of 1e-9 lets points that were clipped to an edge pass in spite of rounding.
bool Inside(Point2 p, const FaceRect& r)
{
    return p.X >= r.Left - 1e-9 && p.X <= r.Right + 1e-9 && p.Y >= r.Bottom - 1e-9 && p.Y <= r.Top + 1e-9;
}

bool Same(Point2 a, Point2 b, double tolerance = 1e-9) { return Norm(Minus(a, b)) <= tolerance; }

// One dial with its face. The members are filled by position in the tables and tests below, so a
// new member or another order means changing each initialiser.
struct Case {
    // GoogleTest appends this to the test name in the parameterised suite, so there it must be
    // unique and hold just letters, digits and underscores.
    const char* Name;
    DialType Type;
    double Latitude, Declination, Inclination;
    int Interval;          // 0: whole hours .. 3: every 10 minutes
    double Width, Height;  // the face, mm
    // Measured from the lower left corner of the face: {300, 450} on a 600 by 600 face puts the
    // left edge at -300 and the top edge at 150.
    Point2 Foot;
    double Gnomon;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

// Fields that Case lacks, such as the hour range, keep the start-up dial's values. FootCentred has
// to be off for the case's own Foot to count.
DialDrawing Draw(const Case& c)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), DefaultDialType, DefaultStartHour, DefaultEndHour);
    dial.Type = c.Type;
    dial.Latitude = c.Latitude;
    dial.Declination = c.Declination;
    dial.Inclination = c.Inclination;
    dial.IntervalIndex = c.Interval;
    DrawingOptions options;
    options.FaceWidth = c.Width;
    options.FaceHeight = c.Height;
    options.FootCentred = false;
    options.Foot = c.Foot;
    options.GnomonLength = c.Gnomon;
    return BuildDialDrawing(dial, options);
}

class CoordinatesTest : public ::testing::TestWithParam<Case> {};

// Dials of every kind, with faces that cut the lines short and faces that
// hold the whole year.
INSTANTIATE_TEST_SUITE_P(
    Dials, CoordinatesTest,
    ::testing::Values(Case{"south_wall", DialType::Vertical, 47.25, 0, 90, 0, 600, 600, {300, 450}, 100},
                      Case{"declining_wall_quarters", DialType::Vertical, 47.25, -26, 90, 2, 800, 800, {400, 500}, 100},
                      Case{"declining_wall_small_face", DialType::Vertical, 47.25, 40, 90, 1, 300, 200, {150, 120}, 120},
                      Case{"horizontal", DialType::Horizontal, 47.25, 0, 0, 0, 700, 500, {350, 150}, 60},
                      Case{"inclining_south", DialType::Inclining, -33.9, 160, 57.2, 1, 500, 500, {250, 250}, 80},
                      Case{"s_off_the_face", DialType::Vertical, 52, 10, 90, 0, 500, 300, {250, 20}, 100},
                      Case{"east_wall_parallel_style", DialType::Vertical, 47.25, -90, 90, 0, 1000, 700, {500, 350}, 100}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// The expected ends of each line are worked out here from the shadow's travel over the year, not
// read from the result, and then compared with both the point and the LineEnd reason given for it.
TEST_P(CoordinatesTest, PointsLieOnTheDrawnLinesAndEndWhereTheShadowEnds)
{
    const DialDrawing d = Draw(GetParam());
    const DialCoordinates c = DialCoordinatesOf(d);
    const GnomonGeometry& g = d.Gnomon;
    ASSERT_FALSE(d.HourLines.empty());
    ASSERT_EQ(c.HourLines.size(), d.HourLines.size());
    EXPECT_EQ(c.HasStylePoint, !g.StyleParallel);
    EXPECT_EQ(c.StylePointOnFace, d.StylePointOnFace);
    // A style parallel to the face meets it nowhere, so the point is compared just when there is
    // one.
    if (c.HasStylePoint) {
        EXPECT_TRUE(Same(c.StylePoint, g.StylePoint));
    }

    const std::vector<DrawingDateLine> dates = DateLinesOf(d);
    for (std::size_t i = 0; i < d.HourLines.size(); ++i) {
        const DrawnHourLine& drawn = d.HourLines[i];
        const HourLinePoints& line = c.HourLines[i];
        SCOPED_TRACE(drawn.Label);
        EXPECT_EQ(line.Hour, drawn.Hour);
        EXPECT_EQ(line.Minute, drawn.Minute);
        EXPECT_EQ(line.Noon, drawn.Noon);
        const Point2 direction = Minus(drawn.To, drawn.From);
        const double length = Norm(direction);
        // Signed distance in millimetres from the drawn start. On the south wall the noon line
        // starts 108.2 above the foot and the June shadow falls 226.6 below it, so that shadow is
        // at 334.8 of a length of 558.2.
        const auto along = [&](Point2 p) { return Dot(Minus(p, drawn.From), direction) / length; };
        for (const Point2 p : {line.Start, line.End}) {
            // The cross product over the length is the distance from the endless line; the bounds
            // along it are checked by Inside and by the order of Start and End.
            EXPECT_LT(std::fabs(Cross(Minus(p, drawn.From), direction)) / length, 1e-6);
            EXPECT_TRUE(Inside(p, d.Face));
        }
        EXPECT_LT(along(line.Start), along(line.End));

        // The tip's shadow at this hour on each date line's day, and how far
        // it goes over the whole year, from a sweep of the declination.
        std::vector<Point2> crossings;
        for (const DrawingDateLine& date : dates) {
            Point2 shadow;
            if (TipShadow(g, drawn.HourAngle, date.Declination, shadow))
                crossings.push_back(shadow);
        }
        // The extremes start reversed so that the first shadow replaces both. If no day gives a
        // shadow they stay so, and the tests for empty crossings below have to come first.
        double nearestShadow = 1e300, farthestShadow = -1e300;
        // An even count, so the sweep hits the equinox exactly: k = 0 gives minus the obliquity, k
        // = 2344 gives zero and k = 4688 gives plus the obliquity.
        constexpr int Steps = 4688;
        for (int k = 0; k <= Steps; ++k) {
            Point2 shadow;
            if (TipShadow(g, drawn.HourAngle, DrawingObliquity * (2.0 * k / Steps - 1), shadow)) {
                nearestShadow = std::min(nearestShadow, along(shadow));
                farthestShadow = std::max(farthestShadow, along(shadow));
            }
        }
        const auto byAlong = [&](Point2 a, Point2 b) { return along(a) < along(b); };
        const auto farthest = std::max_element(crossings.begin(), crossings.end(), byAlong);
        // The line stops at a date line if no day's shadow goes farther, within 1e-6, and if that
        // crossing lies after the start and short of the drawn end. Where the sun comes to graze
        // the face the shadow runs far past the last crossing, and the line goes on to the edge.
        // The check against end() must stay in front, as the later terms dereference the iterator.
        const bool endsOnDateLine = farthest != crossings.end() && farthestShadow <= along(*farthest) + 1e-6 &&
                                    along(*farthest) > along(line.Start) + 1e-9 && along(*farthest) < length - 1e-9;
        if (endsOnDateLine) {
            EXPECT_EQ(line.EndsAt, LineEnd::DateLine);
            EXPECT_TRUE(Same(line.End, *farthest));
        } else {
            EXPECT_EQ(line.EndsAt, LineEnd::FaceEdge);
            EXPECT_TRUE(Same(line.End, drawn.To));
        }

        // Without a style point to start from, the near end follows the same rule as the far end,
        // mirrored with the smallest distance along the line.
        if (g.StyleParallel) {
            const auto nearest = std::min_element(crossings.begin(), crossings.end(), byAlong);
            const bool startsOnDateLine = nearest != crossings.end() && nearestShadow >= along(*nearest) - 1e-6 &&
                                          along(*nearest) > 1e-9 && along(*nearest) < length - 1e-9;
            EXPECT_EQ(line.StartsAt, startsOnDateLine ? LineEnd::DateLine : LineEnd::FaceEdge);
            EXPECT_TRUE(Same(line.Start, startsOnDateLine ? *nearest : drawn.From));
        } else if (drawn.Minute == 0 || !d.StylePointOnFace) {
            // Whole hours, and every line when S is off the face, start where they are drawn from.
            EXPECT_TRUE(Same(line.Start, drawn.From));
            EXPECT_EQ(line.StartsAt, d.StylePointOnFace ? LineEnd::AtStylePoint : LineEnd::FaceEdge);
        } else {
            EXPECT_EQ(line.StartsAt, LineEnd::NearStylePoint);
            // These lines are held back from the crowded style point, by more than 1 mm along the
            // line.
            EXPECT_GT(along(line.Start), 1.0);
        }
    }
}

TEST_P(CoordinatesTest, DateLinePointsAreOnTheDrawnDateLinesAtTheHourLines)
{
    const DialDrawing d = Draw(GetParam());
    const DialCoordinates c = DialCoordinatesOf(d);
    const std::vector<DrawingDateLine> dates = DateLinesOf(d);
    ASSERT_EQ(c.DateLines.size(), dates.size());
    // Counted over all date lines, since a single one may miss the face; the check at the end
    // rejects a run in which the loops compared nothing.
    int points = 0;
    for (std::size_t k = 0; k < dates.size(); ++k) {
        const DateLinePoints& date = c.DateLines[k];
        EXPECT_EQ(date.Season, dates[k].Season);
        EXPECT_EQ(date.Declination, dates[k].Declination);
        std::size_t previous = 0;
        for (const DateLineCrossing& crossing : date.Crossings) {
            ASSERT_LT(crossing.HourLine, d.HourLines.size());
            const DrawnHourLine& line = d.HourLines[crossing.HourLine];
            SCOPED_TRACE(line.Label);
            EXPECT_GE(crossing.HourLine, previous);
            previous = crossing.HourLine;
            EXPECT_TRUE(Inside(crossing.At, d.Face));
            // On the hour line as drawn and on the date line as drawn.
            EXPECT_LT(DistanceToSegment(crossing.At, line.From, line.To), 1e-6);
            // Looser than the hour-line check because the date line is drawn as chords, which may
            // lie up to 0.05 mm from the true path of the shadow.
            EXPECT_LT(DistanceToCurve(crossing.At, *dates[k].Pieces), 0.05);
            ++points;
        }
        // Every hour line that the date line's day reaches on the face is listed.
        for (std::size_t i = 0; i < d.HourLines.size(); ++i) {
            Point2 shadow;
            // Compared in both directions: a missing crossing fails as well as one listed for an
            // hour without a shadow on the face.
            const bool crosses = TipShadow(d.Gnomon, d.HourLines[i].HourAngle, dates[k].Declination, shadow) &&
                                 Inside(shadow, d.Face);
            const bool listed = std::any_of(date.Crossings.begin(), date.Crossings.end(),
                                            [i](const DateLineCrossing& x) { return x.HourLine == i; });
            EXPECT_EQ(listed, crosses) << d.HourLines[i].Label;
        }
    }
    EXPECT_GT(points, 0);
}

TEST(DialCoordinates, SouthWallNoonLineRunsFromSToTheJuneCurve)
{
    // A south wall at 47.25 degrees with a 100 mm gnomon: S stands
    // G tan(latitude) above F, and the high summer sun throws the tip's
    // shadow farthest down, G tan(altitude) below F at noon.
    constexpr double Rad = std::numbers::pi / 180;
    const DialDrawing d = Draw({"south_wall", DialType::Vertical, 47.25, 0, 90, 0, 600, 600, {300, 450}, 100});
    const DialCoordinates c = DialCoordinatesOf(d);
    ASSERT_TRUE(c.HasStylePoint);
    EXPECT_TRUE(c.StylePointOnFace);
    EXPECT_NEAR(c.StylePoint.X, 0, 1e-9);
    EXPECT_NEAR(c.StylePoint.Y, 100 * std::tan(47.25 * Rad), 1e-6);
    const auto noon = std::find_if(c.HourLines.begin(), c.HourLines.end(), [](const HourLinePoints& l) { return l.Noon; });
    ASSERT_NE(noon, c.HourLines.end());
    EXPECT_EQ(noon->StartsAt, LineEnd::AtStylePoint);
    EXPECT_TRUE(Same(noon->Start, c.StylePoint));
    EXPECT_EQ(noon->EndsAt, LineEnd::DateLine);
    EXPECT_NEAR(noon->End.X, 0, 1e-9);
    // The noon altitude is 90 - 47.25 + 23.44 = 66.19 degrees, which puts the end 226.6 mm below
    // the foot, well above the bottom edge at -450.
    EXPECT_NEAR(noon->End.Y, -100 * std::tan((90 - 47.25 + 23.44) * Rad), 1e-6);
    // The noon line meets the December and equinox curves on its way down.
    for (const DateLinePoints& date : c.DateLines) {
        const auto atNoon = std::find_if(date.Crossings.begin(), date.Crossings.end(), [&](const DateLineCrossing& x) {
            return c.HourLines[x.HourLine].Noon;
        });
        ASSERT_NE(atNoon, date.Crossings.end());
        // The date's own declination gives its altitude: 19.31 degrees and 35.0 mm below the foot
        // in December, 42.75 degrees and 92.4 mm at the equinox.
        EXPECT_NEAR(atNoon->At.Y, -100 * std::tan((90 - 47.25 + date.Declination) * Rad), 1e-6);
    }
}

TEST(DialCoordinates, OrthogonalStyleMeetsTheFaceInTheFoot)
{
    // A face whose normal points to the pole: an equatorial dial's upper face.
    const DialDrawing d =
        Draw({"equatorial", DialType::Inclining, 47.25, 180, 90 - 47.25, 0, 400, 400, {200, 200}, 50});
    ASSERT_TRUE(d.Gnomon.StyleOrthogonal);
    const DialCoordinates c = DialCoordinatesOf(d);
    ASSERT_TRUE(c.HasStylePoint);
    EXPECT_TRUE(Same(c.StylePoint, {0, 0}));
    ASSERT_FALSE(c.HourLines.empty());
    // The tip's shadow circles F at G / tan(declination): the June circle is
    // the innermost, and towards the equinox the shadow runs off to the
    // edge, so every line runs from F to the edge.
    for (const HourLinePoints& line : c.HourLines) {
        EXPECT_EQ(line.StartsAt, LineEnd::AtStylePoint);
        EXPECT_EQ(line.EndsAt, LineEnd::FaceEdge);
    }
    ASSERT_EQ(c.DateLines[0].Season, SeasonLine::JuneSolstice);
    EXPECT_EQ(c.DateLines[0].Crossings.size(), c.HourLines.size());
    // The radius is 115.3 mm and the edges are 200 mm from the foot, so the whole circle fits and
    // each hour line crosses it.
    for (const DateLineCrossing& crossing : c.DateLines[0].Crossings)
        EXPECT_NEAR(Norm(crossing.At), 50 / std::tan(23.44 * std::numbers::pi / 180), 1e-6);
    // On the other two days the sun is in the plane of the face or behind it, so no shadow of the
    // tip falls there.
    EXPECT_TRUE(c.DateLines[1].Crossings.empty());
    EXPECT_TRUE(c.DateLines[2].Crossings.empty());
}

// At inclination 180 the face looks straight down. Date lines may still be listed, but without
// crossings.
TEST(DialCoordinates, NothingWhenTheSunNeverReachesTheFace)
{
    const DialDrawing d = Draw({"looking_down", DialType::Inclining, 47.25, 0, 180, 0, 400, 400, {200, 200}, 100});
    const DialCoordinates c = DialCoordinatesOf(d);
    EXPECT_TRUE(c.HourLines.empty());
    for (const DateLinePoints& date : c.DateLines)
        EXPECT_TRUE(date.Crossings.empty());
}

} // namespace
