#include "gui/reconstruction/many_lines_page.h"

#include "core/number_text.h"
#include "gui/photo/photo_window.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/reconstruction/field_checks.h"
#include "gui/reconstruction/lines_plot.h"
#include "gui/reconstruction/page_frame.h"
#include "gui/shared/controls.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_fields.h"
#include "gui/shared/number_entry.h"
#include "help/help_contexts.h"
#include "printing/many_lines_report.h"
#include "session/number_inputs.h"
#include "session/result_texts.h"
#include "text/many_lines_texts.h"
#include "text/photo_texts.h"
#include "text/texts.h"
#include "text/value_texts.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

namespace {

enum Column { TimeColumn, AngleColumn, UseColumn, DegreesColumn, MinutesColumn, NoteColumn, ColumnCount };
const int ColumnWidths[ColumnCount] = {82, 92, 56, 96, 84, 100};

QString Tr(int row)
{
    return QString::fromStdString(TextOf(ManyLinesTexts, row));
}

std::string CellText(double value)
{
    return FormatFixed(8, 4, value);
}

QLineEdit* MakeCell(QWidget* parent, const QString& name)
{
    auto* cell = new QLineEdit(parent);
    cell->setObjectName(name);
    cell->setAlignment(Qt::AlignRight);
    cell->setFrame(false);
    return cell;
}

// What the fitted dial changes on the hour-line page, a line each, in the
// page's own format; nothing when the page holds that dial already.
std::vector<std::string> DesignChanges(const SessionInputs& page, const FittedDial& fitted)
{
    std::vector<std::string> changes;
    const auto change = [&changes](const std::string& name, const std::string& from, const std::string& to) {
        if (from != to)
            changes.push_back(FillIn(TextOf(ManyLinesTexts, ManyApplyChange), {name, from, to}));
    };
    const auto number = [](double value) { return FormatFixed(0, 4, value); };
    const auto yesNo = [](bool on) { return TextOf(ManyLinesTexts, on ? ManyYes : ManyNo); };
    const TDialData& now = page.DialData;
    change(TextOf(ManyLinesTexts, ManyApplyType), GeneralText(6 + DialTypeIndex(page.Type)),
           GeneralText(6 + DialTypeIndex(DialType::Vertical)));
    change(InputName(NumberInput::Latitude), number(now.Latitude), number(fitted.Latitude));
    change(InputName(NumberInput::Declination), number(now.Declination), number(fitted.Declination));
    change(TextOf(ManyLinesTexts, ManyApplyCorrection), yesNo(now.LongCorrection), yesNo(fitted.WithCorrection));
    if (fitted.WithCorrection)
        change(InputName(NumberInput::Longitude), number(now.Longitude),
               number(now.ZoneMeridian + fitted.Correction));
    return changes;
}

} // namespace

ManyLinesPage::ManyLinesPage(const PageServices& services, QWidget* parent)
    : QWidget(parent), services_(services), session_(services.Session)
{
    BuildControls();
    ShowLines();
    Relabel();
    listening_ = session_.Listen([this](const SessionChange& change) { Heard(change); });
}

ManyLinesPage::~ManyLinesPage()
{
    session_.StopListening(listening_);
}

int ManyLinesPage::HelpContext() const
{
    return IDH_MANY_HOUR_LINES;
}

void ManyLinesPage::Heard(const SessionChange& change)
{
    if (change.Group == InputGroup::All) {
        ShowLines();
        ClearResults();
        return;
    }
    if (change.Group != InputGroup::ManyLines || !change.ValueChanged)
        return;
    // The session has dropped the fit of lines that changed.
    if (LsqApply->isEnabled() && !Outcome()) {
        ClearResults();
        if (resultGone_)
            resultGone_();
    }
    if (!storing_)
        ShowLines();
}

void ManyLinesPage::ShowLines()
{
    const std::vector<ManyLineRow>& lines = session_.Inputs().ManyLines;
    // The table deletes the rows' cells with the rows.
    LsqLines->setRowCount(0);
    rows_.clear();
    for (std::size_t row = 0; row <= lines.size(); ++row)
        AddRow();
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const ManyLineRow& line = lines[row];
        const Row& r = rows_[row];
        r.time->setText(line.Time ? Text(CellText(*line.Time)) : QString());
        r.angle->setText(line.Angle ? Text(CellText(*line.Angle)) : QString());
        const QSignalBlocker quiet(r.use);
        r.use->setChecked(line.Use);
    }
    LsqWithCorrection->blockSignals(true);
    LsqWithCorrection->setChecked(session_.Inputs().ManyLinesWithCorrection);
    LsqWithCorrection->blockSignals(false);
}

std::optional<double> ManyLinesPage::TimeOf(int row) const
{
    const std::vector<ManyLineRow>& lines = session_.Inputs().ManyLines;
    return row >= 0 && row < static_cast<int>(lines.size()) ? lines[row].Time : std::nullopt;
}

std::optional<double> ManyLinesPage::AngleOf(int row) const
{
    const std::vector<ManyLineRow>& lines = session_.Inputs().ManyLines;
    return row >= 0 && row < static_cast<int>(lines.size()) ? lines[row].Angle : std::nullopt;
}

const std::optional<ManyLinesOutcome>& ManyLinesPage::Outcome() const
{
    return session_.ManyLines();
}

void ManyLinesPage::StoreRow(int row, const ManyLineRow& line)
{
    storing_ = true;
    session_.SetManyLine(row, line);
    storing_ = false;
}

void ManyLinesPage::BuildControls()
{
    const PageFrame p = MakePageFrame(this, "TabM5", 0, "Pan5", 10);
    Pan5 = p.frame;
    QWidget* w = Pan5;

    LsqTitle = Title(w, "LsqTitle", 0);
    LsqSubtitle = MakeLabel(w, "LsqSubtitle", 0);
    LsqTimesHint = MakeLabel(w, "LsqTimesHint", 22);
    LsqAnglesHint = MakeLabel(w, "LsqAnglesHint", 47);
    LsqAnglesSign = MakeLabel(w, "LsqAnglesSign", 48);
    for (QWidget* label : std::initializer_list<QWidget*>{LsqTitle, LsqSubtitle})
        p.column->addWidget(label);
    p.column->addSpacing(6);
    for (QWidget* label : std::initializer_list<QWidget*>{LsqTimesHint, LsqAnglesHint, LsqAnglesSign})
        p.column->addWidget(label);

    LsqLines = Named(new QTableWidget(0, ColumnCount, w), "LsqLines");
    LsqLines->verticalHeader()->setDefaultSectionSize(24);
    LsqLines->verticalHeader()->setMinimumWidth(26);
    LsqLines->horizontalHeader()->setSectionsClickable(false);
    LsqLines->horizontalHeader()->setHighlightSections(false);
    LsqLines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LsqLines->setSelectionMode(QAbstractItemView::NoSelection);
    LsqLines->setFocusPolicy(Qt::NoFocus);
    LsqLines->setTabKeyNavigation(false);
    int tableWidth = 30;
    for (int column = 0; column < ColumnCount; ++column) {
        LsqLines->setColumnWidth(column, ColumnWidths[column]);
        tableWidth += ColumnWidths[column];
    }
    LsqLines->setMinimumWidth(tableWidth + 20);
    LsqLines->setMinimumHeight(250);
    p.column->addWidget(LsqLines, 1);

    LsqWithCorrection = Named(new QCheckBox(w), "LsqWithCorrection");
    LsqWithCorrection->setChecked(true);
    p.column->addWidget(LsqWithCorrection);

    auto* buttons = new QHBoxLayout;
    LsqCalculate = MakeButton(w, "LsqCalculate", 1, QStyle::SP_DialogApplyButton);
    LsqApply = MakeButton(w, "LsqApply", 0, QStyle::SP_ArrowRight);
    LsqApply->setEnabled(false);
    LsqPhoto = MakeButton(w, "LsqPhoto", 0, QStyle::SP_DirOpenIcon);
    buttons->addWidget(LsqCalculate);
    buttons->addWidget(LsqApply);
    buttons->addWidget(LsqPhoto);
    buttons->addStretch();
    p.column->addLayout(buttons);

    LsqDeclinationLabel = MakeLabel(w, "LsqDeclinationLabel", 50);
    LsqLatitudeLabel = MakeLabel(w, "LsqLatitudeLabel", 52);
    LsqCorrectionLabel = MakeLabel(w, "LsqCorrectionLabel", 51);
    LsqRmsLabel = MakeLabel(w, "LsqRmsLabel", 0);
    LsqDeclination = ResultLabel(w, "LsqDeclination");
    LsqLatitude = ResultLabel(w, "LsqLatitude");
    LsqCorrection = ResultLabel(w, "LsqCorrection");
    LsqRms = ResultLabel(w, "LsqRms");
    LsqResults = ResultPanel(w, "LsqResults", {{LsqDeclinationLabel, LsqDeclination}, {LsqLatitudeLabel, LsqLatitude},
                                               {LsqCorrectionLabel, LsqCorrection}, {LsqRmsLabel, LsqRms}});
    p.column->addWidget(LsqResults);
    LsqNote = MakeLabel(w, "LsqNote", 0);
    LsqMirror = MakeLabel(w, "LsqMirror", 0);
    for (QLabel* label : {LsqNote, LsqMirror}) {
        label->setWordWrap(true);
        p.column->addWidget(label);
    }

    LsqPlot = new LinesPlot(w);
    LsqPlotCaption = MakeLabel(w, "LsqPlotCaption", 0);
    LsqPlotCaption->setWordWrap(true);
    LsqPlotCaption->setMaximumWidth(460);
    p.picture->addWidget(LsqPlot, 1);
    p.picture->addWidget(LsqPlotCaption);

    setTabOrder(LsqWithCorrection, LsqCalculate);
    setTabOrder(LsqCalculate, LsqApply);
    setTabOrder(LsqApply, LsqPhoto);

    connect(LsqCalculate, &QPushButton::clicked, this, [this] { Guarded([this] { LsqCalculateClick(); }); });
    connect(LsqApply, &QPushButton::clicked, this, [this] { Guarded([this] { LsqApplyClick(); }); });
    connect(LsqPhoto, &QPushButton::clicked, this, [this] { Guarded([this] { LsqPhotoClick(); }); });
    connect(LsqWithCorrection, &QCheckBox::toggled, this, [this](bool on) {
        Guarded([this, on] {
            storing_ = true;
            session_.SetManyLinesWithCorrection(on);
            storing_ = false;
        });
    });
}

void ManyLinesPage::AddRow()
{
    const int row = RowCount();
    LsqLines->insertRow(row);
    const QString number = QString::number(row + 1);
    Row cells{MakeCell(LsqLines, "LsqTime" + number), MakeCell(LsqLines, "LsqAngle" + number), nullptr};
    auto* useHolder = new QWidget(LsqLines);
    auto* useLayout = new QHBoxLayout(useHolder);
    useLayout->setContentsMargins(0, 0, 0, 0);
    cells.use = Named(new QCheckBox(useHolder), qPrintable("LsqUse" + number));
    cells.use->setChecked(true);
    useLayout->addWidget(cells.use, 0, Qt::AlignCenter);
    LsqLines->setCellWidget(row, TimeColumn, cells.time);
    LsqLines->setCellWidget(row, AngleColumn, cells.angle);
    LsqLines->setCellWidget(row, UseColumn, useHolder);
    for (int column = DegreesColumn; column < ColumnCount; ++column) {
        auto* item = new QTableWidgetItem;
        item->setTextAlignment(column == NoteColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        LsqLines->setItem(row, column, item);
    }

    // The tab chain runs through the rows in order, then on to the check box.
    QWidget* before = rows_.empty() ? static_cast<QWidget*>(LsqAnglesSign) : rows_.back().use;
    if (!rows_.empty())
        setTabOrder(before, cells.time);
    setTabOrder(cells.time, cells.angle);
    setTabOrder(cells.angle, cells.use);
    setTabOrder(cells.use, LsqWithCorrection);

    rows_.push_back(cells);
    for (QLineEdit* cell : {cells.time, cells.angle}) {
        services_.Fields.Add(cell, [this](QLineEdit* field) { CellExit(field); });
        cell->installEventFilter(this);
        connect(cell, &QLineEdit::textEdited, this, [this, row] { AddRowWhenLastTyped(row); });
    }
    connect(cells.use, &QCheckBox::toggled, this, [this, row](bool use) {
        Guarded([this, row, use] {
            ManyLineRow line = row < static_cast<int>(session_.Inputs().ManyLines.size())
                                   ? session_.Inputs().ManyLines[row]
                                   : ManyLineRow{};
            line.Use = use;
            StoreRow(row, line);
        });
    });
    LabelRow(row);
}

void ManyLinesPage::AddRowWhenLastTyped(int row)
{
    if (row == RowCount() - 1 && (!rows_[row].time->text().isEmpty() || !rows_[row].angle->text().isEmpty()))
        AddRow();
}

bool ManyLinesPage::eventFilter(QObject* watched, QEvent* event)
{
    // A cell that takes the focus is scrolled into view.
    if (event->type() == QEvent::FocusIn) {
        for (int row = 0; row < RowCount(); ++row)
            if (watched == rows_[row].time || watched == rows_[row].angle)
                LsqLines->scrollTo(LsqLines->model()->index(row, TimeColumn));
    }
    return QWidget::eventFilter(watched, event);
}

int ManyLinesPage::RowOfCell(const QObject* cell) const
{
    for (int row = 0; row < RowCount(); ++row)
        if (rows_[row].time == cell || rows_[row].angle == cell)
            return row;
    return -1;
}

void ManyLinesPage::CellExit(QLineEdit* cell)
{
    const int row = RowOfCell(cell);
    if (row < 0)
        return;
    const bool isTime = cell == rows_[row].time;
    const NumberInput input = isTime ? NumberInput::ManyLineTime : NumberInput::ManyLineAngle;
    ManyLineRow line;
    if (row < static_cast<int>(session_.Inputs().ManyLines.size()))
        line = session_.Inputs().ManyLines[row];
    else
        line.Use = rows_[row].use->isChecked();
    std::optional<double>& stored = isTime ? line.Time : line.Angle;
    const std::optional<double> before = stored;

    const std::string typed = cell->text().toStdString();
    const NumberRange range = RowOf(input).Range;
    const NumberCheck check = CheckTypedNumber(typed, range);
    if (check.Verdict == NumberVerdict::Empty) {
        // An emptied cell takes its line out of the fit; it is no 0.
        stored.reset();
    } else if (check.Accepted()) {
        // A cell that still shows its value keeps it, with all its decimals.
        if (!(stored && TextShowsValue(typed, *stored)))
            stored = check.Value;
    } else if (services_.MessagesEnabled) {
        ShowMessage(RefusedInputMessage(input, typed, check, range, before), BoxCaption(BoxError), MsgIcon::Error);
        services_.Fields.FocusEdit(cell);
    }
    // A refused entry keeps the value the cell held.
    cell->setText(stored ? Text(CellText(*stored)) : QString());
    if (stored != before || row >= static_cast<int>(session_.Inputs().ManyLines.size()))
        StoreRow(row, line);
}

void ManyLinesPage::ReadInputs()
{
    for (int row = 0; row < RowCount(); ++row) {
        CellExit(rows_[row].time);
        CellExit(rows_[row].angle);
    }
}

void ManyLinesPage::ClearResults()
{
    session_.ClearManyLinesResult();
    for (QLabel* label : {LsqDeclination, LsqLatitude, LsqCorrection, LsqRms, LsqNote, LsqMirror})
        label->clear();
    for (int row = 0; row < RowCount(); ++row)
        ShowResidual(row, nullptr);
    LsqPlot->Clear();
    LsqApply->setEnabled(false);
}

bool ManyLinesPage::HasResult() const
{
    return Outcome().has_value();
}

void ManyLinesPage::LsqCalculateClick()
{
    ReadInputs();
    if (HasResult()) {
        ClearResults();
        if (resultGone_)
            resultGone_();
    }
    const ManyLinesOutcome outcome = session_.FitManyLines();
    const ManyLinesFit& fit = outcome.Fit;
    switch (fit.Outcome) {
    case FitOutcome::TooFewLines:
        ShowMessage(FillIn(TextOf(ManyLinesTexts, ManyTooFewLines), {std::to_string(fit.Unknowns)}),
                    BoxCaption(BoxError), MsgIcon::Warning);
        return;
    case FitOutcome::NoDial:
        ShowMessage(GeneralText(27), BoxCaption(BoxError), MsgIcon::Warning);
        return;
    case FitOutcome::Undetermined:
        ShowMessage(TextOf(ManyLinesTexts, ManyUndetermined), BoxCaption(BoxError), MsgIcon::Warning);
        return;
    case FitOutcome::Solved:
        break;
    }
    ShowFit();
    LsqApply->setEnabled(true);
    services_.ResultShown();
}

void ManyLinesPage::ShowFit()
{
    const ManyLinesOutcome& outcome = *Outcome();
    const ManyLinesFit& fit = outcome.Fit;
    const ManyLinesFitTexts texts = FitResultTexts(outcome);
    LsqDeclination->setText(Text(texts.Declination));
    LsqLatitude->setText(Text(texts.Latitude));
    LsqCorrection->setText(Text(texts.Correction));
    LsqRms->setText(Text(texts.Rms));
    QStringList notes;
    for (const std::string& note : texts.Notes)
        notes << Text(note);
    LsqNote->setText(notes.join('\n'));
    LsqMirror->setText(Text(texts.Mirror));

    std::vector<PlotLine> plotted;
    for (int row = 0; row < RowCount(); ++row)
        ShowResidual(row, nullptr);
    for (std::size_t i = 0; i < outcome.Rows.size(); ++i) {
        const FitLine& line = outcome.Lines[i];
        const LineResidual& residual = fit.Residuals[i];
        if (outcome.Rows[i] < RowCount())
            ShowResidual(outcome.Rows[i], &residual);
        plotted.push_back({line.T, line.A, ModelLineAngle(line.T, fit.D, fit.Phi, fit.L), line.Used,
                           residual.DoesNotFit});
    }
    LsqPlot->SetLines(std::move(plotted));
}

void ManyLinesPage::ShowResidual(int row, const LineResidual* residual)
{
    const auto set = [&](int column, const QString& text) { LsqLines->item(row, column)->setText(text); };
    if (!residual) {
        for (int column = DegreesColumn; column < ColumnCount; ++column)
            set(column, QString());
        return;
    }
    set(DegreesColumn, Text(ResidualDegreesText(*residual)));
    set(MinutesColumn, Text(ResidualMinutesText(*residual)));
    set(NoteColumn, residual->DoesNotFit ? Tr(ManyDoesNotFit) : QString());
    LsqLines->item(row, NoteColumn)->setForeground(QColor(0xd0, 0x10, 0x10));
}

void ManyLinesPage::LsqApplyClick()
{
    if (!Outcome() || !apply_)
        return;
    const ManyLinesFit& fit = Outcome()->Fit;
    const FittedDial fitted{fit.Phi, fit.D, fit.WithCorrection, fit.L};
    if (MayReplaceDesign(fitted))
        apply_(fitted);
}

bool ManyLinesPage::MayReplaceDesign(const FittedDial& fitted) const
{
    const std::vector<std::string> changes = DesignChanges(session_.Inputs(), fitted);
    if (changes.empty())
        return true;
    std::string lines;
    for (const std::string& change : changes)
        lines += (lines.empty() ? "" : "\n\r") + change;
    return AskYesNo({FillIn(TextOf(ManyLinesTexts, ManyApplyQuestion), {lines}), BoxCaption(BoxWarning),
                     TextOf(ManyLinesTexts, ManyApplyReplace), TextOf(ManyLinesTexts, ManyApplyKeep)});
}

void ManyLinesPage::LsqPhotoClick()
{
    if (!PhotoWin)
        PhotoWin = new PhotoWindow(services_, [this] { LsqCalculateClick(); }, this);
    PhotoWin->show();
    PhotoWin->raise();
    PhotoWin->activateWindow();
}

void ManyLinesPage::SetTabTitle()
{
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            const int index = tabs->indexOf(this);
            if (index >= 0) {
                // A short caption, so that the five tabs fit the window.
                tabs->setTabText(index, " " + Tr(ManyTab) + " ");
                tabs->setTabToolTip(index, Tr(ManyTitle));
            }
            return;
        }
    }
}

void ManyLinesPage::Relabel()
{
    SetTabTitle();
    LsqTitle->setText(Tr(ManyTitle));
    LsqSubtitle->setText(Tr(ManySubtitle));
    LsqLines->setHorizontalHeaderLabels({Tr(ManyColumnTime), Tr(ManyColumnAngle), Tr(ManyColumnUse),
                                         Tr(ManyColumnResidualDegrees), Tr(ManyColumnResidualMinutes),
                                         Tr(ManyColumnNote)});
    LsqWithCorrection->setText(Tr(ManyWithCorrection));
    LsqApply->setText(Tr(ManyApply));
    LsqRmsLabel->setText(Tr(ManyRmsCaption));
    LsqPlotCaption->setText(Tr(ManyPlotCaption));
    LsqPlot->SetEmptyText(Tr(ManyPlotEmpty));

    LsqLines->setAccessibleName(Tr(ManyLinesHeading).remove(':'));
    LsqWithCorrection->setToolTip(Tr(ManyTipWithCorrection));
    LsqCalculate->setToolTip(Tr(ManyTipCalculate));
    LsqApply->setToolTip(Tr(ManyTipApply));
    LsqPhoto->setText(QString::fromStdString(TextOf(PhotoTexts, PhotoButtonCaption)));
    LsqPhoto->setToolTip(QString::fromStdString(TextOf(PhotoTexts, PhotoTipButton)));
    for (int row = 0; row < RowCount(); ++row)
        LabelRow(row);
    if (Outcome())
        ShowFit();
}

void ManyLinesPage::LabelRow(int row)
{
    const QString number = QString::number(row + 1);
    const Row& r = rows_[row];
    r.time->setToolTip(Tr(ManyTipTime));
    r.angle->setToolTip(Tr(ManyTipAngle));
    r.use->setToolTip(Tr(ManyTipUse));
    r.time->setAccessibleName(Tr(ManyColumnTime) + " " + number);
    r.angle->setAccessibleName(Tr(ManyColumnAngle) + " " + number);
    r.use->setAccessibleName(Tr(ManyColumnUse) + " " + number);
}

void ManyLinesPage::PrintResult()
{
    const auto caption = [](const QLabel* label) { return CaptionText(TagOf(label) + ResTextBase()); };
    const std::string rms = TextOf(ManyLinesTexts, ManyRmsCaption);
    ManyLinesSheet sheet;
    sheet.Title = TextOf(ManyLinesTexts, ManyTitle);
    const std::optional<ManyLinesOutcome>& outcome = Outcome();
    if (outcome) {
        for (std::size_t i = 0; i < outcome->Lines.size(); ++i) {
            const FitLine& line = outcome->Lines[i];
            const LineResidual& residual = outcome->Fit.Residuals[i];
            sheet.Rows.push_back({line.T, line.A, line.Used, true, residual.Degrees, residual.Minutes,
                                  residual.DoesNotFit});
        }
        const ManyLinesFitTexts texts = FitResultTexts(*outcome);
        sheet.Results = {
            {caption(LsqDeclinationLabel), texts.Declination},
            {caption(LsqLatitudeLabel), texts.Latitude},
            {caption(LsqCorrectionLabel), texts.Correction},
            {rms, texts.Rms},
        };
        sheet.Notes = texts.Notes;
        sheet.Notes.push_back(texts.Mirror);
        const ManyLinesFit& fit = outcome->Fit;
        for (std::size_t i = 0; i < outcome->Lines.size(); ++i) {
            const FitLine& line = outcome->Lines[i];
            sheet.Plot.push_back({line.T, line.A, ModelLineAngle(line.T, fit.D, fit.Phi, fit.L), line.Used,
                                  fit.Residuals[i].DoesNotFit});
        }
    } else {
        for (const ManyLineRow& line : session_.Inputs().ManyLines)
            if (line.Time && line.Angle)
                sheet.Rows.push_back({*line.Time, *line.Angle, line.Use});
        sheet.Results = {{caption(LsqDeclinationLabel), ""}, {caption(LsqLatitudeLabel), ""},
                         {caption(LsqCorrectionLabel), ""}, {rms, ""}};
    }
    const Language language = CurrentLanguage();
    PrintWithDialog(this, [&](PrintCanvas& canvas) { ReportLines = PrintManyLinesSheet(canvas, sheet, language); });
}
