// Texts of the number rule that every input keeps: the ranges, the message
// of a refused entry, the month names and the message of the date reader.
// "%1".."%5" stand for what the program fills in.
#pragma once

#include "text/texts.h"

enum InputTextRow {
    InRangeFromTo, InRangeAboveUpTo, InRangeAbove, InRangeInside, InRangeFromBelow, InRangeAwayFrom,
    InRangeAny, InRangeStep, InRangeWhole,
    InMsgOutOfRange, InMsgNotANumber, InMsgEmpty, InMsgKept,
    InMonthNames, InMonthAbbreviations, InMsgDate, InDateExample,
    InputTextCount
};

extern const LangText InputTexts[InputTextCount];
