// Program entry: the application title and the window, which starts from
// the default values.
#include "gui/main_window/form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gnolvane"));
    TForm1 form;
    form.show();
    return QApplication::exec();
}
