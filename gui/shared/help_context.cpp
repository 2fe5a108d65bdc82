/*
 * Finds a help context by walking from a widget up through its parents until one has a context of
 * its own, or by reading the highlighted command of an open menu. An empty result means that
 * nothing on the way had one.
 */
#include "gui/shared/help_context.h"

#include "gui/shared/page.h"
#include "session/number_inputs.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace {

std::optional<int> OwnContext(const QWidget& widget)
{
    if (const auto* page = dynamic_cast<const Page*>(&widget))
        return page->HelpContext();
    if (const QVariant context = widget.property("HelpContext"); context.isValid())
        return context.toInt();
    const NumberInputRow* input = RowOfField(widget.objectName().toStdString());
    // A table row with 0 has no topic and the search goes on to the parent, whereas a property of
    // 0 counts as an answer.
    if (input && input->HelpContext > 0)
        return input->HelpContext;
    return std::nullopt;
}

} // namespace

std::optional<int> HelpContextOf(const QWidget* widget)
{
    for (const QWidget* here = widget; here; here = here->parentWidget())
        if (const std::optional<int> context = OwnContext(*here))
            return context;
    return std::nullopt;
}

std::optional<int> HelpContextOfOpenMenu()
{
    const auto* menu = qobject_cast<const QMenu*>(QApplication::activePopupWidget());
    const QAction* item = menu ? menu->activeAction() : nullptr;
    if (!item || !item->property("HelpContext").isValid())
        return std::nullopt;
    return item->property("HelpContext").toInt();
}
