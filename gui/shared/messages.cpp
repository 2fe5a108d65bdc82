/*
 * Routes messages and questions to two replaceable function objects, which start out as modal Qt
 * boxes. The line breaks are converted only inside those boxes, so an installed display receives
 * the text with its "\n\r" pairs intact. Guarded reports a fault through ShowMessage and so
 * reaches an installed display too.
 */
#include "gui/shared/messages.h"

#include "core/checked_math.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

void ShowMessageBox(const std::string& text, const std::string& caption, MsgIcon icon)
{
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    switch (icon) {
    case MsgIcon::Error: boxIcon = QMessageBox::Critical; break;
    case MsgIcon::Warning: boxIcon = QMessageBox::Warning; break;
    case MsgIcon::Information: boxIcon = QMessageBox::Information; break;
    case MsgIcon::Question: boxIcon = QMessageBox::Question; break;
    }
    QMessageBox box(boxIcon, QString::fromStdString(caption),
                    QString::fromStdString(DisplayLineBreaks(text)), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool AskWithMessageBox(const Question& question)
{
    QMessageBox box(QMessageBox::Question, QString::fromStdString(question.Caption),
                    QString::fromStdString(DisplayLineBreaks(question.Text)), QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* yes = box.addButton(QString::fromStdString(question.Yes), QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(QString::fromStdString(question.No), QMessageBox::RejectRole);
    // Enter takes Yes; Escape or closing the box counts as a click on No, so the comparison below
    // then gives false.
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

// Returned by reference, so that the same function serves both for asking and for installing
// another display.
QuestionDisplay& CurrentQuestion()
{
    static QuestionDisplay question = AskWithMessageBox;
    return question;
}

MessageDisplay& CurrentDisplay()
{
    static MessageDisplay display = ShowMessageBox;
    return display;
}

} // namespace

void ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon)
{
    CurrentDisplay()(text, caption, icon);
}

MessageDisplay SetMessageDisplay(MessageDisplay display)
{
    MessageDisplay previous = CurrentDisplay();
    // An empty function would throw when the next message is shown, so the message box is put back
    // instead.
    CurrentDisplay() = display ? std::move(display) : MessageDisplay(ShowMessageBox);
    return previous;
}

bool AskYesNo(const Question& question) { return CurrentQuestion()(question); }

QuestionDisplay SetQuestionDisplay(QuestionDisplay display)
{
    QuestionDisplay previous = CurrentQuestion();
    CurrentQuestion() = display ? std::move(display) : QuestionDisplay(AskWithMessageBox);
    return previous;
}

// "a\n\rb" becomes "a\nb" and "a\n\r\rb" becomes "a\n\nb". A return that does not follow a line
// feed is dropped.
std::string DisplayLineBreaks(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            shown += '\n';
            std::size_t j = i + 1;
            if (j < text.size() && text[j] == '\r')
                ++j;  // the pair is one break
            while (j < text.size() && text[j] == '\r') {
                shown += '\n';  // each further return adds a blank line
                ++j;
            }
            // The loop's own increment then lands on j, the first character after the break.
            i = j - 1;
        } else if (text[i] != '\r') {
            shown += text[i];
        }
    }
    return shown;
}

// Only FloatingPointFault is caught; other exceptions pass on to the caller. What the handler
// changed before the fault stays changed.
void Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const FloatingPointFault& fault) {
        ShowMessage(fault.what(), "Gnolvane", MsgIcon::Error);
    }
}
