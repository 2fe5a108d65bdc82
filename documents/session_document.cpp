/*
 * Turns the session's inputs into the JSON parts of a dial document and back. DocumentOf builds
 * the seven parts from the inputs, while ApplyDocument lets a Reader lay a document's values over
 * a copy of the start inputs. A number or choice that does not pass its check leaves the input as
 * it was and adds a message. Both directions find the number inputs through KeptRows, so these are
 * written and read under the same keys. The reading order matters, because some ranges and start
 * values follow from values read earlier.
 */
#include "documents/session_document.h"

#include "clock/measurement_clock.h"
#include "core/number_text.h"
#include "documents/dial_parts.h"
#include "session/dial_session.h"
#include "session/number_inputs.h"
#include "text/document_texts.h"
#include "text/drawing_calendar_texts.h"
#include "text/photo_texts.h"
#include "text/wall_measure_texts.h"

#include <QDate>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

namespace {

// The time interval's choices, in the order of the hour-line page's list.
constexpr int IntervalMinutes[] = {60, 30, 15, 10};
// The keys of a wall reading, in the order of WallReadingTexts.
const char* const ReadingKeys[ReadTextCount] = {"date", "time", "value1", "value2", "time2", "value3", "value4"};

std::string DocumentText(int row) { return TextOf(DocumentTexts, row); }

QString Key(const char* key) { return QString::fromLatin1(key); }

// A value that is not a JSON string gives an empty pair of quotes, since toString then returns an
// empty string.
std::string Quoted(const QJsonValue& value)
{
    return "\"" + value.toString().toStdString() + "\"";
}

// Joins the texts for a message, as in "none, italian, babylonian"; the comma is put before a text
// only when the list already holds one.
std::string ChoiceList(const std::vector<std::string>& choices)
{
    std::string list;
    for (const std::string& choice : choices)
        list += (list.empty() ? "" : ", ") + choice;
    return list;
}

// Gives nullptr for a name that no schema has, which callers must test.
const PartSchema* SchemaNamed(const std::string& name)
{
    for (const PartSchema* schema : DialPartSchemas())
        if (schema->Name == name)
            return schema;
    return nullptr;
}

// Decides between the two ways a number is kept: as typed text or as a JSON number. In
// "wallMeasurement", rodLength gives true and latitude false. An unknown part or key gives false
// and so counts as a JSON number.
bool IsTextValue(const char* part, const char* key)
{
    const PartSchema* schema = SchemaNamed(part);
    if (!schema)
        return false;
    for (const ValueRule& rule : schema->Values)
        if (rule.Key == key)
            return rule.Kind == ValueKind::Text;
    return false;
}

// The rows that keep a value in a document: the first row of each part and
// key (the two-line page's lines come before the three-line page's).
std::vector<const NumberInputRow*> KeptRows(const std::string& part)
{
    std::vector<const NumberInputRow*> rows;
    // The part is compared before the key enters the set. A key that another part uses too, such
    // as latitude, is therefore not taken for a duplicate.
    std::set<std::string> keys;
    for (const NumberInputRow& row : NumberInputs())
        if (part == row.Part && keys.insert(row.Key).second)
            rows.push_back(&row);
    return rows;
}

// Reading a document into the inputs, with the messages of what it refused.
class Reader {
public:
    // The start inputs are copied, so whatever the document does not mention keeps its start value
    // without further work.
    Reader(const SessionInputs& start, std::string fileName) : inputs_(start), file_(std::move(fileName)) {}

    AppliedDocument Read(const DialDocument& document)
    {
        const auto part = [&](const char* name) { return document.Parts.value(Key(name)).toObject(); };
        // The hour lines come first because the wall measurement's place and clock offset are
        // taken below from the latitude, longitude and zone meridian as this part leaves them. A
        // part the document lacks is skipped, which leaves its inputs at their start values.
        if (document.Parts.contains("hourLines"))
            HourLines(part("hourLines"));
        if (document.Parts.contains("drawing"))
            Drawing(part("drawing"));
        if (document.Parts.contains("measuredLines"))
            Numbers("measuredLines", part("measuredLines"));
        if (document.Parts.contains("equinoxes"))
            Numbers("equinoxes", part("equinoxes"));
        if (document.Parts.contains("manyLines"))
            ManyLines(part("manyLines"));
        // The measurement is made at the dial's place, and its clock is the
        // winter clock of the dial's zone, unless the document sets them.
        inputs_.Wall.Latitude = inputs_.DialData.Latitude;
        inputs_.Wall.Longitude = inputs_.DialData.Longitude;
        inputs_.Wall.UtcOffset = StartUtcOffset(inputs_.DialData.ZoneMeridian);
        // WallPart writes a zone in place of the offset whenever one is set, so a zone left over
        // from the start inputs would hide the offset just derived.
        inputs_.Wall.ClockZone.clear();
        if (document.Parts.contains("wallMeasurement"))
            Wall(part("wallMeasurement"));
        if (document.Parts.contains("photo"))
            Photo(part("photo"));
        return {inputs_, messages_};
    }

private:
    // Only records the message. The caller leaves the input alone, so `start` is the text of the
    // value that stays in force.
    void Refused(const std::string& input, const std::string& given, const std::string& allowed,
                 const std::string& start)
    {
        messages_.push_back(FillIn(DocumentText(DocValueNotAllowed), {file_, input, given, allowed, start}));
    }

    // A number the document gives for a row's input: stored when the input
    // takes it.
    void Number(const NumberInputRow& row, const QJsonValue& value)
    {
        // The range is worked out from the inputs as read so far, so a value that bounds another
        // one has to be read before it.
        const NumberRange range = RangeOf(row.Id, inputs_);
        const double start = row.Get(inputs_);
        // An input without a value holds a number that is not finite; the message then uses the
        // words for no value instead of a figure.
        const std::string startText = std::isfinite(start) ? ShownNumber(row, start) : DocumentText(DocNoValue);
        if (IsTextValue(row.Part, row.Key)) {
            // A typed text goes through the same kind of check as a field's text. An empty one
            // means nothing was given, so the input keeps its start value and no message is made.
            const std::string typed = value.toString().toStdString();
            const NumberCheck check = CheckTypedNumber(typed, range);
            if (check.Verdict == NumberVerdict::Empty)
                return;
            if (check.Accepted())
                row.Set(inputs_, check.Value);
            else
                Refused(InputName(row.Id), "\"" + typed + "\"", RangeText(range), startText);
            return;
        }
        const double number = NumberOf(value);
        if (range.Contains(number))
            row.Set(inputs_, number);
        else
            Refused(InputName(row.Id), NumberText(number), RangeText(range), startText);
    }

    // Goes by the table of inputs and not by the document's keys, so a key without a number input
    // is passed over here and left to the part's own method.
    void Numbers(const char* part, const QJsonObject& values)
    {
        for (const NumberInputRow* row : KeptRows(part))
            if (values.contains(Key(row->Key)))
                Number(*row, values.value(Key(row->Key)));
    }

    // A whole number kept when it lies in min..max.
    void WholeNumber(const QJsonObject& values, const char* key, const std::string& name, int min, int max,
                     int& value)
    {
        if (!values.contains(Key(key)))
            return;
        // Read as a long long and compared before it is narrowed. With a 32-bit int, 4294967301
        // would otherwise turn into 5 and pass a range of 1 to 23.
        const long long read = values.value(Key(key)).toInteger();
        if (read >= min && read <= max)
            value = static_cast<int>(read);
        else
            Refused(name, std::to_string(read), RangeText(WholeNumbers(min, max)), std::to_string(value));
    }

    // The position of the text in `choices` becomes the enum value: "rod" is found at 1 in
    // ShadowMethodChoices and gives the method with value 1. The list must therefore follow the
    // enum's order, and `value` must already be a valid index, because a refusal looks up its text
    // to name what is kept.
    template <typename Enum>
    void Choice(const QJsonObject& values, const char* key, const std::string& name,
                const std::vector<std::string>& choices, Enum& value)
    {
        if (!values.contains(Key(key)))
            return;
        const std::string chosen = values.value(Key(key)).toString().toStdString();
        const auto found = std::find(choices.begin(), choices.end(), chosen);
        if (found != choices.end())
            value = static_cast<Enum>(found - choices.begin());
        else
            Refused(name, Quoted(values.value(Key(key))), ChoiceList(choices), choices[static_cast<int>(value)]);
    }

    // There is no refusal here: toBool gives false for a value that is not a JSON boolean, so this
    // relies on the kinds having been checked when the document was read.
    void Flag(const QJsonObject& values, const char* key, bool& value)
    {
        if (values.contains(Key(key)))
            value = values.value(Key(key)).toBool();
    }

    void HourLines(const QJsonObject& values)
    {
        Choice(values, "dialType", DocumentText(DocFieldDialType), DialTypeChoices, inputs_.Type);
        Numbers("hourLines", values);
        Flag(values, "longitudeCorrection", inputs_.DialData.LongCorrection);
        WholeNumber(values, "firstHour", DocumentText(DocFieldFirstHour), 1, 23, inputs_.StartHour);
        WholeNumber(values, "lastHour", DocumentText(DocFieldLastHour), 1, 23, inputs_.EndHour);
        // The document gives minutes but the session keeps their index: 15 is found at index 2. A
        // value such as 45 is refused, and the message names the minutes of the index that stays.
        // The allowed values are spelled out in the message, so a change to IntervalMinutes has to
        // be made there as well.
        if (values.contains("intervalMinutes")) {
            const long long minutes = values.value("intervalMinutes").toInteger();
            const auto found = std::find(std::begin(IntervalMinutes), std::end(IntervalMinutes), minutes);
            if (found != std::end(IntervalMinutes))
                inputs_.DialData.IntervalIndex = static_cast<std::uint8_t>(found - std::begin(IntervalMinutes));
            else
                Refused(DocumentText(DocFieldInterval), std::to_string(minutes), "60, 30, 15, 10",
                        std::to_string(IntervalMinutes[inputs_.DialData.IntervalIndex]));
        }
    }

    void Drawing(const QJsonObject& values)
    {
        DrawingOptions& options = inputs_.Drawing;
        // The face's size first: the foot's range follows from it.
        for (const char* key : {"faceWidth", "faceHeight", "gnomonLength", "gnomonThickness", "printOverlap"})
            if (values.contains(Key(key)))
                Number(*RowOfDocumentKey("drawing", key), values.value(Key(key)));
        Flag(values, "footCentred", options.FootCentred);
        // The foot is put at the centre of the face just read, whatever the start inputs held. A
        // face of 200 by 100 gives (100, 50). If the foot is not centred and the document gives
        // only footX as 30, the result is (30, 50), provided 30 is in range.
        const Point2 centre{options.FaceWidth / 2, options.FaceHeight / 2};
        options.Foot = centre;
        if (!options.FootCentred)
            for (const char* key : {"footX", "footY"})
                if (values.contains(Key(key)))
                    Number(*RowOfDocumentKey("drawing", key), values.value(Key(key)));

        CalendarChoices& calendar = options.Calendar;
        // Messages name an input by its label in the window, so the user can find the field.
        const auto label = [](int row) { return FieldName(TextOf(CalendarTexts, row)); };
        Choice(values, "time", label(CalTimeLabel), DrawingTimeChoices, calendar.Time);
        Choice(values, "figureEights", label(CalAnalemmaLabel), AnalemmaChoices, calendar.Analemma);
        Flag(values, "summerTime", calendar.SummerTime);
        Choice(values, "dateLines", label(CalDateLinesLabel), DateLineChoices, calendar.DateLines);
        Flag(values, "ownDateOn", calendar.CustomDateOn);
        Choice(values, "oldHours", label(CalOldHoursLabel), OldHourChoices, calendar.OldHours);
        if (values.contains("year"))
            Number(RowOf(NumberInput::DrawingYear), values.value("year"));
        // The own date is a day of the year read above.
        const std::string dateLabel = label(CalCustomDateOn);
        WholeNumber(values, "ownDateMonth", dateLabel, 1, 12, calendar.CustomMonth);
        const int days = QDate(calendar.Year, calendar.CustomMonth, 1).daysInMonth();
        // The day held so far may not exist in the month just read: 31 becomes 30 for April. Doing
        // this before the document's day is read keeps the date valid even when that day is
        // missing or refused.
        calendar.CustomDay = std::min(calendar.CustomDay, days);
        WholeNumber(values, "ownDateDay", dateLabel, 1, days, calendar.CustomDay);
    }

    // A document without "lines" keeps the start rows, whereas an empty list clears them.
    void ManyLines(const QJsonObject& values)
    {
        Flag(values, "longitudeCorrection", inputs_.ManyLinesWithCorrection);
        if (!values.contains("lines"))
            return;
        const QJsonArray lines = Rows(values, "lines", DocumentText(DocFieldManyLines));
        inputs_.ManyLines.clear();
        for (const QJsonValue& entry : lines) {
            const QJsonObject line = entry.toObject();
            ManyLineRow row;
            // Counted from 1 for the messages. Since no row is dropped here, it is also the row's
            // place in the document's list.
            const std::size_t number = inputs_.ManyLines.size() + 1;
            Cell(line, "time", NumberInput::ManyLineTime, number, row.Time);
            Cell(line, "angle", NumberInput::ManyLineAngle, number, row.Angle);
            Flag(line, "use", row.Use);
            // A row is kept even when both of its cells were refused or missing; those cells then
            // stay empty.
            inputs_.ManyLines.push_back(row);
        }
    }

    // A cell of a table's row `number` (from 1), kept when its input takes it.
    void Cell(const QJsonObject& row, const char* key, NumberInput input, std::size_t number,
              std::optional<double>& value)
    {
        if (!row.contains(Key(key)))
            return;
        const double read = NumberOf(row.value(Key(key)));
        // This is the range from the input's own table row, not one worked out from the other
        // inputs as in Number. The cell belongs to a fresh row, so after a refusal it has no
        // value, and the message says so.
        const NumberRange range = RowOf(input).Range;
        if (range.Contains(read))
            value = read;
        else
            Refused(InputName(input) + " " + std::to_string(number), NumberText(read), RangeText(range),
                    DocumentText(DocNoValue));
    }

    void Photo(const QJsonObject& values)
    {
        PhotoInputs& photo = inputs_.Photo;
        if (values.contains("path"))
            photo.Path = values.value("path").toString().toStdString();
        Numbers("photo", values);
        if (!values.contains("points"))
            return;
        // The start points go only when the document brings its own list, even an empty one.
        photo.Points.clear();
        const auto name = [](int row) { return FieldName(TextOf(PhotoTexts, row)); };
        for (const QJsonValue& entry : Rows(values, "points", name(PhotoPointsCaption))) {
            const QJsonObject point = entry.toObject();
            // Points without a value are not added, so this is the place the point takes in the
            // session's list, which can be lower than its place in the document.
            const std::size_t number = photo.Points.size() + 1;
            // A cell stays empty when the document lacks it or its value is refused. The test at
            // the end asks whether a cell holds a value, not whether it differs from zero, so a
            // point at hour 0 is kept.
            PhotoPointRow row;
            Choice(point, "kind", name(PhotoColumnKind) + " " + std::to_string(number), PhotoPointChoices, row.Kind);
            Cell(point, "hour", NumberInput::PhotoHour, number, row.Hour);
            Cell(point, "x", NumberInput::PhotoX, number, row.X);
            Cell(point, "y", NumberInput::PhotoY, number, row.Y);
            // As the session keeps them: a row without a value is no point.
            if (row.Hour || row.X || row.Y)
                photo.Points.push_back(row);
        }
    }

    void Wall(const QJsonObject& values)
    {
        WallMeasurementInputs& wall = inputs_.Wall;
        Choice(values, "method", FieldName(TextOf(WallMeasureTexts, MeasMethodCaption)), ShadowMethodChoices,
               wall.Method);
        for (const NumberInputRow* row : KeptRows("wallMeasurement")) {
            if (!values.contains(Key(row->Key)))
                continue;
            const QJsonValue value = values.value(Key(row->Key));
            // The clock's text names its zone, or holds the fixed offset.
            const MeasurementClock clock = row->Id == NumberInput::MeasUtcOffset
                                               ? ClockFromSetting(value.toString().toStdString())
                                               : MeasurementClock{};
            // With a named zone the offset stays at the value derived from the zone meridian. A
            // fixed offset goes on to Number, which treats it as typed text because the schema
            // keeps it so. Other inputs come with an empty clock and take that same way.
            if (!clock.Zone.empty())
                wall.ClockZone = clock.Zone;
            else
                Number(*row, value);
        }
        if (!values.contains("readings"))
            return;
        wall.Readings.clear();
        for (const QJsonValue& entry : Rows(values, "readings", DocumentText(DocFieldWallReadings))) {
            WallReadingTexts reading;
            // The cells are stored as typed, without a check here. A key the row lacks gives an
            // empty text, which is how WallPart's omitted cells come back.
            for (std::size_t i = 0; i < reading.size(); ++i)
                reading[i] = entry.toObject().value(Key(ReadingKeys[i])).toString().toStdString();
            wall.Readings.push_back(reading);
        }
    }

    // The rows the document gives for a table; those beyond MaxDocumentRows
    // are left out, with a message.
    QJsonArray Rows(const QJsonObject& values, const char* key, const std::string& table)
    {
        // The first rows are the ones that stay. With 1003 rows the message is made while the
        // count still says 1003, then the last three are removed.
        QJsonArray rows = values.value(Key(key)).toArray();
        if (rows.size() > MaxDocumentRows) {
            messages_.push_back(FillIn(DocumentText(DocTooManyRows), {file_, table, std::to_string(rows.size()),
                                                                      std::to_string(MaxDocumentRows)}));
            while (rows.size() > MaxDocumentRows)
                rows.removeLast();
        }
        return rows;
    }

    // The result points into the table of inputs, not into the temporary list, so it may be used
    // after the return. Drawing dereferences it without a test, so the keys named there must have
    // a row in the "drawing" part.
    static const NumberInputRow* RowOfDocumentKey(const std::string& part, const std::string& key)
    {
        for (const NumberInputRow* row : KeptRows(part))
            if (key == row->Key)
                return row;
        return nullptr;
    }

    // Holds start values and results at once: until a value is replaced, what stands here is the
    // start value that a message quotes.
    SessionInputs inputs_;
    std::string file_;
    std::vector<std::string> messages_;
};

// The counterpart of Reader::Numbers. For a text value, a number that is not finite is written as
// an empty string instead of a figure.
void WriteNumbers(QJsonObject& values, const SessionInputs& inputs, const char* part)
{
    for (const NumberInputRow* row : KeptRows(part)) {
        const double value = row->Get(inputs);
        if (IsTextValue(part, row->Key))
            values.insert(Key(row->Key), std::isfinite(value) ? QString::fromStdString(NumberText(value)) : QString());
        else
            values.insert(Key(row->Key), NumberValue(value));
    }
}

// The reverse of Reader::Choice: value 2 of DrawingTimeChoices gives "zone". The index is not
// checked, so a new enum value needs its text in the list first.
template <typename Enum>
QJsonValue ChoiceValue(const std::vector<std::string>& choices, Enum value)
{
    return QString::fromStdString(choices[static_cast<std::size_t>(value)]);
}

QJsonObject HourLinesPart(const SessionInputs& inputs)
{
    const TDialData& d = inputs.DialData;
    QJsonObject values;
    values.insert("dialType", ChoiceValue(DialTypeChoices, DialTypeIndex(inputs.Type)));
    WriteNumbers(values, inputs, "hourLines");
    values.insert("longitudeCorrection", d.LongCorrection);
    values.insert("firstHour", inputs.StartHour);
    values.insert("lastHour", inputs.EndHour);
    // Index 2 is written as 15. The index must lie within IntervalMinutes, as it does after
    // Reader::HourLines, which stores only positions it found.
    values.insert("intervalMinutes", IntervalMinutes[d.IntervalIndex]);
    return values;
}

QJsonObject DrawingPart(const SessionInputs& inputs)
{
    const DrawingOptions& options = inputs.Drawing;
    const CalendarChoices& calendar = options.Calendar;
    QJsonObject values;
    // Runs before the inserts below because a later insert under the same key replaces the earlier
    // value, which the year relies on. The foot is written even when it is centred; on reading it
    // is then ignored.
    WriteNumbers(values, inputs, "drawing");
    values.insert("footCentred", options.FootCentred);
    values.insert("time", ChoiceValue(DrawingTimeChoices, calendar.Time));
    values.insert("figureEights", ChoiceValue(AnalemmaChoices, calendar.Analemma));
    values.insert("summerTime", calendar.SummerTime);
    values.insert("dateLines", ChoiceValue(DateLineChoices, calendar.DateLines));
    values.insert("ownDateOn", calendar.CustomDateOn);
    values.insert("ownDateMonth", calendar.CustomMonth);
    values.insert("ownDateDay", calendar.CustomDay);
    values.insert("oldHours", ChoiceValue(OldHourChoices, calendar.OldHours));
    // The year as a whole number, as the schema has it.
    values.insert("year", calendar.Year);
    return values;
}

QJsonObject NumbersPart(const SessionInputs& inputs, const char* part)
{
    QJsonObject values;
    WriteNumbers(values, inputs, part);
    return values;
}

QJsonObject ManyLinesPart(const SessionInputs& inputs)
{
    QJsonArray lines;
    for (const ManyLineRow& row : inputs.ManyLines) {
        // A row with neither time nor angle is left out, whatever its flag says, so blank table
        // rows do not reach the file. If just one is missing, its key is omitted and the cell is
        // read back as empty.
        if (!row.Time && !row.Angle)
            continue;
        QJsonObject line;
        if (row.Time)
            line.insert("time", NumberValue(*row.Time));
        if (row.Angle)
            line.insert("angle", NumberValue(*row.Angle));
        line.insert("use", row.Use);
        lines.append(line);
    }
    QJsonObject values;
    values.insert("lines", lines);
    values.insert("longitudeCorrection", inputs.ManyLinesWithCorrection);
    return values;
}

QJsonObject WallPart(const SessionInputs& inputs)
{
    const WallMeasurementInputs& wall = inputs.Wall;
    QJsonArray rows;
    for (const WallReadingTexts& reading : wall.Readings) {
        QJsonObject row;
        for (std::size_t i = 0; i < reading.size(); ++i)
            if (!reading[i].empty())
                row.insert(Key(ReadingKeys[i]), QString::fromStdString(reading[i]));
        // Readings whose cells are all empty vanish here, which also decides below whether the
        // measurement counts as having readings.
        if (!row.isEmpty())
            rows.append(row);
    }
    QJsonObject values;
    WriteNumbers(values, inputs, "wallMeasurement");
    // Has to follow WriteNumbers: the zone's text replaces the offset already written under the
    // same key.
    if (!wall.ClockZone.empty())
        values.insert("utcOffset", QString::fromStdString(SettingOfClock({wall.ClockZone, 0})));
    // Without readings the place follows the dial's.
    if (rows.isEmpty()) {
        // With the two keys absent, Reader::Read leaves the place it copied from the hour lines,
        // so a later change of the dial's place is followed.
        values.remove("latitude");
        values.remove("longitude");
    }
    values.insert("method", ChoiceValue(ShadowMethodChoices, wall.Method));
    values.insert("readings", rows);
    return values;
}

QJsonObject PhotoPart(const SessionInputs& inputs)
{
    const PhotoInputs& photo = inputs.Photo;
    QJsonArray points;
    // Points are written as they stand, the kind included. One without hour, x and y would hold
    // its kind alone, and Reader::Photo would drop it again.
    for (const PhotoPointRow& row : photo.Points) {
        QJsonObject point;
        point.insert("kind", ChoiceValue(PhotoPointChoices, row.Kind));
        if (row.Hour)
            point.insert("hour", NumberValue(*row.Hour));
        if (row.X)
            point.insert("x", NumberValue(*row.X));
        if (row.Y)
            point.insert("y", NumberValue(*row.Y));
        points.append(point);
    }
    QJsonObject values;
    values.insert("path", QString::fromStdString(photo.Path));
    WriteNumbers(values, inputs, "photo");
    values.insert("points", points);
    return values;
}

// Choice and Text share one word because both are strings in the document. Leaving out a default
// case lets a compiler that checks switches point to a kind added later.
std::string KindText(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Number: return DocumentText(DocKindNumber);
    case ValueKind::WholeNumber: return DocumentText(DocKindWholeNumber);
    case ValueKind::Flag: return DocumentText(DocKindFlag);
    case ValueKind::Choice:
    case ValueKind::Text: return DocumentText(DocKindText);
    case ValueKind::Rows: return DocumentText(DocKindList);
    }
    return {};
}

} // namespace

// The parts are written even when their inputs are untouched. Equal inputs therefore give equal
// parts, which the window uses to tell whether anything changed.
DialDocument DocumentOf(const SessionInputs& inputs)
{
    DialDocument document;
    document.Parts.insert("hourLines", HourLinesPart(inputs));
    document.Parts.insert("drawing", DrawingPart(inputs));
    document.Parts.insert("measuredLines", NumbersPart(inputs, "measuredLines"));
    document.Parts.insert("equinoxes", NumbersPart(inputs, "equinoxes"));
    document.Parts.insert("manyLines", ManyLinesPart(inputs));
    document.Parts.insert("wallMeasurement", WallPart(inputs));
    document.Parts.insert("photo", PhotoPart(inputs));
    return document;
}

// A Reader gathers its inputs and messages as it goes, so a new one is made for each document.
AppliedDocument ApplyDocument(const DialDocument& document, const SessionInputs& start, const std::string& fileName)
{
    return Reader(start, fileName).Read(document);
}

// The meaning of the problem's number depends on the fault: for a newer version it is shown beside
// DialFormatVersion, for a file too large it is a size. None gives an empty text.
std::string DocumentProblemText(const DocumentProblem& problem, const std::string& file)
{
    const std::string number = std::to_string(problem.Number);
    switch (problem.Fault) {
    case DocumentFault::None: break;
    case DocumentFault::Empty: return FillIn(DocumentText(DocEmpty), {file});
    case DocumentFault::TooLarge: return FillIn(DocumentText(DocTooLarge), {file, number});
    case DocumentFault::NotJson: return FillIn(DocumentText(DocNotJson), {file, number});
    case DocumentFault::NotADialDocument: return FillIn(DocumentText(DocNotDial), {file});
    case DocumentFault::NoVersion: return FillIn(DocumentText(DocNoVersion), {file});
    case DocumentFault::NewerVersion:
        return FillIn(DocumentText(DocNewer), {file, number, std::to_string(DialFormatVersion)});
    case DocumentFault::NotAGroup: return FillIn(DocumentText(DocNotGroup), {file, problem.Where});
    case DocumentFault::WrongValue:
        return FillIn(DocumentText(DocWrongValue), {file, problem.Where, KindText(problem.Expected)});
    }
    return {};
}
