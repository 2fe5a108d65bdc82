// Read access to a compiled HTML help file (.chm) through chmlib: its
// default topic, its context map and any file it holds. No Qt.
//
// Names inside the archive always start with "/" ("/en/index.html");
// names given without one get it added.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct chmFile;

class ChmArchive {
public:
    // Opens the file at `path`. A missing file, a folder, a file that is not
    // a compiled help file or one that is cut short leaves the archive
    // closed.
    explicit ChmArchive(const std::string& path);
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    bool IsOpen() const { return File != nullptr; }
    const std::string& Path() const { return FilePath; }

    bool Contains(const std::string& name) const;
    // The whole content of `name`; nothing when it is missing or unreadable.
    std::optional<std::string> Read(const std::string& name) const;
    // Every file of the archive (no folders, no internal system files).
    std::vector<std::string> Names() const;

    // From #SYSTEM: the default topic as an archive name ("" when there is
    // none) and the title of the help file.
    std::string DefaultTopic() const;
    std::string Title() const;
    // The contents (.hhc) and index (.hhk) files as archive names; "" when
    // the file has none.
    std::string ContentsFile() const;
    std::string IndexFile() const;

    // From #IVB and #STRINGS: context number -> archive name of its topic.
    // Only topics that exist in the archive are listed.
    std::map<int, std::string> ContextTopics() const;
    // The topic of context n; 0 is the default topic. Nothing when the file
    // has no topic for n.
    std::optional<std::string> TopicOfContext(int n) const;

private:
    std::string SystemEntry(int code) const;
    // The archive name that a compiler-written path stands for: #STRINGS
    // keeps the absolute path of the compiling machine, so the longest
    // suffix of it that exists in the archive is the topic.
    std::optional<std::string> ResolveStoredPath(const std::string& stored) const;

    bool Open() const;
    void Close() const;

    std::string FilePath;
    // Reopened after a failed read: chmlib may otherwise serve stale data
    // from its block cache on the next one.
    mutable chmFile* File = nullptr;
};

// `name` with a leading "/" and forward slashes.
std::string ArchiveName(const std::string& name);
