// A table the user types into as into a spreadsheet, the one behaviour of
// the wall's readings and the many hour lines:
//  - Tab and Shift+Tab move through the cells the user fills, row by row,
//    and leave the table after its last cell and before its first;
//  - Enter moves to the next row;
//  - a click selects a cell, a typed character replaces its content, F2 (or
//    a double click) edits it in place, Escape while editing restores it;
//  - Delete empties the selected cells that take input;
//  - Ctrl+V pastes rows of text (see SplitPastedRows) into the rows from
//    the current one: whole rows from their first cell, a column of values
//    into the current column; Ctrl+C copies the selected rows with their
//    results.
// The table's owner checks what is typed or pasted, as it always does.
#pragma once

#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

#include "session/table_text.h"

class InputTable : public QTableWidget {
public:
    InputTable(int rows, int columns, QWidget* parent);

    // The columns that take input, in the order Tab visits them in a row;
    // hidden ones are passed over.
    void SetInputColumns(std::vector<int> columns);
    bool IsInputColumn(int column) const;
    // The visible input columns from `column` on, in Tab order.
    std::vector<int> InputColumnsFrom(int column) const;

    // What Ctrl+V does with the rows of text pasted, from the cell given on
    // (an input column).
    using PasteHandler = std::function<void(const std::vector<TextRow>& rows, int row, int column)>;
    void SetPaste(PasteHandler paste) { paste_ = std::move(paste); }
    // Pastes a text as Ctrl+V does with the clipboard's.
    void PasteText(const QString& text);
    // The selected rows, every column shown, as Ctrl+C puts them on the
    // clipboard: a check box is 1 or 0.
    QString CopiedText() const;

    bool IsEditing() const { return state() == EditingState; }
    // Hands the text of an open editor to its cell, as leaving it does.
    void CommitOpenEditor();

    // The owner's check refused what was typed into this cell: the cell
    // stays current when its editor closes, instead of moving on.
    void StayAt(int row, int column);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    // The input cell after (or before) the current one; false at the ends.
    bool StepCell(bool next, int& row, int& column) const;
    void MoveDown();
    void ClearSelectedInputs();
    // Leaves the table for the next (or previous) control of the window.
    bool Leave(bool next);

    std::vector<int> inputColumns_;
    PasteHandler paste_;
    int stayRow_ = -1, stayColumn_ = -1;
};

// The one message after a paste: the rows (as numbered in the table) that
// were refused or cannot be used, with why; empty when none. `marked`: the
// rows were taken and marked (the readings), else they kept what they held.
std::string PasteMessage(int pastedRows, const std::vector<std::pair<int, std::string>>& refused, bool marked,
                         int cutRows = 0, int maxRows = 0);
