// The windows the pages open fit the screen they open on, frame and all,
// and close with Escape. Nothing of their size or place is kept between
// runs.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>

#include <functional>

class QBoxLayout;
class QVBoxLayout;
class QWidget;

// The client rectangle of a window that would like `wanted` and has
// `frame` around it: no larger than `available` (the screen less its
// panels) leaves room for with the frame, its frame centred on `centre`
// and moved in until it lies in `available` whole.
QRect FitIntoScreen(QSize wanted, const QMargins& frame, QPoint centre, const QRect& available);

// What a window does when it is shown, given its frame as far as it is
// known: the window manager draws the frame only once the window is on the
// screen, so the placement runs again once the frame is known.
using WindowPlacer = std::function<void(QWidget& window, const QMargins& frame)>;
void PlaceWhenShown(QWidget* window, WindowPlacer place);

// The frame around `window`, or, while it has none yet, around the window
// it belongs to (the same window manager draws both).
QMargins FrameOf(const QWidget& window);
// The screen's area without its panels where `window` opens.
QRect AvailableArea(const QWidget& window);

// `window` opens at `wanted` or smaller where the screen is smaller, over
// the middle of the window it belongs to, and fully on the screen.
void FitToScreen(QWidget* window, QSize wanted);
// The same for a window whose wanted size depends on what it shows then.
void FitToScreen(QWidget* window, std::function<QSize()> wanted);
// A window already on the screen grows to `wanted` as far as the screen
// lets it, and stays fully on it; it never shrinks here.
void GrowOnScreen(QWidget& window, QSize wanted);

// Escape closes `window`, unless a control in it takes the key (an open
// cell editor, a list's popup).
void CloseOnEscape(QWidget* window);

// A scroll area whose width is that of its content, so that it scrolls
// only up and down; for a column of controls beside a picture.
class ColumnScrollArea : public QScrollArea {
public:
    explicit ColumnScrollArea(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ContentWidth() const;
};

// A column of controls in `layout` that scrolls where the window is too
// low for it: its controls go into the layout returned.
QVBoxLayout* ScrollingColumn(QBoxLayout* layout);

// All of `window`'s controls in a scroll area that fills it, for a window
// that may be larger than the screen: its layout goes onto the widget
// returned.
QWidget* ScrolledContent(QWidget* window);
