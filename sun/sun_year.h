// The sun as a dial drawing needs it: declination and equation of time for
// a date and a zone clock time, the declinations of the zodiac sign entries
// and of the first days of the months. Pure computation.
//
// On the dial the sun at zone clock time T (hours) stands at the hour angle
//     H = 15 (T - 12) - L + E   (degrees, west positive),
// L = longitude - zone meridian (both east negative, as on the program's
// pages), E the equation of time in degrees (positive: the sundial is ahead of
// the clock). The zone meridian of a clock UTC + n hours is -15 n; for local
// mean time the zone meridian is the longitude itself (L = 0).
#pragma once

#include "sun/sun_position.h"

#include <array>
#include <optional>
#include <vector>

// H of the formula above, degrees, not wrapped.
double HourAngleAtClock(double clockHours, double longitudeFromZone, double equationOfTime);

struct DialSun {
    double Declination;     // apparent, degrees
    double EquationOfTime;  // degrees, as SunState::EquationOfTime
};

// The sun at a date and zone clock time (decimal hours 0 .. 24), computed
// in full; empty for a date that does not exist.
std::optional<DialSun> DialSunAt(const CalendarDate& date, double clockHours, double zoneMeridian);

// One civil year of the sun, for drawing the hour curves (analemmas) of all
// clock hours, sampled daily or finer. The full computation (about 80
// microseconds) is done every 4 days from a few days before the year to a
// few days after it; every query interpolates these nodes with a 6-point
// Lagrange polynomial in UT: at most 1e-5 degrees of declination and 0.005
// seconds of the equation of time from the full result.
class SunYear {
public:
    // Throws std::domain_error before 4799 BC, where ERFA's calendar ends.
    explicit SunYear(int year);

    int Year() const { return year_; }
    int DayCount() const { return dayCount_; }  // 365 or 366

    // dayOfYear 1 .. DayCount(); clockHours 0 .. 24 of the zone whose
    // meridian is zoneMeridian (degrees, east negative, -210 .. 180).
    DialSun At(int dayOfYear, double clockHours, double zoneMeridian) const;
    // Empty for a month and day that do not exist in the year.
    std::optional<DialSun> At(int month, int day, double clockHours, double zoneMeridian) const;
    // The point of the hour curve of `clockHours` for a day number with a
    // fraction, 1 .. DayCount() + 1 (January 1 of the next year): the
    // fraction moves the moment on by that part of a day, so that a curve
    // drawn through the days' points can be followed between them.
    DialSun OnHourCurve(double dayOfYear, double clockHours, double zoneMeridian) const;

    // Declination of the sun when its apparent ecliptic longitude is
    // sign * 30 degrees (0 the March equinox, 3 the June solstice .. 11):
    // sin(delta) = sin(eps) sin(lambda) with eps the true obliquity of date
    // (IAU 2006 mean obliquity, eraObl06, plus the IAU 2000A nutation in
    // obliquity, eraNut06a) at the moment of entry. The sun's ecliptic
    // latitude, under one arcsecond, is left out.
    double SignEntryDeclination(int sign) const;

    // Declination at 12:00 zone time on the first day of `month` (1 .. 12):
    // noon is the middle of the day the date line stands for.
    double MonthStartDeclination(int month, double zoneMeridian) const;

private:
    struct Node {
        double Declination;
        double EquationOfTime;
        double EclipticLongitude;  // unwrapped over the year, for the sign entries
    };

    DialSun AtUtDay(double utDay) const;
    double EntryMoment(int sign) const;

    int year_;
    int dayCount_;
    double january1Mjd_;  // modified Julian date of January 1, 0h UTC
    std::vector<Node> nodes_;
    std::array<double, 12> signDeclinations_;
};
