// Texts of the page "Reconstruction from Many Hour Lines", its result
// sheet and its plot. "%1", "%2" stand for numbers filled in by the page.
#pragma once

#include "text/texts.h"

enum ManyLinesTextRow {
    ManyTitle, ManySubtitle, ManyColumnTime, ManyColumnAngle, ManyColumnUse, ManyColumnResidualDegrees,
    ManyColumnResidualMinutes, ManyColumnNote, ManyDoesNotFit, ManyWithCorrection, ManyApply, ManyRmsCaption,
    ManyRmsValue, ManyDegrees, ManyNoSpread, ManyTooClose, ManyMirror, ManyTooFewLines, ManyLinesMarked,
    ManyPlotCaption, ManyPlotEmpty, ManyLinesHeading, ManyYes, ManyNo, ManyNotFitted, ManySigmaNote,
    ManyTipTime, ManyTipAngle, ManyTipUse, ManyTipWithCorrection, ManyTipCalculate, ManyTipApply, ManyTab,
    ManyLeftOut, ManyUndetermined, ManyPrintPlotCaption, ManyPrintPlotHeading,
    // The question before the fitted dial replaces the hour-line page's.
    ManyApplyQuestion, ManyApplyChange, ManyApplyType, ManyApplyCorrection, ManyApplyReplace, ManyApplyKeep,
    ManyLinesTextCount
};

extern const LangText ManyLinesTexts[ManyLinesTextCount];
