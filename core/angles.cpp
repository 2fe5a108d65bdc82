/*
 * Wraps and rounds angles, settling which value a boundary case gets.
 */
#include "core/angles.h"

#include <cmath>

#include "core/dial_parameters.h"

double WrapUpTo180(double angle)
{
    // fmod keeps the sign: 270 stays 270 and becomes -90, -540 leaves -180 and becomes 180.
    angle = std::fmod(angle, 360.0);
    if (angle > 180)
        angle -= 360;
    else if (angle <= -180)
        angle += 360;
    return angle;
}

double WrapFromMinus180(double angle)
{
    // 180 gives floor 1 and so -180.
    return angle - 360.0 * std::floor((angle + 180.0) / 360.0);
}

double Atan2Deg(double y, double x)
{
    const double angle = std::atan2(y, x) * DegPerRad;
    return angle <= -180 ? 180 : angle;
}

int RoundHalfEven(double x)
{
    // The default rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(x));
}
