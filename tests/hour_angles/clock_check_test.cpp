// A made dial checked by the clock. The readings come from the independent
// vector model (face_model.h) of a dial that stands on a wall other than
// the one it was drawn for: the moment at which the shadow of a style
// pointing at the true pole lies along a drawn line, with ERFA's sun. The
// fit must give the wall's error back.
#include "hour_angles/clock_check.h"

#include "face_model.h"
#include "hour_angles/dial_shadow.h"
#include "sun/sun_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double G = 100;

DialParameters Dial(DialType type, double latitude, double declination, double inclination = 90)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), type, 6, 18);
    dial.Latitude = latitude;
    dial.Declination = declination;
    dial.Inclination = inclination;
    dial.Longitude = latitude < 0 ? -151.2 : -11.4;
    dial.ZoneMeridian = latitude < 0 ? -150 : -15;
    dial.LongCorrection = false;
    dial.IntervalIndex = 0;
    return dial;
}

DialDrawing DrawingOf(const DialParameters& dial, DrawingTime time = DrawingTime::Apparent)
{
    DrawingOptions options;
    options.FaceWidth = 600;
    options.FaceHeight = 450;
    options.GnomonLength = G;
    options.Calendar.Time = time;
    options.Calendar.Year = 2026;
    return BuildDialDrawing(dial, options);
}

// The wall the dial really stands on, and the latitude whose pole its
// style points at (the precision table's latitude error).
struct TrueDial {
    double DeclinationError = 0;
    double StyleError = 0;
};

face_model::Face TrueFace(const DialParameters& drawn, const TrueDial& error)
{
    const FacePose pose = FacePoseOf(drawn);
    const double declination = drawn.Type == DialType::Horizontal ? 0 : pose.Declination + error.DeclinationError;
    return face_model::FaceOf(declination, pose.Inclination, drawn.Latitude + error.StyleError, G);
}

Point2 Unit(Point2 p)
{
    const double l = std::hypot(p.X, p.Y);
    return {p.X / l, p.Y / l};
}

// The first moment in the day from `from` at which the true dial's style
// shadow lies along `direction` (a unit vector on the face), by a grid of
// ten minutes and halving.
std::optional<double> MomentAlong(const face_model::Face& face, double latitude, double longitude, Point2 direction,
                                  double from)
{
    const auto miss = [&](double utc) -> std::optional<double> {
        const sky::Vec sun = face_model::SunAt(utc, latitude, longitude);
        if (!face_model::Lit(face, sun) || sun.u < 0.05 || sky::Dot(sun, face.Normal) < 0.05)
            return std::nullopt;
        const Point2 shadow = face_model::StyleShadow(face, sun).Direction;
        if (shadow.X * direction.X + shadow.Y * direction.Y <= 0)
            return std::nullopt;
        return face_model::Cross2(shadow, direction);
    };
    std::optional<double> previous = miss(from);
    for (double t = from + 1.0 / 144; t <= from + 1; t += 1.0 / 144) {
        const std::optional<double> now = miss(t);
        if (previous && now && (*previous < 0) != (*now < 0)) {
            double lo = t - 1.0 / 144, hi = t;
            const bool negativeFirst = *previous < 0;
            while (hi - lo > 1e-9) {
                const double mid = (lo + hi) / 2;
                const std::optional<double> v = miss(mid);
                if (!v)
                    return std::nullopt;
                ((*v < 0) == negativeFirst ? lo : hi) = mid;
            }
            return (lo + hi) / 2;
        }
        previous = now;
    }
    return std::nullopt;
}

double LocalMidnight(const DialParameters& dial, int month, int day)
{
    return *UtcJulianDate({2026, month, day}, {0, 0, 0}) + dial.Longitude / 15 / 24;
}

// Readings of the lines of apparent time on a few days, made on the true dial.
std::vector<ClockReading> ApparentReadings(const DialDrawing& drawing, const TrueDial& error)
{
    const DialParameters& drawn = drawing.Dial;
    const face_model::Face face = TrueFace(drawn, error);
    std::vector<ClockReading> readings;
    for (const DrawnHourLine& line : drawing.HourLines) {
        if (line.Hour % 2 != 0)
            continue;
        for (int month : {3, 6, 9}) {
            const Point2 direction = Unit({line.To.X - line.From.X, line.To.Y - line.From.Y});
            const auto utc = MomentAlong(face, drawn.Latitude + error.StyleError, drawn.Longitude, direction,
                                         LocalMidnight(drawn, month, 12));
            if (utc)
                readings.push_back({line.Hour, line.Minute, false, *utc});
        }
    }
    return readings;
}

TEST(ClockCheck, EachReadingSaysHowFarTheDialIsAhead)
{
    const DialDrawing drawing = DrawingOf(Dial(DialType::Vertical, 47.25, -26));
    const std::vector<ClockReading> readings = ApparentReadings(drawing, {2, 0});
    ASSERT_GT(readings.size(), 8u);
    bool noonChecked = false, earlyChecked = false;
    for (const ClockReading& r : readings) {
        const ReadingCheck check = CheckReading(drawing, r);
        ASSERT_EQ(check.Problem, ReadingProblem::None);
        // The line's time against the apparent time of the moment by ERFA's hour angle.
        const double whole = std::floor(r.Utc - 0.5) + 0.5;
        const SunInSky sky = SunSeenFrom(SunAt(MomentFromUtc(whole, r.Utc - whole)), drawing.Dial.Latitude,
                                         drawing.Dial.Longitude);
        const double minutes = 60 * std::remainder(r.Hour + r.Minute / 60.0 - (12 + sky.HourAngle / 15), 24.0);
        EXPECT_NEAR(check.DialAheadMinutes, minutes, 1e-3) << r.Hour << ":" << r.Minute;
        // A vertical wall's noon line is vertical whatever its declination:
        // turned by 2 degrees, the dial is right at noon and off by minutes
        // at 6:00.
        if (r.Hour == 12) {
            EXPECT_NEAR(check.DialAheadMinutes, 0, 0.01);
            noonChecked = true;
        }
        if (r.Hour == 6) {
            EXPECT_GT(std::fabs(check.DialAheadMinutes), 3);
            earlyChecked = true;
        }
    }
    EXPECT_TRUE(noonChecked);
    EXPECT_TRUE(earlyChecked);
}

struct FitCase {
    const char* Name;
    DialParameters Drawn;
    TrueDial Error;
};

TEST(ClockCheck, ADialOnAWallTwoDegreesOffGivesTheTwoDegreesBack)
{
    const FitCase cases[] = {
        {"south-east wall", Dial(DialType::Vertical, 47.25, -26), {2, 0}},
        {"south-west wall, the other way", Dial(DialType::Vertical, 47.25, 35), {-2, 0}},
        {"southern north wall", Dial(DialType::Vertical, -33.9, 165), {2, 0}},
        {"inclining face", Dial(DialType::Inclining, 47.25, 15, 57.2), {2, 0}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const DialDrawing drawing = DrawingOf(c.Drawn);
        const std::vector<ClockReading> readings = ApparentReadings(drawing, c.Error);
        ASSERT_GE(readings.size(), 6u);
        const ClockCheckFit fit = FitClockReadings(drawing, readings, ClockErrorModel::Declination);
        ASSERT_EQ(fit.State, ClockFitState::Fitted);
        EXPECT_EQ(fit.UsedReadings, static_cast<int>(readings.size()));
        EXPECT_NEAR(fit.DeclinationError, c.Error.DeclinationError, 1e-3);
        EXPECT_EQ(fit.StyleError, 0);
        EXPECT_LT(fit.RmsResidual, 0.01);
        ASSERT_TRUE(fit.DeclinationStandardError);
        EXPECT_LT(*fit.DeclinationStandardError, 1e-3);
        EXPECT_FALSE(fit.StyleStandardError);
    }
}

TEST(ClockCheck, DeclinationAndStyleTogether)
{
    const DialDrawing drawing = DrawingOf(Dial(DialType::Vertical, 47.25, -26));
    const TrueDial error{2, -1.5};
    const std::vector<ClockReading> readings = ApparentReadings(drawing, error);
    const ClockCheckFit both = FitClockReadings(drawing, readings, ClockErrorModel::DeclinationAndStyle);
    ASSERT_EQ(both.State, ClockFitState::Fitted);
    EXPECT_NEAR(both.DeclinationError, 2, 1e-3);
    EXPECT_NEAR(both.StyleError, -1.5, 1e-3);
    EXPECT_LT(both.RmsResidual, 0.01);
    EXPECT_TRUE(both.DeclinationStandardError && both.StyleStandardError);

    // One error alone leaves minutes unexplained; each fits its own kind.
    const ClockCheckFit declinationOnly = FitClockReadings(drawing, readings, ClockErrorModel::Declination);
    ASSERT_EQ(declinationOnly.State, ClockFitState::Fitted);
    EXPECT_GT(declinationOnly.RmsResidual, 0.5);
    const std::vector<ClockReading> styleReadings = ApparentReadings(drawing, {0, 1});
    const ClockCheckFit style = FitClockReadings(drawing, styleReadings, ClockErrorModel::Style);
    ASSERT_EQ(style.State, ClockFitState::Fitted);
    EXPECT_NEAR(style.StyleError, 1, 1e-3);
    EXPECT_LT(style.RmsResidual, 0.01);
    EXPECT_GT(FitClockReadings(drawing, styleReadings, ClockErrorModel::Declination).RmsResidual, 0.5);
}

// In zone time the reading is the tip's shadow on a figure-eight: the
// style's shadow then lies along the line from S through that day's point
// of the curve, the line of H = 15 (T - 12) - L + E.
TEST(ClockCheck, ZoneTimeReadingsOfTheFigureEights)
{
    const DialParameters drawn = Dial(DialType::Vertical, 47.25, -26);
    const DialDrawing drawing = DrawingOf(drawn, DrawingTime::Zone);
    ASSERT_FALSE(drawing.Analemmas.empty());
    const TrueDial error{2, 0};
    const face_model::Face drawnFace = face_model::FaceOf(drawn, G);
    const face_model::Face trueFace = TrueFace(drawn, error);
    std::vector<ClockReading> readings;
    for (const DrawnAnalemma& eight : drawing.Analemmas)
        for (int month : {2, 5, 8, 11}) {
            const double clock = *UtcJulianDate({2026, month, 12}, {eight.Hour, 0, 0}) + drawn.ZoneMeridian / 15 / 24;
            const double whole = std::floor(clock - 0.5) + 0.5;
            const double E = SunAt(MomentFromUtc(whole, clock - whole)).EquationOfTime;
            const double H = 15 * (eight.Hour - 12) - (drawn.Longitude - drawn.ZoneMeridian) + E;
            const sky::Vec ray = sky::ShadowRay(drawn.Latitude, drawnFace.Normal, H);
            const Point2 direction = Unit(drawnFace.OnFace(ray));
            const auto utc = MomentAlong(trueFace, drawn.Latitude, drawn.Longitude, direction, clock - 2.0 / 24);
            if (utc && *utc < clock + 2.0 / 24)
                readings.push_back({eight.Hour, 0, false, *utc});
        }
    ASSERT_GE(readings.size(), 10u);
    const ClockCheckFit fit = FitClockReadings(drawing, readings, ClockErrorModel::Declination);
    ASSERT_EQ(fit.State, ClockFitState::Fitted);
    EXPECT_NEAR(fit.DeclinationError, 2, 0.01);
    EXPECT_LT(fit.RmsResidual, 0.05);
}

TEST(ClockCheck, AHorizontalDialHasOnlyItsStyle)
{
    const DialDrawing drawing = DrawingOf(Dial(DialType::Horizontal, 47.25, 0, 0));
    const std::vector<ClockReading> readings = ApparentReadings(drawing, {0, 1});
    EXPECT_EQ(FitClockReadings(drawing, readings, ClockErrorModel::Declination).State, ClockFitState::NoDeclination);
    EXPECT_EQ(FitClockReadings(drawing, readings, ClockErrorModel::DeclinationAndStyle).State,
              ClockFitState::NoDeclination);
    const ClockCheckFit style = FitClockReadings(drawing, readings, ClockErrorModel::Style);
    ASSERT_EQ(style.State, ClockFitState::Fitted);
    EXPECT_NEAR(style.StyleError, 1, 1e-3);
}

TEST(ClockCheck, ReadingsThatCannotBeUsed)
{
    const DialDrawing drawing = DrawingOf(Dial(DialType::Vertical, 47.25, -26));
    std::vector<ClockReading> readings = ApparentReadings(drawing, {2, 0});
    ASSERT_GE(readings.size(), 3u);
    const ClockReading good = readings[0];
    const double night = *UtcJulianDate({2026, 3, 12}, {0, 0, 0});
    const std::vector<ClockReading> bad = {
        {10, 0, false, night},                                      // the sun below the horizon
        {10, 7, false, good.Utc},                                   // no line at 10:07
        {good.Hour + 1, good.Minute, true, good.Utc},               // the summer number of the same line: usable
        {10, 0, false, std::numeric_limits<double>::quiet_NaN()},  // no moment
        {10, 0, false, -5},
    };
    const ReadingProblem expected[] = {ReadingProblem::SunNotOnFace, ReadingProblem::NoSuchLine, ReadingProblem::None,
                                       ReadingProblem::NoMoment, ReadingProblem::NoMoment};
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_EQ(CheckReading(drawing, bad[i]).Problem, expected[i]) << i;
    EXPECT_NEAR(CheckReading(drawing, bad[2]).DialAheadMinutes, CheckReading(drawing, good).DialAheadMinutes, 1e-9);

    // The fit leaves them out and still finds the wall.
    std::vector<ClockReading> mixed = readings;
    mixed.insert(mixed.begin() + 1, bad.begin(), bad.end());
    const ClockCheckFit fit = FitClockReadings(drawing, mixed, ClockErrorModel::Declination);
    ASSERT_EQ(fit.State, ClockFitState::Fitted);
    EXPECT_EQ(fit.UsedReadings, static_cast<int>(readings.size()) + 1);
    EXPECT_NEAR(fit.DeclinationError, 2, 1e-3);
    ASSERT_EQ(fit.Readings.size(), mixed.size());
    ASSERT_EQ(fit.Residuals.size(), mixed.size());
    EXPECT_EQ(fit.Readings[1].Problem, ReadingProblem::SunNotOnFace);
    EXPECT_EQ(fit.Residuals[1], 0);

    // Too few, or all alike.
    EXPECT_EQ(FitClockReadings(drawing, {}, ClockErrorModel::Declination).State, ClockFitState::TooFewReadings);
    EXPECT_EQ(FitClockReadings(drawing, {good}, ClockErrorModel::DeclinationAndStyle).State,
              ClockFitState::TooFewReadings);
    EXPECT_EQ(FitClockReadings(drawing, {good, good, good}, ClockErrorModel::DeclinationAndStyle).State,
              ClockFitState::Undetermined);
    // One reading fits one unknown exactly, with no spread to tell.
    const ClockCheckFit one = FitClockReadings(drawing, {good}, ClockErrorModel::Declination);
    ASSERT_EQ(one.State, ClockFitState::Fitted);
    EXPECT_NEAR(one.DeclinationError, 2, 1e-3);
    EXPECT_FALSE(one.DeclinationStandardError);

    // A style in the face: the parallel lines tell the time by their place, not their angle.
    const DialDrawing east = DrawingOf(Dial(DialType::Vertical, 47.25, -90));
    EXPECT_EQ(CheckReading(east, good).Problem, ReadingProblem::ParallelLines);
    EXPECT_EQ(FitClockReadings(east, {good, good}, ClockErrorModel::Declination).State, ClockFitState::ParallelLines);
}

} // namespace
