// Every message box of the program goes through ShowMessage: text, caption,
// icon and one OK button; a question with two buttons through AskYesNo.
// Tests replace both with recorders.
#pragma once

#include <functional>
#include <string>

enum class MsgIcon { Error, Warning, Information, Question };

using MessageDisplay =
    std::function<void(const std::string& text, const std::string& caption, MsgIcon icon)>;

void ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon);

// Installs another display (nullptr restores the message box) and returns
// the one that was installed before.
MessageDisplay SetMessageDisplay(MessageDisplay display);

// A question with two buttons: Yes goes ahead, No (and Escape) does not.
struct Question {
    std::string Text, Caption, Yes, No;
};
using QuestionDisplay = std::function<bool(const Question& question)>;

// True when the user chose Yes. Tests answer through SetQuestionDisplay.
bool AskYesNo(const Question& question);

// Installs another display (nullptr restores the message box) and returns
// the one that was installed before.
QuestionDisplay SetQuestionDisplay(QuestionDisplay display);

// The texts hold "\n\r" pairs as line breaks; "\n\r\r" is one blank line.
// Turns them into plain line feeds for display.
std::string DisplayLineBreaks(const std::string& text);

// Runs an event handler inside the window's general error report: a
// floating-point fault that the handler does not catch itself ends it and
// is shown with its text under the caption "Gnolvane".
void Guarded(const std::function<void()>& handler);
