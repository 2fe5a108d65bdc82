// The fit of a vertical dial to many hour lines: exact lines drawn by the
// hour-line computation give their dial back, measured lines with known
// errors give honest standard deviations, and a wrong line is marked.
#include "reconstruction/many_lines_fit.h"

#include "core/angles.h"
#include "core/dial_parameters.h"
#include "core/number_text.h"
#include "hour_angles/dial_angles.h"
#include "vertical_dial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// The lines 6:00, 6:30, ... 17:30 of a vertical dial as the hour-line page
// draws them.
std::vector<FitLine> DrawnLines(const Dial& dial)
{
    std::vector<FitLine> lines;
    // Dividing by 60.0 keeps the fraction, so 17:30 becomes 17.5; the final true marks the line as
    // used.
    for (const HourLine& line : ComputeDialAngles(VerticalDial(dial, 1, 6, 17)).Lines)
        lines.push_back({line.Hour + line.Minute / 60.0, line.Angle, true});
    return lines;
}

// n of the 24 lines, spread over the day: two lines are 9:00 and 15:00,
// never noon, which on a dial without longitude correction tells nothing.
std::vector<FitLine> Spread(const std::vector<FitLine>& all, int n)
{
    std::vector<FitLine> chosen;
    // Takes the middle of each of n equal slices, rounded down. For n = 2 the indices are 24 / 4 =
    // 6 and 72 / 4 = 18, which are 9:00 and 15:00; for n = 24 every line is taken once. A larger n
    // would repeat lines.
    for (int i = 0; i < n; ++i)
        chosen.push_back(all[(2 * i + 1) * static_cast<int>(all.size()) / (2 * n)]);
    return chosen;
}

// Normal deviates by Box-Muller from the 64-bit Mersenne twister, whose
// sequence the standard fixes: the same draws on every system.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : engine_(seed) {}
    // The top 53 bits fill the precision of a double, and 9007199254740992 is 2 to the 53rd. The
    // added half keeps the result above zero, so that the logarithm in Normal stays finite.
    double Uniform() { return (static_cast<double>(engine_() >> 11) + 0.5) / 9007199254740992.0; }
    double Normal(double sigma)
    {
        // Drawn in two statements because the order of evaluation within one expression is left to
        // the compiler, and swapped draws would give other noise from the same seed.
        const double u1 = Uniform();
        const double u2 = Uniform();
        return sigma * std::sqrt(-2 * std::log(u1)) * std::cos(2 * 3.141592653589793 * u2);
    }

private:
    std::mt19937_64 engine_;
};

const Dial DrawnDials[] = {
    {47.25, -26.0, 0}, {50.0, -20.0, -7.0}, {30.0, 45.0, 0},   {56.9, -60.0, 5.0},
    {65.0, 12.0, -12.5}, {38.0, 70.0, 9.4}, {52.5, -5.0, 0},  {44.0, 0.0, -3.0},
    // Walls facing north of east and west, lit only on summer mornings and evenings.
    {50.0, 170.0, 0},    {45.0, -120.0, 6.0},
};

TEST(ManyLinesFit, TheModelIsTheHourLinePagesDirection)
{
    for (const Dial& dial : DrawnDials) {
        for (const FitLine& line : DrawnLines(dial)) {
            // The table moves the 6:00 and 18:00 lines off the pole by 1e-8 degrees.
            EXPECT_NEAR(WrapUpTo180(ModelLineAngle(line.T, dial.D, dial.phi, dial.L) - line.A), 0, 1e-6)
                << "phi " << dial.phi << " D " << dial.D << " L " << dial.L << " t " << line.T;
        }
    }
}

TEST(ManyLinesFit, ExactLinesOfDrawnDialsGiveTheDialBack)
{
    for (const Dial& dial : DrawnDials) {
        const std::vector<FitLine> all = DrawnLines(dial);
        for (bool withCorrection : {false, true}) {
            if (dial.L != 0 && !withCorrection)
                continue;  // a zone-time dial is no local-time dial
            // Starts at as many lines as there are unknowns, three with the correction and two
            // without. At that count the fit passes through every line and leaves nothing to judge
            // a spread by, so HasSpread is expected only from one line more.
            for (int n = withCorrection ? 3 : 2; n <= 24; ++n) {
                const auto where = ::testing::Message() << "phi " << dial.phi << " D " << dial.D << " L " << dial.L
                                                        << " lines " << n << " correction " << withCorrection;
                const ManyLinesFit fit = FitManyLines(Spread(all, n), withCorrection);
                ASSERT_EQ(fit.Outcome, FitOutcome::Solved) << where;
                EXPECT_NEAR(fit.D, dial.D, 0.001) << where;
                EXPECT_NEAR(fit.Phi, dial.phi, 0.001) << where;
                EXPECT_NEAR(fit.L, dial.L, 0.001) << where;
                EXPECT_EQ(fit.HasSpread, n > fit.Unknowns) << where;
                EXPECT_LT(fit.RmsDegrees, 1e-6) << where;
                for (const LineResidual& residual : fit.Residuals)
                    EXPECT_FALSE(residual.DoesNotFit) << where;
            }
        }
    }
}

std::string Shown(double value)
{
    // Eight characters wide with two decimals, so the leading blanks belong to the expected texts
    // below.
    return FormatFixed(8, 2, value);
}

TEST(ManyLinesFit, TheLinePagesExamplesGiveTheSameAnswers)
{
    const ManyLinesFit two = FitManyLines({{6, -59.5827}, {9, -23.6936}}, false);
    ASSERT_EQ(two.Outcome, FitOutcome::Solved);
    EXPECT_EQ(Shown(two.D), "  -22.50");
    EXPECT_EQ(Shown(two.Phi), "   56.90");
    EXPECT_FALSE(two.HasSpread);

    struct Case {
        double t[3], a[3];
        const char *L, *D, *phi;
    };
    // The last case is the first with its 6:00 line replaced by the opposite half: twelve hours
    // later, and -59.5827 + 180 = 120.4173. Both must give the same dial.
    const Case cases[] = {
        {{6, 9, 12}, {-59.5827, -23.6936, 4.9703}, "   -7.00", "  -20.00", "   50.00"},
        {{8, 10, 14}, {-64.0277, -28.0594, 16.9412}, "    5.00", "   10.00", "   47.00"},
        {{8, 14, 16}, {-40.4644, 25.8444, 56.5606}, "   -7.00", "    0.00", "   50.00"},
        {{18, 9, 12}, {120.4173, -23.6936, 4.9703}, "   -7.00", "  -20.00", "   50.00"},
    };
    for (const Case& c : cases) {
        const ManyLinesFit fit = FitManyLines({{c.t[0], c.a[0]}, {c.t[1], c.a[1]}, {c.t[2], c.a[2]}}, true);
        ASSERT_EQ(fit.Outcome, FitOutcome::Solved) << c.t[0];
        EXPECT_EQ(Shown(fit.L), c.L) << c.t[0];
        EXPECT_EQ(Shown(fit.D), c.D) << c.t[0];
        EXPECT_EQ(Shown(fit.Phi), c.phi) << c.t[0];
        EXPECT_FALSE(fit.HasSpread);
    }
}

TEST(ManyLinesFit, ADialOfTheSouthIsReportedAsItsNorthernMirror)
{
    // A wall facing south, and the usual dials there, facing north.
    for (const Dial& dial : {Dial{-40, 30, 0}, Dial{-33.9, 168, 0}, Dial{-37.8, -150, 9.3}}) {
        const ManyLinesFit fit = FitManyLines(Spread(DrawnLines(dial), 8), dial.L != 0);
        ASSERT_EQ(fit.Outcome, FitOutcome::Solved) << dial.D;
        EXPECT_NEAR(fit.Phi, -dial.phi, 0.001) << dial.D;
        EXPECT_NEAR(fit.D, -dial.D, 0.001) << dial.D;
        EXPECT_NEAR(fit.L, dial.L, 0.001) << dial.D;
        EXPECT_LT(fit.RmsDegrees, 1e-6) << dial.D;
    }
}

TEST(ManyLinesFit, TheOtherHalfOfALineIsTheSameLineOnlyTwelveHoursOn)
{
    std::vector<FitLine> lines = Spread(DrawnLines({47.25, -26, 0}), 8);
    lines[3] = {lines[3].T + 12, lines[3].A + 180};
    const ManyLinesFit turned = FitManyLines(lines, false);
    ASSERT_EQ(turned.Outcome, FitOutcome::Solved);
    EXPECT_NEAR(turned.D, -26, 0.001);
    EXPECT_NEAR(turned.Residuals[3].Degrees, 0, 1e-6);

    // The half that points the other way at the same time: a wrong line,
    // which pulls the fit but stands out.
    lines[3].T -= 12;
    const ManyLinesFit reversed = FitManyLines(lines, false);
    ASSERT_EQ(reversed.Outcome, FitOutcome::Solved);
    EXPECT_GT(std::fabs(reversed.Residuals[3].Degrees), 45);
    EXPECT_TRUE(reversed.Residuals[3].DoesNotFit);
    for (int i : {0, 1, 2, 4, 5, 6, 7})
        EXPECT_FALSE(reversed.Residuals[i].DoesNotFit) << i;
}

TEST(ManyLinesFit, TooFewLinesAndLinesThatFitNoDial)
{
    EXPECT_EQ(FitManyLines({{9, -20}}, false).Outcome, FitOutcome::TooFewLines);
    EXPECT_EQ(FitManyLines({{9, -20}, {15, 30}}, true).Outcome, FitOutcome::TooFewLines);
    // Three lines are given but the one marked false does not count, which leaves two for three
    // unknowns.
    const ManyLinesFit unused = FitManyLines({{9, -20}, {15, 30, false}, {16, 40}}, true);
    EXPECT_EQ(unused.Outcome, FitOutcome::TooFewLines);
    EXPECT_EQ(unused.UsedLines, 2);
    // The same line twice: no pair of different lines to start from.
    EXPECT_EQ(FitManyLines({{9, -20}, {9, -20}}, false).Outcome, FitOutcome::NoDial);
}

TEST(ManyLinesFit, TheResidualInMinutesIsTheTimeOnTheFittedDial)
{
    std::vector<FitLine> lines = Spread(DrawnLines({50, -20, -7}), 10);
    // One line is moved half a degree so that the residuals are not all zero and their sign can be
    // checked.
    lines[4].A += 0.5;
    const ManyLinesFit fit = FitManyLines(lines, true);
    ASSERT_EQ(fit.Outcome, FitOutcome::Solved);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The residual is added to the line's time: at that moment the fitted dial has its shadow
        // on the measured direction. With the opposite sign the check would miss by twice the
        // residual.
        const double t = lines[i].T + fit.Residuals[i].Minutes / 60;
        EXPECT_NEAR(ModelLineAngle(t, fit.D, fit.Phi, fit.L), lines[i].A, 1e-3) << i;
    }
    double sum = 0;
    for (const LineResidual& r : fit.Residuals)
        sum += r.Minutes * r.Minutes;
    // The mean is taken over all ten lines, not over the seven left after three unknowns.
    EXPECT_NEAR(fit.RmsMinutes, std::sqrt(sum / 10), 1e-12);
}

TEST(ManyLinesFit, TheRateIsTheLinesTurnPerMinute)
{
    for (const Dial& dial : DrawnDials)
        for (double t : {7.0, 9.25, 12.0, 15.5}) {
            const double h = 1.0 / 600;  // six seconds
            const double turn = WrapUpTo180(ModelLineAngle(t + h, dial.D, dial.phi, dial.L) -
                                        ModelLineAngle(t - h, dial.D, dial.phi, dial.L));
            EXPECT_NEAR(ModelLineRate(t, dial.D, dial.phi, dial.L), turn / (2 * h * 60), 1e-6) << t;
        }
}

// Over many walls measured with known errors, the true values lie within
// the reported two standard deviations about as often as the normal
// distribution says. With 24 lines and three unknowns, 21 spare lines,
// Student's t gives 94.1 % for two of the reported deviations; the band
// allows more than four standard errors of 2000 draws on either side.
TEST(ManyLinesFit, TheTrueDialLiesWithinTwoStandardDeviationsAboutNinetyFivePercentOfTheTime)
{
    constexpr int draws = 2000;
    constexpr double angleError = 0.2;
    // The seed is fixed, so a run fails or passes the same way each time; another seed or another
    // order of draws changes the shares tested below.
    Noise noise(20240611);
    for (bool withCorrection : {false, true}) {
        int inside[3] = {0, 0, 0};
        for (int k = 0; k < draws; ++k) {
            // The braces guarantee evaluation from left to right, so phi is drawn first, then D,
            // then L. They range over 30 to 60, -60 to 60 and -15 to 15 degrees; without a
            // correction no number is drawn for L.
            const Dial dial{30 + 30 * noise.Uniform(), -60 + 120 * noise.Uniform(),
                            withCorrection ? -15 + 30 * noise.Uniform() : 0};
            std::vector<FitLine> lines = DrawnLines(dial);
            for (FitLine& line : lines)
                line.A += noise.Normal(angleError);
            const ManyLinesFit fit = FitManyLines(lines, withCorrection);
            ASSERT_EQ(fit.Outcome, FitOutcome::Solved);
            ASSERT_TRUE(fit.HasSpread);
            // Each comparison adds 1 when the true value lies within two of the reported
            // deviations, and 0 otherwise.
            inside[0] += std::fabs(fit.D - dial.D) <= 2 * fit.SigmaD;
            inside[1] += std::fabs(fit.Phi - dial.phi) <= 2 * fit.SigmaPhi;
            inside[2] += std::fabs(fit.L - dial.L) <= 2 * fit.SigmaL;
        }
        const char* names[3] = {"D", "phi", "L"};
        // Without the correction L is no unknown and its deviation is zero, so its count says
        // nothing about the spread and is not judged.
        for (int j = 0; j < (withCorrection ? 3 : 2); ++j) {
            const double share = static_cast<double>(inside[j]) / draws;
            EXPECT_GT(share, 0.92) << names[j] << " correction " << withCorrection;
            EXPECT_LT(share, 0.965) << names[j] << " correction " << withCorrection;
        }
    }
}

TEST(ManyLinesFit, OneWrongLineIsMarkedAndUntickedItNoLongerCounts)
{
    constexpr int draws = 300;
    Noise noise(77);
    // Counts lines wrongly marked over all draws. There are 300 * 11 = 3300 good lines, so the
    // limit at the end allows fewer than 132.
    int goodLinesMarked = 0;
    for (int k = 0; k < draws; ++k) {
        const Dial dial{40 + 15 * noise.Uniform(), -40 + 80 * noise.Uniform(), -10 + 20 * noise.Uniform()};
        std::vector<FitLine> lines = Spread(DrawnLines(dial), 12);
        for (FitLine& line : lines)
            line.A += noise.Normal(0.1);
        // The wrong line moves on with each draw, so every position, the ends of the day included,
        // is tried 25 times.
        const int wrong = k % 12;
        lines[wrong].A += 2.0;  // one line read 2 degrees off
        const ManyLinesFit fit = FitManyLines(lines, true);
        ASSERT_EQ(fit.Outcome, FitOutcome::Solved);
        EXPECT_TRUE(fit.Residuals[wrong].DoesNotFit) << "draw " << k;
        for (int i = 0; i < 12; ++i)
            goodLinesMarked += i != wrong && fit.Residuals[i].DoesNotFit;

        // A line not used still gets a residual, measured against the dial fitted to the other
        // eleven. It no longer pulls that dial towards itself, so nearly the whole 2 degrees must
        // show.
        lines[wrong].Used = false;
        const ManyLinesFit without = FitManyLines(lines, true);
        ASSERT_EQ(without.Outcome, FitOutcome::Solved);
        EXPECT_EQ(without.UsedLines, 11);
        EXPECT_FALSE(without.Residuals[wrong].DoesNotFit) << "unused lines are never marked";
        EXPECT_GT(std::fabs(without.Residuals[wrong].Degrees), 1.5) << "draw " << k;
        EXPECT_LT(without.RmsDegrees, fit.RmsDegrees / 2) << "draw " << k;
    }
    // A good line exceeds three deleted standard deviations with 8 spare
    // lines about 1.7 % of the time.
    EXPECT_LT(goodLinesMarked, draws * 11 * 0.04);
}

TEST(ManyLinesFit, LinesTooCloseTogetherGiveAPoorAnswer)
{
    // Four lines remain, 11:00 to 12:30. That is one more than the unknowns, so a spread can still
    // be worked out, but they turn too little to tell D, phi and L apart.
    std::vector<FitLine> lines;
    for (const FitLine& line : DrawnLines({50, -20, -7}))
        if (line.T >= 11 && line.T <= 12.5)
            lines.push_back(line);
    Noise noise(5);
    for (FitLine& line : lines)
        line.A += noise.Normal(0.3);
    const ManyLinesFit fit = FitManyLines(lines, true);
    ASSERT_EQ(fit.Outcome, FitOutcome::Solved);
    EXPECT_TRUE(fit.PoorlyDetermined);
    EXPECT_GT(std::max({fit.SigmaD, fit.SigmaPhi, fit.SigmaL}), UsefulSigmaLimit);

    // As few lines, but at 7:30, 10:30, 13:30 and 16:30 and without noise: the small number alone
    // must not make the answer count as poor.
    const ManyLinesFit wide = FitManyLines(Spread(DrawnLines({50, -20, -7}), 4), true);
    EXPECT_FALSE(wide.PoorlyDetermined);
}

TEST(ManyLinesFit, TheCovarianceIsSymmetricWithTheSigmasOnItsDiagonal)
{
    std::vector<FitLine> lines = Spread(DrawnLines({50, -20, -7}), 9);
    Noise noise(3);
    for (FitLine& line : lines)
        line.A += noise.Normal(0.2);
    const ManyLinesFit fit = FitManyLines(lines, true);
    ASSERT_EQ(fit.Outcome, FitOutcome::Solved);
    // Rows and columns run in the order D, phi, L, and the entries are in square degrees.
    EXPECT_DOUBLE_EQ(fit.Covariance[0][0], fit.SigmaD * fit.SigmaD);
    EXPECT_DOUBLE_EQ(fit.Covariance[1][1], fit.SigmaPhi * fit.SigmaPhi);
    EXPECT_DOUBLE_EQ(fit.Covariance[2][2], fit.SigmaL * fit.SigmaL);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_DOUBLE_EQ(fit.Covariance[i][j], fit.Covariance[j][i]);

    // The same noisy lines without the correction: L is then held fixed, so its deviation and its
    // variance must be exactly zero, not merely small.
    const ManyLinesFit local = FitManyLines(lines, false);
    EXPECT_EQ(local.SigmaL, 0);
    EXPECT_EQ(local.Covariance[2][2], 0);
}


// The true dial as the fit reports it: (-phi, -D) draws the same lines, and
// the fit gives the northern one.
Dial Reported(const Dial& dial)
{
    return dial.phi < 0 ? Dial{-dial.phi, WrapUpTo180(-dial.D), dial.L} : dial;
}

// The chance that Student's t with `freedom` degrees of freedom lies within
// +-2, for 1 to 12 degrees of freedom: the share of fits whose true value
// lies within two of their standard deviations.
double WithinTwoSigma(int freedom)
{
    static const double share[] = {0.7048, 0.8165, 0.8607, 0.8839, 0.8981, 0.9076,
                                   0.9144, 0.9195, 0.9234, 0.9266, 0.9292, 0.9313};
    return share[std::clamp(freedom, 1, 12) - 1];
}

// One gross error among six to twelve measured lines: the line entered as
// its other half, with the hour one off, or read 5 degrees off. It is the
// line marked and left out, and the other lines give their dial, within two
// standard deviations as often as Student's t says, for dials of both
// hemispheres with and without longitude correction.
TEST(ManyLinesFit, OneGrossErrorIsLeftOutAndTheOtherLinesGiveTheDial)
{
    enum Kind { OtherHalf, WrongHour, FiveDegreesOff, KindCount };
    const char* names[KindCount] = {"other half", "wrong hour", "5 deg off"};
    constexpr int draws = 150;
    Noise noise(1789);
    for (int kind = 0; kind < KindCount; ++kind) {
        double inside = 0, expected = 0;
        int checks = 0, goodLinesLeftOut = 0;
        for (int k = 0; k < draws; ++k) {
            const bool south = k % 2 == 1;
            const bool withCorrection = k % 4 >= 2;
            const double phi = 35 + 25 * noise.Uniform();
            const Dial dial{south ? -phi : phi, -50 + 100 * noise.Uniform(),
                            withCorrection ? -12 + 24 * noise.Uniform() : 0};
            const int n = 6 + k % 7;
            std::vector<FitLine> lines = Spread(DrawnLines(dial), n);
            for (FitLine& line : lines)
                line.A += noise.Normal(0.1);
            const int wrong = static_cast<int>(noise.Uniform() * n);
            FitLine& bad = lines[wrong];
            if (kind == OtherHalf)
                bad.A = WrapUpTo180(bad.A + 180);
            else if (kind == WrongHour)
                bad.T += bad.T < 12 ? 1 : -1;
            else
                bad.A += noise.Uniform() < 0.5 ? 5 : -5;

            const auto where = ::testing::Message() << names[kind] << ", draw " << k << ": phi " << dial.phi << " D "
                                                    << dial.D << " L " << dial.L << ", " << n << " lines, line "
                                                    << wrong << " wrong";
            const ManyLinesFit fit = FitManyLines(lines, withCorrection);
            ASSERT_EQ(fit.Outcome, FitOutcome::Solved) << where;
            EXPECT_TRUE(fit.Residuals[wrong].DoesNotFit) << where;
            EXPECT_TRUE(fit.Residuals[wrong].LeftOut) << where;
            EXPECT_EQ(fit.LinesInDial, n - 1) << where;
            for (int i = 0; i < n; ++i)
                goodLinesLeftOut += i != wrong && fit.Residuals[i].LeftOut;
            ASSERT_TRUE(fit.HasSpread) << where;

            const Dial truth = Reported(dial);
            const double errors[3] = {WrapUpTo180(fit.D - truth.D), fit.Phi - truth.phi, WrapUpTo180(fit.L - truth.L)};
            const double sigmas[3] = {fit.SigmaD, fit.SigmaPhi, fit.SigmaL};
            for (int j = 0; j < fit.Unknowns; ++j) {
                ASSERT_TRUE(std::isfinite(sigmas[j])) << where;
                // Whatever the chance, the others' dial is near the true one.
                EXPECT_LT(std::fabs(errors[j]), 1.0) << where << " unknown " << j;
                inside += std::fabs(errors[j]) <= 2 * sigmas[j];
                expected += WithinTwoSigma(n - 1 - fit.Unknowns);
                ++checks;
            }
        }
        EXPECT_EQ(goodLinesLeftOut, 0) << names[kind];
        // About 300 checks, not all of them independent: a band of about
        // four standard errors either way.
        EXPECT_NEAR(inside / checks, expected / checks, 0.07) << names[kind];
    }
}

// The examples: six exact lines of the start-up dial and the 6:00
// line's other half, and the worked example of the help with 7:00 turned.
TEST(ManyLinesFit, ALineFromTheWrongHalfNoLongerSpoilsTheFit)
{
    std::vector<FitLine> lines;
    for (const HourLine& line : ComputeDialAngles(VerticalDial({47.25, -26, 0}, 0, 7, 15)).Lines)
        if (line.Hour <= 10 || line.Hour >= 14)
            lines.push_back({static_cast<double>(line.Hour), line.Angle, true});
    lines.push_back({6, 115.3716, true});
    const ManyLinesFit startUp = FitManyLines(lines, false);
    ASSERT_EQ(startUp.Outcome, FitOutcome::Solved);
    EXPECT_NEAR(startUp.D, -26, 1e-6);
    EXPECT_NEAR(startUp.Phi, 47.25, 1e-6);
    EXPECT_LT(std::max(startUp.SigmaD, startUp.SigmaPhi), 1e-6);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(startUp.Residuals[i].DoesNotFit, i == 6) << i;
        EXPECT_EQ(startUp.Residuals[i].LeftOut, i == 6) << i;
    }
    EXPECT_NEAR(std::fabs(startUp.Residuals[6].Degrees), 180, 1e-3);

    const double times[] = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    const double angles[] = {114.0, -49.6, -36.0, -25.0, -14.6, -4.8, 5.4, 17.3, 33.9, 49.1, 70.7};
    std::vector<FitLine> help;
    for (int i = 0; i < 11; ++i)
        help.push_back({times[i], angles[i], true});
    const ManyLinesFit turned = FitManyLines(help, true);
    ASSERT_EQ(turned.Outcome, FitOutcome::Solved);
    EXPECT_TRUE(turned.Residuals[0].LeftOut);
    EXPECT_FALSE(turned.Residuals[1].DoesNotFit) << "8:00 is no longer marked";
    // The dial the help names: -12.5, 47.99, 7.15, within two deviations.
    EXPECT_LT(std::fabs(turned.D + 12.5), 2 * turned.SigmaD);
    EXPECT_LT(std::fabs(turned.Phi - 47.99), 2 * turned.SigmaPhi);
    EXPECT_LT(std::fabs(turned.L - 7.15), 2 * turned.SigmaL);
    EXPECT_FALSE(turned.PoorlyDetermined);
}

// Lines that fit no dial run the fit to a limit, the latitude of 90, where
// the result would be "90.00 +- infinity". It says so instead; every fit
// that is solved has finite deviations and a latitude short of the pole, and
// every residual in minutes is the time on the fitted dial or undefined.
TEST(ManyLinesFit, AFitThatMeetsALimitSaysTheLinesDoNotDetermineTheDial)
{
    EXPECT_EQ(FitManyLines({{14.5, 53}, {16, -39}}, false).Outcome, FitOutcome::Undetermined);

    Noise noise(4242);
    int undetermined = 0;
    for (int k = 0; k < 400; ++k) {
        std::vector<FitLine> lines;
        for (int i = 0; i < 2 + k % 6; ++i)
            lines.push_back({std::round(10 + 28 * noise.Uniform()) / 2, std::round(-180 + 360 * noise.Uniform()), true});
        const ManyLinesFit fit = FitManyLines(lines, k % 2 == 1);
        undetermined += fit.Outcome == FitOutcome::Undetermined;
        if (fit.Outcome != FitOutcome::Solved)
            continue;
        EXPECT_LT(fit.Phi, 89.995) << k;
        for (double sigma : {fit.SigmaD, fit.SigmaPhi, fit.SigmaL})
            EXPECT_TRUE(std::isfinite(sigma)) << k;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double minutes = fit.Residuals[i].Minutes;
            if (std::isnan(minutes))
                continue;
            EXPECT_LE(std::fabs(minutes), LongestResidualMinutes) << k;
            const double angle = ModelLineAngle(lines[i].T + minutes / 60, fit.D, fit.Phi, fit.L);
            EXPECT_NEAR(WrapUpTo180(angle - lines[i].A), 0, 1e-6) << k << " line " << i;
        }
    }
    EXPECT_GT(undetermined, 20) << "random lines mostly fit no dial";
}

// On a wall facing east the hour lines run parallel but for the noon line,
// which swings round at once: a residual over the rate of such a line is
// 10^12 minutes, or none at all. Their minutes are left undefined, and so
// is the RMS in minutes.
TEST(ManyLinesFit, LinesThatBarelyTurnWithTheTimeHaveNoMinutes)
{
    std::vector<FitLine> lines;
    for (const HourLine& line : ComputeDialAngles(VerticalDial({47.25, -89.999, 0}, 0, 5, 12)).Lines)
        lines.push_back({static_cast<double>(line.Hour), line.Angle + (line.Hour % 2 ? 0.05 : -0.05), true});
    const ManyLinesFit fit = FitManyLines(lines, false);
    ASSERT_EQ(fit.Outcome, FitOutcome::Solved);
    EXPECT_NEAR(fit.D, -90, 0.1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FitLine& line = lines[i];
        const LineResidual& residual = fit.Residuals[i];
        EXPECT_LT(std::fabs(residual.Degrees), 0.1) << line.T;
        // 5:00 to 9:00 turn by less than a thousandth of a degree a minute;
        // the lines nearer noon, where the dial's lines swing round, lie
        // at a time of the fitted dial.
        if (line.T <= 9) {
            EXPECT_TRUE(std::isnan(residual.Minutes)) << line.T;
        } else if (!std::isnan(residual.Minutes)) {
            const double angle = ModelLineAngle(line.T + residual.Minutes / 60, fit.D, fit.Phi, fit.L);
            EXPECT_NEAR(WrapUpTo180(angle - line.A), 0, 1e-6) << line.T;
        }
    }
    EXPECT_TRUE(std::isnan(fit.RmsMinutes));
    EXPECT_NEAR(fit.RmsDegrees, 0.05, 0.01);
}

} // namespace
