/*
 * Checks how clock times become UTC offsets and how those offsets reach a wall measurement. The
 * first tests cover the list of zones to choose from and the offset a zone gives for a date and
 * time, with fixed expectations and against Qt. The next ones cover a clock that is either a named
 * zone or a fixed number of hours, and its form as setting text. The last ones build shadow
 * readings from a known sun and wall, let SetReadingOffsets fill in the offsets, and then expect
 * MeasureWall to find the wall's declination again. That order matters, because the synthetic
 * readings start without an offset of their own.
 */
#include "clock/measurement_clock.h"

#include "sun/date_time_text.h"
#include "tests/sun/shadow_model.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(ZoneChoices, SystemZoneFirstThenThePlacesSorted)
{
    // The second Europe/Paris must vanish, and so must UTC, US/Eastern, Etc/GMT+5, UTC+05:30 and
    // CET, which are not in the expected list. Europe/Berlin moves to the front and is not
    // repeated among the sorted places.
    const QList<QByteArray> available = {"UTC",       "Europe/Paris",   "America/New_York", "Europe/Berlin",
                                         "US/Eastern", "Etc/GMT+5",     "UTC+05:30",        "Africa/Abidjan",
                                         "Europe/Paris", "America/Argentina/Buenos_Aires", "CET"};
    using List = std::vector<std::string>;
    EXPECT_EQ(ZoneChoices("Europe/Berlin", available),
              (List{"Europe/Berlin", "Africa/Abidjan", "America/Argentina/Buenos_Aires", "America/New_York",
                    "Europe/Paris"}));
    // A system zone the list leaves out still comes first.
    EXPECT_EQ(ZoneChoices("Etc/UTC", available).front(), "Etc/UTC");
    // With an empty system zone no blank entry is put in front, so the first sorted place leads.
    EXPECT_EQ(ZoneChoices("", available).front(), "Africa/Abidjan");
}

TEST(ZoneChoices, OfThisComputer)
{
    const std::vector<std::string> zones = ZoneChoices();
    // An assertion rather than an expectation, because the lines below call front() and begin() +
    // 1, which need a filled list.
    ASSERT_GT(zones.size(), 300u);
    EXPECT_EQ(zones.front(), QTimeZone::systemTimeZoneId().toStdString());
    // The system zone stands outside the sorted order, so the checks start at the second entry.
    EXPECT_TRUE(std::is_sorted(zones.begin() + 1, zones.end()));
    // Looking at neighbours finds every duplicate only because the range is sorted.
    EXPECT_EQ(std::adjacent_find(zones.begin() + 1, zones.end()), zones.end());
    for (const char* place : {"Europe/Berlin", "America/New_York", "Australia/Sydney", "Asia/Kathmandu"})
        EXPECT_NE(std::find(zones.begin(), zones.end(), place), zones.end()) << place;
    // rfind with position 0 matches at the start of the name only, so this is a prefix test. The
    // first entry is left out since the system zone may itself be UTC.
    for (auto z = zones.begin() + 1; z != zones.end(); ++z)
        EXPECT_EQ(z->rfind("UTC", 0), std::string::npos) << *z;
}

struct OffsetCase {
    const char* zone;
    const char* date;
    const char* time;
    // Hours ahead of UTC, negative to the west: New York in winter is -5.
    double hours;
    // For a Skipped or Repeated time the expected offset is the one in force before the switch.
    // Berlin at 02:00 gives 1 on 29 March, when the hour is missing, and 2 on 25 October, when it
    // comes twice.
    LocalTimeFit fit;
};

TEST(ZoneOffsetAt, SummerTimeAndItsSwitches)
{
    using F = LocalTimeFit;
    const OffsetCase cases[] = {
        {"Europe/Berlin", "2026-01-15", "12:00", 1, F::Unique},
        {"Europe/Berlin", "2026-07-10", "12:00", 2, F::Unique},
        // Set forward at 2:00 to 3:00 on 29 March.
        {"Europe/Berlin", "2026-03-29", "01:59:59", 1, F::Unique},
        {"Europe/Berlin", "2026-03-29", "02:00", 1, F::Skipped},
        {"Europe/Berlin", "2026-03-29", "02:59:59", 1, F::Skipped},
        {"Europe/Berlin", "2026-03-29", "03:00", 2, F::Unique},
        // Set back at 3:00 to 2:00 on 25 October.
        {"Europe/Berlin", "2026-10-25", "01:59:59", 2, F::Unique},
        {"Europe/Berlin", "2026-10-25", "02:00", 2, F::Repeated},
        {"Europe/Berlin", "2026-10-25", "02:59:59", 2, F::Repeated},
        {"Europe/Berlin", "2026-10-25", "03:00", 1, F::Unique},
        {"Europe/London", "2026-01-15", "12:00", 0, F::Unique},
        {"America/New_York", "2026-01-20", "09:00", -5, F::Unique},
        {"America/New_York", "2026-07-04", "09:00", -4, F::Unique},
        {"America/New_York", "2026-03-08", "02:30", -5, F::Skipped},
        {"America/New_York", "2026-11-01", "01:30", -4, F::Repeated},
        // The south: summer time from October to April.
        {"Australia/Sydney", "2026-01-15", "12:00", 11, F::Unique},
        {"Australia/Sydney", "2026-06-15", "12:00", 10, F::Unique},
        {"Australia/Sydney", "2026-10-04", "02:30", 10, F::Skipped},
        {"Australia/Sydney", "2026-04-05", "02:30", 11, F::Repeated},
        {"Asia/Kolkata", "2026-06-15", "12:00", 5.5, F::Unique},
        {"Asia/Kathmandu", "2026-06-15", "12:00", 5.75, F::Unique},
        {"Pacific/Chatham", "2026-01-15", "12:00", 13.75, F::Unique},
        // Before the zone kept a standard time: local mean time.
        {"Europe/Berlin", "1890-06-01", "12:00", (53 * 60 + 28) / 3600.0, F::Unique},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.date + " " + c.time);
        const auto offset = ZoneOffsetAt(c.zone, *ParseDate(c.date), *ParseClockTime(c.time));
        ASSERT_TRUE(offset);
        // Compared with a tolerance of a few rounding steps, since an offset such as 3208 / 3600,
        // about 0.891 hours, has no exact binary form.
        EXPECT_DOUBLE_EQ(offset->Hours, c.hours);
        EXPECT_EQ(offset->Fit, c.fit);
    }
}

TEST(ZoneOffsetAt, UnknownZoneOrDate)
{
    EXPECT_FALSE(ZoneOffsetAt("Mars/Olympus_Mons", {2026, 1, 15}, {12, 0, 0}));
    EXPECT_FALSE(ZoneOffsetAt("", {2026, 1, 15}, {12, 0, 0}));
    // The zone is known here, but 30 February does not exist, so there is no offset either.
    EXPECT_FALSE(ZoneOffsetAt("Europe/Berlin", {2026, 2, 30}, {12, 0, 0}));
}

// Every half hour of a year, in zones of both hemispheres: away from
// the switches the offset is the one Qt converts the local time with, and
// only the two switching days have times that do not fit once.
TEST(ZoneOffsetAt, AgreesWithQtThroughAYear)
{
    for (const char* name : {"Europe/Berlin", "Australia/Sydney", "America/Santiago", "Asia/Tokyo"}) {
        SCOPED_TRACE(name);
        const QTimeZone zone(name);
        std::vector<QDate> switchDays;
        for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(1)) {
            for (int minutes = 0; minutes < 24 * 60; minutes += 30) {
                const ClockTime time{minutes / 60, minutes % 60, 0};
                const auto offset = ZoneOffsetAt(name, {day.year(), day.month(), day.day()}, time);
                ASSERT_TRUE(offset);
                if (offset->Fit != LocalTimeFit::Unique) {
                    // Days come in ascending order, so comparing with the last entry is enough to
                    // count a day once, even when both 02:00 and 02:30 fail to fit.
                    if (switchDays.empty() || switchDays.back() != day)
                        switchDays.push_back(day);
                    // A skipped or repeated time has no single offset to compare with Qt's, so it
                    // is only counted.
                    continue;
                }
                const QDateTime local(day, QTime(time.Hour, time.Minute), zone);
                EXPECT_EQ(offset->Hours * 3600, local.offsetFromUtc()) << day.toString().toStdString() << " " << minutes;
            }
        }
        // Tokyo has no summer time and serves as the counterexample with no switching days.
        EXPECT_EQ(switchDays.size(), std::string(name) == "Asia/Tokyo" ? 0u : 2u);
    }
}

TEST(MeasurementClock, OffsetOfAZoneOrFixed)
{
    // An empty zone name selects the fixed offset, whatever the date.
    EXPECT_EQ(ClockOffsetOn({"", 5.75}, {2026, 7, 10}, {12, 0, 0}), 5.75);
    EXPECT_EQ(ClockOffsetOn({"Europe/Berlin", 0}, {2026, 7, 10}, {12, 0, 0}), 2);
    // An unknown zone gives no offset; it does not fall back on the fixed value 0 beside it.
    EXPECT_FALSE(ClockOffsetOn({"Mars/Olympus_Mons", 0}, {2026, 7, 10}, {12, 0, 0}));
    // Binds the clock into a function of date and time, the form in which MeasureWall takes it
    // below.
    const ClockOffsetAt berlin = ClockOffsets({"Europe/Berlin", 0});
    EXPECT_EQ(berlin({2026, 1, 15}, {12, 0, 0}), 1);
    EXPECT_EQ(berlin({2026, 7, 15}, {12, 0, 0}), 2);
}

TEST(MeasurementClock, SettingAsADocumentKeepsIt)
{
    struct Case {
        const char* text;
        const char* zone;
        double offset;  // NaN: none
    };
    const double none = std::nan("");
    // Blanks around the text are ignored and a decimal comma counts as a point. Text that is
    // neither a known zone nor a number yields an empty zone and a NaN offset.
    const Case cases[] = {
        {"Europe/Berlin", "Europe/Berlin", 0}, {"  Asia/Kathmandu ", "Asia/Kathmandu", 0}, {"2", "", 2},
        {"5,75", "", 5.75},                    {" -3.5", "", -3.5},                         {"summer", "", none},
        {"", "", none},                        {"Mars/Olympus_Mons", "", none},             {"-", "", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MeasurementClock clock = ClockFromSetting(c.text);
        EXPECT_EQ(clock.Zone, c.zone);
        // NaN equals nothing, itself included, so this case needs its own test.
        if (std::isnan(c.offset)) {
            EXPECT_TRUE(std::isnan(clock.FixedOffset));
            EXPECT_EQ(SettingOfClock(clock), "");
        } else {
            EXPECT_EQ(clock.FixedOffset, c.offset);
            // The round trip compares the clocks and not the texts, since "5,75" need not be
            // written back with its comma.
            EXPECT_EQ(ClockFromSetting(SettingOfClock(clock)).Zone, clock.Zone);
            EXPECT_EQ(ClockFromSetting(SettingOfClock(clock)).FixedOffset, clock.FixedOffset);
        }
    }
}

// --- The clock of a measurement ---

constexpr double MunichLatitude = 48.14, MunichLongitude = -11.58;

// A board reading at a clock time in Munich, the sun at the moment the clock
// of `trueOffset` shows; beta from the vector model of the shadow.
ShadowReading BoardReading(const std::string& date, const std::string& time, double trueOffset, double declination)
{
    // The true offset goes into the sun's position but not into the returned reading, so a survey
    // must get it from its clock.
    const auto moment = MomentFromClock(*ParseDate(date), *ParseClockTime(time), trueOffset);
    const SunInSky sun = SunSeenFrom(SunAt(*moment), MunichLatitude, MunichLongitude);
    return {date, time, shadow::BoardAngle(shadow::MakeWall(declination), shadow::SunDirection(sun.Azimuth, sun.RefractedAltitude))};
}

ShadowSurvey MunichBoard()
{
    ShadowSurvey survey;
    survey.Latitude = MunichLatitude;
    // East of Greenwich is negative here.
    survey.Longitude = MunichLongitude;
    survey.UtcOffset = 7;  // replaced by the clock
    survey.Method = ShadowMethod::Board;
    return survey;
}

TEST(SetReadingOffsets, EachReadingTheOffsetOfItsDay)
{
    ShadowSurvey survey = MunichBoard();
    // An impossible date, a winter day, a summer day and an unreadable time.
    survey.Readings = {{"2026-02-30", "10:00", 0}, {"2026-01-15", "11:00", 0}, {"2026-07-10", "11:00", 0},
                       {"2026-07-10", "11h", 0}};
    survey.Readings[2].UtcOffset = 9;  // from an earlier clock, replaced
    SetReadingOffsets(survey, {"Europe/Berlin", 0});
    EXPECT_FALSE(survey.Readings[0].UtcOffset);
    EXPECT_EQ(survey.Readings[1].UtcOffset, 1);
    EXPECT_EQ(survey.Readings[2].UtcOffset, 2);
    EXPECT_FALSE(survey.Readings[3].UtcOffset);
    // The reading of 30 February is passed over, so January's 1 is taken and not July's 2.
    EXPECT_EQ(survey.UtcOffset, 1) << "the first dated reading's";

    // A fixed offset is stored once for the survey, and the 1 and 2 left on the readings by the
    // previous call must be cleared.
    SetReadingOffsets(survey, {"", 2});
    EXPECT_EQ(survey.UtcOffset, 2);
    for (const ShadowReading& reading : survey.Readings)
        EXPECT_FALSE(reading.UtcOffset);

    // Equal shadows need no time: the offset of the day.
    ShadowSurvey shadows = MunichBoard();
    shadows.Method = ShadowMethod::EqualShadows;
    shadows.Readings = {{"2026-07-10", "", -50, -80, "", 50, -80}};
    SetReadingOffsets(shadows, {"Europe/Berlin", 0});
    EXPECT_EQ(shadows.Readings[0].UtcOffset, 2);
}

// Readings on both sides of the switch to summer time, entered with the
// zone, agree; with the winter offset typed, those after the switch do not.
TEST(SetReadingOffsets, ReadingsAcrossTheSwitchAgree)
{
    ShadowSurvey survey = MunichBoard();
    // The same clock times on both days, but those of 29 March lie an hour earlier in UTC: 11:00
    // is 10:00 UTC on the 28th and 9:00 UTC on the 29th.
    for (const char* time : {"11:00", "12:30", "14:00"}) {
        survey.Readings.push_back(BoardReading("2026-03-28", time, 1, -15));
        survey.Readings.push_back(BoardReading("2026-03-29", time, 2, -15));
    }
    SetReadingOffsets(survey, {"Europe/Berlin", 0});
    WallMeasurement m = MeasureWall(survey);
    EXPECT_EQ(m.UsedCount, 6);
    EXPECT_NEAR(*m.Declination, -15, 0.01);
    EXPECT_LT(*m.DeclinationSpread, 0.01);

    SetReadingOffsets(survey, {"", 1});
    m = MeasureWall(survey);
    // With offset 1 the later readings are placed an hour too late. The measurement may respond by
    // dropping readings or by a wide spread, and either passes.
    EXPECT_TRUE(m.UsedCount < 6 || *m.DeclinationSpread > 1);
}

// Read the other way round a date in May becomes one in November: the zone
// gives it its winter offset, and the readings agree.
TEST(SetReadingOffsets, TheHintAsksTheZoneForASwappedDate)
{
    ShadowSurvey survey = MunichBoard();
    for (const char* time : {"10:00", "11:00", "12:00", "13:00", "14:00"}) {
        ShadowReading reading = BoardReading("2026-11-05", time, 1, 20);
        // The shadow stays that of 5 November while the date now has day and month exchanged.
        reading.Date = "2026-05-11";
        survey.Readings.push_back(reading);
    }
    const MeasurementClock clock{"Europe/Berlin", 0};
    SetReadingOffsets(survey, clock);
    // The readings now carry May's offset of 2. Passing the clock as a function lets the hint ask
    // for November's 1 when it tries the swapped date, which the declination of 20 depends on.
    const WallMeasurement m = MeasureWall(survey, ClockOffsets(clock));
    ASSERT_TRUE(m.Hint);
    EXPECT_EQ(m.Hint->Kind, HintKind::SwappedDates);
    EXPECT_EQ(m.Hint->SwappedDate, "2026-11-05");
    EXPECT_NEAR(m.Hint->Declination, 20, 0.01);
    EXPECT_EQ(m.Hint->UsedCount, 5);
}

} // namespace
