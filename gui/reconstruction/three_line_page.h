// The page "Sundial with Longitude Correction" (TabM2): wall deviation,
// latitude and longitude correction of a vertical dial from three measured
// hour lines.
#pragma once

#include "gui/shared/page_widget.h"

#include "core/dial_parameters.h"
#include "gui/reconstruction/page_frame.h"
#include "gui/reconstruction/two_line_page.h"
#include "gui/shared/page.h"
#include "gui/shared/page_services.h"

class DialSession;
struct SessionChange;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class ThreeLinePage : public PageWidget, public Page {
public:
    ThreeLinePage(const PageServices& services, PictureSource picture, QWidget* parent = nullptr);


    void ShowInputs() override;
    // Re-reads the page's fields through their checks; a noon line among
    // lines 2 and 3 goes first.
    void ReadInputs() override;
    void ClearResults();
    bool HasResult() const override;
    void PrintResult() override;
    int HelpContext() const override;
    // Shows the picture now rather than when the page is first shown.
    void ShowPictureNow();

    // --- Handlers ---
    void EStLiExit(QLineEdit* field);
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

    QFrame *Pan2 = nullptr, *Panel3 = nullptr, *PanB2 = nullptr;
    QLabel *Label14 = nullptr, *Label37 = nullptr;
    QLineEdit *EStLi1 = nullptr, *EstWi1 = nullptr, *EStLi2 = nullptr, *EstWi2 = nullptr, *EStLi3 = nullptr,
              *EstWi3 = nullptr;
    QLabel *Label10 = nullptr, *Label12 = nullptr, *Label11 = nullptr, *Label13 = nullptr, *Label24 = nullptr,
           *Label21 = nullptr;
    QLabel *Label47 = nullptr, *Label53 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *LInfo = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel *Label16 = nullptr, *Label15 = nullptr, *Label17 = nullptr;
    QLabel *EDecl = nullptr, *ELKorr = nullptr, *ELat2 = nullptr;
    QLabel* Image2 = nullptr;
};
