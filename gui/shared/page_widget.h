// The base of the pages in the page control. Until a page is first shown it
// asks for no room: the page control would otherwise lay out every hidden
// page at start-up only to learn sizes that the window's own size overrides.
#pragma once

#include <QWidget>

class PageWidget : public QWidget {
public:
    using QWidget::QWidget;

    QSize sizeHint() const override { return shown_ ? QWidget::sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return shown_ ? QWidget::minimumSizeHint() : QSize(); }

protected:
    void showEvent(QShowEvent* event) override
    {
        if (!shown_) {
            shown_ = true;
            updateGeometry();
        }
        QWidget::showEvent(event);
    }

private:
    bool shown_ = false;
};
