// The dial in the sun: what the drawing window computes for each frame
// while the day or the year plays (the shadow at a new moment), what it
// computes when the date changes (the day's first and last light for the
// slider) and when the dial changes (the year's chart). The face is the
// heaviest drawing's: 600 x 450 mm with a figure-eight for every hour of
// the day in local mean time. Goal for the whole redraw of a frame: under
// 16 ms.
#include "hour_angles/dial_geometry.h"
#include "hour_angles/dial_shadow.h"
#include "hour_angles/sun_chart.h"
#include "sun/sun_position.h"
#include "sun/sun_year.h"

#include <benchmark/benchmark.h>

namespace {

DialDrawing MeanTimeDrawing(DialType type, double declination)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), type, 0, 23);
    dial.Declination = declination;
    dial.Inclination = 90;
    DrawingOptions options;
    options.FaceWidth = 600;
    options.FaceHeight = 450;
    options.Calendar.Time = DrawingTime::LocalMean;
    options.Calendar.Analemma = AnalemmaPart::Whole;
    options.Calendar.Year = 2026;
    return BuildDialDrawing(dial, options);
}

double June21() { return *UtcJulianDate({2026, 6, 21}, {0, 0, 0}); }

// The day played in ten seconds at 60 frames: a new moment every 2.4
// minutes of the day.
void ShadowOfEachFrame(benchmark::State& state, const DialDrawing& drawing)
{
    const double frameStep = 1.0 / 600;
    double utc = June21();
    int lit = 0;
    for (auto _ : state) {
        const auto shadow = ShadowAt(drawing, utc, 2);
        lit += shadow && shadow->Light == FaceLight::OnFace;
        benchmark::DoNotOptimize(shadow);
        utc += frameStep;
        if (utc > June21() + 1)
            utc = June21();
    }
    state.counters["lit_share"] = static_cast<double>(lit) / static_cast<double>(state.iterations());
}

void BM_ShadowAtANewMoment_Vertical(benchmark::State& state)
{
    ShadowOfEachFrame(state, MeanTimeDrawing(DialType::Vertical, -26));
}

void BM_ShadowAtANewMoment_Horizontal(benchmark::State& state)
{
    ShadowOfEachFrame(state, MeanTimeDrawing(DialType::Horizontal, 0));
}

// A new date on the slider: the day's spans of sun on the face.
void BM_DaysLightForTheSlider(benchmark::State& state)
{
    const DialDrawing drawing = MeanTimeDrawing(DialType::Vertical, -26);
    double day = June21();
    for (auto _ : state) {
        auto spans = LightBetween(drawing, day, day + 1);
        benchmark::DoNotOptimize(spans);
        day += 1;
    }
}

// The chart of the year, with the year's sun the window keeps.
void BM_SunChartOfTheYear(benchmark::State& state)
{
    const DialDrawing drawing = MeanTimeDrawing(DialType::Vertical, -26);
    const SunYear sun(2026);
    for (auto _ : state) {
        SunChart chart = BuildSunChart(drawing, &sun);
        benchmark::DoNotOptimize(chart);
    }
}

} // namespace

BENCHMARK(BM_ShadowAtANewMoment_Vertical)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ShadowAtANewMoment_Horizontal)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DaysLightForTheSlider)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SunChartOfTheYear)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
