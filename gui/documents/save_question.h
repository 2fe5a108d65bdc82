// The question before unsaved changes would be lost: Save, Discard or
// Cancel. Tests answer it themselves.
#pragma once

#include <functional>
#include <string>

class QWidget;

enum class SaveAnswer { Save, Discard, Cancel };

using SaveQuestion = std::function<SaveAnswer(QWidget* parent, const std::string& text)>;

// Asks the installed question; the default is a message box with the three
// buttons in the current language.
SaveAnswer AskToSave(QWidget* parent, const std::string& text);

// Installs another question (nullptr restores the message box) and returns
// the one that was installed before.
SaveQuestion SetSaveQuestion(SaveQuestion question);
