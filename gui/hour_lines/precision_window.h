// The window "Precision..." of the hour-line page: for each whole hour of
// the dial just calculated, the minutes a line's time moves for an error of
// 1 degree in the latitude, the declination, the inclination and in drawing
// the line, and the largest errors that keep every hour to one minute.
#pragma once

#include <QWidget>

#include "core/dial_parameters.h"
#include "gui/shared/language_follower.h"
#include "hour_angles/precision.h"

class QLabel;
class StringGrid;

class PrecisionWindow : public QWidget, public LanguageFollower {
public:
    explicit PrecisionWindow(QWidget* parent = nullptr);

    // Shows the precision of this dial from now on.
    void SetDial(const DialParameters& dial);
    void Relabel() override;

    const PrecisionTable& Table() const { return table_; }

private:
    QLabel* PrecisionIntro = nullptr;
    StringGrid* PrecisionGrid = nullptr;
    QLabel* PrecisionNote = nullptr;

    void ShowTable();

    DialParameters dial_;
    PrecisionTable table_;
};
