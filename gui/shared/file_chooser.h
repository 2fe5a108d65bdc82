// The file dialog that asks where to save, replaceable so that tests
// answer it themselves.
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
// the button pressed (without "..."), suggesting sundial.<suffix>; a name
// without a suffix gets `suffix`. Empty when cancelled.
QString ChooseSaveFile(QWidget* parent, const QString& buttonText, const QString& filter, const QString& suffix);
