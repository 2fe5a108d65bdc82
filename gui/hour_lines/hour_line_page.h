// The page "Angles of Hour Lines" (TabM4): the dial's inputs, the table of
// hour-line angles with the construction values and the sun on the dial,
// its printout and the windows it opens (drawing, wall measurement,
// precision). A view of the session: its fields show the session's dial,
// its checks hand what is typed to it, its table shows what it calculated.
#pragma once

#include <QPointer>

#include "core/dial_parameters.h"
#include "gui/shared/language_follower.h"
#include "gui/shared/page.h"
#include "gui/shared/page_services.h"
#include "gui/shared/page_widget.h"

class DialDrawingWindow;
class PrecisionWindow;
class WallMeasureWindow;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;
class StringGrid;

class HourLinePage : public PageWidget, public Page, public LanguageFollower {
public:
    explicit HourLinePage(const PageServices& services, QWidget* parent = nullptr);
    ~HourLinePage() override;

    // The start-up values in the fields and choices, as the window is made.
    void ShowStartValues();
    // Every input from the session after it was replaced (a document, New);
    // the table is calculated again when `calculate`, else emptied.
    void ShowSessionInputs(bool calculate);
    // No table, no construction values and no drawing, as at start.
    void ShowNoResult();
    // A vertical dial fitted elsewhere: type, latitude, declination and the
    // longitude correction (longitude = zone meridian + L) go through the
    // fields' own checks, and the page calculates.
    void UseVerticalDial(double latitude, double declination, bool withCorrection, double correction);
    // The range checks of the place and plane fields that every page's
    // calculation runs: they report, and store nothing.
    void CheckDialFields();
    // Saves the table as CSV; in the table's context menu and the File menu.
    QAction* SaveCsvAction() const { return SaveCsv1; }

    // --- Page ---
    void ReadInputs() override;
    // The longitude correction's check box from the session.
    void ShowInputs() override;
    bool HasResult() const override;
    void PrintResult() override { BitBtnDruckClick(); }
    int HelpContext() const override;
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
    void BitBtnPrecisionClick();
    void SaveTableCsvClick();

    // The lines of the last printout's listing, as printed.
    TextList ReportLines;

protected:
    void Build() override;

private:
    void BuildControls();
    void RelabelSaveCsv();
    void ShowDialType();
    void ShowPlaceAndPlane();
    // The table of the session's dial as it stands, with what goes with it.
    void CalculateAndShow();
    void ShowTable();
    void ShowConstructionValues();
    // The wall measurement window, made hidden when there is none yet.
    WallMeasureWindow& MeasureWindowMade();

    PageServices services_;
    DialSession& session_;

    QFrame *Pan4 = nullptr, *Panel9 = nullptr, *PLang2 = nullptr;
    RadioGroup* Rg4 = nullptr;
    QLabel *lUhrtyp = nullptr, *lUhrtyp2 = nullptr;
    QCheckBox* ChBLKorr = nullptr;
    QLabel *Label42 = nullptr, *Label49 = nullptr, *Label48 = nullptr, *Label50 = nullptr;
    QLineEdit *EdLat = nullptr, *EdLong = nullptr, *EdZon = nullptr, *EdDekl = nullptr, *EdInkl = nullptr;
    QLabel *Label43 = nullptr, *Label44 = nullptr;
    QLabel *Label51 = nullptr, *Label52 = nullptr, *Label56 = nullptr, *Label38 = nullptr;
    QComboBox *cStart = nullptr, *cEnd = nullptr, *cLinPst = nullptr;
    QPushButton *BitBtnCalc = nullptr, *BitBtnDruck = nullptr, *BitBtnDraw = nullptr, *BitBtnMeasure = nullptr,
                *BitBtnPrecision = nullptr;
    QLabel *LSunOn = nullptr, *Lvon = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    StringGrid* StrGrWinkel = nullptr;
    QAction* SaveCsv1 = nullptr;
    QPointer<DialDrawingWindow> DrawingWindow;
    QPointer<WallMeasureWindow> MeasureWindow;
    QPointer<PrecisionWindow> PrecisionWin;
};
