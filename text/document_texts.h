// Texts of dial documents: the File menu's document commands, the question
// about unsaved changes, and the messages about files that cannot be read
// or written. "%1".."%4" stand for values filled in by the program; %1 is
// always the file's name where there is one.
#pragma once

#include "text/texts.h"

enum DocumentTextRow {
    DocNew, DocOpen, DocSave, DocSaveAs, DocSaveCsv, DocFilter, DocAllFiles, DocUntitled,
    DocAskSave, DocButtonSave, DocButtonDiscard, DocButtonCancel,
    DocCannotRead, DocEmpty, DocTooLarge, DocNotJson, DocNotDial, DocNoVersion, DocNewer, DocNotGroup,
    DocWrongValue, DocKindNumber, DocKindWholeNumber, DocKindFlag, DocKindText, DocKindList, DocNothingChanged,
    DocValueNotAllowed, DocFieldDialType, DocFieldFirstHour, DocFieldLastHour, DocFieldInterval,
    DocCsvTip, DocRecentTip, DocCannotWrite, DocTooManyRows, DocFieldManyLines,
    DocFieldWallReadings, DocNoValue,
    DocumentTextCount
};

extern const LangText DocumentTexts[DocumentTextCount];
