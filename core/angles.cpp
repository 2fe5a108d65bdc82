/*
 * Brings angles in degrees to a single value per direction and rounds to whole numbers.
 */
#include "core/angles.h"

#include <cmath>

#include "core/dial_parameters.h"

double Wrap180(double angle)
{
    angle = std::fmod(angle, 360.0);
    // fmod keeps the sign of the angle, so both ends need folding: 190 becomes -170, and -180
    // becomes 180.
    if (angle > 180)
        angle -= 360;
    else if (angle <= -180)
        angle += 360;
    return angle;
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
