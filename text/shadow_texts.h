// Texts of the dial in the sun: the drawing window's section that shows
// the shadow at a moment and checks a made dial by the clock, and the
// window of the sun on the face through the year. "%1", "%2" stand for
// values the window fills in.
#pragma once

#include "text/texts.h"

enum ShadowTextRow {
    // The section and its controls.
    ShSection, ShShadowOn, ShShadowPrint, ShSunChart, ShDate, ShTime, ShZone, ShNow, ShPlay, ShStop, ShPlayYear,
    // Tool tips.
    ShTipShadowOn, ShTipShadowPrint, ShTipSunChart, ShTipDate, ShTipTime, ShTipZone, ShTipNow, ShTipSlider,
    ShTipPlay, ShTipPlayYear, ShTipCheckLine, ShTipCheckTime, ShTipCheckAdd, ShTipCheckClear,
    // What the section says of the moment.
    ShLitSpans, ShLitSpanSeparator, ShNoSunThisDay, ShBelowHorizon, ShBehindFace, ShNodusOffFace, ShNoMoment,
    ShSkippedHour, ShRepeatedHour,
    // The time beside the shadow.
    ShModeApparent, ShModeMean, ShModeZone, ShClockLabel,
    // Refused entries.
    ShRefusedDate, ShRefusedTime, ShRefusedZone, ShKept,
    // Check by the clock.
    ShCheckHeading, ShCheckLine, ShCheckTime, ShCheckAdd, ShCheckClear, ShCheckNoLines,
    ShReadingFast, ShReadingSlow, ShReadingRight, ShReadingNoMoment, ShReadingNoSuchLine, ShReadingNoSun,
    ShReadingParallel,
    ShFitHeading, ShFitDeclination, ShFitStyle, ShFitBoth, ShFitResidual, ShFitStandardError,
    ShFitTooFew, ShFitNoDeclination, ShFitParallel, ShFitUndetermined, ShFitNotConverged, ShFitSummary,
    // The chart's window and sheet.
    ShChartTitle, ShChartPrint, ShChartPdf, ShChartSvg, ShChartSheetTitle, ShChartPlace, ShChartTimeApparent,
    ShChartTimeMean, ShChartTimeZone, ShChartKeySun, ShChartKeyNodus, ShChartKeyHourLines, ShChartKeyDateLines,
    ShChartNoSun, ShChartHoursAxis, ShChartDaysAxis,
    ShMonthAbbreviations,
    ShadowTextCount
};

extern const LangText ShadowTexts[ShadowTextCount];

// Month `month` (1 .. 12) cut to three letters, in the language given.
std::string ShortMonthName(int month, Language language = CurrentLanguage());
