// Program entry. A command of the command line (gnolvane export, table,
// fit, --help, --version) runs without a window and without a display.
// Otherwise the application's names (the recent documents are kept in the
// settings under them) and the window, which starts from the default values
// or opens the dial document named on the command line. With
// --quit-after-start the program quits once its window has been painted:
// the package's test starts the installed program that way.
#include "cli/cli_run.h"
#include "cli/painted_writers.h"
#include "gui/documents/dial_documents.h"
#include "gui/main_window/form1.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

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

// Qt's own notes (about fonts, the runtime folder of the offscreen
// platform) are no output of a command; only its failures are.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << std::endl;
}

int RunCommand(const std::vector<std::string>& arguments)
{
    qInstallMessageHandler(QuietQtNotes);
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    SheetPainters painters;
    const int status =
        RunCommandLine(arguments, EnvironmentLanguage(variable), std::cout, std::cerr, painters.Writers());
    std::cout.flush();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (WantsCommandLine(arguments))
        return RunCommand(arguments);
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Gnolvane"));
    QApplication::setOrganizationDomain(QStringLiteral("gnolvane.org"));
    QApplication::setApplicationName(QStringLiteral("Gnolvane"));
    TForm1 form;
    QuitAfterPaint quitAfterPaint;
    if (QApplication::arguments().contains(QStringLiteral("--quit-after-start")))
        form.installEventFilter(&quitAfterPaint);
    form.show();
    const QString document = DocumentArgument(QApplication::arguments());
    if (!document.isEmpty())
        QTimer::singleShot(0, &form, [&form, document] { form.Documents->Open(document); });
    return QApplication::exec();
}
