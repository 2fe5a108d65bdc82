// The tooltips of the main window's fields and buttons: what each wants,
// its unit and range, and its sign rule. Keyed by the control's name.
#pragma once

#include "text/texts.h"

inline constexpr int ToolTipTextCount = 43;
extern const LangText ToolTipTexts[ToolTipTextCount];

// The tooltip of the control named `objectName`; empty when it has none.
std::string ToolTipOf(const std::string& objectName, Language language = CurrentLanguage());
