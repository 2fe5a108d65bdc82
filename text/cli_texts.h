// Texts of the command line: the help of each command, the version line,
// the messages about a wrong command line, unusable inputs and files that
// cannot be written, and the captions of what the commands print. "%1".."%5"
// stand for values filled in by the program.
#pragma once

#include "text/texts.h"

enum CliTextRow {
    // --help and --version.
    CliHelp, CliExportHelp, CliTableHelp, CliFitHelp, CliVersion,
    // A wrong command line.
    CliUnknownCommand, CliUnknownOption, CliMissingValue, CliRepeatedOption, CliBadChoice, CliMissingOption,
    CliNotForType, CliLongitudeWithZone, CliMissingDocument, CliMissingLines, CliExtraArgument, CliNoOutput,
    CliDrawingSuffix, CliSameFileTwice, CliSeeHelp,
    // Inputs that cannot be used.
    CliNoDial, CliDocumentNotUsed, CliCorrectionApparentOnly,
    CliLinesRow, CliLinesFields, CliLinesUse, CliLinesTooMany, CliLinesNone,
    // Files.
    CliCannotWrite, CliNothingWritten, CliNoFolder, CliFolderNotWritable, CliIsFolder, CliWriteFailed,
    // What the commands print.
    CliLinesColumnLine,
    CliTextCount
};

extern const LangText CliTexts[CliTextCount];
