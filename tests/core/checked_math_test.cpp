/*
 * Checks that the Checked functions pass ordinary results through and throw FloatingPointFault,
 * with a text for the kind of fault, where plain arithmetic would carry on with an infinity or a
 * NaN.
 */
#include "core/checked_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(CheckedMath, PassesOrdinaryValues)
{
    EXPECT_EQ(CheckedDiv(1, 4), 0.25);
    EXPECT_EQ(CheckedSqrt(9), 3);
    EXPECT_DOUBLE_EQ(CheckedAsin(1), M_PI / 2);
    EXPECT_DOUBLE_EQ(CheckedAcos(-1), M_PI);
    EXPECT_DOUBLE_EQ(CheckedTan(M_PI / 4), 1);
}

TEST(CheckedMath, FaultsWithTheTextOfTheFault)
{
    // Returns "no fault" when nothing is thrown, so a missing exception shows up as a wrong text.
    const auto textOf = [](auto f) {
        try {
            f();
        } catch (const FloatingPointFault& fault) {
            return std::string(fault.what());
        }
        return std::string("no fault");
    };
    EXPECT_EQ(textOf([] { CheckedDiv(1, 0); }), DivisionByZeroText);
    // Zero by zero has no defined value and counts as invalid, not as a division by zero. The next
    // quotient, 1e600, is beyond the largest double, about 1.8e308.
    EXPECT_EQ(textOf([] { CheckedDiv(0, 0); }), InvalidOperationText);
    EXPECT_EQ(textOf([] { CheckedDiv(1e300, 1e-300); }), OverflowText);
    EXPECT_EQ(textOf([] { CheckedSqrt(-1e-12); }), InvalidOperationText);
    EXPECT_EQ(textOf([] { CheckedAsin(1.0000001); }), InvalidOperationText);
    EXPECT_EQ(textOf([] { CheckedAcos(-2); }), InvalidOperationText);
    EXPECT_EQ(textOf([] { CheckedFinite(std::numeric_limits<double>::quiet_NaN()); }),
              InvalidOperationText);
}
