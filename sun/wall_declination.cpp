#include "sun/wall_declination.h"

#include "core/angles.h"
#include "sun/date_time_text.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double OutlierDistance = 2.0;    // degrees from the median
constexpr double OutlierSigmas = 3.0;
constexpr double MadToSigma = 1.4826;      // MAD of a normal distribution to its sigma
constexpr double SmallestSigma = 0.1;      // degrees
constexpr int ReadingsToJudge = 3;         // fewer have no majority to judge by
constexpr double LightStep = 60.0;         // seconds to the moment just after or before a light event

bool PlaceIsValid(double latitude, double longitude)
{
    return std::fabs(latitude) < 90 && std::fabs(longitude) <= 180;
}

bool UtcOffsetIsValid(double hours)
{
    return hours >= -12 && hours <= 14 && std::floor(hours * 4) == hours * 4;
}

struct WallFromReading {
    ReadingError Error = ReadingError::None;
    double Declination = 0;
    std::optional<double> Lean;
};

// The pin's shadow points away from the sun (azimuth A + 180), the line into
// the wall has the azimuth D + 180: beta = A - D.
WallFromReading FromBoard(const SunInSky& sun, double beta)
{
    return {ReadingError::None, WrapFromMinus180(sun.Azimuth - beta), std::nullopt};
}

// In the wall's own frame (right r, up the face u, outward normal n) the
// ray from the rod's tip (0, 0, g) to the shadow (x, y, 0) runs against the
// sun: the sun's direction is (-x, -y, g) / rho. The frame's r is level, so
// the sun's component along it, -x / rho, fixes the horizontal angle between
// sun and normal; the rest of the sun's direction lies in the vertical plane
// of the normal, where the normal's elevation is the sun's elevation in
// that plane less the ray's angle from the normal, atan2(-y, g). Of the two
// walls that fit, the one with the sun in front of its level normal is taken;
// the other is a face tilted far back with the sun behind it.
WallFromReading FromRod(const SunInSky& sun, double g, double x, double y)
{
    const double rho = std::sqrt(x * x + y * y + g * g);
    const double sideways = x / rho;
    const double level = std::cos(sun.RefractedAltitude * ERFA_DD2R);
    if (!(std::fabs(sideways) <= level))
        return {ReadingError::ShadowOutOfReach, 0, std::nullopt};
    const double ahead = std::sqrt((level - sideways) * (level + sideways));
    const double normalElevation =
        Atan2Deg(std::sin(sun.RefractedAltitude * ERFA_DD2R), ahead) - Atan2Deg(-y, g);
    if (normalElevation >= 90)
        return {ReadingError::SunBehindWall, 0, std::nullopt};
    return {ReadingError::None, WrapFromMinus180(sun.Azimuth - Atan2Deg(sideways, ahead)), -normalElevation};
}

// At first light the sun crosses the wall's plane into the front side, at
// last light out of it. Of the two walls whose plane holds the sun's
// azimuth, the one with the sun in front a minute later (first light) or
// earlier (last light) is the wall. Which one that is depends on the way the
// sun's azimuth turns, not on the hemisphere alone.
WallFromReading FromLight(const SunMoment& moment, const SunInSky& sun, double latitude, double longitude,
                          bool firstLight)
{
    const double step = (firstLight ? LightStep : -LightStep) / ERFA_DAYSEC;
    SunMoment beside = moment;
    beside.Tt2 += step;
    beside.Ut2 += step;
    const double besideAzimuth = SunSeenFrom(SunAt(beside), latitude, longitude).Azimuth;
    const double quarterClockwise = sun.Azimuth + 90;
    const bool sunInFront = std::cos((besideAzimuth - quarterClockwise) * ERFA_DD2R) > 0;
    return {ReadingError::None, WrapFromMinus180(sunInFront ? quarterClockwise : sun.Azimuth - 90), std::nullopt};
}

// Errors of the values themselves, before the sun is looked at.
ReadingError ValueError(const ShadowSurvey& survey, const ShadowReading& reading)
{
    const bool readsValue2 = survey.Method == ShadowMethod::Rod;
    if (!std::isfinite(reading.Value1) || (readsValue2 && !std::isfinite(reading.Value2)))
        return ReadingError::Value;
    switch (survey.Method) {
    case ShadowMethod::Board:
        return std::fabs(reading.Value1) < 90 ? ReadingError::None : ReadingError::BoardAngle;
    case ShadowMethod::Rod:
        return survey.RodLength > 0 && std::isfinite(survey.RodLength) ? ReadingError::None
                                                                        : ReadingError::RodLength;
    case ShadowMethod::FirstOrLastLight:
        return reading.Value1 == 0 || reading.Value1 == 1 ? ReadingError::None : ReadingError::LightEvent;
    }
    return ReadingError::None;
}

ReadingResult Evaluate(const ShadowSurvey& survey, const ShadowReading& reading)
{
    ReadingResult result;
    if (!PlaceIsValid(survey.Latitude, survey.Longitude)) {
        result.Error = ReadingError::Place;
        return result;
    }
    if (!UtcOffsetIsValid(survey.UtcOffset)) {
        result.Error = ReadingError::UtcOffset;
        return result;
    }
    const auto date = ParseDate(reading.Date);
    const auto time = ParseClockTime(reading.Time);
    const auto moment = date && time ? MomentFromClock(*date, *time, survey.UtcOffset) : std::nullopt;
    if (!moment) {
        result.Error = !date ? ReadingError::Date : (!time ? ReadingError::Time : ReadingError::Date);
        return result;
    }
    const SunInSky sun = SunSeenFrom(SunAt(*moment), survey.Latitude, survey.Longitude);
    result.Sun = sun;
    result.Error = ValueError(survey, reading);
    if (result.Error != ReadingError::None)
        return result;
    if (sun.RefractedAltitude <= 0) {
        result.Error = ReadingError::SunBelowHorizon;
        return result;
    }
    WallFromReading wall;
    switch (survey.Method) {
    case ShadowMethod::Board:
        wall = FromBoard(sun, reading.Value1);
        break;
    case ShadowMethod::Rod:
        wall = FromRod(sun, survey.RodLength, reading.Value1, reading.Value2);
        break;
    case ShadowMethod::FirstOrLastLight:
        wall = FromLight(*moment, sun, survey.Latitude, survey.Longitude, reading.Value1 == 0);
        break;
    }
    result.Error = wall.Error;
    if (wall.Error == ReadingError::None) {
        result.Declination = wall.Declination;
        result.Lean = wall.Lean;
    }
    return result;
}

double Median(std::vector<double> values)
{
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    if (values.size() % 2 == 1)
        return values[middle];
    const double upper = values[middle];
    return (upper + *std::max_element(values.begin(), values.begin() + middle)) / 2;
}

struct MeanAndSpread {
    double Mean;
    std::optional<double> Spread;
};

MeanAndSpread MeanOf(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    const double mean = sum / values.size();
    if (values.size() < 2)
        return {mean, std::nullopt};
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    return {mean, std::sqrt(squares / (values.size() - 1))};
}

// Declinations of the usable readings as one run of numbers without the jump
// at +-180, within half a turn of their direction on the circle.
std::vector<double> Unwrapped(const std::vector<double>& declinations)
{
    double east = 0, north = 0;
    for (double d : declinations) {
        east += std::cos(d * ERFA_DD2R);
        north += std::sin(d * ERFA_DD2R);
    }
    const double direction = east == 0 && north == 0 ? declinations.front() : Atan2Deg(north, east);
    std::vector<double> values;
    for (double d : declinations)
        values.push_back(direction + WrapFromMinus180(d - direction));
    return values;
}

void MarkOutliers(const std::vector<double>& values, double median, std::vector<ReadingResult*>& usable)
{
    if (values.size() < ReadingsToJudge)
        return;
    std::vector<double> deviations;
    for (double v : values)
        deviations.push_back(std::fabs(v - median));
    const double sigma = std::max(MadToSigma * Median(deviations), SmallestSigma);
    for (std::size_t i = 0; i < values.size(); ++i)
        usable[i]->Outlier = deviations[i] > OutlierDistance || deviations[i] > OutlierSigmas * sigma;
}

void Summarise(WallMeasurement& measurement)
{
    std::vector<ReadingResult*> usable;
    std::vector<double> declinations;
    for (ReadingResult& r : measurement.Readings)
        if (r.Declination) {
            usable.push_back(&r);
            declinations.push_back(*r.Declination);
        }
    if (usable.empty())
        return;
    const std::vector<double> values = Unwrapped(declinations);
    MarkOutliers(values, Median(values), usable);

    std::vector<double> used, leans;
    for (std::size_t i = 0; i < usable.size(); ++i)
        if (!usable[i]->Outlier) {
            used.push_back(values[i]);
            if (usable[i]->Lean)
                leans.push_back(*usable[i]->Lean);
        }
    measurement.UsedCount = static_cast<int>(used.size());
    if (used.empty())
        return;
    const MeanAndSpread declination = MeanOf(used);
    measurement.Declination = WrapFromMinus180(declination.Mean);
    measurement.DeclinationSpread = declination.Spread;
    if (!leans.empty()) {
        const MeanAndSpread lean = MeanOf(leans);
        measurement.Lean = lean.Mean;
        measurement.LeanSpread = lean.Spread;
    }
}

} // namespace

WallMeasurement MeasureWall(const ShadowSurvey& survey)
{
    WallMeasurement measurement;
    for (const ShadowReading& reading : survey.Readings)
        measurement.Readings.push_back(Evaluate(survey, reading));
    Summarise(measurement);
    return measurement;
}
