// The dial in the sun, frame by frame as the drawing window plays it: the
// whole redraw for a new moment (the shadow computed, laid on the sheet,
// the section's fields and slider moved, and the view repainted) on a
// 600 x 450 mm face with a figure-eight for every hour of the day. Goal:
// under 16 ms a frame, so that the day plays smoothly. The view keeps the
// static sheet painted in a pixmap (1); painted anew each frame (0) for
// comparison. The day played, and the year at one hour, whose figure-eight
// grows by a point a frame.
#include "gui/hour_lines/dial_drawing_window.h"
#include "gui/hour_lines/shadow_section.h"
#include "session/dial_session.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

DialParameters EveryHourWall()
{
    DialParameters dial = MakeDialParameters(DefaultDialData(), DialType::Vertical, 0, 23);
    dial.Declination = -26;
    dial.Inclination = 90;
    return dial;
}

DrawingOptions MeanTimeFace()
{
    DrawingOptions options;
    options.FaceWidth = 600;
    options.FaceHeight = 450;
    options.FootCentred = false;
    options.Foot = {300, 380};
    options.Calendar.Time = DrawingTime::LocalMean;
    options.Calendar.Analemma = AnalemmaPart::Whole;
    options.Calendar.Year = 2026;
    return options;
}

void Type(QWidget& window, const char* name, const QString& text)
{
    auto* field = window.findChild<QLineEdit*>(name);
    field->setText(text);
    emit field->editingFinished();
}

void PlayFrames(benchmark::State& state, bool year)
{
    const bool cached = state.range(0) != 0;
    DialSession session;
    DialDrawingWindow window(session);
    window.SetDial(EveryHourWall());
    window.SetOptions(MeanTimeFace());
    window.resize(1180, 820);
    window.show();
    QApplication::processEvents();
    window.findChild<QCheckBox*>("DrawShadowOn")->setChecked(true);
    window.findChild<QCheckBox*>("DrawShadowPlayYear")->setChecked(year);
    auto* zone = window.findChild<QComboBox*>("DrawShadowZone");
    zone->setEditText("Europe/Berlin");
    emit zone->lineEdit()->editingFinished();
    Type(window, "DrawShadowDate", "2026-06-21");
    Type(window, "DrawShadowTime", "11:00");
    auto* section = window.findChild<ShadowSection*>("DrawShadowSection");
    auto* view = window.findChild<DialView*>("DrawView");
    QApplication::processEvents();
    section->PlayClick();
    int lit = 0;
    for (auto _ : state) {
        if (!section->Playing()) {
            state.PauseTiming();
            Type(window, "DrawShadowDate", "2026-06-21");
            section->PlayClick();
            state.ResumeTiming();
        }
        section->PlayStep();
        if (!cached)
            view->SetSheet(&window.Sheet());
        view->repaint();
        lit += window.ShadowOnSheet().Lit;
    }
    state.counters["lit_share"] = static_cast<double>(lit) / static_cast<double>(state.iterations());
    state.counters["view_px"] = view->width() * view->height();
}

void BM_PlayedDayFrame(benchmark::State& state) { PlayFrames(state, false); }
void BM_PlayedYearFrame(benchmark::State& state) { PlayFrames(state, true); }

} // namespace

BENCHMARK(BM_PlayedDayFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayedYearFrame)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
