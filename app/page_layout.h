// Small helpers the page builders share: named controls with their Tag.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/form1.h"

// Returns the pointer it was given, with its exact type, so a control can be created, named and
// assigned in one expression. A tag of 0 sets no property, and TagOf then still reads 0.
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

// Only the look is set here; key check and exit handler come from TForm1::ConnectNumberFields.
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

inline QPushButton* MakeButton(QWidget* parent, const char* name, int tag, QStyle::StandardPixmap icon)
{
    auto* button = Named(new QPushButton(parent), name, tag);
    // The icon comes from the button's own style and so matches the platform; the caption is left
    // empty.
    button->setIcon(button->style()->standardIcon(icon));
    button->setMinimumHeight(30);
    return button;
}
