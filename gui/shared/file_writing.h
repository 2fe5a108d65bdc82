// Files are written whole or not at all: into a temporary file beside the
// one named, which takes its place only once it is complete, so that a
// write that fails leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Writes `bytes` as the file `fileName`; false when that fails.
bool WriteWholeFile(const QString& fileName, const QByteArray& bytes);

// For writers that want a file name of their own (Qt's PDF printer,
// dxflib): `write` writes a file under the temporary name it is given,
// whose bytes then become `fileName` as WriteWholeFile writes them. False
// when `write` fails, leaves an empty file, or the bytes cannot be written.
bool WriteThroughTemporaryFile(const QString& fileName, const std::function<bool(const QString& temporary)>& write);
