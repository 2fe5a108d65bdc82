/*
 * Brings values from an opened document into controls. A number goes through its field's own
 * check; whatever a control or table cannot take is reported in an error box, after which the
 * caller goes on.
 */
#include "gui/shared/document_part.h"

#include "core/number_text.h"
#include "documents/dial_parts.h"
#include "gui/shared/messages.h"
#include "text/document_texts.h"

#include <QLineEdit>

void EnterNumber(QLineEdit* field, double value, const std::function<void(QLineEdit*)>& check)
{
    field->setText(QString::fromStdString(ExactNumberText(value)));
    // Under Guarded a floating-point fault in the check ends as a message, so the caller can still
    // enter its remaining values.
    Guarded([&] { check(field); });
}

void ReportValueNotAllowed(const std::string& control, const std::string& value, const std::string& possible,
                           const std::string& startValue)
{
    ShowMessage(FillIn(TextOf(DocumentTexts, DocValueNotAllowed), {control, value, possible, startValue}),
                BoxCaption(BoxError), MsgIcon::Error);
}

QJsonArray TableRows(const QJsonObject& values, const char* key, const std::string& table)
{
    QJsonArray rows = values.value(key).toArray();
    if (rows.size() <= MaxDocumentRows)
        return rows;
    // Reported before trimming, while rows.size() is still the number the document gave.
    ShowMessage(FillIn(TextOf(DocumentTexts, DocTooManyRows),
                       {table, std::to_string(rows.size()), std::to_string(MaxDocumentRows)}),
                BoxCaption(BoxError), MsgIcon::Error);
    while (rows.size() > MaxDocumentRows)
        rows.removeLast();
    return rows;
}
