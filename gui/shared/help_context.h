// Which help topic F1 opens: that of the control with the focus, else of
// the page or window around it.
#pragma once

#include <optional>

class QWidget;

// The help context of `widget`: a number input's from the table of inputs,
// a page's, or a "HelpContext" property (0 there is the help's start page),
// whichever the widget or the first widget around it has (a window the
// pages open lies in the page). None when no widget has one.
std::optional<int> HelpContextOf(const QWidget* widget);

// The help context of the command under the mouse in an open menu, where
// it has one.
std::optional<int> HelpContextOfOpenMenu();
