// What the drawing window does on every recalculation of the page: the
// drawing built and laid out on its sheet. The heaviest choice: a figure-
// eight for every hour of the day over the whole year, the zodiac lines and
// a date of the user's; goal under 50 ms. The year's sun is built anew when
// the year changes (first argument 0) and kept by the window otherwise (1).
// Then the count of sheets a 10 x 10 m wall takes at full size on A4, which
// the window asks for before the print, and the print's own work for them
// on a canvas that draws nothing.
#include "gui/hour_lines/dial_sheet.h"
#include "gui/hour_lines/sheet_dxf.h"
#include "printing/canvas.h"
#include "hour_angles/dial_geometry.h"
#include "sun/sun_year.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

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

// The start-up dial on a 10 x 10 m face, as printed.
DialSheet TenMetreWall()
{
    DrawingOptions options;
    options.FaceWidth = 10000;
    options.FaceHeight = 10000;
    return BuildDialSheet(BuildDialDrawing(EveryHour(DialType::Vertical, -26), options), false);
}

// A4 less 10 mm margins, page units.
constexpr int A4Width = 1900, A4Height = 2770;

void BM_SheetCountTenMetreWall(benchmark::State& state)
{
    const DialSheet sheet = TenMetreWall();
    int sheets = 0;
    for (auto _ : state) {
        sheets = SheetCount(sheet, A4Width, A4Height);
        benchmark::DoNotOptimize(sheets);
    }
    state.counters["sheets"] = sheets;
}

class NullCanvas : public PrintCanvas {
public:
    void SetFont(const std::string&, bool, bool, int) override {}
    void SetBrushClear() override {}
    void SetPenBlack() override {}
    void TextOut(int, int, const std::string&) override {}
    int TextWidth(const std::string& text) override { return static_cast<int>(text.size()) * 20; }
    int TextHeight(const std::string&) override { return 35; }
    void Rectangle(int, int, int, int) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Polyline(const std::vector<PagePoint>& points) override { Points += points.size(); }
    void NewPage() override {}
    void EndJob() override {}
    int PageWidth() const override { return A4Width; }
    int PageHeight() const override { return A4Height; }
    std::size_t Points = 0;
};

void BM_PrintTenMetreWallOnNothing(benchmark::State& state)
{
    const DialSheet sheet = TenMetreWall();
    std::size_t points = 0;
    for (auto _ : state) {
        NullCanvas canvas;
        PrintSheetTiled(canvas, sheet);
        points = canvas.Points;
    }
    state.counters["points handed to the canvas"] = static_cast<double>(points);
}

// The files the window saves, of the heaviest sheet and of the 10 m wall:
// each one page, written in one go.
DialSheet HeaviestSheet()
{
    return BuildDialSheet(BuildDialDrawing(EveryHour(DialType::Vertical, -26), Heaviest()));
}

template <bool (*Save)(const DialSheet&, const QString&)>
void SaveFile(benchmark::State& state, const DialSheet& sheet, const char* suffix)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("sheet.") + suffix);
    for (auto _ : state)
        benchmark::DoNotOptimize(Save(sheet, name));
}

void BM_SaveHeaviestPdf(benchmark::State& state) { SaveFile<SaveSheetPdf>(state, HeaviestSheet(), "pdf"); }
void BM_SaveHeaviestSvg(benchmark::State& state) { SaveFile<SaveSheetSvg>(state, HeaviestSheet(), "svg"); }
void BM_SaveHeaviestDxf(benchmark::State& state) { SaveFile<SaveSheetDxf>(state, HeaviestSheet(), "dxf"); }
void BM_SaveTenMetreWallPdf(benchmark::State& state) { SaveFile<SaveSheetPdf>(state, TenMetreWall(), "pdf"); }
void BM_SaveTenMetreWallSvg(benchmark::State& state) { SaveFile<SaveSheetSvg>(state, TenMetreWall(), "svg"); }
void BM_SaveTenMetreWallDxf(benchmark::State& state) { SaveFile<SaveSheetDxf>(state, TenMetreWall(), "dxf"); }

} // namespace

BENCHMARK(BM_SaveHeaviestPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveHeaviestSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveHeaviestDxf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTenMetreWallPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveTenMetreWallSvg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveTenMetreWallDxf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HorizontalEveryHourFigureEights)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_VerticalEveryHourFigureEights)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ApparentTimeSheet)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SheetCountTenMetreWall)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrintTenMetreWallOnNothing)->Unit(benchmark::kMillisecond)->Iterations(1);
