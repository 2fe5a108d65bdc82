// Accessible names for screen readers: every control is named by its own
// caption or by the caption of the label that stands beside it.
#pragma once

class QWidget;

// Names every control below `root` in the current language. Runs after the
// controls are labelled and again after each language switch.
void SetAccessibleNames(QWidget* root);
