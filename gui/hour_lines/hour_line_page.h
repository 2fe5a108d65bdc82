// The page "Angles of Hour Lines" (TabM4): the dial's inputs, the table of
// hour-line angles with the construction values and the sun on the dial,
// its printout and the drawing window.
#pragma once

#include <QPointer>
#include "gui/shared/page_widget.h"

#include "core/dial_parameters.h"
#include "hour_angles/dial_angles.h"
#include "hour_angles/dial_geometry.h"

#include "gui/shared/language_follower.h"
#include "gui/shared/page_services.h"

class DialDrawingWindow;
class WallMeasureWindow;
class PrecisionWindow;
class QCheckBox;
class QComboBox;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;
class StringGrid;

class HourLinePage : public PageWidget, public LanguageFollower {
public:
    explicit HourLinePage(const PageServices& services, QWidget* parent = nullptr);

    // The start-up values in the fields and choices.
    void ShowStartValues();
    // Re-reads the dial type choice from the state (every calculation does).
    void ShowDialType();
    // Whether the table holds a calculation.
    bool HasResult() const;
    // Redraws the drawing window, when it is open, in the current language.
    void UpdateDialDrawing();
    // The dial that the table shows, as it was calculated.
    const DialParameters& CalculatedDial() const { return calculated_; }
    // A vertical dial fitted elsewhere: type, latitude, declination and the
    // longitude correction (longitude = zone meridian + L) go through the
    // fields' own checks, and the page calculates.
    void UseVerticalDial(double latitude, double declination, bool withCorrection, double correction);
    // No table, no construction values and no drawing, as at start.
    void ShowNoResult();

    // The drawing window's options, kept here so that they outlive the
    // window and are known before it is first opened.
    const DrawingOptions& KeptDrawingOptions() const { return drawingOptions_; }
    void KeepDrawingOptions(const DrawingOptions& options);

    // The texts this page sets itself: the precision button's and the CSV command's.
    void Relabel() override;

    // --- Handlers ---
    void BitBtnCalculate();
    void EdExit4(QLineEdit* field);
    void Rg4Click();
    void cLinPstClick(QComboBox* box);
    void ChBLKorrClick();
    void BitBtnDruckClick();
    void BitBtnDrawClick();
    void BitBtnMeasureClick();
    // The wall measurement window, made hidden when there is none yet.
    WallMeasureWindow& MeasureWindowMade();
    void BitBtnPrecisionClick();
    // The table as a CSV file (File menu and the table's context menu).
    void SaveTableCsvClick();

    QFrame *Pan4 = nullptr, *Panel9 = nullptr, *PLang2 = nullptr;
    RadioGroup* Rg4 = nullptr;
    QLabel *lUhrtyp = nullptr, *lUhrtyp2 = nullptr;
    QCheckBox* ChBLKorr = nullptr;
    QLabel *Label42 = nullptr, *Label49 = nullptr, *Label48 = nullptr, *Label50 = nullptr;
    QLineEdit *EdLat = nullptr, *EdLong = nullptr, *EdZon = nullptr, *EdDekl = nullptr, *EdInkl = nullptr;
    QLabel *Label43 = nullptr, *Label44 = nullptr;
    QLabel *Label51 = nullptr, *Label52 = nullptr, *Label56 = nullptr, *Label38 = nullptr;
    QComboBox *cStart = nullptr, *cEnd = nullptr, *cLinPst = nullptr;
    QPushButton *BitBtnCalc = nullptr, *BitBtnDruck = nullptr;
    QPushButton* BitBtnDraw = nullptr;  // opens the dial drawing
    QPointer<DialDrawingWindow> DrawingWindow;
    QPushButton* BitBtnMeasure = nullptr;  // opens the wall measurement beside EdDekl
    QPointer<WallMeasureWindow> MeasureWindow;
    QPushButton* BitBtnPrecision = nullptr;  // opens the precision table
    QPointer<PrecisionWindow> PrecisionWin;
    QLabel *LSunOn = nullptr, *Lvon = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    StringGrid* StrGrWinkel = nullptr;
    // Saves the table as CSV; in the table's context menu and the File menu.
    QAction* SaveCsv1 = nullptr;

    // The lines of the last printout's listing, as printed.
    TextList ReportLines;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ShowTable(const DialAngleSet& angles);
    void ShowConstructionValues(const DialAngleSet& angles);

    PageServices services_;
    WindowState& state_;
    DialParameters calculated_;
    DrawingOptions drawingOptions_;
    std::string sunOnText_;
    bool sized_ = false;
};
