// Speed of the two computations of the hour-line page.
#include "core/dial_state.h"
#include "hour_angles/dial_angles.h"
#include "hour_angles/sun_on_dial.h"

#include <benchmark/benchmark.h>

namespace {

// Hours 1 to 23 every 10 minutes: 138 lines, the whole table.
void FullTable(benchmark::State& state, char type)
{
    InitialiseDefaults();
    DialType = type;
    StartHour = 1;
    EndHour = 23;
    DialData.IntervalIndex = 3;
    for (auto _ : state) {
        DialAngleSet set = ComputeDialAngles();
        benchmark::DoNotOptimize(set);
    }
    state.SetItemsProcessed(state.iterations() * 138);
}

void BM_ComputeDialAngles_Vertical(benchmark::State& state) { FullTable(state, 'v'); }
void BM_ComputeDialAngles_Inclining(benchmark::State& state) { FullTable(state, 'i'); }

// The start-up dial: vertical, latitude 47.25, declination -26.
void BM_SunOnDial_StartUp(benchmark::State& state)
{
    InitialiseDefaults();
    for (auto _ : state) {
        SunOnDial(DialData.Latitude, DialData.Declination, 90);
        benchmark::DoNotOptimize(SunOnDialText);
    }
}

} // namespace

BENCHMARK(BM_ComputeDialAngles_Vertical);
BENCHMARK(BM_ComputeDialAngles_Inclining);
BENCHMARK(BM_SunOnDial_StartUp);
