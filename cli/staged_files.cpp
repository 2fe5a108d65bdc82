/*
 * Writes files under temporary names and later renames them onto their targets. Stage makes the
 * temporary file and enters it in staged_, Write or an outside writer fills it, and Commit empties
 * the list by renaming. What is still in the list when the object is destroyed is deleted, so
 * leaving out Commit discards the work.
 */
#include "cli/staged_files.h"

#include "text/cli_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <sys/stat.h>

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The mode a new file gets: read and write for all that the umask allows.
mode_t NewFileMode()
{
    // The umask can only be read by setting it, so it is set to 0 and put back at once. With a
    // umask of 022 the result is 0666 without 022, which is 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

StagedFiles::~StagedFiles()
{
    for (const Staged& file : staged_)
        QFile::remove(Q(file.Temporary));
}

void StagedFiles::Fail(const std::string& target, const std::string& reason)
{
    problem_ = FillIn(TextOf(CliTexts, CliCannotWrite, language_), {target, reason});
}

std::string StagedFiles::Stage(const std::string& target)
{
    const QFileInfo info(Q(target));
    const QString folder = info.absolutePath();
    const auto text = [this](int row) { return TextOf(CliTexts, row, language_); };
    if (info.isDir()) {
        Fail(target, text(CliIsFolder));
        return {};
    }
    if (!QFileInfo(folder).isDir()) {
        Fail(target, FillIn(text(CliNoFolder), {QDir::toNativeSeparators(folder).toStdString()}));
        return {};
    }
    // Hidden, and with the target's suffix for the writers that look at it.
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    // The file lies in the target's folder so that the later rename stays within one file system.
    // For "dial.v2.pdf" the pattern is ".dial.v2-XXXXXX.pdf", in which Qt replaces the X's to get
    // an unused name.
    QTemporaryFile temporary(folder + "/." + info.completeBaseName() + "-XXXXXX" + suffix);
    // Otherwise Qt would delete the file at the end of this function; from here on staged_ answers
    // for it.
    temporary.setAutoRemove(false);
    if (!temporary.open()) {
        Fail(target, FillIn(text(CliFolderNotWritable), {QDir::toNativeSeparators(folder).toStdString()}));
        return {};
    }
    const std::string path = temporary.fileName().toStdString();
    temporary.close();
    staged_.push_back({target, path});
    return path;
}

bool StagedFiles::Write(const std::string& target, const std::string& bytes)
{
    const std::string path = Stage(target);
    if (path.empty())
        return false;
    QFile file(Q(path));
    // A full disk can show itself as a short count or only at the flush, so both are checked.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.flush()) {
        Failed(target);
        return false;
    }
    file.close();
    // Closing can fail as well, so the error state is read once more afterwards.
    if (file.error() != QFileDevice::NoError) {
        Failed(target);
        return false;
    }
    return true;
}

void StagedFiles::Failed(const std::string& target)
{
    Fail(target, TextOf(CliTexts, CliWriteFailed, language_));
}

bool StagedFiles::Commit()
{
    while (!staged_.empty()) {
        const Staged file = staged_.front();
        // The target keeps its own mode; a new one gets the usual one.
        struct stat existing {};
        // QTemporaryFile creates its file for the owner alone, and a rename carries that mode
        // along. The mode is therefore set before the rename, and the target never appears with
        // the narrow one.
        const mode_t mode = stat(file.Target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : NewFileMode();
        chmod(file.Temporary.c_str(), mode);
        if (std::rename(file.Temporary.c_str(), file.Target.c_str()) != 0) {
            Failed(file.Target);
            return false;
        }
        // A renamed file leaves the list at once, so the destructor deals only with those that
        // still have their temporary names.
        staged_.erase(staged_.begin());
    }
    return true;
}
