// The least any Qt program with this window's frame pays to start: a main
// window with a page control of four empty pages, ended after
// its first paint. The start-up benchmark measures the program against it.
#include "bench/first_paint_quit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    FirstPaintQuit quit;
    application.installEventFilter(&quit);
    QMainWindow window;
    window.resize(1024, 759);
    auto* pages = new QTabWidget(&window);
    for (const char* caption : {" Angles of Hour Lines ", "Dial Shows no Longitude Correction ",
                                "Dial Shows Longitude Correction ", " Method Equinoxes   "})
        pages->addTab(new QWidget, QString::fromUtf8(caption));
    window.setCentralWidget(pages);
    window.show();
    return QApplication::exec();
}
