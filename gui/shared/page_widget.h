// The base of the pages in the page control. A page makes its controls when
// it is first shown, or first asked for something that needs them: a page
// nobody opens costs nothing at start-up, and since everything a page shows
// comes from the session, nothing depends on when it was made. Until it is
// first shown a page asks for no room: the page control would otherwise lay
// out every hidden page only to learn sizes that the window's own size
// overrides.
#pragma once

#include <QWidget>

#include "gui/shared/page_services.h"

struct SessionChange;

class PageWidget : public QWidget {
public:
    // The page's name, caption number (0: none) and help topic are there
    // from the start: the page control shows the page's tab before it is made.
    PageWidget(const PageServices& services, const char* name, int tag, int helpContext, QWidget* parent = nullptr);
    ~PageWidget() override;

    bool IsBuilt() const { return built_; }
    // Makes the controls now if they are not made yet.
    void EnsureBuilt();

    QSize sizeHint() const override { return shown_ ? QWidget::sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return shown_ ? QWidget::minimumSizeHint() : QSize(); }

protected:
    // Makes the controls and shows the session's values in them; runs once,
    // before the window labels them.
    virtual void Build() = 0;
    // A change of the session, heard once the page is made: until then it
    // shows nothing that could follow it.
    virtual void Heard(const SessionChange&) {}

    void showEvent(QShowEvent* event) override;

private:
    // Controls made while the page is already on the screen are not shown
    // with it: shows those that were not hidden on purpose.
    void ShowNewControls();

    DialSession& session_;
    int listening_;
    std::function<void(QWidget&)> label_;
    bool built_ = false;
    bool shown_ = false;
};
