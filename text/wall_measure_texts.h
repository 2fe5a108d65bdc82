// Texts of the window that measures a wall's declination with the sun, of
// its printout and of its method pictures. "%1".."%5" stand for values filled
// in by the window. Line breaks are "\n\r" pairs, as in every table.
#pragma once

#include "text/texts.h"

enum WallMeasureTextRow {
    // The window and its controls.
    MeasWindowTitle, MeasButtonCaption, MeasLatCaption, MeasLongCaption, MeasUtcOffsetCaption,
    MeasMethodCaption, MeasMethodBoard, MeasMethodRod, MeasMethodLight, MeasRodLengthCaption,
    MeasReadingsCaption, MeasDeclinationCaption, MeasLeanCaption, MeasSunCaption, MeasApplyCaption,
    MeasPrintCaption, MeasHelpCaption,
    // Column headings of the table.
    MeasColDate, MeasColTime, MeasColBeta, MeasColX, MeasColY, MeasColLight, MeasColAzimuth,
    MeasColAltitude, MeasColDeclination, MeasColLean, MeasColNote,
    // Results.
    MeasValueWithSpread, MeasValueAlone, MeasReadingsUsed, MeasNoResult, MeasLeanOutward, MeasLeanBack,
    MeasLeanNone, MeasSunOfReading, MeasNoSun,
    // Notes in the table, one per reason a reading is not used.
    MeasNotePlace, MeasNoteUtcOffset, MeasNoteDate, MeasNoteTime, MeasNoteValue, MeasNoteBoardAngle,
    MeasNoteRodLength, MeasNoteLightEvent, MeasNoteSunBelow, MeasNoteOutOfReach, MeasNoteBehindWall,
    MeasNoteOutlier,
    // Messages on bad input.
    MeasMsgReading, MeasMsgDate,
    MeasMsgTime, MeasMsgValue, MeasMsgBoardAngle, MeasMsgLightEvent, MeasMsgSunBelow, MeasMsgOutOfReach,
    MeasMsgBehindWall, MeasMsgMarked,
    // Tooltips.
    MeasTipButton, MeasTipLat, MeasTipLong, MeasTipUtcOffset, MeasTipMethod, MeasTipRodLength,
    MeasTipReadings, MeasTipApply, MeasTipPrint, MeasTipHelp,
    // The printout.
    MeasPrintTitle, MeasPrintSite, MeasPrintMethod, MeasPrintRodLength, MeasPrintNumber, MeasPrintDate,
    MeasPrintTime, MeasPrintBeta, MeasPrintX, MeasPrintY, MeasPrintLight, MeasPrintAzimuth,
    MeasPrintAltitude, MeasPrintDeclination, MeasPrintLean, MeasPrintNote, MeasPrintFirstLight, MeasPrintLastLight,
    MeasPrintConventions,
    // Labels of the method pictures.
    MeasSketchFromAbove, MeasSketchFacingWall, MeasSketchWall, MeasSketchBoard, MeasSketchLine,
    MeasSketchPin, MeasSketchShadow, MeasSketchBetaRight, MeasSketchRod, MeasSketchTipShadow,
    MeasSketchXRight, MeasSketchYUp, MeasSketchFace, MeasSketchNormal, MeasSketchRays, MeasSketchLightRule,
    MeasSketchYou,
    // The clock that knows summer time, equal shadows and the hint, in the
    // window, its printout and its picture.
    MeasMethodEqual, MeasClockCaption, MeasClockFixed, MeasTipClock, MeasTipReadingsEqual,
    MeasColUtcOffset, MeasColTime1, MeasColX1, MeasColY1, MeasColTime2, MeasColX2, MeasColY2, MeasColCorrection,
    MeasNoteOneTimeOnly, MeasNoteAwayFromWall, MeasNoteOffCircle, MeasNoteBeyondPath,
    MeasMsgOneTimeOnly, MeasMsgAwayFromWall, MeasMsgOffCircle, MeasMsgBeyondPath,
    MeasHintCaption, MeasHintSummerTime, MeasHintStandardTime, MeasHintOtherOffset, MeasHintSwappedDates,
    MeasPrintSiteZone, MeasPrintClock, MeasPrintTime1, MeasPrintX1, MeasPrintY1, MeasPrintTime2, MeasPrintX2,
    MeasPrintY2, MeasPrintCorrection, MeasPrintEqualConventions,
    MeasSketchCircle, MeasSketchMorning, MeasSketchAfternoon, MeasSketchBisector, MeasSketchEqualRule,
    // Handing the results on, and the note on readings that do not agree.
    MeasApplyLeanCaption, MeasTipApplyLean, MeasAskLean, MeasAskLeanYes, MeasAskNo, MeasAskFewReadings,
    MeasAskFewYes, MeasMostLeftOut, MeasMostLeftOutNoHint,
    WallMeasureTextCount
};

extern const LangText WallMeasureTexts[WallMeasureTextCount];
