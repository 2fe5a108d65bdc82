#include "gui/shared/page_widget.h"

#include "gui/shared/controls.h"

PageWidget::PageWidget(const PageServices& services, const char* name, int tag, int helpContext, QWidget* parent)
    : QWidget(parent), label_(services.LabelPage)
{
    Named(this, name, tag);
    setProperty("HelpContext", helpContext);
}

void PageWidget::EnsureBuilt()
{
    if (built_)
        return;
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
        updateGeometry();
    }
    QWidget::showEvent(event);
}
