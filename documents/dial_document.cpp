/*
 * Turns the bytes of a dial document into checked JSON parts and back. ReadDialDocument goes from
 * the outside in: size, blanks, JSON syntax, format mark, version, the group of parts, and last
 * the values of each part that has a schema. The first fault ends the reading, so a problem
 * describes one place only. CheckValues walks the rules and calls itself for rows, with FitsKind
 * deciding on single values. Negative zero travels as a text, and NumberValue, IsNumberValue and
 * NumberOf must agree on it.
 */
#include "documents/dial_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Some editors put a byte order mark before UTF-8 text; it is no fault.
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

// True for no bytes at all too, so a file holding just a byte order mark is reported as empty
// rather than as bad JSON.
bool OnlyBlanks(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    return true;
}

// Qt reads a key that begins with a byte order mark as the key without it,
// yet finds its value under neither name, and lists the key twice when the
// object has it plainly as well (found by document_fuzz). Rebuilt from the
// pairs it lists, an object finds every key it lists; of a key listed twice
// the later value counts.
QJsonValue Rebuilt(const QJsonValue& value)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        QJsonObject rebuilt;
        for (auto pair = object.begin(); pair != object.end(); ++pair)
            rebuilt.insert(pair.key(), Rebuilt(pair.value()));
        return rebuilt;
    }
    if (value.isArray()) {
        QJsonArray rebuilt;
        for (const QJsonValue& element : value.toArray())
            rebuilt.append(Rebuilt(element));
        return rebuilt;
    }
    return value;
}

DocumentProblem Fault(DocumentFault fault, std::string where = {}, long long number = 0)
{
    // Expected stays at its default here and has a meaning only for WrongValue, which sets it
    // through the function below.
    DocumentProblem problem;
    problem.Fault = fault;
    problem.Where = std::move(where);
    problem.Number = number;
    return problem;
}

DocumentProblem WrongValue(const std::string& where, ValueKind expected)
{
    DocumentProblem problem = Fault(DocumentFault::WrongValue, where);
    problem.Expected = expected;
    return problem;
}

// The first value of `values` that its rule does not accept, as a problem;
// a problem of fault None when all are accepted.
DocumentProblem CheckValues(const QJsonObject& values, const std::vector<ValueRule>& rules, const std::string& where)
{
    // Goes by the rules, not by the keys found: unknown keys are never looked at, and of several
    // wrong values the one whose rule comes first is reported.
    for (const ValueRule& rule : rules) {
        const QString key = QString::fromStdString(rule.Key);
        if (!values.contains(key))
            continue;
        const QJsonValue value = values.value(key);
        const std::string here = where + "/" + rule.Key;
        if (!FitsKind(value, rule.Kind))
            return WrongValue(here, rule.Kind);
        if (rule.Kind != ValueKind::Rows)
            continue;
        const QJsonArray rows = value.toArray();
        for (qsizetype row = 0; row < rows.size(); ++row) {
            // Rows are counted from 1 in the report, so index 0 appears as row 1.
            const std::string rowWhere = here + "/" + std::to_string(row + 1);
            if (!rows.at(row).isObject())
                return Fault(DocumentFault::NotAGroup, rowWhere);
            // The rows' own rules apply with the longer path, so a fault inside a row names the
            // row and its key.
            DocumentProblem problem = CheckValues(rows.at(row).toObject(), rule.RowValues, rowWhere);
            if (problem.Fault != DocumentFault::None)
                return problem;
        }
    }
    return {};
}

} // namespace

QJsonValue NumberValue(double value)
{
    // Both zeros compare equal to 0, so only signbit tells them apart.
    if (value == 0 && std::signbit(value))
        return QJsonValue(QStringLiteral("-0"));
    return QJsonValue(value);
}

bool IsNumberValue(const QJsonValue& value)
{
    return value.isDouble() || (value.isString() && value.toString() == QStringLiteral("-0"));
}

double NumberOf(const QJsonValue& value)
{
    // Takes any text for negative zero, so the value must have passed IsNumberValue first.
    return value.isString() ? -0.0 : value.toDouble();
}

bool FitsKind(const QJsonValue& value, ValueKind kind)
{
    switch (kind) {
    case ValueKind::Number: return IsNumberValue(value);
    case ValueKind::WholeNumber: {
        // The text for negative zero is a Number but not a WholeNumber.
        if (!value.isDouble())
            return false;
        const double number = value.toDouble();
        // The range is tested while the value is still a double, so a later conversion to int
        // cannot overflow. 3.0 passes; 3.5 and 3e9 do not.
        return number == std::trunc(number) && number >= INT_MIN && number <= INT_MAX;
    }
    case ValueKind::Flag: return value.isBool();
    case ValueKind::Choice:
    case ValueKind::Text: return value.isString();
    case ValueKind::Rows: return value.isArray();
    }
    return false;
}

DocumentReading ReadDialDocument(const QByteArray& bytes, const std::vector<const PartSchema*>& schemas)
{
    DocumentReading reading;
    // An alias into the result: setting it before a return is what makes Ok() false. The document
    // then keeps its defaults, with no parts.
    DocumentProblem& problem = reading.Problem;
    if (bytes.size() > MaxDocumentBytes) {
        problem = Fault(DocumentFault::TooLarge, {}, bytes.size());
        return reading;
    }
    // The length of the mark is kept because the parser counts from the text after it.
    const qsizetype skipped = bytes.startsWith(ByteOrderMark) ? 3 : 0;
    const QByteArray text = bytes.mid(skipped);
    if (OnlyBlanks(text)) {
        problem = Fault(DocumentFault::Empty);
        return reading;
    }
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // Gives the position in the whole file: offset 10 after a mark is byte 13. The offset is
        // held to the end of the text.
        problem = Fault(DocumentFault::NotJson, {}, skipped + std::min<qsizetype>(error.offset, text.size()));
        return reading;
    }
    const QJsonObject root = Rebuilt(json.object()).toObject();
    // For JSON that is not an object, such as a list, root is just empty, and this test turns it
    // away.
    if (!json.isObject() || root.value(QStringLiteral("format")) != QJsonValue(QString::fromLatin1(DialFormatName))) {
        problem = Fault(DocumentFault::NotADialDocument);
        return reading;
    }
    const QJsonValue version = root.value(QStringLiteral("version"));
    // Checked ahead of the parts, so a document of a later version is reported as such even if its
    // parts look different. Version 0 or 1.5 counts as no version, 2 as newer.
    if (!FitsKind(version, ValueKind::WholeNumber) || version.toInteger() < 1) {
        problem = Fault(DocumentFault::NoVersion);
        return reading;
    }
    if (version.toInteger() > DialFormatVersion) {
        problem = Fault(DocumentFault::NewerVersion, {}, version.toInteger());
        return reading;
    }
    const QJsonValue parts = root.value(QStringLiteral("parts"));
    if (!parts.isObject()) {
        problem = Fault(DocumentFault::NotAGroup, "parts");
        return reading;
    }
    for (const PartSchema* schema : schemas) {
        const QString name = QString::fromStdString(schema->Name);
        if (!parts.toObject().contains(name))
            continue;
        const QJsonValue part = parts.toObject().value(name);
        if (!part.isObject()) {
            problem = Fault(DocumentFault::NotAGroup, schema->Name);
            return reading;
        }
        // Overwrites the problem in each round, which is harmless because a fault returns at once.
        problem = CheckValues(part.toObject(), schema->Values, schema->Name);
        if (problem.Fault != DocumentFault::None)
            return reading;
    }
    // Reached only after each schema has passed. The parts are handed over whole, including those
    // without a schema, which nobody has checked.
    reading.Document.Version = static_cast<int>(version.toInteger());
    reading.Document.Parts = parts.toObject();
    return reading;
}

QByteArray WriteDialDocument(const DialDocument& document)
{
    QJsonObject root;
    // QJsonObject keeps its keys sorted, so the order of these inserts does not set the order in
    // the file.
    root.insert(QStringLiteral("format"), QString::fromLatin1(DialFormatName));
    root.insert(QStringLiteral("version"), DialFormatVersion);
    root.insert(QStringLiteral("parts"), document.Parts);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
