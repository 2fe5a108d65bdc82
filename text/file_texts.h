// Texts of saving a file: the question before a file is replaced.
// "%1" stands for the file's name.
#pragma once

#include "text/texts.h"

enum FileTextRow { FileReplaceQuestion, FileReplace, FileKeep, FileTextCount };

extern const LangText FileTexts[FileTextCount];
