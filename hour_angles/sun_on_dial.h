// The hours of local apparent time at which the sun can shine on a dial
// plane at some time of the year. Pure computation.
#pragma once

#include <string>
#include <vector>

#include "core/angles.h"

// Hour angle from noon to the moment at which the sun of declination
// `delta` crosses a plane whose pole height is `b` (degrees, 0 .. 180).
// From |b| >= limit on the plane counts as the equator plane: 180 when b
// and delta have the same sign, 0 when opposite signs, 90 for delta 0.
double HalfDayArc(double b, double delta, double limit);

// Direction of the normal of a dial face in the equatorial frame.
struct DialNormalDirection {
    double PoleHeight;  // phi_n: declination of the normal, degrees
    double HourAngle;   // Ln: hour angle of the normal, degrees
};

// phi: latitude; D: declination of the plane (azimuth of the normal from
// south, west positive); z: inclination (angle of the normal from the zenith).
DialNormalDirection DialNormal(double phi, double D, double z);

// One period of sun on the face, as hour angles in degrees (-180 .. 180).
struct SunPeriod {
    double Start;
    double End;
};

// The yearly envelope of sun on the face: none, one or two periods in time
// order, periods that touch or overlap joined into one.
std::vector<SunPeriod> SunOnDialPeriods(double phi, double D, double z);

// The period text the page shows: " ----" for none,
// "hh:mm - hh:mm" for one, "hh:mm -hh:mm; hh:mm -hh:mm" for two.
std::string SunPeriodsText(const std::vector<SunPeriod>& periods);

struct SunOnDialResult {
    std::vector<SunPeriod> Periods;
    std::string Text;  // SunPeriodsText of the periods
};

SunOnDialResult SunOnDial(double phi, double D, double z);
