// What a user waits for on the hour-line page: from a field losing the
// focus to the table written, for the largest table (hours 1 to 23 every
// 10 minutes, 138 lines), with the two computations alone beside it.
#include "app/form1.h"
#include "app/messages.h"
#include "app/widgets.h"
#include "core/dial_state.h"
#include "hour_angles/dial_angles.h"
#include "hour_angles/sun_on_dial.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

void LargestTable()
{
    InitialiseDefaults();
    StartHour = 1;
    EndHour = 23;
    DialData.IntervalIndex = 3;
}

void BM_FieldLeftToTableWritten(benchmark::State& state)
{
    LargestTable();
    SetMessageDisplay([](const std::string&, const std::string&, MsgIcon) {});
    TForm1 form;
    form.show();
    form.PanB3->setCurrentWidget(form.TabM4);
    QApplication::processEvents();
    for (auto _ : state) {
        form.EdDekl->setText("-26");
        form.EdExit4(form.EdDekl);
        // Let the grid lay out and paint what changed, as the user sees it.
        form.StrGrWinkel->repaint();
    }
    if (form.StrGrWinkel->Cell(9, 46) != "23:50")
        state.SkipWithError("the table was not written");
}

void BM_ComputeDialAngles(benchmark::State& state)
{
    LargestTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeDialAngles());
}

void BM_SunOnDial(benchmark::State& state)
{
    LargestTable();
    for (auto _ : state) {
        SunOnDial(DialData.Latitude, DialData.Declination, 90);
        benchmark::DoNotOptimize(SunOnDialText);
    }
}

} // namespace

BENCHMARK(BM_FieldLeftToTableWritten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ComputeDialAngles)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SunOnDial)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
