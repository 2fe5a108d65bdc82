// Setting up, asking for and closing the help of the current language.
#include "gui/help/help_system.h"
#include "gui/main_window/form1.h"
#include "gui/shared/messages.h"
#include "text/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString TForm1::ProgramFolder;

void TForm1::SetUpHelp()
{
    // An empty ProgramFolder means the folder of the running program.
    const QString folder = ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : ProgramFolder;
    HelpDir = QDir::toNativeSeparators(folder).toStdString();
    // File names are appended directly to HelpDir, so it must end in a separator; either kind is
    // accepted.
    if (!HelpDir.empty() && HelpDir.back() != '/' && HelpDir.back() != '\\')
        HelpDir += QDir::separator().toLatin1();
    const std::string file = HelpDir + (GermanSelected() ? "Gnolvane_d.chm" : "Gnolvane_e.chm");
    HelpViewer = std::make_unique<THookHelpSystem>(HelpDir, "", 0);
    // A missing file is not fatal: HelpFile stays unset, the user is told, and start-up goes on.
    if (QFileInfo::exists(QString::fromStdString(file)))
        HelpViewer->HelpFile = file;
    else
        ShowMessage(FillIn(HelpText(HelpFileMissingAtStart), {file}), BoxCaption(BoxInformation), MsgIcon::Question);
}

void TForm1::Help1Click()
{
    ApplicationHelpContext(0);
}

void TForm1::CloseHelp()
{
    // The help component is released before the remaining help windows are closed.
    HelpViewer.reset();
    HtmlHelpCloseAll();
}
