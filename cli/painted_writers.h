// The painted outputs of the command line through the drawing window's own
// sheet code and the print canvas, with the application they need: made at
// their first use, on the offscreen platform unless QT_QPA_PLATFORM names
// another, so that no display is needed.
#pragma once

#include <memory>

#include "cli/painted_outputs.h"

class QGuiApplication;

class SheetPainters {
public:
    SheetPainters();
    ~SheetPainters();
    SheetPainters(const SheetPainters&) = delete;
    SheetPainters& operator=(const SheetPainters&) = delete;

    // Writers that stay valid as long as this object.
    PaintedWriters Writers();

private:
    void MakeApplication();

    std::unique_ptr<QGuiApplication> application_;
    int argc_ = 1;
    char name_[9] = "gnolvane";
    char* argv_[2] = {name_, nullptr};
};
