// Two controls the window needs that Qt does not have as such: a radio group
// with a caption and numbered items, and a string grid addressed by
// (column, row) whose row 0 is the fixed heading row.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Replaces the item texts; the selected index stays.
    void SetItems(const std::vector<std::string>& items);
    QStringList Items() const;
    int ItemIndex() const;
    void SetItemIndex(int index);  // does not raise Clicked

signals:
    void Clicked(int index);  // the user chose an item (also re-choosing the current one)

private:
    QButtonGroup* group_;
    QVBoxLayout* layout_;
};

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    // `rowCount` counts the fixed heading row 0, shown as the column header.
    StringGrid(int columnCount, int rowCount, QWidget* parent = nullptr);

    int RowCount() const { return rowCount() + 1; }
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);
    // Selected cells as tab-separated rows, as spreadsheets paste them.
    QString SelectionAsText() const;
    void CopySelection() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
