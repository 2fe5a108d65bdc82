// The help window: a top-level window with a text browser that shows the
// pages of one compiled help file. Pages, style sheets and pictures are
// served straight out of the file under URLs of the form chm:/en/page.html.
#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <string>

class ChmArchive;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
struct SitemapEntry;

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    void SetArchive(std::shared_ptr<const ChmArchive> archive);
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void FollowLink(const QUrl& link);

    std::shared_ptr<const ChmArchive> Archive;
    // The page being shown; relative names inside it resolve against it.
    QUrl Page;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    // Shows `topic` (an archive name such as "/en/index.html") of `archive`.
    void ShowTopic(std::shared_ptr<const ChmArchive> archive, const std::string& topic);

    std::string File() const;
    std::string Topic() const;

    static QUrl TopicUrl(const std::string& topic);

    // The search of the navigation pane with `words`, as typed there.
    void Search(const QString& words);

private:
    void ShowContents();
    void BuildNavigation();
    void FillNavigation();
    void AddContents(QTreeWidgetItem* parent, const std::vector<SitemapEntry>& entries);
    void MarkCurrentTopic(const QString& topic);
    void FindInIndex(const QString& typed);
    void OpenItemTopic(const QString& topic);
    void FocusSearch();

    std::shared_ptr<const ChmArchive> Archive;
    HelpBrowser* Browser;
    QToolButton* BackButton;
    QToolButton* ForwardButton;
    QToolButton* ContentsButton;
    QTabWidget* Navigation;
    QTreeWidget* ContentsTree;
    QLineEdit* IndexFilter;
    QListWidget* IndexList;
    QLineEdit* SearchText;
    QPushButton* SearchButton;
    QListWidget* SearchResults;
};
