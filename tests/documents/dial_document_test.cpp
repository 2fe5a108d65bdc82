/*
 * Holds the reading and writing of dial documents to their contract: what is written comes back
 * unchanged, and damaged text yields a fault with its place and no parts. Tests of reading build
 * JSON text with WithParts and pass it to Read, which checks it against a fixed list of schemas;
 * tests of writing start from a DialDocument. Reading checks the kinds of values and not their
 * ranges, and it lets names pass that no schema knows. The last test looks at the list of schemas
 * itself.
 */
#include "documents/dial_document.h"
#include "documents/dial_parts.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Compares the bytes, because == takes 0.0 and -0.0 for equal and would hide a lost sign.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A part with a table, the kind the many-line page and the wall readings keep.
const PartSchema TableSchema = {
    "table",
    {
        {"title", ValueKind::Choice, {"a", "b"}},
        {"lines", ValueKind::Rows, {}, {{"time", ValueKind::Number}, {"shown", ValueKind::Flag}}},
    },
};

// TableSchema is here beside the program's own schemas so that faults inside rows can be tested.
const std::vector<const PartSchema*> Schemas = {&HourLinesSchema, &DrawingSchema, &MeasuredLinesSchema,
                                                &EquinoxSchema, &TableSchema};

DocumentReading Read(const std::string& text)
{
    return ReadDialDocument(QByteArray::fromStdString(text), Schemas);
}

// A document of this version with `parts` as the JSON text of its parts.
std::string WithParts(const std::string& parts)
{
    return R"({"format": "gnolvane-dial", "version": 1, "parts": )" + parts + "}";
}

} // namespace

TEST(DialDocument, EveryFiniteNumberReadsBackBitForBit)
{
    // Both zeros, the extremes of magnitude, and the nearest neighbours of 90 and -180, which
    // shortened digits would merge with the round number. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so the literal is already rounded to 9007199254740992.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  47.25,
                                  -9.59,
                                  0.1,
                                  1e21,
                                  3.0,
                                  -4611686018427387904.0,
                                  9007199254740993.0,
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::nextafter(90.0, 0.0),
                                  std::nextafter(-180.0, 0.0)};
    // The fixed seed repeats the same bit patterns in each run, so a failure can be reproduced.
    std::mt19937_64 random(18);
    std::uniform_real_distribution<double> angle(-180, 180);
    for (int i = 0; i < 3000; ++i) {
        values.push_back(angle(random));
        const std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        // JSON has no infinity or NaN, so such patterns are left out.
        if (std::isfinite(any))
            values.push_back(any);
    }

    QJsonObject numbers;
    for (std::size_t i = 0; i < values.size(); ++i)
        numbers.insert(QString::number(i), NumberValue(values[i]));
    DialDocument document;
    document.Parts.insert("numbers", numbers);
    // With no schemas the part passes unchecked; the loop below calls FitsKind itself before
    // NumberOf takes the value.
    const DocumentReading reading = ReadDialDocument(WriteDialDocument(document), {});
    ASSERT_TRUE(reading.Ok());
    const QJsonObject read = reading.Document.Parts.value("numbers").toObject();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QJsonValue value = read.value(QString::number(i));
        ASSERT_TRUE(FitsKind(value, ValueKind::Number)) << i;
        EXPECT_TRUE(SameBits(NumberOf(value), values[i])) << values[i] << " read back as " << NumberOf(value);
    }
}

TEST(DialDocument, IsIndentedUtf8JsonWithFormatAndVersion)
{
    DialDocument document;
    document.Version = 0;  // as read from an older file; written in the current format
    document.Parts.insert("drawing", QJsonObject{{"faceWidth", 350.5}});
    document.Parts.insert("note", QJsonObject{{"text", QStringLiteral("Sonnenuhr für Süd – ½ h")}});
    const QByteArray bytes = WriteDialDocument(document);

    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(bytes, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(root.value("format").toString(), "gnolvane-dial");
    EXPECT_EQ(root.value("version").toInt(), DialFormatVersion);
    EXPECT_EQ(root.value("parts").toObject(), document.Parts);
    // Pins the indentation of four blanks, since the parse above would accept compact text as
    // well.
    EXPECT_TRUE(bytes.contains("\n    \"format\": \"gnolvane-dial\""));
    EXPECT_TRUE(bytes.contains("Sonnenuhr für Süd – ½ h")) << "UTF-8 as it is, not escaped";
}

// One damaged text and what its reading must report. The path in where is empty when the fault
// concerns the whole text; number is a version, a size or a place in the text, depending on the
// fault.
struct DamageCase {
    const char* name;
    std::string text;
    DocumentFault fault;
    std::string where = {};
    long long number = 0;
};

class DamagedDocumentTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedDocumentTest, IsTurnedDownAsAWhole)
{
    const DamageCase& c = GetParam();
    const DocumentReading reading = Read(c.text);
    EXPECT_EQ(reading.Problem.Fault, c.fault);
    EXPECT_EQ(reading.Problem.Where, c.where);
    // Zero means that the case does not pin the number, as in Truncated, where the fault alone
    // matters.
    if (c.number != 0) {
        EXPECT_EQ(reading.Problem.Number, c.number);
    }
    EXPECT_TRUE(reading.Document.Parts.isEmpty()) << "nothing of a damaged document is handed on";
}

// An intact document that cases cut short or lengthen. Without its last 12 bytes it ends at the
// opening quote of "vertical", inside an unfinished string.
const std::string Good = WithParts(R"({"hourLines": {"latitude": 47.25, "dialType": "vertical"}})");

// Some outcomes depend on which check wins: blanks beyond the size limit are TooLarge and not
// Empty, and 1e400 fails as JSON and not as a wrong value. Rows in a path count from 1, so a bad
// second row gives table/lines/2. In TrailingText the x has the zero-based offset Good.size() + 1,
// after one blank. Binary passes its length of 14 because its zeros would otherwise end the
// string, and its literal is split because the E would be read as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Documents, DamagedDocumentTest,
    ::testing::Values(
        DamageCase{"Empty", "", DocumentFault::Empty},
        DamageCase{"Blanks", " \r\n\t ", DocumentFault::Empty},
        DamageCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", DocumentFault::Empty},
        DamageCase{"Truncated", Good.substr(0, Good.size() - 12), DocumentFault::NotJson},
        DamageCase{"Binary", std::string("\x7F" "ELF\x02\x01\x01\0\0\0\x89PNG", 14), DocumentFault::NotJson, {}, 0},
        DamageCase{"TrailingText", Good + " x", DocumentFault::NotJson, {}, static_cast<long long>(Good.size() + 1)},
        DamageCase{"Array", "[1, 2]", DocumentFault::NotADialDocument},
        DamageCase{"NumberAlone", "47.25", DocumentFault::NotJson},
        DamageCase{"OtherJson", R"({"name": "x", "version": 1, "parts": {}})", DocumentFault::NotADialDocument},
        DamageCase{"OtherFormat", R"({"format": "gnolvane-dials", "version": 1, "parts": {}})",
                   DocumentFault::NotADialDocument},
        DamageCase{"NoVersion", R"({"format": "gnolvane-dial", "parts": {}})", DocumentFault::NoVersion},
        DamageCase{"VersionAsText", R"({"format": "gnolvane-dial", "version": "1", "parts": {}})",
                   DocumentFault::NoVersion},
        DamageCase{"VersionWithFraction", R"({"format": "gnolvane-dial", "version": 1.5, "parts": {}})",
                   DocumentFault::NoVersion},
        DamageCase{"VersionZero", R"({"format": "gnolvane-dial", "version": 0, "parts": {}})",
                   DocumentFault::NoVersion},
        DamageCase{"VersionHuge", R"({"format": "gnolvane-dial", "version": 1e300, "parts": {}})",
                   DocumentFault::NoVersion},
        DamageCase{"NewerVersion", R"({"format": "gnolvane-dial", "version": 2, "parts": {"future": [1]}})",
                   DocumentFault::NewerVersion, {}, 2},
        DamageCase{"NoParts", R"({"format": "gnolvane-dial", "version": 1})", DocumentFault::NotAGroup, "parts"},
        DamageCase{"PartsAsList", WithParts("[]"), DocumentFault::NotAGroup, "parts"},
        DamageCase{"PartAsNumber", WithParts(R"({"equinoxes": 5})"), DocumentFault::NotAGroup, "equinoxes"},
        DamageCase{"TextForNumber", WithParts(R"({"hourLines": {"latitude": "47.25"}})"),
                   DocumentFault::WrongValue, "hourLines/latitude"},
        DamageCase{"NullForNumber", WithParts(R"({"measuredLines": {"angle2": null}})"),
                   DocumentFault::WrongValue, "measuredLines/angle2"},
        DamageCase{"NumberTooLarge", WithParts(R"({"measuredLines": {"time1": 1e400}})"), DocumentFault::NotJson},
        DamageCase{"FractionForWholeNumber", WithParts(R"({"hourLines": {"firstHour": 7.5}})"),
                   DocumentFault::WrongValue, "hourLines/firstHour"},
        DamageCase{"NumberForFlag", WithParts(R"({"drawing": {"footCentred": 1}})"), DocumentFault::WrongValue,
                   "drawing/footCentred"},
        DamageCase{"NumberForChoice", WithParts(R"({"hourLines": {"dialType": 1}})"), DocumentFault::WrongValue,
                   "hourLines/dialType"},
        DamageCase{"ObjectForNumber", WithParts(R"({"equinoxes": {"time1": {"value": 8}}})"),
                   DocumentFault::WrongValue, "equinoxes/time1"},
        DamageCase{"RowsAsObject", WithParts(R"({"table": {"lines": {"time": 3}}})"), DocumentFault::WrongValue,
                   "table/lines"},
        DamageCase{"RowNoGroup", WithParts(R"({"table": {"lines": [{"time": 3}, 4]}})"), DocumentFault::NotAGroup,
                   "table/lines/2"},
        DamageCase{"WrongValueInRow", WithParts(R"({"table": {"lines": [{"time": 3}, {"shown": "yes"}]}})"),
                   DocumentFault::WrongValue, "table/lines/2/shown"},
        DamageCase{"TooLarge", std::string(MaxDocumentBytes + 1, ' '), DocumentFault::TooLarge, {},
                   MaxDocumentBytes + 1}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(DialDocument, NamesWhereReadingStoppedInATruncatedFile)
{
    const std::string text = WithParts(R"({"hourLines": {"latitude": 47.25}})");
    // The cut at 60 bytes falls inside the key hourLines; a place above 40 shows that the parser
    // got past the version.
    const DocumentReading reading = Read(text.substr(0, 60));
    ASSERT_EQ(reading.Problem.Fault, DocumentFault::NotJson);
    EXPECT_GT(reading.Problem.Number, 40);
    EXPECT_LE(reading.Problem.Number, 60) << "within the file";
}

TEST(DialDocument, AKeyWithAByteOrderMarkIsCheckedLikeAnyOther)
{
    // Qt takes the mark off the key but then finds the part under no name;
    // unchecked, it would come back to life when the document is written.
    const DocumentReading reading =
        Read(WithParts("{\"\xEF\xBB\xBFhourLines\": {\"latitude\": \"north\"}, \"drawing\": {}}"));
    EXPECT_EQ(reading.Problem.Fault, DocumentFault::WrongValue);
    EXPECT_EQ(reading.Problem.Where, "hourLines/latitude");

    // One key in two spellings: the later one, with the mark, must win with 10, and writing and
    // reading again must give the same parts. The literal is split before equinoxes because its e
    // would join the hex escape.
    const DocumentReading twice = Read(WithParts(
        "{\"equinoxes\": {\"time1\": 9}, \"\xEF\xBB\xBF" "equinoxes\": {\"time1\": 10}}"));
    ASSERT_TRUE(twice.Ok());
    const QJsonObject parts = twice.Document.Parts;
    EXPECT_EQ(parts.value("equinoxes").toObject().value("time1").toDouble(), 10) << "the later one counts";
    EXPECT_EQ(ReadDialDocument(WriteDialDocument(twice.Document), Schemas).Document.Parts, parts);
}

TEST(DialDocument, PassesOverWhatALaterVersionMayAdd)
{
    // An unknown key inside a known part and a part without a schema are both let through.
    const DocumentReading reading = Read(WithParts(R"({
        "hourLines": {"latitude": 47.25, "sundialMotto": ["carpe diem"]},
        "wallReadings": {"readings": "any value"}
    })"));
    ASSERT_TRUE(reading.Ok());
    EXPECT_EQ(reading.Document.Parts.value("hourLines").toObject().value("latitude").toDouble(), 47.25);
    EXPECT_TRUE(reading.Document.Parts.contains("wallReadings")) << "kept, though nobody reads it";
}

TEST(DialDocument, MissingPartsAndValuesAreNoFault)
{
    EXPECT_TRUE(Read(WithParts("{}")).Ok());
    EXPECT_TRUE(Read(WithParts(R"({"drawing": {}})")).Ok());
    // A byte order mark in front of a whole document is no fault, though one with nothing after it
    // counts as empty.
    EXPECT_TRUE(Read("\xEF\xBB\xBF" + WithParts(R"({"table": {"lines": []}})")).Ok());
}

TEST(DialDocument, ChecksWhatTheSchemaAsksAndNotTheRanges)
{
    // Ranges are for the fields' own checks on screen.
    const DocumentReading reading = Read(WithParts(R"({
        "hourLines": {"latitude": 1234, "firstHour": -40, "dialType": "round", "longitudeCorrection": true},
        "measuredLines": {"angle3": "-0"},
        "table": {"title": "c", "lines": [{"time": 3.5, "shown": false}, {}]}
    })"));
    // Each known value has the right kind and no more is asked: title is "c" though its schema
    // lists a and b, and the latitude is 1234. The text "-0" counts as a number and must keep its
    // sign.
    ASSERT_TRUE(reading.Ok());
    EXPECT_TRUE(SameBits(NumberOf(reading.Document.Parts.value("measuredLines").toObject().value("angle3")), -0.0));
    EXPECT_EQ(reading.Document.Version, 1);
}

TEST(DialDocument, TellsEveryKindFromTheOthers)
{
    // The columns of fits follow this order. Choice accepts "text" because FitsKind is given the
    // kind alone and no list of choices; 3 fits both number kinds, 2.5 just the first.
    const QJsonValue samples[] = {QJsonValue(2.5), QJsonValue(3), QJsonValue(true), QJsonValue("text"),
                                  QJsonValue(QJsonArray{1}), QJsonValue(QJsonObject{}), QJsonValue("-0")};
    const struct {
        ValueKind kind;
        std::vector<bool> fits;  // for each sample
    } kinds[] = {
        {ValueKind::Number, {true, true, false, false, false, false, true}},
        {ValueKind::WholeNumber, {false, true, false, false, false, false, false}},
        {ValueKind::Flag, {false, false, true, false, false, false, false}},
        {ValueKind::Choice, {false, false, false, true, false, false, true}},
        {ValueKind::Text, {false, false, false, true, false, false, true}},
        {ValueKind::Rows, {false, false, false, false, true, false, false}},
    };
    for (const auto& kind : kinds)
        for (std::size_t i = 0; i < std::size(samples); ++i)
            EXPECT_EQ(FitsKind(samples[i], kind.kind), kind.fits[i])
                << "kind " << static_cast<int>(kind.kind) << ", sample " << i;
    // 3000000000 has no fraction but exceeds 2147483647, the largest 32-bit int.
    EXPECT_FALSE(FitsKind(QJsonValue(3e9), ValueKind::WholeNumber)) << "beyond int";
}

TEST(DialParts, EachPartHasItsOwnNameAndKeys)
{
    // insert reports false for a repeat. Names and keys become keys of JSON objects, where a
    // second value would replace the first and an input would be lost in saving.
    std::set<std::string> names;
    for (const PartSchema* schema : DialPartSchemas()) {
        EXPECT_TRUE(names.insert(schema->Name).second) << schema->Name;
        std::set<std::string> keys;
        for (const ValueRule& rule : schema->Values)
            EXPECT_TRUE(keys.insert(rule.Key).second) << schema->Name << "/" << rule.Key;
    }
    // A new part must be added here too. Renaming one would make saved documents lose it without a
    // fault, since unknown names are passed over.
    EXPECT_EQ(names, (std::set<std::string>{"hourLines", "drawing", "measuredLines", "equinoxes", "manyLines",
                                           "wallMeasurement", "photo"}));
}
