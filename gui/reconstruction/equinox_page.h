// The page "Method Equinoxes" (TabM3): wall deviation, latitude and the hour
// of the shadow on the sub-style from two hour lines crossing the
// equinoctial line.
#pragma once

#include "gui/shared/page_widget.h"

#include "core/dial_parameters.h"
#include "gui/reconstruction/page_frame.h"
#include "gui/shared/page.h"
#include "gui/shared/page_services.h"

class DialSession;
struct SessionChange;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The page owns widgets and the last listing, while the numbers themselves stay in the session. It
// may be used before its controls exist: ShowInputs, ReadInputs and ClearResults then do nothing
// and HasResult is false, whereas PrintResult and the handlers build the page first.
class EquinoxPage : public PageWidget, public Page {
public:
    EquinoxPage(const PageServices& services, PictureSource picture, QWidget* parent = nullptr);


    void ShowInputs() override;
    void ReadInputs() override;
    // Empties the result labels only; the inputs and the session's stored outcome are left alone.
    void ClearResults();
    bool HasResult() const override;
    void PrintResult() override;
    int HelpContext() const override;

    // --- Handlers ---
    void EGiExit(QLineEdit* field);
    void BitBtn3Click();
    void ChBM3Click();

    // The lines of the last printout's listing, as printed.
    TextList ReportLines;

protected:
    void Build() override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();

    PageServices services_;
    // Called on the first show event and not again, so a page that is never opened never fetches
    // its picture.
    PictureSource picture_;
    bool pictureShown_ = false;
    void Heard(const SessionChange& change) override;

    // This and the other control pointers are null until BuildControls has run. The controls are
    // created with Qt parents, which delete them; the page must not.
    QFrame *Pan3 = nullptr, *Panel4 = nullptr, *PanM3a = nullptr, *Panel5 = nullptr;
    QLabel *Label26 = nullptr, *Label36 = nullptr;
    QLineEdit *Et1 = nullptr, *Es1 = nullptr, *Et2 = nullptr, *Es2 = nullptr, *Emu = nullptr, *Et3 = nullptr,
              *Es3 = nullptr;
    QLabel *Label20 = nullptr, *Label23 = nullptr, *Label22 = nullptr, *Label25 = nullptr, *Label28 = nullptr,
           *Label34 = nullptr, *Label30 = nullptr;
    QLabel *Label29 = nullptr, *Label8 = nullptr;
    QCheckBox* ChBM3 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QLabel *Label32 = nullptr, *Label33 = nullptr, *Label31 = nullptr, *Label35 = nullptr;
    QLabel *LDecl = nullptr, *lLat2 = nullptr, *LSub = nullptr, *LKorr = nullptr;
    QLabel* Image3 = nullptr;
};
