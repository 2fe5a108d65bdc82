// Speed of the sun for a dial drawing: the hour curves (analemmas) of every
// clock hour need the sun on every day of the year; and of the wall
// measurement, with and without the search for a hint.
#include "sun/sun_position.h"
#include "sun/sun_year.h"
#include "sun/wall_declination.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double ZoneMeridian = -15;  // Central European time
constexpr double LongitudeFromZone = -11.4 - ZoneMeridian;

// Everything a drawing of 24 hour curves sampled daily needs, table included:
// the goal is well under 20 ms.
void BM_YearOfHourCurves(benchmark::State& state)
{
    for (auto _ : state) {
        const SunYear year(2026);
        double sum = 0;
        for (int day = 1; day <= 366; ++day)
            for (int hour = 0; hour < 24; ++hour) {
                const DialSun sun = year.At(std::min(day, year.DayCount()), hour, ZoneMeridian);
                sum += sun.Declination + HourAngleAtClock(hour, LongitudeFromZone, sun.EquationOfTime);
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 366 * 24);
}

// The table alone: the full computation every 4 days and the sign entries.
void BM_SunYearTable(benchmark::State& state)
{
    for (auto _ : state) {
        SunYear year(2026);
        benchmark::DoNotOptimize(year);
    }
}

// One interpolated query.
void BM_SunYearQuery(benchmark::State& state)
{
    const SunYear year(2026);
    double clock = 0;
    for (auto _ : state) {
        clock = clock > 24 ? 0 : clock + 0.37;
        benchmark::DoNotOptimize(year.At(200, clock, ZoneMeridian));
    }
}

// One full computation, for comparison: 366 x 24 of these would take
// about 0.7 s.
void BM_SunAtFull(benchmark::State& state)
{
    const auto moment = MomentFromClock({2026, 7, 10}, {14, 30, 0}, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(SunAt(*moment));
}

// A wall measured from 12 board readings that agree.
void BM_MeasureWall(benchmark::State& state)
{
    ShadowSurvey survey;
    survey.Latitude = 48.14;
    survey.Longitude = -11.58;
    survey.UtcOffset = 2;
    for (int hour = 8; hour < 20; ++hour) {
        const auto moment = MomentFromClock({2026, 7, 10}, {hour, 0, 0}, 2);
        const double azimuth = SunSeenFrom(SunAt(*moment), survey.Latitude, survey.Longitude).Azimuth;
        survey.Readings.push_back({"2026-07-10", std::to_string(hour) + ":00", azimuth + 20});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasureWall(survey));
}

// Twelve board readings of a wall made in summer time and typed with the
// winter offset: they disagree, and the hint tries 30 other readings of the
// clock and the dates. Run on every edit of the window's table.
void BM_MeasureWallLookingForAHint(benchmark::State& state)
{
    ShadowSurvey survey;
    survey.Latitude = 48.14;
    survey.Longitude = -11.58;
    survey.UtcOffset = 1;
    for (int hour = 8; hour < 20; ++hour) {
        const auto moment = MomentFromClock({2026, 7, 10}, {hour, 0, 0}, 2);
        const double azimuth = SunSeenFrom(SunAt(*moment), survey.Latitude, survey.Longitude).Azimuth;
        survey.Readings.push_back({"2026-07-10", std::to_string(hour) + ":00", azimuth + 20});
    }
    bool hinted = false;
    for (auto _ : state) {
        const WallMeasurement m = MeasureWall(survey);
        hinted = m.Hint.has_value();
        benchmark::DoNotOptimize(m);
    }
    state.counters["hint"] = hinted;
}

// Twelve pairs of equal shadows with their clock times.
void BM_MeasureEqualShadows(benchmark::State& state)
{
    ShadowSurvey survey;
    survey.Latitude = 48.14;
    survey.Longitude = -11.58;
    survey.UtcOffset = 1;
    survey.Method = ShadowMethod::EqualShadows;
    for (int i = 0; i < 12; ++i)
        survey.Readings.push_back({"2026-03-20", "10:00", 70.7, -70.7, "14:24", -70.7, -70.7});
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasureWall(survey));
}

} // namespace

BENCHMARK(BM_YearOfHourCurves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SunYearTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SunYearQuery);
BENCHMARK(BM_SunAtFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureWall)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureWallLookingForAHint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureEqualShadows)->Unit(benchmark::kMicrosecond);
