// The drawing window's section "In the sun": the shadow of the drawn dial
// at a moment of a clock (a date, a clock time and the clock's time zone),
// a slider over the day's light on the face, the day or the year played,
// the check of a made dial by the clock, and the button of the year's
// chart. The moment and its clock are the window's: a document keeps the
// dial, not the afternoon it was looked at.
#pragma once

#include "clock/measurement_clock.h"
#include "gui/hour_lines/sheet_shadow.h"
#include "hour_angles/clock_check.h"
#include "hour_angles/dial_shadow.h"

#include <QGroupBox>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;
class SunChartWindow;

class ShadowSection : public QGroupBox {
public:
    explicit ShadowSection(QWidget* parent);

    // The drawing and its sheet after every redraw (the language too may
    // have changed); both outlive the next call.
    void SetDrawing(const DialDrawing* drawing, const DialSheet* sheet);
    void Relabel();
    // Called whenever what is drawn over the sheet changes.
    void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

    // What is drawn over the sheet now: nothing with the shadow off.
    const SheetShadow& OnSheet() const { return onSheet_; }
    // The shadow goes into the print, PDF and SVG.
    bool InPrint() const;
    // The shadow laid on another sheet of the same drawing (the printed one).
    SheetShadow LaidOn(const DialSheet& sheet) const;

    // One frame of the played day or year; the timer calls it.
    void PlayStep();
    bool Playing() const;

    void DateExit();
    void TimeExit();
    void ZoneExit();
    void NowClick();
    void PlayClick();
    void SliderMoved(int position);
    void CheckAddClick();
    void CheckClearClick();
    void SunChartClick();

private:
    struct Reading {
        ClockReading Clock;
        QString When;  // date and time as typed
        QString Line;  // the line's label
    };

    void Build();
    void Connect();
    void SetTexts();
    void SetToolTips();
    void ShowMoment();
    void FillLines();
    // The moment from the typed date, time and clock; the day's light.
    void TakeTypedMoment();
    void FindDayLight();
    void MoveTo(double utc);
    void LayOut();
    void StopPlay();
    void ShowState();
    void ShowCheck();
    double OffsetAtUtc(double utc) const;
    QStringList TimeLines() const;
    QString ClockText(double utc) const;
    void Refused(int messageRow, const QString& field, const QString& typed, const QString& kept);

    const DialDrawing* drawing_ = nullptr;
    const DialSheet* sheet_ = nullptr;
    std::function<void()> changed_;
    bool showing_ = false;

    // The moment as typed, and the one shown (the slider and the played
    // day move it within the day).
    CalendarDate date_{};
    ClockTime time_{};
    MeasurementClock clock_{};
    LocalTimeFit fit_ = LocalTimeFit::Unique;
    double utc_ = 0;
    std::optional<DialShadow> shadow_;
    SheetShadow onSheet_;
    // The day's light on the face, UTC Julian dates; none when the sun
    // does not reach the face that day.
    std::vector<UtcSpan> dayLight_;
    // The nodus's path while playing, in pieces.
    std::vector<Polyline> track_;
    int playFrame_ = 0;
    bool playPieceOpen_ = false;
    bool playingYear_ = false;

    std::vector<Reading> readings_;

    QCheckBox *ShadowOn = nullptr, *ShadowPrint = nullptr, *PlayYear = nullptr;
    QPushButton *SunChartButton = nullptr, *NowButton = nullptr, *PlayButton = nullptr, *CheckAdd = nullptr,
                *CheckClear = nullptr;
    QWidget* Body = nullptr;
    QLabel *DateLabel = nullptr, *TimeLabel = nullptr, *ZoneLabel = nullptr, *StateLabel = nullptr,
           *CheckHeading = nullptr, *CheckLineLabel = nullptr, *CheckTimeLabel = nullptr;
    QLineEdit *Date = nullptr, *Time = nullptr, *CheckTime = nullptr;
    QComboBox *Zone = nullptr, *CheckLine = nullptr;
    QSlider* Slider = nullptr;
    QPlainTextEdit* CheckResult = nullptr;
    QTimer* Timer = nullptr;
    QPointer<SunChartWindow> Chart;
};
