/*
 * Carries the inputs of the reconstruction pages into and out of a dial document's JSON object.
 * Writing takes the measured lines and the equinox values from the shared window state, and the
 * many-line rows from their page. Reading goes through the fields instead: each number is entered
 * together with the page's own exit handler, so a loaded value meets the same check as a typed
 * one. A key that is absent leaves the current value alone, so a caller who wants start values
 * there has to call Reset before Read.
 */
#include "gui/reconstruction/reconstruction_parts.h"

#include "documents/dial_parts.h"
#include "gui/reconstruction/equinox_page.h"
#include "gui/reconstruction/many_lines_page.h"
#include "gui/reconstruction/three_line_page.h"
#include "gui/reconstruction/two_line_page.h"
#include "gui/shared/window_state.h"
#include "text/document_texts.h"

#include <QCheckBox>
#include <QJsonArray>

#include <QLineEdit>

namespace {

// Each value with the field it is entered into. The first two lines go
// through the two-line page, whose check is the wider one (it takes an
// angle of 180 degrees), and reach the three-line page as its mirror.
struct MeasuredValue {
    // Write and Read share this name, so after renaming it Read would skip the value in documents
    // that hold the old one.
    const char* key;
    double TDialData::*value;
    // Exactly one of the two field pointers is set in each row; Read takes the three-line field
    // when this one is null.
    QLineEdit* TwoLinePage::*twoLineField;
    QLineEdit* ThreeLinePage::*threeLineField;
};

const MeasuredValue MeasuredValues[] = {
    {"time1", &TDialData::T1, &TwoLinePage::EZeit1, nullptr},
    {"angle1", &TDialData::A1, &TwoLinePage::EWi1, nullptr},
    {"time2", &TDialData::T2, &TwoLinePage::EZeit2, nullptr},
    {"angle2", &TDialData::A2, &TwoLinePage::EWi2, nullptr},
    {"time3", &TDialData::T3, nullptr, &ThreeLinePage::EStLi3},
    {"angle3", &TDialData::A3, nullptr, &ThreeLinePage::EstWi3},
};

struct EquinoxValue {
    const char* key;
    double TEquinoxData::*value;
    QLineEdit* EquinoxPage::*field;
};

const EquinoxValue EquinoxValues[] = {
    {"time1", &TEquinoxData::T1, &EquinoxPage::Et1},   {"length1", &TEquinoxData::S1, &EquinoxPage::Es1},
    {"time2", &TEquinoxData::T2, &EquinoxPage::Et2},   {"length2", &TEquinoxData::S2, &EquinoxPage::Es2},
    {"time3", &TEquinoxData::T3, &EquinoxPage::Et3},   {"length3", &TEquinoxData::S3, &EquinoxPage::Es3},
    {"equinoctialAngle", &TEquinoxData::Eps, &EquinoxPage::Emu},
};

} // namespace

const PartSchema& MeasuredLinesPart::Schema() const
{
    return MeasuredLinesSchema;
}

QJsonObject MeasuredLinesPart::Write() const
{
    QJsonObject values;
    // Takes the stored values, so a text that is typed but not yet checked does not get into the
    // document.
    for (const MeasuredValue& measured : MeasuredValues)
        values.insert(measured.key, NumberValue(state_.DialData.*measured.value));
    return values;
}

void MeasuredLinesPart::Reset()
{
    const TDialData start = DefaultDialData();
    // Puts back only the values in the table; anything else in DialData is not touched. This has
    // to come before ShowInputs, because both pages fill their fields from the state.
    for (const MeasuredValue& measured : MeasuredValues)
        state_.DialData.*measured.value = start.*measured.value;
    twoLines_.ShowInputs();
    threeLines_.ShowInputs();
    twoLines_.ClearResults();
    threeLines_.ClearResults();
}

void MeasuredLinesPart::Read(const QJsonObject& values)
{
    for (const MeasuredValue& measured : MeasuredValues) {
        if (!values.contains(measured.key))
            continue;
        const double value = NumberOf(values.value(measured.key));
        if (measured.twoLineField)
            EnterNumber(twoLines_.*measured.twoLineField, value, [this](QLineEdit* field) { twoLines_.EdExit(field); });
        else
            EnterNumber(threeLines_.*measured.threeLineField, value,
                        [this](QLineEdit* field) { threeLines_.EStLiExit(field); });
    }
}

const PartSchema& EquinoxInputsPart::Schema() const
{
    return EquinoxSchema;
}

QJsonObject EquinoxInputsPart::Write() const
{
    QJsonObject values;
    for (const EquinoxValue& equinox : EquinoxValues)
        values.insert(equinox.key, NumberValue(state_.EquinoxData.*equinox.value));
    return values;
}

void EquinoxInputsPart::Reset()
{
    state_.EquinoxData = DefaultEquinoxData();
    page_.ShowInputs();
    page_.ClearResults();
}

void EquinoxInputsPart::Read(const QJsonObject& values)
{
    for (const EquinoxValue& equinox : EquinoxValues)
        if (values.contains(equinox.key))
            EnterNumber(page_.*equinox.field, NumberOf(values.value(equinox.key)),
                        [this](QLineEdit* field) { page_.EGiExit(field); });
}

const PartSchema& ManyLinesPart::Schema() const
{
    return ManyLinesSchema;
}

QJsonObject ManyLinesPart::Write() const
{
    QJsonArray lines;
    for (int row = 0; row < page_.RowCount(); ++row) {
        const std::optional<double> time = page_.TimeOf(row);
        const std::optional<double> angle = page_.AngleOf(row);
        // Rows with neither value are dropped and later rows close up: with rows 0 and 2 filled
        // and row 1 empty, two entries are written, and Read puts them into rows 0 and 1. A row
        // with one value is kept without the other's key, so a half-entered line survives.
        if (!time && !angle)
            continue;
        QJsonObject line;
        if (time)
            line.insert("time", NumberValue(*time));
        if (angle)
            line.insert("angle", NumberValue(*angle));
        line.insert("use", page_.UseCell(row)->isChecked());
        lines.append(line);
    }
    QJsonObject values;
    values.insert("lines", lines);
    values.insert("longitudeCorrection", page_.LsqWithCorrection->isChecked());
    return values;
}

void ManyLinesPart::Reset()
{
    page_.ShowStartLines();
    page_.LsqWithCorrection->setChecked(true);
}

void ManyLinesPart::Read(const QJsonObject& values)
{
    if (values.contains("longitudeCorrection"))
        page_.LsqWithCorrection->setChecked(values.value("longitudeCorrection").toBool());
    // Without the array the table stays as it is, whereas an empty array goes on and empties it.
    if (!values.contains("lines"))
        return;
    const QJsonArray lines = TableRows(values, "lines", TextOf(DocumentTexts, DocFieldManyLines));
    // The rows must exist before the loop, because the cell accessors use at(), which throws
    // beyond the last row.
    page_.SetRowCount(static_cast<int>(lines.size()));
    const auto check = [this](QLineEdit* cell) { page_.CellExit(cell); };
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
        // An entry that is not an object becomes an empty one here, so its row stays blank.
        const QJsonObject line = lines.at(row).toObject();
        if (line.contains("time"))
            EnterNumber(page_.TimeCell(row), NumberOf(line.value("time")), check);
        if (line.contains("angle"))
            EnterNumber(page_.AngleCell(row), NumberOf(line.value("angle")), check);
        // A missing tick leaves the one the new row came with; a value that is not a boolean
        // counts as false.
        if (line.contains("use"))
            page_.UseCell(row)->setChecked(line.value("use").toBool());
    }
}
