// The hour lines of mean and zone time: for each clock hour the path of the
// tip's shadow over the year, a figure-eight (analemma), because the sun runs
// ahead of the clock and behind it by the equation of time. Pure computation.
#pragma once

#include "hour_angles/dial_geometry.h"
#include "sun/sun_year.h"

// The clock a dial is read against. At clock time T (hours) the sun stands at
// the hour angle H = 15 (T - 12) - L + E (HourAngleAtClock), L the longitude
// from the zone meridian (east negative), E the equation of time in degrees,
// positive when the sundial is ahead of the clock.
struct DialClock {
    double LongitudeFromZone;  // L, degrees
    double ZoneMeridian;       // of the clock, degrees, east negative: gives UT
};

// Local mean time: the place's own meridian (L = 0). Zone time: the dial's
// longitude and zone meridian. Apparent time has no clock of this kind; it
// gives the zone time's.
DialClock ClockOf(const DialParameters& dial, DrawingTime time);

// The figure-eight of the clock hour `hour` (0 .. 24), or one half of it.
// The polylines follow the true curve within 0.02 mm at full size: the
// days' points, and more between them where the curve bends or runs fast.
DrawnAnalemma AnalemmaOf(const GnomonGeometry& gnomon, const FaceRect& rect, const SunYear& sun, const DialClock& clock,
                         int hour, AnalemmaPart part);

// The days of the solstices at a clock time: fractional day numbers (as
// SunYear::OnHourCurve) of the sun's greatest and least declination.
struct SolsticeDays {
    double June, December;
};
SolsticeDays SolsticeDaysAt(const SunYear& sun, const DialClock& clock, double clockHours);
