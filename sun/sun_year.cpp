#include "sun/sun_year.h"

#include "core/angles.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Node spacing and interpolation order were chosen against the full
// computation over a year: 4 days with 6 points keep the declination within
// 1e-5 degrees (the moon's pull on the earth and the fortnightly nutation
// set the limit), with a third of the cost of daily nodes.
constexpr double NodeSpacing = 4;    // days
constexpr int PointsBefore = 2;      // nodes of the interpolation before the query ...
constexpr int PointsAfter = 4;       // ... and at or after it: 6 in all
// Queries reach from 14 hours before January 1 (zone UTC+14 at 0:00) to
// 12 hours after the last day ends; the nodes cover a little more.
constexpr double Reach = 2;          // days
constexpr double FirstNodeDay = -Reach - PointsBefore * NodeSpacing;

// Longitude on the ecliptic of date from right ascension and declination of
// date, for finding the moments of the sign entries.
double EclipticLongitude(const SunState& sun, double obliquityRad)
{
    const double alpha = sun.RightAscension * ERFA_DD2R;
    const double delta = sun.Declination * ERFA_DD2R;
    return std::atan2(std::sin(alpha) * std::cos(obliquityRad) + std::tan(delta) * std::sin(obliquityRad),
                      std::cos(alpha)) * ERFA_DR2D;
}

double TrueObliquity(const SunMoment& moment)
{
    double nutationInLongitude, nutationInObliquity;
    eraNut06a(moment.Tt1, moment.Tt2, &nutationInLongitude, &nutationInObliquity);
    return eraObl06(moment.Tt1, moment.Tt2) + nutationInObliquity;
}

// Lagrange weights of the nodes at offsets -PointsBefore .. PointsAfter - 1
// for the position t (in node spacings, 0 <= t < 1 between the middle two).
void LagrangeWeights(double t, double weights[PointsBefore + PointsAfter])
{
    constexpr int points = PointsBefore + PointsAfter;
    for (int a = 0; a < points; ++a) {
        double w = 1;
        for (int b = 0; b < points; ++b)
            if (b != a)
                w *= (t - (b - PointsBefore)) / static_cast<double>(a - b);
        weights[a] = w;
    }
}

} // namespace

double HourAngleAtClock(double clockHours, double longitudeFromZone, double equationOfTime)
{
    return 15.0 * (clockHours - 12.0) - longitudeFromZone + equationOfTime;
}

std::optional<DialSun> DialSunAt(const CalendarDate& date, double clockHours, double zoneMeridian)
{
    double mjd0, mjd;
    if (eraCal2jd(date.Year, date.Month, date.Day, &mjd0, &mjd) != 0 || !std::isfinite(clockHours))
        return std::nullopt;
    const SunState sun = SunAt(MomentFromUtc(mjd0, mjd + (clockHours + zoneMeridian / 15.0) / 24.0));
    return DialSun{sun.Declination, sun.EquationOfTime};
}

SunYear::SunYear(int year) : year_(year)
{
    double mjd0, nextJanuary1;
    if (eraCal2jd(year, 1, 1, &mjd0, &january1Mjd_) != 0 || eraCal2jd(year + 1, 1, 1, &mjd0, &nextJanuary1) != 0)
        throw std::domain_error("year before 4799 BC");
    dayCount_ = static_cast<int>(nextJanuary1 - january1Mjd_);

    const int count = static_cast<int>(std::floor((dayCount_ + Reach - FirstNodeDay) / NodeSpacing)) + PointsAfter;
    nodes_.reserve(count);
    for (int j = 0; j < count; ++j) {
        const SunMoment moment = MomentFromUtc(ERFA_DJM0, january1Mjd_ + FirstNodeDay + j * NodeSpacing);
        const SunState sun = SunAt(moment);
        double longitude = EclipticLongitude(sun, eraObl06(moment.Tt1, moment.Tt2));
        if (!nodes_.empty())
            longitude = nodes_.back().EclipticLongitude + WrapFromMinus180(longitude - nodes_.back().EclipticLongitude);
        nodes_.push_back({sun.Declination, sun.EquationOfTime, longitude});
    }

    for (int sign = 0; sign < 12; ++sign) {
        const SunMoment entry = MomentFromUtc(ERFA_DJM0, january1Mjd_ + EntryMoment(sign));
        signDeclinations_[sign] =
            std::asin(std::sin(TrueObliquity(entry)) * std::sin(sign * 30.0 * ERFA_DD2R)) * ERFA_DR2D;
    }
}

// Days after January 1, 0h UTC, at which the mean-obliquity longitude of the
// nodes passes sign * 30 degrees. Its error of a few arcseconds moves the
// moment by minutes, in which the obliquity does not change.
double SunYear::EntryMoment(int sign) const
{
    const double target = sign * 30.0;
    for (std::size_t j = 0; j + 1 < nodes_.size(); ++j) {
        const double from = nodes_[j].EclipticLongitude, to = nodes_[j + 1].EclipticLongitude;
        const double crossing = target + 360.0 * std::ceil((from - target) / 360.0);
        if (crossing >= to)
            continue;
        const double day = FirstNodeDay + NodeSpacing * (j + (crossing - from) / (to - from));
        if (day >= 0 && day < dayCount_)
            return day;
    }
    return dayCount_ / 2.0;  // not reached: the sun passes every longitude once a year
}

DialSun SunYear::AtUtDay(double utDay) const
{
    const double position = (utDay - FirstNodeDay) / NodeSpacing;
    // Outside the nodes' reach the polynomial of the nearest nodes extrapolates.
    const int last = static_cast<int>(nodes_.size()) - PointsAfter;
    const int i = std::clamp(static_cast<int>(std::floor(position)), PointsBefore, last);
    double weights[PointsBefore + PointsAfter];
    LagrangeWeights(position - i, weights);
    DialSun sun{0, 0};
    for (int a = 0; a < PointsBefore + PointsAfter; ++a) {
        const Node& node = nodes_[i - PointsBefore + a];
        sun.Declination += weights[a] * node.Declination;
        sun.EquationOfTime += weights[a] * node.EquationOfTime;
    }
    return sun;
}

DialSun SunYear::At(int dayOfYear, double clockHours, double zoneMeridian) const
{
    return AtUtDay(dayOfYear - 1 + (clockHours + zoneMeridian / 15.0) / 24.0);
}

DialSun SunYear::OnHourCurve(double dayOfYear, double clockHours, double zoneMeridian) const
{
    return AtUtDay(dayOfYear - 1 + (clockHours + zoneMeridian / 15.0) / 24.0);
}

std::optional<DialSun> SunYear::At(int month, int day, double clockHours, double zoneMeridian) const
{
    double mjd0, mjd;
    if (eraCal2jd(year_, month, day, &mjd0, &mjd) != 0)
        return std::nullopt;
    return At(static_cast<int>(mjd - january1Mjd_) + 1, clockHours, zoneMeridian);
}

double SunYear::SignEntryDeclination(int sign) const
{
    return signDeclinations_[((sign % 12) + 12) % 12];
}

double SunYear::MonthStartDeclination(int month, double zoneMeridian) const
{
    return At(std::clamp(month, 1, 12), 1, 12.0, zoneMeridian)->Declination;
}
