// Setting up, asking for and closing the help of the current language.
#include "gui/help/help_system.h"
#include "gui/main_window/form1.h"
#include "gui/shared/help_context.h"
#include "gui/shared/page.h"
#include "gui/shared/messages.h"
#include "text/texts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

QString TForm1::ProgramFolder;

// Settles HelpDir first, with its closing separator, because the file name is put straight behind
// it and English1Click builds its own path from the same string.
void TForm1::SetUpHelp()
{
    const QString folder = ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : ProgramFolder;
    HelpDir = QDir::toNativeSeparators(folder).toStdString();
    // A folder such as /opt/dial gains a separator here, while a root such as / already ends in
    // one and keeps just that.
    if (!HelpDir.empty() && HelpDir.back() != '/' && HelpDir.back() != '\\')
        HelpDir += QDir::separator().toLatin1();
    const std::string file = HelpDir + (GermanSelected() ? "Gnolvane_d.chm" : "Gnolvane_e.chm");
    // A missing file stays named, so that F1 names it too.
    HelpViewer = std::make_unique<THookHelpSystem>(file, "", 0);
    if (!QFileInfo::exists(QString::fromStdString(file)))
        ShowMessage(FillIn(HelpText(HelpFileMissingAtStart), {file}), BoxCaption(BoxInformation), MsgIcon::Question);
}

void TForm1::Help1Click()
{
    ApplicationHelpContext(HelpContextHere());
}

// Tries the places from the narrowest to the widest and stops at the first with a topic: an open
// menu, the focused widget or else the active window, then the page shown. The result is 0 when no
// page is shown either.
int TForm1::HelpContextHere() const
{
    if (const std::optional<int> command = HelpContextOfOpenMenu())
        return *command;
    const QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (const std::optional<int> context = HelpContextOf(focus))
        return *context;
    const Page* page = VisiblePage();
    return page ? page->HelpContext() : 0;
}

void TForm1::CloseHelp()
{
    HelpViewer.reset();
    HtmlHelpCloseAll();
}
