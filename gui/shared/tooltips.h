// Puts the tooltips of the current language on every named control below
// `root` (itself included) that has one in the tooltip table.
#pragma once

class QWidget;

void ApplyToolTips(QWidget* root);
