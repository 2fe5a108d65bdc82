/*
 * Replaces files through QSaveFile, which swaps in the new content only at commit; the second
 * function first collects a writer's output in a temporary folder.
 */
#include "gui/shared/file_writing.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

bool WriteWholeFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool WriteThroughTemporaryFile(const QString& fileName, const std::function<bool(const QString& temporary)>& write)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    // The target's suffix is kept: for "dial.pdf" the writer gets "file.pdf".
    const QString temporary = folder.filePath(QStringLiteral("file.") + QFileInfo(fileName).suffix());
    if (!write(temporary))
        return false;
    QFile written(temporary);
    if (!written.open(QIODevice::ReadOnly) || written.size() == 0)
        return false;
    return WriteWholeFile(fileName, written.readAll());
}
