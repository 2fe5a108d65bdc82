// Texts of the precision window of the hour-line page and of its button.
// "%1" stands for a number or the dial type filled in by the window.
#pragma once

#include "text/texts.h"

enum PrecisionTextRow {
    PrecWindowTitle, PrecIntro, PrecColumnLine, PrecColumnLatitude, PrecColumnDeclination,
    PrecColumnInclination, PrecColumnDrawing, PrecLargestRow, PrecDegrees, PrecAnyError, PrecParallel,
    PrecNote, PrecButton, PrecButtonTip,
    PrecisionTextCount
};

extern const LangText PrecisionTexts[PrecisionTextCount];
