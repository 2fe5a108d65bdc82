/*
 * Moves the sun's shadow over a dial drawing to a chosen moment, plays it through a day or a year,
 * and compares clock readings with the dial. A changed date, time, clock or drawing goes through
 * ShowMoment, TakeTypedMoment and MoveTo, which find the moment in UTC, the day's light and the
 * shadow; LayOut then puts the shadow on the sheet and calls changed_. The slider and the day's
 * play enter at MoveTo, since the day stays the same. While showing_ is set, the code itself is
 * filling the fields and their handlers are skipped.
 */
#include "gui/hour_lines/shadow_section.h"

#include "gui/hour_lines/sun_chart_window.h"
#include "gui/shared/messages.h"
#include "session/number_reader.h"
#include "sun/date_time_text.h"
#include "text/shadow_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString Tr(int row) { return QString::fromStdString(TextOf(ShadowTexts, row)); }

// About ten seconds for the day, and for the year at its hour.
constexpr int DayFrames = 250;
constexpr int DayFrameMs = 40;
constexpr int YearFrames = 365;
constexpr int YearFrameMs = 27;
constexpr int SliderSteps = 1000;
constexpr double UnixEpochJd = 2440587.5;
constexpr double SecondsPerDay = 86400;
// The offsets a clock may have, hours.
const NumberRange OffsetRange = Between(-14, 14);
constexpr std::size_t MostReadings = 50;

// For 2440588.0 the difference is 0.5 day, which gives 43200000 ms and so 12:00 UTC on 1970-01-01,
// as Qt counts from the start of that day.
QDateTime UtcDateTime(double utc)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround((utc - UnixEpochJd) * SecondsPerDay * 1000)),
                                          QTimeZone::utc());
}

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Hours 0 .. 24 as "h:mm", rounded to the minute.
QString HoursText(double hours)
{
    // The remainder brings a time rounded up to midnight back to the start of the day: 23.995
    // hours are 1439.7 minutes, rounded 1440, shown as 0:00. A negative time counts back from
    // midnight, so -0.5 becomes 1410 minutes, 23:30.
    int minutes = static_cast<int>(std::lround(hours * 60)) % 1440;
    if (minutes < 0)
        minutes += 1440;
    return QString::number(minutes / 60) + ":" + TwoDigits(minutes % 60);
}

QString DateText(const CalendarDate& d)
{
    return QStringLiteral("%1-%2-%3").arg(d.Year, 4, 10, QLatin1Char('0')).arg(TwoDigits(d.Month), TwoDigits(d.Day));
}

QString TimeText(const ClockTime& t)
{
    QString text = QString::number(t.Hour) + ":" + TwoDigits(t.Minute);
    const int seconds = static_cast<int>(std::floor(t.Second));
    if (seconds > 0)
        text += ":" + TwoDigits(seconds);
    return text;
}

QString Signed(double value, int decimals)
{
    return (value > 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', decimals);
}

QString FieldOf(const QLabel* label) { return QString::fromStdString(FieldName(label->text().toStdString())); }

// "15:00" for a line of the table, with its hour and minute.
struct LineChoice {
    int Hour, Minute;
    QString Label;
};

std::vector<LineChoice> LinesOf(const DialDrawing& drawing)
{
    std::vector<LineChoice> lines;
    for (const DrawnHourLine& line : drawing.HourLines)
        lines.push_back({line.Hour, line.Minute, QString::fromStdString(line.Label)});
    for (const DrawnAnalemma& eight : drawing.Analemmas)
        lines.push_back({eight.Hour, 0, QString::number(eight.Hour) + ":00"});
    return lines;
}

} // namespace

// The widgets have to exist before Connect and SetTexts use them. The first zone of the list
// becomes the clock; with an empty list clock_ keeps its own start values. The closing ShowMoment
// fills the fields and sets the slider and the play button.
ShadowSection::ShadowSection(QWidget* parent) : QGroupBox(parent)
{
    setObjectName("DrawShadowSection");
    Build();
    Connect();
    const QDateTime now = QDateTime::currentDateTime();
    date_ = {now.date().year(), now.date().month(), now.date().day()};
    time_ = {now.time().hour(), now.time().minute(), 0};
    const std::vector<std::string> zones = ZoneChoices();
    if (!zones.empty())
        clock_.Zone = zones.front();
    for (const std::string& zone : zones)
        Zone->addItem(QString::fromStdString(zone));
    SetTexts();
    ShowMoment();
}

void ShadowSection::Build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    auto* header = new QHBoxLayout;
    layout->addLayout(header);
    const auto check = [this](const char* name) {
        auto* box = new QCheckBox(this);
        box->setObjectName(name);
        return box;
    };
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        return b;
    };
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    const auto edit = [this](const char* name, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setFixedWidth(width);
        return e;
    };
    ShadowOn = check("DrawShadowOn");
    ShadowPrint = check("DrawShadowPrint");
    SunChartButton = button("DrawSunChart");
    header->addWidget(ShadowOn);
    header->addWidget(ShadowPrint);
    header->addStretch();
    header->addWidget(SunChartButton);

    // The rest shows only with the shadow on, so that the section takes a
    // line of the window while it is not used.
    Body = new QWidget(this);
    Body->setObjectName("DrawShadowBody");
    layout->addWidget(Body);
    auto* columns = new QHBoxLayout(Body);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* moment = new QGridLayout;
    auto* checkGrid = new QGridLayout;
    columns->addLayout(moment, 3);
    columns->addSpacing(12);
    columns->addLayout(checkGrid, 2);

    DateLabel = label("DrawShadowDateLabel");
    Date = edit("DrawShadowDate", 96);
    TimeLabel = label("DrawShadowTimeLabel");
    Time = edit("DrawShadowTime", 72);
    ZoneLabel = label("DrawShadowZoneLabel");
    Zone = new QComboBox(this);
    Zone->setObjectName("DrawShadowZone");
    Zone->setEditable(true);
    Zone->setInsertPolicy(QComboBox::NoInsert);
    Zone->setMinimumWidth(170);
    NowButton = button("DrawShadowNow");
    DateLabel->setBuddy(Date);
    TimeLabel->setBuddy(Time);
    ZoneLabel->setBuddy(Zone);
    auto* row = new QHBoxLayout;
    row->addWidget(DateLabel);
    row->addWidget(Date);
    row->addSpacing(8);
    row->addWidget(TimeLabel);
    row->addWidget(Time);
    row->addSpacing(8);
    row->addWidget(NowButton);
    row->addStretch();
    moment->addLayout(row, 0, 0, 1, 3);
    moment->addWidget(ZoneLabel, 1, 0);
    moment->addWidget(Zone, 1, 1, 1, 2);
    Slider = new QSlider(Qt::Horizontal, this);
    Slider->setObjectName("DrawShadowSlider");
    Slider->setRange(0, SliderSteps);
    PlayButton = button("DrawShadowPlay");
    PlayYear = check("DrawShadowPlayYear");
    moment->addWidget(Slider, 2, 0, 1, 2);
    moment->addWidget(PlayButton, 2, 2);
    moment->addWidget(PlayYear, 3, 0, 1, 3);
    StateLabel = label("DrawShadowState");
    StateLabel->setWordWrap(true);
    moment->addWidget(StateLabel, 4, 0, 1, 3);
    moment->setColumnStretch(1, 1);

    CheckHeading = label("DrawCheckHeading");
    QFont bold = CheckHeading->font();
    bold.setBold(true);
    CheckHeading->setFont(bold);
    CheckLineLabel = label("DrawCheckLineLabel");
    CheckLine = new QComboBox(this);
    CheckLine->setObjectName("DrawCheckLine");
    CheckTimeLabel = label("DrawCheckTimeLabel");
    CheckTime = edit("DrawCheckTime", 72);
    CheckLineLabel->setBuddy(CheckLine);
    CheckTimeLabel->setBuddy(CheckTime);
    CheckAdd = button("DrawCheckAdd");
    CheckClear = button("DrawCheckClear");
    CheckResult = new QPlainTextEdit(this);
    CheckResult->setObjectName("DrawCheckResult");
    CheckResult->setReadOnly(true);
    CheckResult->setFixedHeight(72);
    checkGrid->addWidget(CheckHeading, 0, 0, 1, 4);
    checkGrid->addWidget(CheckLineLabel, 1, 0);
    checkGrid->addWidget(CheckLine, 1, 1);
    checkGrid->addWidget(CheckTimeLabel, 1, 2);
    checkGrid->addWidget(CheckTime, 1, 3);
    auto* checkButtons = new QHBoxLayout;
    checkButtons->addWidget(CheckAdd);
    checkButtons->addWidget(CheckClear);
    checkButtons->addStretch();
    checkGrid->addLayout(checkButtons, 2, 0, 1, 4);
    checkGrid->addWidget(CheckResult, 3, 0, 1, 4);

    Timer = new QTimer(this);
    Timer->setObjectName("DrawShadowTimer");
    // The check box starts unticked and sends no toggled signal for that, so the state that its
    // handler in Connect would set has to be set here.
    Body->setVisible(false);
    ShadowPrint->setEnabled(false);
}

void ShadowSection::Connect()
{
    // Wraps a handler without arguments for a signal. showing_ is read when the signal arrives,
    // not when the connection is made, so a field that the code fills does not call its handler.
    const auto guarded = [this](void (ShadowSection::*handler)()) {
        return [this, handler] {
            if (!showing_)
                Guarded([this, handler] { (this->*handler)(); });
        };
    };
    // Switching off stops a running play first; otherwise the timer would go on moving the date or
    // time behind the hidden fields. ShowMoment then drops or calculates the shadow, since MoveTo
    // makes one only with the box ticked.
    connect(ShadowOn, &QCheckBox::toggled, this, [this](bool on) {
        Body->setVisible(on);
        ShadowPrint->setEnabled(on);
        if (!on)
            StopPlay();
        Guarded([this] { ShowMoment(); });
    });
    connect(ShadowPrint, &QCheckBox::toggled, this, [this] {
        if (changed_)
            changed_();
    });
    connect(Date, &QLineEdit::editingFinished, this, guarded(&ShadowSection::DateExit));
    connect(Time, &QLineEdit::editingFinished, this, guarded(&ShadowSection::TimeExit));
    connect(Zone->lineEdit(), &QLineEdit::editingFinished, this, guarded(&ShadowSection::ZoneExit));
    connect(Zone, &QComboBox::activated, this, guarded(&ShadowSection::ZoneExit));
    connect(NowButton, &QPushButton::clicked, this, guarded(&ShadowSection::NowClick));
    connect(PlayButton, &QPushButton::clicked, this, guarded(&ShadowSection::PlayClick));
    connect(Slider, &QSlider::valueChanged, this, [this](int position) {
        if (!showing_)
            Guarded([this, position] { SliderMoved(position); });
    });
    connect(Timer, &QTimer::timeout, this, [this] { Guarded([this] { PlayStep(); }); });
    connect(CheckAdd, &QPushButton::clicked, this, guarded(&ShadowSection::CheckAddClick));
    connect(CheckClear, &QPushButton::clicked, this, guarded(&ShadowSection::CheckClearClick));
    connect(SunChartButton, &QPushButton::clicked, this, guarded(&ShadowSection::SunChartClick));
}

// Keeps the two pointers, not copies: both objects have to live until the next call replaces them.
// A null drawing empties the list of lines, the shadow and the check. The members are set first
// because FillLines, ShowMoment and ShowCheck read them. Readings already taken stay and are
// judged against the new dial.
void ShadowSection::SetDrawing(const DialDrawing* drawing, const DialSheet* sheet)
{
    drawing_ = drawing;
    sheet_ = sheet;
    SetTexts();
    FillLines();
    if (Chart && drawing_)
        Chart->SetDrawing(*drawing_);
    ShowMoment();
    ShowCheck();
}

void ShadowSection::Relabel()
{
    SetTexts();
    // The sheet is laid out again because the time lines on it hold translated words; the moment
    // and the shadow stay as calculated.
    LayOut();
    ShowState();
    ShowCheck();
}

void ShadowSection::SetTexts()
{
    setTitle(Tr(ShSection));
    ShadowOn->setText(Tr(ShShadowOn));
    ShadowPrint->setText(Tr(ShShadowPrint));
    SunChartButton->setText(Tr(ShSunChart));
    DateLabel->setText(Tr(ShDate));
    TimeLabel->setText(Tr(ShTime));
    ZoneLabel->setText(Tr(ShZone));
    NowButton->setText(Tr(ShNow));
    PlayButton->setText(Tr(Playing() ? ShStop : ShPlay));
    PlayYear->setText(Tr(ShPlayYear));
    CheckHeading->setText(Tr(ShCheckHeading));
    CheckLineLabel->setText(Tr(ShCheckLine));
    CheckTimeLabel->setText(Tr(ShCheckTime));
    CheckAdd->setText(Tr(ShCheckAdd));
    CheckClear->setText(Tr(ShCheckClear));
    SetToolTips();
}

void ShadowSection::SetToolTips()
{
    const std::pair<QWidget*, int> tips[] = {
        {ShadowOn, ShTipShadowOn}, {ShadowPrint, ShTipShadowPrint}, {SunChartButton, ShTipSunChart},
        {Date, ShTipDate},         {Time, ShTipTime},               {Zone, ShTipZone},
        {NowButton, ShTipNow},     {Slider, ShTipSlider},           {PlayButton, ShTipPlay},
        {PlayYear, ShTipPlayYear}, {CheckLine, ShTipCheckLine},     {CheckTime, ShTipCheckTime},
        {CheckAdd, ShTipCheckAdd}, {CheckClear, ShTipCheckClear},
    };
    for (const auto& [widget, row] : tips)
        widget->setToolTip(Tr(row));
}

// Keeps the line chosen before if the new drawing has one with the same label, else takes the
// first. With no lines the index stays at -1, which CheckAddClick tests.
void ShadowSection::FillLines()
{
    const QString chosen = CheckLine->currentText();
    const QSignalBlocker quiet(CheckLine);
    CheckLine->clear();
    if (!drawing_)
        return;
    for (const LineChoice& line : LinesOf(*drawing_))
        CheckLine->addItem(line.Label, line.Hour * 100 + line.Minute);
    const int again = CheckLine->findText(chosen);
    CheckLine->setCurrentIndex(again >= 0 ? again : 0);
}

// Both boxes are asked, because unticking the shadow disables the print box but leaves its tick. A
// shadow that is not lit on the sheet is not printed either.
bool ShadowSection::InPrint() const
{
    return ShadowOn->isChecked() && ShadowPrint->isChecked() && onSheet_.Lit;
}

bool ShadowSection::Playing() const { return Timer->isActive(); }

// Gives the hours to add to UTC at this moment. An empty zone name marks a clock with a fixed
// offset; a zone's seconds become hours, 19800 s giving 5.5, and a name that Qt does not know
// counts as 0.
double ShadowSection::OffsetAtUtc(double utc) const
{
    if (clock_.Zone.empty())
        return clock_.FixedOffset;
    const QTimeZone zone(QByteArray::fromStdString(clock_.Zone));
    return zone.isValid() ? zone.offsetFromUtc(UtcDateTime(utc)) / 3600.0 : 0.0;
}

QString ShadowSection::ClockText(double utc) const
{
    const QDateTime local = UtcDateTime(utc).addSecs(static_cast<qint64>(std::lround(OffsetAtUtc(utc) * 3600)));
    return HoursText(local.time().msecsSinceStartOfDay() / 3.6e6);
}

// Turns date_ and time_ into utc_ and notes in fit_ whether the clock skips or repeats that time,
// which ShowState reports. The offset is subtracted as a part of a day: 12:00 at +2 hours is 2/24
// day earlier, 10:00 UTC. A date and time without a Julian date give NaN. A fixed offset has no
// clock changes, so its fit stays Unique.
void ShadowSection::TakeTypedMoment()
{
    fit_ = LocalTimeFit::Unique;
    double offset = clock_.FixedOffset;
    if (!clock_.Zone.empty()) {
        const std::optional<ZoneOffset> zone = ZoneOffsetAt(clock_.Zone, date_, time_);
        offset = zone ? zone->Hours : 0;
        fit_ = zone ? zone->Fit : LocalTimeFit::Unique;
    }
    const std::optional<double> utc = UtcJulianDate(date_, time_);
    utc_ = utc ? *utc - offset / 24 : std::nan("");
    FindDayLight();
}

void ShadowSection::FindDayLight()
{
    dayLight_.clear();
    if (!drawing_)
        return;
    // Both midnights get the offset of their own day, so a day on which the clock goes forward an
    // hour is 23 hours long and one on which it goes back 25; adding 1 to the first midnight would
    // miss the change.
    const auto midnight = [this](const CalendarDate& day) -> std::optional<double> {
        const ClockTime start{0, 0, 0};
        const std::optional<double> offset = ClockOffsetOn(clock_, day, start);
        const std::optional<double> utc = UtcJulianDate(day, start);
        if (!offset || !utc)
            return std::nullopt;
        return *utc - *offset / 24;
    };
    const QDate next = QDate(date_.Year, date_.Month, date_.Day).addDays(1);
    const std::optional<double> from = midnight(date_), to = midnight({next.year(), next.month(), next.day()});
    if (from && to && *to > *from)
        dayLight_ = LightBetween(*drawing_, *from, *to);
}

// Brings a changed date, time or clock to the display. It also rewrites what was typed in the
// section's own form, and after a refusal puts the kept value back. TakeTypedMoment has to run
// before MoveTo, which needs its utc_ and dayLight_.
void ShadowSection::ShowMoment()
{
    showing_ = true;
    Date->setText(DateText(date_));
    Time->setText(TimeText(time_));
    Zone->setEditText(clock_.Zone.empty() ? QString::fromStdString(NumberText(clock_.FixedOffset))
                                          : QString::fromStdString(clock_.Zone));
    showing_ = false;
    TakeTypedMoment();
    MoveTo(utc_);
}

// Goes to a moment without touching date_, time_ or the day's light, which the caller has to have
// right. The old shadow is dropped first, so that none is left over without a drawing or with the
// box unticked.
void ShadowSection::MoveTo(double utc)
{
    utc_ = utc;
    shadow_.reset();
    if (drawing_ && ShadowOn->isChecked())
        shadow_ = ShadowAt(*drawing_, utc_, OffsetAtUtc(utc_));
    showing_ = true;
    const bool daylight = !dayLight_.empty();
    Slider->setEnabled(daylight);
    // A year can start on a day without sun, because later days may have some; a day's play needs
    // light.
    PlayButton->setEnabled(daylight || PlayYear->isChecked());
    if (daylight) {
        const double first = dayLight_.front().From, last = dayLight_.back().To;
        // Light from 6:00 to 18:00 gives 9:00 the share 0.25 and the position 250; a moment
        // outside the light is held at an end. showing_ keeps setValue from running SliderMoved,
        // which would replace the exact moment by the slider's step.
        const double share = last > first ? (utc_ - first) / (last - first) : 0;
        Slider->setValue(static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * SliderSteps)));
    }
    showing_ = false;
    LayOut();
    ShowState();
}

QStringList ShadowSection::TimeLines() const
{
    if (!shadow_ || !drawing_)
        return {};
    const int mode = drawing_->Calendar.Time == DrawingTime::Apparent    ? ShModeApparent
                     : drawing_->Calendar.Time == DrawingTime::LocalMean ? ShModeMean
                                                                         : ShModeZone;
    return {Tr(mode).arg(HoursText(shadow_->DialHours)), Tr(ShClockLabel).arg(HoursText(shadow_->ClockHours))};
}

// Takes the sheet as an argument, so that the same shadow and path can be laid on a sheet other
// than sheet_.
SheetShadow ShadowSection::LaidOn(const DialSheet& sheet) const
{
    if (!shadow_ || !ShadowOn->isChecked())
        return {};
    return LayShadowOnSheet(sheet, *shadow_, TimeLines(), track_);
}

// Has to follow a change of shadow_, track_ or the texts. changed_ comes last, so that the
// listener finds the new layout in onSheet_.
void ShadowSection::LayOut()
{
    onSheet_ = sheet_ ? LaidOn(*sheet_) : SheetShadow{};
    if (changed_)
        changed_();
}

// Puts together up to three remarks: the clock change, why there is no full shadow to see, and the
// day's light. Of the second kind the first reason that applies is given, so a sun below the
// horizon leaves the nodus unmentioned.
void ShadowSection::ShowState()
{
    if (!ShadowOn->isChecked()) {
        StateLabel->clear();
        return;
    }
    QStringList parts;
    if (fit_ == LocalTimeFit::Skipped) {
        // The text names a time one hour less: 2:30 gives 1.5, shown as 1:30. Just after midnight
        // the result is negative, and HoursText carries it back to the evening before, 0:30 to
        // 23:30.
        const double shifted = time_.Hour - 1 + time_.Minute / 60.0;
        parts << Tr(ShSkippedHour).arg(TimeText(time_), HoursText(shifted));
    } else if (fit_ == LocalTimeFit::Repeated) {
        parts << Tr(ShRepeatedHour).arg(TimeText(time_));
    }
    if (!shadow_) {
        parts << Tr(ShNoMoment);
    } else if (shadow_->Light == FaceLight::BelowHorizon) {
        parts << Tr(ShBelowHorizon);
    } else if (shadow_->Light == FaceLight::BehindFace) {
        parts << Tr(ShBehindFace);
    } else if (!shadow_->NodusOnFace) {
        parts << Tr(ShNodusOffFace);
    }
    if (dayLight_.empty()) {
        parts << Tr(ShNoSunThisDay);
    } else {
        QStringList spans;
        for (const UtcSpan& span : dayLight_)
            spans << ClockText(span.From) + QStringLiteral(" – ") + ClockText(span.To);
        parts << Tr(ShLitSpans).arg(spans.join(Tr(ShLitSpanSeparator)));
    }
    StateLabel->setText(parts.join(QStringLiteral(" ")));
}

// An empty kept leaves out the sentence about the value that stays, as for a check time, which has
// no earlier value to return to.
void ShadowSection::Refused(int messageRow, const QString& field, const QString& typed, const QString& kept)
{
    QString text = Tr(messageRow).arg(field, typed);
    if (!kept.isEmpty())
        text += "\n\r" + Tr(ShKept).arg(kept);
    ShowMessage(text.toStdString(), BoxCaption(BoxError), MsgIcon::Error);
}

void ShadowSection::DateExit()
{
    const QString typed = Date->text();
    const std::optional<CalendarDate> date = ParseDate(typed.toStdString());
    if (!date || !UtcJulianDate(*date, {12, 0, 0})) {
        Refused(ShRefusedDate, FieldOf(DateLabel), typed, DateText(date_));
        ShowMoment();
        return;
    }
    date_ = *date;
    // The path was drawn for the old day and would not belong to the new one.
    track_.clear();
    ShowMoment();
}

void ShadowSection::TimeExit()
{
    const QString typed = Time->text();
    const std::optional<ClockTime> time = ParseClockTime(typed.toStdString());
    if (!time) {
        Refused(ShRefusedTime, FieldOf(TimeLabel), typed, TimeText(time_));
        ShowMoment();
        return;
    }
    time_ = *time;
    track_.clear();
    ShowMoment();
}

void ShadowSection::ZoneExit()
{
    const QString typed = Zone->currentText().trimmed();
    const QString kept = clock_.Zone.empty() ? QString::fromStdString(NumberText(clock_.FixedOffset))
                                             : QString::fromStdString(clock_.Zone);
    // editingFinished also comes when the field is left unchanged; without this return the path of
    // a play would then be lost.
    if (typed == kept)
        return;
    // A fresh clock takes either a zone name or a fixed offset. Names are tried first, from the
    // list or known to Qt; the rest is read as hours from -14 to 14, so 5.5 becomes a fixed offset
    // with the zone empty. clock_ is replaced after the checks, so a refusal leaves it as it was.
    MeasurementClock clock;
    if (Zone->findText(typed) >= 0 || QTimeZone(typed.toUtf8()).isValid()) {
        clock.Zone = typed.toStdString();
    } else {
        const NumberCheck check = CheckTypedNumber(typed.toStdString(), OffsetRange);
        if (!check.Accepted()) {
            Refused(ShRefusedZone, FieldOf(ZoneLabel), typed, kept);
            ShowMoment();
            return;
        }
        clock.FixedOffset = check.Value;
    }
    clock_ = clock;
    track_.clear();
    ShowMoment();
}

// Gives the present moment as the chosen clock shows it, which may differ from the computer's own:
// 10:00 UTC becomes 12:00 with an offset of 2 hours.
void ShadowSection::NowClick()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const double utc = UnixEpochJd + now.toMSecsSinceEpoch() / (SecondsPerDay * 1000);
    const QDateTime local = now.addSecs(static_cast<qint64>(std::lround(OffsetAtUtc(utc) * 3600)));
    date_ = {local.date().year(), local.date().month(), local.date().day()};
    time_ = {local.time().hour(), local.time().minute(), static_cast<double>(local.time().second())};
    track_.clear();
    ShowMoment();
}

// Goes straight to MoveTo, past TakeTypedMoment, so the shadow stands at the slider's exact moment
// while the field shows whole seconds. The range runs from the start of the first span to the end
// of the last: for 6:00 to 18:00 position 250 is 9:00, and a gap between two spans is passed
// through too.
void ShadowSection::SliderMoved(int position)
{
    if (dayLight_.empty())
        return;
    const double first = dayLight_.front().From, last = dayLight_.back().To;
    const double utc = first + (last - first) * position / SliderSteps;
    // The typed time follows to the second, so that the day's light is that of the same day.
    const QDateTime local = UtcDateTime(utc).addSecs(static_cast<qint64>(std::lround(OffsetAtUtc(utc) * 3600)));
    time_ = {local.time().hour(), local.time().minute(), static_cast<double>(local.time().second())};
    showing_ = true;
    Time->setText(TimeText(time_));
    showing_ = false;
    MoveTo(utc);
}

void ShadowSection::PlayClick()
{
    if (Playing()) {
        StopPlay();
        return;
    }
    // The choice is kept for the whole play, so that ticking the box meanwhile does not change the
    // kind of step or the number of frames.
    playingYear_ = PlayYear->isChecked();
    if (!playingYear_ && dayLight_.empty())
        return;
    playFrame_ = 0;
    track_.clear();
    Timer->start(playingYear_ ? YearFrameMs : DayFrameMs);
    PlayButton->setText(Tr(ShStop));
    PlayStep();
}

void ShadowSection::StopPlay()
{
    Timer->stop();
    PlayButton->setText(Tr(ShPlay));
}

// Shows one frame and counts on. Frames run from 0 to the last inclusive, so a day gets 251
// positions and reaches both ends of the light; the call after that stops the timer. The date or
// time moves along and stays where the play ends.
void ShadowSection::PlayStep()
{
    if (!drawing_)
        return;
    const int frames = playingYear_ ? YearFrames : DayFrames;
    if (playFrame_ > frames) {
        StopPlay();
        return;
    }
    if (playingYear_) {
        // Frame 0 keeps the chosen date; the 365 frames after it add a day each, while the clock
        // time stays.
        if (playFrame_ > 0) {
            const QDate next = QDate(date_.Year, date_.Month, date_.Day).addDays(1);
            date_ = {next.year(), next.month(), next.day()};
        }
        showing_ = true;
        Date->setText(DateText(date_));
        showing_ = false;
        // The offset and the light depend on the date, so they are found anew before the shadow.
        TakeTypedMoment();
        MoveTo(utc_);
    } else if (!dayLight_.empty()) {
        const double first = dayLight_.front().From, last = dayLight_.back().To;
        const double utc = first + (last - first) * playFrame_ / DayFrames;
        const QDateTime local = UtcDateTime(utc).addSecs(static_cast<qint64>(std::lround(OffsetAtUtc(utc) * 3600)));
        time_ = {local.time().hour(), local.time().minute(), static_cast<double>(local.time().second())};
        showing_ = true;
        Time->setText(TimeText(time_));
        showing_ = false;
        MoveTo(utc);
    }
    // The path breaks where the nodus leaves the face.
    if (shadow_ && shadow_->Light == FaceLight::OnFace && shadow_->NodusOnFace) {
        // playPieceOpen_ may still be set from an earlier play after PlayClick has cleared the
        // path; asking for an empty track_ too makes sure that back() has a piece to return.
        if (track_.empty() || !playPieceOpen_)
            track_.emplace_back();
        track_.back().push_back(shadow_->Nodus);
        playPieceOpen_ = true;
        // MoveTo laid out the sheet before this point was added, so it is done again with the
        // longer path.
        LayOut();
    } else {
        playPieceOpen_ = false;
    }
    ++playFrame_;
}

void ShadowSection::CheckAddClick()
{
    if (!drawing_ || CheckLine->currentIndex() < 0) {
        ShowMessage(Tr(ShCheckNoLines).toStdString(), BoxCaption(BoxError), MsgIcon::Error);
        return;
    }
    const QString typed = CheckTime->text();
    const std::optional<ClockTime> time = ParseClockTime(typed.toStdString());
    if (!time) {
        Refused(ShRefusedTime, FieldOf(CheckTimeLabel), typed, QString());
        return;
    }
    // The reading takes the section's date and clock but its own time. It is kept as a moment in
    // UTC, so a later change of date or zone leaves it as it was; NaN stands for a time that gives
    // no moment.
    const std::optional<double> offset = ClockOffsetOn(clock_, date_, *time);
    const std::optional<double> utc = UtcJulianDate(date_, *time);
    Reading reading;
    const int code = CheckLine->currentData().toInt();
    reading.Clock.Hour = code / 100;
    reading.Clock.Minute = code % 100;
    reading.Clock.Utc = offset && utc ? *utc - *offset / 24 : std::nan("");
    // ShowCheck splits this text at its first space into date and time, so the date may not
    // contain one.
    reading.When = DateText(date_) + " " + TimeText(*time);
    reading.Line = CheckLine->currentText();
    // The 51st reading pushes out the oldest, which stands at the front.
    if (readings_.size() >= MostReadings)
        readings_.erase(readings_.begin());
    readings_.push_back(reading);
    ShowCheck();
}

void ShadowSection::CheckClearClick()
{
    readings_.clear();
    ShowCheck();
}

// Judges the stored readings against the present drawing, then tries to explain them by errors of
// the dial. The result is not stored, so this has to run again after a change of readings, drawing
// or language.
void ShadowSection::ShowCheck()
{
    if (!drawing_ || readings_.empty()) {
        CheckResult->clear();
        return;
    }
    QStringList lines;
    for (const Reading& r : readings_) {
        const ReadingCheck check = CheckReading(*drawing_, r.Clock);
        const QString minutes = QString::number(std::fabs(check.DialAheadMinutes), 'f', 1);
        switch (check.Problem) {
        case ReadingProblem::None:
            // Below 0.05 one decimal would print 0.0, so a difference of 0.04 minutes counts as
            // right, while -0.06 is printed as slow by 0.1. The sign goes into the choice of text,
            // so the number is written without it.
            if (std::fabs(check.DialAheadMinutes) < 0.05)
                lines << Tr(ShReadingRight).arg(r.When.section(' ', 0, 0), r.When.section(' ', 1), r.Line);
            else
                lines << Tr(check.DialAheadMinutes > 0 ? ShReadingFast : ShReadingSlow)
                             .arg(r.When.section(' ', 0, 0), r.When.section(' ', 1), r.Line, minutes);
            break;
        case ReadingProblem::NoMoment:
            lines << Tr(ShReadingNoMoment).arg(r.When.section(' ', 0, 0), r.When.section(' ', 1));
            break;
        case ReadingProblem::NoSuchLine:
            lines << Tr(ShReadingNoSuchLine).arg(r.When.section(' ', 0, 0), r.When.section(' ', 1), r.Line);
            break;
        case ReadingProblem::SunNotOnFace:
            lines << Tr(ShReadingNoSun).arg(r.When.section(' ', 0, 0), r.When.section(' ', 1), r.Line);
            break;
        case ReadingProblem::ParallelLines:
            lines << Tr(ShReadingParallel).arg(r.When.section(' ', 0, 0), r.When.section(' ', 1), r.Line);
            break;
        }
    }
    std::vector<ClockReading> clockReadings;
    for (const Reading& r : readings_)
        clockReadings.push_back(r.Clock);
    const auto residual = [](const ClockCheckFit& fit) {
        return Tr(ShFitResidual).arg(QString::number(fit.RmsResidual, 'f', 1));
    };
    const auto withError = [](double value, const std::optional<double>& error) {
        QString text = Signed(value, 2);
        if (error)
            text += " " + Tr(ShFitStandardError).arg(QString::number(*error, 'f', 2));
        return text;
    };
    // Three explanations are tried on the same readings: an error of the declination, of the
    // style, and of both together. One that could be fitted gets its line with the residual that
    // is left, so that they can be compared.
    const ClockCheckFit declination = FitClockReadings(*drawing_, clockReadings, ClockErrorModel::Declination);
    const ClockCheckFit style = FitClockReadings(*drawing_, clockReadings, ClockErrorModel::Style);
    const ClockCheckFit both = FitClockReadings(*drawing_, clockReadings, ClockErrorModel::DeclinationAndStyle);
    const auto stateText = [](ClockFitState state) {
        switch (state) {
        case ClockFitState::TooFewReadings: return Tr(ShFitTooFew);
        case ClockFitState::NoDeclination: return Tr(ShFitNoDeclination);
        case ClockFitState::ParallelLines: return Tr(ShFitParallel);
        case ClockFitState::Undetermined: return Tr(ShFitUndetermined);
        case ClockFitState::NotConverged: return Tr(ShFitNotConverged);
        case ClockFitState::Fitted: break;
        }
        return QString();
    };
    QStringList fits;
    if (declination.State == ClockFitState::Fitted)
        fits << Tr(ShFitSummary).arg(
            Tr(ShFitDeclination).arg(withError(declination.DeclinationError, declination.DeclinationStandardError)),
            residual(declination));
    // The style's error is also printed as the latitude it leads to: 48 degrees and an error of
    // -0.5 give 47.50.
    if (style.State == ClockFitState::Fitted)
        fits << Tr(ShFitSummary).arg(Tr(ShFitStyle).arg(withError(style.StyleError, style.StyleStandardError),
                                                         QString::number(drawing_->Dial.Latitude + style.StyleError,
                                                                         'f', 2)),
                                     residual(style));
    if (both.State == ClockFitState::Fitted)
        fits << Tr(ShFitSummary).arg(Tr(ShFitBoth).arg(withError(both.DeclinationError, both.DeclinationStandardError),
                                                       withError(both.StyleError, both.StyleStandardError)),
                                     residual(both));
    if (fits.isEmpty()) {
        // The first reason the simplest model gives; a horizontal face has only the style.
        const ClockFitState reason = declination.State == ClockFitState::NoDeclination ? style.State : declination.State;
        lines << stateText(reason);
    } else {
        lines << Tr(ShFitHeading);
        lines << fits;
    }
    CheckResult->setPlainText(lines.join('\n'));
}

// The window is made at the first click and used again while it exists; SetDrawing hands it later
// drawings as well. It gets the present drawing before it is shown, so that it does not come up
// with an old one.
void ShadowSection::SunChartClick()
{
    if (!drawing_)
        return;
    if (!Chart)
        Chart = new SunChartWindow(window());
    Chart->SetDrawing(*drawing_);
    Chart->show();
    Chart->raise();
    Chart->activateWindow();
}
