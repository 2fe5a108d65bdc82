#include "gui/shared/window_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QMargins OwnFrame(const QWidget& window)
{
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

// Runs the placement when the window is first shown, and once more when
// the window manager's frame, once known, turns out other than assumed.
// After that the window is the user's: maximised, moved or opened again,
// it is not placed again.
class Placement : public QObject {
public:
    Placement(QWidget* window, WindowPlacer place) : QObject(window), window_(window), place_(std::move(place))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (!placed_) {
                placed_ = true;
                used_ = FrameOf(*window_);
                settled_ = !OwnFrame(*window_).isNull();
                place_(*window_, used_);
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            FollowFrame();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void FollowFrame()
    {
        const QMargins frame = OwnFrame(*window_);
        if (settled_ || !placed_ || !window_->isVisible() || frame.isNull())
            return;
        settled_ = true;
        if (frame == used_ || (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        used_ = frame;
        // Not from inside the window's own move or resize.
        QTimer::singleShot(0, window_, [this] { place_(*window_, used_); });
    }

    QWidget* window_;
    WindowPlacer place_;
    bool placed_ = false;
    // The frame the placement used is the window's own.
    bool settled_ = false;
    QMargins used_;
};

class EscapeCloser : public QObject {
public:
    explicit EscapeCloser(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    // Key presses come here only when no control of the window took them.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        window_->close();
        return true;
    }

private:
    QWidget* window_;
};

// The middle of the window `window` belongs to, or of the free area.
QPoint Centre(const QWidget& window, const QRect& available)
{
    const QWidget* parent = window.parentWidget();
    if (parent && parent->window()->isVisible())
        return parent->window()->frameGeometry().center();
    return available.center();
}

} // namespace

QRect FitIntoScreen(QSize wanted, const QMargins& frame, QPoint centre, const QRect& available)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QSize size(std::max(1, std::min(wanted.width(), available.width() - frameWidth)),
                     std::max(1, std::min(wanted.height(), available.height() - frameHeight)));
    QRect outer(QPoint(0, 0), QSize(size.width() + frameWidth, size.height() + frameHeight));
    outer.moveCenter(centre);
    // Right and bottom first: where the frame is larger than the area, its
    // top-left corner with the title bar stays in sight.
    outer.moveRight(std::min(outer.right(), available.right()));
    outer.moveBottom(std::min(outer.bottom(), available.bottom()));
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    return outer.marginsRemoved(frame);
}

void PlaceWhenShown(QWidget* window, WindowPlacer place)
{
    new Placement(window, std::move(place));
}

QMargins FrameOf(const QWidget& window)
{
    const QMargins own = OwnFrame(window);
    if (!own.isNull() || !window.parentWidget())
        return own;
    return OwnFrame(*window.parentWidget()->window());
}

QRect AvailableArea(const QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    const QScreen* screen = parent ? parent->window()->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

void FitToScreen(QWidget* window, QSize wanted)
{
    FitToScreen(window, [wanted] { return wanted; });
}

void FitToScreen(QWidget* window, std::function<QSize()> wanted)
{
    PlaceWhenShown(window, [wanted = std::move(wanted)](QWidget& shown, const QMargins& frame) {
        const QRect available = AvailableArea(shown);
        shown.setGeometry(FitIntoScreen(wanted(), frame, Centre(shown, available), available));
    });
}

void GrowOnScreen(QWidget& window, QSize wanted)
{
    const QSize size = wanted.expandedTo(window.size());
    if (!window.isVisible() || size == window.size())
        return;
    window.setGeometry(FitIntoScreen(size, FrameOf(window), window.frameGeometry().center(), AvailableArea(window)));
}

void CloseOnEscape(QWidget* window)
{
    new EscapeCloser(window);
}

ColumnScrollArea::ColumnScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setObjectName("ControlColumn");
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    auto* content = new QWidget;
    setWidget(content);
    content->installEventFilter(this);
}

int ColumnScrollArea::ContentWidth() const
{
    // Room for the scroll bar is kept, so that it covers nothing when it comes.
    return widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

QSize ColumnScrollArea::sizeHint() const
{
    return QSize(ContentWidth(), widget()->sizeHint().height() + 2 * frameWidth());
}

QSize ColumnScrollArea::minimumSizeHint() const
{
    return QSize(ContentWidth(), std::min(widget()->minimumSizeHint().height(), 120));
}

bool ColumnScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The content asks for more width (another language): so does the area.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

QVBoxLayout* ScrollingColumn(QBoxLayout* layout)
{
    auto* area = new ColumnScrollArea;
    layout->addWidget(area);
    auto* column = new QVBoxLayout(area->widget());
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}

QWidget* ScrolledContent(QWidget* window)
{
    auto* area = new QScrollArea(window);
    area->setObjectName("ScrolledContent");
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    area->setWidget(content);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return content;
}
