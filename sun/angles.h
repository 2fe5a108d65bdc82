// Small angle helpers of the sun library.
#pragma once

#include <cmath>

// In a namespace of its own: core's Wrap180 has the same signature but wraps
// into (-180, 180]; a program that links both libraries must not see two
// definitions of one symbol.
namespace sun_angles {

// The same direction in -180 (inclusive) .. 180 degrees.
inline double Wrap180(double degrees)
{
    return degrees - 360.0 * std::floor((degrees + 180.0) / 360.0);
}

} // namespace sun_angles

using sun_angles::Wrap180;
