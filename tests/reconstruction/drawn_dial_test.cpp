// A user's old dial as the hour-line page would draw it: its lines, taken
// from ComputeDialAngles, must give the dial's data back.
#include "reconstruction/solves.h"

#include "core/dial_parameters.h"
#include "hour_angles/dial_angles.h"
#include "vertical_dial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Angles of the whole hours 1..23 of a vertical dial.
std::map<int, double> DrawDial(const Dial& dial)
{
    std::map<int, double> angles;
    // The 0 asks for whole hours only. The map is keyed by the hour alone, so with half hours in
    // the table the later line would overwrite the earlier one.
    for (const HourLine& line : ComputeDialAngles(VerticalDial(dial, 0, 1, 23)).Lines)
        angles[line.Hour] = line.Angle;
    return angles;
}

// The lines a reconstruction page keeps.
class DrawnDial : public ::testing::Test {
protected:
    void InitialiseDefaults() { DialData = DefaultDialData(); }
    // The leading :: is needed because the member hides the free function of the same name;
    // without it the call would look only at the member, which takes no argument.
    LinesResult ReconstructTwoLines() { return ::ReconstructTwoLines(DialData); }
    LinesResult ReconstructThreeLines() { return ::ReconstructThreeLines(DialData); }

    TDialData DialData = DefaultDialData();
};

TEST_F(DrawnDial, TwoLinesGiveDeviationAndLatitudeBack)
{
    // Noon is left out: without a longitude correction its line is plumb on every vertical dial
    // and says nothing about D or phi.
    const int pairs[][2] = {{7, 9}, {8, 15}, {10, 16}, {14, 17}};
    for (double phi : {30.0, 47.25, 56.9, 65.0}) {
        for (double D : {-60.0, -26.0, -5.0, 0.0, 12.0, 45.0}) {
            const std::map<int, double> angles = DrawDial({phi, D, 0});
            for (const auto& hours : pairs) {
                // DialData lives through all the loops, so it is reset to keep values of one pair
                // out of the next.
                InitialiseDefaults();
                DialData.T1 = hours[0];
                DialData.A1 = angles.at(hours[0]);
                DialData.T2 = hours[1];
                DialData.A2 = angles.at(hours[1]);
                const auto where = ::testing::Message()
                                   << "phi " << phi << " D " << D << " t " << hours[0] << ", " << hours[1];
                const LinesResult r = ReconstructTwoLines();
                ASSERT_EQ(r.outcome, LinesOutcome::Solved) << where;
                EXPECT_NEAR(r.D, D, 1e-6) << where;
                EXPECT_NEAR(r.Phi, phi, 1e-6) << where;
            }
        }
    }
}

TEST_F(DrawnDial, ThreeLinesGiveCorrectionDeviationAndLatitudeBack)
{
    // The last two triples are not in order of time, so the solution must not depend on the order
    // in which the lines are entered.
    const int triples[][3] = {{8, 10, 14}, {6, 9, 12}, {15, 7, 11}, {9, 16, 13}};
    for (double phi : {30.0, 47.25, 50.0, 65.0}) {
        for (double D : {-60.0, -20.0, 0.0, 12.0, 45.0}) {
            for (double L : {-22.0, -7.0, -2.5, 5.0, 9.41, 16.0}) {
                const std::map<int, double> angles = DrawDial({phi, D, L});
                for (const auto& hours : triples) {
                    InitialiseDefaults();
                    DialData.T1 = hours[0];
                    DialData.T2 = hours[1];
                    DialData.T3 = hours[2];
                    DialData.A1 = angles.at(hours[0]);
                    DialData.A2 = angles.at(hours[1]);
                    DialData.A3 = angles.at(hours[2]);
                    const auto where = ::testing::Message() << "phi " << phi << " D " << D << " L " << L
                                                            << " t " << hours[0] << ", " << hours[1] << ", "
                                                            << hours[2];
                    // Declared before the macro, since ASSERT_NO_THROW runs its statement in a
                    // block of its own and a result declared there would be lost.
                    LinesResult r;
                    ASSERT_NO_THROW(r = ReconstructThreeLines()) << where;
                    ASSERT_EQ(r.outcome, LinesOutcome::Solved) << where;
                    EXPECT_NEAR(r.L, L, 1e-6) << where;
                    EXPECT_NEAR(r.D, D, 1e-6) << where;
                    EXPECT_NEAR(r.Phi, phi, 1e-6) << where;
                    // Of the corrections tried only -22 reaches the limit of 17.5 and must be
                    // solved yet flagged as doubtful; 16 is the nearest one that must not be.
                    EXPECT_EQ(r.doubtful, std::fabs(L) >= 17.5) << where;
                }
            }
        }
    }
}

} // namespace
