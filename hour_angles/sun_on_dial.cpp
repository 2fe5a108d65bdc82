#include "hour_angles/sun_on_dial.h"

#include "core/angles.h"
#include "core/dial_parameters.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Obliquity = TableObliquity;
constexpr int SweepDays = 939;  // declinations 23.45 .. -23.45 in steps of 0.05
// Limit of the pole height for the day arcs; tan of 90 degrees stays out.
constexpr double PoleLimit = 89.9;
// A lit piece shorter than this (a quarter of a second) is no sun on the
// face: where the sun only grazes the horizon or the plane, arccos near 1
// turns rounding noise into pieces of a millionth of a degree.
constexpr double EmptyPiece = 1e-3;
// Periods closer than one minute of time are shown as one.
constexpr double TouchGap = 0.25;

// Earliest start and latest end of one kind of lit piece over the sweep.
// The pieces of one kind move steadily from day to day, so together they
// form one period.
struct Envelope {
    bool Present = false;
    double Start = 180;
    double End = -180;

    void Add(double start, double end)
    {
        if (end - start <= EmptyPiece)
            return;
        Present = true;
        Start = std::min(Start, start);
        End = std::max(End, end);
    }
};

std::string ClockText(double hourAngle)
{
    return HoursText((hourAngle / 15 + 12) / 4);
}

} // namespace

double HalfDayArc(double b, double delta, double limit)
{
    if (std::fabs(b) >= limit) {
        // The plane lies (nearly) in the equator: the sun stays on the pole's
        // side all day in that hemisphere's summer, never in its winter.
        const double side = b * delta;
        return side > 0 ? 180.0 : (side < 0 ? 0.0 : 90.0);
    }
    const double d = delta * RadPerDeg;
    const double p = b * RadPerDeg;
    double c = -std::sin(d) / std::cos(d) / std::cos(p) * std::sin(p);
    if (std::fabs(c) > 1)
        c = SignOf(c);
    return std::acos(c) / RadPerDeg;
}

DialNormalDirection DialNormal(double phi, double D, double z)
{
    const double p = phi * RadPerDeg;
    const double d = D * RadPerDeg;
    const double i = z * RadPerDeg;
    const double v = std::sin(p) * std::cos(i) - std::cos(p) * std::sin(i) * std::cos(d);
    double poleHeight = std::fabs(v) < 1 ? std::atan(v / std::sqrt(1 - v * v)) / RadPerDeg : 90.0 * SignOf(v);
    double hourAngle = Atan2Deg(std::sin(i) * std::sin(d),
                                std::sin(p) * std::sin(i) * std::cos(d) + std::cos(p) * std::cos(i));
    // Keep both off exact 0, so that a normal in the meridian counts as
    // lying west of it.
    if (std::fabs(poleHeight) < 1e-10)
        poleHeight = (SignOf(poleHeight) + 0.5) * 1e-10;
    if (std::fabs(hourAngle) < 1e-10)
        hourAngle = (SignOf(hourAngle) + 0.5) * 1e-10;
    return {poleHeight, hourAngle};
}

std::vector<SunPeriod> SunOnDialPeriods(double phi, double D, double z)
{
    const DialNormalDirection normal = DialNormal(phi, D, z);
    const double Ln = normal.HourAngle;

    // The face is lit while the sun is within H1 of the normal's hour angle
    // Ln, on the circle of hour angles. Cut with the day [-H0, H0] this
    // gives a main piece and, when the lit arc reaches over midnight, a
    // piece at sunrise (normal west of the meridian) or at sunset (east).
    Envelope main;
    Envelope side;
    for (int i = 1; i <= SweepDays; ++i) {
        const double delta = i == 1 ? Obliquity : (i == SweepDays ? -Obliquity : 23.5 - 0.05 * i);
        // At a pole the equinox sun runs along the horizon, never above it;
        // the half day that HalfDayArc gives there would light a face that
        // only looks at the horizon.
        if (delta == 0 && std::fabs(phi) >= 90)
            continue;
        const double H0 = HalfDayArc(phi, delta, PoleLimit);
        const double H1 = HalfDayArc(normal.PoleHeight, delta, PoleLimit);
        if (H1 >= 180) {
            main.Add(-H0, H0);
            continue;
        }
        main.Add(std::max(-H0, Ln - H1), std::min(Ln + H1, H0));
        if (Ln > 0)
            side.Add(-H0, Ln + H1 - 360);
        else
            side.Add(360 - H1 + Ln, H0);
    }

    std::vector<SunPeriod> periods;
    for (const Envelope* e : {&side, &main})
        if (e->Present)
            periods.push_back({e->Start, e->End});
    std::sort(periods.begin(), periods.end(),
              [](const SunPeriod& a, const SunPeriod& b) { return a.Start < b.Start; });
    if (periods.size() == 2 && periods[1].Start - periods[0].End < TouchGap) {
        periods[0].End = std::max(periods[0].End, periods[1].End);
        periods.pop_back();
    }
    return periods;
}

std::string SunPeriodsText(const std::vector<SunPeriod>& periods)
{
    if (periods.empty())
        return " ----";
    if (periods.size() == 1)
        return ClockText(periods[0].Start) + " - " + ClockText(periods[0].End);
    return ClockText(periods[0].Start) + " -" + ClockText(periods[0].End) + "; " +
           ClockText(periods[1].Start) + " -" + ClockText(periods[1].End);
}

SunOnDialResult SunOnDial(double phi, double D, double z)
{
    SunOnDialResult result;
    result.Periods = SunOnDialPeriods(phi, D, z);
    result.Text = SunPeriodsText(result.Periods);
    return result;
}
