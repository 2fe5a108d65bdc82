/*
 * Puts off making a page's controls until its first show or an explicit EnsureBuilt, then builds,
 * labels and, on a visible page, shows them.
 */
#include "gui/shared/page_widget.h"

#include "gui/shared/controls.h"
#include "session/dial_session.h"

PageWidget::PageWidget(const PageServices& services, const char* name, int tag, int helpContext, QWidget* parent)
    : QWidget(parent), session_(services.Session), label_(services.LabelPage)
{
    Named(this, name, tag);
    setProperty("HelpContext", helpContext);
    listening_ = session_.Listen([this](const SessionChange& change) {
        if (built_)
            Heard(change);
    });
}

PageWidget::~PageWidget()
{
    session_.StopListening(listening_);
}

void PageWidget::EnsureBuilt()
{
    if (built_)
        return;
    // Set before Build, so an EnsureBuilt call reached from there returns instead of building
    // twice.
    built_ = true;
    Build();
    if (label_)
        label_(*this);
    if (isVisible())
        ShowNewControls();
}

void PageWidget::ShowNewControls()
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
}

void PageWidget::showEvent(QShowEvent* event)
{
    EnsureBuilt();
    if (!shown_) {
        shown_ = true;
        // Both size hints were empty until now, so the layout has to ask again.
        updateGeometry();
    }
    QWidget::showEvent(event);
}
