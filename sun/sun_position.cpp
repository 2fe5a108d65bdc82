#include "sun/sun_position.h"

#include "core/angles.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace {

// Hours since the midnight of UT1, as a fraction of the day.
double DayFraction(double jd1, double jd2)
{
    const double f = (jd1 - 0.5 - std::floor(jd1 - 0.5)) + (jd2 - std::floor(jd2));
    return f - std::floor(f);
}

// Refraction in radians for a geometric altitude, by ERFA's model
// A tan z + B tan^3 z with the guard near the horizon that eraAtioq uses
// (sin of the altitude held at 0.05 and above).
double RefractionAt(double altitudeRad)
{
    double refa, refb;
    eraRefco(1013.25, 10.0, 0.5, 0.55, &refa, &refb);
    const double r = std::max(std::cos(altitudeRad), 1e-6);
    const double z = std::max(std::sin(altitudeRad), 0.05);
    const double tz = r / z;
    const double w = refb * tz * tz;
    return (refa + w) * tz / (1.0 + (refa + 3.0 * w) / (z * z));
}

} // namespace

std::optional<SunMoment> MomentFromClock(const CalendarDate& date, const ClockTime& time, double utcOffset)
{
    if (time.Hour < 0 || time.Hour > 23 || time.Minute < 0 || time.Minute > 59 ||
        !(time.Second >= 0 && time.Second < 60) || !std::isfinite(utcOffset))
        return std::nullopt;
    double mjd0, mjd;
    if (eraCal2jd(date.Year, date.Month, date.Day, &mjd0, &mjd) != 0)
        return std::nullopt;
    // The reading as UTC, which may fall on the day before or after.
    const double utcSeconds =
        time.Hour * 3600.0 + time.Minute * 60.0 + time.Second - utcOffset * 3600.0;
    const double dayShift = std::floor(utcSeconds / ERFA_DAYSEC);
    double seconds = utcSeconds - dayShift * ERFA_DAYSEC;
    int year, month, day;
    double unusedFraction;
    if (eraJd2cal(mjd0, mjd + dayShift, &year, &month, &day, &unusedFraction) != 0)
        return std::nullopt;
    const int hour = std::min(23, static_cast<int>(seconds / 3600));
    seconds -= hour * 3600.0;
    const int minute = std::min(59, static_cast<int>(seconds / 60));
    seconds -= minute * 60.0;
    double utc1, utc2;
    // Status +1 is a year outside the leap-second table: still usable.
    if (eraDtf2d("UTC", year, month, day, hour, minute, seconds, &utc1, &utc2) < 0)
        return std::nullopt;
    return MomentFromUtc(utc1, utc2);
}

SunMoment MomentFromUtc(double utc1, double utc2)
{
    double tai1, tai2, tt1, tt2;
    eraUtctai(utc1, utc2, &tai1, &tai2);
    eraTaitt(tai1, tai2, &tt1, &tt2);
    return {tt1, tt2, utc1, utc2};
}

std::optional<double> UtcJulianDate(const CalendarDate& date, const ClockTime& time)
{
    if (time.Hour < 0 || time.Hour > 23 || time.Minute < 0 || time.Minute > 59 ||
        !(time.Second >= 0 && time.Second < 61))
        return std::nullopt;
    double utc1, utc2;
    // Status +1 is a year outside the leap-second table: still usable. A
    // time past the day's end (+2, +3: a second of 60 without a leap
    // second) or a date that does not exist (below 0) is refused.
    const int status = eraDtf2d("UTC", date.Year, date.Month, date.Day, time.Hour, time.Minute, time.Second, &utc1, &utc2);
    if (status < 0 || status > 1)
        return std::nullopt;
    return utc1 + utc2;
}

SunMoment MomentFromTt(double tt1, double tt2)
{
    double tai1, tai2, utc1, utc2;
    eraTttai(tt1, tt2, &tai1, &tai2);
    eraTaiutc(tai1, tai2, &utc1, &utc2);
    return {tt1, tt2, utc1, utc2};
}

SunState SunAt(const SunMoment& moment)
{
    // The earth's ephemeris wants TDB; TT differs from it by under 2 ms.
    double earthHeliocentric[2][3], earthBarycentric[2][3];
    eraEpv00(moment.Tt1, moment.Tt2, earthHeliocentric, earthBarycentric);

    // Geometric direction from the earth to the sun. The light time (8.3
    // minutes) would move the sun about the barycentre by 0.01 arcseconds.
    double towardsSun[3], distance, direction[3];
    eraSxp(-1.0, earthHeliocentric[0], towardsSun);
    eraPn(towardsSun, &distance, direction);

    // Annual aberration by the earth's barycentric velocity in units of c;
    // the distance is the sun-observer one of eraAb (for the sun's potential
    // term). The sun does not deflect its own light.
    double velocity[3];
    eraSxp(ERFA_AULT / ERFA_DAYSEC, earthBarycentric[1], velocity);
    const double inverseLorentz = std::sqrt(1.0 - eraPm(velocity) * eraPm(velocity));
    double apparentGcrs[3];
    eraAb(direction, velocity, distance, inverseLorentz, apparentGcrs);

    // To the true equator and equinox of date.
    double biasPrecessionNutation[3][3];
    eraPnm06a(moment.Tt1, moment.Tt2, biasPrecessionNutation);
    double apparentOfDate[3];
    eraRxp(biasPrecessionNutation, apparentGcrs, apparentOfDate);
    double ra, dec;
    eraC2s(apparentOfDate, &ra, &dec);

    // eraGst06a with the matrix already at hand.
    const double gast = eraGst06(moment.Ut1, moment.Ut2, moment.Tt1, moment.Tt2, biasPrecessionNutation);

    SunState sun;
    sun.RightAscension = eraAnp(ra) * ERFA_DR2D;
    sun.Declination = dec * ERFA_DR2D;
    sun.SiderealTime = gast * ERFA_DR2D;
    // Apparent solar time at Greenwich is the true sun's hour angle + 12 h,
    // GAST - alpha + 180 degrees; mean solar time at Greenwich is UT1. Their
    // difference is the equation of time.
    const double meanSolarTime = 360.0 * DayFraction(moment.Ut1, moment.Ut2);
    sun.EquationOfTime = WrapFromMinus180(sun.SiderealTime - sun.RightAscension + 180.0 - meanSolarTime);
    sun.Distance = distance;
    return sun;
}

SunInSky SunSeenFrom(const SunState& sun, double latitude, double longitude)
{
    // Local apparent sidereal time is GAST plus the east longitude, which is
    // minus the program's longitude.
    SunInSky sky;
    sky.HourAngle = WrapFromMinus180(sun.SiderealTime - longitude - sun.RightAscension);
    double azimuthFromNorth, altitude;
    eraHd2ae(sky.HourAngle * ERFA_DD2R, sun.Declination * ERFA_DD2R, latitude * ERFA_DD2R,
             &azimuthFromNorth, &altitude);
    // ERFA counts the azimuth from north through east; the program from
    // south through west: half a turn apart, same sense of rotation.
    sky.Azimuth = WrapFromMinus180(azimuthFromNorth * ERFA_DR2D - 180.0);
    sky.Altitude = altitude * ERFA_DR2D;
    sky.RefractedAltitude = (altitude + RefractionAt(altitude)) * ERFA_DR2D;
    return sky;
}
