// Texts of the drawing window's time and calendar choices, of what they add
// to the drawing and its legend, of the sheets' assembly and of the
// correction table; "%1".."%4" stand for values filled in by the window.
#pragma once

#include "text/texts.h"

// Rows of CalendarTexts.
enum CalendarTextRow {
    // Choices in the window.
    CalTimeLabel, CalTimeApparent, CalTimeMean, CalTimeZone,
    CalAnalemmaLabel, CalAnalemmaWhole, CalAnalemmaDecemberToJune, CalAnalemmaJuneToDecember,
    CalSummerTime,
    CalDateLinesLabel, CalDateSolstices, CalDateZodiac, CalDateMonths, CalDateNone,
    CalCustomDateOn,
    CalOldHoursLabel, CalOldNone, CalOldItalian, CalOldBabylonian,
    CalYearLabel, CalOverlapLabel, CalEotCard,
    // Tooltips of the window's fields and buttons.
    CalTipTime, CalTipAnalemma, CalTipSummerTime, CalTipDateLines, CalTipCustomDateOn, CalTipCustomDate,
    CalTipOldHours, CalTipYear, CalTipOverlap, CalTipEotCard, CalTipEotCardOff,
    CalTipWidth, CalTipHeight, CalTipFootCentred, CalTipFootX, CalTipFootY, CalTipGnomon,
    CalTipPrint, CalTipPdf, CalTipSvg,
    // The legend.
    CalLegendMeanTime, CalLegendZoneTime,
    CalLegendWhole, CalLegendDecemberToJune, CalLegendJuneToDecember,
    CalLegendSummerTime, CalLegendSummerBothEnds,
    CalLegendZodiac, CalLegendMonths, CalLegendNoDateLines, CalLegendCustomDate,
    CalLegendItalian, CalLegendBabylonian,
    CalRight, CalLeft, CalUp, CalDown,
    // Names of the signs, 0 Aries .. 11 Pisces, and a sign pair's label.
    CalAries, CalTaurus, CalGemini, CalCancer, CalLeo, CalVirgo,
    CalLibra, CalScorpio, CalSagittarius, CalCapricorn, CalAquarius, CalPisces,
    CalSignPair,
    // Day %1 of the month, January .. December.
    CalJanuaryDay, CalFebruaryDay, CalMarchDay, CalAprilDay, CalMayDay, CalJuneDay,
    CalJulyDay, CalAugustDay, CalSeptemberDay, CalOctoberDay, CalNovemberDay, CalDecemberDay,
    // The printed sheets.
    CalLegendSheetNumber, CalAssemblyMap, CalOverlapNote,
    // The correction table.
    CalCardTitle, CalCardPlace, CalCardExplanation, CalCardExplanationSummer, CalCardDate,
    CalCardCorrection, CalCardValue,
    // The question before a print of many sheets, and its progress.
    CalManySheetsQuestion, CalPrintSheets, CalPrintCancel, CalPrintProgress,
    CalendarTextCount
};

extern const LangText CalendarTexts[CalendarTextCount];

// The sign's name, 0 Aries .. 11 Pisces.
std::string SignName(int sign, Language language = CurrentLanguage());
// A date as the drawing labels it: "Aug 15" or "15.8.".
std::string DateLabel(int month, int day, Language language = CurrentLanguage());
