// One part of a dial document, kept by a page or window; the values each
// part holds are described in documents/dial_parts.h. The main window
// registers every part with its documents: saving writes each part,
// opening a document resets every part and then lets each read the values
// the document holds for it.
#pragma once

#include "documents/dial_document.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <string>

class QLineEdit;

class DocumentPart {
public:
    virtual ~DocumentPart() = default;

    // The part's name in the document and the values it may hold; a document
    // is checked against it before anything is applied.
    virtual const PartSchema& Schema() const = 0;
    // The inputs as they stand.
    virtual QJsonObject Write() const = 0;
    // Back to the start values, on screen too.
    virtual void Reset() = 0;
    // Runs after Reset: every value the document holds goes into its control
    // through the control's own input check, as if typed or chosen, so that
    // a value out of range gets the check's message and the start value
    // stays. A value the document lacks keeps its start value.
    virtual void Read(const QJsonObject& values) = 0;
};

// Puts `value` into a number field as a text that reads back as the same
// double and runs the field's check, as when the user leaves the field.
void EnterNumber(QLineEdit* field, double value, const std::function<void(QLineEdit*)>& check);

// For a control without a message of its own (a choice, a spin box): the
// document gives `value` for `control`, which can take only `possible`;
// `startValue` stays.
void ReportValueNotAllowed(const std::string& control, const std::string& value, const std::string& possible,
                           const std::string& startValue);

// The rows the document gives for the table `table` under `key`; those
// beyond MaxDocumentRows are left out, with a message.
QJsonArray TableRows(const QJsonObject& values, const char* key, const std::string& table);
