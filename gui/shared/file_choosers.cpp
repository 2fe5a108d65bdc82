/*
 * Gets file names from the user through two replaceable function objects, one for saving and one
 * for opening, each kept in a function-local static that starts out as the Qt dialog. For saving,
 * the caption is cleaned, the chooser asked, the suffix added and the replace question put, in
 * that order, so an installed chooser gets the same treatment as the dialog. A name to open goes
 * back to the caller just as the chooser gave it.
 */
#include "gui/shared/file_choosers.h"

#include "gui/shared/messages.h"
#include "text/file_texts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The dialog asks nothing about a file that exists: the name it returns
// may still lack its suffix, and ChooseSaveFile asks once it has it.
QString AskForFileToSave(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedName, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

// A name that is still free, or that belongs to a folder, passes without a question.
bool MayReplace(const QString& name)
{
    const QFileInfo file(name);
    if (!file.exists() || file.isDir())
        return true;
    const auto text = [](int row) { return TextOf(FileTexts, row); };
    const std::string shown = QDir::toNativeSeparators(name).toStdString();
    return AskYesNo({FillIn(text(FileReplaceQuestion), {shown}), BoxCaption(BoxWarning), text(FileReplace),
                     text(FileKeep)});
}

QString AskForFileToOpen(QWidget* parent, const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

SaveFileChooser& SaveChooser()
{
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
    // "Save &as..." becomes "Save as".
    commandText.remove(QStringLiteral("..."));
    commandText.remove(QLatin1Char('&'));
    return commandText.trimmed();
}

} // namespace

SaveFileChooser SetSaveFileChooser(SaveFileChooser chooser)
{
    SaveFileChooser previous = SaveChooser();
    // Calling an empty std::function throws, so the dialog takes its place.
    SaveChooser() = chooser ? std::move(chooser) : SaveFileChooser(AskForFileToSave);
    return previous;
}

QString ChooseSaveFile(QWidget* parent, const QString& buttonText, const QString& filter, const QString& suffix,
                       const QString& suggestedName)
{
    const QString suggested = suggestedName.isEmpty() ? QStringLiteral("sundial.") + suffix : suggestedName;
    QString name = SaveChooser()(parent, Caption(buttonText), suggested, filter);
    if (name.isEmpty())
        return name;
    // With the suffix "pdf", "dial" becomes "dial.pdf" while "dial.txt" stays. This comes before
    // MayReplace, so that the question is about the file that will be written.
    if (QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + suffix;
    return MayReplace(name) ? name : QString();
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
