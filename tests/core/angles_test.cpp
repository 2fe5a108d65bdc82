/*
 * Checks the angle helpers on fixed values, where axes, half circles and exact halves decide the
 * outcome, and compares the arctangent with the standard library around a circle of radius 3.
 */
#include "core/angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Atan2Deg, QuadrantsAndAxes)
{
    struct Case {
        double y, x, angle;
    };
    // The standard atan2 gives -180 degrees for y = -0.0 and x = -2; here the negative zero must
    // still give +180.
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 90}, Case{-1, 0, -90}, Case{0, 1, 0}, Case{0, -1, 180},
                         Case{1, 1, 45}, Case{1, -1, 135}, Case{-1, -1, -135}, Case{-1, 1, -45},
                         Case{-0.0, -2, 180}, Case{std::sqrt(3.0), -1, 120}})
        EXPECT_NEAR(Atan2Deg(c.y, c.x), c.angle, 1e-12) << c.y << " " << c.x;
}

TEST(Atan2Deg, AgreesWithTheLibraryAllRound)
{
    // Starts above -180, the seam where the two may differ by a full turn.
    for (double a = -179.5; a <= 180; a += 0.5) {
        const double y = 3 * std::sin(a * (3.14159265358979323846 / 180)), x = 3 * std::cos(a * (3.14159265358979323846 / 180));
        EXPECT_NEAR(Atan2Deg(y, x), std::atan2(y, x) / (3.14159265358979323846 / 180), 1e-9) << a;
    }
}

TEST(Wraps, EachIntoItsHalfOpenCircle)
{
    struct Case {
        double angle, upTo180, fromMinus180;
    };
    // 540 less one turn is 180, which stays 180 in the first circle and becomes -180 in the
    // second.
    for (const Case c : {Case{0, 0, 0}, Case{180, 180, -180}, Case{-180, 180, -180}, Case{190, -170, -170},
                         Case{-190, 170, 170}, Case{540, 180, -180}, Case{-540, 180, -180}, Case{359.5, -0.5, -0.5},
                         Case{720.25, 0.25, 0.25}, Case{-179.75, -179.75, -179.75}}) {
        EXPECT_DOUBLE_EQ(WrapUpTo180(c.angle), c.upTo180) << c.angle;
        EXPECT_DOUBLE_EQ(WrapFromMinus180(c.angle), c.fromMinus180) << c.angle;
    }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double X;
        int Rounded;
    } cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},   {38.5, 38},  {47.2, 47},
                 {38.54, 39}, {-2.5, -2}, {-3.5, -4}, {44.000000000000004, 44}, {-0.4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.X), c.Rounded) << c.X;
}

} // namespace
