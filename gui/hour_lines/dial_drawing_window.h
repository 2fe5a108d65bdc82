// The window that draws the dial of the hour-line page to scale, and prints
// and exports it at full size.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "hour_angles/dial_geometry.h"
#include "gui/hour_lines/dial_sheet.h"
#include "gui/shared/file_choosers.h"
#include "gui/shared/language_follower.h"

class CoordinatesWindow;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class SunYear;

// The sheet fitted into the widget.
class DialView : public QWidget {
public:
    explicit DialView(QWidget* parent = nullptr);
    void SetSheet(const DialSheet* sheet);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DialSheet* sheet_ = nullptr;
};

// What the option fields accept, in millimetres; the foot stays on the face.
inline constexpr double MinFaceSize = 10, MaxFaceSize = 10000;
inline constexpr double MinGnomonLength = 1, MaxGnomonLength = 5000;
// The years whose sun the drawing offers, and the widest print overlap.
inline constexpr int FirstDrawingYear = 1600, LastDrawingYear = 2400;
inline constexpr double MaxPrintOverlap = 50;

// The options of a drawing as the program starts: the example face, the
// sun of the current year and today's date for a date line of one's own.
DrawingOptions StartDrawingOptions();

class DialDrawingWindow : public QWidget, public LanguageFollower {
    Q_OBJECT
public:
    explicit DialDrawingWindow(QWidget* parent = nullptr, const DrawingOptions& options = DrawingOptions());
    ~DialDrawingWindow() override;

    // Draws this dial from now on.
    void SetDial(const DialParameters& dial);
    // Draws the dial again in the current language.
    void Refresh();
    void Relabel() override { Refresh(); }

    const DrawingOptions& Options() const { return options_; }
    void SetOptions(const DrawingOptions& options);
    const DialDrawing& Drawing() const { return drawing_; }
    const DialSheet& Sheet() const { return sheet_; }

    // The printer dialog, then the drawing at full size over as many sheets
    // as the printer's page needs.
    void PrintClick();
    // One PDF page of the drawing's own size.
    void SavePdfClick();
    void SaveSvgClick();
    // Full size in millimetres, a layer per kind of line.
    void SaveDxfClick();
    // The window of the points for laying the dial out by hand.
    void CoordinatesClick();
    // The printer dialog, then one sheet with the correction for every
    // fifth day of the year (apparent time only).
    void EotCardClick();
    // Sheets of the 1:1 print share this strip, mm.
    double Overlap() const;

    QLabel *WidthLabel = nullptr, *HeightLabel = nullptr, *FootXLabel = nullptr, *FootYLabel = nullptr,
           *GnomonLabel = nullptr;
    QDoubleSpinBox *FaceWidth = nullptr, *FaceHeight = nullptr, *FootX = nullptr, *FootY = nullptr,
                   *GnomonLength = nullptr;
    QCheckBox* FootCentred = nullptr;
    QPushButton *PrintButton = nullptr, *PdfButton = nullptr, *SvgButton = nullptr, *DxfButton = nullptr,
                *CoordinatesButton = nullptr;
    // Time and calendar of the drawing.
    QLabel *TimeModeLabel = nullptr, *AnalemmaLabel = nullptr, *DateLinesLabel = nullptr, *OldHoursLabel = nullptr,
           *YearLabel = nullptr, *OverlapLabel = nullptr;
    QComboBox *TimeMode = nullptr, *Analemma = nullptr, *DateLines = nullptr, *OldHours = nullptr;
    QCheckBox *SummerTime = nullptr, *CustomDateOn = nullptr;
    QDateEdit* CustomDate = nullptr;
    QSpinBox* Year = nullptr;
    QDoubleSpinBox* OverlapField = nullptr;
    QPushButton* EotCardButton = nullptr;
    DialView* View = nullptr;
    QPointer<CoordinatesWindow> Coordinates;

signals:
    // The user changed an option.
    void OptionsChanged();

private:
    void BuildCalendarControls(QGridLayout* grid);
    void ReadInputs();
    void ShowOptions();
    void SetTexts();
    void ReportSaveFailed(const QString& fileName);
    void SetToolTips();
    // The sun of the chosen year, built once per year.
    const SunYear* SunOfYear();

    DialParameters dial_;
    DrawingOptions options_;
    DialDrawing drawing_{};
    DialSheet sheet_;
    std::unique_ptr<SunYear> sun_;
    bool showing_ = false;
};
