#include "gui/shared/number_fields.h"

#include "core/number_text.h"
#include "gui/shared/input_table.h"
#include "gui/shared/messages.h"
#include "session/number_reader.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

NumberFields::NumberFields(std::function<void()> focusNext, QObject* parent)
    : QObject(parent), focusNext_(std::move(focusNext))
{
}

void NumberFields::Add(QLineEdit* field, ExitCheck check)
{
    // Adding a field again replaces its check.
    checks_[field] = std::move(check);
    field->installEventFilter(this);
    // Table cells go with their rows; a later field may get the same address.
    connect(field, &QObject::destroyed, this, [this, field] { checks_.erase(field); });
}

bool NumberFields::EdKeyPress(QLineEdit* edit, QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNext_();
        return true;
    }
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;  // moves the focus as everywhere else
    if (event->key() == Qt::Key_Escape)
        return false;  // closes the window the field is in
    if (event->matches(QKeySequence::Paste))
        return true;
    const QString typed = event->text();
    if (typed.isEmpty() || (event->modifiers() & Qt::ControlModifier))
        return false;  // keys that type nothing, and editing shortcuts, keep their work
    if (typed == ",") {
        edit->insert(".");
        return true;
    }
    const QChar c = typed.at(0);
    const bool passes = typed.size() == 1 && ((c.isDigit() && c.unicode() < 128) || c == '-' ||
                                              c == '.' || c == '\b');
    return !passes;
}

bool NumberFields::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const auto check = edit ? checks_.find(edit) : checks_.end();
    if (check == checks_.end())
        return QObject::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress)
        return EdKeyPress(edit, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move of the focus inside the window counts as leaving a field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !refocusing_)
            Guarded([&] { check->second(edit); });
    }
    return QObject::eventFilter(watched, event);
}

void NumberFields::FocusEdit(QLineEdit* edit)
{
    // While the focus is taken back, the field it leaves is not checked.
    refocusing_ = true;
    // Qt delivers the other field's FocusOut inside this call, so the flag can be lowered right
    // after it.
    edit->setFocus(Qt::OtherFocusReason);
    refocusing_ = false;
}

void NumberFields::CheckEditedFocus()
{
    // A table's open cell counts as typed, too.
    for (QWidget* up = QApplication::focusWidget(); up; up = up->parentWidget())
        if (auto* table = dynamic_cast<InputTable*>(up)) {
            table->CommitOpenEditor();
            return;
        }
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const auto check = edit ? checks_.find(edit) : checks_.end();
    if (check != checks_.end() && edit->isModified())
        Guarded([&] { check->second(edit); });
}

void NumberFields::ReadEditValue(QLineEdit* edit, double& value, bool& failed)
{
    failed = false;
    const TypedNumber typed = ReadTypedNumber(edit->text().toStdString());
    switch (typed.Kind) {
    case TypedKind::Empty:
        edit->setText(QString::fromStdString(FormatFixed(7, 2, value)));
        break;
    case TypedKind::Number:
        value = typed.Value;
        break;
    case TypedKind::NotANumber:
        FocusEdit(edit);
        failed = true;
        edit->clear();
        break;
    case TypedKind::OutOfDoubleRange:
        FocusEdit(edit);
        failed = true;
        break;
    }
}
