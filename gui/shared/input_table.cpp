/*
 * Turns keys, clipboard text and the closing of editors into cell moves and cell changes. Tab,
 * entering focus and pasting all take their columns from InputColumnsFrom, which is where hidden
 * columns drop out. Pasted text is only split and given a start cell here; the installed handler
 * does the storing. A refused entry is held through stayRow_ and stayColumn_: StayAt sets them,
 * closeEditor returns to that cell and clears them, and the next edit clears what is left over.
 */
#include "gui/shared/input_table.h"

#include "gui/shared/messages.h"
#include "text/input_table_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <set>

InputTable::InputTable(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent)
{
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A click selects; typing replaces the cell, F2 or a double click edits
    // it. A click on the current cell starts no editor that would put the
    // cursor into the middle of the number.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setFocusPolicy(Qt::StrongFocus);
}

void InputTable::SetInputColumns(std::vector<int> columns)
{
    inputColumns_ = std::move(columns);
}

bool InputTable::IsInputColumn(int column) const
{
    return std::find(inputColumns_.begin(), inputColumns_.end(), column) != inputColumns_.end();
}

// The order is that of inputColumns_, not of the column numbers. With inputs 1, 2, 4 and column 2
// hidden, asking from 2 gives 4 alone; asking from 3, which is no input, gives 1 and 4.
std::vector<int> InputTable::InputColumnsFrom(int column) const
{
    std::vector<int> columns;
    bool reached = !IsInputColumn(column);
    for (int input : inputColumns_) {
        reached = reached || input == column;
        if (reached && !isColumnHidden(input))
            columns.push_back(input);
    }
    return columns;
}

// Changes `row` and `column` only when it returns true. With visible inputs 1 and 3 in five rows,
// going on from row 0, column 3 gives row 1, column 1, and going back from there returns to row 0,
// column 3. Going on from row 4, column 3 gives false.
bool InputTable::StepCell(bool next, int& row, int& column) const
{
    // Asked from the first input column, this yields all the visible ones, even if the first
    // itself is hidden.
    const std::vector<int> columns = InputColumnsFrom(inputColumns_.empty() ? 0 : inputColumns_.front());
    if (columns.empty() || rowCount() == 0)
        return false;
    auto at = std::find(columns.begin(), columns.end(), column);
    if (at == columns.end()) {
        // From a cell the program fills: the first input of its row, or the
        // last going back.
        column = next ? columns.front() : columns.back();
        row = std::clamp(row, 0, rowCount() - 1);
        return true;
    }
    if (next) {
        if (++at != columns.end()) {
            column = *at;
            return true;
        }
        if (row + 1 >= rowCount())
            return false;
        ++row;
        column = columns.front();
        return true;
    }
    if (at != columns.begin()) {
        column = *--at;
        return true;
    }
    if (row <= 0)
        return false;
    --row;
    column = columns.back();
    return true;
}

bool InputTable::Leave(bool next)
{
    // Passes over QAbstractItemView, whose version would, with Tab navigation on, move to another
    // cell instead of leaving the table.
    return QAbstractScrollArea::focusNextPrevChild(next);
}

// Qt calls this for Tab and Shift+Tab before the key would reach keyPressEvent; true means the key
// has been used. With no current cell the focus leaves the table at once.
bool InputTable::focusNextPrevChild(bool next)
{
    int row = currentRow(), column = currentColumn();
    if (row < 0 || !StepCell(next, row, column))
        return Leave(next);
    setCurrentCell(row, column);
    return true;
}

void InputTable::focusInEvent(QFocusEvent* event)
{
    // Coming with Tab, the table starts at its first input cell; with
    // Shift+Tab at its last, unless a cell is current already.
    const bool tab = event->reason() == Qt::TabFocusReason, backtab = event->reason() == Qt::BacktabFocusReason;
    // The cell is set before the base class handles the event, because that picks a first cell of
    // its own when none is current.
    if ((tab || backtab) && !(currentIndex().isValid() && IsInputColumn(currentColumn()))) {
        const std::vector<int> columns = InputColumnsFrom(inputColumns_.empty() ? 0 : inputColumns_.front());
        if (!columns.empty() && rowCount() > 0)
            setCurrentCell(tab ? 0 : rowCount() - 1, tab ? columns.front() : columns.back());
    }
    QTableWidget::focusInEvent(event);
}

void InputTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Qt's item delegate reports Tab, Shift+Tab and Enter through these three hints.
    const bool tab = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool enter = hint == QAbstractItemDelegate::SubmitModelCache;
    // Given the Tab hints, the base class would go to the neighbouring cell itself, program-filled
    // or not, and open an editor there. NoHint only closes the editor, and the move follows below.
    QTableWidget::closeEditor(editor, tab ? QAbstractItemDelegate::NoHint : hint);
    // On Tab or Enter the delegate commits the text before it asks for the editor to be closed, so
    // a StayAt from the owner's check has already been recorded here.
    if (stayRow_ >= 0) {
        // A refused entry: the cell stays, as a field keeps the focus.
        setCurrentCell(stayRow_, stayColumn_);
        stayRow_ = stayColumn_ = -1;
        return;
    }
    if (tab)
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
    else if (enter)
        MoveDown();
}

bool InputTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // StayAt also records its cell when no editor is open. Clearing it here keeps that old cell
    // from pulling the current one back when the editor opened now is closed.
    stayRow_ = stayColumn_ = -1;
    if (!QTableWidget::edit(index, trigger, event))
        return false;
    // F2 edits in place: the cursor at the end, nothing selected.
    if (trigger == EditKeyPressed)
        if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget()); line && line->parent() == viewport())
            line->end(false);
    return true;
}

void InputTable::CommitOpenEditor()
{
    if (state() != EditingState)
        return;
    // The open editor is a child of the viewport and has the focus; the parent check keeps a
    // focused widget elsewhere from being taken for it.
    if (auto* editor = QApplication::focusWidget(); editor && editor->parent() == viewport())
        commitData(editor);
}

void InputTable::StayAt(int row, int column)
{
    stayRow_ = row;
    stayColumn_ = column;
    // While an editor is open the move is left to closeEditor, which makes it once the editor has
    // been closed.
    if (state() != EditingState)
        setCurrentCell(row, column);
}

void InputTable::MoveDown()
{
    const int row = currentRow(), column = currentColumn();
    // On the last row Enter changes nothing.
    if (row >= 0 && row + 1 < rowCount())
        setCurrentCell(row + 1, column);
}

bool InputTable::event(QEvent* event)
{
    // The table's own keys win over shortcuts of the window.
    if (event->type() == QEvent::ShortcutOverride && state() != EditingState) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) || key->key() == Qt::Key_Delete ||
            key->key() == Qt::Key_Backspace) {
            // Accepting the override makes Qt deliver the key as an ordinary key press, which
            // keyPressEvent then handles, instead of triggering a shortcut.
            event->accept();
            return true;
        }
    }
    return QTableWidget::event(event);
}

void InputTable::keyPressEvent(QKeyEvent* event)
{
    if (state() == EditingState) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteText(QApplication::clipboard()->text());
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(CopiedText());
        return;
    }
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace: ClearSelectedInputs(); return;
    // Escape, with no cell being edited, belongs to the window.
    case Qt::Key_Escape: event->ignore(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The Enter key of the number pad carries KeypadModifier and counts as plain Enter; with
        // Ctrl, Shift or Alt the key goes to the base class.
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        MoveDown();
        return;
    default: break;
    }
    QTableWidget::keyPressEvent(event);
}

// Each setText raises the table's change signals, as a typed entry does, so cells that are already
// empty are passed over.
void InputTable::ClearSelectedInputs()
{
    for (QTableWidgetItem* item : selectedItems())
        if (IsInputColumn(item->column()) && (item->flags() & Qt::ItemIsEditable) && !item->text().isEmpty())
            item->setText(QString());
}

void InputTable::PasteText(const QString& text)
{
    const std::vector<TextRow> rows = SplitPastedRows(text.toStdString());
    if (rows.empty() || !paste_)
        return;
    const std::vector<int> columns = InputColumnsFrom(inputColumns_.empty() ? 0 : inputColumns_.front());
    if (columns.empty())
        return;
    // Whole rows fill the rows from their first cell; fewer cells a row go
    // from the current cell on, as a column of values does.
    std::size_t widest = 0;
    for (const TextRow& row : rows)
        widest = std::max(widest, row.size());
    // With visible inputs 1, 2, 3 and column 2 current, rows of one cell start at column 2, but a
    // single row of three cells makes the whole paste start at column 1. A current cell outside
    // the visible inputs also leads to column 1.
    int column = currentColumn();
    if (widest >= columns.size() || !IsInputColumn(column) || isColumnHidden(column))
        column = columns.front();
    // Without a current cell, currentRow is -1 and the paste starts at row 0.
    paste_(rows, std::max(0, currentRow()), column);
}

QString InputTable::CopiedText() const
{
    // The set merges ranges that share rows and yields the rows from top to bottom, whatever the
    // order of selection.
    std::set<int> rows;
    for (const QTableWidgetSelectionRange& range : selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows.insert(row);
    if (rows.empty() && currentRow() >= 0)
        rows.insert(currentRow());
    std::vector<TextRow> copied;
    for (int row : rows) {
        TextRow cells;
        bool anything = false;
        for (int column = 0; column < columnCount(); ++column) {
            if (isColumnHidden(column))
                continue;
            const QTableWidgetItem* cell = item(row, column);
            std::string text = cell ? cell->text().toStdString() : std::string();
            // A check box does not count as content, so a row holding nothing but check boxes is
            // left out below.
            if (cell && cell->data(Qt::CheckStateRole).isValid())
                text = cell->checkState() == Qt::Checked ? "1" : "0";
            else
                anything = anything || !text.empty();
            cells.push_back(text);
        }
        // The empty row at the end is no row of the table's content.
        if (anything)
            copied.push_back(cells);
    }
    return QString::fromStdString(CopiedRowsText(copied, CurrentLanguage()));
}

// The refused rows and the cut rows are reported independently. Each refused row adds a line of
// its own, and the part about cut rows is set off by a blank line only when a refused part stands
// before it.
std::string PasteMessage(int pastedRows, const std::vector<std::pair<int, std::string>>& refused, bool marked,
                         int cutRows, int maxRows)
{
    std::string message;
    if (!refused.empty()) {
        message = FillIn(TextOf(InputTableTexts, marked ? TablePasteUnusable : TablePasteRefused),
                         {std::to_string(pastedRows)});
        for (const auto& [row, why] : refused)
            message += "\n\r" + FillIn(TextOf(InputTableTexts, TablePasteRow), {std::to_string(row), why});
    }
    if (cutRows > 0)
        message += (message.empty() ? "" : "\n\r\r") +
                   FillIn(TextOf(InputTableTexts, TablePasteCut), {std::to_string(maxRows), std::to_string(cutRows)});
    return message;
}
