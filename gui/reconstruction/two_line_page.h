// The page "Sundial without Longitude Correction" (TabM1): wall deviation
// and latitude of a vertical dial from two measured hour lines.
#pragma once

#include "gui/shared/page_widget.h"

#include "core/dial_parameters.h"
#include "gui/reconstruction/page_frame.h"
#include "gui/shared/page.h"
#include "gui/shared/page_services.h"

class DialSession;
struct SessionChange;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TwoLinePage : public PageWidget, public Page {
public:
    TwoLinePage(const PageServices& services, PictureSource picture, QWidget* parent = nullptr);


    void ShowInputs() override;
    // Re-reads the page's fields through their checks.
    void ReadInputs() override;
    void ClearResults();
    bool HasResult() const override;
    void PrintResult() override;
    int HelpContext() const override;

    // --- Handlers ---
    void EdExit(QLineEdit* field);
    void BitBtn2Click();

    // The lines of the last printout's listing, as printed.
    TextList ReportLines;

protected:
    void Build() override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();

    PageServices services_;
    PictureSource picture_;
    bool pictureShown_ = false;
    void Heard(const SessionChange& change) override;

    QFrame *Pan1 = nullptr, *Panel1 = nullptr, *P1 = nullptr, *PanB1 = nullptr;
    QLabel *LTitel1 = nullptr, *Label54 = nullptr;
    QLineEdit *EZeit1 = nullptr, *EWi1 = nullptr, *EZeit2 = nullptr, *EWi2 = nullptr, *Edit1 = nullptr,
              *Edit2 = nullptr;
    QLabel *LStuWi3 = nullptr, *LStuLi3 = nullptr, *LStuwi2 = nullptr, *Lstuli2 = nullptr, *Label9 = nullptr,
           *Label27 = nullptr;
    QLabel *Label6 = nullptr, *Label7 = nullptr, *LInfo2 = nullptr;
    QLabel *lP11 = nullptr, *Label4 = nullptr, *Label3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel *Label1 = nullptr, *Label5 = nullptr, *Label2 = nullptr;
    QLabel *L1Decl = nullptr, *L1LKorr = nullptr, *L1Lat2 = nullptr;
    QLabel* Image1 = nullptr;
};
