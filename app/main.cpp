// Program entry: the application's names (the recent documents are kept in
// the settings under them) and the window, which starts from the default
// values or opens the dial document named on the command line. With
// --quit-after-start the program quits once its window has been painted:
// the package's test starts the installed program that way.
#include "gui/documents/dial_documents.h"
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
