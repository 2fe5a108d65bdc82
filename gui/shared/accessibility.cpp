#include "gui/shared/accessibility.h"

#include "gui/shared/widgets.h"
#include "text/texts.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace {

// What a screen reader should say for a caption: no mnemonic marks, no
// markup, one line.
QString SpokenText(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

QString LabelText(const QLabel* label)
{
    return label ? SpokenText(label->text()) : QString();
}

// The layout below `layout` (itself included) that holds `widget` directly.
QLayout* LayoutHolding(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* found = LayoutHolding(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}

// The caption label of a field: a label naming it as its buddy; else the
// nearest label to its left in the same grid row; else the label placed
// just before it in a row or column of controls.
QLabel* CaptionLabel(QWidget* widget)
{
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return nullptr;
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == widget && !LabelText(label).isEmpty())
            return label;
    }
    QLayout* layout = LayoutHolding(parent->layout(), widget);
    if (!layout)
        return nullptr;
    const int index = layout->indexOf(widget);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        for (int c = column - 1; c >= 0; --c) {
            QLayoutItem* item = grid->itemAtPosition(row, c);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            if (label && !LabelText(label).isEmpty())
                return label;
        }
        return nullptr;
    }
    if (qobject_cast<QBoxLayout*>(layout)) {
        for (int i = index - 1; i >= 0; --i) {
            QWidget* before = layout->itemAt(i)->widget();
            if (!before)
                continue;  // spacing
            auto* label = qobject_cast<QLabel*>(before);
            return label && !LabelText(label).isEmpty() ? label : nullptr;
        }
    }
    return nullptr;
}

QString Bilingual(const char* german, const char* english)
{
    return QString::fromUtf8(GermanSelected() ? german : english);
}

} // namespace

void SetAccessibleNames(QWidget* root)
{
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        QString name;
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)) {
            // An edit inside a combo box is named with its box.
            if (qobject_cast<QComboBox*>(widget->parentWidget()))
                continue;
            QLabel* caption = CaptionLabel(widget);
            name = LabelText(caption);
            // Screen readers on Linux name a combo box by its value and find
            // its caption through the label's buddy, so every caption gets one.
            if (caption && !caption->buddy())
                caption->setBuddy(widget);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            name = SpokenText(button->text());
            if (name.isEmpty())
                name = button->toolTip();
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            name = SpokenText(group->title());
        } else if (qobject_cast<QPlainTextEdit*>(widget)) {
            name = Bilingual("Konstruktionswerte", "Construction values");
        } else if (qobject_cast<StringGrid*>(widget)) {
            name = Bilingual("Tabelle der Stundenlinien", "Table of hour lines");
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A text label is read by its own text, which Qt follows as the
            // text changes; only pictures need a name.
            if (!label->pixmap().isNull() || label->objectName().startsWith("Image"))
                name = Bilingual("Erklärendes Bild", "Explanatory picture");
            else
                continue;
        } else {
            continue;
        }
        if (!name.isEmpty())
            widget->setAccessibleName(name);
    }
}
