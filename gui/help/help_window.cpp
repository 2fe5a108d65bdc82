#include "gui/help/help_window.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "text/texts.h"
#include "help_reader/chm_archive.h"

namespace {

const QString Scheme = QStringLiteral("chm");


} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName("HelpBrowser");
    // Links inside the file are followed here; links that lead out of it go
    // to the desktop's opener.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::FollowLink);
}

void HelpBrowser::SetArchive(std::shared_ptr<const ChmArchive> archive)
{
    if (archive != Archive) clearHistory();
    Archive = std::move(archive);
}

void HelpBrowser::FollowLink(const QUrl& link)
{
    const QUrl target = link.isRelative() ? Page.resolved(link) : link;
    if (target.scheme() == Scheme)
        setSource(target);
    else
        QDesktopServices::openUrl(target);
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    Page = name.isRelative() ? Page.resolved(name) : name;
    QTextBrowser::doSetSource(Page, type);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = name.isRelative() ? Page.resolved(name) : name;
    if (url.scheme() != Scheme) return QTextBrowser::loadResource(type, name);
    if (!Archive) return {};
    const std::optional<std::string> data = Archive->Read(url.path().toStdString());
    if (!data) return {};
    if (type == QTextDocument::ImageResource)
        return QByteArray(data->data(), static_cast<qsizetype>(data->size()));
    // The pages and the style sheet are written in UTF-8.
    return QString::fromUtf8(data->data(), static_cast<qsizetype>(data->size()));
}

HelpWindow::HelpWindow()
{
    setObjectName("HelpWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window must not keep the program alive once the main
    // window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(780, 640);

    BackButton = new QToolButton(this);
    BackButton->setObjectName("HelpBack");
    BackButton->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    BackButton->setText(QString::fromStdString(HelpText(HelpBack)));
    ForwardButton = new QToolButton(this);
    ForwardButton->setObjectName("HelpForward");
    ForwardButton->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    ForwardButton->setText(QString::fromStdString(HelpText(HelpForward)));
    ContentsButton = new QToolButton(this);
    ContentsButton->setObjectName("HelpContents");
    ContentsButton->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    ContentsButton->setText(QString::fromStdString(HelpText(HelpContents)));
    for (QToolButton* button : {BackButton, ForwardButton, ContentsButton})
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);

    Browser = new HelpBrowser(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addWidget(ContentsButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(Browser);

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

void HelpWindow::ShowTopic(std::shared_ptr<const ChmArchive> archive, const std::string& topic)
{
    Archive = archive;
    Browser->SetArchive(std::move(archive));
    const std::string title = Archive->Title();
    setWindowTitle(title.empty() ? QStringLiteral("Gnolvane") : QString::fromStdString(title));
    // The browser skips a page it already shows, but the file behind it may
    // be another one now.
    const QUrl url = TopicUrl(topic);
    if (Browser->source() == url)
        Browser->reload();
    else
        Browser->setSource(url);
}

void HelpWindow::ShowContents()
{
    if (!Archive) return;
    const std::string topic = Archive->DefaultTopic();
    if (!topic.empty()) Browser->setSource(TopicUrl(topic));
}

std::string HelpWindow::File() const
{
    return Archive ? Archive->Path() : std::string();
}

std::string HelpWindow::Topic() const
{
    return Browser->source().path().toStdString();
}
