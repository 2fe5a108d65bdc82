/*
 * Defines, as constant data, which keys a dial document's parts may hold and the kind of value
 * that belongs to each key. Readers reach the schemas through DialPartSchemas, while the choice
 * lists also turn enum values into document texts and back by position. The order of definitions
 * matters: objects of one file are initialised from top to bottom, so a choice list has to stand
 * above the schema built from it.
 */
#include "documents/dial_parts.h"

const std::vector<std::string> DialTypeChoices = {"horizontal", "vertical", "inclining"};

// The interval is kept in minutes, not as the index the session holds, so a file does not depend
// on the order of the page's list.
const PartSchema HourLinesSchema = {
    "hourLines",
    {
        {"dialType", ValueKind::Choice, DialTypeChoices},
        {"latitude", ValueKind::Number},
        {"longitude", ValueKind::Number},
        {"zoneMeridian", ValueKind::Number},
        {"declination", ValueKind::Number},
        {"inclination", ValueKind::Number},
        {"longitudeCorrection", ValueKind::Flag},
        {"firstHour", ValueKind::WholeNumber},
        {"lastHour", ValueKind::WholeNumber},
        {"intervalMinutes", ValueKind::WholeNumber},
    },
};

// A text's position is its enum value: "localMean" stands at 1 and is read as value 1. Moving a
// text would give existing documents another meaning without an error.
const std::vector<std::string> DrawingTimeChoices = {"apparent", "localMean", "zone"};
const std::vector<std::string> AnalemmaChoices = {"whole", "decemberToJune", "juneToDecember"};
const std::vector<std::string> DateLineChoices = {"solsticesAndEquinoxes", "zodiac", "monthStarts", "none"};
const std::vector<std::string> OldHourChoices = {"none", "italian", "babylonian"};

// The foot's place is kept beside footCentred; on reading, footX and footY count only when that
// flag is false.
const PartSchema DrawingSchema = {
    "drawing",
    {
        {"faceWidth", ValueKind::Number},
        {"faceHeight", ValueKind::Number},
        {"footCentred", ValueKind::Flag},
        {"footX", ValueKind::Number},
        {"footY", ValueKind::Number},
        {"gnomonLength", ValueKind::Number},
        {"gnomonThickness", ValueKind::Number},
        {"time", ValueKind::Choice, DrawingTimeChoices},
        {"figureEights", ValueKind::Choice, AnalemmaChoices},
        {"summerTime", ValueKind::Flag},
        {"dateLines", ValueKind::Choice, DateLineChoices},
        {"ownDateOn", ValueKind::Flag},
        {"ownDateMonth", ValueKind::WholeNumber},
        {"ownDateDay", ValueKind::WholeNumber},
        {"oldHours", ValueKind::Choice, OldHourChoices},
        {"year", ValueKind::WholeNumber},
        {"printOverlap", ValueKind::Number},
    },
};

const PartSchema MeasuredLinesSchema = {
    "measuredLines",
    {
        {"time1", ValueKind::Number},
        {"angle1", ValueKind::Number},
        {"time2", ValueKind::Number},
        {"angle2", ValueKind::Number},
        {"time3", ValueKind::Number},
        {"angle3", ValueKind::Number},
    },
};

const PartSchema EquinoxSchema = {
    "equinoxes",
    {
        {"time1", ValueKind::Number},
        {"length1", ValueKind::Number},
        {"time2", ValueKind::Number},
        {"length2", ValueKind::Number},
        {"time3", ValueKind::Number},
        {"length3", ValueKind::Number},
        {"equinoctialAngle", ValueKind::Number},
    },
};

// For a Rows value the third member, the choices, is empty and the fourth lists the columns of one
// row.
const PartSchema ManyLinesSchema = {
    "manyLines",
    {
        {"lines", ValueKind::Rows, {},
         {{"time", ValueKind::Number}, {"angle", ValueKind::Number}, {"use", ValueKind::Flag}}},
        {"longitudeCorrection", ValueKind::Flag},
    },
};

const std::vector<std::string> ShadowMethodChoices = {"board", "rod", "firstOrLastLight", "equalShadows"};

// The Text kind decides how a number is handled too: a number input kept under such a key is
// checked as typed text and written as a string.
const PartSchema WallMeasurementSchema = {
    "wallMeasurement",
    {
        // The clock: an IANA zone's id, or the fixed offset's number.
        {"utcOffset", ValueKind::Text},
        // The place of a measurement with readings; without, the dial's.
        {"latitude", ValueKind::Number},
        {"longitude", ValueKind::Number},
        {"method", ValueKind::Choice, ShadowMethodChoices},
        {"rodLength", ValueKind::Text},
        // Equal shadows: value1, value2 and time are the first mark's x, y
        // and clock time, value3, value4 and time2 the second's.
        {"readings", ValueKind::Rows, {},
         {{"date", ValueKind::Text},
          {"time", ValueKind::Text},
          {"value1", ValueKind::Text},
          {"value2", ValueKind::Text},
          {"time2", ValueKind::Text},
          {"value3", ValueKind::Text},
          {"value4", ValueKind::Text}}},
    },
};

const std::vector<std::string> PhotoPointChoices = {"corner", "S", "line"};

const PartSchema PhotoSchema = {
    "photo",
    {
        {"path", ValueKind::Text},
        {"rectangleWidth", ValueKind::Number},
        {"rectangleHeight", ValueKind::Number},
        {"points", ValueKind::Rows, {},
         {{"kind", ValueKind::Choice, PhotoPointChoices},
          {"hour", ValueKind::Number},
          {"x", ValueKind::Number},
          {"y", ValueKind::Number}}},
    },
};

// The list holds addresses of the constants above, so the pointers stay valid for the whole run. A
// schema left out here is not found by name, and its text values would then be taken for plain
// numbers.
const std::vector<const PartSchema*>& DialPartSchemas()
{
    static const std::vector<const PartSchema*> schemas = {
        &HourLinesSchema, &DrawingSchema,   &MeasuredLinesSchema,  &EquinoxSchema,
        &ManyLinesSchema, &WallMeasurementSchema, &PhotoSchema};
    return schemas;
}
