// Speed of the two computations of the hour-line page.
#include "core/dial_parameters.h"
#include "hour_angles/dial_angles.h"
#include "hour_angles/sun_on_dial.h"

#include <benchmark/benchmark.h>

namespace {

// Hours 1 to 23 every 10 minutes: 138 lines, the whole table.
void FullTable(benchmark::State& state, DialType type)
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), type, 1, 23);
    dial.IntervalIndex = 3;
    for (auto _ : state) {
        DialAngleSet set = ComputeDialAngles(dial);
        benchmark::DoNotOptimize(set);
    }
    state.SetItemsProcessed(state.iterations() * 138);
}

void BM_ComputeDialAngles_Vertical(benchmark::State& state) { FullTable(state, DialType::Vertical); }
void BM_ComputeDialAngles_Inclining(benchmark::State& state) { FullTable(state, DialType::Inclining); }

// The start-up dial: vertical, latitude 47.25, declination -26.
void BM_SunOnDial_StartUp(benchmark::State& state)
{
    const TDialData start = DefaultDialData();
    for (auto _ : state) {
        SunOnDialResult result = SunOnDial(start.Latitude, start.Declination, 90);
        benchmark::DoNotOptimize(result);
    }
}

} // namespace

BENCHMARK(BM_ComputeDialAngles_Vertical);
BENCHMARK(BM_ComputeDialAngles_Inclining);
BENCHMARK(BM_SunOnDial_StartUp);
