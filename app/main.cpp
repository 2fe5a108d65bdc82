// Program entry: the start-up defaults, the application title, the window.
#include "app/form1.h"
#include "core/dial_state.h"

#include <QApplication>

int main(int argc, char** argv)
{
    InitialiseDefaults();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gnolvane"));
    TForm1 form;
    form.show();
    return QApplication::exec();
}
