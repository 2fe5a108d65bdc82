// The sun's apparent place and its position in the sky, computed with ERFA
// (IAU 2006/2000A precession-nutation, the earth's ephemeris of eraEpv00).
// Pure computation, no state.
//
// Conventions of the program: angles in decimal degrees; longitudes east
// negative; azimuth from south, west positive; hour angle west positive.
#pragma once

#include <optional>

struct CalendarDate {
    int Year;
    int Month;  // 1 .. 12
    int Day;    // 1 .. 31
};

struct ClockTime {
    int Hour;       // 0 .. 23
    int Minute;     // 0 .. 59
    double Second;  // 0 .. < 60
};

// A moment on the two time scales the sun needs, as two-part Julian dates:
// TT for the sun's place and the orientation of the equator, UT1 for the
// earth's rotation. UT1 is taken as UTC (they never differ by more than
// 0.9 s, which moves the sun by less than 0.004 degrees in hour angle).
struct SunMoment {
    double Tt1, Tt2;
    double Ut1, Ut2;
};

// The moment of a civil clock reading; `utcOffset` is the hours the clock is
// ahead of UTC (1 for Central European winter time, 2 in summer, -5 for New
// York in winter). Empty when the date or time does not exist or the year
// lies before 4800 BC. Outside the years of ERFA's leap-second table the
// nearest known TAI-UTC is used; the sun moves 0.04 degrees an hour, so even a
// minute's error in TT - UT is invisible in its place.
std::optional<SunMoment> MomentFromClock(const CalendarDate& date, const ClockTime& time, double utcOffset);

// The moment of a UTC date in ERFA's two-part quasi Julian date
// (eraDtf2d), TT from it through ERFA's leap-second table.
SunMoment MomentFromUtc(double utc1, double utc2);

// A UTC date and time as one Julian date (ERFA's quasi Julian date of
// eraDtf2d: a day with a leap second has 86401 seconds), good to about 40
// microseconds; empty for a day or time that does not exist.
std::optional<double> UtcJulianDate(const CalendarDate& date, const ClockTime& time);

// The moment of a TT Julian date (TD in older tables), UT1 from it through
// ERFA's leap-second table.
SunMoment MomentFromTt(double tt1, double tt2);

// The geocentric sun at one moment.
struct SunState {
    double RightAscension;  // apparent, true equator and equinox of date, 0 .. 360
    double Declination;     // apparent, of date
    double SiderealTime;    // Greenwich apparent sidereal time, 0 .. 360
    // Apparent minus mean solar time, degrees (-180 .. 180; 1 degree is
    // 4 minutes of time). Positive when the sundial is ahead of the mean
    // clock: about +16.4 minutes in early November, -14.2 in mid February.
    double EquationOfTime;
    // From the earth's centre to the sun's, astronomical units (0.983 in
    // early January .. 1.017 in early July): it sets the disc's size.
    double Distance;
};

SunState SunAt(const SunMoment& moment);

// The sun seen from a place on the earth.
struct SunInSky {
    double HourAngle;  // local apparent hour angle, west positive, -180 .. 180
    double Azimuth;    // from south, west positive, -180 .. 180
    // Geometric altitude of the sun's centre: no refraction.
    double Altitude;
    // Altitude as the light arrives, lifted by the refraction of a standard
    // atmosphere (1013.25 hPa, 10 degrees C, 50 % humidity, visible light)
    // in ERFA's model (eraRefco): a few arcseconds from the classical law
    // above 15 degrees of altitude, rough in the last few degrees (it lifts
    // the sun at the horizon by 0.2 degrees, the real air by about 0.6).
    // Shadows are cast along this direction; the azimuth is the same.
    double RefractedAltitude;
};

// latitude north positive, longitude east negative.
SunInSky SunSeenFrom(const SunState& sun, double latitude, double longitude);
