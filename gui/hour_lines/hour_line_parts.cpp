/*
 * Turns the dial, the drawing options and the wall measurement into JSON values, sets them back to
 * their start values and reads them in again. Dial and measurement values are read through the
 * page's and window's own widgets and handlers, as if typed, while drawing options are checked
 * here and handed to the page in one piece. Tables of keys and member pointers let writing and
 * reading share one list. A value refused here is reported with what is allowed and what stays in
 * its place. Reading a dial or a measurement changes only what the values name, so both count on a
 * reset beforehand.
 */
#include "gui/hour_lines/hour_line_parts.h"

#include "core/number_text.h"
#include "documents/dial_parts.h"
#include "gui/hour_lines/dial_drawing_window.h"
#include "gui/hour_lines/hour_line_page.h"
#include "gui/measure/wall_measure_window.h"
#include "gui/shared/messages.h"
#include "gui/shared/widgets.h"
#include "gui/shared/window_state.h"
#include "text/document_texts.h"
#include "text/drawing_calendar_texts.h"
#include "text/wall_measure_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QJsonArray>
#include <QLineEdit>

#include <algorithm>
#include <iterator>

namespace {

// The time interval's choices, in the order of the page's list.
constexpr int IntervalMinutes[] = {60, 30, 15, 10};

// Ties one JSON key to the page field that takes the number and to the state value that holds it.
// Writing and resetting use the state value, reading goes through the field.
struct DialNumber {
    const char* key;
    QLineEdit* HourLinePage::*field;
    double TDialData::*value;
};

// Reading enters the numbers in this order, and each one entered runs the field's exit handler. A
// number added here is written, reset and read without further code.
const DialNumber DialNumbers[] = {
    {"latitude", &HourLinePage::EdLat, &TDialData::Latitude},
    {"longitude", &HourLinePage::EdLong, &TDialData::Longitude},
    {"zoneMeridian", &HourLinePage::EdZon, &TDialData::ZoneMeridian},
    {"declination", &HourLinePage::EdDekl, &TDialData::Declination},
    {"inclination", &HourLinePage::EdInkl, &TDialData::Inclination},
};

std::string DocumentText(int row) { return TextOf(DocumentTexts, row); }

// The value as it appears in a message. A JSON value that is not a string gives a pair of empty
// quotes, since toString() then returns an empty string.
std::string Quoted(const QJsonValue& value)
{
    return "\"" + value.toString().toStdString() + "\"";
}

// A value that is no whole number, such as 2.5 or a text, becomes 0 here, just as in the range
// checks that call toInteger() themselves, so the message shows the number that was tested.
std::string WholeNumberText(const QJsonValue& value)
{
    return std::to_string(value.toInteger());
}

// A drawing option in millimetres and the range its field accepts.
struct DrawingNumber {
    const char* key;
    int label;  // row of DrawingTexts
    double min, max;
    double DrawingOptions::*value;
};

// The sizes of the face stand here with the gnomon, but the foot does not: its range depends on
// the face and is worked out in DrawingOptionsPart::Read.
const DrawingNumber DrawingNumbers[] = {
    {"faceWidth", DrawFaceWidth, MinFaceSize, MaxFaceSize, &DrawingOptions::FaceWidth},
    {"faceHeight", DrawFaceHeight, MinFaceSize, MaxFaceSize, &DrawingOptions::FaceHeight},
    {"gnomonLength", DrawGnomonLength, MinGnomonLength, MaxGnomonLength, &DrawingOptions::GnomonLength},
};

// A field's label as a name in a message: without its colon.
std::string LabelName(std::string label)
{
    // Takes off colons and spaces in any mix, so "Width : " becomes "Width". A label of nothing
    // else ends up empty.
    while (!label.empty() && (label.back() == ':' || label.back() == ' '))
        label.pop_back();
    return label;
}

std::string RangeText(double min, double max)
{
    return ExactNumberText(min) + " … " + ExactNumberText(max);
}

std::string CalendarLabel(int row) { return LabelName(TextOf(CalendarTexts, row)); }

std::string ChoiceList(const std::vector<std::string>& choices)
{
    std::string list;
    for (const std::string& choice : choices)
        list += (list.empty() ? "" : ", ") + choice;
    return list;
}

// A drawing choice stored as its text; each enum's values follow its texts.
template <typename Enum>
struct DrawingChoice {
    const char* key;
    int label;  // row of CalendarTexts
    // Held by reference, so the list of texts must outlive the choice. The text at position n
    // belongs to the enum value n.
    const std::vector<std::string>& choices;
    Enum CalendarChoices::*value;
};

// The enum's number is the index into the texts, without a range check: a new enum value needs its
// text at the same position before it can be written.
template <typename Enum>
void WriteChoice(QJsonObject& values, const CalendarChoices& calendar, const DrawingChoice<Enum>& choice)
{
    values.insert(choice.key, QString::fromStdString(choice.choices[static_cast<int>(calendar.*choice.value)]));
}

// A missing key leaves the choice as it is. An unknown text does so too, but is reported along
// with the allowed texts and the one that stays.
template <typename Enum>
void ReadChoice(const QJsonObject& values, CalendarChoices& calendar, const DrawingChoice<Enum>& choice)
{
    if (!values.contains(choice.key))
        return;
    const std::string chosen = values.value(choice.key).toString().toStdString();
    // The comparison is exact, including case. A text found at position 2 sets the enum value 2,
    // the reverse of WriteChoice.
    const auto found = std::find(choice.choices.begin(), choice.choices.end(), chosen);
    if (found != choice.choices.end())
        calendar.*choice.value = static_cast<Enum>(found - choice.choices.begin());
    else
        ReportValueNotAllowed(CalendarLabel(choice.label), Quoted(values.value(choice.key)), ChoiceList(choice.choices),
                              choice.choices[static_cast<int>(calendar.*choice.value)]);
}

const DrawingChoice<DrawingTime> TimeChoice{"time", CalTimeLabel, DrawingTimeChoices, &CalendarChoices::Time};
const DrawingChoice<AnalemmaPart> AnalemmaChoice{"figureEights", CalAnalemmaLabel, AnalemmaChoices,
                                                 &CalendarChoices::Analemma};
const DrawingChoice<DateLineSet> DateLineChoice{"dateLines", CalDateLinesLabel, DateLineChoices,
                                                &CalendarChoices::DateLines};
const DrawingChoice<OldHourCount> OldHourChoice{"oldHours", CalOldHoursLabel, OldHourChoices,
                                                &CalendarChoices::OldHours};

// A whole number kept when it lies in min..max.
void ReadWholeNumber(const QJsonObject& values, const char* key, const std::string& label, int min, int max,
                     int& value)
{
    if (!values.contains(key))
        return;
    // Read as long long and narrowed to int only after the range check, so that a huge number is
    // refused and cannot wrap round into the range.
    const long long read = values.value(key).toInteger();
    if (read >= min && read <= max)
        value = static_cast<int>(read);
    else
        ReportValueNotAllowed(label, WholeNumberText(values.value(key)), RangeText(min, max), std::to_string(value));
}

// The own date is written even when it is switched off, so that the month and day chosen come back
// when it is switched on again.
void WriteCalendar(QJsonObject& values, const DrawingOptions& options)
{
    const CalendarChoices& calendar = options.Calendar;
    WriteChoice(values, calendar, TimeChoice);
    WriteChoice(values, calendar, AnalemmaChoice);
    values.insert("summerTime", calendar.SummerTime);
    WriteChoice(values, calendar, DateLineChoice);
    values.insert("ownDateOn", calendar.CustomDateOn);
    values.insert("ownDateMonth", calendar.CustomMonth);
    values.insert("ownDateDay", calendar.CustomDay);
    WriteChoice(values, calendar, OldHourChoice);
    values.insert("year", calendar.Year);
    values.insert("printOverlap", NumberValue(options.PrintOverlap));
}

// Changes only the options whose keys are present; the caller passes in options that already hold
// the start values. The year must be read before the own date, and the month before the day.
void ReadCalendar(const QJsonObject& values, DrawingOptions& options)
{
    CalendarChoices& calendar = options.Calendar;
    ReadChoice(values, calendar, TimeChoice);
    ReadChoice(values, calendar, AnalemmaChoice);
    if (values.contains("summerTime"))
        calendar.SummerTime = values.value("summerTime").toBool();
    ReadChoice(values, calendar, DateLineChoice);
    if (values.contains("ownDateOn"))
        calendar.CustomDateOn = values.value("ownDateOn").toBool();
    ReadChoice(values, calendar, OldHourChoice);
    ReadWholeNumber(values, "year", CalendarLabel(CalYearLabel), FirstDrawingYear, LastDrawingYear, calendar.Year);
    // The own date is a day of the year read above.
    const std::string dateLabel = CalendarLabel(CalCustomDateOn);
    ReadWholeNumber(values, "ownDateMonth", dateLabel, 1, 12, calendar.CustomMonth);
    // The length of the month limits the day, and depends on the year for February: 29 days in
    // 2024, 28 in 2023.
    const int days = QDate(calendar.Year, calendar.CustomMonth, 1).daysInMonth();
    // Fits the day already held to the month just read, so that the date stays valid even if the
    // document gives no day or a refused one. With 31 held and month 4 read, the day becomes 30,
    // and a day of 31 in the document is then reported against 1 … 30.
    calendar.CustomDay = std::min(calendar.CustomDay, days);
    ReadWholeNumber(values, "ownDateDay", dateLabel, 1, days, calendar.CustomDay);
    if (values.contains("printOverlap")) {
        const double overlap = NumberOf(values.value("printOverlap"));
        if (overlap >= 0 && overlap <= MaxPrintOverlap)
            options.PrintOverlap = overlap;
        else
            ReportValueNotAllowed(CalendarLabel(CalOverlapLabel), ExactNumberText(overlap), RangeText(0, MaxPrintOverlap),
                                  ExactNumberText(options.PrintOverlap));
    }
}

} // namespace

const PartSchema& HourLinesPart::Schema() const
{
    return HourLinesSchema;
}

// Takes the values from the state, not from the texts in the fields, so text typed but not yet
// accepted into the state is not written.
QJsonObject HourLinesPart::Write() const
{
    const TDialData& d = state_.DialData;
    QJsonObject values;
    values.insert("dialType", QString::fromStdString(DialTypeChoices[DialTypeIndex(state_.Type)]));
    for (const DialNumber& number : DialNumbers)
        values.insert(number.key, NumberValue(d.*number.value));
    values.insert("longitudeCorrection", d.LongCorrection);
    values.insert("firstHour", state_.StartHour);
    values.insert("lastHour", state_.EndHour);
    // Stored as minutes and not as the list's index, so the document does not depend on the order
    // of the list: index 1 is written as 30.
    values.insert("intervalMinutes", IntervalMinutes[d.IntervalIndex]);
    return values;
}

// Sets the state first and then brings the page into line with it. ShowNoResult comes last, so
// that the page ends without a table whatever the handlers called before it have done.
void HourLinesPart::Reset()
{
    const TDialData start = DefaultDialData();
    TDialData& d = state_.DialData;
    for (const DialNumber& number : DialNumbers)
        d.*number.value = start.*number.value;
    d.LongCorrection = start.LongCorrection;
    d.IntervalIndex = start.IntervalIndex;
    state_.Type = DefaultDialType;
    state_.StartHour = DefaultStartHour;
    state_.EndHour = DefaultEndHour;

    page_.ShowStartValues();
    page_.ChBLKorr->setChecked(d.LongCorrection);
    page_.Rg4Click();
    page_.ShowNoResult();
}

void HourLinesPart::Read(const QJsonObject& values)
{
    // The choices first: each number accepted then calculates the table of
    // the dial as chosen.
    ReadChoices(values);
    // Nothing is written to the state directly: the number goes into its field and EdExit4 handles
    // it as it does when the user leaves the field. Fields whose keys are missing keep their
    // content.
    for (const DialNumber& number : DialNumbers)
        if (values.contains(number.key))
            EnterNumber(page_.*number.field, NumberOf(values.value(number.key)),
                        [this](QLineEdit* field) { page_.EdExit4(field); });
}

// Each choice is set in its widget and then the page's handler is called for it. The messages name
// the start values as the ones that stay, which holds when Reset has run before.
void HourLinesPart::ReadChoices(const QJsonObject& values)
{
    if (values.contains("dialType")) {
        const std::string chosen = values.value("dialType").toString().toStdString();
        const auto found = std::find(DialTypeChoices.begin(), DialTypeChoices.end(), chosen);
        if (found == DialTypeChoices.end()) {
            ReportValueNotAllowed(DocumentText(DocFieldDialType), Quoted(values.value("dialType")),
                                  "horizontal, vertical, inclining", DialTypeChoices[DialTypeIndex(DefaultDialType)]);
        } else {
            page_.Rg4->SetItemIndex(static_cast<int>(found - DialTypeChoices.begin()));
            Guarded([this] { page_.Rg4Click(); });
        }
    }
    if (values.contains("longitudeCorrection"))
        page_.ChBLKorr->setChecked(values.value("longitudeCorrection").toBool());

    // Both hours follow the same steps and differ only in key, list, label and start value.
    const struct {
        const char* key;
        QComboBox* HourLinePage::*box;
        int label, start;
    } hours[] = {{"firstHour", &HourLinePage::cStart, DocFieldFirstHour, DefaultStartHour},
                 {"lastHour", &HourLinePage::cEnd, DocFieldLastHour, DefaultEndHour}};
    for (const auto& hour : hours) {
        if (!values.contains(hour.key))
            continue;
        // A value that is no whole number reads as 0 and so falls below the range and is reported.
        const long long chosen = values.value(hour.key).toInteger();
        if (chosen < 1 || chosen > 23) {
            ReportValueNotAllowed(DocumentText(hour.label), WholeNumberText(values.value(hour.key)), "1 … 23",
                                  std::to_string(hour.start));
            continue;
        }
        QComboBox* box = page_.*hour.box;
        // The list begins with hour 1 at index 0, so hour 6 selects index 5. The range check above
        // keeps the index within 0 to 22.
        box->setCurrentIndex(static_cast<int>(chosen) - 1);
        Guarded([this, box] { page_.cLinPstClick(box); });
    }

    if (values.contains("intervalMinutes")) {
        const long long minutes = values.value("intervalMinutes").toInteger();
        // The position of the minutes is the list's index: 15 is found at 2. Only the four listed
        // intervals match; 20 is reported and the list keeps its choice.
        const auto found = std::find(std::begin(IntervalMinutes), std::end(IntervalMinutes), minutes);
        if (found == std::end(IntervalMinutes)) {
            ReportValueNotAllowed(DocumentText(DocFieldInterval), WholeNumberText(values.value("intervalMinutes")),
                                  "60, 30, 15, 10", std::to_string(IntervalMinutes[DefaultDialData().IntervalIndex]));
        } else {
            page_.cLinPst->setCurrentIndex(static_cast<int>(found - std::begin(IntervalMinutes)));
            Guarded([this] { page_.cLinPstClick(page_.cLinPst); });
        }
    }
}

const PartSchema& DrawingOptionsPart::Schema() const
{
    return DrawingSchema;
}

// The foot's coordinates are written even when the foot is centred; Read then ignores them in
// favour of the centre of the face.
QJsonObject DrawingOptionsPart::Write() const
{
    const DrawingOptions& options = page_.KeptDrawingOptions();
    QJsonObject values;
    for (const DrawingNumber& number : DrawingNumbers)
        values.insert(number.key, NumberValue(options.*number.value));
    values.insert("footCentred", options.FootCentred);
    values.insert("footX", NumberValue(options.Foot.X));
    values.insert("footY", NumberValue(options.Foot.Y));
    WriteCalendar(values, options);
    return values;
}

void DrawingOptionsPart::Reset()
{
    page_.KeepDrawingOptions(StartDrawingOptions());
}

// Works on a local copy that begins with the start values, so a missing or refused value ends as
// its start value, whatever the page held before. The page gets the options once, when they are
// complete.
void DrawingOptionsPart::Read(const QJsonObject& values)
{
    const DrawingOptions start = StartDrawingOptions();
    DrawingOptions options = start;
    for (const DrawingNumber& number : DrawingNumbers) {
        if (!values.contains(number.key))
            continue;
        const double value = NumberOf(values.value(number.key));
        // Both limits are allowed. A NaN fails the comparison and lands in the report as well.
        if (value >= number.min && value <= number.max)
            options.*number.value = value;
        else
            ReportValueNotAllowed(LabelName(DrawingText(number.label)), ExactNumberText(value),
                                  RangeText(number.min, number.max), ExactNumberText(start.*number.value));
    }
    if (values.contains("footCentred"))
        options.FootCentred = values.value("footCentred").toBool();
    // A foot off the face is put in the face's centre, as at start.
    const Point2 centre{options.FaceWidth / 2, options.FaceHeight / 2};
    // Needs the face's size as read above. With an accepted width of 400 the centre lies at 200; a
    // footX of 450 is then refused and 200 stays.
    options.Foot = centre;
    const struct {
        const char* key;
        int label;
        double size;
        double Point2::*value;
    } foot[] = {{"footX", DocFieldFootX, options.FaceWidth, &Point2::X},
                {"footY", DocFieldFootY, options.FaceHeight, &Point2::Y}};
    for (const auto& coordinate : foot) {
        // Each coordinate is taken by itself, so a refused footX does not stop a good footY from
        // being used.
        if (options.FootCentred || !values.contains(coordinate.key))
            continue;
        const double value = NumberOf(values.value(coordinate.key));
        if (value >= 0 && value <= coordinate.size)
            options.Foot.*coordinate.value = value;
        else
            ReportValueNotAllowed(DocumentText(coordinate.label), ExactNumberText(value), RangeText(0, coordinate.size),
                                  ExactNumberText(centre.*coordinate.value));
    }
    ReadCalendar(values, options);
    page_.KeepDrawingOptions(options);
}

namespace {

// The keys of a reading, in the order of TypedReading.
const char* const ReadingKeys[] = {"date", "time", "value1", "value2"};

// Used for the start values and for the window's content alike, so that both have the same form
// and Read can compare them key by key. The method must be a valid index into ShadowMethodChoices.
QJsonObject WrittenMeasurement(const QString& utcOffset, int method, const QString& rodLength,
                               const std::vector<TypedReading>& readings)
{
    QJsonArray rows;
    for (const TypedReading& reading : readings) {
        QJsonObject row;
        // Empty cells are left out, and Read turns the missing keys back into empty texts. A
        // reading with no text at all still gives an empty object, which keeps its row in place.
        for (std::size_t i = 0; i < reading.size(); ++i)
            if (!reading[i].isEmpty())
                row.insert(ReadingKeys[i], reading[i]);
        rows.append(row);
    }
    QJsonObject values;
    values.insert("utcOffset", utcOffset);
    values.insert("method", QString::fromStdString(ShadowMethodChoices[method]));
    values.insert("rodLength", rodLength);
    values.insert("readings", rows);
    return values;
}

// Types a field's text and runs its check, as when the user leaves it.
void EnterText(WallMeasureWindow& window, QLineEdit* field, const QJsonValue& text)
{
    // Setting the text by code does not send editingFinished, so the check is called explicitly.
    field->setText(text.toString());
    Guarded([&] { window.FieldExit(field); });
}

} // namespace

const PartSchema& WallMeasurementPart::Schema() const
{
    return WallMeasurementSchema;
}

// The UTC offset comes from the dial now in the state. Values written without a window can
// therefore be recognised as start values only after their dial has been read.
QJsonObject WallMeasurementPart::StartValues() const
{
    return WrittenMeasurement(StartUtcOffset(state_.DialData), static_cast<int>(ShadowMethod::Board), QString(), {});
}

QJsonObject WallMeasurementPart::Write() const
{
    // Null as long as no window has been made, and again once it is destroyed, since the page
    // holds it in a QPointer.
    const WallMeasureWindow* window = page_.MeasureWindow;
    if (!window)
        return StartValues();
    // A combo box without a selection has the index -1; max turns that into 0, so that the lookup
    // of the method's text stays within the list.
    return WrittenMeasurement(window->MeasUtcOffset->text(), std::max(0, window->MeasMethod->currentIndex()),
                              window->MeasRodLength->text(), window->TypedReadings());
}

// Without a window there is nothing to reset, and none is made for it. The offset and the place
// depend on the dial, so the dial should be reset first.
void WallMeasurementPart::Reset()
{
    WallMeasureWindow* window = page_.MeasureWindow;
    if (!window)
        return;
    window->hide();
    window->MeasUtcOffset->setText(StartUtcOffset(state_.DialData));
    window->MeasMethod->setCurrentIndex(static_cast<int>(ShadowMethod::Board));
    window->MethodChosen();
    window->MeasRodLength->clear();
    window->SetTypedReadings({});
    window->TakePlaceFromPage();
}

void WallMeasurementPart::Read(const QJsonObject& values)
{
    const QJsonObject start = StartValues();
    const QStringList keys = values.keys();
    // Only the keys present are compared, so an empty object counts as the start too. The window
    // is then neither made nor changed.
    const bool sameAsStart = std::all_of(keys.begin(), keys.end(),
                                         [&](const QString& key) { return values.value(key) == start.value(key); });
    if (sameAsStart)
        return;
    WallMeasureWindow& window = page_.MeasureWindowMade();
    if (values.contains("method")) {
        const QString chosen = values.value("method").toString();
        const auto found = std::find(ShadowMethodChoices.begin(), ShadowMethodChoices.end(), chosen.toStdString());
        if (found == ShadowMethodChoices.end()) {
            ReportValueNotAllowed(LabelName(TextOf(WallMeasureTexts, MeasMethodCaption)), Quoted(values.value("method")),
                                  ChoiceList(ShadowMethodChoices), ShadowMethodChoices[0]);
        } else {
            // The method is chosen and its handler run before the texts and readings are entered,
            // so these meet the window already set to their method.
            window.MeasMethod->setCurrentIndex(static_cast<int>(found - ShadowMethodChoices.begin()));
            Guarded([&window] { window.MethodChosen(); });
        }
    }
    if (values.contains("utcOffset"))
        EnterText(window, window.MeasUtcOffset, values.value("utcOffset"));
    if (values.contains("rodLength"))
        EnterText(window, window.MeasRodLength, values.value("rodLength"));
    std::vector<TypedReading> readings;
    const QJsonArray rows = TableRows(values, "readings", TextOf(DocumentTexts, DocFieldWallReadings));
    for (const QJsonValue& row : rows) {
        TypedReading reading;
        // Keys other than the four are ignored. A row that is not an object gives four empty texts
        // and still counts as a reading, so the rows after it keep their positions.
        for (std::size_t i = 0; i < reading.size(); ++i)
            reading[i] = row.toObject().value(ReadingKeys[i]).toString();
        readings.push_back(reading);
    }
    // Replaces the whole list at once, after the method, offset and rod length have been entered.
    window.SetTypedReadings(readings);
}
