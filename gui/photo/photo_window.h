// The window "Dial from a photo": a photo of a vertical dial, zoomable and
// movable, on which the user marks the four corners of a level and plumb
// rectangle, S and points along the hour lines, by mouse or in a table. It
// rectifies the photo, measures each line's angle at S with its spread,
// writes the lines into the many-line table, has them fitted there and draws
// the fitted dial back over the photo. A view of the session's photo inputs.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/shared/language_follower.h"
#include "gui/shared/page_services.h"
#include "reconstruction/photo_rectification.h"
#include "session/dial_session.h"
#include "session/photo_marks.h"

class NumberFields;
class PhotoView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The columns of the table of marked points.
enum PhotoPointColumn { PointKindColumn, PointHourColumn, PointXColumn, PointYColumn, PointColumnCount };
// The columns of the table of measured lines.
enum PhotoResultColumn { ResultHourColumn, ResultAngleColumn, ResultSigmaColumn, ResultNoteColumn, ResultColumnCount };

class PhotoWindow : public QWidget, public LanguageFollower {
public:
    // `parent` is the many-line page that opens the window; `fitLines` runs
    // its calculation on the lines the window wrote into its table.
    PhotoWindow(const PageServices& services, std::function<void()> fitLines, QWidget* parent);
    ~PhotoWindow() override;

    void Relabel() override;

    // --- Handlers ---
    void OpenClick();
    // Reads the photo, turned upright by its EXIF orientation, and keeps its
    // path; false, changing nothing, with the message when it cannot be read.
    bool OpenPhoto(const QString& path);
    void FieldExit(QLineEdit* field);
    void PointEdited(QTableWidgetItem* item);
    // A click on the photo: a point of the chosen kind at `at`.
    void PhotoClicked(PhotoPoint at);
    void DeleteClick();
    void CalculateClick();
    void ApplyClick();
    void HelpClick();

    // The lines measured by the last Calculate; nothing after a change.
    const std::optional<PhotoMeasurement>& Measurement() const { return measurement_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QTableWidget* MakeTable(const char* name, int columns);
    void SetTooltips();
    void Heard(const SessionChange& change);
    void ShowInputs();
    void LoadSessionPhoto();
    void ReportPhotoProblem();
    void ShowFile();
    void ShowPoints();
    void ShowPointRow(int row, const PhotoPointRow* point);
    void ShowMarks();
    void StorePoints(const std::vector<PhotoPointRow>& points);
    void SelectRow(int row);
    void ClearMeasurement();
    void ShowMeasurement();
    void ShowFit();
    void ShowCornerShare();
    std::vector<std::size_t> MisfitLines() const;
    void ChooseKind(PhotoPointKind kind);
    PhotoPointKind ChosenKind() const;

    PageServices services_;
    DialSession& session_;
    std::function<void()> fitLines_;
    int listening_ = -1;
    bool showing_ = false;
    NumberFields* fields_ = nullptr;

    std::string loadedPath_;       // the path last read, whether it could be or not
    bool photoProblem_ = false;    // that path gave no photo
    bool problemReported_ = true;
    std::optional<double> clickHour_;  // the hour of the line points a click marks
    PhotoPointKind newRowKind_ = PhotoPointKind::Corner;  // of the table's empty last row
    std::optional<PhotoMeasurement> measurement_;
    std::vector<ManyLineRow> written_;  // the lines last written into the many-line table
    bool applied_ = false;              // the measurement shown is the one written

    PhotoView* View = nullptr;
    QPushButton *PhotoOpen = nullptr, *PhotoWhole = nullptr, *PhotoDelete = nullptr, *PhotoCalculate = nullptr,
                *PhotoApply = nullptr, *PhotoHelp = nullptr;
    QLabel *PhotoFile = nullptr, *PhotoHint = nullptr, *PhotoRectWidthLabel = nullptr,
           *PhotoRectHeightLabel = nullptr, *PhotoKindLabel = nullptr, *PhotoHourLabel = nullptr,
           *PhotoPointsLabel = nullptr, *PhotoResultLabel = nullptr, *PhotoSNote = nullptr, *PhotoFitNote = nullptr;
    QLineEdit *PhotoRectWidth = nullptr, *PhotoRectHeight = nullptr, *PhotoHour = nullptr;
    QComboBox* PhotoKind = nullptr;
    QTableWidget *PhotoPoints = nullptr, *PhotoResult = nullptr;
    QCheckBox* PhotoOverlay = nullptr;
};
