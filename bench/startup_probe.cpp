// The program's start, exactly as main() does it, ended after the window's
// first paint: what a user waits for from launch to a window on screen.
#include "tests/support/window_parts.h"
#include "bench/first_paint_quit.h"
#include "core/dial_parameters.h"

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
