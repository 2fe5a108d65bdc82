// What the drawing window does on every recalculation of the page: the
// drawing built and laid out on its sheet. The heaviest choice: a figure-
// eight for every hour of the day over the whole year, the zodiac lines and
// a date of the user's; goal under 50 ms. The year's sun is built anew when
// the year changes (first argument 0) and kept by the window otherwise (1).
#include "gui/hour_lines/dial_sheet.h"
#include "hour_angles/dial_geometry.h"
#include "sun/sun_year.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

DialParameters EveryHour(DialType type, double declination)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), type, 0, 23);
    dial.Declination = declination;
    dial.Inclination = 90;
    return dial;
}

DrawingOptions Heaviest()
{
    DrawingOptions options;
    options.FaceWidth = 600;
    options.FaceHeight = 450;
    options.Calendar.Time = DrawingTime::Zone;
    options.Calendar.Analemma = AnalemmaPart::Whole;
    options.Calendar.SummerTime = true;
    options.Calendar.DateLines = DateLineSet::Zodiac;
    options.Calendar.CustomDateOn = true;
    options.Calendar.CustomMonth = 8;
    options.Calendar.CustomDay = 15;
    options.Calendar.Year = 2026;
    return options;
}

void RebuildSheet(benchmark::State& state, const DialParameters& dial, const DrawingOptions& options)
{
    const bool keepSun = state.range(0) != 0;
    const SunYear kept(options.Calendar.Year);
    std::size_t strokes = 0;
    for (auto _ : state) {
        std::unique_ptr<SunYear> fresh;
        if (!keepSun)
            fresh = std::make_unique<SunYear>(options.Calendar.Year);
        const DialDrawing drawing = BuildDialDrawing(dial, options, keepSun ? &kept : fresh.get());
        const DialSheet sheet = BuildDialSheet(drawing);
        strokes = sheet.Strokes.size();
        benchmark::DoNotOptimize(strokes);
    }
    state.counters["strokes"] = static_cast<double>(strokes);
}

void BM_HorizontalEveryHourFigureEights(benchmark::State& state)
{
    RebuildSheet(state, EveryHour(DialType::Horizontal, 0), Heaviest());
}

void BM_VerticalEveryHourFigureEights(benchmark::State& state)
{
    RebuildSheet(state, EveryHour(DialType::Vertical, -26), Heaviest());
}

// Today's drawing, for comparison: straight lines, solstices and equinoxes.
void BM_ApparentTimeSheet(benchmark::State& state)
{
    DrawingOptions options;
    options.FaceWidth = 600;
    options.FaceHeight = 450;
    RebuildSheet(state, EveryHour(DialType::Vertical, -26), options);
}

} // namespace

BENCHMARK(BM_HorizontalEveryHourFigureEights)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_VerticalEveryHourFigureEights)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ApparentTimeSheet)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
