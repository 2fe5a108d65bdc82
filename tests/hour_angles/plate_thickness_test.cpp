// A thick style plate against a model of its own: the plate as a solid
// (the triangle S, F, tip, or for a style parallel to the face the strip
// between face and style, thickened by t about its plane) and the sun's
// rays from points of the face. A point is in shadow when its ray to the
// sun meets the solid, so a drawn line is right when the face just beside
// it is lit on its outer side and in shadow on its inner side.
#include "hour_angles/dial_geometry.h"

#include "core/dial_parameters.h"
#include "face_model.h"
#include "hour_angles/analemma.h"
#include "hour_angles/dial_coordinates.h"
#include "hour_angles/old_hours.h"
#include "sun/sun_year.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace face_model;

constexpr double Thickness = 8;   // mm
constexpr double Gnomon = 100;    // mm
constexpr double Beside = 0.05;   // mm from a line to the points tried on either side

struct HalfSpace {
    Vec Normal;
    double Offset;  // the solid has Normal . p <= Offset
};

// The plate as the intersection of half-spaces in the horizon frame, F at
// the origin.
struct Plate {
    Face F;
    Vec Across;  // unit normal of the plate's plane
    Vec Top;     // outward normal of the strip between the edges along the style
    std::vector<HalfSpace> Sides;
};

Vec Scaled(double k, Vec v) { return k * v; }

Plate PlateOf(const Face& f)
{
    Plate p{f, Unit(Cross(f.Pole, f.Normal)), f.Normal, {}};
    const double half = Thickness / 2;
    p.Sides.push_back({p.Across, half});
    p.Sides.push_back({Scaled(-1, p.Across), half});
    if (StyleInFace(f)) {
        // Between the face and the style, as long as the face.
        p.Sides.push_back({Scaled(-1, f.Normal), 0});
        p.Sides.push_back({f.Normal, f.G});
        return p;
    }
    const Vec s = f.Tip() - (f.G / Dot(f.Pole, f.Normal)) * f.Pole;
    const Vec corners[3] = {s, {0, 0, 0}, f.Tip()};
    for (int i = 0; i < 3; ++i) {
        const Vec a = corners[i], b = corners[(i + 1) % 3], c = corners[(i + 2) % 3];
        const Vec along = Unit(b - a);
        const Vec out = (a - c) - Dot(a - c, along) * along;
        p.Sides.push_back({out, Dot(out, a)});
        if (i == 2)  // from the tip to S: the style
            p.Top = Unit(out);
    }
    return p;
}

// Whether the ray from the face's point towards the sun meets the plate.
bool InShadow(const Plate& plate, Point2 at, Vec sun)
{
    const Vec q = at.X * plate.F.Right + at.Y * plate.F.Up;
    double from = 1e-9, to = std::numeric_limits<double>::infinity();
    for (const HalfSpace& side : plate.Sides) {
        const double rate = Dot(side.Normal, sun), room = side.Offset - Dot(side.Normal, q);
        if (std::fabs(rate) < 1e-15) {
            if (room < 0)
                return false;
        } else if (rate > 0) {
            to = std::min(to, room / rate);
        } else {
            from = std::max(from, room / rate);
        }
    }
    return from < to;
}

// The shadow of the tip of the edge that parts the lit from the dark of the
// plate's long faces as the sun sees them (the top and one flank meet in
// each edge): the corner of the plate's shadow.
Point2 OuterCorner(const Plate& plate, Vec sun)
{
    const bool topLit = Dot(sun, plate.Top) > 0;
    const bool plusFlankLit = Dot(sun, plate.Across) > 0;
    const double side = topLit != plusFlankLit ? 1 : -1;
    const Vec tip = plate.F.Tip() + (side * Thickness / 2) * plate.Across;
    return plate.F.OnFace(tip - (Dot(tip, plate.F.Normal) / Dot(sun, plate.F.Normal)) * sun);
}

Point2 Plus(Point2 a, Point2 b, double k = 1) { return {a.X + k * b.X, a.Y + k * b.Y}; }
double Dot2(Point2 a, Point2 b) { return a.X * b.X + a.Y * b.Y; }
Point2 Unit2Of(Point2 a)
{
    const double l = std::hypot(a.X, a.Y);
    return {a.X / l, a.Y / l};
}

// Clear of grazing light, where rounding decides whether the face is lit.
bool WellLit(const Face& f, Vec sun) { return sun.u > 0.02 && Dot(sun, f.Normal) > 0.05; }

double DistanceToPieces(Point2 p, const std::vector<Polyline>& pieces)
{
    double best = std::numeric_limits<double>::infinity();
    for (const Polyline& piece : pieces)
        for (std::size_t i = 1; i < piece.size(); ++i) {
            const Point2 a = piece[i - 1], d = Minus(piece[i], a);
            const double t = std::clamp(Dot2(Minus(p, a), d) / std::max(Dot2(d, d), 1e-300), 0.0, 1.0);
            best = std::min(best, Distance(p, Plus(a, d, t)));
        }
    return best;
}

struct Case {
    const char* Name;
    DialType Type;
    double Latitude, Declination, Inclination;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

const Case Cases[] = {
    {"horizontal", DialType::Horizontal, 47.25, 0, 0},
    {"south wall", DialType::Vertical, 47.25, 0, 90},
    {"east-declining wall", DialType::Vertical, 47.25, -26, 90},
    {"west-declining reclining", DialType::Inclining, 47.25, 40, 60},
    {"southern horizontal", DialType::Horizontal, -33.9, 0, 0},
    {"polar, style in the face", DialType::Inclining, 47.25, 0, 47.25},
};

class PlateThickness : public ::testing::TestWithParam<Case> {
protected:
    DialParameters Dial() const
    {
        const Case& c = GetParam();
        DialParameters dial = MakeDialParameters(DefaultDialData(), c.Type, 5, 19);
        dial.Latitude = c.Latitude;
        dial.Declination = c.Declination;
        dial.Inclination = c.Inclination;
        dial.LongCorrection = false;
        dial.IntervalIndex = 1;  // half hours
        return dial;
    }

    DrawingOptions Options(double thickness) const
    {
        DrawingOptions options;
        options.FaceWidth = 600;
        options.FaceHeight = 600;
        options.GnomonLength = Gnomon;
        options.GnomonThickness = thickness;
        return options;
    }

    Face ModelFace() const { return FaceOf(Dial(), Gnomon); }
};

// Every drawn hour line is the edge of the plate's shadow on the days the
// sun lights the face at its hour: lit just outside, shaded just inside,
// from S (or the face's middle for parallel lines) out to the tip's shadow.
// The tip's shadow is the outer corner of the shadow of the plate's tip.
TEST_P(PlateThickness, HourLinesAreTheEdgeOfTheThickPlatesShadow)
{
    const DialDrawing d = BuildDialDrawing(Dial(), Options(Thickness));
    const Face f = ModelFace();
    const Plate plate = PlateOf(f);
    const bool parallel = StyleInFace(f);
    int tried = 0;
    for (const DrawnHourLine& line : d.HourLines) {
        if (line.SecondEdge || SunInPlate(d.Gnomon, line.HourAngle))
            continue;
        const Point2 u = Unit2Of(Minus(line.To, line.From));
        Point2 out{-u.Y, u.X};
        // The shadow lies on the side of F.
        if (Cross2(u, Minus(Point2{0, 0}, line.From)) > 0)
            out = {-out.X, -out.Y};
        for (double delta : {-20.0, -8.0, 0.0, 8.0, 20.0}) {
            const Vec sun = Sun(GetParam().Latitude, line.HourAngle, delta);
            if (!WellLit(f, sun))
                continue;
            Point2 corner;
            ASSERT_TRUE(TipShadow(d.Gnomon, line.HourAngle, delta, corner)) << line.Label << " on " << delta;
            const Point2 model = OuterCorner(plate, sun);
            EXPECT_LT(Distance(corner, model), 1e-6) << line.Label << " on " << delta;
            EXPECT_LT(std::fabs(Cross2(Minus(model, line.From), u)), 1e-6) << line.Label << " on " << delta;
            const double end = Dot2(Minus(model, line.From), u);
            const double start = parallel ? end - 200 : Dot2(Minus(StylePoint(f), line.From), u);
            for (double part : {0.2, 0.5, 0.8}) {
                const Point2 on = Plus(line.From, u, start + part * (end - start));
                EXPECT_FALSE(InShadow(plate, Plus(on, out, Beside), sun)) << line.Label << " on " << delta;
                EXPECT_TRUE(InShadow(plate, Plus(on, out, -Beside), sun)) << line.Label << " on " << delta;
                ++tried;
            }
        }
    }
    EXPECT_GT(tried, 60);
}

// At the sub-style's own hour the sun stands in the plate's plane: the
// shadow is a band as wide as the plate, both of whose edges are drawn.
TEST(PlateThicknessAtTheSubstyle, TheSubstylesHourIsABandAsWideAsThePlate)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), DialType::Vertical, 9, 15);
    dial.Latitude = 47.25;
    dial.Declination = 0;
    dial.Inclination = 90;
    dial.LongCorrection = false;
    DrawingOptions options;
    options.FaceWidth = options.FaceHeight = 600;
    options.GnomonLength = Gnomon;
    options.GnomonThickness = Thickness;
    const DialDrawing d = BuildDialDrawing(dial, options);
    std::vector<const DrawnHourLine*> noon;
    for (const DrawnHourLine& line : d.HourLines)
        if (line.Noon)
            noon.push_back(&line);
    ASSERT_EQ(noon.size(), 2u);
    EXPECT_FALSE(noon[0]->SecondEdge);
    EXPECT_TRUE(noon[1]->SecondEdge);
    EXPECT_NEAR(Distance(noon[0]->From, noon[1]->From), Thickness, 1e-9);

    const Face f = FaceOf(dial, Gnomon);
    const Plate plate = PlateOf(f);
    for (double delta : {-20.0, 0.0, 20.0}) {
        const Vec sun = Sun(dial.Latitude, 0, delta);
        const Point2 thin = Nodus(f, sun);
        for (const DrawnHourLine* line : noon) {
            const Point2 u = Unit2Of(Minus(line->To, line->From));
            const DrawnHourLine* other = line == noon[0] ? noon[1] : noon[0];
            Point2 out{-u.Y, u.X};
            if (Dot2(out, Minus(other->From, line->From)) > 0)
                out = {-out.X, -out.Y};
            const double end = Dot2(Minus(thin, line->From), u);
            for (double part : {0.2, 0.5, 0.8}) {
                const Point2 on = Plus(line->From, u, part * end);
                EXPECT_FALSE(InShadow(plate, Plus(on, out, Beside), sun)) << delta;
                EXPECT_TRUE(InShadow(plate, Plus(on, out, -Beside), sun)) << delta;
            }
        }
    }
}

// The date lines, the figure-eights and the old hours come from the tip:
// each of their points is the outer corner of the tip's shadow, on the
// day's sun; where they cross the sub-style they step across the plate.
TEST_P(PlateThickness, CurvesFromTheTipFollowTheOuterCornerOfItsShadow)
{
    DrawingOptions options = Options(Thickness);
    options.Calendar.Year = 2026;
    options.Calendar.OldHours = OldHourCount::Italian;
    const DialParameters dial = Dial();
    const DialDrawing apparent = BuildDialDrawing(dial, options);
    const Face f = ModelFace();
    const Plate plate = PlateOf(f);
    const FaceRect& r = apparent.Face;
    const auto onFace = [&](Point2 p) {
        return p.X > r.Left + 1 && p.X < r.Right - 1 && p.Y > r.Bottom + 1 && p.Y < r.Top - 1;
    };
    int tried = 0;
    const std::pair<const DayCurve*, double> curves[] = {
        {&apparent.Equinox, 0}, {&apparent.SummerSolstice, DrawingObliquity}, {&apparent.WinterSolstice, -DrawingObliquity}};
    for (const auto& [curve, delta] : curves)
        for (double h = -120; h <= 120; h += 7.5) {
            const Vec sun = Sun(dial.Latitude, h, delta);
            if (!WellLit(f, sun) || !onFace(OuterCorner(plate, sun)))
                continue;
            EXPECT_LT(DistanceToPieces(OuterCorner(plate, sun), curve->Pieces), 0.05) << delta << " at " << h;
            ++tried;
        }
    for (const DrawnOldHour& line : apparent.OldHours)
        for (double delta = -23; delta <= 23; delta += 2) {
            const auto h = OldHourAngle(line.Count, line.Number, dial.Latitude, delta);
            if (!h)
                continue;
            const Vec sun = Sun(dial.Latitude, *h, delta);
            if (!WellLit(f, sun) || !onFace(OuterCorner(plate, sun)))
                continue;
            EXPECT_LT(DistanceToPieces(OuterCorner(plate, sun), line.Pieces), 0.05) << line.Number << " on " << delta;
            ++tried;
        }

    options.Calendar.Time = DrawingTime::Zone;
    const DialDrawing zone = BuildDialDrawing(dial, options);
    const SunYear year(2026);
    const DialClock clock = ClockOf(dial, DrawingTime::Zone);
    for (const DrawnAnalemma& eight : zone.Analemmas)
        for (int day = 5; day <= 360; day += 10) {
            const DialSun s = year.OnHourCurve(day, eight.Hour, clock.ZoneMeridian);
            const double h = HourAngleAtClock(eight.Hour, clock.LongitudeFromZone, s.EquationOfTime);
            const Vec sun = Sun(dial.Latitude, h, s.Declination);
            if (!WellLit(f, sun) || !onFace(OuterCorner(plate, sun)))
                continue;
            std::vector<Polyline> both = eight.DecemberToJune;
            both.insert(both.end(), eight.JuneToDecember.begin(), eight.JuneToDecember.end());
            EXPECT_LT(DistanceToPieces(OuterCorner(plate, sun), both), 0.05) << eight.Hour << " on day " << day;
            ++tried;
        }
    EXPECT_GT(tried, 30);
}

// The points for laying out are the moved ones: each hour line starts at its
// own edge's point beside S, and a date line crosses it at the outer corner
// of the tip's shadow; the two lines of the sub-style's hour each have
// their edge's crossings, the thin crossing moved half the plate either way.
TEST_P(PlateThickness, CoordinatesListTheMovedPoints)
{
    const DialDrawing d = BuildDialDrawing(Dial(), Options(Thickness));
    const DialCoordinates c = DialCoordinatesOf(d);
    const Face f = ModelFace();
    const Plate plate = PlateOf(f);
    const std::vector<DrawingDateLine> dates = DateLinesOf(d);
    ASSERT_EQ(c.HourLines.size(), d.HourLines.size());
    int crossings = 0;
    for (std::size_t i = 0; i < d.HourLines.size(); ++i) {
        const DrawnHourLine& line = d.HourLines[i];
        if (line.Minute == 0 && d.StylePointOnFace && !StyleInFace(f)) {
            EXPECT_EQ(c.HourLines[i].StartsAt, LineEnd::AtStylePoint) << line.Label;
            EXPECT_LT(Distance(c.HourLines[i].Start, StylePoint(f)), Thickness / 2 + 1e-9) << line.Label;
        }
        for (std::size_t k = 0; k < dates.size(); ++k)
            for (const DateLineCrossing& crossing : c.DateLines[k].Crossings) {
                if (crossing.HourLine != i)
                    continue;
                const Vec sun = Sun(GetParam().Latitude, line.HourAngle, dates[k].Declination);
                Point2 expected = OuterCorner(plate, sun);
                if (SunInPlate(d.Gnomon, line.HourAngle)) {
                    const Point2 thin = Nodus(f, sun);
                    const Point2 across = f.OnFace(plate.Across);
                    const Point2 sides[2] = {Plus(thin, across, Thickness / 2), Plus(thin, across, -Thickness / 2)};
                    expected = Distance(sides[0], crossing.At) < Distance(sides[1], crossing.At) ? sides[0] : sides[1];
                    EXPECT_LT(std::fabs(Cross2(Minus(crossing.At, line.From), Unit2Of(Minus(line.To, line.From)))), 1e-6);
                }
                EXPECT_LT(Distance(crossing.At, expected), 1e-6) << line.Label << " on " << dates[k].Declination;
                ++crossings;
            }
    }
    EXPECT_GT(crossings, 5);
}

INSTANTIATE_TEST_SUITE_P(Dials, PlateThickness, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.Name;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// A plate of no thickness draws what a thin style draws, and an orthogonal
// style, which has no plate's plane, keeps its drawing whatever the
// thickness.
TEST(PlateThicknessLimits, NoThicknessAndAnOrthogonalStyleDrawAsBefore)
{
    for (const auto& [type, declination, inclination] :
         {std::tuple{DialType::Vertical, -26.0, 90.0}, std::tuple{DialType::Inclining, 180.0, 42.75}}) {
        DialParameters dial = MakeDialParameters(DefaultDialData(), type, 6, 18);
        dial.Latitude = 47.25;
        dial.Declination = declination;
        dial.Inclination = inclination;
        DrawingOptions options;
        options.Calendar.DateLines = DateLineSet::SolsticesAndEquinoxes;
        const DialDrawing thin = BuildDialDrawing(dial, options);
        options.GnomonThickness = thin.Gnomon.StyleOrthogonal ? 20 : 0;
        const DialDrawing same = BuildDialDrawing(dial, options);
        EXPECT_EQ(same.Gnomon.Thickness, 0);
        ASSERT_EQ(same.HourLines.size(), thin.HourLines.size());
        for (std::size_t i = 0; i < thin.HourLines.size(); ++i) {
            EXPECT_EQ(same.HourLines[i].From.X, thin.HourLines[i].From.X);
            EXPECT_EQ(same.HourLines[i].To.Y, thin.HourLines[i].To.Y);
        }
        ASSERT_EQ(same.Equinox.Pieces.size(), thin.Equinox.Pieces.size());
    }
}

} // namespace
