// The window that measures the declination of a wall with the sun: the
// place and the clock, the method with its picture, a table of readings that
// grows as they are typed, each reading's sun and declination, and the mean
// with its spread, which it hands to the hour-line page.
#pragma once

#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "gui/shared/language_follower.h"
#include "gui/shared/page_services.h"
#include "sun/wall_declination.h"
#include "text/texts.h"

class DialSession;
class MethodSketch;
class NumberFields;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

// Takes a declination, as a text to be typed into the hour-line page's
// field, through that field's own check.
using DeclinationTaker = std::function<void(const QString& text)>;

// The columns of the table of readings.
enum ReadingColumn {
    ColDate, ColTime, ColValue1, ColValue2, ColAzimuth, ColAltitude, ColDeclination, ColLean, ColNote,
    ReadingColumnCount
};

// A reading as typed: date, time, value 1, value 2.
using TypedReading = std::array<QString, 4>;

// The button beside the declination field that opens the window; it keeps
// its caption and tooltip in the current language.
class WallMeasureButton : public QPushButton, public LanguageFollower {
public:
    explicit WallMeasureButton(QWidget* parent);
    void Relabel() override;
};

// A view of the session's wall measurement: the fields and the readings go
// to the session as they are typed; the results are measured from it.
class WallMeasureWindow : public QWidget, public LanguageFollower {
public:
    // `parent` is the page that opens the window, so that it closes with the
    // main window and follows the language switch.
    WallMeasureWindow(const PageServices& services, DeclinationTaker takeDeclination, QWidget* parent);

    ~WallMeasureWindow() override;

    // Latitude and longitude as the hour-line page holds them.
    void TakePlaceFromPage();
    void Relabel() override;

    // --- Handlers ---
    // The check of a number field when it is left.
    void FieldExit(QLineEdit* field);
    void MethodChosen();
    // A cell of the table was typed into.
    void ReadingEdited(QTableWidgetItem* item);
    void ShowSunOfSelectedRow();
    void ApplyClick();
    void PrintClick();
    void HelpClick();

    // Reads the fields and the finished rows, measures and shows the results.
    void Recalculate();

    // The rows with anything typed, in order.
    std::vector<TypedReading> TypedReadings() const;
    // Replaces the readings, with the empty row after them, and measures again.
    void SetTypedReadings(const std::vector<TypedReading>& readings);

    // The finished rows as last measured, and their rows in the table.
    const ShadowSurvey& Survey() const { return survey_; }
    const WallMeasurement& Measurement() const { return measurement_; }
    const std::vector<int>& RowsOfReadings() const { return rowOfReading_; }

    // The lines of the last printout, as printed.
    TextList ReportLines;

private:
    void BuildControls();
    void ShowFields();
    QTableWidget* BuildTable();
    void SetColumnHeadings();
    void SetTooltips();
    ShadowMethod Method() const;
    void ReadSurvey();
    void ShowRows();
    void ShowRow(int row, const ReadingResult* result);
    void ShowSummary();
    void EnsureEmptyLastRow();
    void ReportReadingError(int row);
    int ReadingIndexOfRow(int row) const;

    PageServices services_;
    DialSession& session_;
    int listening_ = -1;
    bool showing_ = false;
    DeclinationTaker takeDeclination_;
    NumberFields* fields_ = nullptr;
    ShadowSurvey survey_;
    WallMeasurement measurement_;
    std::vector<int> rowOfReading_;

    QLabel *MeasLatLabel = nullptr, *MeasLongLabel = nullptr, *MeasUtcOffsetLabel = nullptr,
           *MeasMethodLabel = nullptr, *MeasRodLengthLabel = nullptr, *MeasReadingsLabel = nullptr,
           *MeasDeclinationLabel = nullptr, *MeasLeanLabel = nullptr, *MeasSunLabel = nullptr;
    QLineEdit *MeasLat = nullptr, *MeasLong = nullptr, *MeasUtcOffset = nullptr, *MeasRodLength = nullptr;
    QComboBox* MeasMethod = nullptr;
    MethodSketch* MeasPicture = nullptr;
    QTableWidget* MeasReadings = nullptr;
    QLabel *MeasDeclination = nullptr, *MeasLean = nullptr, *MeasSun = nullptr;
    QPushButton *MeasApply = nullptr, *MeasPrint = nullptr, *MeasHelp = nullptr;
};
