// The program's start, exactly as main() does it, ended after the window's
// first paint: what a user waits for from launch to a window on screen.
#include "gui/main_window/form1.h"
#include "bench/first_paint_quit.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gnolvane"));
    FirstPaintQuit quit;
    application.installEventFilter(&quit);
    TForm1 form;
    form.show();
    return QApplication::exec();
}
