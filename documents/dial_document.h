// A dial document: every input of the window as JSON in UTF-8, marked with
// the format's name and version. Each page or window keeps a part of its
// own, a JSON object under "parts"; a schema names the values a part may
// hold and their kinds. A document is checked against the schemas as a
// whole before any of it is used, so that a damaged one changes nothing.
// Whether a value lies within its field's range is for the field's own
// input check, when the value is put on screen.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

#include <string>
#include <vector>

inline constexpr char DialFormatName[] = "gnolvane-dial";
// The version this program writes and the newest it reads.
inline constexpr int DialFormatVersion = 1;
// Far above any dial's inputs; a larger file is not read at all.
inline constexpr qsizetype MaxDocumentBytes = 16 * 1024 * 1024;

enum class ValueKind {
    Number,       // any finite number
    WholeNumber,  // a number without fraction, within the range of int
    Flag,         // true or false
    Choice,       // one of the texts of Choices; any text passes the document check
    Text,         // any text, kept as typed
    Rows,         // a list of objects, each checked by RowValues
};

struct ValueRule {
    std::string Key;
    ValueKind Kind;
    std::vector<std::string> Choices = {};
    std::vector<ValueRule> RowValues = {};
};

struct PartSchema {
    std::string Name;
    std::vector<ValueRule> Values;
};

struct DialDocument {
    int Version = DialFormatVersion;  // as read; always written as DialFormatVersion
    QJsonObject Parts;                // part name -> its values
};

enum class DocumentFault {
    None,
    Empty,             // no bytes, or only blanks
    TooLarge,          // Number: the size in bytes
    NotJson,           // Number: the byte where reading stopped
    NotADialDocument,  // JSON, but not marked as a dial document
    NoVersion,         // the version is missing or no whole number from 1 up
    NewerVersion,      // Number: the version found
    NotAGroup,         // Where: "parts" or a part that is no JSON object
    WrongValue,        // Where: "part/key" (rows: "part/key/row/key"); Expected: the kind
};

struct DocumentProblem {
    DocumentFault Fault = DocumentFault::None;
    std::string Where;
    ValueKind Expected = ValueKind::Number;
    long long Number = 0;
};

struct DocumentReading {
    DialDocument Document;
    DocumentProblem Problem;
    bool Ok() const { return Problem.Fault == DocumentFault::None; }
};

// Reads and checks a whole document. Parts without a schema and keys a
// schema does not name are passed over (a later version may add them); a
// missing part or key is no fault.
DocumentReading ReadDialDocument(const QByteArray& bytes, const std::vector<const PartSchema*>& schemas);

// The document as indented JSON in UTF-8.
QByteArray WriteDialDocument(const DialDocument& document);

// Numbers read back bit for bit: Qt writes the shortest text that reads
// back as the same double. QJsonValue keeps no sign of zero, though, so a
// negative zero is written as the text "-0".
QJsonValue NumberValue(double value);
bool IsNumberValue(const QJsonValue& value);
// The number of a value that passed the check of the kind Number.
double NumberOf(const QJsonValue& value);
// Checks a single value against its rule; for the parts' own use and the tests.
bool FitsKind(const QJsonValue& value, ValueKind kind);
