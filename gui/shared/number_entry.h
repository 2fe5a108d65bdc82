// The number rule of the newer windows, for their fields and spin boxes:
// what is typed goes through the session's reader and the input's range; a
// refused entry gets the full message, naming the field and its range, and
// the control shows the last good value again. Never a clipped, rounded or
// ten-times value.
#pragma once

#include <QDoubleSpinBox>

#include "session/number_inputs.h"

class DialSession;
class QLineEdit;

// The text of a field for its input; true when the session took the value,
// otherwise the message has been shown.
bool EnterTypedNumber(DialSession& session, NumberInput input, const QString& text);

// The session's value of `input` as its control shows it ("" for none).
QString ShownValue(const DialSession& session, NumberInput input);

// A spin box of the session's input: arrows step within the input's range,
// what is typed is read when the box is left or Enter is pressed. Letters
// cannot be typed; a comma becomes a decimal point.
class NumberSpinBox : public QDoubleSpinBox {
public:
    NumberSpinBox(DialSession& session, NumberInput input, QWidget* parent = nullptr);

    NumberInput Input() const { return input_; }
    // Shows the session's value and its current range.
    void ShowValue();
    // Reads what is typed, as leaving the box does.
    void Commit();

protected:
    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
    void fixup(QString&) const override {}
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void stepBy(int steps) override;

private:
    QString Typed() const;

    DialSession& session_;
    NumberInput input_;
    bool showing_ = false;
};
