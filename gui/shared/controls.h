// Small helpers the page builders share: named controls with their Tag, the
// number by which the language switch finds each control's caption.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <map>

// The Tag of a control (0 when it has none).
inline int TagOf(const QObject* object)
{
    return object->property("Tag").toInt();
}

inline void SetTag(QObject* object, int tag)
{
    object->setProperty("Tag", tag);
}

template <typename Control>
Control* Named(Control* control, const char* name, int tag = 0)
{
    control->setObjectName(name);
    if (tag != 0)
        SetTag(control, tag);
    return control;
}

inline QLabel* MakeLabel(QWidget* parent, const char* name, int tag, const QString& caption = {})
{
    return Named(new QLabel(caption, parent), name, tag);
}

inline QLineEdit* MakeNumberField(QWidget* parent, const char* name)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(90);
    return edit;
}

inline QFrame* MakePanel(QWidget* parent, const char* name, QFrame::Shadow shadow = QFrame::Raised)
{
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(shadow);
    return panel;
}

// The style's icon, made once per run: the style reads its icon files anew at
// every request, and several buttons show the same icon.
inline QIcon StandardIcon(const QWidget* widget, QStyle::StandardPixmap icon)
{
    static std::map<QStyle::StandardPixmap, QIcon> made;
    const auto found = made.find(icon);
    if (found != made.end())
        return found->second;
    return made[icon] = widget->style()->standardIcon(icon);
}

inline QPushButton* MakeButton(QWidget* parent, const char* name, int tag, QStyle::StandardPixmap icon)
{
    auto* button = Named(new QPushButton(parent), name, tag);
    button->setIcon(StandardIcon(button, icon));
    button->setMinimumHeight(30);
    return button;
}

inline QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}
