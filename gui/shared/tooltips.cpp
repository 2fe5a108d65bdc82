/*
 * Looks up each widget's tooltip by its object name; a widget without an entry keeps the tooltip
 * it has.
 */
#include "gui/shared/tooltips.h"

#include "text/tooltip_texts.h"

#include <QWidget>

void ApplyToolTips(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const std::string tip = ToolTipOf(widget->objectName().toStdString());
        if (!tip.empty())
            widget->setToolTip(QString::fromStdString(tip));
    }
}
