/*
 * Builds the about panel, a frame inside the window that starts hidden, and opens its web and mail
 * links. Mouse events of the panel and both link labels arrive in eventFilter, which highlights a
 * link, clears the highlights or passes a click to Panel7Click. From there the target goes through
 * OpenLink to a replaceable opener, by default the desktop's own. A failed opening comes back as
 * false and ends in a message.
 */
#include "gui/help/about_panel.h"

#include "gui/shared/controls.h"
#include "gui/shared/messages.h"
#include "gui/help/about_info.h"
#include "gui/help/link_opener.h"
#include "text/texts.h"

#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QColor LinkHighlight(0xDF, 0xDF, 0xDF);

// The seven characters of "MAILTO:" are cut off, the rest is trimmed and "mailto:" put in front.
// Strict parsing refuses a malformed address instead of repairing it, and the result is then
// false.
bool OpenWithDesktop(const std::string& target)
{
    QString text = QString::fromStdString(target);
    // The mail link reads "MAILTO: address"; a URL may not hold that blank.
    if (text.startsWith("MAILTO:", Qt::CaseInsensitive))
        text = "mailto:" + text.mid(7).trimmed();
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

// Holds the one opener that OpenLink calls and SetLinkOpener replaces, set to the desktop's on
// first use.
LinkOpener& CurrentOpener()
{
    static LinkOpener opener = OpenWithDesktop;
    return opener;
}

void StyleLabel(QLabel* label, const char* family, int pixels, bool bold, const QColor& colour)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

bool OpenLink(const std::string& target)
{
    return CurrentOpener()(target);
}

// An empty opener brings the desktop's back. The earlier one is returned so that it can be
// installed again.
LinkOpener SetLinkOpener(LinkOpener opener)
{
    LinkOpener previous = CurrentOpener();
    CurrentOpener() = opener ? std::move(opener) : LinkOpener(OpenWithDesktop);
    return previous;
}

AboutPanel::AboutPanel(QWidget* window) : QFrame(window)
{
    QFrame* pAbout = this;
    setObjectName("pAbout");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
    // Without tracking, Qt sends mouse moves only while a button is held, and the highlight would
    // not follow the pointer.
    setMouseTracking(true);
    const QColor navy(0, 0, 128), purple(128, 0, 128);

    Lhlp = MakeLabel(pAbout, "Lhlp", 0);
    StyleLabel(Lhlp, "Arial", 18, true, navy);
    Label39 = MakeLabel(pAbout, "Label39", 101);
    Label55 = MakeLabel(pAbout, "Label55", 102);
    for (QLabel* line : {Label39, Label55}) {
        StyleLabel(line, "Arial", 13, false, navy);
        line->setAlignment(Qt::AlignCenter);
    }
    Label40 = MakeLabel(pAbout, "Label40", 0, QString("Autor:  ") + AuthorName);
    Label45 = MakeLabel(pAbout, "Label45", 0, QStringLiteral("email: "));
    StyleLabel(Label40, "Arial", 15, false, navy);
    StyleLabel(Label45, "Arial", 15, false, navy);
    Label41 = MakeLabel(pAbout, "Label41", 100);
    Label46 = MakeLabel(pAbout, "Label46", 0, QStringLiteral("Homepage : "));
    StyleLabel(Label41, "MS Sans Serif", 15, false, navy);
    StyleLabel(Label46, "MS Sans Serif", 15, false, navy);

    Panel6 = MakeLabel(pAbout, "Panel6", 0, WebAddress);
    Panel7 = MakeLabel(pAbout, "Panel7", 0, MailAddress);
    // The panel's own mouse moves come to eventFilter like those of its links.
    pAbout->installEventFilter(this);
    for (QLabel* link : {Panel6, Panel7}) {
        StyleLabel(link, "Arial", 15, false, purple);
        link->setFrameShape(QFrame::Panel);
        link->setFrameShadow(QFrame::Sunken);
        link->setCursor(Qt::PointingHandCursor);
        // A label does not paint its Window colour by default; the highlight is a change of that
        // colour and needs the fill.
        link->setAutoFillBackground(true);
        link->setMouseTracking(true);
        link->setMargin(3);
        link->installEventFilter(this);
    }
    // Gives both links their normal background before the first mouse move.
    pAboutMouseMove();

    Button2 = Named(new QPushButton(QStringLiteral("O&K"), pAbout), "Button2");
    Button2->setDefault(true);
    // Shortcuts, unlike key events, do not need the focus to be on the panel, so these keys close
    // it from elsewhere in the window too.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), pAbout);
        connect(shortcut, &QShortcut::activated, this, [this] { Button2Click(); });
    }
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    auto* layout = new QVBoxLayout(pAbout);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(Lhlp, 0, Qt::AlignCenter);
    layout->addSpacing(8);
    layout->addWidget(Label39);
    layout->addWidget(Label55);
    layout->addSpacing(12);
    layout->addWidget(Label40);
    auto* mail = new QHBoxLayout;
    mail->addWidget(Label45);
    mail->addWidget(Panel7);
    mail->addStretch();
    layout->addLayout(mail);
    layout->addSpacing(8);
    layout->addWidget(Label41);
    auto* web = new QHBoxLayout;
    web->addWidget(Label46);
    web->addWidget(Panel6);
    web->addStretch();
    layout->addLayout(web);
    layout->addSpacing(12);
    layout->addWidget(Button2, 0, Qt::AlignCenter);
    // As a child of the window the panel would otherwise appear together with it; About1Click
    // shows it.
    pAbout->hide();
}

bool AboutPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse events touch the panel: the filter also sees the events of
    // its own destruction, when its labels are gone.
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
        return false;
    // A move over anything but the two links clears the highlight, and a release there is passed
    // on. Only a left release on a link is consumed, by returning true.
    const bool link = watched == Panel6 || watched == Panel7;
    if (event->type() == QEvent::MouseMove) {
        if (link)
            Guarded([&] { Panel7MouseMove(watched); });
        else
            Guarded([&] { pAboutMouseMove(); });
    } else if (link && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Guarded([&] { Panel7Click(watched); });
        return true;
    }
    return false;
}

void AboutPanel::About1Click()
{
    const QWidget* window = parentWidget();
    // The size has to be settled before the position is worked out from it. In a window of 800 by
    // 600 a panel of 400 by 300 goes to 200, 100: centred across, with a third of the spare height
    // above it.
    adjustSize();
    move((window->width() - width()) / 2, (window->height() - height()) / 3);
    raise();
    show();
}

void AboutPanel::Button2Click()
{
    hide();
}

// The sender must be one of the two labels, as the cast is not checked. The palette is copied,
// changed and set again, which keeps the link's text colour; pAboutMouseMove undoes the highlight.
void AboutPanel::Panel7MouseMove(QObject* sender)
{
    auto* link = qobject_cast<QLabel*>(sender);
    QPalette palette = link->palette();
    palette.setColor(QPalette::Window, LinkHighlight);
    link->setPalette(palette);
}

void AboutPanel::pAboutMouseMove()
{
    for (QLabel* link : {Panel6, Panel7}) {
        QPalette palette = link->palette();
        // A default QPalette carries the application's colours, so the background is looked up
        // afresh on each call.
        palette.setColor(QPalette::Window, QPalette().color(QPalette::Button));
        link->setPalette(palette);
    }
}

// The label's text is itself the target, so what is shown is what is opened. Only the mail label
// gets the "MAILTO: " prefix, which OpenWithDesktop turns into a valid URL.
void AboutPanel::Panel7Click(QObject* sender)
{
    const std::string target = sender == Panel6 ? Panel6->text().toStdString()
                                                : "MAILTO: " + Panel7->text().toStdString();
    if (!OpenLink(target))
        ShowMessage(GeneralText(22), BoxCaption(BoxError), MsgIcon::Warning);
}
