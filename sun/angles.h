// Small angle helpers of the sun library.
#pragma once

#include <cmath>

// The same direction in -180 (inclusive) .. 180 degrees.
inline double Wrap180(double degrees)
{
    return degrees - 360.0 * std::floor((degrees + 180.0) / 360.0);
}
