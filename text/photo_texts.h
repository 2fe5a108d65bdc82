// Texts of the reconstruction from a photograph: the names of the marked
// points, the messages for marks that cannot be measured, and the window
// "Dial from a photo" with its captions, tooltips and questions. "%1", "%2",
// "%3" stand for what the window fills in, named at each row.
#pragma once

#include "text/texts.h"

enum PhotoTextRow {
    // The corners in their order of marking: row PhotoCornerTopLeft + corner.
    PhotoCornerTopLeft, PhotoCornerTopRight, PhotoCornerBottomRight, PhotoCornerBottomLeft,
    PhotoPointS,
    PhotoPointOnLine,           // %1 the point counted from 1, %2 the line's hour
    PhotoMsgCornerCount,        // %1 corners marked
    PhotoMsgOutsidePhoto,       // %1 the point's name, %2 width, %3 height in pixels
    PhotoMsgRectangleSize,      // %1 width, %2 height as entered, %3 MaxRectangleSide, %4 MaxSideRatio
    PhotoMsgCornersOnOneLine,   // %1 the corner's name
    PhotoMsgCornersTwisted,
    PhotoMsgCornersMirrored,
    PhotoMsgCornersRotated,
    PhotoMsgOffWall,            // %1 the point's name
    PhotoMsgNoLines,
    PhotoMsgLineTooFewPoints,   // %1 the line's hour
    PhotoMsgLinePointsTogether, // %1 the line's hour, %2 SamePointPixels
    PhotoMsgLinesMeetNowhere,
    PhotoMsgLineOnBothSidesOfS, // %1 the line's hour
    // The window.
    PhotoWindowTitle, PhotoButtonCaption, PhotoOpenCaption, PhotoOpenFilter,
    PhotoNoPhoto,
    PhotoFileShown,             // %1 the file's name, %2 width, %3 height in pixels
    PhotoFileMissing,           // %1 the file's name
    PhotoWidthCaption, PhotoHeightCaption,
    PhotoKindCaption, PhotoKindCorner, PhotoKindS, PhotoKindLine, PhotoHourCaption,
    PhotoPointsCaption, PhotoColumnKind, PhotoColumnHour, PhotoColumnX, PhotoColumnY,
    PhotoDeleteCaption, PhotoWholeCaption, PhotoViewHint, PhotoCalculateCaption,
    PhotoResultCaption, PhotoColumnAngle, PhotoColumnSigma, PhotoColumnNote, PhotoDoesNotFit,
    PhotoSMarked,               // %1, %2 S on the wall, mm from the rectangle's top-left corner
    PhotoSFitted,               // %1, %2 the same
    PhotoOverlayCaption, PhotoApplyCaption, PhotoHelpCaption, PhotoViewName,
    // Messages of the window.
    PhotoMsgNoPhoto,
    PhotoMsgMissing,            // %1 the photo's path
    PhotoMsgUnreadable,         // %1 the file's path
    PhotoMsgIncompleteRow,      // %1 the row of the table, from 1
    PhotoMsgSecondS,            // %1 the row of the table, from 1
    PhotoMsgKind,               // %1 what was typed
    PhotoAskReplace,            // %1 the lines in the table, %2 the lines from the photo
    PhotoAskYes, PhotoAskNo,
    // Tooltips.
    PhotoTipButton, PhotoTipOpen, PhotoTipWidth, PhotoTipHeight, PhotoTipKind, PhotoTipHour, PhotoTipPoints,
    PhotoTipDelete, PhotoTipWhole, PhotoTipView, PhotoTipCalculate, PhotoTipResult, PhotoTipOverlay,
    PhotoTipApply, PhotoTipHelp,
    PhotoMsgHourFirst,
    // %1 pixels; %2, %3, %4 the corners' part of D, phi, L; %5, %6, %7 all together, degrees.
    PhotoCornerShare,
    PhotoCornerShareNoL,        // the same without L: %1; %2, %3; %4, %5
    PhotoTextCount
};

extern const LangText PhotoTexts[PhotoTextCount];
