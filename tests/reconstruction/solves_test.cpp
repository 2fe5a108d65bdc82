/*
 * Checks how a sundial's deviation, latitude and longitude correction are found from measured hour
 * lines, or from points on the equinoctial line, against known answers. The fixture holds one set
 * of input data with start-up values and passes it to the solves, so a test changes some fields,
 * solves, and can read back lines that were turned in place. Other tests work forward: LineAngle
 * and DialLineAngle give the lines of a known dial, and the solve must return that dial. Refused
 * line entries come back as an outcome, divisions by zero in the line solves as
 * FloatingPointFault, and equinox faults as ok being false.
 */
#include "reconstruction/solves.h"

#include "core/checked_math.h"
#include "core/dial_parameters.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The result labels show values as FormatFixed(8, 2, ...).
std::string Shown(double value)
{
    return FormatFixed(8, 2, value);
}

// Angle (degrees, -180..180) of the hour line of clock time t on a dial whose
// lines obey cot a = p * cot(H - L) + q. The branch puts the noon line of a
// wall facing south of east-west downwards, so morning lines are negative.
double LineAngle(double t, double p, double q, double L)
{
    // The hour angle grows by 15 degrees an hour from 12:00 and L is taken off it. At t = 11.5
    // with L = -7.5 this is -7.5 + 7.5 = 0, so that line is vertical.
    const double G = (15 * (t - 12) - L) * RadPerDeg;
    // atan2 keeps the direction that an arc cotangent would lose, and it needs no division, so sin
    // G = 0 is allowed. For D = -22.5, phi = 56.9, t = 6 and L = 0, sin G is -1 and q is -0.587,
    // and atan2(-1, 0.587) gives about -59.58, the angle used below for the line of 6:00.
    return std::atan2(std::sin(G), p * std::cos(G) + q * std::sin(G)) * DegPerRad;
}

// The same for a vertical dial with wall deviation D at latitude phi.
double DialLineAngle(double t, double D, double phi, double L)
{
    const double d = D * RadPerDeg;
    const double f = phi * RadPerDeg;
    // Here p = cos D / cos phi and q = tan phi * sin D. A south wall, D = 0, has q = 0 and p = 1 /
    // cos phi, so its lines are symmetric about noon when L = 0.
    return LineAngle(t, std::cos(d) / std::cos(f), std::tan(f) * std::sin(d), L);
}

// The lines a page keeps, starting from the start-up values.
class Reconstruction : public ::testing::Test {
protected:
    void SetLines(const double (&t)[3], const double (&a)[3])
    {
        DialData.T1 = t[0];
        DialData.T2 = t[1];
        DialData.T3 = t[2];
        DialData.A1 = a[0];
        DialData.A2 = a[1];
        DialData.A3 = a[2];
    }
    // Needed between two solves in one test, because a solve can rewrite DialData and the next
    // case would then start from changed lines.
    void InitialiseDefaults()
    {
        DialData = DefaultDialData();
        EquinoxData = DefaultEquinoxData();
    }
    // The leading :: reaches the free function; without it the name would find this method, which
    // hides it. The tests read the turned lines from DialData afterwards, so the solve has to work
    // on the member itself and not on a copy.
    LinesResult ReconstructTwoLines() { return ::ReconstructTwoLines(DialData); }
    LinesResult ReconstructThreeLines() { return ::ReconstructThreeLines(DialData); }
    EquinoxResult ReconstructEquinox() { return ::ReconstructEquinox(EquinoxData); }
    void NormaliseLines() { ::NormaliseLines(DialData); }

    TDialData DialData = DefaultDialData();
    TEquinoxData EquinoxData = DefaultEquinoxData();
};

// ---------------------------------------------------------------- helpers

TEST_F(Reconstruction, CotangentOfAnglesNearZeroIsLarge)
{
    // Below 0.0001 degrees in size the result is the fixed value 1e20, positive for negative
    // angles too. The limit itself is already outside: the cotangent of 0.0001 degrees is about
    // 573000.
    EXPECT_EQ(CotOfAngle(0), 1e20);
    EXPECT_EQ(CotOfAngle(0.00005), 1e20);
    EXPECT_EQ(CotOfAngle(-0.0000999), 1e20);
    EXPECT_NE(CotOfAngle(0.0001), 1e20);
    EXPECT_NEAR(CotOfAngle(45), 1, 1e-15);
    EXPECT_NEAR(CotOfAngle(-60), -1 / std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(CotOfAngle(120), -1 / std::sqrt(3.0), 1e-15);
}

TEST_F(Reconstruction, HourAngleCountsFromNoon)
{
    EXPECT_EQ(HourAngle(12), 0);
    // 6:00 is six hours before noon, -6 * 15 = -90 degrees or -pi / 2. Fractions of an hour count
    // as well: 14.5 gives 2.5 * 15 = 37.5 degrees.
    EXPECT_NEAR(HourAngle(6), -M_PI / 2, 1e-15);
    EXPECT_NEAR(HourAngle(14.5), 37.5 * RadPerDeg, 1e-15);
}

TEST_F(Reconstruction, NormaliseLinesTurnsLinesBeyondTheHorizontal)
{
    struct Case {
        double a, t;
        double aNormal, tNormal;
    };
    // A line beyond 90 degrees in size is turned by 180 degrees and its time moved by 12 hours
    // within the day: 18 becomes 6, 6 becomes 18 and 12 becomes 0. Exactly 90 and -90 stay as
    // entered, so the comparison has to be a strict one.
    const Case cases[] = {
        {120.4173, 18, 120.4173 - 180, 6},
        {-100, 6, 80, 18},
        {95, 12, -85, 0},
        {180, 12, 0, 0},
        {-179, 23, 1, 11},
        {100, 1, -80, 13},
        {90, 7, 90, 7},
        {-90, 17, -90, 17},
        {-59.5827, 6, -59.5827, 6},
    };
    for (const Case& c : cases) {
        // The same case on each of the three pairs, the others left alone.
        for (int line = 0; line < 3; ++line) {
            // These lines lie within +-90 and must stay as they are. If the three pairs were mixed
            // up, one of them would change instead of the line under test.
            double t[3] = {8, 10, 14};
            double a[3] = {-30, -10, 20};
            t[line] = c.t;
            a[line] = c.a;
            SetLines(t, a);
            NormaliseLines();
            t[line] = c.tNormal;
            a[line] = c.aNormal;
            const double tAfter[3] = {DialData.T1, DialData.T2, DialData.T3};
            const double aAfter[3] = {DialData.A1, DialData.A2, DialData.A3};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(tAfter[i], t[i]) << "a " << c.a << " t " << c.t << " on line " << line + 1;
                EXPECT_EQ(aAfter[i], a[i]) << "a " << c.a << " t " << c.t << " on line " << line + 1;
            }
        }
    }
}

// ------------------------------------------------------- page of two lines

TEST_F(Reconstruction, TwoLinesDefaults)
{
    const LinesResult r = ReconstructTwoLines();
    // The outcome is asserted before the numbers are read, since they count as an answer only when
    // it is Solved.
    ASSERT_EQ(r.outcome, LinesOutcome::Solved);
    // The text is padded to eight characters, so the leading blanks are part of the expected
    // value.
    EXPECT_EQ(Shown(r.D), "  -22.50");
    EXPECT_EQ(Shown(r.Phi), "   56.90");
    EXPECT_EQ(Shown(r.L), "    0.00");
    EXPECT_FALSE(r.doubtful);
}

TEST_F(Reconstruction, TwoLinesOppositeDirectionGivesSameResultAndNormalises)
{
    const LinesResult expected = ReconstructTwoLines();
    InitialiseDefaults();
    DialData.T1 = 18;
    DialData.A1 = 120.4173;
    const LinesResult r = ReconstructTwoLines();
    ASSERT_EQ(r.outcome, LinesOutcome::Solved);
    EXPECT_NEAR(r.D, expected.D, 1e-9);
    EXPECT_NEAR(r.Phi, expected.Phi, 1e-9);
    EXPECT_EQ(Shown(r.D), "  -22.50");
    EXPECT_EQ(Shown(r.Phi), "   56.90");
    EXPECT_EQ(DialData.T1, 6);
    // Written as a subtraction so that it rounds like the computed value. EXPECT_EQ compares
    // exactly, and the literal -59.5827 could differ in the last bit.
    EXPECT_EQ(DialData.A1, 120.4173 - 180);
    EXPECT_EQ(DialData.T2, 9);
    EXPECT_EQ(DialData.A2, -23.6936);
}

TEST_F(Reconstruction, TwoLinesInputTestsInTheirOrder)
{
    struct Case {
        const char* what;
        double t1, a1, t2, a2;
        LinesOutcome outcome;
    };
    const Case cases[] = {
        {"t2 noon, any angle", 6, -59.5827, 12, -23.6936, LinesOutcome::Line2AtNoon},
        {"a2 zero, any time", 6, -59.5827, 9, 0, LinesOutcome::Line2AtNoon},
        {"line 2 before line 1", 12, 0, 12, 0, LinesOutcome::Line2AtNoon},
        {"t1 noon", 12, -59.5827, 9, -23.6936, LinesOutcome::Line1AtNoon},
        {"a1 zero", 6, 0, 9, -23.6936, LinesOutcome::Line1AtNoon},
        {"line 1 before equal angles", 12, -20, 9, -20, LinesOutcome::Line1AtNoon},
        {"equal times before equal angles", 9, -23.6936, 9, -23.6936, LinesOutcome::EqualTimes},
        {"equal times", 9, -59.5827, 9, -23.6936, LinesOutcome::EqualTimes},
        {"equal angles", 6, -23.6936, 9, -23.6936, LinesOutcome::EqualAngles},
        {"lines too open for any dial", 9, -60, 15, 60, LinesOutcome::SolveFailed},
    };
    for (const Case& c : cases) {
        InitialiseDefaults();
        DialData.T1 = c.t1;
        DialData.A1 = c.a1;
        DialData.T2 = c.t2;
        DialData.A2 = c.a2;
        EXPECT_EQ(ReconstructTwoLines().outcome, c.outcome) << c.what;
    }
}

TEST_F(Reconstruction, TwoLinesTakeAnAngleNearZeroAsALine)
{
    // CotOfAngle gives its fixed 1e20 for this angle, yet the noon test compares with exact zero
    // and lets it through. Minus zero equals zero in that comparison and is refused.
    DialData.A1 = 0.00005;
    EXPECT_NE(ReconstructTwoLines().outcome, LinesOutcome::Line1AtNoon);
    DialData.A1 = -0.0;
    EXPECT_EQ(ReconstructTwoLines().outcome, LinesOutcome::Line1AtNoon);
}

TEST_F(Reconstruction, TwoLinesStoppedByAnInputTestLeaveDialDataAlone)
{
    DialData.A1 = 120.4173;
    DialData.T1 = 18;
    DialData.T2 = 12;
    ASSERT_EQ(ReconstructTwoLines().outcome, LinesOutcome::Line2AtNoon);
    EXPECT_EQ(DialData.A1, 120.4173);
    EXPECT_EQ(DialData.T1, 18);
}

TEST_F(Reconstruction, TwoLinesOneStraightLineInOppositeDirectionsFaults)
{
    DialData.T2 = 18;
    DialData.A2 = DialData.A1 + 180;
    EXPECT_THROW(ReconstructTwoLines(), FloatingPointFault);
    // The handler ends after the normalisation.
    EXPECT_EQ(DialData.T2, 6);
    EXPECT_EQ(DialData.A2, DialData.A1);
}

TEST_F(Reconstruction, DeviationLatitudeFaultsWhereTheLinesDetermineNothing)
{
    // 8:00 and 10:00 give hour angles of -60 and -30 degrees. The first call is a good one; each
    // of the others spoils a single argument, so the fault can be put down to it.
    const double H1 = HourAngle(8), H2 = HourAngle(10);
    const double C1 = CotOfAngle(-40), C2 = CotOfAngle(-20);
    EXPECT_NO_THROW(SolveDeviationLatitude(H1, H2, C1, C2, 0));
    EXPECT_THROW(SolveDeviationLatitude(H1, H2, C1, C1, 0), FloatingPointFault);
    EXPECT_THROW(SolveDeviationLatitude(H2, H2, C1, C2, 0), FloatingPointFault);
    EXPECT_THROW(SolveDeviationLatitude(H1, H2, C1, C2, -60), FloatingPointFault);
}

// ----------------------------------------------------- page of three lines

TEST_F(Reconstruction, ThreeLinesInputTestsInTheirOrder)
{
    struct Case {
        const char* what;
        double t[3];
        double a[3];
        LinesOutcome outcome;
    };
    const Case cases[] = {
        {"noon line first", {12, 9, 14}, {0, -23.6936, 20}, LinesOutcome::Line1AtNoon},
        {"line 1 before line 2", {12, 12, 14}, {0, 0, 20}, LinesOutcome::Line1AtNoon},
        {"t noon alone is allowed", {12, 9, 6}, {4.9703, -23.6936, -59.5827}, LinesOutcome::Solved},
        {"noon line second", {8, 12, 14}, {-60, 0, 20}, LinesOutcome::Line2AtNoon},
        {"noon line third", {8, 10, 12}, {-60, -20, 0}, LinesOutcome::Line2AtNoon},
        {"times 6, 9, 6 before equal angles", {6, 9, 6}, {-20, -20, -20}, LinesOutcome::EqualTimes},
        {"times 1 and 2 equal", {9, 9, 14}, {-60, -20, 20}, LinesOutcome::EqualTimes},
        {"times 2 and 3 equal", {8, 14, 14}, {-60, -20, 20}, LinesOutcome::EqualTimes},
        {"angles 1 and 3 equal", {8, 10, 14}, {-20, 10, -20}, LinesOutcome::EqualAngles},
        {"angles 2 and 3 equal", {8, 10, 14}, {-40, 10, 10}, LinesOutcome::EqualAngles},
    };
    for (const Case& c : cases) {
        InitialiseDefaults();
        SetLines(c.t, c.a);
        EXPECT_EQ(ReconstructThreeLines().outcome, c.outcome) << c.what;
    }
}

// Only a line at 12:00 with the angle 0 is refused: with longitude
// correction a line at another time may be vertical.
TEST_F(Reconstruction, ThreeLinesAcceptAVerticalLineAtAnotherTime)
{
    const double t[3] = {9, 6, 11.5};
    double a[3];
    for (int i = 0; i < 3; ++i)
        a[i] = DialLineAngle(t[i], -20, 50, -7.5);
    // Exact equality holds because 15 * (11.5 - 12) + 7.5 is exactly 0 in binary and so is its
    // sine. The test needs a true zero, since a small angle would not reach the case it is about.
    ASSERT_EQ(a[2], 0);
    SetLines(t, a);
    const LinesResult r = ReconstructThreeLines();
    ASSERT_EQ(r.outcome, LinesOutcome::Solved);
    EXPECT_EQ(Shown(r.L), "   -7.50");
    EXPECT_EQ(Shown(r.D), "  -20.00");
    EXPECT_EQ(Shown(r.Phi), "   50.00");
}

// The vertical line carries no information on D and phi; wherever it is
// entered, the other two lines give them.
TEST_F(Reconstruction, ThreeLinesTakeAVerticalLineInAnyPlace)
{
    // The same three times, with the vertical line of 11.5 first, second and last. A solve that
    // took D and phi from a fixed pair of lines could pass one order and fail another.
    const double orders[3][3] = {{11.5, 9, 6}, {9, 11.5, 6}, {9, 6, 11.5}};
    for (const auto& t : orders) {
        InitialiseDefaults();
        double a[3];
        for (int i = 0; i < 3; ++i)
            a[i] = DialLineAngle(t[i], -20, 50, -7.5);
        SetLines(t, a);
        const LinesResult r = ReconstructThreeLines();
        ASSERT_EQ(r.outcome, LinesOutcome::Solved) << t[0] << " " << t[1] << " " << t[2];
        EXPECT_EQ(Shown(r.L), "   -7.50");
        EXPECT_EQ(Shown(r.D), "  -20.00") << t[0] << " " << t[1] << " " << t[2];
        EXPECT_EQ(Shown(r.Phi), "   50.00") << t[0] << " " << t[1] << " " << t[2];
    }
}

// The page's own examples and those of real walls, with the doubt they carry.
TEST_F(Reconstruction, ThreeLinesResultsAndDoubt)
{
    struct Case {
        const char* what;
        double t[3];
        double a[3];
        const char* L;
        const char* D;
        const char* phi;
        bool doubtful;
    };
    // Results are compared as shown text, so the sign of a zero matters: a correction found as a
    // tiny negative number appears as -0.00. That row is doubtful because its correction lies at a
    // whole hour, and 18.70 because it lies outside the window.
    const Case cases[] = {
        {"defaults", {6, 9, 12}, {-59.5827, -23.6936, 4.9703}, "   -7.00", "  -20.00", "   50.00", false},
        {"L = 5", {8, 10, 14}, {-64.0277, -28.0594, 16.9412}, "    5.00", "   10.00", "   47.00", false},
        {"L = 0", {8, 10, 14}, {-57.0777, -23.3638, 20.4113}, "   -0.00", "   10.00", "   47.00", true},
        {"south wall, L = -7", {8, 14, 16}, {-40.4644, 25.8444, 56.5606}, "   -7.00", "    0.00", "   50.00", false},
        {"zone an hour ahead", {8, 10, 14}, {-68.0707, -38.1051, 9.0363}, "   18.70", "  -10.00", "   40.00", true},
        {"opposite direction of line 1", {18, 9, 12}, {120.4173, -23.6936, 4.9703}, "   -7.00", "  -20.00", "   50.00", false},
    };
    for (const Case& c : cases) {
        InitialiseDefaults();
        SetLines(c.t, c.a);
        const LinesResult r = ReconstructThreeLines();
        ASSERT_EQ(r.outcome, LinesOutcome::Solved) << c.what;
        EXPECT_EQ(Shown(r.L), c.L) << c.what;
        EXPECT_EQ(Shown(r.D), c.D) << c.what;
        EXPECT_EQ(Shown(r.Phi), c.phi) << c.what;
        EXPECT_EQ(r.doubtful, c.doubtful) << c.what;
    }
}

TEST_F(Reconstruction, ThreeLinesNormaliseDialData)
{
    const double t[3] = {18, 21, 12};
    const double a[3] = {120.4173, 156.3064, 4.9703};
    SetLines(t, a);
    const LinesResult r = ReconstructThreeLines();
    ASSERT_EQ(r.outcome, LinesOutcome::Solved);
    EXPECT_EQ(Shown(r.L), "   -7.00");
    EXPECT_EQ(DialData.T1, 6);
    EXPECT_EQ(DialData.T2, 9);
    EXPECT_EQ(DialData.T3, 12);
    EXPECT_EQ(DialData.A1, 120.4173 - 180);
    EXPECT_EQ(DialData.A2, 156.3064 - 180);
    EXPECT_EQ(DialData.A3, 4.9703);
}

TEST_F(Reconstruction, ThreeLinesThatFitNoDialFail)
{
    // Lines opening wider than any vertical dial's: cos phi would be 1.5.
    const double t[3] = {8, 10, 14};
    // The lines are made from p and q directly, since DialLineAngle can only make lines of dials
    // that exist. A south wall has q = 0 and p = 1 / cos phi, which is at least 1, but here p is
    // 0.667.
    double a[3];
    for (int i = 0; i < 3; ++i)
        a[i] = LineAngle(t[i], 1 / 1.5, 0, 5);
    SetLines(t, a);
    EXPECT_EQ(ReconstructThreeLines().outcome, LinesOutcome::SolveFailed);
}

TEST_F(Reconstruction, ThreeLinesWithTwoOnOneStraightLineFault)
{
    // Line 2 becomes 6:00 after normalisation, the hour of line 3.
    const double t[3] = {8, 18, 6};
    // The entered times 8, 18 and 6 differ, and so do the angles, so the input tests let them
    // pass. The clash appears only when 120 degrees at 18:00 has become -60 at 6:00.
    const double a[3] = {-40, 120, -50};
    SetLines(t, a);
    EXPECT_THROW(ReconstructThreeLines(), FloatingPointFault);

    // Line 1 and line 3 are one straight line in opposite directions.
    const double t2[3] = {18, 9, 6};
    const double a2[3] = {120.4173, -23.6936, -59.5827};
    SetLines(t2, a2);
    EXPECT_THROW(ReconstructThreeLines(), FloatingPointFault);
}

TEST_F(Reconstruction, LongitudeCorrectionDoubtOutsideTheWindowOrAtWholeHours)
{
    struct Case {
        double L;
        bool doubtful;
    };
    // The correction is doubtful within half a degree of 0, close to 15 in size, and from 17.5
    // outwards. The edges are not alike: 0.5 and 17.5 are doubtful, while 14.5 and 15.5 are not.
    // The sign makes no difference.
    const Case cases[] = {
        {0, true},      {-0.0, true},   {0.005, true},  {-0.005, true}, {0.4, true},
        {0.5, true},    {-0.5, true},   {0.51, false},  {1.5, false},   {-7, false},
        {14.49, false}, {14.5, false},  {-14.5, false}, {14.51, true},  {15, true},
        {-15.4, true},  {15.5, false},  {-15.5, false}, {17.49, false}, {17.5, true},
        {-17.5, true},  {18.7, true},   {-45, true},    {90, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LongitudeCorrectionDoubtful(c.L), c.doubtful) << "L = " << c.L;
}

TEST_F(Reconstruction, LongitudeCorrectionFaultsOnDivisionByZero)
{
    const double H1 = HourAngle(8), H2 = HourAngle(10), H3 = HourAngle(14);
    EXPECT_THROW(SolveLongitudeCorrection(H1, H2, H3, 0.5, -0.2, 0.5), FloatingPointFault);
    EXPECT_THROW(SolveLongitudeCorrection(H1, H2, H2, 0.5, -0.2, 0.3), FloatingPointFault);
}

// ------------------------------------------------- round trip over dials

struct Dial {
    double phi, D, L;
};

// Five latitudes and eight deviations give 40 dials for each correction passed in. The deviations
// stay within +-90, so D can be compared directly without allowing for a full turn.
std::vector<Dial> DialTable(const std::vector<double>& corrections)
{
    std::vector<Dial> dials;
    for (double phi : {12.5, 30.0, 47.25, 56.9, 70.0})
        for (double D : {-75.0, -45.0, -22.5, -3.0, 0.0, 10.0, 38.0, 62.0})
            for (double L : corrections)
                dials.push_back({phi, D, L});
    return dials;
}

// Two hour lines of a dial without longitude correction give its deviation
// and latitude back, whichever two lines are measured.
TEST_F(Reconstruction, TwoLinesRoundTrip)
{
    // The pairs mix morning and afternoon, neighbouring hours, fractions of an hour and a later
    // line entered first. 12 must not be added, because the page refuses it.
    const double pairs[][2] = {{6, 9}, {8, 15}, {10, 11}, {13, 17.5}, {16, 7.25}};
    for (const Dial& dial : DialTable({0.0})) {
        for (const auto& times : pairs) {
            InitialiseDefaults();
            DialData.T1 = times[0];
            DialData.T2 = times[1];
            // Some of these angles lie beyond +-90, for instance at 17.5 on the dial with phi =
            // 56.9 and D = -75. They are entered as they come, so the round trip covers the
            // normalisation too.
            DialData.A1 = DialLineAngle(times[0], dial.D, dial.phi, 0);
            DialData.A2 = DialLineAngle(times[1], dial.D, dial.phi, 0);
            const LinesResult r = ReconstructTwoLines();
            const auto where = ::testing::Message() << "phi " << dial.phi << " D " << dial.D << " t "
                                                    << times[0] << ", " << times[1];
            ASSERT_EQ(r.outcome, LinesOutcome::Solved) << where;
            EXPECT_NEAR(r.D, dial.D, 1e-6) << where;
            EXPECT_NEAR(r.Phi, dial.phi, 1e-6) << where;
        }
    }
}

// Walls facing north of east-west: the deviation lies beyond +-90.
TEST_F(Reconstruction, TwoLinesRoundTripOfNorthWalls)
{
    // cos D is negative for these walls and so is p. Turning a line by 180 degrees and 12 hours
    // keeps both cotangents, so the sign of p survives normalisation and still tells north from
    // south.
    for (double D : {-170.0, -135.0, -100.0, 100.0, 150.0, 180.0}) {
        for (double phi : {35.0, 52.0}) {
            InitialiseDefaults();
            DialData.T1 = 7;
            DialData.T2 = 17;
            DialData.A1 = DialLineAngle(7, D, phi, 0);
            DialData.A2 = DialLineAngle(17, D, phi, 0);
            const LinesResult r = ReconstructTwoLines();
            ASSERT_EQ(r.outcome, LinesOutcome::Solved) << "D " << D << " phi " << phi;
            // 180 and -180 are the same wall. remainder takes whole turns out of the difference,
            // so either answer passes.
            EXPECT_NEAR(std::remainder(r.D - D, 360.0), 0, 1e-6) << "D " << D << " phi " << phi;
            EXPECT_NEAR(r.Phi, phi, 1e-6) << "D " << D << " phi " << phi;
        }
    }
}

// Three hour lines give deviation, latitude and longitude correction back;
// the correction found is the result also where it is marked doubtful.
TEST_F(Reconstruction, ThreeLinesRoundTrip)
{
    const double triples[][3] = {{8, 10, 14}, {6, 9, 12}, {15, 7, 11.5}, {9.5, 16, 13}};
    // Eight corrections, 40 dials and four triples make 1280 cases, less the 40 with L = 0 and the
    // times 6, 9, 12.
    for (const Dial& dial : DialTable({-31.5, -12.0, -7.0, 0.0, 5.0, 16.5, 22.0, 44.0})) {
        for (const auto& times : triples) {
            // Without correction the line of 12:00 is vertical, which this page refuses.
            if (dial.L == 0 && (times[0] == 12 || times[1] == 12 || times[2] == 12))
                continue;
            InitialiseDefaults();
            double a[3];
            for (int i = 0; i < 3; ++i)
                a[i] = DialLineAngle(times[i], dial.D, dial.phi, dial.L);
            SetLines(times, a);
            const auto where = ::testing::Message() << "phi " << dial.phi << " D " << dial.D << " L "
                                                    << dial.L << " t " << times[0] << ", " << times[1]
                                                    << ", " << times[2];
            // Declared here because ASSERT_NO_THROW runs its statement in a block of its own, and
            // r is needed after it.
            LinesResult r;
            ASSERT_NO_THROW(r = ReconstructThreeLines()) << where;
            ASSERT_EQ(r.outcome, LinesOutcome::Solved) << where;
            EXPECT_NEAR(r.L, dial.L, 1e-6) << where;
            EXPECT_NEAR(r.D, dial.D, 1e-6) << where;
            EXPECT_NEAR(r.Phi, dial.phi, 1e-6) << where;
            // The expected flag comes from the true correction, not the computed one. An error of
            // 1e-6 cannot change it, since the corrections in the table lie at least 0.5 away from
            // the edges of the rule.
            EXPECT_EQ(r.doubtful, LongitudeCorrectionDoubtful(dial.L)) << where;
        }
    }
}

// ------------------------------------------------------ method of equinoxes

TEST_F(Reconstruction, EquinoxHourAngleMovesSixHoursFromNoon)
{
    // At 6 and 18 the hour angle is -90 and 90 degrees, where the tangent has no finite value, so
    // it is moved by 1e-15 radians. Only the exact times are moved: 6.001 is left alone, and so is
    // 30, although it is 6:00 a day later.
    EXPECT_EQ(EquinoxHourAngle(6), HourAngle(6) + 1e-15);
    EXPECT_EQ(EquinoxHourAngle(18), HourAngle(18) + 1e-15);
    EXPECT_NE(EquinoxHourAngle(6), HourAngle(6));
    EXPECT_EQ(EquinoxHourAngle(8), HourAngle(8));
    EXPECT_EQ(EquinoxHourAngle(6.001), HourAngle(6.001));
    EXPECT_EQ(EquinoxHourAngle(30), HourAngle(30));
}

TEST_F(Reconstruction, EquinoxDefaults)
{
    const EquinoxResult r = ReconstructEquinox();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(FormatFixed(7, 2, r.D), " -13.28");
    EXPECT_EQ(FormatFixed(7, 2, r.Phi), "  44.85");
    // Hs is in degrees, here about -18.5, and -18.5 / 15 + 12 = 10.77 hours is 10:46. HoursText is
    // given a quarter of the hours, so the division by 4 has to stay.
    EXPECT_EQ(HoursText((r.Hs / 15 + 12) / 4), " 10:46");
    EXPECT_FALSE(EquinoxLatitudeDoubtful(r.Phi));
}

TEST_F(Reconstruction, EquinoxLineRisingTheOtherWayGivesLatitudeBeyond90)
{
    // Only the sign of Eps differs from the start-up values. D and the time of Hs stay the same,
    // while the latitude becomes 180 - 44.85 = 135.15: still a result, but a doubtful one.
    EquinoxData.Eps = 13;
    const EquinoxResult r = ReconstructEquinox();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(FormatFixed(7, 2, r.D), " -13.28");
    EXPECT_EQ(FormatFixed(7, 2, r.Phi), " 135.15");
    EXPECT_EQ(HoursText((r.Hs / 15 + 12) / 4), " 10:46");
    EXPECT_TRUE(EquinoxLatitudeDoubtful(r.Phi));
}

TEST_F(Reconstruction, EquinoxFaultsEndTheMethod)
{
    struct Case {
        const char* what;
        double t1, s1, t2, s2, eps;
    };
    const Case cases[] = {
        {"symmetric about noon: a south wall", 10, -59, 14, 59, -13},
        {"symmetric, other distance", 9, -30, 15, 30, 5},
        {"equinoctial line steeper than the wall allows", 8, -59, 14, 38.5, -60},
        {"line 2 on the noon line", 8, -59, 12, 38.5, -13},
    };
    for (const Case& c : cases) {
        InitialiseDefaults();
        // The values go in by position, S1 before T1 and S2 before T2, the reverse of the rows
        // above. Swapping them would still compile.
        EquinoxData = {c.s1, c.t1, c.s2, c.t2, 0, 12, c.eps};
        const EquinoxResult r = ReconstructEquinox();
        EXPECT_FALSE(r.ok) << c.what;
    }
}

// Positions along the equinoctial line of a vertical dial: with Hs the hour
// angle of the sub-style, s = tan(H - Hs) + tan Hs, and
// sin eps = sin Hs cos phi, sin D = tan phi tan eps.
TEST_F(Reconstruction, EquinoxRoundTrip)
{
    const double pairs[][2] = {{8, 14}, {6, 15}, {9, 18}, {10.5, 16}, {7, 11}};
    for (double phi : {20.0, 44.85, 52.0, 65.0}) {
        // D = 0 is not in the list: it gives eps = 0, a level line from which the dial cannot be
        // found.
        for (double D : {-60.0, -13.28, -5.0, 7.5, 30.0, 70.0}) {
            // The relations are used in turn: tan eps = sin D / tan phi, then sin Hs = sin eps /
            // cos phi. For phi = 44.85 and D = -13.28 they give eps = -13.0 and Hs = -18.5
            // degrees.
            const double tanEps = std::sin(D * RadPerDeg) / std::tan(phi * RadPerDeg);
            const double eps = std::atan(tanEps) * DegPerRad;
            const double Hs = std::asin(std::sin(eps * RadPerDeg) / std::cos(phi * RadPerDeg));
            for (const auto& times : pairs) {
                // Adding tan Hs puts the origin on the noon line: at t = 12 the terms are tan(-Hs)
                // and tan Hs, and their sum is 0.
                const auto position = [Hs](double t) {
                    return std::tan(HourAngle(t) - Hs) + std::tan(Hs);
                };
                InitialiseDefaults();
                EquinoxData.T1 = times[0];
                // 40 is a free unit of length. Both positions must use the same one, and the
                // answer must not depend on it.
                EquinoxData.S1 = 40 * position(times[0]);
                EquinoxData.T2 = times[1];
                EquinoxData.S2 = 40 * position(times[1]);
                EquinoxData.Eps = eps;
                const EquinoxResult r = ReconstructEquinox();
                const auto where = ::testing::Message() << "phi " << phi << " D " << D << " t "
                                                        << times[0] << ", " << times[1];
                ASSERT_TRUE(r.ok) << where;
                EXPECT_NEAR(r.D, D, 1e-6) << where;
                EXPECT_NEAR(r.Phi, phi, 1e-6) << where;
                EXPECT_NEAR(r.Hs, Hs * DegPerRad, 1e-6) << where;
            }
        }
    }
}

// The answer worked forward must give the inputs back; a level
// equinoctial line gives numbers (latitude 90, deviation 0) that do not.
TEST_F(Reconstruction, EquinoxAnswersAreCheckedByWorkingThemForward)
{
    struct Case {
        const char* what;
        double t1, s1, t2, s2, eps;
        bool reproduced;
    };
    // Each row must solve with ok set, so ok alone does not show that an answer is right; for eps
    // = 0 only the forward check finds out. A slope of 0.001 degrees is already enough to give the
    // inputs back.
    const Case cases[] = {
        {"start-up values", 8, -59, 14, 38.5, -13, true},
        {"level equinoctial line", 8, -59, 14, 38.5, 0, false},
        {"level line, other lines", 9, -30, 16, 80, 0, false},
        {"latitude beyond 90 still gives the inputs back", 8, -59, 14, 38.5, 13, true},
        {"positions in the other direction", 8, 59, 14, -38.5, -13, true},
        {"nearly level line: a dial near the pole", 8, -59, 14, 38.5, 0.001, true},
    };
    for (const Case& c : cases) {
        EquinoxData = {c.s1, c.t1, c.s2, c.t2, 0, 12, c.eps};
        const EquinoxResult r = ReconstructEquinox();
        ASSERT_TRUE(r.ok) << c.what;
        EXPECT_EQ(EquinoxReproducesInputs(EquinoxData, r), c.reproduced) << c.what;
    }
}

TEST_F(Reconstruction, EquinoxCheckRejectsAnAnswerThatIsOffOrFailed)
{
    const EquinoxResult r = ReconstructEquinox();
    ASSERT_TRUE(EquinoxReproducesInputs(EquinoxData, r));
    // One value at a time is moved by as little as 0.01 degrees, one unit of the last decimal
    // shown, and the check must notice it in either direction.
    for (double offset : {0.01, -0.01, 1.0}) {
        EquinoxResult deviation = r;
        deviation.D += offset;
        EXPECT_FALSE(EquinoxReproducesInputs(EquinoxData, deviation)) << "D " << offset;
        EquinoxResult latitude = r;
        latitude.Phi += offset;
        EXPECT_FALSE(EquinoxReproducesInputs(EquinoxData, latitude)) << "phi " << offset;
    }
    // The numbers are the right ones and only ok is false, so the flag by itself must lead to
    // rejection.
    EXPECT_FALSE(EquinoxReproducesInputs(EquinoxData, {false, r.D, r.Phi, r.Hs}));
}

TEST_F(Reconstruction, EquinoxAnswersOfRealDialsGiveTheirInputsBack)
{
    for (double phi : {20.0, 44.85, 65.0}) {
        for (double D : {-60.0, -5.0, 30.0, 70.0}) {
            const double eps = std::atan(std::sin(D * RadPerDeg) / std::tan(phi * RadPerDeg)) * DegPerRad;
            const double Hs = std::asin(std::sin(eps * RadPerDeg) / std::cos(phi * RadPerDeg));
            const auto position = [Hs](double t) { return std::tan(HourAngle(t) - Hs) + std::tan(Hs); };
            // Another unit, 25, and again S1 before T1. The answer is not compared with the dial
            // here; only the forward check has to accept it.
            EquinoxData = {25 * position(7), 7, 25 * position(15.5), 15.5, 0, 12, eps};
            const EquinoxResult r = ReconstructEquinox();
            ASSERT_TRUE(r.ok) << phi << " " << D;
            EXPECT_TRUE(EquinoxReproducesInputs(EquinoxData, r)) << phi << " " << D;
        }
    }
}

} // namespace
