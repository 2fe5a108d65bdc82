/*
 * Takes the inputs of a session through a document and back, and checks what is kept, what is
 * refused and how the messages tell it. DocumentOf turns inputs into parts; ApplyDocument lays a
 * document's values over given inputs and returns the result with its messages. Tests of lossless
 * saving use ThroughAFile and ExpectSameInputs, while tests of refusals write their JSON by hand
 * and mostly read it through Document. A value that is not applied stays as it was in the given
 * inputs, so a loss shows when the saved inputs differ from the start.
 */
#include "documents/session_document.h"

#include "documents/dial_parts.h"
#include "session/dial_session.h"
#include "session/number_inputs.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Tells -0.0 from 0.0, which == does not; EveryInputChanged sets the latitude to -0.0 for this.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every input of the session away from its start value.
SessionInputs EveryInputChanged()
{
    SessionInputs in = StartInputs();
    in.Drawing.FootCentred = false;
    for (const NumberInputRow& row : NumberInputs()) {
        if (!row.Set)
            continue;
        // A value inside the range, a little off the start (or off the middle).
        const NumberRange& r = row.Range;
        // A start that is not finite gives no number to move away from, so 1 serves as the base.
        double value = std::isfinite(row.Start) ? row.Start : 1;
        switch (r.Form) {
        // The new value must differ from the start and still be accepted. With steps of 0.25, 1
        // becomes 1.75; with steps of 1, 6 becomes 9; elsewhere 0.1 is added, which has no exact
        // binary form and so tests the digits written.
        case NumberRange::Shape::Interval: value = r.Step == 0.25 ? value + 0.75 : value + (r.Step == 1 ? 3 : 0.1); break;
        // Stays clear of the open ends: around 12 with a distance of 0.001 this gives 12.0003125,
        // below 12.001.
        case NumberRange::Shape::Within: value = r.Centre + r.Distance * 0.3125; break;
        case NumberRange::Shape::AwayFrom: value = value + 0.5; break;
        }
        row.Set(in, value);
    }
    in.DialData.Latitude = -0.0;  // a negative zero keeps its sign
    // Set after the loop, like the latitude above, so that no row's setter can overwrite it.
    in.Drawing.Foot = {123.25, 88.125};
    in.Type = DialType::Inclining;
    in.DialData.LongCorrection = true;
    in.DialData.IntervalIndex = 3;
    in.StartHour = 5;
    in.EndHour = 19;
    CalendarChoices& c = in.Drawing.Calendar;
    c.Time = DrawingTime::Zone;
    c.Analemma = AnalemmaPart::JuneToDecember;
    c.SummerTime = true;
    c.DateLines = DateLineSet::Zodiac;
    c.CustomDateOn = true;
    c.CustomMonth = 2;
    c.CustomDay = 28;
    c.OldHours = OldHourCount::Babylonian;
    // One row lacks its time and another its angle: an empty cell must come back empty and not as
    // 0.
    in.ManyLines = {{7.5, -40.125, true}, {std::nullopt, 33.0, false}, {16.0, std::nullopt, true}};
    in.ManyLinesWithCorrection = false;
    in.Wall.Method = ShadowMethod::Rod;
    // Readings are text, so 12,5 must come back with its comma. Having readings also makes the
    // measurement write its own place, which is otherwise left out.
    in.Wall.Readings = {{"2026-06-21", "10:15", "12,5", "-3"},
                        {"", "11:00", "", ""},
                        {"2026-03-20", "", "-80", "-42.5", "15:10", "70", "-55"}};
    in.Photo.Path = "/home/a/Bilder/Sonnenuhr Kirche \xC3\xA4.jpg";
    // Each row has at least one value, because a point with none is dropped when a document is
    // applied.
    in.Photo.Points = {{PhotoPointKind::Corner, std::nullopt, 10.5, 20.25},
                       {PhotoPointKind::S, 9.0, 1999.9, 0.0},
                       {PhotoPointKind::LinePoint, 14.75, 3000.125, std::nullopt},
                       {PhotoPointKind::LinePoint, std::nullopt, std::nullopt, 7.0}};
    return in;
}

void ExpectSameInputs(const SessionInputs& a, const SessionInputs& b)
{
    // Numbers are compared through the table of inputs, so a new row is covered without a change
    // here. Rows without a getter or with an empty Part are passed over, and a difference in them
    // goes unnoticed.
    for (const NumberInputRow& row : NumberInputs())
        if (row.Get && *row.Part)
            EXPECT_TRUE(SameBits(row.Get(a), row.Get(b))) << row.Field << ": " << row.Get(a) << " " << row.Get(b);
    EXPECT_EQ(a.Type, b.Type);
    EXPECT_EQ(a.DialData.LongCorrection, b.DialData.LongCorrection);
    EXPECT_EQ(a.DialData.IntervalIndex, b.DialData.IntervalIndex);
    EXPECT_EQ(a.StartHour, b.StartHour);
    EXPECT_EQ(a.EndHour, b.EndHour);
    EXPECT_EQ(a.Drawing.FootCentred, b.Drawing.FootCentred);
    const CalendarChoices &ca = a.Drawing.Calendar, &cb = b.Drawing.Calendar;
    EXPECT_EQ(ca.Time, cb.Time);
    EXPECT_EQ(ca.Analemma, cb.Analemma);
    EXPECT_EQ(ca.SummerTime, cb.SummerTime);
    EXPECT_EQ(ca.DateLines, cb.DateLines);
    EXPECT_EQ(ca.CustomDateOn, cb.CustomDateOn);
    EXPECT_EQ(ca.CustomMonth, cb.CustomMonth);
    EXPECT_EQ(ca.CustomDay, cb.CustomDay);
    EXPECT_EQ(ca.OldHours, cb.OldHours);
    // ASSERT leaves this function at once, before the loop could index past the end of a shorter
    // list; the calling test goes on.
    ASSERT_EQ(a.ManyLines.size(), b.ManyLines.size());
    for (std::size_t i = 0; i < a.ManyLines.size(); ++i) {
        EXPECT_EQ(a.ManyLines[i].Time, b.ManyLines[i].Time) << i;
        EXPECT_EQ(a.ManyLines[i].Angle, b.ManyLines[i].Angle) << i;
        EXPECT_EQ(a.ManyLines[i].Use, b.ManyLines[i].Use) << i;
    }
    EXPECT_EQ(a.ManyLinesWithCorrection, b.ManyLinesWithCorrection);
    EXPECT_EQ(a.Wall.Method, b.Wall.Method);
    EXPECT_EQ(a.Wall.ClockZone, b.Wall.ClockZone);
    EXPECT_EQ(a.Wall.Readings, b.Wall.Readings);
    EXPECT_EQ(a.Photo.Path, b.Photo.Path);
    ASSERT_EQ(a.Photo.Points.size(), b.Photo.Points.size());
    for (std::size_t i = 0; i < a.Photo.Points.size(); ++i)
        EXPECT_TRUE(a.Photo.Points[i] == b.Photo.Points[i]) << "point " << i;
}

// No file is written: the bytes stay in memory, and the path is the name that messages would
// carry. The check inside is an EXPECT because ASSERT works only in functions that return nothing.
AppliedDocument ThroughAFile(const SessionInputs& inputs)
{
    const QByteArray bytes = WriteDialDocument(DocumentOf(inputs));
    const DocumentReading reading = ReadDialDocument(bytes, DialPartSchemas());
    EXPECT_TRUE(reading.Ok());
    return ApplyDocument(reading.Document, StartInputs(), "/home/a/dial.dial");
}

// A document of this version with `parts` as its parts' JSON.
DialDocument Document(const std::string& parts)
{
    const std::string text = R"({"format": "gnolvane-dial", "version": 1, "parts": )" + parts + "}";
    // Reads with the program's own schemas, so the JSON given must have the right kinds; what is
    // refused afterwards is refused by ApplyDocument.
    const DocumentReading reading = ReadDialDocument(QByteArray::fromStdString(text), DialPartSchemas());
    EXPECT_TRUE(reading.Ok()) << text;
    return reading.Document;
}

} // namespace

TEST(SessionDocument, EveryInputReadsBackBitForBit)
{
    const SessionInputs changed = EveryInputChanged();
    const AppliedDocument applied = ThroughAFile(changed);
    // front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(applied.Messages.empty()) << applied.Messages.front();
    ExpectSameInputs(applied.Inputs, changed);
}

TEST(SessionDocument, TheStartReadsBackAsTheStart)
{
    // Catches a start value that would be refused on applying. A value that was not written would
    // not show here, as ApplyDocument begins from the start as well.
    const AppliedDocument applied = ThroughAFile(StartInputs());
    EXPECT_TRUE(applied.Messages.empty());
    ExpectSameInputs(applied.Inputs, StartInputs());
}

TEST(SessionDocument, AMissingPartKeepsItsStartValues)
{
    const AppliedDocument applied =
        ApplyDocument(Document(R"({"hourLines": {"latitude": 12.5}})"), StartInputs(), "a.dial");
    EXPECT_EQ(applied.Inputs.DialData.Latitude, 12.5);
    SessionInputs expected = StartInputs();
    expected.DialData.Latitude = 12.5;
    expected.Wall.Latitude = 12.5;  // a measurement without readings is made at the dial's place
    ExpectSameInputs(applied.Inputs, expected);
}

// One value each group's inputs refuse: the message names the document, the
// input and its range; that input keeps its start value and the rest of the
// document is applied.
TEST(SessionDocument, AValueOutOfRangeInEachGroup)
{
    struct Case {
        const char* parts;
        const char* name;   // of the input, as the English message has it
        const char* range;  // as the message has it
        const char* start;  // the start value as the message names it
    };
    // Each document holds one refused value. 1.3 lies between -12 and 14 but is no multiple of
    // 0.25, and time3 = 13 misses the narrow band around 12. In tables the number after the name
    // is the row, counted from 1, and a refused cell becomes empty. The checks after the loop use
    // cases[0] and cases[7], so new cases belong at the end.
    const Case cases[] = {
        {R"({"hourLines": {"latitude": 95, "declination": 10}})", "Latitude", "from -90 to 90", "47.2500"},
        {R"({"measuredLines": {"time1": 24, "angle2": 10}})", "t1 = Time of hour-line 1", "from 1 to 23", "6.000"},
        {R"({"equinoxes": {"time3": 13, "length1": -20}})", "t3 = Time of hour-line 3",
         "more than 11.999 and less than 12.001", "12.0000"},
        {R"({"drawing": {"faceWidth": 12000, "gnomonLength": 55}})", "Face width (mm)", "from 10 to 10000", "400"},
        {R"({"drawing": {"footCentred": false, "footX": 900, "gnomonLength": 55}})", "F from the left (mm)",
         "from 0 to 400", "200"},
        {R"({"drawing": {"gnomonThickness": 60, "gnomonLength": 55}})", "Plate thickness (mm)", "from 0 to 50", "0"},
        {R"({"wallMeasurement": {"utcOffset": "1.3", "method": "rod"}})", "Clock ahead of UTC (hours)",
         "from -12 to 14, in steps of 0.25", "1"},
        {R"({"manyLines": {"lines": [{"time": 8, "angle": 200}, {"time": 9, "angle": 10}]}})", "Angle [deg] 1",
         "from -180 to 180", "empty"},
        {R"({"photo": {"rectangleWidth": 0, "rectangleHeight": 300}})", "Rectangle width (mm)",
         "more than 0, up to 1000000", "1000"},
        {R"({"photo": {"rectangleHeight": 2e6}})", "Rectangle height (mm)", "more than 0, up to 1000000", "1000"},
        {R"({"photo": {"points": [{"kind": "line", "hour": 9, "x": 5, "y": 6}, {"kind": "line", "hour": 24, "x": 1, "y": 2}]}})",
         "Hour [h] 2", "from 1 to 23", "empty"},
        {R"({"photo": {"points": [{"kind": "corner", "x": -0.5, "y": 6}]}})", "x [pixels] 1", "from 0 to 100000",
         "empty"},
        {R"({"photo": {"points": [{"kind": "corner", "x": 1, "y": 100000.5}]}})", "y [pixels] 1", "from 0 to 100000",
         "empty"},
    };
    for (const Case& c : cases) {
        const AppliedDocument applied = ApplyDocument(Document(c.parts), StartInputs(), "/home/a/dial.dial");
        // Exactly one message, so the accepted neighbours raised none; it must exist before
        // Messages[0] is read.
        ASSERT_EQ(applied.Messages.size(), 1u) << c.parts;
        const std::string& message = applied.Messages[0];
        for (const char* part : {"/home/a/dial.dial", c.name, c.range, c.start})
            EXPECT_NE(message.find(part), std::string::npos) << "\"" << part << "\" missing in: " << message;
    }
    const AppliedDocument latitude =
        ApplyDocument(Document(cases[0].parts), StartInputs(), "/home/a/dial.dial");
    EXPECT_EQ(latitude.Inputs.DialData.Latitude, 47.25);
    EXPECT_EQ(latitude.Inputs.DialData.Declination, 10) << "the rest is applied";
    // A refusal empties one cell and does not drop the row: the time 8 stays, and the second row
    // keeps its angle.
    const AppliedDocument many = ApplyDocument(Document(cases[7].parts), StartInputs(), "d");
    ASSERT_EQ(many.Inputs.ManyLines.size(), 2u);
    EXPECT_FALSE(many.Inputs.ManyLines[0].Angle.has_value());
    EXPECT_EQ(many.Inputs.ManyLines[0].Time, 8.0);
    EXPECT_EQ(many.Inputs.ManyLines[1].Angle, 10.0);
}

TEST(SessionDocument, AChoiceOrWholeNumberItCannotTake)
{
    // All three pass the reader, which looks at kinds: "sloping" is text, 0 and 20 are whole
    // numbers. They are refused on applying, and each message lists what is allowed, in the order
    // dialType, firstHour, intervalMinutes.
    const AppliedDocument applied = ApplyDocument(
        Document(R"({"hourLines": {"dialType": "sloping", "firstHour": 0, "intervalMinutes": 20}})"), StartInputs(),
        "x.dial");
    ASSERT_EQ(applied.Messages.size(), 3u);
    EXPECT_NE(applied.Messages[0].find("horizontal, vertical, inclining"), std::string::npos) << applied.Messages[0];
    EXPECT_NE(applied.Messages[1].find("whole numbers from 1 to 23"), std::string::npos) << applied.Messages[1];
    EXPECT_NE(applied.Messages[2].find("60, 30, 15, 10"), std::string::npos) << applied.Messages[2];
    ExpectSameInputs(applied.Inputs, StartInputs());
}

TEST(SessionDocument, ATableOfTooManyRowsIsCut)
{
    // Each row is valid, so the one message must be about the cut: one for the table, not five for
    // the surplus rows. The document is built directly, without JSON text and its reader.
    QJsonArray lines;
    for (int i = 0; i < MaxDocumentRows + 5; ++i)
        lines.append(QJsonObject{{"time", 8}, {"angle", 10}});
    DialDocument document;
    document.Parts.insert("manyLines", QJsonObject{{"lines", lines}});
    const AppliedDocument applied = ApplyDocument(document, StartInputs(), "big.dial");
    EXPECT_EQ(applied.Inputs.ManyLines.size(), static_cast<std::size_t>(MaxDocumentRows));
    ASSERT_EQ(applied.Messages.size(), 1u);
    EXPECT_NE(applied.Messages[0].find("big.dial"), std::string::npos);
}

// A measurement with readings keeps its place and its clock's zone, so that
// opened elsewhere it measures its readings where they were made.
TEST(SessionDocument, TheMeasurementKeepsItsPlaceAndZone)
{
    SessionInputs in = StartInputs();
    in.Wall.Latitude = 59.91;
    in.Wall.Longitude = -10.75;
    in.Wall.ClockZone = "Europe/Oslo";
    in.Wall.Readings = {{"2026-09-23", "10:00", "-30"}};
    const DialDocument document = DocumentOf(in);
    const QJsonObject wall = document.Parts.value("wallMeasurement").toObject();
    // The key utcOffset carries either a zone's name or a number of hours as text, such as "2".
    EXPECT_EQ(wall.value("utcOffset").toString(), "Europe/Oslo");
    EXPECT_EQ(wall.value("latitude").toDouble(), 59.91);

    // Neither the 40 set here nor the dial's 47.25 from the document may replace the measurement's
    // own 59.91.
    SessionInputs elsewhere = StartInputs();
    elsewhere.DialData.Latitude = 40;
    const AppliedDocument applied = ApplyDocument(document, elsewhere, "oslo.dial");
    EXPECT_TRUE(applied.Messages.empty()) << applied.Messages.front();
    EXPECT_EQ(applied.Inputs.Wall.Latitude, 59.91);
    EXPECT_EQ(applied.Inputs.Wall.Longitude, -10.75);
    EXPECT_EQ(applied.Inputs.Wall.ClockZone, "Europe/Oslo");
    EXPECT_EQ(applied.Inputs.Wall.UtcOffset, 1) << "the winter clock of the dial's zone, for a switch to a fixed one";

    // Without readings the place is the dial's, and not written.
    in.Wall.Readings.clear();
    // in.Wall still holds 59.91, so it is the lack of readings that keeps the place out; on
    // applying, the measurement takes the dial's 47.25.
    const QJsonObject empty = DocumentOf(in).Parts.value("wallMeasurement").toObject();
    EXPECT_FALSE(empty.contains("latitude"));
    EXPECT_FALSE(empty.contains("longitude"));
    EXPECT_EQ(ApplyDocument(DocumentOf(in), StartInputs(), "d").Inputs.Wall.Latitude, StartInputs().DialData.Latitude);
}

// Documents from before the zone and the place: the offset is a fixed one,
// the place the dial's; a bad place or an unknown zone is refused by name.
TEST(SessionDocument, OlderDocumentsAndBadClocks)
{
    // The measurement has a reading but no latitude, so it takes the dial's 50.5 from the same
    // document. The text "2" becomes a fixed offset and leaves the zone empty.
    const AppliedDocument older = ApplyDocument(
        Document(R"({"hourLines": {"latitude": 50.5}, "wallMeasurement": {"utcOffset": "2", "method": "board",
                   "readings": [{"date": "2026-06-21", "time": "10:00", "value1": "5"}]}})"),
        StartInputs(), "old.dial");
    EXPECT_TRUE(older.Messages.empty());
    EXPECT_EQ(older.Inputs.Wall.ClockZone, "");
    EXPECT_EQ(older.Inputs.Wall.UtcOffset, 2);
    EXPECT_EQ(older.Inputs.Wall.Latitude, 50.5);

    struct Case {
        const char* parts;
        const char* name;
    };
    // A latitude of 90 is accepted for the dial but not for a measurement. The reading is needed,
    // since without one the place comes from the dial.
    const Case cases[] = {
        {R"({"wallMeasurement": {"latitude": 90, "readings": [{"date": "2026-06-21"}]}})", "Latitude (deg)"},
        {R"({"wallMeasurement": {"utcOffset": "Mars/Olympus_Mons"}})", "Clock ahead of UTC (hours)"},
    };
    for (const Case& c : cases) {
        const AppliedDocument applied = ApplyDocument(Document(c.parts), StartInputs(), "bad.dial");
        ASSERT_EQ(applied.Messages.size(), 1u) << c.parts;
        EXPECT_NE(applied.Messages[0].find(c.name), std::string::npos) << applied.Messages[0];
        EXPECT_EQ(applied.Inputs.Wall.Latitude, StartInputs().Wall.Latitude);
        EXPECT_EQ(applied.Inputs.Wall.ClockZone, "");
    }
}

TEST(SessionDocument, EveryPartWritesWhatItsSchemaNames)
{
    // The changed inputs have readings, so the measurement's latitude and longitude, written only
    // in that case, can be compared too.
    const DialDocument document = DocumentOf(EveryInputChanged());
    QStringList parts;
    for (const PartSchema* schema : DialPartSchemas()) {
        parts << QString::fromStdString(schema->Name);
        const QJsonObject values = document.Parts.value(QString::fromStdString(schema->Name)).toObject();
        QStringList keys;
        for (const ValueRule& rule : schema->Values) {
            keys << QString::fromStdString(rule.Key);
            EXPECT_TRUE(FitsKind(values.value(QString::fromStdString(rule.Key)), rule.Kind))
                << schema->Name << "/" << rule.Key;
        }
        // QJsonObject gives its keys sorted, so the schema's keys must be sorted before the lists
        // can be equal. The comparison also finds a key that is written but not named in the
        // schema.
        keys.sort();
        EXPECT_EQ(values.keys(), keys) << schema->Name;
    }
    parts.sort();
    EXPECT_EQ(document.Parts.keys(), parts) << "every part the documents library knows, and no other";
}

// The photo's part: every kind of point and the file's name as written,
// a refused cell leaves its row with the cell empty, a kind it does not know
// keeps the row as a line point, and nothing else of the part is lost.
TEST(SessionDocument, ThePhotosPointsAndTheirRefusedValues)
{
    const AppliedDocument applied = ApplyDocument(
        Document(R"({"photo": {"path": "/photos/dial.JPG", "rectangleWidth": 812.5, "rectangleHeight": 605,
                   "points": [{"kind": "corner", "x": 10, "y": 20}, {"kind": "S", "x": 500.5, "y": 120},
                              {"kind": "line", "hour": 10.5, "x": 800, "y": 700},
                              {"kind": "circle", "hour": 11, "x": 801, "y": 701},
                              {"kind": "line", "hour": 12, "x": -3, "y": 702},
                              {"kind": "corner"}]}})"),
        StartInputs(), "/home/a/dial.dial");
    const PhotoInputs& photo = applied.Inputs.Photo;
    EXPECT_EQ(photo.Path, "/photos/dial.JPG");
    EXPECT_EQ(photo.RectangleWidth, 812.5);
    EXPECT_EQ(photo.RectangleHeight, 605);
    using K = PhotoPointKind;
    // The fourth row was a "circle" and comes back as a line point with its values; the fifth
    // loses only its x of -3. The sixth has a kind but no value and is dropped without a message.
    const std::vector<PhotoPointRow> expected = {{K::Corner, std::nullopt, 10.0, 20.0},
                                                 {K::S, std::nullopt, 500.5, 120.0},
                                                 {K::LinePoint, 10.5, 800.0, 700.0},
                                                 {K::LinePoint, 11.0, 801.0, 701.0},
                                                 {K::LinePoint, 12.0, std::nullopt, 702.0}};
    ASSERT_EQ(photo.Points.size(), expected.size()) << "the row without a value is no point";
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(photo.Points[i] == expected[i]) << "point " << i;
    // Messages count the document's rows from 1: Kind 4 is the circle, and x [pixels] 5 the
    // refused -3.
    ASSERT_EQ(applied.Messages.size(), 2u);
    for (const char* part : {"/home/a/dial.dial", "Kind 4", "\"circle\"", "corner, S, line"})
        EXPECT_NE(applied.Messages[0].find(part), std::string::npos) << part << " in " << applied.Messages[0];
    for (const char* part : {"x [pixels] 5", "-3", "from 0 to 100000"})
        EXPECT_NE(applied.Messages[1].find(part), std::string::npos) << part << " in " << applied.Messages[1];
}

TEST(SessionDocument, APhotoPartWithoutPointsKeepsTheStartsAndTheOthersGiven)
{
    const AppliedDocument applied =
        ApplyDocument(Document(R"({"photo": {"rectangleWidth": 450}})"), StartInputs(), "a.dial");
    EXPECT_TRUE(applied.Messages.empty());
    SessionInputs expected = StartInputs();
    expected.Photo.RectangleWidth = 450;
    ExpectSameInputs(applied.Inputs, expected);
    // The comparison above shows only that path and points equal the start; these checks also fix
    // that the start has none.
    EXPECT_TRUE(applied.Inputs.Photo.Path.empty());
    EXPECT_TRUE(applied.Inputs.Photo.Points.empty());
}
