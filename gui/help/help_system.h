// The help component: takes over the application's help requests and shows
// topics of a compiled HTML help file (.chm) in the program's help window.
//
// Creating a component installs it as the handler of help requests and
// keeps the handler installed before it; destroying it gives the requests
// back to that one. Failures (missing or unreadable file, unknown context)
// are reported by the component itself through ShowMessage.
#pragma once

#include <string>

class THookHelpSystem {
public:
    // windowDefinition and hostType are accepted for the sake of the callers;
    // there is one kind of help window and one way to show it.
    THookHelpSystem(const std::string& helpFile, const std::string& windowDefinition, int hostType);
    ~THookHelpSystem();
    THookHelpSystem(const THookHelpSystem&) = delete;
    THookHelpSystem& operator=(const THookHelpSystem&) = delete;

    // The file that context requests open.
    std::string HelpFile;

    // Opens HelpFile at the topic of context n, 0 being the file's default
    // topic. False, after a message, when that is not possible.
    bool HelpContext(int n);

private:
    std::string WindowDefinition;
    int HostType;
    THookHelpSystem* Previous;
};

// The application's help request: handled by the component installed last;
// false when none is installed.
bool ApplicationHelpContext(int n);

// Closes every open help window.
void HtmlHelpCloseAll();

// The file and the topic ("/en/index.html") that the help window shows;
// empty when no help window is open.
std::string CurrentHelpFile();
std::string CurrentHelpTopic();
