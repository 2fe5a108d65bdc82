// The program's start, exactly as main() does it, ended after the window's
// first paint: what a user waits for from launch to a window on screen.
#include "bench/first_paint_quit.h"
#include "cli/command_line.h"
#include "gui/main_window/form1.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (WantsCommandLine(arguments))
        return 2;
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Gnolvane"));
    QApplication::setOrganizationDomain(QStringLiteral("gnolvane.org"));
    QApplication::setApplicationName(QStringLiteral("Gnolvane"));
    FirstPaintQuit quit;
    application.installEventFilter(&quit);
    TForm1 form;
    form.show();
    return QApplication::exec();
}
