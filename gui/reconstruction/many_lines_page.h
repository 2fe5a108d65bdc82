// The page "Reconstruction from Many Hour Lines" (TabM5): wall deviation,
// latitude and, if asked for, longitude correction of a vertical dial
// fitted to any number of measured hour lines, with their uncertainty, the
// residual of every line and a picture of the lines over the fitted dial.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "core/dial_parameters.h"
#include "gui/shared/language_follower.h"
#include "gui/shared/page.h"
#include "gui/shared/page_services.h"
#include "gui/shared/page_widget.h"
#include "reconstruction/many_lines_fit.h"
#include "session/dial_session.h"

class InputTable;
class LinesPlot;
class PhotoWindow;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidgetItem;

// The columns of the table of lines: the user fills the first three.
enum ManyLineColumn {
    LsqTimeColumn, LsqAngleColumn, LsqUseColumn, LsqDegreesColumn, LsqMinutesColumn, LsqNoteColumn,
    ManyLineColumnCount
};

// The dial LsqApply hands to the hour-line page.
struct FittedDial {
    double Latitude;
    double Declination;
    bool WithCorrection;
    double Correction;  // L, degrees: longitude = zone meridian + L
};

class ManyLinesPage : public PageWidget, public Page, public LanguageFollower {
public:
    explicit ManyLinesPage(const PageServices& services, QWidget* parent = nullptr);

    // What LsqApply does with the fitted dial.
    void SetApply(std::function<void(const FittedDial&)> apply) { apply_ = std::move(apply); }
    // Called when a changed input takes the page's result away, so that
    // File, Print goes grey. The other pages' results do not depend on this
    // page's lines and stay.
    void SetResultGone(std::function<void()> gone) { resultGone_ = std::move(gone); }

    void Relabel() override;
    // Checks every cell again, as leaving it does.
    void ReadInputs() override;
    void ClearResults();
    bool HasResult() const override;
    void PrintResult() override;
    int HelpContext() const override;

    // --- Handlers ---
    // A cell of the table was typed into, ticked or pasted into: a time or
    // an angle goes through its check, with the full message when refused.
    void CellEdited(QTableWidgetItem* cell);
    void LsqCalculateClick();
    void LsqApplyClick();
    // Opens the window of the dial from a photo, which writes its lines
    // into the table and fits them here.
    void LsqPhotoClick();
    // Asks before the fitted dial replaces what the hour-line page holds.
    bool MayReplaceDesign(const FittedDial& fitted) const;

    // --- The table (LsqLines), row 0 first ---
    int RowCount() const;
    // The value a cell holds after its checks; nothing while it is empty.
    std::optional<double> TimeOf(int row) const;
    std::optional<double> AngleOf(int row) const;
    bool UseOf(int row) const;
    // The session's lines, with the empty row after them.
    void ShowLines();

    // The fit shown, with the lines it was made from.
    const std::optional<ManyLinesOutcome>& Outcome() const;

    // The lines of the last printout, as printed.
    TextList ReportLines;

protected:
    void Build() override;

private:
    void BuildControls();
    void AddRow();
    void AddRowWhenLastTyped();
    void ShowCell(int row, int column);
    ManyLineRow LineOf(int row) const;
    // Reads a typed time or angle into the line; false when it is refused,
    // with the field's message in `why`.
    bool ReadCell(int column, const std::string& typed, ManyLineRow& line, std::string& why) const;
    void Paste(const std::vector<std::vector<std::string>>& rows, int row, int column);
    void StoreRow(int row, const ManyLineRow& line);
    void ShowFit();
    void ShowResidual(int row, const LineResidual* residual);
    void SetTabTitle();
    void LabelRow(int row);
    void Heard(const SessionChange& change) override;

    PageServices services_;
    DialSession& session_;
    bool storing_ = false;
    std::function<void(const FittedDial&)> apply_;
    std::function<void()> resultGone_;

    QFrame* Pan5 = nullptr;
    QLabel *LsqTitle = nullptr, *LsqSubtitle = nullptr, *LsqTimesHint = nullptr, *LsqAnglesHint = nullptr,
           *LsqAnglesSign = nullptr;
    InputTable* LsqLines = nullptr;
    QCheckBox* LsqWithCorrection = nullptr;
    QPushButton *LsqCalculate = nullptr, *LsqApply = nullptr, *LsqPhoto = nullptr;
    PhotoWindow* PhotoWin = nullptr;
    QFrame* LsqResults = nullptr;
    QLabel *LsqDeclinationLabel = nullptr, *LsqLatitudeLabel = nullptr, *LsqCorrectionLabel = nullptr,
           *LsqRmsLabel = nullptr;
    QLabel *LsqDeclination = nullptr, *LsqLatitude = nullptr, *LsqCorrection = nullptr, *LsqRms = nullptr;
    QLabel *LsqNote = nullptr, *LsqMirror = nullptr, *LsqPlotCaption = nullptr;
    LinesPlot* LsqPlot = nullptr;
};
