// The file dialogs of the program, each behind a seam: tests install a
// chooser of their own that answers without a dialog.
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks for the name of a file to save; an empty name means cancelled.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& suggestedName,
                                              const QString& filter)>;

// Installs another chooser (tests answer it themselves; nullptr restores the
// file dialog) and returns the one that was installed before.
SaveFileChooser SetSaveFileChooser(SaveFileChooser chooser);

// Asks the installed chooser for a file to save, captioned with the text of
// the command given (without "..." and "&"), suggesting `suggestedName` or,
// when that is empty, sundial.<suffix>; a name without a suffix gets
// `suffix`. A file of that name that exists is replaced only after the
// question (AskYesNo) with Yes. Empty when cancelled or kept.
QString ChooseSaveFile(QWidget* parent, const QString& buttonText, const QString& filter, const QString& suffix,
                       const QString& suggestedName = {});

// Asks for the name of an existing file to open; empty means cancelled.
using OpenFileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& filter)>;

OpenFileChooser SetOpenFileChooser(OpenFileChooser chooser);

// Asks the installed chooser for a file to open, captioned with the text of
// the command given. Empty when cancelled.
QString ChooseOpenFile(QWidget* parent, const QString& commandText, const QString& filter);
