/*
 * Answers help requests by number: the component on top of a linked list looks the number up in
 * its .chm file and shows the topic in one help window, which later requests use again. Components
 * link themselves through Previous when constructed and unlink when destroyed, in whatever order
 * that happens. HelpContext makes its checks before it touches the window, so a failed request
 * leaves the page on show as it was.
 */
#include "gui/help/help_system.h"

#include <QApplication>
#include <QPointer>

#include <filesystem>
#include <memory>
#include <system_error>

#include "gui/shared/messages.h"
#include "help_reader/chm_archive.h"
#include "gui/help/help_window.h"
#include "text/texts.h"

namespace {

// The handler of the application's help requests; each component keeps the
// one it replaced in its Previous.
THookHelpSystem* CurrentHandler = nullptr;

// Becomes null by itself when the window is deleted, which closing it does, so the next request
// builds a new one.
QPointer<HelpWindow> OpenWindow;

void Report(const std::string& text)
{
    ShowMessage(text, BoxCaption(BoxError), MsgIcon::Error);
}

void ReportMissing(const std::string& file)
{
    Report(FillIn(HelpText(HelpFileMissing), {file}));
}

void ReportUnreadable(const std::string& file)
{
    Report(FillIn(HelpText(HelpFileUnreadable), {file}));
}

void ReportNoTopic(const std::string& file, int n)
{
    Report(FillIn(HelpText(HelpNoTopic), {file, std::to_string(n)}));
}

} // namespace

THookHelpSystem::THookHelpSystem(const std::string& helpFile, const std::string& windowDefinition,
                                 int hostType)
    : HelpFile(helpFile), WindowDefinition(windowDefinition), HostType(hostType),
      Previous(CurrentHandler)
{
    CurrentHandler = this;
}

THookHelpSystem::~THookHelpSystem()
{
    if (CurrentHandler == this) {
        CurrentHandler = Previous;
        return;
    }
    // Destroyed out of order: the component installed after this one now
    // hands back to this one's predecessor.
    for (THookHelpSystem* h = CurrentHandler; h; h = h->Previous) {
        if (h->Previous == this) {
            h->Previous = Previous;
            break;
        }
    }
}

bool THookHelpSystem::HelpContext(int n)
{
    // With an error code, a failed look at the disk counts as a missing file instead of throwing.
    std::error_code ec;
    if (HelpFile.empty() || !std::filesystem::exists(HelpFile, ec)) {
        ReportMissing(HelpFile);
        return false;
    }
    auto archive = std::make_shared<const ChmArchive>(HelpFile);
    if (!archive->IsOpen() || !archive->Contains("/#SYSTEM")) {
        ReportUnreadable(HelpFile);
        return false;
    }
    const std::optional<std::string> topic = archive->TopicOfContext(n);
    if (!topic) {
        ReportNoTopic(HelpFile, n);
        return false;
    }
    // A trial read, its data unused: the context may name a page that the archive cannot deliver.
    if (!archive->Read(*topic)) {
        ReportUnreadable(HelpFile);
        return false;
    }

    if (!OpenWindow) OpenWindow = new HelpWindow;
    OpenWindow->ShowTopic(std::move(archive), *topic);
    OpenWindow->show();
    OpenWindow->raise();
    OpenWindow->activateWindow();
    return true;
}

bool ApplicationHelpContext(int n)
{
    return CurrentHandler ? CurrentHandler->HelpContext(n) : false;
}

void HtmlHelpCloseAll()
{
    // topLevelWidgets returns a list of its own, so deleting windows does not disturb the loop.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<HelpWindow*>(widget)) delete window;
}

std::string CurrentHelpFile()
{
    return OpenWindow ? OpenWindow->File() : std::string();
}

std::string CurrentHelpTopic()
{
    return OpenWindow ? OpenWindow->Topic() : std::string();
}
