/*
 * Asks where to save through a replaceable function held in one static slot; ChooseSaveFile calls
 * what is installed there and completes the name it returns.
 */
#include "gui/shared/file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

QString AskForFile(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter);
}

SaveFileChooser& Chooser()
{
    static SaveFileChooser chooser = AskForFile;
    return chooser;
}

} // namespace

SaveFileChooser SetSaveFileChooser(SaveFileChooser chooser)
{
    SaveFileChooser previous = Chooser();
    // Calling an empty std::function throws, so null puts the file dialog back in the slot.
    Chooser() = chooser ? std::move(chooser) : SaveFileChooser(AskForFile);
    return previous;
}

QString ChooseSaveFile(QWidget* parent, const QString& buttonText, const QString& filter, const QString& suffix)
{
    QString caption = buttonText;
    caption.remove(QStringLiteral("..."));
    QString name = Chooser()(parent, caption, QStringLiteral("sundial.") + suffix, filter);
    // With suffix "svg", "dial" becomes "dial.svg" while "dial.txt" stays as chosen.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + suffix;
    return name;
}
