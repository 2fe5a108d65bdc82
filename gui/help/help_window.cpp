/*
 * Builds the help window and runs its traffic between the navigation pane, the text browser and
 * the open archive. ShowTopic stores the archive, refills the navigation when the archive is
 * another one, hands it to the browser and then sets the page. Clicked contents, index and search
 * items reach the browser through OpenItemTopic as chm: URLs, and the browser reads pages, style
 * sheets and pictures back out of the archive in loadResource. The browser's sourceChanged signal
 * then moves the contents tree to the page shown. Window and browser each hold a shared pointer to
 * the archive, and both must be switched before a page is set.
 */
#include "gui/help/help_window.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "gui/shared/window_fit.h"
#include "help_reader/chm_archive.h"
#include "help_reader/help_sitemap.h"
#include "help_reader/help_text.h"
#include "text/texts.h"

namespace {

// TopicUrl writes this scheme, while FollowLink and loadResource test for it to tell archive pages
// from everything else. It must stay lower case because QUrl lower-cases the schemes it stores.
const QString Scheme = QStringLiteral("chm");
// The archive name of the topic an item of the contents, index or search leads to.
constexpr int TopicRole = Qt::UserRole;

QString Tr(int row)
{
    return QString::fromStdString(HelpText(row));
}

// Stacks the widgets from top to bottom in the order given. The layout makes them children of the
// new column, whatever parent they were created with.
QWidget* Column(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(2, 4, 2, 2);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return column;
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName("HelpBrowser");
    // Links inside the file are followed here; links that lead out of it go
    // to the desktop's opener.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // With link opening switched off the browser still emits anchorClicked, so FollowLink alone
    // decides where a click leads.
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::FollowLink);
}

void HelpBrowser::SetArchive(std::shared_ptr<const ChmArchive> archive)
{
    // A history entry is a URL without the file's name, so an old one would be looked up in the
    // new archive. Archives are compared by pointer: two objects opened on the same file count as
    // different.
    if (archive != Archive) clearHistory();
    Archive = std::move(archive);
}

void HelpBrowser::FollowLink(const QUrl& link)
{
    // With chm:/en/index.html on screen, a link to "page.html" becomes chm:/en/page.html and stays
    // in the browser; an https: link keeps its own scheme and goes to the desktop.
    const QUrl target = link.isRelative() ? Page.resolved(link) : link;
    if (target.scheme() == Scheme)
        setSource(target);
    else
        QDesktopServices::openUrl(target);
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    // Page is set before the base class runs, because that call already loads the page and its
    // resources through loadResource, which resolves relative names against Page.
    Page = name.isRelative() ? Page.resolved(name) : name;
    QTextBrowser::doSetSource(Page, type);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = name.isRelative() ? Page.resolved(name) : name;
    if (url.scheme() != Scheme) return QTextBrowser::loadResource(type, name);
    if (!Archive) return {};
    // The URL's path alone is the archive name: chm:/en/page.html#top reads "/en/page.html".
    // path() also decodes percent escapes, so %20 is looked up as a space.
    const std::optional<std::string> data = Archive->Read(url.path().toStdString());
    // An invalid QVariant tells the browser that there is nothing to load under this name.
    if (!data) return {};
    // Picture data stays as raw bytes, since decoding it as text would damage it. The explicit
    // size keeps zero bytes inside it, and QByteArray makes its own copy, so the result outlives
    // data.
    if (type == QTextDocument::ImageResource)
        return QByteArray(data->data(), static_cast<qsizetype>(data->size()));
    // The pages and the style sheet are written in UTF-8.
    return QString::fromUtf8(data->data(), static_cast<qsizetype>(data->size()));
}

HelpWindow::HelpWindow()
{
    setObjectName("HelpWindow");
    // F1 here opens the help's start page.
    setProperty("HelpContext", 0);
    // Closing deletes the window, so it has to be created with new, and a plain pointer to it
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window must not keep the program alive once the main
    // window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    FitToScreen(this, QSize(1000, 680));
    CloseOnEscape(this);

    BackButton = new QToolButton(this);
    BackButton->setObjectName("HelpBack");
    BackButton->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    BackButton->setText(Tr(HelpBack));
    BackButton->setToolTip(Tr(HelpBackTip));
    ForwardButton = new QToolButton(this);
    ForwardButton->setObjectName("HelpForward");
    ForwardButton->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    ForwardButton->setText(Tr(HelpForward));
    ForwardButton->setToolTip(Tr(HelpForwardTip));
    ContentsButton = new QToolButton(this);
    ContentsButton->setObjectName("HelpContents");
    ContentsButton->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    ContentsButton->setText(Tr(HelpContents));
    ContentsButton->setToolTip(Tr(HelpContentsTip));
    for (QToolButton* button : {BackButton, ForwardButton, ContentsButton})
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // There is no history yet; from here on the backwardAvailable and forwardAvailable signals
    // connected below switch the two buttons.
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);

    Browser = new HelpBrowser(this);
    BuildNavigation();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addWidget(ContentsButton);
    buttons->addStretch();
    auto* split = new QSplitter(this);
    split->addWidget(Navigation);
    split->addWidget(Browser);
    // Only the browser has a stretch factor, so a wider window gives the extra width to the page
    // and not to the navigation.
    split->setStretchFactor(1, 1);
    split->setSizes({290, 700});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(split);

    auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    auto* forward = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    connect(back, &QShortcut::activated, Browser, &QTextBrowser::backward);
    connect(forward, &QShortcut::activated, Browser, &QTextBrowser::forward);
    connect(find, &QShortcut::activated, this, &HelpWindow::FocusSearch);
    // path() drops the scheme and any fragment, which leaves the same form of name that the tree
    // items store under TopicRole.
    connect(Browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { MarkCurrentTopic(url.path()); });

    connect(BackButton, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(ContentsButton, &QToolButton::clicked, this, &HelpWindow::ShowContents);
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QToolButton::setEnabled);
}

QUrl HelpWindow::TopicUrl(const std::string& topic)
{
    QUrl url;
    url.setScheme(Scheme);
    url.setPath(QString::fromStdString(ArchiveName(topic)));
    return url;
}

void HelpWindow::BuildNavigation()
{
    Navigation = new QTabWidget(this);
    Navigation->setObjectName("HelpNavigation");

    ContentsTree = new QTreeWidget(Navigation);
    ContentsTree->setObjectName("HelpTree");
    ContentsTree->header()->hide();
    connect(ContentsTree, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { OpenItemTopic(item->data(0, TopicRole).toString()); });
    // Activation covers the keyboard, clicked the single mouse click. Where one action raises
    // both, the second asks for the page already shown and changes nothing.
    connect(ContentsTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { OpenItemTopic(item->data(0, TopicRole).toString()); });

    IndexFilter = new QLineEdit(Navigation);
    IndexFilter->setObjectName("HelpIndexFilter");
    IndexFilter->setPlaceholderText(Tr(HelpIndexPrompt));
    IndexFilter->setClearButtonEnabled(true);
    IndexList = new QListWidget(Navigation);
    IndexList->setObjectName("HelpIndexList");
    connect(IndexFilter, &QLineEdit::textEdited, this, &HelpWindow::FindInIndex);
    connect(IndexFilter, &QLineEdit::returnPressed, this, [this] {
        // Return opens the keyword that FindInIndex selected; with nothing selected currentItem()
        // is null.
        if (QListWidgetItem* item = IndexList->currentItem())
            OpenItemTopic(item->data(TopicRole).toString());
    });
    const auto openIndexItem = [this](QListWidgetItem* item) { OpenItemTopic(item->data(TopicRole).toString()); };
    connect(IndexList, &QListWidget::itemActivated, this, openIndexItem);
    connect(IndexList, &QListWidget::itemClicked, this, openIndexItem);

    SearchText = new QLineEdit(Navigation);
    SearchText->setObjectName("HelpSearchText");
    SearchText->setPlaceholderText(Tr(HelpSearchPrompt));
    SearchText->setToolTip(Tr(HelpSearchTip));
    SearchButton = new QPushButton(Tr(HelpFind), Navigation);
    SearchButton->setObjectName("HelpSearchButton");
    SearchResults = new QListWidget(Navigation);
    SearchResults->setObjectName("HelpSearchResults");
    connect(SearchText, &QLineEdit::returnPressed, this, [this] { Search(SearchText->text()); });
    connect(SearchButton, &QPushButton::clicked, this, [this] { Search(SearchText->text()); });
    const auto openHit = [this](QListWidgetItem* item) { OpenItemTopic(item->data(TopicRole).toString()); };
    connect(SearchResults, &QListWidget::itemActivated, this, openHit);
    connect(SearchResults, &QListWidget::itemClicked, this, openHit);

    auto* searchRow = new QWidget(Navigation);
    auto* row = new QHBoxLayout(searchRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(SearchText, 1);
    row->addWidget(SearchButton);

    // The order of the tabs matters: FocusSearch selects the search tab by its index, 2.
    Navigation->addTab(ContentsTree, Tr(HelpContents));
    Navigation->addTab(Column(Navigation, {IndexFilter, IndexList}), Tr(HelpIndexTab));
    Navigation->addTab(Column(Navigation, {searchRow, SearchResults}), Tr(HelpSearchTab));
}

void HelpWindow::AddContents(QTreeWidgetItem* parent, const std::vector<SitemapEntry>& entries)
{
    for (const SitemapEntry& entry : entries) {
        // A null parent makes a top-level item. Either constructor inserts the item into the tree,
        // which then owns it and deletes it on clear().
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ContentsTree);
        item->setText(0, QString::fromStdString(entry.Name));
        // Only an entry's first topic is used. A heading without topics gets no data, reads back
        // as an empty string and is ignored by OpenItemTopic.
        if (!entry.Topics.empty())
            item->setData(0, TopicRole, QString::fromStdString(entry.Topics.front()));
        AddContents(item, entry.Children);
    }
}

// The contents and the index of the file shown, read out of it.
void HelpWindow::FillNavigation()
{
    ContentsTree->clear();
    IndexList->clear();
    // Old hits go as well, since their topics would otherwise be looked up in the new file.
    SearchResults->clear();
    // A file without readable contents leaves the tree empty; the index below is filled
    // independently of it.
    if (const std::optional<std::string> hhc = Archive->Read(Archive->ContentsFile()))
        AddContents(nullptr, ParseSitemap(*hhc));
    ContentsTree->expandAll();
    if (const std::optional<std::string> hhk = Archive->Read(Archive->IndexFile())) {
        for (const SitemapEntry& entry : ParseSitemap(*hhk)) {
            if (entry.Topics.empty())
                continue;
            auto* item = new QListWidgetItem(QString::fromStdString(entry.Name), IndexList);
            item->setData(TopicRole, QString::fromStdString(entry.Topics.front()));
        }
    }
}

void HelpWindow::OpenItemTopic(const QString& topic)
{
    if (!topic.isEmpty())
        Browser->setSource(TopicUrl(topic.toStdString()));
}

// The contents tree follows the page shown, whichever way it was reached.
void HelpWindow::MarkCurrentTopic(const QString& topic)
{
    for (QTreeWidgetItemIterator it(ContentsTree); *it; ++it) {
        if ((*it)->data(0, TopicRole).toString() == topic) {
            // The first item with this topic wins, and a page missing from the contents leaves the
            // selection alone. Setting the current item emits neither itemClicked nor
            // itemActivated, so this does not open the page again.
            ContentsTree->setCurrentItem(*it);
            return;
        }
    }
}

// Type-ahead: the first keyword that begins with what is typed.
void HelpWindow::FindInIndex(const QString& typed)
{
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty())
        return;
    for (int row = 0; row < IndexList->count(); ++row) {
        // Typing "di" in a list of Date, Dial, Disc selects Dial, row 1. Without a match the
        // earlier selection stays, and Return would open that one.
        if (IndexList->item(row)->text().startsWith(wanted, Qt::CaseInsensitive)) {
            IndexList->setCurrentRow(row);
            IndexList->scrollToItem(IndexList->item(row), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void HelpWindow::Search(const QString& words)
{
    SearchResults->clear();
    if (!Archive)
        return;
    const std::vector<SearchHit> hits = SearchPages(*Archive, words.toStdString());
    for (const SearchHit& hit : hits) {
        auto* item = new QListWidgetItem(QString::fromStdString(hit.Title), SearchResults);
        item->setData(TopicRole, QString::fromStdString(hit.Topic));
    }
    // A blank query just empties the list; the message appears only when real words found nothing.
    if (hits.empty() && !words.trimmed().isEmpty()) {
        auto* none = new QListWidgetItem(Tr(HelpNoHits), SearchResults);
        // Without flags the line can be neither selected nor activated, and it carries no topic.
        none->setFlags(Qt::NoItemFlags);
    }
}

void HelpWindow::FocusSearch()
{
    // The tab is raised first because a field on a hidden tab cannot take the focus.
    Navigation->setCurrentIndex(2);
    SearchText->setFocus(Qt::ShortcutFocusReason);
    SearchText->selectAll();
}

void HelpWindow::ShowTopic(std::shared_ptr<const ChmArchive> archive, const std::string& topic)
{
    // Compared before Archive is overwritten. For the same file the navigation is left as it is,
    // so folded branches and search hits survive. The archive must not be null, as its title is
    // read below.
    const bool otherFile = archive != Archive;
    Archive = archive;
    if (otherFile)
        FillNavigation();
    Browser->SetArchive(std::move(archive));
    const std::string title = Archive->Title();
    setWindowTitle(title.empty() ? QStringLiteral("Gnolvane") : QString::fromStdString(title));
    // The browser skips a page it already shows, but the file behind it may
    // be another one now.
    const QUrl url = TopicUrl(topic);
    // Two files may both have /en/index.html and so give the same URL. reload() then reads the
    // page again, now from the archive set above.
    if (Browser->source() == url)
        Browser->reload();
    else
        Browser->setSource(url);
}

void HelpWindow::ShowContents()
{
    if (!Archive) return;
    const std::string topic = Archive->DefaultTopic();
    // A file that names no default topic leaves the current page in place.
    if (!topic.empty()) Browser->setSource(TopicUrl(topic));
}

std::string HelpWindow::File() const
{
    return Archive ? Archive->Path() : std::string();
}

std::string HelpWindow::Topic() const
{
    // The fragment is left out, and the result is empty until a first page has been set.
    return Browser->source().path().toStdString();
}
