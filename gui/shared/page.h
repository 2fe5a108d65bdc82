// What the main window asks of a page in its page control.
#pragma once

class Page {
public:
    virtual ~Page() = default;
    // Runs the checks of the page's fields again, as leaving them does.
    virtual void ReadInputs() = 0;
    // Writes the page's fields from the session, in the window's own format.
    virtual void ShowInputs() {}
    // Whether the page shows a result that File, Print can print.
    virtual bool HasResult() const = 0;
    // File, Print: the printer dialog, then the page's result.
    virtual void PrintResult() = 0;
    // The help topic of the page.
    virtual int HelpContext() const = 0;
};
