/*
 * Runs elementary operations behind argument checks and throws FloatingPointFault where the plain
 * C++ call would return a NaN or an infinity. CheckedFinite is the common gate.
 */
#include "core/checked_math.h"

#include <cmath>

double CheckedFinite(double x)
{
    if (std::isnan(x))
        throw FloatingPointFault(InvalidOperationText);
    if (std::isinf(x))
        throw FloatingPointFault(OverflowText);
    return x;
}

double CheckedDiv(double numerator, double denominator)
{
    CheckedFinite(numerator);
    CheckedFinite(denominator);
    // 0/0 has no defined value and counts as invalid; 5/0 counts as division by zero.
    if (denominator == 0.0)
        throw FloatingPointFault(numerator == 0.0 ? InvalidOperationText : DivisionByZeroText);
    // Finite operands can still overflow, as 1e300 / 1e-300 does, so the quotient is checked too.
    return CheckedFinite(numerator / denominator);
}

double CheckedSqrt(double x)
{
    if (CheckedFinite(x) < 0.0)
        throw FloatingPointFault(InvalidOperationText);
    return std::sqrt(x);
}

double CheckedAsin(double x)
{
    if (std::fabs(CheckedFinite(x)) > 1.0)
        throw FloatingPointFault(InvalidOperationText);
    return std::asin(x);
}

double CheckedAcos(double x)
{
    if (std::fabs(CheckedFinite(x)) > 1.0)
        throw FloatingPointFault(InvalidOperationText);
    return std::acos(x);
}

double CheckedTan(double x)
{
    return CheckedDiv(std::sin(CheckedFinite(x)), std::cos(x));
}
