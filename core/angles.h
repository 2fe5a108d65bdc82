// Angle helpers shared by the computations, and the obliquity of the
// ecliptic in the two values the program uses.
#pragma once

// The sun's greatest declination as the hour-line table and the sun-on-dial
// period use it: the hour-angle limit of the table and the sweep of the
// period were worked out with 23.45, and their printed results follow it.
inline constexpr double TableObliquity = 23.45;
// The solstice curves of the dial drawing: today's mean obliquity (23.436)
// to two decimals, so the curves lie where the sun really is.
inline constexpr double DrawingObliquity = 23.44;

// The same direction in degrees, in (-180, 180]: a direction on a face or an
// hour angle, where +180 is the one written.
double WrapUpTo180(double angle);
// The same direction in degrees, in [-180, 180): azimuths and differences
// of the sun's places, where -180 is the one written.
double WrapFromMinus180(double angle);

// Angle of the point (x, y) in degrees, in (-180, 180]. Unlike std::atan2 a
// point on the negative x axis gives +180 whatever the sign of its zero.
// Every angle of the program taken from two components in degrees is this.
double Atan2Deg(double y, double x);

// Nearest integer, an exact half going to the even neighbour.
int RoundHalfEven(double x);
