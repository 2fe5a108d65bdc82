/*
 * Carries numbers between input fields and the DialSession, whose number is the one that counts.
 * Typed text passes through EnterTypedNumber, which stores it or explains the refusal. The spin
 * box calls Commit when it loses the focus, on Enter and before a step, while other value changes
 * arrive through valueChanged. Both ways end in ShowValue, which sets range and value from the
 * session again.
 */
#include "gui/shared/number_entry.h"

#include "gui/shared/messages.h"
#include "session/dial_session.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

bool EnterTypedNumber(DialSession& session, NumberInput input, const QString& text)
{
    const std::string typed = text.toStdString();
    const NumberRange range = session.RangeOf(input);
    const NumberCheck check = CheckTypedNumber(typed, range);
    // The session is asked only once the check has accepted the text, and it can still refuse;
    // both refusals lead to the same message.
    if (check.Accepted() && session.SetNumber(input, check.Value))
        return true;
    const double kept = session.Number(input);
    ShowMessage(RefusedInputMessage(input, typed, check, range, kept), BoxCaption(BoxError), MsgIcon::Error);
    session.NumberChecked(input);
    return false;
}

QString ShownValue(const DialSession& session, NumberInput input)
{
    const double value = session.Number(input);
    // An infinite or undefined number is shown as an empty text.
    return std::isfinite(value) ? QString::fromStdString(ShownNumber(RowOf(input), value)) : QString();
}

NumberSpinBox::NumberSpinBox(DialSession& session, NumberInput input, QWidget* parent)
    : QDoubleSpinBox(parent), session_(session), input_(input)
{
    setObjectName(RowOf(input).Field);
    // Enough places that nothing typed is rounded away; shown as typed.
    setDecimals(RowOf(input).Decimals == 0 ? 0 : 10);
    // Without tracking, valueChanged is not emitted for each key, so half-typed numbers do not
    // reach the session.
    setKeyboardTracking(false);
    setAlignment(Qt::AlignRight);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    ShowValue();
    // A value set by the arrows, the wheel or the program is one of the
    // range the box holds; typed text is read by Commit first.
    connect(this, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (!showing_)
            Guarded([this, value] {
                session_.SetNumber(input_, value);
                ShowValue();
            });
    });
}

// The range is set first because setValue limits its argument to the range in force. Setting it
// can already shift the old value, and with signals on, that shifted value would be written into
// the session. While showing_ is set, a loss of focus does not commit either.
void NumberSpinBox::ShowValue()
{
    const QSignalBlocker quiet(this);
    showing_ = true;
    const NumberRange range = session_.RangeOf(input_);
    setRange(range.Low, range.High);
    setValue(session_.Number(input_));
    showing_ = false;
}

QString NumberSpinBox::Typed() const
{
    QString text = lineEdit()->text();
    if (!suffix().isEmpty() && text.endsWith(suffix()))
        text.chop(suffix().size());
    if (!prefix().isEmpty() && text.startsWith(prefix()))
        text.remove(0, prefix().size());
    return text;
}

void NumberSpinBox::Commit()
{
    const QString typed = Typed();
    // A text equal to the shown one is not entered again, so leaving an untouched box does not
    // replace the session's number by what its shown text reads back as. It is still checked when
    // the box's value lies outside the range the session gives now.
    if (typed.trimmed() != textFromValue(session_.Number(input_)) || !session_.RangeOf(input_).Contains(value()))
        EnterTypedNumber(session_, input_, typed);
    // After a refusal this replaces the typed text by the number the session kept.
    ShowValue();
}

QValidator::State NumberSpinBox::validate(QString& text, int&) const
{
    // Changes the text in the box itself: "12,5" turns into "12.5" while typing.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    QString number = text;
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    for (const QChar c : number)
        if (!(c.isDigit() || c == '.' || c == '-' || c == '+' || c == ' '))
            return QValidator::Invalid;
    // Anything else is judged when the box is left, with a message.
    return QValidator::Acceptable;
}

double NumberSpinBox::valueFromText(const QString& text) const
{
    QString number = text;
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    const TypedNumber typed = ReadTypedNumber(number.toStdString());
    // A text that is not a number yields the session's number, so the box falls back to the value
    // in force.
    return typed.Kind == TypedKind::Number ? typed.Value : session_.Number(input_);
}

QString NumberSpinBox::textFromValue(double value) const
{
    // Commit compares the typed text with this result, so both must come from the same formatting.
    return QString::fromStdString(ShownNumber(RowOf(input_), value));
}

void NumberSpinBox::focusOutEvent(QFocusEvent* event)
{
    // Commit comes before the base class, which may otherwise read the text itself, without a
    // message.
    if (!showing_)
        Guarded([this] { Commit(); });
    QDoubleSpinBox::focusOutEvent(event);
}

void NumberSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Guarded([this] { Commit(); });
    QDoubleSpinBox::keyPressEvent(event);
}

void NumberSpinBox::stepBy(int steps)
{
    // The step starts from what was typed: after 12 is typed and accepted, the up arrow goes on
    // from 12.
    Guarded([this] { Commit(); });
    QDoubleSpinBox::stepBy(steps);
}
