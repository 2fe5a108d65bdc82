/*
 * Searches all descendants of a root, not the root itself, and sets the caption of those with a
 * nonzero tag, looked up at tag plus language offset.
 */
#include "gui/shared/tagged_captions.h"

#include "gui/shared/controls.h"
#include "gui/shared/widgets.h"
#include "text/texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

namespace {

// The radio group whose items are the kinds of dial.
constexpr int DialTypeGroupTag = 40;

// With base 100, tag 40 takes caption 140; a tagged object of another kind stays as it is.
void Relabel(QObject& component, int tag, int base)
{
    const QString caption = QString::fromStdString(CaptionText(tag + base));
    if (auto* label = qobject_cast<QLabel*>(&component)) {
        label->setText(caption);
    } else if (auto* group = qobject_cast<RadioGroup*>(&component)) {
        group->setTitle(caption);
        // Its item texts depend on the language too; SetItems keeps the selected index.
        if (tag == DialTypeGroupTag)
            group->SetItems(LangList(6, 8));
    } else if (auto* button = qobject_cast<QAbstractButton*>(&component)) {
        button->setText(caption);
    } else if (auto* action = qobject_cast<QAction*>(&component)) {
        action->setText(caption);
    }
}

} // namespace

void RelabelTagged(QObject& root, int base)
{
    for (QObject* component : root.findChildren<QObject*>())
        if (const int tag = TagOf(component))
            Relabel(*component, tag, base);
}
