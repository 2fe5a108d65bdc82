#include "cli/dial_file.h"

#include "documents/dial_parts.h"
#include "documents/session_document.h"
#include "text/cli_texts.h"
#include "text/document_texts.h"

#include <QFile>
#include <QFileInfo>

DialFileReading ReadDialForExport(const std::string& file)
{
    DialFileReading reading;
    const QString name = QString::fromStdString(file);
    QFile document(name);
    if (!QFileInfo(name).isFile() || !document.open(QIODevice::ReadOnly)) {
        reading.Messages.push_back(FillIn(TextOf(DocumentTexts, DocCannotRead), {file}));
        return reading;
    }
    // Not even read when far too large; one byte more than allowed tells.
    const DocumentReading read = ReadDialDocument(document.read(MaxDocumentBytes + 1), DialPartSchemas());
    if (!read.Ok()) {
        DocumentProblem problem = read.Problem;
        if (problem.Fault == DocumentFault::TooLarge)
            problem.Number = document.size();
        reading.Messages.push_back(DocumentProblemText(problem, file));
        return reading;
    }
    if (!read.Document.Parts.contains("hourLines")) {
        reading.Messages.push_back(FillIn(TextOf(CliTexts, CliNoDial), {file}));
        return reading;
    }
    DialDocument used;
    for (const char* part : {"hourLines", "drawing"})
        if (read.Document.Parts.contains(part))
            used.Parts.insert(part, read.Document.Parts.value(part));
    const AppliedDocument applied = ApplyDocument(used, StartInputs(), file);
    if (!applied.Messages.empty()) {
        reading.Messages = applied.Messages;
        reading.Messages.push_back(FillIn(TextOf(CliTexts, CliDocumentNotUsed), {file}));
        return reading;
    }
    reading.Inputs = applied.Inputs;
    return reading;
}
