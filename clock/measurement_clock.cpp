/*
 * Finds how far a clock runs ahead of UTC at a local date and time, and writes such offsets into a
 * shadow survey. ZoneOffsetAt resolves a reading against Qt's zone data; ClockOffsetOn calls it
 * for a clock with a zone and otherwise returns the fixed number. ClockOffsets wraps ClockOffsetOn
 * as a function, and SetReadingOffsets calls it for each dated reading of a zone clock. An empty
 * Zone marks a fixed offset throughout, also when the clock is turned into its stored text and
 * back.
 */
#include "clock/measurement_clock.h"

#include "core/number_text.h"
#include "sun/date_time_text.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qint64 SecondsPerDay = 24 * 3600;

// The regions of the zone database; its other names are aliases.
const char* const ZoneRegions[] = {"Africa/",   "America/",   "Antarctica/", "Arctic/",  "Asia/",
                                   "Atlantic/", "Australia/", "Europe/",     "Indian/",  "Pacific/"};

bool IsPlaceZone(const QByteArray& id)
{
    return std::any_of(std::begin(ZoneRegions), std::end(ZoneRegions),
                       [&id](const char* region) { return id.startsWith(region); });
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsQuarterHourOffset(double hours)
{
    // Four times the offset is whole only for quarter hours: 5.75 gives 23 and passes, 5.4 gives
    // 21.6 and fails.
    return hours >= -12 && hours <= 14 && std::floor(hours * 4) == hours * 4;
}

} // namespace

std::vector<std::string> ZoneChoices(const QByteArray& systemZone, const QList<QByteArray>& available)
{
    std::vector<std::string> places;
    for (const QByteArray& id : available)
        if (IsPlaceZone(id) && id != systemZone)
            places.push_back(id.toStdString());
    std::sort(places.begin(), places.end());
    // std::unique removes only neighbouring duplicates, so the sort must come first.
    places.erase(std::unique(places.begin(), places.end()), places.end());
    // Inserted after the sort so that it stays in front; the loop left it out, so it cannot appear
    // twice.
    if (!systemZone.isEmpty())
        places.insert(places.begin(), systemZone.toStdString());
    return places;
}

std::vector<std::string> ZoneChoices()
{
    return ZoneChoices(QTimeZone::systemTimeZoneId(), QTimeZone::availableTimeZoneIds());
}

std::optional<ZoneOffset> ZoneOffsetAt(const std::string& zoneId, const CalendarDate& date, const ClockTime& time)
{
    const QTimeZone zone(QByteArray::fromStdString(zoneId));
    const QDate day(date.Year, date.Month, date.Day);
    if (zoneId.empty() || !zone.isValid() || !day.isValid())
        return std::nullopt;
    // The clock reading counted as if it were UTC; the moment it names lies
    // its offset earlier.
    const qint64 reading = QDateTime(day, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch() + time.Hour * 3600 +
                           time.Minute * 60 + static_cast<qint64>(std::floor(time.Second));
    const auto offsetAt = [&zone](qint64 utc) {
        return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utc, QTimeZone::utc()));
    };
    // The offsets in force a day either side: a switch of the clock near the
    // reading lies between them.
    const int before = offsetAt(reading - SecondsPerDay);
    const int after = offsetAt(reading + SecondsPerDay);
    // An offset fits when the moment it implies really has that offset. In Berlin's skipped hour,
    // 02:30 is 01:30 UTC by +1, when +2 already applies, and 00:30 UTC by +2, when +1 still
    // applies, so neither fits.
    const bool beforeFits = offsetAt(reading - before) == before;
    const bool afterFits = offsetAt(reading - after) == after;
    const auto hours = [](int seconds) { return seconds / 3600.0; };
    if (before == after)
        return ZoneOffset{hours(before), LocalTimeFit::Unique};
    // With a switch near the reading but not at it, just one offset fits, and that one decides.
    if (beforeFits != afterFits)
        return ZoneOffset{hours(beforeFits ? before : after), LocalTimeFit::Unique};
    // Both fit: the hour set back; neither: the hour skipped.
    return ZoneOffset{hours(before), beforeFits ? LocalTimeFit::Repeated : LocalTimeFit::Skipped};
}

std::optional<double> ClockOffsetOn(const MeasurementClock& clock, const CalendarDate& date, const ClockTime& time)
{
    if (clock.Zone.empty())
        return clock.FixedOffset;
    const auto offset = ZoneOffsetAt(clock.Zone, date, time);
    if (!offset)
        return std::nullopt;
    return offset->Hours;
}

ClockOffsetAt ClockOffsets(const MeasurementClock& clock)
{
    // Captures a copy, so the returned function does not depend on the caller's clock staying
    // alive.
    return [clock](const CalendarDate& date, const ClockTime& time) { return ClockOffsetOn(clock, date, time); };
}

void SetReadingOffsets(ShadowSurvey& survey, const MeasurementClock& clock)
{
    // Cleared first, so that a reading passed over below keeps no earlier offset.
    for (ShadowReading& reading : survey.Readings)
        reading.UtcOffset.reset();
    if (clock.Zone.empty()) {
        survey.UtcOffset = clock.FixedOffset;
        return;
    }
    std::optional<double> first;
    for (ShadowReading& reading : survey.Readings) {
        const auto date = ParseDate(reading.Date);
        auto time = ParseClockTime(reading.Time);
        // Only a blank time becomes noon; one filled in but unreadable still leaves its reading
        // without an offset.
        if (!time && survey.Method == ShadowMethod::EqualShadows &&
            reading.Time.find_first_not_of(" \t") == std::string::npos)
            time = ClockTime{12, 0, 0};
        if (!date || !time)
            continue;
        reading.UtcOffset = ClockOffsetOn(clock, *date, *time);
        if (!first && reading.UtcOffset && IsQuarterHourOffset(*reading.UtcOffset))
            first = reading.UtcOffset;
    }
    survey.UtcOffset = first.value_or(0);
}

MeasurementClock ClockFromSetting(const std::string& text)
{
    const std::string trimmed = Trimmed(text);
    if (!trimmed.empty() && QTimeZone::isTimeZoneIdAvailable(QByteArray::fromStdString(trimmed)))
        return {trimmed, 0};
    std::string number = trimmed;
    std::replace(number.begin(), number.end(), ',', '.');
    double value = 0;
    // ParseNumber accepts a mantissa without digits, so a lone "." has to be caught here or it
    // would pass as a number.
    const bool hasDigit = number.find_first_of("0123456789") != std::string::npos;
    if (!hasDigit || ParseNumber(number, value) != NumberParse::Ok)
        value = std::numeric_limits<double>::quiet_NaN();
    return {{}, value};
}

std::string SettingOfClock(const MeasurementClock& clock)
{
    if (!clock.Zone.empty())
        return clock.Zone;
    // ExactNumberText is for finite values; NaN or infinity becomes an empty text, which
    // ClockFromSetting reads back as NaN.
    return std::isfinite(clock.FixedOffset) ? ExactNumberText(clock.FixedOffset) : std::string();
}
