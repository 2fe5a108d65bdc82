// Speed of the fit of a vertical dial to many measured hour lines: the
// whole calculation of the page, from the starts over pairs and triples and
// the fits that leave each line out in turn to the covariance and the marks.
#include "reconstruction/many_lines_fit.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// 24 lines, 6:00 to 17:30 every half hour, of a zone-time dial at latitude
// 47.99, deviation -12.5, L = 7.15, read with errors of a few tenths and
// one line 2.5 degrees off.
std::vector<FitLine> MeasuredLines()
{
    std::vector<FitLine> lines;
    for (int k = 0; k < 24; ++k) {
        const double t = 6 + 0.5 * k;
        const double error = 0.2 * std::sin(2.7 * k) + (k == 17 ? 2.5 : 0.0);
        lines.push_back({t, ModelLineAngle(t, -12.5, 47.99, 7.15) + error, true});
    }
    return lines;
}

void BM_FitManyLines(benchmark::State& state, bool withCorrection)
{
    const std::vector<FitLine> lines = MeasuredLines();
    for (auto _ : state) {
        ManyLinesFit fit = FitManyLines(lines, withCorrection);
        benchmark::DoNotOptimize(fit);
    }
}

void BM_FitManyLines_24_WithCorrection(benchmark::State& state) { BM_FitManyLines(state, true); }
void BM_FitManyLines_24_LocalTime(benchmark::State& state) { BM_FitManyLines(state, false); }

} // namespace

BENCHMARK(BM_FitManyLines_24_WithCorrection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitManyLines_24_LocalTime)->Unit(benchmark::kMicrosecond);
