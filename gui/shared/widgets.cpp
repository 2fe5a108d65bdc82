/*
 * Provides a radio button group addressed by item index and a table whose row 0 is its header.
 * RadioGroup uses the button ids as item indexes, so they must run from 0 without gaps. StringGrid
 * shifts rows by one between its own numbering and that of QTableWidget, and the copy shortcut
 * puts the selection on the clipboard as tab-separated text.
 */
#include "gui/shared/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>
#include <map>

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QVBoxLayout(this))
{
    layout_->setSpacing(2);
    // idClicked comes from clicks, not from setChecked(), so SetItemIndex does not emit Clicked.
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::Clicked);
}

// Existing buttons keep their place and only get new text, so a change of captions alone leaves
// the selection untouched.
void RadioGroup::SetItems(const std::vector<std::string>& items)
{
    const int selected = ItemIndex();
    // A copy taken before buttons are added, so the loop below can delete buttons while walking
    // it.
    const auto buttons = group_->buttons();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        QAbstractButton* button = group_->button(i);
        if (!button) {
            button = new QRadioButton(this);
            button->setObjectName(QStringLiteral("%1Item%2").arg(objectName()).arg(i));
            group_->addButton(button, i);
            layout_->addWidget(button);
        }
        button->setText(QString::fromStdString(items[i]));
    }
    for (QAbstractButton* button : buttons) {
        // Going from five items to three deletes ids 3 and 4.
        if (group_->id(button) >= static_cast<int>(items.size())) {
            group_->removeButton(button);
            delete button;
        }
    }
    // If the selected item was deleted, no button has this id and nothing is selected.
    SetItemIndex(selected);
}

QStringList RadioGroup::Items() const
{
    QStringList texts;
    for (int i = 0; group_->button(i); ++i)
        texts << group_->button(i)->text();
    return texts;
}

// Gives -1 when no button is checked.
int RadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

// An index without a button leaves the selection as it is, so -1 does not clear it.
void RadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* button = group_->button(index))
        button->setChecked(true);
}

// rowCount includes the header: 10 makes a header and nine body rows.
StringGrid::StringGrid(int columnCount, int rowCount, QWidget* parent)
    : QTableWidget(rowCount - 1, columnCount, parent)
{
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    // SetCell writes to row 0 without testing for null, so each column needs its header item from
    // the start.
    for (int column = 0; column < columnCount; ++column)
        setHorizontalHeaderItem(column, new QTableWidgetItem(QString()));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::ClickFocus);
    setTabKeyNavigation(false);
}

QString StringGrid::Cell(int column, int row) const
{
    const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    return cell ? cell->text() : QString();
}

void StringGrid::SetCell(int column, int row, const QString& text)
{
    if (row == 0) {
        horizontalHeaderItem(column)->setText(text);
        return;
    }
    QTableWidgetItem* cell = item(row - 1, column);
    if (!cell) {
        // No item is made for an empty text, since Cell reads a missing item as empty anyway.
        if (text.isEmpty())
            return;
        cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row - 1, column, cell);
    }
    cell->setText(text);
}

QString StringGrid::SelectionAsText() const
{
    // The maps put the cells in row and column order, whatever order the selection lists them in.
    std::map<int, std::map<int, QString>> rows;
    int firstColumn = columnCount(), lastColumn = -1;
    for (const QModelIndex& index : selectedIndexes()) {
        rows[index.row()][index.column()] = index.data().toString();
        firstColumn = std::min(firstColumn, index.column());
        lastColumn = std::max(lastColumn, index.column());
    }
    QStringList lines;
    for (const auto& [row, cells] : rows) {
        QStringList fields;
        // Each line spans all columns from first to last, so columns stay aligned. With x in row
        // 2, column 1 and y in row 4, column 3 selected, the lines are "x\t\t" and "\t\ty"; row 3
        // gives none.
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const auto found = cells.find(column);
            fields << (found == cells.end() ? QString() : found->second.trimmed());
        }
        lines << fields.join('\t');
    }
    return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

void StringGrid::CopySelection() const
{
    QApplication::clipboard()->setText(SelectionAsText());
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
