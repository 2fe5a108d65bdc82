// Speed of the fit of a vertical dial to many measured hour lines: the
// whole calculation of the page, from the starts over pairs and triples and
// the fits that leave each line out in turn to the covariance and the marks;
// and the same from lines marked on a photo.
#include "reconstruction/many_lines_fit.h"
#include "reconstruction/photo_rectification.h"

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

// A photo of a 900 x 700 mm frame seen at an angle, with the lines 7 to 18
// of the same dial, five points each, marked up to 0.7 pixels off.
PhotoMarks MarkedPhoto()
{
    PhotoMarks marks;
    marks.Photo = {4000, 3000};
    marks.Rectangle = {{{1100, 700}, {2900, 820}, {2850, 2300}, {1150, 2250}}, 900, 700};
    const Rectification mapping = RectifyPhoto(marks.Photo, marks.Rectangle);
    const WallPoint s{450, 200};
    marks.S = PhotoPointOf(mapping, s).value_or(PhotoPoint{});
    for (int k = 0; k < 12; ++k) {
        const double t = 7 + k;
        const double a = ModelLineAngle(t, -12.5, 47.99, 7.15) * 3.141592653589793 / 180;
        MarkedHourLine line{t, {}, true};
        for (int j = 0; j < 5; ++j) {
            const double r = 60 + 90 * j;
            PhotoPoint p = PhotoPointOf(mapping, {s.X + r * std::sin(a), s.Y + r * std::cos(a)}).value_or(PhotoPoint{});
            p.X += 0.7 * std::sin(3.1 * k + j);
            p.Y += 0.7 * std::cos(1.7 * k + 2 * j);
            line.Points.push_back(p);
        }
        marks.Lines.push_back(line);
    }
    return marks;
}

// From the marks to the fitted dial with the corners' part of its
// uncertainty, which rectifies the photo eight times more.
void BM_ReconstructFromPhoto_12Lines(benchmark::State& state)
{
    const PhotoMarks marks = MarkedPhoto();
    if (ReconstructFromPhoto(marks, true).Measurement.Problem.Error != PhotoError::None) {
        state.SkipWithError("the marks have a problem");
        return;
    }
    for (auto _ : state) {
        PhotoReconstruction reconstruction = ReconstructFromPhoto(marks, true);
        benchmark::DoNotOptimize(reconstruction);
    }
}

void BM_FitManyLines_24_WithCorrection(benchmark::State& state) { BM_FitManyLines(state, true); }
void BM_FitManyLines_24_LocalTime(benchmark::State& state) { BM_FitManyLines(state, false); }

} // namespace

BENCHMARK(BM_FitManyLines_24_WithCorrection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitManyLines_24_LocalTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReconstructFromPhoto_12Lines)->Unit(benchmark::kMicrosecond);
