// Ends the application right after the first paint of its window: the whole
// backing store is painted in one go, so a zero timer started at the first
// paint event fires when that paint is complete.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class FirstPaintQuit : public QObject {
public:
    explicit FirstPaintQuit(QObject* parent = nullptr) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};
