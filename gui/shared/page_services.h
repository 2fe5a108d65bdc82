// What every page gets from the window it sits in: the session it shows,
// the number fields' key filter and checks, and the window operations the
// pages' handlers run.
#pragma once

#include <functional>

class DialSession;
class NumberFields;
class QWidget;

struct PageServices {
    DialSession& Session;
    NumberFields& Fields;
    // The input checks report their messages only while this is set; the
    // window sets it once it has been placed on the screen.
    const bool& MessagesEnabled;
    // Re-reads the fields of the visible page through their checks.
    std::function<void()> ReadPageInputs;
    // Writes the fields of the reconstruction pages from the session.
    std::function<void()> ShowInputs;
    // A page shows a result that File, Print can print.
    std::function<void()> ResultShown;
    // Labels a page's controls, made after the window's, in the current
    // language as the window labels its own: captions by number, tooltips,
    // accessible names.
    std::function<void(QWidget& page)> LabelPage;
};
