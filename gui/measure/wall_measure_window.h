// The window that measures the declination of a wall with the sun: the
// place and the clock (a time zone with its summer time, or a fixed offset),
// the method with its picture, a table of readings that grows as they are
// typed or pasted, each reading's sun and declination, the mean with its
// spread and a hint when the readings agree only with another clock or
// date; it hands the declination, and the rod's lean, to the hour-line page.
#pragma once

#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "gui/shared/language_follower.h"
#include "session/session_inputs.h"
#include "gui/shared/page_services.h"
#include "sun/wall_declination.h"
#include "text/texts.h"

class DialSession;
class InputTable;
class MethodSketch;
class NumberFields;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidgetItem;

// Takes a declination, as a text to be typed into the hour-line page's
// field, through that field's own check.
using DeclinationTaker = std::function<void(const QString& text)>;
// Takes an inclination (90 + the measured lean) for an inclining dial, as a
// text to be typed into the hour-line page's field.
using InclinationTaker = std::function<void(const QString& text)>;

// The columns of the table of readings: the user fills the first seven, in
// the order of a reading's texts (WallReadingText), those of the method
// chosen; the program the others.
enum ReadingColumn {
    ColDate, ColTime, ColValue1, ColValue2, ColTime2, ColValue3, ColValue4,
    ColUtcOffset, ColAzimuth, ColAltitude, ColCorrection, ColDeclination, ColLean, ColNote,
    ReadingColumnCount
};

// A reading as typed, in the order of WallReadingText.
using TypedReading = std::array<QString, ReadTextCount>;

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
    WallMeasureWindow(const PageServices& services, DeclinationTaker takeDeclination,
                      InclinationTaker takeInclination, QWidget* parent);

    ~WallMeasureWindow() override;

    // Latitude and longitude as the hour-line page holds them, while the
    // measurement has no readings; with readings it keeps its own place.
    void TakePlaceFromPage();
    void Relabel() override;

    // --- Handlers ---
    // The check of a number field when it is left.
    void FieldExit(QLineEdit* field);
    void MethodChosen();
    void ZoneChosen();
    // A cell of the table was typed into.
    void ReadingEdited(QTableWidgetItem* item);
    void ShowSunOfSelectedRow();
    // Asks first when fewer than three readings are in the mean.
    void ApplyClick();
    // Asks first; the hour-line page becomes an inclining dial.
    void ApplyLeanClick();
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
    void BuildZoneChoice();
    void ShowFields();
    void ShowReadings(const std::vector<WallReadingTexts>& readings);
    void ShowZone();
    InputTable* BuildTable();
    void SetColumnHeadings();
    // The window's size for the readings' columns of the method chosen.
    QSize WantedSize() const;
    void SetTooltips();
    ShadowMethod Method() const;
    void ReadSurvey();
    void ShowRows();
    void ShowRow(int row, const ReadingResult* result);
    void ShowSummary();
    void ShowHint();
    void EnsureEmptyLastRow();
    // The table's readings to the session.
    void StoreReadings();
    void Paste(const std::vector<std::vector<std::string>>& rows, int row, int column);
    void ReportReadingError(int row);
    std::string ReadingErrorDetail(int row) const;
    int ReadingIndexOfRow(int row) const;
    QString CellText(int row, int column) const;

    PageServices services_;
    DialSession& session_;
    int listening_ = -1;
    bool showing_ = false;
    DeclinationTaker takeDeclination_;
    InclinationTaker takeInclination_;
    NumberFields* fields_ = nullptr;
    ShadowSurvey survey_;
    WallMeasurement measurement_;
    std::vector<int> rowOfReading_;

    QLabel *MeasLatLabel = nullptr, *MeasLongLabel = nullptr, *MeasTimeZoneLabel = nullptr,
           *MeasUtcOffsetLabel = nullptr, *MeasMethodLabel = nullptr, *MeasRodLengthLabel = nullptr,
           *MeasReadingsLabel = nullptr, *MeasDeclinationLabel = nullptr, *MeasLeanLabel = nullptr,
           *MeasSunLabel = nullptr, *MeasHintLabel = nullptr;
    QLineEdit *MeasLat = nullptr, *MeasLong = nullptr, *MeasUtcOffset = nullptr, *MeasRodLength = nullptr;
    QComboBox *MeasTimeZone = nullptr, *MeasMethod = nullptr;
    MethodSketch* MeasPicture = nullptr;
    InputTable* MeasReadings = nullptr;
    QLabel *MeasDeclination = nullptr, *MeasLean = nullptr, *MeasSun = nullptr, *MeasHint = nullptr;
    QPushButton *MeasApply = nullptr, *MeasApplyLean = nullptr, *MeasPrint = nullptr, *MeasHelp = nullptr;
};
