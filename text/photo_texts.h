// Texts of the reconstruction from a photograph: the names of the marked
// points and the messages for marks that cannot be measured. "%1", "%2",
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
    PhotoTextCount
};

extern const LangText PhotoTexts[PhotoTextCount];
