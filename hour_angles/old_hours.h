// Italian and Babylonian hours on a dial drawing: hours counted from the
// last sunset or from sunrise, in apparent time, the straight lines of the
// classic dials. Pure computation.
//
// Sunset and sunrise are taken with the sun's centre on the geometric
// horizon (no refraction, no upper limb). Then the sun I hours after sunset
// lies on the horizon's great circle turned by 15 I degrees about the
// earth's axis, the plane of that circle runs through the tip, and the line
// is straight. With the upper limb and refraction (the horizon 0.83 degrees
// lower) the lines would move by about four minutes and bend slightly.
#pragma once

#include "hour_angles/dial_geometry.h"

#include <optional>

// Hour angle (degrees, 0 .. 180) at which the sun's centre sets at this
// latitude and declination; empty when it does not set or does not rise.
std::optional<double> SunsetHourAngle(double latitude, double declination);

// Hour angle of the sun `number` hours after sunset (Italian) or sunrise
// (Babylonian) at this declination, in (-180, 180]; empty when the sun does
// not set and rise that day.
std::optional<double> OldHourAngle(OldHourCount count, int number, double latitude, double declination);

// The line of one old hour over the dial's date range (the declinations
// within +-DrawingObliquity) where the sun lights the face, clipped to it.
DrawnOldHour OldHourLine(const GnomonGeometry& gnomon, const FaceRect& rect, OldHourCount count, int number);

// The lines of the hours 1 .. 23 that cross the face, in order.
std::vector<DrawnOldHour> OldHourLines(const GnomonGeometry& gnomon, const FaceRect& rect, OldHourCount count);
