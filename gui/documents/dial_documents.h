// The window's dial documents: New, Open..., Save, Save As... and the four
// documents opened last in the File menu; the document's name and a mark of
// unsaved changes in the window title; the question before unsaved changes
// are lost. What a document holds comes from the parts that the pages and
// windows register here (gui/shared/document_part.h).
#pragma once

#include "documents/dial_document.h"
#include "gui/shared/document_part.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class NumberFields;
class QAction;
class QMainWindow;
class QMenu;
struct WindowState;

class DialDocuments : public QObject {
public:
    // `caption`: the window's title while no document is named. `applied`
    // runs after a document or the start values were put on screen.
    DialDocuments(QMainWindow& window, NumberFields& fields, WindowState& state, QString caption,
                  std::function<void()> applied);
    ~DialDocuments() override;

    // Parts are reset and read in the order they are added.
    void AddPart(std::unique_ptr<DocumentPart> part);
    const std::vector<std::unique_ptr<DocumentPart>>& Parts() const { return parts_; }

    // New, Open..., Save and Save As... go into `menu` before `before`, the
    // recent documents before `recentBefore`.
    void AddCommands(QMenu* menu, QAction* before, QAction* recentBefore);
    void Relabel();

    QAction *New1 = nullptr, *Open1 = nullptr, *Save1 = nullptr, *SaveAs1 = nullptr;
    QAction* RecentSeparator = nullptr;
    std::vector<QAction*> Recent;  // Recent1 .. Recent4

    // --- Commands ---
    void NewClick();
    void OpenClick();
    bool SaveClick();
    bool SaveAsClick();
    void OpenRecentClick(int index);

    // Opens a document: reads and checks it, asks about unsaved changes and
    // puts it on screen. False when it was not opened.
    bool Open(const QString& fileName);
    // True when nothing would be lost: no unsaved changes, or the user saved
    // or discarded them. Runs the check of a field typed in but not left.
    bool MayDiscardChanges();

    // --- The document ---
    // Full path of the document; empty while it has none.
    QString FileName() const { return fileName_; }
    bool HasUnsavedChanges() const;
    // Every part as it stands.
    DialDocument Current() const;
    // Every part reset, then the parts the document holds read through the
    // controls' checks, with messages on. For a document that passed
    // ReadDialDocument with Schemas().
    void Apply(const DialDocument& document);
    std::vector<const PartSchema*> Schemas() const;
    // Refreshes the title's mark (pages call it through PageServices).
    void InputsChanged();
    // What is on screen counts as saved: the window's start.
    void MarkUnchanged();

    // The documents opened or saved last, most recent first.
    static QStringList RecentFiles();
    // Shows the recent documents in the menu as the settings hold them.
    void ShowRecentItems();

    static constexpr int RecentCount = 4;

private:
    std::optional<DialDocument> ReadFile(const QString& fileName) const;
    bool WriteTo(const QString& fileName);
    void Remember(const QString& fileName);
    void Forget(const QString& fileName);
    void RefreshTitle();
    QString ShownName() const;
    QJsonObject PartsOnScreen() const;

    QMainWindow& window_;
    NumberFields& fields_;
    WindowState& state_;
    QString caption_;
    std::function<void()> applied_;
    std::vector<std::unique_ptr<DocumentPart>> parts_;
    QString fileName_;
    QJsonObject saved_;
};

// The document named on a command line (the program's name first): the
// first argument that is not an option, as an absolute path; empty when
// there is none.
QString DocumentArgument(const QStringList& arguments);
