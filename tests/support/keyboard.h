// Working a window with the keyboard alone, as a user without a mouse does:
// the window made active, keys sent to the control that has the focus.
// Free of GoogleTest, like the other helpers of the window tests.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

// Makes `window` the active one, so that the focus and the keys reach it.
inline bool Activate(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

inline QWidget* Focused()
{
    return QApplication::focusWidget();
}

// One key to the focused control, then what it started (a cell's editor
// hands its text over after Enter) is done.
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(Focused(), key, modifiers);
    QApplication::processEvents();
}

// Text typed key by key into whatever has the focus: the first character
// into a table cell opens its editor, the others go to the editor.
inline void TypeKeys(const QString& text)
{
    for (const QChar c : text) {
        QTest::keyClicks(Focused(), QString(c));
        QApplication::processEvents();
    }
}

// Presses `key` until `done` holds, at most `limit` times; false if it never did.
template <typename Done>
bool PressUntil(Qt::Key key, Done done, int limit = 60, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < limit && !done(); ++i)
        Press(key, modifiers);
    return done();
}
