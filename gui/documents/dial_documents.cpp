/*
 * Runs the New, Open, Save, Save As and recent-file commands of a window and shows the document's
 * name and state in its title. Opening reads and checks a file, asks about unsaved changes, then
 * replaces the session's inputs; saving turns those inputs back into a document. Two members carry
 * the state: fileName_ is the current file, empty for an untitled document, and saved_ holds the
 * parts that count as saved. Changes are found by comparing the present inputs with saved_, so a
 * value set back to what it was no longer counts. AddCommands has to run before the methods that
 * use the menu items.
 */
#include "gui/documents/dial_documents.h"

#include "gui/documents/save_question.h"
#include "gui/shared/file_choosers.h"
#include "gui/shared/messages.h"
#include "documents/dial_parts.h"
#include "documents/session_document.h"
#include "gui/shared/number_fields.h"
#include "session/dial_session.h"
#include "text/document_texts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QSaveFile>
#include <QSettings>

namespace {

const QString RecentKey = QStringLiteral("recentDocuments");

std::string DocumentText(int row)
{
    return TextOf(DocumentTexts, row);
}

QString Shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// Tells the user that nothing was changed, so it may be called only before the session's inputs
// are replaced.
void ReportUnreadable(const std::string& text)
{
    ShowMessage(text + "\n\r" + DocumentText(DocNothingChanged), BoxCaption(BoxError), MsgIcon::Error);
}

} // namespace

DialDocuments::DialDocuments(QMainWindow& window, NumberFields& fields, DialSession& session, QString caption,
                             std::function<void(bool)> applied)
    : QObject(&window), window_(window), fields_(fields), session_(session), caption_(std::move(caption)),
      applied_(std::move(applied))
{
    // Every changed input may make the document differ from the file; a
    // check that left its value, or results that went, cannot.
    listening_ = session_.Listen([this](const SessionChange& change) {
        if (change.ValueChanged && change.Group != InputGroup::Results)
            RefreshTitle();
    });
}

// The listener holds `this`, so it has to go before the object does. The session must still exist
// at that point, even when the window deletes this object as its child.
DialDocuments::~DialDocuments()
{
    session_.StopListening(listening_);
}

// The commands are inserted one after another before the same item, so they appear in the order
// they are made here.
void DialDocuments::AddCommands(QMenu* menu, QAction* before, QAction* recentBefore)
{
    const auto command = [&](const char* name, const QKeySequence& shortcut) {
        auto* action = new QAction(menu);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        // Labelled by Relabel, not from the menu's list of texts.
        action->setProperty("OwnText", true);
        menu->insertAction(before, action);
        return action;
    };
    New1 = command("New1", QKeySequence(Qt::CTRL | Qt::Key_N));
    Open1 = command("Open1", QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1 = command("Save1", QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1 = command("SaveAs1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(New1, &QAction::triggered, this, [this] { Guarded([this] { NewClick(); }); });
    connect(Open1, &QAction::triggered, this, [this] { Guarded([this] { OpenClick(); }); });
    connect(Save1, &QAction::triggered, this, [this] { Guarded([this] { SaveClick(); }); });
    connect(SaveAs1, &QAction::triggered, this, [this] { Guarded([this] { SaveAsClick(); }); });

    RecentSeparator = menu->insertSeparator(recentBefore);
    RecentSeparator->setObjectName("RecentSeparator");
    // Hidden until ShowRecentItems finds a file, so an empty list leaves no stray line in the
    // menu.
    RecentSeparator->setVisible(false);
    for (int index = 0; index < RecentCount; ++index) {
        auto* action = new QAction(menu);
        action->setObjectName(QStringLiteral("Recent%1").arg(index + 1));
        action->setProperty("OwnText", true);
        action->setVisible(false);
        menu->insertAction(recentBefore, action);
        // The connection captures just the item's index; the file is looked up in the item's data
        // on a click. The items can thus be given other files without being connected again.
        connect(action, &QAction::triggered, this, [this, index] { Guarded([this, index] { OpenRecentClick(index); }); });
        Recent.push_back(action);
    }
    menu->setToolTipsVisible(true);
    // The settings are read when the list is about to be seen, so that a
    // window that never shows its menu never touches them.
    connect(menu, &QMenu::aboutToShow, this, [this] { ShowRecentItems(); });
    Relabel();
}

void DialDocuments::Relabel()
{
    const auto label = [](QAction* action, int row) { action->setText(QString::fromStdString(DocumentText(row))); };
    label(New1, DocNew);
    label(Open1, DocOpen);
    label(Save1, DocSave);
    label(SaveAs1, DocSaveAs);
    for (QAction* action : Recent)
        if (!action->data().toString().isEmpty())
            action->setToolTip(QString::fromStdString(
                FillIn(DocumentText(DocRecentTip), {Shown(action->data().toString()).toStdString()})));
    // The title is refreshed too, because the name of an untitled document is a translated text.
    RefreshTitle();
}

void DialDocuments::NewClick()
{
    if (!MayDiscardChanges())
        return;
    // An empty document has no parts, so the inputs all return to their start values. The name is
    // cleared and the state marked only afterwards, and MarkUnchanged then sets the final title.
    Apply(DialDocument());
    fileName_.clear();
    MarkUnchanged();
}

void DialDocuments::OpenClick()
{
    const QString filter = QString::fromStdString(DocumentText(DocFilter) + ";;" + DocumentText(DocAllFiles));
    const QString name = ChooseOpenFile(&window_, Open1->text(), filter);
    if (!name.isEmpty())
        Open(name);
}

// False means that nothing was saved, because of a cancelled dialog or a failed write.
// MayDiscardChanges passes this on, so the changes are not lost then.
bool DialDocuments::SaveClick()
{
    fields_.CheckEditedFocus();
    if (fileName_.isEmpty())
        return SaveAsClick();
    return WriteTo(fileName_);
}

bool DialDocuments::SaveAsClick()
{
    fields_.CheckEditedFocus();
    const QString name = ChooseSaveFile(&window_, SaveAs1->text(), QString::fromStdString(DocumentText(DocFilter)),
                                        QStringLiteral("dial"), fileName_);
    return !name.isEmpty() && WriteTo(name);
}

void DialDocuments::OpenRecentClick(int index)
{
    // A copy is needed because Forget fills the items anew and so changes this item's data.
    const QString name = Recent.at(index)->data().toString();
    if (name.isEmpty())
        return;
    const QFileInfo file(name);
    if (!file.isFile() || !file.isReadable()) {
        ReportUnreadable(FillIn(DocumentText(DocCannotRead), {Shown(name).toStdString()}));
        Forget(name);
        return;
    }
    Open(name);
}

bool DialDocuments::Open(const QString& fileName)
{
    // The file is read before the question about unsaved changes, so a file that cannot be used
    // never makes the user decide about the present document.
    const std::optional<DialDocument> document = ReadFile(fileName);
    if (!document || !MayDiscardChanges())
        return false;
    Apply(*document, Shown(QFileInfo(fileName).absoluteFilePath()));
    fileName_ = QFileInfo(fileName).absoluteFilePath();
    // Saved is what the file holds, with start values for what it lacks: a
    // value that a check turned down leaves the document changed.
    saved_ = PartsOnScreen();
    // Values found in the file replace those on screen. If the file says firstHour 30, the input
    // refuses it and keeps its start value while saved_ holds 30, so the title shows the star.
    // Keys the file lacks keep the value on screen. The part is changed as a copy, hence the
    // assignment back at the end.
    for (auto part = saved_.begin(); part != saved_.end(); ++part) {
        const QJsonObject inFile = document->Parts.value(part.key()).toObject();
        QJsonObject values = part.value().toObject();
        for (auto value = values.begin(); value != values.end(); ++value)
            if (inFile.contains(value.key()))
                value.value() = inFile.value(value.key());
        part.value() = values;
    }
    Remember(fileName_);
    RefreshTitle();
    return true;
}

bool DialDocuments::MayDiscardChanges()
{
    fields_.CheckEditedFocus();
    if (!HasUnsavedChanges())
        return true;
    const std::string question = FillIn(DocumentText(DocAskSave), {ShownName().toStdString()});
    switch (AskToSave(&window_, question)) {
    // Choosing to save permits going on only if the save succeeded.
    case SaveAnswer::Save: return SaveClick();
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}

bool DialDocuments::HasUnsavedChanges() const
{
    return PartsOnScreen() != saved_;
}

DialDocument DialDocuments::Current() const
{
    return DocumentOf(session_.Inputs());
}

QJsonObject DialDocuments::PartsOnScreen() const
{
    return Current().Parts;
}

void DialDocuments::Apply(const DialDocument& document, const QString& fileName)
{
    // The document is laid over the start inputs and not over the session's present ones, so no
    // value of the previous document survives. The session is replaced before the messages appear,
    // so what they report is already in force.
    const AppliedDocument applied = ApplyDocument(document, StartInputs(), fileName.toStdString());
    session_.Replace(applied.Inputs);
    for (const std::string& message : applied.Messages)
        ShowMessage(message, BoxCaption(BoxError), MsgIcon::Error);
    applied_(document.Parts.contains(QStringLiteral("hourLines")));
    RefreshTitle();
}

void DialDocuments::MarkUnchanged()
{
    saved_ = PartsOnScreen();
    ShowTitle(false);
}

std::optional<DialDocument> DialDocuments::ReadFile(const QString& fileName) const
{
    const std::string shown = Shown(QFileInfo(fileName).absoluteFilePath()).toStdString();
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        ReportUnreadable(FillIn(DocumentText(DocCannotRead), {shown}));
        return std::nullopt;
    }
    // Not even read when far too large; one byte more than allowed tells.
    const DocumentReading reading = ReadDialDocument(file.read(MaxDocumentBytes + 1), DialPartSchemas());
    if (reading.Problem.Fault == DocumentFault::TooLarge) {
        DocumentProblem problem = reading.Problem;
        // The reader saw at most one byte more than the limit, so the message takes the file's
        // real size instead.
        problem.Number = file.size();
        ReportUnreadable(DocumentProblemText(problem, shown));
        return std::nullopt;
    }
    if (!reading.Ok()) {
        ReportUnreadable(DocumentProblemText(reading.Problem, shown));
        return std::nullopt;
    }
    return reading.Document;
}

bool DialDocuments::WriteTo(const QString& fileName)
{
    const DialDocument document = Current();
    // The bytes and saved_ come from the same document object, so the saved state is exactly what
    // was written.
    const QByteArray bytes = WriteDialDocument(document);
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure at one of
    // these steps leaves the old file as it was. The name, saved state and recent list are then
    // not touched either.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ShowMessage(FillIn(DocumentText(DocCannotWrite), {Shown(fileName).toStdString()}), BoxCaption(BoxError),
                    MsgIcon::Error);
        return false;
    }
    fileName_ = QFileInfo(fileName).absoluteFilePath();
    saved_ = document.Parts;
    Remember(fileName_);
    RefreshTitle();
    return true;
}

QStringList DialDocuments::RecentFiles()
{
    QStringList files = QSettings().value(RecentKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, RecentCount);
}

void DialDocuments::Remember(const QString& fileName)
{
    QStringList files = RecentFiles();
    // Removing the name first moves a known file to the front instead of listing it twice: A, B, C
    // with C opened becomes C, A, B. Names are compared as text, so callers pass absolute paths.
    // If the list was full, its last name drops off below.
    files.removeAll(fileName);
    files.prepend(fileName);
    QSettings().setValue(RecentKey, files.mid(0, RecentCount));
    ShowRecentItems();
}

void DialDocuments::Forget(const QString& fileName)
{
    QStringList files = RecentFiles();
    files.removeAll(fileName);
    QSettings().setValue(RecentKey, files);
    ShowRecentItems();
}

void DialDocuments::ShowRecentItems()
{
    const QStringList files = RecentFiles();
    for (int index = 0; index < RecentCount; ++index) {
        QAction* action = Recent.at(index);
        const bool shown = index < files.size();
        action->setVisible(shown);
        // Empty data marks an unused item; Relabel and OpenRecentClick both test for it.
        action->setData(shown ? files.at(index) : QString());
        // An "&" of the name is shown as such, not taken as the item's key.
        const QString name = shown ? QFileInfo(files.at(index)).fileName().replace('&', "&&") : QString();
        action->setText(shown ? QStringLiteral("&%1  %2").arg(index + 1).arg(name) : QString());
    }
    RecentSeparator->setVisible(!files.isEmpty());
    // Comes after the loop because the tooltips are made from the data just set.
    Relabel();
}

QString DialDocuments::ShownName() const
{
    return fileName_.isEmpty() ? QString::fromStdString(DocumentText(DocUntitled)) : QFileInfo(fileName_).fileName();
}

void DialDocuments::RefreshTitle()
{
    ShowTitle(HasUnsavedChanges());
}

// A changed document without a file is still shown as untitled with a star; with a file the title
// reads like "garden.dial* – " and the caption.
void DialDocuments::ShowTitle(bool changed)
{
    // Without a document and changes the window keeps its start caption.
    if (fileName_.isEmpty() && !changed) {
        window_.setWindowTitle(caption_);
        return;
    }
    window_.setWindowTitle(ShownName() + (changed ? QStringLiteral("*") : QString()) + QStringLiteral(" – ") +
                           caption_.trimmed());
}

// Skips the program's own name and takes the first argument that does not begin with a dash: "-x
// garden.dial" gives the absolute path of garden.dial. Without one the result is empty.
QString DocumentArgument(const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1))
        if (!argument.startsWith(QLatin1Char('-')))
            return QFileInfo(argument).absoluteFilePath();
    return {};
}
