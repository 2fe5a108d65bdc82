#include "sun/wall_declination.h"

#include "core/angles.h"
#include "sun/date_time_text.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double OutlierDistance = 2.0;    // degrees from the median
constexpr double OutlierSigmas = 3.0;
constexpr double MadToSigma = 1.4826;      // MAD of a normal distribution to its sigma
constexpr double SmallestSigma = 0.1;      // degrees
constexpr int ReadingsToJudge = 3;         // fewer have no majority to judge by
constexpr double LightStep = 60.0;         // seconds to the moment just after or before a light event
constexpr double WidestReadingOffset = 16;  // hours; a zone's old local mean time reaches 15:56
// Equal shadows: how much the marks' distances from the foot may differ.
// They are made on one circle and differ only as measured; 3 % (3 mm at
// 100 mm) is a slip of the ruler or of the typing.
constexpr double CircleTolerance = 0.03;
// The hint: the most the readings may scatter to agree, in degrees; the
// scatter of readings that agree by the outlier test but are worth a hint
// (careful marks give a few tenths), and how much smaller another clock or
// date must make it.
constexpr double HintAgreement = 1.0;
constexpr double ScatterWorthAHint = 0.5;
constexpr double ScatterShrinkForAHint = 4;
constexpr int EarliestZone = -12, LatestZone = 14;  // hours from UTC

bool PlaceIsValid(double latitude, double longitude)
{
    return std::fabs(latitude) < 90 && std::fabs(longitude) <= 180;
}

bool UtcOffsetIsValid(double hours)
{
    return hours >= EarliestZone && hours <= LatestZone && std::floor(hours * 4) == hours * 4;
}

// A reading's own offset comes from a zone's data, not from typing.
bool OffsetIsValid(const ShadowSurvey& survey, const ShadowReading& reading)
{
    if (reading.UtcOffset)
        return std::fabs(*reading.UtcOffset) <= WidestReadingOffset;
    return UtcOffsetIsValid(survey.UtcOffset);
}

double OffsetOf(const ShadowSurvey& survey, const ShadowReading& reading)
{
    return reading.UtcOffset.value_or(survey.UtcOffset);
}

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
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
    case ShadowMethod::EqualShadows:
        break;
    }
    return ReadingError::None;
}

// --- Equal shadows ---

struct BoardPoint {
    double x, y;  // mm, to the right along the wall and out from it
};

// The two marks seen from the pin's foot: the board angle of their bisector
// (as beta of the board method: from the line into the wall, clockwise seen
// from above) and half the angle between them.
struct MarkPair {
    double BisectorAngle;
    double HalfAngle;
};

MarkPair PairOf(BoardPoint first, BoardPoint second)
{
    const double r1 = std::hypot(first.x, first.y), r2 = std::hypot(second.x, second.y);
    const BoardPoint u1{first.x / r1, first.y / r1}, u2{second.x / r2, second.y / r2};
    const double across = std::fabs(u1.x * u2.y - u1.y * u2.x), along = u1.x * u2.x + u1.y * u2.y;
    return {Atan2Deg(u1.x + u2.x, -(u1.y + u2.y)), Atan2Deg(across, along) / 2};
}

// The geometric altitude at which the sun stands at `halfAngle` from the
// meridian, on its southern half (side +1) or its northern (-1), with the
// declination `declination`: from sin d = sin phi sin h - cos phi cos h cos A,
// written as R sin(h - theta). Of the roots above the horizon the one nearest
// `near`; empty when there is none.
std::optional<double> AltitudeAtAzimuth(double latitude, double declination, double halfAngle, int side, double near)
{
    const double phi = latitude * ERFA_DD2R;
    const double k = side * std::cos(halfAngle * ERFA_DD2R) * std::cos(phi);
    const double r = std::hypot(std::sin(phi), k);
    const double ratio = std::sin(declination * ERFA_DD2R) / r;
    if (!(std::fabs(ratio) <= 1))
        return std::nullopt;
    const double theta = Atan2Deg(k, std::sin(phi));
    const double turn = std::asin(ratio) * ERFA_DR2D;
    std::optional<double> best;
    for (double root : {WrapFromMinus180(theta + turn), WrapFromMinus180(theta + 180 - turn)})
        if (root > 0 && root < 90 && (!best || std::fabs(root - near) < std::fabs(*best - near)))
            best = root;
    return best;
}

// The sun's azimuth, from the meridian, at altitude h and declination d.
double AzimuthFromMeridian(double latitude, double altitude, double declination)
{
    const double phi = latitude * ERFA_DD2R, h = altitude * ERFA_DD2R;
    const double cosine =
        (std::sin(phi) * std::sin(h) - std::sin(declination * ERFA_DD2R)) / (std::cos(phi) * std::cos(h));
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * ERFA_DR2D;
}

// The sun's declination and place at one mark.
struct MarkSun {
    SunMoment Moment;
    double Declination;
    SunInSky Sun;
};

// The bisector of the sun's directions at the two marks, an azimuth: on the
// meridian for a constant declination; a changing one (morning and
// afternoon values) turns it. The altitude the two shared is found from the
// marks' angle, not from the clock, so a clock that is off matters only
// through the declination's change over its error.
struct SunBisector {
    double Azimuth;
    double Correction;  // from the meridian
};

std::optional<SunBisector> BisectorOfSun(double latitude, double halfAngle, int side, double morningDeclination,
                                         double afternoonDeclination, double altitudeNear)
{
    const double meanDeclination = (morningDeclination + afternoonDeclination) / 2;
    const auto altitude = AltitudeAtAzimuth(latitude, meanDeclination, halfAngle, side, altitudeNear);
    if (!altitude)
        return std::nullopt;
    const double morning = -AzimuthFromMeridian(latitude, *altitude, morningDeclination) * ERFA_DD2R;
    const double afternoon = AzimuthFromMeridian(latitude, *altitude, afternoonDeclination) * ERFA_DD2R;
    const double azimuth =
        Atan2Deg(std::sin(morning) + std::sin(afternoon), std::cos(morning) + std::cos(afternoon));
    return SunBisector{azimuth, WrapFromMinus180(azimuth - (side > 0 ? 0 : 180))};
}

// Empty for a blank time; an error for one that is no clock time.
struct MarkTime {
    ReadingError Error = ReadingError::None;
    std::optional<MarkSun> Sun;
};

MarkTime SunAtMark(const ShadowSurvey& survey, const CalendarDate& date, const std::string& text, double offset)
{
    if (IsBlank(text))
        return {};
    const auto time = ParseClockTime(text);
    if (!time)
        return {ReadingError::Time, std::nullopt};
    const auto moment = MomentFromClock(date, *time, offset);
    if (!moment)
        return {ReadingError::Date, std::nullopt};
    const SunState state = SunAt(*moment);
    return {ReadingError::None, MarkSun{*moment, state.Declination, SunSeenFrom(state, survey.Latitude, survey.Longitude)}};
}

double MomentOrder(const SunMoment& moment)
{
    return (moment.Ut1 - 2451545.0) + moment.Ut2;
}

// Without the clock the sun is taken on the side of the meridian where it
// culminates: the marks are expected a few hours either side of noon.
int NoonSide(const ShadowSurvey& survey, const CalendarDate& date, double& noonDeclination)
{
    const auto noon = MomentFromClock(date, {12, 0, 0}, -survey.Longitude / 15);
    noonDeclination = noon ? SunAt(*noon).Declination : 0;
    return survey.Latitude > noonDeclination ? 1 : -1;
}

ReadingResult EqualShadowsReading(const ShadowSurvey& survey, const ShadowReading& reading)
{
    ReadingResult result;
    const auto date = ParseDate(reading.Date);
    if (!date) {
        result.Error = ReadingError::Date;
        return result;
    }
    const double offset = OffsetOf(survey, reading);
    const MarkTime first = SunAtMark(survey, *date, reading.Time, offset);
    const MarkTime second = SunAtMark(survey, *date, reading.SecondTime, offset);
    result.Error = first.Error != ReadingError::None ? first.Error : second.Error;
    if (result.Error == ReadingError::None && first.Sun.has_value() != second.Sun.has_value())
        result.Error = ReadingError::OneTimeOnly;
    if (result.Error != ReadingError::None)
        return result;
    const bool timed = first.Sun.has_value();
    if (timed) {
        result.Sun = first.Sun->Sun;
        result.SecondSun = second.Sun->Sun;
    }
    const double values[] = {reading.Value1, reading.Value2, reading.Value3, reading.Value4};
    if (!std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); })) {
        result.Error = ReadingError::Value;
        return result;
    }
    const BoardPoint mark1{reading.Value1, reading.Value2}, mark2{reading.Value3, reading.Value4};
    if (!(mark1.y < 0 && mark2.y < 0)) {
        result.Error = ReadingError::MarkAwayFromWall;
        return result;
    }
    const double r1 = std::hypot(mark1.x, mark1.y), r2 = std::hypot(mark2.x, mark2.y);
    if (std::fabs(r1 - r2) > CircleTolerance * std::max(r1, r2)) {
        result.Error = ReadingError::MarksOffCircle;
        return result;
    }
    if (timed && (result.Sun->RefractedAltitude <= 0 || result.SecondSun->RefractedAltitude <= 0)) {
        result.Error = ReadingError::SunBelowHorizon;
        return result;
    }
    const MarkPair pair = PairOf(mark1, mark2);
    std::optional<SunBisector> bisector;
    if (timed) {
        const bool firstEarlier = MomentOrder(first.Sun->Moment) <= MomentOrder(second.Sun->Moment);
        const MarkSun& morning = firstEarlier ? *first.Sun : *second.Sun;
        const MarkSun& afternoon = firstEarlier ? *second.Sun : *first.Sun;
        // The sun's side of the meridian as the clock puts it: marks early on
        // a summer morning may lie on the polar side.
        const int side =
            std::cos(morning.Sun.Azimuth * ERFA_DD2R) + std::cos(afternoon.Sun.Azimuth * ERFA_DD2R) >= 0 ? 1 : -1;
        bisector = BisectorOfSun(survey.Latitude, pair.HalfAngle, side, morning.Declination, afternoon.Declination,
                                 (morning.Sun.Altitude + afternoon.Sun.Altitude) / 2);
    } else {
        double declination = 0;
        const int side = NoonSide(survey, *date, declination);
        bisector = BisectorOfSun(survey.Latitude, pair.HalfAngle, side, declination, declination, 90);
    }
    if (!bisector) {
        result.Error = ReadingError::MarksBeyondSunsPath;
        return result;
    }
    // The shadows' bisector, at board angle beta, points away from the sun's:
    // as for the board, D = A - beta.
    result.Declination = WrapFromMinus180(bisector->Azimuth - pair.BisectorAngle);
    result.MeridianCorrection = timed ? bisector->Correction : 0.0;
    return result;
}

ReadingResult Evaluate(const ShadowSurvey& survey, const ShadowReading& reading)
{
    ReadingResult result;
    if (!PlaceIsValid(survey.Latitude, survey.Longitude)) {
        result.Error = ReadingError::Place;
        return result;
    }
    if (!OffsetIsValid(survey, reading)) {
        result.Error = ReadingError::UtcOffset;
        return result;
    }
    if (survey.Method == ShadowMethod::EqualShadows)
        return EqualShadowsReading(survey, reading);
    const auto date = ParseDate(reading.Date);
    const auto time = ParseClockTime(reading.Time);
    const auto moment = date && time ? MomentFromClock(*date, *time, OffsetOf(survey, reading)) : std::nullopt;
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
    case ShadowMethod::EqualShadows:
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

WallMeasurement Measured(const ShadowSurvey& survey)
{
    WallMeasurement measurement;
    for (const ShadowReading& reading : survey.Readings)
        measurement.Readings.push_back(Evaluate(survey, reading));
    Summarise(measurement);
    return measurement;
}

// --- The hint when the readings disagree ---

// Errors that a wrong clock or date can cause.
bool SunMayExplain(ReadingError error)
{
    switch (error) {
    case ReadingError::SunBelowHorizon:
    case ReadingError::ShadowOutOfReach:
    case ReadingError::SunBehindWall:
    case ReadingError::MarksBeyondSunsPath:
        return true;
    default:
        return false;
    }
}

bool MajorityUnused(const WallMeasurement& measurement)
{
    const int count = static_cast<int>(measurement.Readings.size());
    return (count - measurement.UsedCount) * 2 > count;
}

// A hint is looked for when more than half of the readings are unused, one
// of them for a reason a wrong clock or date could explain; or when the
// readings in the mean scatter more than careful marks do. A bad place,
// survey offset or rod length has its own message.
bool HintMayHelp(const WallMeasurement& measurement)
{
    bool sunMayBeWrong = false;
    for (const ReadingResult& r : measurement.Readings) {
        switch (r.Error) {
        case ReadingError::Place:
        case ReadingError::UtcOffset:
        case ReadingError::RodLength:
            return false;
        default:
            sunMayBeWrong = sunMayBeWrong || r.Outlier || SunMayExplain(r.Error);
            break;
        }
    }
    if (measurement.Readings.size() < 2)
        return false;
    if (MajorityUnused(measurement))
        return sunMayBeWrong;
    return measurement.UsedCount >= ReadingsToJudge && *measurement.DeclinationSpread > ScatterWorthAHint;
}

// Readings that no other clock or date mends: typed wrongly.
int UnmendableCount(const WallMeasurement& measurement)
{
    return static_cast<int>(std::count_if(measurement.Readings.begin(), measurement.Readings.end(),
                                          [](const ReadingResult& r) {
                                              return r.Error != ReadingError::None && !SunMayExplain(r.Error);
                                          }));
}

// Whether a trial reading of the clock or dates does better: all the
// readings it can mend but one agree within HintAgreement, more than half of
// all; and either they did not before, or as many agree as before with a
// fraction of the scatter. A clock that is off moves every reading; chance
// gathers only some of a scattered lot.
bool AgreesBetter(const WallMeasurement& trial, const WallMeasurement& measured)
{
    const int count = static_cast<int>(measured.Readings.size());
    const int mendable = count - UnmendableCount(measured);
    if (trial.UsedCount < 2 || trial.UsedCount * 2 <= count || trial.UsedCount < mendable - 1 ||
        !(*trial.DeclinationSpread <= HintAgreement))
        return false;
    if (MajorityUnused(measured))
        return true;
    return trial.UsedCount >= measured.UsedCount &&
           *trial.DeclinationSpread <= *measured.DeclinationSpread / ScatterShrinkForAHint;
}

// The one offset all readings share, if they do.
std::optional<double> SharedOffset(const ShadowSurvey& survey)
{
    std::optional<double> shared;
    for (const ShadowReading& reading : survey.Readings) {
        const double offset = OffsetOf(survey, reading);
        if (shared && *shared != offset)
            return std::nullopt;
        shared = offset;
    }
    return shared;
}

// The readings' own offsets one and two hours either way first, then every
// whole hour; none that every reading has already.
std::vector<double> OffsetsToTry(const ShadowSurvey& survey)
{
    std::vector<double> given;
    for (const ShadowReading& reading : survey.Readings) {
        const double offset = OffsetOf(survey, reading);
        if (std::find(given.begin(), given.end(), offset) == given.end())
            given.push_back(offset);
    }
    const std::optional<double> shared = SharedOffset(survey);
    std::vector<double> offsets;
    const auto add = [&](double offset) {
        if (offset >= EarliestZone && offset <= LatestZone && offset != shared &&
            std::find(offsets.begin(), offsets.end(), offset) == offsets.end())
            offsets.push_back(offset);
    };
    for (double step : {1.0, -1.0, 2.0, -2.0})
        for (double offset : given)
            add(offset + step);
    for (int hour = EarliestZone; hour <= LatestZone; ++hour)
        add(hour);
    return offsets;
}

std::string DateText(const CalendarDate& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    return text;
}

// The readings with day and month swapped, where the date reads both ways;
// empty when none does.
std::optional<ShadowSurvey> SwappedDates(const ShadowSurvey& survey, const ClockOffsetAt& clockAt, ReadingsHint& hint)
{
    ShadowSurvey swapped = survey;
    bool any = false;
    for (ShadowReading& reading : swapped.Readings) {
        const auto typed = ParseDate(reading.Date);
        if (!typed || typed->Month == typed->Day)
            continue;
        const auto other = ParseDate(DateText({typed->Year, typed->Day, typed->Month}));
        if (!other)
            continue;
        if (!any) {
            hint.TypedDate = DateText(*typed);
            hint.SwappedDate = DateText(*other);
        }
        any = true;
        reading.Date = DateText(*other);
        if (clockAt) {
            const auto time = ParseClockTime(reading.Time);
            if (const auto offset = clockAt(*other, time ? *time : ClockTime{12, 0, 0}))
                reading.UtcOffset = *offset;
        }
    }
    if (!any)
        return std::nullopt;
    return swapped;
}

std::optional<ReadingsHint> FindHint(const ShadowSurvey& survey, const WallMeasurement& measurement,
                                     const ClockOffsetAt& clockAt)
{
    std::optional<ReadingsHint> best;
    const auto consider = [&](const ShadowSurvey& trial, ReadingsHint hint) {
        const WallMeasurement m = Measured(trial);
        if (!AgreesBetter(m, measurement))
            return;
        hint.UsedCount = m.UsedCount;
        hint.Spread = *m.DeclinationSpread;
        hint.Declination = *m.Declination;
        if (!best || hint.UsedCount > best->UsedCount ||
            (hint.UsedCount == best->UsedCount && hint.Spread < best->Spread))
            best = hint;
    };
    const std::optional<double> given = SharedOffset(survey);
    for (double offset : OffsetsToTry(survey)) {
        ShadowSurvey trial = survey;
        for (ShadowReading& reading : trial.Readings)
            reading.UtcOffset = offset;
        ReadingsHint hint;
        hint.Kind = HintKind::ClockOffset;
        hint.UtcOffset = offset;
        hint.GivenOffset = given;
        consider(trial, hint);
    }
    ReadingsHint hint;
    hint.Kind = HintKind::SwappedDates;
    if (const auto swapped = SwappedDates(survey, clockAt, hint))
        consider(*swapped, hint);
    return best;
}

} // namespace

WallMeasurement MeasureWall(const ShadowSurvey& survey, const ClockOffsetAt& clockAt)
{
    WallMeasurement measurement = Measured(survey);
    if (HintMayHelp(measurement))
        measurement.Hint = FindHint(survey, measurement, clockAt);
    return measurement;
}
