// The window's dial documents: New, Open..., Save, Save As... and the four
// documents opened last in the File menu; the document's name and a mark of
// unsaved changes in the window title; the question before unsaved changes
// are lost. A document holds the session's inputs (documents/session_document.h).
#pragma once

#include "documents/dial_document.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DialSession;
class NumberFields;
class QAction;
class QMainWindow;
class QMenu;

class DialDocuments : public QObject {
public:
    // `caption`: the window's title while no document is named. `applied`
    // runs after a document or the start values went into the session, told
    // whether the document held the hour-line page's inputs.
    DialDocuments(QMainWindow& window, NumberFields& fields, DialSession& session, QString caption,
                  std::function<void(bool hourLines)> applied);
    ~DialDocuments() override;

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
    // The session's inputs as a document.
    DialDocument Current() const;
    // The start values, then what the document holds that its inputs take;
    // a message for each value they refuse. For a document that passed
    // ReadDialDocument with DialPartSchemas(); `fileName` names it in the
    // messages.
    void Apply(const DialDocument& document, const QString& fileName = {});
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
    void ShowTitle(bool changed);
    QString ShownName() const;
    QJsonObject PartsOnScreen() const;

    QMainWindow& window_;
    NumberFields& fields_;
    DialSession& session_;
    int listening_ = -1;
    QString caption_;
    std::function<void(bool)> applied_;
    QString fileName_;
    QJsonObject saved_;
};

// The document named on a command line (the program's name first): the
// first argument that is not an option, as an absolute path; empty when
// there is none.
QString DocumentArgument(const QStringList& arguments);
