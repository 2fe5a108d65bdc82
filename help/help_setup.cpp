// Setting up, asking for and closing the help of the current language.
#include "app/form1.h"
#include "app/messages.h"
#include "help/help_system.h"
#include "text/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString TForm1::ProgramFolder;

void TForm1::SetUpHelp()
{
    // An empty ProgramFolder means the folder of the running executable.
    const QString folder = ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath() : ProgramFolder;
    HelpDir = QDir::toNativeSeparators(folder).toStdString();
    // The file name is appended directly below, so the folder must end in a separator. One that
    // already does, such as a drive root, gets no second one.
    if (!HelpDir.empty() && HelpDir.back() != '/' && HelpDir.back() != '\\')
        HelpDir += QDir::separator().toLatin1();
    const std::string file = HelpDir + (GermanSelected ? "Gnolvane_d.chm" : "Gnolvane_e.chm");
    HelpViewer = std::make_unique<THookHelpSystem>(HelpDir, "", 0);
    // HelpFile is set only for a file that exists; otherwise the viewer is still created and the
    // user gets a message.
    if (QFileInfo::exists(QString::fromStdString(file)))
        HelpViewer->HelpFile = file;
    else
        ShowMessage("Help file " + file + " not found!", BoxCaption(BoxInformation), MsgIcon::Question);
}

void TForm1::Help1Click()
{
    ApplicationHelpContext(0);
}

void TForm1::CloseHelp()
{
    HelpViewer.reset();
    HtmlHelpCloseAll();
}
