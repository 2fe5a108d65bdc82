/*
 * Keeps a table of measured hour lines, has a dial fitted to them and shows, prints or hands on
 * the result. The session owns the lines and the fit; the table is a view of them. An edit or
 * paste changes a copy of a row, StoreRow writes it to the session, and ShowCell writes the stored
 * value back. The session answers through Heard, which removes results whose fit is gone and
 * rebuilds the table unless the page itself made the change. ShowFit, LsqApplyClick and
 * PrintResult read the fit from the session, so ClearResults must empty both the session and the
 * display.
 */
#include "gui/reconstruction/many_lines_page.h"

#include "core/number_text.h"
#include "documents/dial_parts.h"
#include "gui/photo/photo_window.h"
#include "gui/printing/qt_print_canvas.h"
#include "gui/reconstruction/field_checks.h"
#include "gui/reconstruction/lines_plot.h"
#include "gui/reconstruction/page_frame.h"
#include "gui/shared/controls.h"
#include "gui/shared/input_table.h"
#include "gui/shared/messages.h"
#include "gui/shared/number_fields.h"
#include "gui/shared/number_entry.h"
#include "help/help_contexts.h"
#include "printing/many_lines_report.h"
#include "session/number_inputs.h"
#include "session/result_texts.h"
#include "text/input_table_texts.h"
#include "text/many_lines_texts.h"
#include "text/photo_texts.h"
#include "text/texts.h"
#include "text/value_texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <cctype>
#include <cmath>

namespace {

// Taken from the enum, so the table and the widths follow its order. A column added there without
// a width here would get width 0.
constexpr int ColumnCount = ManyLineColumnCount;
const int ColumnWidths[ColumnCount] = {82, 92, 56, 96, 84, 100};
// The notes under the results have room for this many lines, so that
// nothing above them moves when they come and go.
constexpr int NoteLines = 7;

QString Tr(int row)
{
    return QString::fromStdString(TextOf(ManyLinesTexts, row));
}

std::string CellText(double value)
{
    // For display only: the session keeps the full value, and ReadCell compares texts so that
    // leaving a cell does not round it.
    return FormatFixed(0, 4, value);
}

// A row's value of a time or angle column.
std::optional<double>& ValueOf(ManyLineRow& line, int column)
{
    // The reference lets ReadCell both read the old value and write the new one. Any column but
    // the time counts as the angle, so callers must keep the other columns away.
    return column == LsqTimeColumn ? line.Time : line.Angle;
}

// What a field's message says of a refused value, without what stays.
std::string BriefRefusal(const std::string& message)
{
    const std::string shown = DisplayLineBreaks(message);
    const auto first = shown.find('\n');
    if (first == std::string::npos)
        return shown;
    const auto second = shown.find('\n', first + 1);
    // Keeps the first two lines: "ab\ncd\nef" has breaks at 2 and 5, so two characters from 3 are
    // taken and the result is "ab cd". Without a second break the rest of the text is taken.
    const std::string allowed = shown.substr(first + 1, second == std::string::npos ? second : second - first - 1);
    return shown.substr(0, first) + " " + allowed;
}

// "1", "yes", "x" ticks the use of a pasted line, "0", "no" unticks it.
std::optional<bool> PastedUse(std::string text)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for letters beyond ASCII.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* yes : {"1", "x", "yes", "ja", "true", "wahr"})
        if (text == yes)
            return true;
    for (const char* no : {"0", "no", "nein", "false", "falsch"})
        if (text == no)
            return false;
    // Empty text ends here too. Paste tells the two apart: an empty text leaves the tick as it is,
    // an unknown word refuses the row.
    return std::nullopt;
}

// What the fitted dial changes on the hour-line page, a line each, in the
// page's own format; nothing when the page holds that dial already.
std::vector<std::string> DesignChanges(const SessionInputs& page, const FittedDial& fitted)
{
    std::vector<std::string> changes;
    // Compares the formatted texts, not the numbers, so a difference that the format rounds away
    // is not reported as a change.
    const auto change = [&changes](const std::string& name, const std::string& from, const std::string& to) {
        if (from != to)
            changes.push_back(FillIn(TextOf(ManyLinesTexts, ManyApplyChange), {name, from, to}));
    };
    const auto number = [](double value) { return FormatFixed(0, 4, value); };
    const auto yesNo = [](bool on) { return TextOf(ManyLinesTexts, on ? ManyYes : ManyNo); };
    const TDialData& now = page.DialData;
    // FittedDial carries no type, since the fit is for a vertical dial; a page holding another
    // type counts as changed.
    change(TextOf(ManyLinesTexts, ManyApplyType), GeneralText(6 + DialTypeIndex(page.Type)),
           GeneralText(6 + DialTypeIndex(DialType::Vertical)));
    change(InputName(NumberInput::Latitude), number(now.Latitude), number(fitted.Latitude));
    change(InputName(NumberInput::Declination), number(now.Declination), number(fitted.Declination));
    change(TextOf(ManyLinesTexts, ManyApplyCorrection), yesNo(now.LongCorrection), yesNo(fitted.WithCorrection));
    // The longitude is compared only when a correction was fitted. It comes from the page's own
    // zone meridian: meridian 15 and correction -3.5 give 11.5.
    if (fitted.WithCorrection)
        change(InputName(NumberInput::Longitude), number(now.Longitude),
               number(now.ZoneMeridian + fitted.Correction));
    return changes;
}

} // namespace

// The services are copied but the session is only referred to, so it must outlive the page.
ManyLinesPage::ManyLinesPage(const PageServices& services, QWidget* parent)
    : PageWidget(services, "TabM5", 0, IDH_MANY_HOUR_LINES, parent), services_(services), session_(services.Session)
{
}

void ManyLinesPage::Build()
{
    // ShowLines fills the table and the tick box that BuildControls creates, so this order is
    // fixed.
    BuildControls();
    ShowLines();
}

int ManyLinesPage::HelpContext() const
{
    return IDH_MANY_HOUR_LINES;
}

void ManyLinesPage::Heard(const SessionChange& change)
{
    // All inputs were replaced at once, so neither the rows nor the result shown can be kept,
    // whatever the state of storing_.
    if (change.Group == InputGroup::All) {
        ShowLines();
        ClearResults();
        return;
    }
    if (change.Group != InputGroup::ManyLines || !change.ValueChanged)
        return;
    // The session has dropped the fit of lines that changed.
    if (LsqApply->isEnabled() && !Outcome()) {
        // An enabled LsqApply serves as the sign that a result is on display: LsqCalculateClick
        // enables it, ClearResults disables it. Several edits in a row therefore clear the page
        // and call resultGone_ only once per lost result.
        ClearResults();
        if (resultGone_)
            resultGone_();
    }
    // While the page stores a row, the table already has it. A rebuild would delete the items that
    // CellEdited or Paste is still working on.
    if (!storing_)
        ShowLines();
}

void ManyLinesPage::ShowLines()
{
    if (!IsBuilt())
        return;
    const std::size_t lines = session_.Inputs().ManyLines.size();
    {
        const QSignalBlocker quiet(LsqLines);
        LsqLines->setRowCount(0);
    }
    // Runs one past the last stored line: three lines give rows 0 to 3, and row 3 is the empty one
    // for the next entry.
    for (std::size_t row = 0; row <= lines; ++row)
        AddRow();
    // Without the block, showing the stored tick would run the toggled handler and write the same
    // value back to the session.
    LsqWithCorrection->blockSignals(true);
    LsqWithCorrection->setChecked(session_.Inputs().ManyLinesWithCorrection);
    LsqWithCorrection->blockSignals(false);
}

int ManyLinesPage::RowCount() const
{
    // Gives 0 before the page is built, so loops over the rows do nothing and do not touch the
    // missing table.
    return IsBuilt() ? LsqLines->rowCount() : 0;
}

ManyLineRow ManyLinesPage::LineOf(int row) const
{
    // Returns a copy, so changes reach the session only through StoreRow. Table rows beyond the
    // stored lines, such as the empty last one, read as a default line.
    const std::vector<ManyLineRow>& lines = session_.Inputs().ManyLines;
    return row >= 0 && row < static_cast<int>(lines.size()) ? lines[row] : ManyLineRow{};
}

std::optional<double> ManyLinesPage::TimeOf(int row) const
{
    return LineOf(row).Time;
}

std::optional<double> ManyLinesPage::AngleOf(int row) const
{
    return LineOf(row).Angle;
}

bool ManyLinesPage::UseOf(int row) const
{
    return LineOf(row).Use;
}

const std::optional<ManyLinesOutcome>& ManyLinesPage::Outcome() const
{
    return session_.ManyLines();
}

void ManyLinesPage::StoreRow(int row, const ManyLineRow& line)
{
    // Marks the change as the page's own for the length of the call: Heard still removes a dropped
    // fit but leaves the table alone, and CellEdited ignores cell signals.
    storing_ = true;
    session_.SetManyLine(row, line);
    storing_ = false;
}

void ManyLinesPage::BuildControls()
{
    const PageFrame p = MakePageFrame(this, "Pan5", IDH_MANY_HOUR_LINES);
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

    LsqLines = Named(new InputTable(0, ColumnCount, w), "LsqLines");
    LsqLines->SetInputColumns({LsqTimeColumn, LsqAngleColumn, LsqUseColumn});
    LsqLines->SetPaste([this](const std::vector<TextRow>& rows, int row, int column) {
        Guarded([&] { Paste(rows, row, column); });
    });
    LsqLines->verticalHeader()->setDefaultSectionSize(24);
    LsqLines->verticalHeader()->setMinimumWidth(26);
    LsqLines->horizontalHeader()->setSectionsClickable(false);
    LsqLines->horizontalHeader()->setHighlightSections(false);
    int tableWidth = 30;
    for (int column = 0; column < ColumnCount; ++column) {
        LsqLines->setColumnWidth(column, ColumnWidths[column]);
        tableWidth += ColumnWidths[column];
    }
    // The column widths add up to 510, so with the 30 to start from and the 20 here the table is
    // at least 560 wide.
    LsqLines->setMinimumWidth(tableWidth + 20);
    LsqLines->setMinimumHeight(250);
    p.column->addWidget(LsqLines, 1);

    LsqWithCorrection = Named(new QCheckBox(w), "LsqWithCorrection");
    // Only a starting state: the handler is not connected yet, so nothing reaches the session, and
    // ShowLines then sets the session's own value.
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
    // The notes have a room of their own, so that nothing above them moves
    // when they come and go.
    auto* notes = Named(new QWidget(w), "LsqNotes");
    auto* notesColumn = new QVBoxLayout(notes);
    notesColumn->setContentsMargins(0, 0, 0, 0);
    LsqNote = MakeLabel(notes, "LsqNote", 0);
    LsqMirror = MakeLabel(notes, "LsqMirror", 0);
    for (QLabel* label : {LsqNote, LsqMirror}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        notesColumn->addWidget(label);
    }
    notesColumn->addStretch();
    // Derived from the font, so the room grows with it: a line spacing of 16 gives 16 * 7 + 6 =
    // 118.
    notes->setFixedHeight(LsqNote->fontMetrics().lineSpacing() * NoteLines + 6);
    p.column->addWidget(notes);

    LsqPlot = new LinesPlot(w);
    LsqPlotCaption = MakeLabel(w, "LsqPlotCaption", 0);
    LsqPlotCaption->setWordWrap(true);
    LsqPlotCaption->setMaximumWidth(460);
    p.picture->addWidget(LsqPlot, 1);
    p.picture->addWidget(LsqPlotCaption);

    setTabOrder(LsqLines, LsqWithCorrection);
    setTabOrder(LsqWithCorrection, LsqCalculate);
    setTabOrder(LsqCalculate, LsqApply);
    setTabOrder(LsqApply, LsqPhoto);
    // itemChanged also fires when code writes to a cell. Every method that fills cells therefore
    // blocks the table's signals, or its own writes would come back as user entries.
    connect(LsqLines, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* cell) { Guarded([this, cell] { CellEdited(cell); }); });

    connect(LsqCalculate, &QPushButton::clicked, this, [this] { Guarded([this] { LsqCalculateClick(); }); });
    connect(LsqApply, &QPushButton::clicked, this, [this] { Guarded([this] { LsqApplyClick(); }); });
    connect(LsqPhoto, &QPushButton::clicked, this, [this] { Guarded([this] { LsqPhotoClick(); }); });
    // storing_ keeps Heard from rebuilding the table for a tick the box already shows; a fit the
    // session drops because of it is still removed from the page.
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
    // The count before the insertion is the index of the new last row.
    const int row = RowCount();
    const QSignalBlocker quiet(LsqLines);
    LsqLines->insertRow(row);
    for (int column = 0; column < ColumnCount; ++column) {
        auto* item = new QTableWidgetItem;
        const bool input = column == LsqTimeColumn || column == LsqAngleColumn;
        item->setTextAlignment(column == LsqNoteColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                       : Qt::AlignRight | Qt::AlignVCenter);
        // Time and angle cells keep the default flags and can be typed into. The flags set here
        // leave out editing, so the use column can only be ticked and the result columns only
        // selected.
        if (column == LsqUseColumn)
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        else if (!input)
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The table takes ownership of the item and deletes it when the row is removed.
        LsqLines->setItem(row, column, item);
    }
    for (int column : {LsqTimeColumn, LsqAngleColumn, LsqUseColumn})
        ShowCell(row, column);
    LabelRow(row);
}

void ManyLinesPage::ShowCell(int row, int column)
{
    // Reads the session, not the cell, which is how a refused entry gives way to the former value.
    // Only for the time, angle and use columns: any other would be filled with the angle.
    const ManyLineRow line = LineOf(row);
    QTableWidgetItem* item = LsqLines->item(row, column);
    const QSignalBlocker quiet(LsqLines);
    if (column == LsqUseColumn) {
        item->setCheckState(line.Use ? Qt::Checked : Qt::Unchecked);
        return;
    }
    const std::optional<double> value = column == LsqTimeColumn ? line.Time : line.Angle;
    item->setText(value ? Text(CellText(*value)) : QString());
}

void ManyLinesPage::AddRowWhenLastTyped()
{
    // With four rows, last is 3: three stored lines leave row 3 free and add nothing, a fourth
    // fills it and a new row follows. One call adds at most one row.
    const int last = RowCount() - 1;
    if (last >= 0 && static_cast<int>(session_.Inputs().ManyLines.size()) > last)
        AddRow();
}

bool ManyLinesPage::ReadCell(int column, const std::string& typed, ManyLineRow& line, std::string& why) const
{
    const NumberInput input = column == LsqTimeColumn ? NumberInput::ManyLineTime : NumberInput::ManyLineAngle;
    // Refers into the caller's line. It holds the former value until the entry is accepted, so the
    // refusal message can use it and a refused entry leaves the line unchanged.
    std::optional<double>& stored = ValueOf(line, column);
    const NumberRange range = RowOf(input).Range;
    const NumberCheck check = CheckTypedNumber(typed, range);
    if (check.Verdict == NumberVerdict::Empty) {
        // An emptied cell takes its line out of the fit; it is no 0.
        stored.reset();
        return true;
    }
    if (!check.Accepted()) {
        why = RefusedInputMessage(input, typed, check, range, stored);
        return false;
    }
    // A cell that still shows its value keeps it, with all its decimals.
    if (!(stored && TextShowsValue(typed, *stored)))
        stored = check.Value;
    return true;
}

void ManyLinesPage::CellEdited(QTableWidgetItem* cell)
{
    EnsureBuilt();
    if (!cell || storing_)
        return;
    const int row = cell->row(), column = cell->column();
    ManyLineRow line = LineOf(row);
    // Kept for the comparison below, which lets only a real change reach the session; opening a
    // cell and leaving it as it was stores nothing.
    const ManyLineRow before = line;
    if (column == LsqUseColumn) {
        line.Use = cell->checkState() == Qt::Checked;
    } else if (column == LsqTimeColumn || column == LsqAngleColumn) {
        std::string why;
        // ReadCell stands first, so the entry is checked even when messages are off. A refusal
        // leaves the line equal to its former state, and nothing is stored.
        if (!ReadCell(column, cell->text().toStdString(), line, why) && services_.MessagesEnabled) {
            ShowMessage(why, BoxCaption(BoxError), MsgIcon::Error);
            LsqLines->StayAt(row, column);
        }
    } else {
        // The result columns hold no input, so a change there is not stored.
        return;
    }
    if (line.Time != before.Time || line.Angle != before.Angle || line.Use != before.Use)
        StoreRow(row, line);
    // A refused entry shows the value the cell held.
    ShowCell(row, column);
    AddRowWhenLastTyped();
}

void ManyLinesPage::Paste(const std::vector<TextRow>& rows, int firstRow, int firstColumn)
{
    // The text at position k of a pasted row goes to columns[k]. Texts beyond the last input
    // column are ignored, and missing ones leave the stored values as they are.
    const std::vector<int> columns = LsqLines->InputColumnsFrom(firstColumn);
    std::vector<std::pair<int, std::string>> refused;
    int pasted = 0, cut = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = firstRow + static_cast<int>(i);
        // Rows count from 0, so the last one allowed is MaxDocumentRows - 1. The loop goes on past
        // it to count all rows cut off for the message.
        if (row >= MaxDocumentRows) {
            ++cut;
            continue;
        }
        // Counts refused rows as well: five rows within the limit, two of them refused, give 5
        // here and two entries in refused.
        ++pasted;
        // A row is taken whole or not at all: the texts go into this copy, and the first refused
        // one ends the row and discards what was read before it.
        ManyLineRow line = LineOf(row);
        std::string why;
        bool taken = true;
        for (std::size_t k = 0; k < columns.size() && k < rows[i].size() && taken; ++k) {
            const std::string& text = rows[i][k];
            if (columns[k] != LsqUseColumn) {
                taken = ReadCell(columns[k], text, line, why);
            } else if (const std::optional<bool> use = PastedUse(text)) {
                line.Use = *use;
            } else if (!text.empty()) {
                why = FillIn(TextOf(InputTableTexts, TablePasteNoTick), {Tr(ManyColumnUse).toStdString(), text});
                taken = false;
            }
        }
        if (!taken) {
            // Rows are named to the user as the table numbers them, from 1.
            refused.push_back({row + 1, BriefRefusal(why)});
            continue;
        }
        // storing_ stops Heard from adding rows, so they must exist before ShowCell needs their
        // items. With four rows and a line for row 5, rows 4 and 5 are added; a refused row before
        // it can make more than one necessary.
        while (RowCount() <= row)
            AddRow();
        StoreRow(row, line);
        for (int column : {LsqTimeColumn, LsqAngleColumn, LsqUseColumn})
            ShowCell(row, column);
    }
    // Done once after all rows, so that a paste reaching the last row leaves an empty one after
    // it.
    AddRowWhenLastTyped();
    const std::string message = PasteMessage(pasted, refused, false, cut, MaxDocumentRows);
    if (!message.empty() && services_.MessagesEnabled)
        ShowMessage(message, BoxCaption(BoxError), MsgIcon::Warning);
}

void ManyLinesPage::ReadInputs()
{
    if (!IsBuilt())
        return;
    // What is typed into an open cell counts, as if it were left.
    LsqLines->CommitOpenEditor();
}

void ManyLinesPage::ClearResults()
{
    // The session's result goes even when the page is not built, because HasResult asks the
    // session and not the labels.
    session_.ClearManyLinesResult();
    if (!IsBuilt())
        return;
    for (QLabel* label : {LsqDeclination, LsqLatitude, LsqCorrection, LsqRms, LsqNote, LsqMirror})
        label->clear();
    for (int row = 0; row < RowCount(); ++row)
        ShowResidual(row, nullptr);
    LsqPlot->Clear();
    // Also tells Heard that no result is on display any more.
    LsqApply->setEnabled(false);
}

bool ManyLinesPage::HasResult() const
{
    return Outcome().has_value();
}

void ManyLinesPage::LsqCalculateClick()
{
    // The photo window runs this too, through the callback given to it, so it cannot count on a
    // click on a built page.
    EnsureBuilt();
    // Must come before the fit, or a value still being typed would be missing from it. Leaving the
    // cell can itself drop the old fit through Heard.
    ReadInputs();
    // The old result goes before the new fit is tried, so a fit that fails leaves the page empty
    // and not with numbers of earlier lines.
    if (HasResult()) {
        ClearResults();
        if (resultGone_)
            resultGone_();
    }
    const ManyLinesOutcome outcome = session_.FitManyLines();
    const ManyLinesFit& fit = outcome.Fit;
    // Every case but Solved returns, so ShowFit runs and LsqApply is enabled only for a solved
    // fit.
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
    // Needs a stored outcome: LsqCalculateClick calls it after a solved fit, Relabel after testing
    // for one. Everything is read from the session, so it can be repeated without a new fit.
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
    // Empties all rows first, because a row that is not part of the fit gets no residual below and
    // would keep its old one.
    for (int row = 0; row < RowCount(); ++row)
        ShowResidual(row, nullptr);
    // Rows, Lines and Residuals run in parallel, and Rows[i] is the table row of line i. With Rows
    // = {0, 2}, residual 1 goes to table row 2 and row 1 stays empty.
    for (std::size_t i = 0; i < outcome.Rows.size(); ++i) {
        const FitLine& line = outcome.Lines[i];
        const LineResidual& residual = fit.Residuals[i];
        // A row outside the table has no item to write to; its line is still drawn in the plot.
        if (outcome.Rows[i] < RowCount())
            ShowResidual(outcome.Rows[i], &residual);
        plotted.push_back({line.T, line.A, ModelLineAngle(line.T, fit.D, fit.Phi, fit.L), line.Used,
                           residual.DoesNotFit});
    }
    LsqPlot->SetLines(std::move(plotted));
}

void ManyLinesPage::ShowResidual(int row, const LineResidual* residual)
{
    const QSignalBlocker quiet(LsqLines);
    const auto set = [&](int column, const QString& text) { LsqLines->item(row, column)->setText(text); };
    if (!residual) {
        // Relies on the result columns being the last ones: everything from LsqDegreesColumn to
        // the end is emptied, so an input column must not be placed after it.
        for (int column = LsqDegreesColumn; column < ColumnCount; ++column)
            set(column, QString());
        return;
    }
    set(LsqDegreesColumn, Text(ResidualDegreesText(*residual)));
    set(LsqMinutesColumn, Text(ResidualMinutesText(*residual)));
    set(LsqNoteColumn, residual->DoesNotFit ? Tr(ManyDoesNotFit) : QString());
    LsqLines->item(row, LsqNoteColumn)->setForeground(QColor(0xd0, 0x10, 0x10));
}

void ManyLinesPage::LsqApplyClick()
{
    // Without a function from SetApply the button does nothing, not even ask.
    if (!Outcome() || !apply_)
        return;
    const ManyLinesFit& fit = Outcome()->Fit;
    // The order is that of FittedDial, latitude before declination; both are doubles, so a swap
    // would compile. Being a copy, it stays the same if apply_ changes the session.
    const FittedDial fitted{fit.Phi, fit.D, fit.WithCorrection, fit.L};
    if (MayReplaceDesign(fitted))
        apply_(fitted);
}

bool ManyLinesPage::MayReplaceDesign(const FittedDial& fitted) const
{
    const std::vector<std::string> changes = DesignChanges(session_.Inputs(), fitted);
    // The page already shows this dial, so nothing would be lost and no question is needed.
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
    // Made at the first click and then reused, so closing and opening it again brings back the
    // same window.
    if (!PhotoWin)
        PhotoWin = new PhotoWindow(services_, [this] { LsqCalculateClick(); }, this);
    // show alone would leave a window that is already open behind the others; the next two calls
    // bring it to the front and give it the focus.
    PhotoWin->show();
    PhotoWin->raise();
    PhotoWin->activateWindow();
}

void ManyLinesPage::SetTabTitle()
{
    // A tab widget keeps its pages in an inner stack, so it is not the direct parent and has to be
    // looked for further up.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            const int index = tabs->indexOf(this);
            // The index is -1 when the page is not itself a tab of that widget; the captions are
            // then left alone, and the search still ends at the nearest one.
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
    // Comes before the test for a built page, because the tab's caption is visible before the page
    // has been opened.
    SetTabTitle();
    if (!IsBuilt())
        return;
    LsqTitle->setText(Tr(ManyTitle));
    LsqSubtitle->setText(Tr(ManySubtitle));
    // The order must be that of ManyLineColumn, as the captions are assigned by position.
    LsqLines->setHorizontalHeaderLabels({Tr(ManyColumnTime), Tr(ManyColumnAngle), Tr(ManyColumnUse),
                                         Tr(ManyColumnResidualDegrees), Tr(ManyColumnResidualMinutes),
                                         Tr(ManyColumnNote)});
    LsqWithCorrection->setText(Tr(ManyWithCorrection));
    LsqApply->setText(Tr(ManyApply));
    LsqRmsLabel->setText(Tr(ManyRmsCaption));
    LsqPlotCaption->setText(Tr(ManyPlotCaption));
    LsqPlot->SetEmptyText(Tr(ManyPlotEmpty));

    LsqLines->setAccessibleName(Tr(ManyLinesHeading).remove(':'));
    LsqLines->setToolTip(Tr(ManyLinesHeading) + "\n" + Text(TextOf(InputTableTexts, TableTipKeys)));
    LsqWithCorrection->setToolTip(Tr(ManyTipWithCorrection));
    LsqCalculate->setToolTip(Tr(ManyTipCalculate));
    LsqApply->setToolTip(Tr(ManyTipApply));
    LsqPhoto->setText(QString::fromStdString(TextOf(PhotoTexts, PhotoButtonCaption)));
    LsqPhoto->setToolTip(QString::fromStdString(TextOf(PhotoTexts, PhotoTipButton)));
    for (int row = 0; row < RowCount(); ++row)
        LabelRow(row);
    // The result texts depend on the language, so they are made again from the stored outcome.
    if (Outcome())
        ShowFit();
}

void ManyLinesPage::LabelRow(int row)
{
    // Setting a tooltip changes the item as well and would send itemChanged.
    const QSignalBlocker quiet(LsqLines);
    LsqLines->item(row, LsqTimeColumn)->setToolTip(Tr(ManyTipTime));
    LsqLines->item(row, LsqAngleColumn)->setToolTip(Tr(ManyTipAngle));
    LsqLines->item(row, LsqUseColumn)->setToolTip(Tr(ManyTipUse));
}

void ManyLinesPage::PrintResult()
{
    // The captions below are read from the tags of the labels, which exist only once the page is
    // built.
    EnsureBuilt();
    const auto caption = [](const QLabel* label) { return CaptionText(TagOf(label) + ResTextBase()); };
    // LsqRmsLabel was made with tag 0, unlike the other three captions, so its text comes from the
    // page's own table.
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
        // Takes the fitted angles from the same function and values as ShowFit, so the printed
        // picture agrees with the one on the page.
        for (std::size_t i = 0; i < outcome->Lines.size(); ++i) {
            const FitLine& line = outcome->Lines[i];
            sheet.Plot.push_back({line.T, line.A, ModelLineAngle(line.T, fit.D, fit.Phi, fit.L), line.Used,
                                  fit.Residuals[i].DoesNotFit});
        }
    } else {
        // Without a fit the sheet lists the lines entered so far; one lacking its time or angle is
        // left out.
        for (const ManyLineRow& line : session_.Inputs().ManyLines)
            if (line.Time && line.Angle)
                sheet.Rows.push_back({*line.Time, *line.Angle, line.Use});
        // The captions stay with empty values, so the sheet has the same four result entries with
        // or without a fit.
        sheet.Results = {{caption(LsqDeclinationLabel), ""}, {caption(LsqLatitudeLabel), ""},
                         {caption(LsqCorrectionLabel), ""}, {rms, ""}};
    }
    const Language language = CurrentLanguage();
    // The sheet and the language are captured by reference, so the drawing has to be done before
    // this call returns. ReportLines is replaced only when the function is run.
    PrintWithDialog(this, [&](PrintCanvas& canvas) { ReportLines = PrintManyLinesSheet(canvas, sheet, language); });
}
