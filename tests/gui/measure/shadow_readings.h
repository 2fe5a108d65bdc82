// Readings a user takes at a wall, made with the independent shadow model
// (tests/sun/shadow_model.h) from the sun's direction at the moment: the
// board's angle, a rod's mark, equal shadows of a pin. The windows' tests
// type them and expect the wall back.
#pragma once

#include "core/number_text.h"
#include "sun/date_time_text.h"
#include "sun/sun_position.h"
#include "tests/sun/shadow_model.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

struct WallSite {
    double Latitude, Longitude;  // east negative
    const char* Date;
};

inline std::string ClockText(int seconds)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// The sun at a moment read on a clock `utcOffset` hours ahead of UTC.
inline SunInSky SunAtClock(const WallSite& site, const std::string& time, double utcOffset)
{
    const auto moment = MomentFromClock(*ParseDate(site.Date), *ParseClockTime(time), utcOffset);
    return SunSeenFrom(SunAt(*moment), site.Latitude, site.Longitude);
}

inline shadow::Vec RayOf(const SunInSky& sun)
{
    return shadow::SunDirection(sun.Azimuth, sun.RefractedAltitude);
}

// The board's angle to the pin's shadow on a wall of declination `wall`, as
// a user writes it to three decimals.
inline QString BoardBeta(const WallSite& site, const std::string& time, double utcOffset, double wall)
{
    const double beta = shadow::BoardAngle(shadow::MakeWall(wall), RayOf(SunAtClock(site, time, utcOffset)));
    return QString::fromStdString(FormatFixed(0, 3, beta));
}

// The mark of a rod's tip on a wall that leans, to a tenth of a millimetre.
inline shadow::Mark RodMark(const WallSite& site, const std::string& time, double utcOffset, double wall, double lean,
                            double rod)
{
    const shadow::Mark mark =
        shadow::RodShadow(shadow::MakeWall(wall, lean), RayOf(SunAtClock(site, time, utcOffset)), rod);
    return {std::round(mark.x * 10) / 10, std::round(mark.y * 10) / 10};
}

struct EqualShadowPair {
    std::string MorningTime, AfternoonTime;
    shadow::Mark Morning, Afternoon;
};

// Marks of a pin 80 mm high every half hour of the morning and where the tip's
// shadow reaches the same circle in the afternoon: the moment, to the
// second, at which the sun stands as high again. Both with the sun more than
// 8 degrees up and on the wall.
inline std::vector<EqualShadowPair> EqualShadowPairs(const WallSite& site, double utcOffset, double wall)
{
    const shadow::Wall face = shadow::MakeWall(wall);
    const auto sun = [&](int second) { return SunAtClock(site, ClockText(second), utcOffset); };
    const auto lights = [&](const SunInSky& s) {
        return s.RefractedAltitude > 8 && shadow::Dot(RayOf(s), face.Normal) > std::sin(8 * shadow::Deg);
    };
    int noon = 0;
    for (int minute = 0; minute < 24 * 60; ++minute)
        if (sun(minute * 60).RefractedAltitude > sun(noon).RefractedAltitude)
            noon = minute * 60;
    std::vector<EqualShadowPair> pairs;
    for (int morning = 0; morning < noon - 3600; morning += 1800) {
        const SunInSky early = sun(morning);
        if (!lights(early))
            continue;
        int before = noon, after = std::min(noon + 12 * 3600, 24 * 3600 - 1);
        if (sun(after).RefractedAltitude > early.RefractedAltitude)
            continue;
        while (after - before > 1) {
            const int middle = (before + after) / 2;
            (sun(middle).RefractedAltitude > early.RefractedAltitude ? before : after) = middle;
        }
        const SunInSky late = sun(after);
        if (!lights(late))
            continue;
        pairs.push_back({ClockText(morning), ClockText(after), shadow::PinShadowOnBoard(face, RayOf(early), 80),
                         shadow::PinShadowOnBoard(face, RayOf(late), 80)});
    }
    return pairs;
}

// A length of a mark as typed, to a hundredth of a millimetre.
inline QString Millimetres(double value)
{
    return QString::fromStdString(FormatFixed(0, 2, value));
}
