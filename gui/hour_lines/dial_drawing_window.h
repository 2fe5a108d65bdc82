// The window that draws the dial of the hour-line page to scale, and prints
// and exports it at full size.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "hour_angles/dial_geometry.h"
#include "session/session_inputs.h"
#include "gui/hour_lines/dial_sheet.h"
#include "gui/shared/file_choosers.h"
#include "gui/shared/language_follower.h"

class CoordinatesWindow;
class GnomonControls;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SunYear;

struct SheetShadow;
class ShadowSection;

// The sheet fitted into the widget, and the shadow of a moment over it.
// The sheet is painted once into a pixmap of the widget's size, so that a
// new moment repaints only the shadow.
class DialView : public QWidget {
public:
    explicit DialView(QWidget* parent = nullptr);
    void SetSheet(const DialSheet* sheet);
    // Painted over the sheet until set again; nullptr for none.
    void SetShadow(const SheetShadow* shadow);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap PaintedSheet(QPixmap pixmap) const;

    const DialSheet* sheet_ = nullptr;
    const SheetShadow* shadow_ = nullptr;
    QPixmap painted_;  // the sheet at the widget's size; null when it must be painted again
};

class DialSession;
class NumberSpinBox;
class QLineEdit;

// A view of the session's drawing options: every change goes to the
// session, and the window draws again when the session tells it.
class DialDrawingWindow : public QWidget, public LanguageFollower {
public:
    explicit DialDrawingWindow(DialSession& session, QWidget* parent = nullptr);
    ~DialDrawingWindow() override;

    // Draws this dial from now on.
    void SetDial(const DialParameters& dial);
    // Draws the dial again in the current language.
    void Refresh();
    void Relabel() override { Refresh(); }

    const DrawingOptions& Options() const;
    // All options at once, through the session.
    void SetOptions(const DrawingOptions& options);
    const DialDrawing& Drawing() const { return drawing_; }
    const DialSheet& Sheet() const { return sheet_; }
    // The shadow drawn over the sheet now (nothing while it is off).
    const SheetShadow& ShadowOnSheet() const;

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
    // The date line's day as typed in DrawCustomDate.
    void CustomDateExit();

private:
    void BuildFields(QGridLayout* grid);
    void BuildCalendarControls(QGridLayout* grid);
    void BuildButtons(QVBoxLayout* side);
    // The section "In the sun" below the drawing.
    void BuildShadowControls(QVBoxLayout* column);
    // The sheet as printed and saved: with the shadow when it is to be printed.
    DialSheet OutputSheet(bool withScaleBar) const;
    void Connect();
    void ReadChoices();
    void ShowOptions();
    void SetTexts();
    void ReportSaveFailed(const QString& fileName);
    void SetToolTips();
    // The sun of the chosen year, built once per year.
    const SunYear* SunOfYear();

    DialSession& session_;
    int listening_ = -1;
    DialParameters dial_;
    DialDrawing drawing_{};
    DialSheet sheet_;
    std::unique_ptr<SunYear> sun_;
    bool showing_ = false;

    QLabel *WidthLabel = nullptr, *HeightLabel = nullptr, *FootXLabel = nullptr, *FootYLabel = nullptr,
           *GnomonLabel = nullptr;
    NumberSpinBox *FaceWidth = nullptr, *FaceHeight = nullptr, *FootX = nullptr, *FootY = nullptr,
                  *GnomonLength = nullptr;
    QCheckBox* FootCentred = nullptr;
    QPushButton *PrintButton = nullptr, *PdfButton = nullptr, *SvgButton = nullptr, *DxfButton = nullptr,
                *CoordinatesButton = nullptr;
    QLabel *TimeModeLabel = nullptr, *AnalemmaLabel = nullptr, *DateLinesLabel = nullptr, *OldHoursLabel = nullptr,
           *YearLabel = nullptr, *OverlapLabel = nullptr;
    QComboBox *TimeMode = nullptr, *Analemma = nullptr, *DateLines = nullptr, *OldHours = nullptr;
    QCheckBox *SummerTime = nullptr, *CustomDateOn = nullptr;
    QLineEdit* CustomDate = nullptr;
    NumberSpinBox *Year = nullptr, *OverlapField = nullptr;
    QPushButton* EotCardButton = nullptr;
    DialView* View = nullptr;
    ShadowSection* Shadow = nullptr;
    QPointer<CoordinatesWindow> Coordinates;
    GnomonControls* Gnomon = nullptr;  // the plate's thickness and its sheet
};
