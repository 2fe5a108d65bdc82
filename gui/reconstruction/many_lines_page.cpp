#include "gui/reconstruction/many_lines_page.h"

#include "core/number_text.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/reconstruction/field_checks.h"
#include "gui/reconstruction/lines_plot.h"
#include "gui/reconstruction/page_frame.h"
#include "gui/shared/controls.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_fields.h"
#include "gui/shared/window_state.h"
#include "printing/many_lines_report.h"
#include "text/many_lines_texts.h"
#include "text/texts.h"
#include "text/value_texts.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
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

std::string Degrees()
{
    return TextOf(ManyLinesTexts, ManyDegrees);
}

// "  -20.03 ± 0.08 deg", or without the spread when there is none.
std::string ValueWithSpread(double value, double sigma, bool hasSpread)
{
    std::string text = ResultFixed(8, 2, value);
    if (hasSpread)
        text += " \xC2\xB1 " + ResultFixed(4, 2, sigma);
    return text + " " + Degrees();
}

std::string CellText(double value)
{
    return FormatFixed(8, 4, value);
}

bool AngleOfALine(double v)
{
    return std::abs(v) <= 180;
}

QLineEdit* MakeCell(QWidget* parent, const QString& name)
{
    auto* cell = new QLineEdit(parent);
    cell->setObjectName(name);
    cell->setAlignment(Qt::AlignRight);
    cell->setFrame(false);
    return cell;
}

} // namespace

ManyLinesPage::ManyLinesPage(const PageServices& services, QWidget* parent) : QWidget(parent), services_(services)
{
    BuildControls();
    ShowStartLines();
    Relabel();
}

void ManyLinesPage::SetRowCount(int count)
{
    ResultGone();
    ClearResults();
    // The table deletes the rows' cells with the rows.
    LsqLines->setRowCount(0);
    rows_.clear();
    for (int row = 0; row <= count; ++row)
        AddRow();
}

void ManyLinesPage::ShowStartLines()
{
    const TDialData d = DefaultDialData();
    const std::pair<double, double> lines[] = {{d.T1, d.A1}, {d.T2, d.A2}, {d.T3, d.A3}};
    SetRowCount(static_cast<int>(std::size(lines)));
    for (int row = 0; row < static_cast<int>(std::size(lines)); ++row) {
        SetCell(row, rows_[row].time, lines[row].first);
        SetCell(row, rows_[row].angle, lines[row].second);
    }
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
    buttons->addWidget(LsqCalculate);
    buttons->addWidget(LsqApply);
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

    connect(LsqCalculate, &QPushButton::clicked, this, [this] { Guarded([this] { LsqCalculateClick(); }); });
    connect(LsqApply, &QPushButton::clicked, this, [this] { Guarded([this] { LsqApplyClick(); }); });
    connect(LsqWithCorrection, &QCheckBox::toggled, this, [this] { Guarded([this] { InputChanged(); }); });
}

void ManyLinesPage::AddRow()
{
    const int row = RowCount();
    LsqLines->insertRow(row);
    const QString number = QString::number(row + 1);
    Row cells{MakeCell(LsqLines, "LsqTime" + number), MakeCell(LsqLines, "LsqAngle" + number), nullptr, {}, {}};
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
    connect(cells.use, &QCheckBox::toggled, this, [this] { Guarded([this] { InputChanged(); }); });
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

void ManyLinesPage::SetCell(int row, QLineEdit* cell, double value)
{
    Row& r = rows_.at(row);
    (cell == r.time ? r.t : r.a) = value;
    cell->setText(QString::fromStdString(CellText(value)));
}

void ManyLinesPage::CellExit(QLineEdit* cell)
{
    int row = 0;
    while (row < RowCount() && rows_[row].time != cell && rows_[row].angle != cell)
        ++row;
    if (row == RowCount())
        return;
    Row& r = rows_[row];
    const bool isTime = cell == r.time;
    std::optional<double>& stored = isTime ? r.t : r.a;
    const std::optional<double> before = stored;
    // Rewrites the cell from what it holds: a rejected entry keeps the value.
    const auto show = [&] { cell->setText(stored ? QString::fromStdString(CellText(*stored)) : QString()); };

    if (cell->text().trimmed().isEmpty()) {
        // An emptied cell takes its line out of the fit; it is no 0.
        stored.reset();
        show();
    } else {
        double value = 0;
        bool failed = false;
        services_.Fields.ReadEditValue(cell, value, failed);
        if (failed || !(isTime ? TimeOfDay(value) : AngleOfALine(value))) {
            if (services_.State.MessagesEnabled) {
                ShowMessage(GeneralText(20), BoxCaption(BoxError), MsgIcon::Error);
                services_.Fields.FocusEdit(cell);
            }
        } else {
            stored = value;
        }
        show();
    }
    if (stored != before)
        InputChanged();
}

void ManyLinesPage::ReadInputs()
{
    for (int row = 0; row < RowCount(); ++row) {
        CellExit(rows_[row].time);
        CellExit(rows_[row].angle);
    }
}

void ManyLinesPage::InputChanged()
{
    ResultGone();
    services_.InputsChanged();
}

void ManyLinesPage::ResultGone()
{
    if (!HasResult())
        return;
    ClearResults();
    if (resultGone_)
        resultGone_();
}

void ManyLinesPage::ClearResults()
{
    fit_.reset();
    fitted_ = {};
    for (QLabel* label : {LsqDeclination, LsqLatitude, LsqCorrection, LsqRms, LsqNote, LsqMirror})
        label->clear();
    for (int row = 0; row < RowCount(); ++row)
        ShowResidual(row, nullptr);
    LsqPlot->Clear();
    LsqApply->setEnabled(false);
}

bool ManyLinesPage::HasResult() const
{
    return fit_.has_value();
}

ManyLinesPage::Lines ManyLinesPage::CompleteLines() const
{
    Lines complete;
    for (int row = 0; row < RowCount(); ++row) {
        const Row& r = rows_[row];
        if (r.t && r.a) {
            complete.lines.push_back({*r.t, *r.a, r.use->isChecked()});
            complete.rows.push_back(row);
        }
    }
    return complete;
}

void ManyLinesPage::LsqCalculateClick()
{
    ReadInputs();
    ResultGone();
    const Lines lines = CompleteLines();
    const bool withCorrection = LsqWithCorrection->isChecked();
    ManyLinesFit fit = FitManyLines(lines.lines, withCorrection);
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
    fit_ = std::move(fit);
    fitted_ = lines;
    ShowFit();
    LsqApply->setEnabled(true);
    services_.ResultShown();
}

void ManyLinesPage::ShowFit()
{
    const ManyLinesFit& fit = *fit_;
    LsqDeclination->setText(Text(ValueWithSpread(fit.D, fit.SigmaD, fit.HasSpread)));
    LsqLatitude->setText(Text(ValueWithSpread(fit.Phi, fit.SigmaPhi, fit.HasSpread)));
    LsqCorrection->setText(fit.WithCorrection ? Text(ValueWithSpread(fit.L, fit.SigmaL, fit.HasSpread))
                                              : Tr(ManyNotFitted));
    LsqRms->setText(Text(RmsText(fit.RmsDegrees, fit.RmsMinutes)));

    QStringList notes;
    if (!fit.HasSpread)
        notes << Tr(ManyNoSpread);
    else
        notes << Tr(ManySigmaNote);
    if (fit.PoorlyDetermined)
        notes << Tr(ManyTooClose);
    QStringList marked;
    for (std::size_t i = 0; i < fitted_.rows.size(); ++i)
        if (fit.Residuals[i].DoesNotFit)
            marked << QString::number(fitted_.rows[i] + 1);
    if (!marked.isEmpty())
        notes << Text(FillIn(TextOf(ManyLinesTexts, ManyLinesMarked), {marked.join(", ").toStdString()}));
    for (std::size_t i = 0; i < fitted_.rows.size(); ++i)
        if (fit.Residuals[i].LeftOut)
            notes << Text(FillIn(TextOf(ManyLinesTexts, ManyLeftOut), {std::to_string(fitted_.rows[i] + 1)}));
    LsqNote->setText(notes.join('\n'));
    LsqMirror->setText(Text(FillIn(TextOf(ManyLinesTexts, ManyMirror),
                                   {ResultFixed(0, 2, -fit.Phi) + " " + Degrees(),
                                    ResultFixed(0, 2, -fit.D) + " " + Degrees()})));

    std::vector<PlotLine> plotted;
    for (int row = 0; row < RowCount(); ++row)
        ShowResidual(row, nullptr);
    for (std::size_t i = 0; i < fitted_.rows.size(); ++i) {
        const FitLine& line = fitted_.lines[i];
        const LineResidual& residual = fit.Residuals[i];
        ShowResidual(fitted_.rows[i], &residual);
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
    set(DegreesColumn, Text(ResultFixed(8, 3, residual->Degrees)));
    set(MinutesColumn, Text(MinutesText(7, 1, residual->Minutes)));
    set(NoteColumn, residual->DoesNotFit ? Tr(ManyDoesNotFit) : QString());
    LsqLines->item(row, NoteColumn)->setForeground(QColor(0xd0, 0x10, 0x10));
}

void ManyLinesPage::LsqApplyClick()
{
    if (!fit_ || !apply_)
        return;
    apply_({fit_->Phi, fit_->D, fit_->WithCorrection, fit_->L});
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
    for (int row = 0; row < RowCount(); ++row)
        LabelRow(row);
    if (fit_)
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
    const auto caption = [](const QLabel* label) { return label->text().toStdString(); };
    ManyLinesSheet sheet;
    sheet.Title = caption(LsqTitle);
    const Lines lines = fit_ ? fitted_ : CompleteLines();
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        const FitLine& line = lines.lines[i];
        ManyLinesRow row{line.T, line.A, line.Used};
        if (fit_) {
            const LineResidual& residual = fit_->Residuals[i];
            row.Fitted = true;
            row.ResidualDegrees = residual.Degrees;
            row.ResidualMinutes = residual.Minutes;
            row.DoesNotFit = residual.DoesNotFit;
        }
        sheet.Rows.push_back(row);
    }
    sheet.Results = {
        {caption(LsqDeclinationLabel), caption(LsqDeclination)},
        {caption(LsqLatitudeLabel), caption(LsqLatitude)},
        {caption(LsqCorrectionLabel), caption(LsqCorrection)},
        {caption(LsqRmsLabel), caption(LsqRms)},
    };
    for (const QString& note : LsqNote->text().split('\n', Qt::SkipEmptyParts))
        sheet.Notes.push_back(note.toStdString());
    if (!LsqMirror->text().isEmpty())
        sheet.Notes.push_back(caption(LsqMirror));
    for (const PlotLine& line : LsqPlot->Lines())
        sheet.Plot.push_back({line.T, line.Measured, line.Fitted, line.Used, line.DoesNotFit});
    const Language language = CurrentLanguage();
    PrintWithDialog(this, [&](PrintCanvas& canvas) { ReportLines = PrintManyLinesSheet(canvas, sheet, language); });
}
