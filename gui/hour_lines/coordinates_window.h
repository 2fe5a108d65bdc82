// The points of the drawing for laying the dial out by hand with a tape and
// a square: shown as a table, printed, or saved as CSV.
#pragma once

#include <QWidget>

#include "gui/shared/language_follower.h"
#include "hour_angles/dial_geometry.h"
#include "printing/coordinate_list.h"

class QLabel;
class QPushButton;
class QTableWidget;

class CoordinatesWindow : public QWidget, public LanguageFollower {
    Q_OBJECT
public:
    // A window of its own that closes with `parent`.
    explicit CoordinatesWindow(QWidget* parent);

    // Shows the points of this drawing from now on.
    void SetDrawing(const DialDrawing& drawing);
    void Relabel() override;
    const CoordinateList& List() const { return list_; }

    // The printer dialog, then the list on as many sheets as it needs.
    void PrintClick();
    void SaveCsvClick();

private:
    QLabel* Notes = nullptr;
    QTableWidget* Table = nullptr;
    QPushButton *PrintButton = nullptr, *CsvButton = nullptr;

    DialDrawing drawing_{};
    CoordinateList list_;
};
