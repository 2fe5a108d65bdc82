/*
 * Opens a .chm file through chmlib once it proves to be a regular file that is not cut short, and
 * answers queries from that one handle. Contains and Read are the base: title, default topic,
 * contents and index names come from records in /#SYSTEM, and context numbers from /#IVB paired
 * with /#STRINGS. Names pass through ArchiveName before they are looked up. On a closed archive
 * the lookups give empty results, so callers need no check first. A failed Read replaces the
 * shared handle, even though the methods are const.
 */
#include "help_reader/chm_archive.h"

#include <chm_lib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// A damaged directory can claim any object size; no help file needs more.
constexpr LONGUINT64 MaxObjectSize = 64u * 1024u * 1024u;

// #SYSTEM record codes.
constexpr int SystemContentsFile = 0;
constexpr int SystemIndexFile = 1;
constexpr int SystemDefaultTopic = 2;
constexpr int SystemTitle = 3;

// Little-endian, built from the highest byte down: 78 56 34 12 gives 0x12345678. The caller must
// make sure that four bytes exist from `at` on; nothing is checked here.
std::uint32_t Le32(const std::string& data, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint64_t Le64(const std::string& data, std::size_t at)
{
    // The upper half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    return static_cast<std::uint64_t>(Le32(data, at)) |
           (static_cast<std::uint64_t>(Le32(data, at + 4)) << 32);
}

std::uint16_t Le16(const std::string& data, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(data[at]) |
                                      (static_cast<unsigned char>(data[at + 1]) << 8));
}

// A zero-terminated text starting at `at`; the rest of the data when the
// terminator is missing.
std::string TextAt(const std::string& data, std::size_t at)
{
    // Offsets come from the file's own tables and may point past the end, where substr would
    // throw.
    if (at >= data.size()) return {};
    const std::size_t end = data.find('\0', at);
    return data.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Whether the directory and the compressed content that the file header
// and the directory promise lie within the file. chmlib does not check this
// and hands out undefined bytes for a file that was cut short.
bool IsComplete(const std::string& path, chmFile* file)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return false;
    std::ifstream in(path, std::ios::binary);
    std::string header(0x60, '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    header.resize(static_cast<std::size_t>(in.gcount()));
    // 0x58 is the end of the last field that every version needs here: eight bytes at 0x50.
    if (header.size() < 0x58) return false;
    const std::uint32_t version = Le32(header, 4);
    const std::uint64_t dirOffset = Le64(header, 0x48);
    const std::uint64_t dirLength = Le64(header, 0x50);
    // Written as a subtraction because dirOffset + dirLength could wrap around and pass. The first
    // test keeps the subtraction from going below zero.
    if (dirOffset > size || dirLength > size - dirOffset) return false;
    std::uint64_t dataOffset = dirOffset + dirLength;
    // From version 3 on the header states where the data starts; before that it follows the
    // directory directly.
    if (version >= 3) {
        if (header.size() < 0x60) return false;
        dataOffset = Le64(header, 0x58);
    }
    if (dataOffset > size) return false;
    chmUnitInfo content{};
    // An archive without this object has no compressed content to measure and passes.
    if (chm_resolve_object(file, "::DataSpace/Storage/MSCompressed/Content", &content) ==
        CHM_RESOLVE_SUCCESS) {
        // content.start counts from the data offset, not from the start of the file. With size
        // 1000 and dataOffset 200, room is 800, and a start of 300 allows a length of up to 500.
        const std::uint64_t room = size - dataOffset;
        if (content.start > room || content.length > room - content.start) return false;
    }
    return true;
}

// Callback for chm_enumerate; `context` is the vector that Names passes in.
int CollectName(chmFile*, chmUnitInfo* ui, void* context)
{
    auto* names = static_cast<std::vector<std::string>*>(context);
    names->emplace_back(ui->path);
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

// "en\index.html" becomes "/en/index.html". An empty name becomes "/", so callers for whom empty
// means "none" must test before calling.
std::string ArchiveName(const std::string& name)
{
    std::string result = name;
    for (char& c : result)
        if (c == '\\') c = '/';
    if (result.empty() || result.front() != '/') result.insert(result.begin(), '/');
    return result;
}

ChmArchive::ChmArchive(const std::string& path) : FilePath(path)
{
    Open();
}

ChmArchive::~ChmArchive()
{
    Close();
}

bool ChmArchive::Open() const
{
    // chmlib opens anything that open() accepts; a folder or a pipe must not
    // get that far.
    std::error_code ec;
    if (FilePath.empty() || !std::filesystem::is_regular_file(FilePath, ec)) return false;
    File = chm_open(FilePath.c_str());
    // An incomplete file is closed again, so a non-null File means that the completeness check was
    // passed.
    if (File && !IsComplete(FilePath, File)) Close();
    return File != nullptr;
}

void ChmArchive::Close() const
{
    // Resetting the handle makes a repeated Close harmless, as when the destructor runs after a
    // failed Open.
    if (File) chm_close(File);
    File = nullptr;
}

bool ChmArchive::Contains(const std::string& name) const
{
    if (!File) return false;
    const std::string wanted = ArchiveName(name);
    chmUnitInfo ui{};
    return chm_resolve_object(File, wanted.c_str(), &ui) == CHM_RESOLVE_SUCCESS;
}

std::optional<std::string> ChmArchive::Read(const std::string& name) const
{
    if (!File) return std::nullopt;
    const std::string wanted = ArchiveName(name);
    chmUnitInfo ui{};
    if (chm_resolve_object(File, wanted.c_str(), &ui) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // The length is the file's own claim, so it is tested before memory is allocated for it.
    if (ui.length > MaxObjectSize) return std::nullopt;
    std::string data(static_cast<std::size_t>(ui.length), '\0');
    LONGUINT64 done = 0;
    // One call may deliver less than was asked for, so reading goes on from `done` until the whole
    // length has arrived.
    while (done < ui.length) {
        const LONGINT64 got = chm_retrieve_object(
            File, &ui, reinterpret_cast<unsigned char*>(data.data()) + done, done,
            static_cast<LONGINT64>(ui.length - done));
        // Zero counts as a failure too, or the loop would never end. The archive stays closed if
        // reopening fails.
        if (got <= 0) {
            Close();
            Open();
            return std::nullopt;
        }
        done += static_cast<LONGUINT64>(got);
    }
    return data;
}

std::vector<std::string> ChmArchive::Names() const
{
    std::vector<std::string> names;
    if (File) chm_enumerate(File, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, CollectName, &names);
    return names;
}

std::string ChmArchive::SystemEntry(int code) const
{
    // The file is read anew on each call; nothing is cached.
    const std::optional<std::string> system = Read("/#SYSTEM");
    if (!system) return {};
    // A version number, then records of code, length and data.
    std::size_t at = 4;
    // A record with length 5 at offset 4 has its code at 4, its length at 6 and its data at 8 to
    // 12; the next record starts at 13. The first record with the wanted code wins.
    while (at + 4 <= system->size()) {
        const int recordCode = Le16(*system, at);
        const std::size_t length = Le16(*system, at + 2);
        at += 4;
        // A record that runs past the end stops the search, since no later record can be located.
        if (at + length > system->size()) break;
        if (recordCode == code) return TextAt(system->substr(at, length), 0);
        at += length;
    }
    return {};
}

std::string ChmArchive::DefaultTopic() const
{
    const std::string topic = SystemEntry(SystemDefaultTopic);
    // Empty has to stay empty here: ArchiveName would turn it into "/".
    return topic.empty() ? topic : ArchiveName(topic);
}

std::string ChmArchive::Title() const
{
    return SystemEntry(SystemTitle);
}

std::string ChmArchive::ContentsFile() const
{
    const std::string file = SystemEntry(SystemContentsFile);
    return file.empty() ? file : ArchiveName(file);
}

std::string ChmArchive::IndexFile() const
{
    const std::string file = SystemEntry(SystemIndexFile);
    return file.empty() ? file : ArchiveName(file);
}

std::optional<std::string> ChmArchive::ResolveStoredPath(const std::string& stored) const
{
    const std::string path = ArchiveName(stored);
    // Drops one leading folder at a time: "C:\work\en\index.html" is tried as
    // "/C:/work/en/index.html", "/work/en/index.html", "/en/index.html" and "/index.html". The
    // size test leaves out a bare "/".
    for (std::size_t at = 0; at != std::string::npos; at = path.find('/', at + 1)) {
        const std::string suffix = path.substr(at);
        if (suffix.size() > 1 && Contains(suffix)) return suffix;
    }
    return std::nullopt;
}

std::map<int, std::string> ChmArchive::ContextTopics() const
{
    std::map<int, std::string> topics;
    const std::optional<std::string> ivb = Read("/#IVB");
    const std::optional<std::string> strings = Read("/#STRINGS");
    if (!ivb || !strings || ivb->size() < 4) return topics;
    // A byte count, then pairs of context number and offset into #STRINGS.
    std::size_t end = 4 + static_cast<std::size_t>(Le32(*ivb, 0));
    // The stated byte count may exceed what is there, so the real size limits it.
    if (end > ivb->size()) end = ivb->size();
    // A count of 16 gives end 20 and pairs at 4 and 12. An incomplete last pair is not read.
    for (std::size_t at = 4; at + 8 <= end; at += 8) {
        const auto context = static_cast<std::int32_t>(Le32(*ivb, at));
        const std::string stored = TextAt(*strings, Le32(*ivb, at + 4));
        if (stored.empty()) continue;
        // emplace keeps the first topic when a context number occurs twice.
        if (const auto topic = ResolveStoredPath(stored)) topics.emplace(context, *topic);
    }
    return topics;
}

std::optional<std::string> ChmArchive::TopicOfContext(int n) const
{
    // Context 0 does not go through the map. The default topic must also exist in the archive, as
    // the mapped topics do.
    if (n == 0) {
        const std::string topic = DefaultTopic();
        if (topic.empty() || !Contains(topic)) return std::nullopt;
        return topic;
    }
    const std::map<int, std::string> topics = ContextTopics();
    const auto it = topics.find(n);
    if (it == topics.end()) return std::nullopt;
    return it->second;
}
