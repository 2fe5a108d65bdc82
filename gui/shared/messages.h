// Every message box of the program goes through ShowMessage: text, caption,
// icon and one OK button. Tests replace the display with a recorder.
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

// The texts hold "\n\r" pairs as line breaks; "\n\r\r" is one blank line.
// Turns them into plain line feeds for display.
std::string DisplayLineBreaks(const std::string& text);

// Runs an event handler inside the window's general error report: a
// floating-point fault that the handler does not catch itself ends it and
// is shown with its text under the caption "Gnolvane".
void Guarded(const std::function<void()>& handler);
