// What a user waits for on the hour-line page: from a field losing the
// focus to the table written, for the largest table (hours 1 to 23 every
// 10 minutes, 138 lines), with the two computations and the check for
// unsaved changes alone beside it.
#include "tests/support/window_parts.h"
#include "gui/shared/messages.h"
#include "gui/shared/widgets.h"
#include "core/dial_parameters.h"
#include "hour_angles/dial_angles.h"
#include "hour_angles/sun_on_dial.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

DialParameters LargestTable()
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), DefaultDialType, 1, 23);
    dial.IntervalIndex = 3;
    return dial;
}

void BM_FieldLeftToTableWritten(benchmark::State& state)
{
    SetMessageDisplay([](const std::string&, const std::string&, MsgIcon) {});
    TForm1 form;
    form.Session().SetStartHour(1);
    form.Session().SetEndHour(23);
    form.Session().SetIntervalIndex(3);
    form.show();
    Control<QTabWidget>(form, "PanB3")->setCurrentWidget(form.TabM4);
    QApplication::processEvents();
    // Found once, outside the timed loop.
    QLineEdit* declination = Control<QLineEdit>(form, "EdDekl");
    StringGrid* table = Control<StringGrid>(form, "StrGrWinkel");
    for (auto _ : state) {
        declination->setText("-26");
        form.TabM4->EdExit4(declination);
        // Let the grid lay out and paint what changed, as the user sees it.
        table->repaint();
    }
    if (table->Cell(9, 46) != "23:50")
        state.SkipWithError("the table was not written");
}

// The comparison of every part's inputs with the saved document that each
// change of an input runs for the title's mark.
void BM_UnsavedChangesCompared(benchmark::State& state)
{
    SetMessageDisplay([](const std::string&, const std::string&, MsgIcon) {});
    TForm1 form;
    QLineEdit* declination = Control<QLineEdit>(form, "EdDekl");
    declination->setText("-20");
    form.TabM4->EdExit4(declination);
    for (auto _ : state)
        benchmark::DoNotOptimize(form.Documents->HasUnsavedChanges());
    if (!form.Documents->HasUnsavedChanges())
        state.SkipWithError("the change was not seen");
}

void BM_ComputeDialAngles(benchmark::State& state)
{
    const DialParameters dial = LargestTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeDialAngles(dial));
}

void BM_SunOnDial(benchmark::State& state)
{
    const DialParameters dial = LargestTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(SunOnDial(dial.Latitude, dial.Declination, 90));
}

} // namespace

BENCHMARK(BM_FieldLeftToTableWritten)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UnsavedChangesCompared)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ComputeDialAngles)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SunOnDial)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
