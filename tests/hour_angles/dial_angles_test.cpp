/*
 * Compares the results of ComputeDialAngles with listed values and with a vector model that traces
 * the shadow of the style on the face. The fixture holds one parameter set, and Compute writes
 * type, place, face, hours and interval into it before it calculates, so longitude settings made
 * on it beforehand last through later calls of the same test. Results come back as construction
 * values plus hour lines in time order, which the tests look up by hour and minute. Angles are in
 * degrees, and differences are wrapped where two equal directions could be written as -180 and
 * 180.
 */
#include "hour_angles/dial_angles.h"

#include "core/dial_parameters.h"
#include "sky_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Stands for an expected value that a case leaves open. NaN cannot be mistaken for an angle, and
// the comparison must be skipped through std::isnan, because EXPECT_NEAR against NaN fails for
// every result.
constexpr double Unchecked = std::numeric_limits<double>::quiet_NaN();

// Type is 'h', 'v' or 'i'; the angles are in degrees and the cases rely on this field order. For
// 'v' the inclination has no effect on the expected results, so the cases put 0 or an arbitrary
// 57.2 there.
struct Dial {
    char type;
    double latitude, declination, inclination;
};

// A character other than 'h' and 'v' ends up as Inclining without an error, so a mistyped case
// would run as an inclining dial.
DialType TypeOf(char type)
{
    return type == 'h' ? DialType::Horizontal : (type == 'v' ? DialType::Vertical : DialType::Inclining);
}

// The start-up dial of the hour-line page.
DialParameters StartUpDial()
{
    return MakeDialParameters(DefaultDialData(), DefaultDialType, DefaultStartHour, DefaultEndHour);
}

// GoogleTest builds a new fixture object for each test, so what one test leaves in dial_ does not
// reach the next; within a test it carries over from one Compute call to the following one.
class DialAnglesTest : public ::testing::Test {
protected:
    // The start-up dial with the type, place and face of `dial`, the hours
    // and interval given; longitude and correction as set in dial_.
    DialAngleSet Compute(const Dial& dial, int startHour = 1, int endHour = 23, int interval = 3)
    {
        // These seven fields are overwritten on each call. LongCorrection, Longitude and
        // ZoneMeridian are left alone, which is why a test may set them once and then compute
        // several dials.
        dial_.Type = TypeOf(dial.type);
        dial_.Latitude = dial.latitude;
        dial_.Declination = dial.declination;
        dial_.Inclination = dial.inclination;
        // Both hours are included in the range. The defaults, 1 to 23 with interval index 3, give
        // 23 * 6 = 138 lines.
        dial_.StartHour = startHour;
        dial_.EndHour = endHour;
        dial_.IntervalIndex = interval;
        return ComputeDialAngles(dial_);
    }

    DialParameters dial_ = StartUpDial();
};

// Matches the nominal clock time, not the hour angle, so a line is found under the same hour and
// minute with or without longitude correction. The pointer leads into set.Lines and holds only as
// long as that set exists; a time outside the range or between two steps gives nullptr.
const HourLine* FindLine(const DialAngleSet& set, int hour, int minute)
{
    for (const HourLine& line : set.Lines)
        if (line.Hour == hour && line.Minute == minute)
            return &line;
    return nullptr;
}

// Inclination and declination of the face in the model, by dial type.
void FacePose(const Dial& dial, double& inclination, double& declination)
{
    // A vertical face is put at 90 whatever the case holds, and a level one loses both angles.
    // Thus the horizontal case with declination 33 and inclination 70 still means an unturned
    // level face.
    inclination = dial.type == 'h' ? 0 : (dial.type == 'v' ? 90 : dial.inclination);
    declination = dial.type == 'h' ? 0 : dial.declination;
}

double ModelAngle(const Dial& dial, double H)
{
    double inclination, declination;
    FacePose(dial, inclination, declination);
    const sky::Vec normal = sky::FaceNormal(inclination, declination);
    const sky::Vec ray = sky::ShadowRay(dial.latitude, normal, H);
    return dial.type == 'h' ? sky::AngleOnLevelFace(ray, dial.latitude)
                            : sky::AngleOnFace(ray, inclination, declination);
}

std::string Describe(const Dial& dial)
{
    return std::string("type ") + dial.type + " latitude " + std::to_string(dial.latitude) + " declination " +
           std::to_string(dial.declination) + " inclination " + std::to_string(dial.inclination);
}

// ---------------------------------------------------------------------------

TEST(LinesPerHour, FollowsTheIntervalIndex)
{
    struct Case {
        int index, k, step;
    };
    // The step is 60 / (k + 1): index 3 has five lines between the full hours, so 60 / 6 = 10
    // minutes.
    for (const Case c : {Case{0, 0, 60}, Case{1, 1, 30}, Case{2, 3, 15}, Case{3, 5, 10}}) {
        EXPECT_EQ(LinesPerHourMinusOne(c.index), c.k) << c.index;
        EXPECT_EQ(MinuteStep(c.index), c.step) << c.index;
    }
}

TEST_F(DialAnglesTest, LinesRunInTimeOrderWithTheirMinutes)
{
    struct Case {
        int interval;
        std::vector<int> minutes;
    };
    for (const Case& c : {Case{0, {0}}, Case{1, {0, 30}}, Case{2, {0, 15, 30, 45}},
                          Case{3, {0, 10, 20, 30, 40, 50}}}) {
        const DialAngleSet set = Compute({'v', 47.25, -26, 57.2}, 7, 9, c.interval);
        // Hours 7, 8 and 9 all count, so interval index 2 must give 3 * 4 = 12 lines. This has to
        // be an ASSERT, since the loop below indexes set.Lines without a bounds check.
        ASSERT_EQ(set.Lines.size(), 3 * c.minutes.size()) << c.interval;
        std::size_t i = 0;
        for (int hour = 7; hour <= 9; ++hour) {
            // The position i runs on over all hours while j starts again at each hour; Index is
            // therefore the place within the hour, not within the set.
            for (std::size_t j = 0; j < c.minutes.size(); ++j, ++i) {
                const HourLine& line = set.Lines[i];
                EXPECT_EQ(line.Hour, hour);
                EXPECT_EQ(line.Index, static_cast<int>(j));
                EXPECT_EQ(line.Minute, c.minutes[j]);
                // The sun moves 15 degrees an hour and noon is zero, so 7:15 gives (7.25 - 12) *
                // 15 = -71.25.
                EXPECT_DOUBLE_EQ(line.HourAngle, (hour + c.minutes[j] / 60.0 - 12) * 15);
            }
        }
    }
}

TEST_F(DialAnglesTest, EndBeforeStartGivesNoLinesButTheConstructionValues)
{
    // Hours 10 to 9 form an empty range, which must not disturb the values that belong to the face
    // alone. They equal those of the start-up vertical case although the inclination here is 57.2,
    // so a vertical dial has to ignore that field.
    const DialAngleSet set = Compute({'v', 47.25, -26, 57.2}, 10, 9);
    EXPECT_TRUE(set.Lines.empty());
    EXPECT_NEAR(set.StyleHeight, -37.597, 5e-4);
    EXPECT_NEAR(set.SubstyleAngle, -22.059, 5e-4);
}

TEST_F(DialAnglesTest, StartUpDialTakesItsValuesFromItsParameters)
{
    // Calls the calculation directly, because Compute would replace the start-up hours and
    // interval. Hours 3 to 23 are 21 hours with four quarter-hour lines each, 84 in all.
    const DialAngleSet set = ComputeDialAngles(StartUpDial());
    ASSERT_EQ(set.Lines.size(), 21u * 4u);
    EXPECT_EQ(set.Lines.front().Hour, 3);
    EXPECT_EQ(set.Lines.back().Hour, 23);
    EXPECT_EQ(set.Lines.back().Minute, 45);
    EXPECT_NEAR(FindLine(set, 9, 0)->Angle, -29.0773, 5e-5);
}

// Construction values of the examples, and of the faces whose sub-style or
// shadow hour a plain formula gets wrong.
TEST_F(DialAnglesTest, ConstructionValues)
{
    struct Case {
        const char* name;
        Dial dial;
        // In the order of the comparisons below these are HourAngleLimit, SubstyleHourAngle,
        // StyleHeight, SubstyleAngle and NoonLineAngle. One tolerance serves the whole row.
        double X, Hs, psi, W, N, tolerance;
    };
    // The first row can be followed by hand: for a wall the sine of the style height is
    // -cos(latitude) * cos(declination) = -0.6788 * 0.8988 = -0.6101, which gives -37.597. In the
    // first equatorial row 47.25 + 42.75 = 90 turns the normal onto the axis.
    const Case cases[] = {
        {"start-up vertical", {'v', 47.25, -26, 0}, 119.986, -33.592, -37.597, -22.059, 0, 5e-4},
        {"horizontal", {'h', 47.25, 33, 70}, 119.986, 0, 47.25, 180, 0, 5e-4},
        {"horizontal, south", {'h', -30, 0, 0}, Unchecked, 0, -30, 0, 0, 5e-4},
        {"inclining", {'i', 47.25, -26, 57.2}, 119.986, -21.774, -6.606, -17.431, -14.800, 5e-4},
        {"polar dial", {'i', 47.25, 0, 47.25}, Unchecked, 0, 0, 0, Unchecked, 1e-9},
        {"east wall", {'v', 47.25, -90, 0}, Unchecked, -90, 0, 137.25, 0, 1e-6},
        {"west wall", {'v', 47.25, 90, 0}, Unchecked, 90, 0, -137.25, 0, 1e-6},
        {"sub-style of a downward face points by the style, not by the latitude", {'i', 45, 20, 150}, Unchecked, Unchecked, Unchecked, 132.536,
         Unchecked, 5e-4},
        // South of the equator a south wall faces the sun of midnight.
        {"south wall south of the equator, no declination to divide by", {'v', -35, 0, 0}, Unchecked, 180, -55, 180, 0, 1e-9},
        // The sub-style runs level across the face: its side follows the
        // plane's declination, not the rounding of 90 - arctan(0).
        {"level sub-style, wall at the equator", {'v', 0, 30, 0}, Unchecked, Unchecked, -60, 90, 0, 1e-6},
        {"level sub-style, wall at the equator facing west of north", {'v', 0, 150, 0}, Unchecked, Unchecked, 60,
         -90, 0, 1e-6},
        {"level sub-style, level face turned east", {'i', 47.25, -90, 0}, Unchecked, Unchecked, 47.25, 90,
         Unchecked, 1e-6},
        {"equatorial face: the normal along the axis has no sub-style", {'i', 47.25, 180, 42.75}, Unchecked, 0, 90, Unchecked, Unchecked, 1e-9},
        {"equatorial face facing down", {'i', 47.25, 0, 137.25}, Unchecked, 0, -90, Unchecked, Unchecked, 1e-9},
        {"equatorial face at latitude 48", {'i', 48, 180, 42}, Unchecked, 0, 90, Unchecked, Unchecked, 1e-9},
    };
    for (const Case& c : cases) {
        // Adds the name of the case to failure messages until the end of this pass of the loop.
        SCOPED_TRACE(c.name);
        const DialAngleSet set = Compute(c.dial);
        auto check = [&](const char* what, double actual, double expected) {
            if (!std::isnan(expected)) {
                EXPECT_NEAR(actual, expected, c.tolerance) << what;
            }
        };
        check("X", set.HourAngleLimit, c.X);
        check("Hs", set.SubstyleHourAngle, c.Hs);
        check("psi", set.StyleHeight, c.psi);
        check("W", set.SubstyleAngle, c.W);
        check("N", set.NoonLineAngle, c.N);
        // Runs for every row, also where psi is left open: a sub-style exists unless the style
        // stands square to the face, within 1e-6 degrees of 90 or -90.
        EXPECT_EQ(set.HasSubstyle, std::fabs(std::fabs(set.StyleHeight) - 90) > 1e-6);
    }
}

// The hour of the shadow on the sub-style of faces whose normal points more
// than six hours from the meridian, as the sun on them shows it: the wall
// declining 100 deg gets sun 12:18-19:52 and its shadow on the sub-style at
// 18:30, not at 6:30 when the sun is behind it.
TEST_F(DialAnglesTest, ShadowOnTheSubstyleOnTheSideOfTheDayThatFacesThePlane)
{
    struct Case {
        const char* name;
        Dial dial;
        double clock;  // local apparent time, hours
    };
    const Case cases[] = {
        {"wall declining 100 deg", {'v', 47.25, 100, 0}, 18.5},
        {"wall declining -110 deg", {'v', 47.25, -110, 0}, 5.0},
        {"face declining 70 deg, proclined to 120 deg", {'i', 47.25, 70, 120}, 18 + 34 / 60.0},
        {"southern wall declining 80 deg", {'v', -33.9, 80, 0}, 18 + 22 / 60.0},
        {"north wall", {'v', 47.25, 180, 0}, 0},
        {"south wall", {'v', 47.25, 0, 0}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DialAngleSet set = Compute(c.dial);
        ASSERT_TRUE(set.HasSubstyle);
        // Turns the hour angle into a clock hour: 97.5 degrees become 12 + 6.5 = 18.5. The result
        // may be 0 or 24 for the same midnight, so the comparison uses std::remainder, which folds
        // the difference into -12 to 12 hours.
        const double clock = 12 + set.SubstyleHourAngle / 15;
        // Within half a minute, as the hour is shown.
        EXPECT_NEAR(std::remainder(clock - c.clock, 24.0), 0, 1.0 / 120);
        double inclination, declination;
        FacePose(c.dial, inclination, declination);
        const sky::Vec normal = sky::FaceNormal(inclination, declination);
        // Two points of the celestial equator twelve hours apart lie in opposite directions, so
        // the sign of this product separates the right hour from the one when the sun is behind
        // the face.
        EXPECT_GT(sky::Dot(normal, sky::EquatorPoint(c.dial.latitude, set.SubstyleHourAngle)), 0)
            << "the sun of that hour stands in front of the face";
    }
}

// Hour-line angles of the examples, and of the lines whose side or noon a
// plain formula gets wrong.
TEST_F(DialAnglesTest, LineAngles)
{
    struct Case {
        const char* name;
        Dial dial;
        int hour, minute;
        double angle, tolerance;
    };
    const Dial startUp{'v', 47.25, -26, 0};
    const Dial horizontal{'h', 47.25, 0, 0};
    const Dial inclining{'i', 47.25, -26, 57.2};
    // The angles are listed to four decimals, hence the tolerance of half a unit in the last
    // place. For the horizontal dial at 9:00, arctan(sin(47.25) * tan(45)) = arctan(0.7343) =
    // 36.2907; at 5:00 the sun is past six hours from noon and the angle must go on beyond 90, to
    // 110.0467.
    const Case cases[] = {
        {"start-up 9:00", startUp, 9, 0, -29.0773, 5e-5},
        {"start-up 10:00", startUp, 10, 0, -19.8659, 5e-5},
        {"start-up 15:00", startUp, 15, 0, 49.6400, 5e-5},
        {"start-up 16:45", startUp, 16, 45, 91.4183, 5e-5},
        {"start-up 4:15", startUp, 4, 15, -100.1342, 5e-5},
        {"horizontal 6:00", horizontal, 6, 0, 90.0000, 5e-5},
        {"horizontal 9:00", horizontal, 9, 0, 36.2907, 5e-5},
        {"horizontal 5:00", horizontal, 5, 0, 110.0467, 5e-5},
        {"horizontal 15:00", horizontal, 15, 0, -36.2907, 5e-5},
        {"horizontal south 9:00", {'h', -47.25, 0, 0}, 9, 0, -36.2907, 5e-5},
        {"inclining 9:00", inclining, 9, 0, -20.2573, 5e-5},
        {"inclining 11:30", inclining, 11, 30, -15.7545, 5e-5},
        {"inclining noon line is the noon-line angle N", inclining, 12, 0, -14.7999, 5e-5},
        {"inclining 12:30", inclining, 12, 30, -13.7410, 5e-5},
        {"downward face 5:00, N turned by the face", {'i', 40, 180, 150}, 5, 0, 32.9458, 5e-5},
        {"noon line near 180, 19:00 on its side of N", {'i', 45, 0, 10}, 19, 0, 64.9601, 5e-5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 2 is needed for times such as 4:15 and 16:45; the ten-minute steps of the default
        // index have no such lines, and FindLine would return nullptr.
        const DialAngleSet set = Compute(c.dial, 1, 23, 2);
        const HourLine* line = FindLine(set, c.hour, c.minute);
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(line->Angle, c.angle, c.tolerance);
    }
}

TEST_F(DialAnglesTest, NoonLineOfWallsAndLevelFacesIsExactlyZero)
{
    for (const Dial dial : {Dial{'v', 47.25, -26, 0}, Dial{'v', 47.25, 160, 0}, Dial{'v', -35, 0, 0},
                            Dial{'v', 10, 100, 0}, Dial{'h', 47.25, 0, 0}, Dial{'h', -30, 0, 0}}) {
        SCOPED_TRACE(Describe(dial));
        // Hours 12 to 12 with index 0 leave exactly one line, noon.
        const DialAngleSet set = Compute(dial, 12, 12, 0);
        ASSERT_EQ(set.Lines.size(), 1u);
        // Not even -0, which would be shown as "-0.0000".
        EXPECT_EQ(set.Lines[0].Angle, 0.0);
        // The comparison above also passes for -0.0, because both zeros compare equal. Only the
        // sign bit tells them apart.
        EXPECT_FALSE(std::signbit(set.Lines[0].Angle));
        EXPECT_EQ(set.NoonLineAngle, 0.0);
        EXPECT_FALSE(std::signbit(set.NoonLineAngle));
    }
}

TEST_F(DialAnglesTest, InclinedNoonLineIsTheNoonLineAngle)
{
    // With the noon line kept at N, the lines of an inclining dial rise
    // steadily through noon for several planes.
    for (const Dial dial : {Dial{'i', 47.25, -26, 57.2}, Dial{'i', 47.25, 26, 57.2}, Dial{'i', 30, -40, 120},
                            Dial{'i', -35, 15, 70}, Dial{'i', 52, 170, 100}}) {
        SCOPED_TRACE(Describe(dial));
        // Ten-minute steps supply 11:50 and 12:10, the closest neighbours of noon that an interval
        // index offers here.
        const DialAngleSet set = Compute(dial, 11, 13, 3);
        const HourLine* noon = FindLine(set, 12, 0);
        ASSERT_NE(noon, nullptr);
        // Exact equality is meant: the noon line has to take over the value of N, not a second
        // calculation that differs in the last digits.
        EXPECT_EQ(noon->Angle, set.NoonLineAngle);
        // The difference is wrapped because N may lie close to 180: from 179 to -179 is a step of
        // 2 degrees, not of 358.
        const double before = sky::Wrap180(FindLine(set, 11, 50)->Angle - noon->Angle);
        const double after = sky::Wrap180(FindLine(set, 12, 10)->Angle - noon->Angle);
        EXPECT_LT(std::fabs(before), 10);
        EXPECT_LT(std::fabs(after), 10);
        // Opposite signs put the two neighbours on either side of noon. The sense of rotation is
        // left open, as it is not the same for every face.
        EXPECT_LT(before * after, 0);
    }
}

TEST_F(DialAnglesTest, StyleInThePlaneGivesParallelLinesAlongTheSubStyle)
{
    for (const Dial dial : {Dial{'i', 47.25, 0, 47.25}, Dial{'v', 47.25, -90, 0}, Dial{'v', 47.25, 90, 0},
                            Dial{'i', -30, 180, 30}}) {
        SCOPED_TRACE(Describe(dial));
        const DialAngleSet set = Compute(dial);
        // Rounding leaves a tiny remainder, as the cosine of 90 degrees does not come out as
        // exactly zero, so the style counts as lying in the plane within a margin and not only at
        // 0.
        EXPECT_LT(std::fabs(set.StyleHeight), 1e-8);
        ASSERT_FALSE(set.Lines.empty());
        // With the style in the plane there is no point where the lines meet, so each line must
        // carry the very value of the sub-style angle, hence no tolerance.
        for (const HourLine& line : set.Lines)
            EXPECT_EQ(line.Angle, set.SubstyleAngle) << line.Hour << ":" << line.Minute;
    }
}

TEST_F(DialAnglesTest, LinesBeyondTheLongestDayAreNotShown)
{
    const DialAngleSet set = Compute({'v', 47.25, -26, 0}, 3, 23, 2);
    for (const HourLine& line : set.Lines) {
        const double time = line.Hour + line.Minute / 60.0;
        // The limit at this latitude is 119.986 degrees. 4:15 and 19:45 lie 116.25 from noon and
        // are shown; 4:00 and 20:00 lie 120 away and are not. Quarter hours are exact in binary,
        // so these comparisons need no margin.
        const bool expected = time >= 4.25 && time <= 19.75;
        EXPECT_EQ(line.Shown, expected) << line.Hour << ":" << line.Minute;
    }
    EXPECT_DOUBLE_EQ(FindLine(set, 4, 15)->HourAngle, -116.25);
}

TEST_F(DialAnglesTest, HourAngleLimit)
{
    struct Case {
        double latitude, X;
    };
    // 70: the sun does not set on the longest day; from 89.9 on no limit.
    for (const Case c : {Case{47.25, 119.986}, Case{-47.25, 119.986}, Case{0, 92}, Case{70, 180}, Case{-70, 180},
                         Case{89.9, 180}, Case{-89.95, 180}, Case{90, 180}}) {
        // At the equator the sun sets six hours after noon all year, so the limit is 90 + 2 = 92
        // degrees. A limit of 180 covers the whole day, and then no line may be hidden.
        const DialAngleSet set = Compute({'h', c.latitude, 0, 0});
        EXPECT_NEAR(set.HourAngleLimit, c.X, 5e-4) << c.latitude;
        if (c.X == 180) {
            for (const HourLine& line : set.Lines)
                EXPECT_TRUE(line.Shown) << c.latitude << " " << line.Hour << ":" << line.Minute;
        }
    }
}

TEST_F(DialAnglesTest, HourAngleLimitIsTwoDegreesPastTheLatestSunset)
{
    // Latitudes up to 66 stay short of the polar circles, so the sun sets on the longest day and a
    // latest hour exists to compare with.
    for (double latitude = -66; latitude <= 66; latitude += 6) {
        const DialAngleSet set = Compute({'h', latitude, 0, 0});
        // Latest hour angle with the sun above the horizon, searched in the model.
        double latest = 0;
        // Keeps the last lit hour angle instead of stopping at the first dark one. The step of
        // 0.001 degrees bounds the error of the search, and the tolerance of 2e-3 below leaves
        // room for it.
        for (double H = 0; H <= 180; H += 0.001)
            if (sky::SunlitOnSomeDay(latitude, sky::Up, H, 0))
                latest = H;
        EXPECT_NEAR(set.HourAngleLimit - 2, latest, 2e-3) << latitude;
    }
}

TEST_F(DialAnglesTest, LongitudeCorrectionShiftsEveryHourAngle)
{
    const Dial dial{'v', 47.25, -26, 0};
    const DialAngleSet plain = Compute(dial, 3, 23, 2);
    // Must come after the plain set is computed. Compute does not touch this field, so the second
    // call differs from the first in the correction alone.
    dial_.LongCorrection = true;  // Longitude -9.59, ZoneMeridian -15
    const DialAngleSet corrected = Compute(dial, 3, 23, 2);
    ASSERT_EQ(plain.Lines.size(), corrected.Lines.size());
    for (std::size_t i = 0; i < plain.Lines.size(); ++i) {
        const HourLine& a = plain.Lines[i];
        const HourLine& b = corrected.Lines[i];
        const double nominal = (a.Hour + a.Minute / 60.0 - 12) * 15;
        // Zone meridian minus longitude is added to the nominal angle: -15 - (-9.59) = -5.41.
        EXPECT_NEAR(b.HourAngle, nominal - 5.41, 1e-9) << a.Hour << ":" << a.Minute;
        // The limit applies to the corrected angle. 20:00 moves from 120 to 114.59 and becomes
        // visible, while 4:15 moves from -116.25 to -121.66 and disappears.
        EXPECT_EQ(b.Shown, std::fabs(b.HourAngle) <= corrected.HourAngleLimit);
        if (b.Shown) {
            EXPECT_NEAR(sky::Wrap180(b.Angle - ModelAngle(dial, b.HourAngle)), 0, 1e-6);
        }
    }
    const HourLine* noon = FindLine(corrected, 12, 0);
    EXPECT_NEAR(noon->HourAngle, -5.41, 1e-9);
    // Without correction this line sits at exactly 0 on a wall; at -5.41 degrees from the meridian
    // it has to leave that place.
    EXPECT_GT(std::fabs(noon->Angle), 1);  // no longer the noon line
    // The construction values do not depend on the correction.
    EXPECT_EQ(plain.SubstyleAngle, corrected.SubstyleAngle);
    EXPECT_EQ(plain.SubstyleHourAngle, corrected.SubstyleHourAngle);
}

TEST_F(DialAnglesTest, CorrectedHourAnglePastMidnightBelongsToTheMorning)
{
    // Near the pole every line is shown; 23:45 zone time at 5 degrees east
    // of the zone meridian is 0:05 local apparent time.
    const Dial dial{'i', 89.95, 30, 60};
    dial_.LongCorrection = true;
    dial_.Longitude = -20;
    dial_.ZoneMeridian = -15;
    const DialAngleSet set = Compute(dial, 23, 23, 2);
    const HourLine* line = FindLine(set, 23, 45);
    ASSERT_NE(line, nullptr);
    // 23:45 is 176.25 degrees, and the correction of -15 - (-20) = 5 makes it 181.25, which must
    // be wrapped to -178.75. Unwrapped it would exceed even the limit of 180 and the line would be
    // hidden.
    EXPECT_NEAR(line->HourAngle, -178.75, 1e-9);
    EXPECT_TRUE(line->Shown);
    EXPECT_NEAR(sky::Wrap180(line->Angle - ModelAngle(dial, line->HourAngle)), 0, 1e-6);
}

TEST_F(DialAnglesTest, EveryResultIsFiniteAndInRange)
{
    // The values sit on the awkward places: the poles, both sides of 89.9 where the limit changes,
    // and a negative zero. The declinations of 1e-30 and -1e-30 differ from zero in little but
    // their sign.
    const double latitudes[] = {-90, -89.95, -89.9, -47.25, -0.0, 0, 23.45, 66.55, 89.9, 90};
    const double declinations[] = {-180, -90, -1e-30, 0, 1e-30, 45, 90, 180};
    const double inclinations[] = {0, 1e-12, 42, 90, 137.25, 180};
    for (char type : {'h', 'v', 'i'})
        for (double latitude : latitudes)
            for (double declination : declinations)
                for (double inclination : inclinations) {
                    const Dial dial{type, latitude, declination, inclination};
                    for (bool correction : {false, true}) {
                        dial_.LongCorrection = correction;
                        // These two are a full turn apart, the largest shift that longitudes from
                        // -180 to 180 can produce, and the corrected hour angles must still end up
                        // between -180 and 180.
                        dial_.Longitude = 180;
                        dial_.ZoneMeridian = -180;
                        const DialAngleSet set = Compute(dial);
                        SCOPED_TRACE(Describe(dial));
                        // Finite numbers are required also where a value has no geometric meaning,
                        // such as the sub-style angle of an equatorial face.
                        for (double v : {set.HourAngleLimit, set.SubstyleHourAngle, set.StyleHeight,
                                         set.SubstyleAngle, set.NoonLineAngle})
                            ASSERT_TRUE(std::isfinite(v));
                        ASSERT_EQ(set.Lines.size(), 138u);
                        for (const HourLine& line : set.Lines) {
                            ASSERT_TRUE(std::isfinite(line.Angle) && std::isfinite(line.HourAngle));
                            ASSERT_GE(line.Angle, -180);
                            ASSERT_LE(line.Angle, 180);
                            ASSERT_GE(line.HourAngle, -180);
                            ASSERT_LE(line.HourAngle, 180);
                        }
                    }
                }
}

// Every hour line that the sun can light, on a grid of latitudes and
// planes, against the shadow of the style traced in the vector model; the
// construction values against the same model.
TEST_F(DialAnglesTest, AgreesWithTheGeometricModel)
{
    std::vector<double> latitudes = {-89.95, -75, -60, -47.25, -35, -16.27, -5, 0, 5, 16.27, 30, 40, 47.25, 60, 75, 89.95};
    std::vector<double> declinations = {-26, -93, 7.5, 171, -2.75};
    for (double d = -180; d <= 180; d += 22.5)
        declinations.push_back(d);
    std::vector<double> inclinations = {10, 57.2, 137.25, 168.83, 179};
    for (double i = 0; i <= 180; i += 15)
        inclinations.push_back(i);

    // There are 16 latitudes, 22 declinations and 18 inclinations. Each latitude gets one level
    // dial and 22 * (1 + 18) others, 419 together, so the grid holds 6704 dials.
    std::vector<Dial> dials;
    for (double latitude : latitudes) {
        dials.push_back({'h', latitude, 0, 0});
        for (double declination : declinations) {
            dials.push_back({'v', latitude, declination, 0});
            for (double inclination : inclinations)
                dials.push_back({'i', latitude, declination, inclination});
        }
    }

    int failures = 0;
    long checkedLines = 0;
    auto fail = [&](const Dial& dial, const std::string& what) {
        // Limits the output to 20 messages while the count goes on, so the comparison with zero
        // after the loop still sees every failure.
        if (++failures <= 20)
            ADD_FAILURE() << Describe(dial) << ": " << what;
    };
    for (const Dial& dial : dials) {
        const DialAngleSet set = Compute(dial);
        double inclination, declination;
        FacePose(dial, inclination, declination);
        const sky::Vec normal = sky::FaceNormal(inclination, declination);
        const sky::Vec axis = sky::PolarAxis(dial.latitude);
        // The sine of the style height. Its sign says whether the end of the axis that the model
        // returns stands in front of the face or behind it.
        const double g = sky::Dot(axis, normal);
        const double psi = std::asin(g) / sky::Deg;

        if (std::fabs(set.StyleHeight - psi) > 1e-9)
            fail(dial, "style height " + std::to_string(set.StyleHeight) + ", model " + std::to_string(psi));

        // Sub-style: the projection on the face of the part of the style
        // that stands out from it.
        if (std::fabs(psi) > 1e-3 && std::fabs(psi) < 89.99) {
            // Subtracting g * normal leaves the part of the axis within the face. For negative g
            // the other end of the axis stands out, so the direction is reversed. The condition
            // above leaves out styles nearly in the plane, where that side is undecided, and
            // styles nearly square to it, where the projection shrinks to nothing.
            const sky::Vec out = (g > 0 ? 1.0 : -1.0) * (axis - g * normal);
            const double W = sky::AngleOnFace(out, inclination, declination);
            if (std::fabs(sky::Wrap180(set.SubstyleAngle - W)) > 1e-6)
                fail(dial, "sub-style " + std::to_string(set.SubstyleAngle) + ", model " + std::to_string(W));
            // At Hs the shadow of the style runs from S along the sub-style,
            // not back along its other half: the sun then stands in front
            // of the face, 12 hours from Hs behind it.
            const sky::Vec ray = sky::ShadowRay(dial.latitude, normal, set.SubstyleHourAngle);
            const double line = sky::AngleOnFace(ray, inclination, declination);
            if (std::fabs(sky::Wrap180(line - W)) > 1e-6)
                fail(dial, "sub-style hour " + std::to_string(set.SubstyleHourAngle) + ", shadow at " +
                               std::to_string(line) + ", sub-style " + std::to_string(W));
            if (!set.HasSubstyle)
                fail(dial, "no sub-style");
        }
        // Level faces are left out because AngleOnFace is not the measure in which their hour
        // lines are given; ModelAngle makes the same distinction.
        if (dial.type != 'h' && std::fabs(psi) > 1e-3) {
            const double N = sky::AngleOnFace(sky::ShadowRay(dial.latitude, normal, 0), inclination, declination);
            if (std::fabs(sky::Wrap180(set.NoonLineAngle - N)) > 1e-6)
                fail(dial, "noon line " + std::to_string(set.NoonLineAngle) + ", model " + std::to_string(N));
        }

        for (const HourLine& line : set.Lines) {
            // Without sun there is no shadow to compare with. The reverse of the next condition is
            // not demanded: a line may be shown although this face gets no sun at that hour, since
            // the limit depends on latitude alone.
            if (!sky::SunlitOnSomeDay(dial.latitude, normal, line.HourAngle))
                continue;
            const std::string at = std::to_string(line.Hour) + ":" + std::to_string(line.Minute);
            if (!line.Shown)
                fail(dial, at + " is lit but not shown");
            if (std::fabs(psi) < 1e-3)
                continue;  // parallel lines, checked elsewhere
            ++checkedLines;
            const double model = ModelAngle(dial, line.HourAngle);
            if (std::fabs(sky::Wrap180(line.Angle - model)) > 1e-6)
                fail(dial, at + " gives " + std::to_string(line.Angle) + ", shadow at " + std::to_string(model));
        }
    }
    EXPECT_EQ(failures, 0);
    // Guards against conditions above that would skip nearly everything and let the test pass with
    // little compared; the grid has 6704 * 138 lines before they apply.
    EXPECT_GT(checkedLines, 100000);
}

} // namespace
