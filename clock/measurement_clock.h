// The clock a wall measurement was read from: a time zone, whose offset from
// UTC follows its summer time (an IANA zone through QTimeZone), or a fixed
// offset as typed. The window chooses it; each reading then carries the
// offset of its own date into the sun library, which knows no zones.
#pragma once

#include "sun/sun_position.h"
#include "sun/wall_declination.h"

#include <QByteArray>
#include <QList>

#include <optional>
#include <string>
#include <vector>

struct MeasurementClock {
    std::string Zone;        // IANA id, "Europe/Berlin"; empty for a fixed offset
    double FixedOffset = 0;  // hours ahead of UTC, without a zone
};

// The zones for a chooser: `systemZone` first (unless empty; it may be one
// the list leaves out, "Etc/UTC"), then the places of `available`
// (Area/Location in the regions of the zone database) sorted, each once.
// Qt's offset ids ("UTC+05:30"), the old aliases ("US/Eastern", "CET") and
// the Etc/GMT zones, whose sign runs against the offset's, are left out: a
// fixed offset covers them.
std::vector<std::string> ZoneChoices(const QByteArray& systemZone, const QList<QByteArray>& available);
// The same for this computer's zone and zone data.
std::vector<std::string> ZoneChoices();

// How a local clock time fits a zone's day.
enum class LocalTimeFit {
    Unique,
    // The hour the clock is set back runs twice: the first time is taken, on
    // the offset before the switch (summer time still).
    Repeated,
    // The hour the clock is set forward does not exist on it: the time is
    // taken on the offset before the switch, as a clock not yet set forward
    // shows it (02:30 then is 01:30 of the new time).
    Skipped,
};

struct ZoneOffset {
    double Hours = 0;  // ahead of UTC
    LocalTimeFit Fit = LocalTimeFit::Unique;
};

// The offset of a zone at a local date and clock time; empty for an unknown
// zone or a date Qt does not have. A switch is looked for within a day
// either side of the time (no zone switches twice in a day).
std::optional<ZoneOffset> ZoneOffsetAt(const std::string& zone, const CalendarDate& date, const ClockTime& time);

// The clock's offset at a local date and time: its zone's or the fixed one.
std::optional<double> ClockOffsetOn(const MeasurementClock& clock, const CalendarDate& date, const ClockTime& time);

// The same as the sun library asks for it, for MeasureWall's hint.
ClockOffsetAt ClockOffsets(const MeasurementClock& clock);

// The survey as the clock reads it: a fixed offset becomes the survey's
// offset and no reading keeps one of its own. A zone gives each reading with
// a valid date and time (equal shadows without times: the date's, at noon)
// the offset of its zone then; the survey's offset becomes the first of
// those that a typed offset could be (0 without one), for the readings
// without a valid date or time, whose error that is.
void SetReadingOffsets(ShadowSurvey& survey, const MeasurementClock& clock);

// The clock as a document keeps it, in the wall measurement's "utcOffset"
// text: a zone's id, or the offset's number. A text that names no zone is a
// fixed offset: the number it holds (a comma read as the point), NaN when it
// holds none.
MeasurementClock ClockFromSetting(const std::string& text);
std::string SettingOfClock(const MeasurementClock& clock);
