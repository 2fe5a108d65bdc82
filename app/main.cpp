// Program entry: the application title and the window, which starts from
// the default values. With --quit-after-start the program quits once its
// window has been painted: the package's test starts the installed program
// that way.
#include "gui/main_window/form1.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

class QuitAfterPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gnolvane"));
    TForm1 form;
    QuitAfterPaint quitAfterPaint;
    if (QApplication::arguments().contains(QStringLiteral("--quit-after-start")))
        form.installEventFilter(&quitAfterPaint);
    form.show();
    return QApplication::exec();
}
