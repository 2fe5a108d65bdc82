// What every page gets from the window it sits in: the window's state, the
// number fields' checks, and the shared window operations.
#pragma once

#include <functional>

class NumberFields;
struct WindowState;

struct PageServices {
    WindowState& State;
    NumberFields& Fields;
    // Re-reads the fields of the visible page through their checks.
    std::function<void()> ReadPageInputs;
    // Writes every page's fields from the state.
    std::function<void()> ShowInputs;
    // Empties the results of the reconstruction pages and disables printing.
    std::function<void()> ClearResults;
    // A page shows a result that File, Print can print.
    std::function<void()> ResultShown;
    // An input was changed: the window compares the inputs with the saved
    // document, for the mark of unsaved changes in its title.
    std::function<void()> InputsChanged;
};
