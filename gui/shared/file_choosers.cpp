/*
 * Runs the save and open dialogs through two independent replaceable slots, each starting with
 * Qt's file dialog. The Choose functions turn the command's text into a caption, call their slot
 * and return the name. Saving also completes a missing suffix; opening returns the name as it
 * came.
 */
#include "gui/shared/file_choosers.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

QString AskForFileToSave(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}

QString AskForFileToOpen(QWidget* parent, const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

SaveFileChooser& SaveChooser()
{
    // Built at first use, so a chooser can be installed before any dialog has been asked for.
    static SaveFileChooser chooser = AskForFileToSave;
    return chooser;
}

OpenFileChooser& OpenChooser()
{
    static OpenFileChooser chooser = AskForFileToOpen;
    return chooser;
}

// A command's text as a dialog's caption.
QString Caption(QString commandText)
{
    // "&Save as..." becomes "Save as".
    commandText.remove(QStringLiteral("..."));
    commandText.remove(QLatin1Char('&'));
    return commandText.trimmed();
}

} // namespace

SaveFileChooser SetSaveFileChooser(SaveFileChooser chooser)
{
    SaveFileChooser previous = SaveChooser();
    // Null is turned into the dialog function here, because ChooseSaveFile calls the slot without
    // testing it.
    SaveChooser() = chooser ? std::move(chooser) : SaveFileChooser(AskForFileToSave);
    return previous;
}

QString ChooseSaveFile(QWidget* parent, const QString& buttonText, const QString& filter, const QString& suffix,
                       const QString& suggestedName)
{
    const QString suggested = suggestedName.isEmpty() ? QStringLiteral("sundial.") + suffix : suggestedName;
    QString name = SaveChooser()(parent, Caption(buttonText), suggested, filter);
    // An empty name must stay empty: with a suffix added, a cancelled dialog would look like a
    // chosen file.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + suffix;
    return name;
}

OpenFileChooser SetOpenFileChooser(OpenFileChooser chooser)
{
    OpenFileChooser previous = OpenChooser();
    OpenChooser() = chooser ? std::move(chooser) : OpenFileChooser(AskForFileToOpen);
    return previous;
}

QString ChooseOpenFile(QWidget* parent, const QString& commandText, const QString& filter)
{
    return OpenChooser()(parent, Caption(commandText), filter);
}
