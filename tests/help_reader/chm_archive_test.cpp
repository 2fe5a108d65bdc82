// The compiled help files, read back through chmlib: default topic, context
// map, pages and their links. Also how the reader copes with files that are
// not help files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "help_reader/chm_archive.h"
#include "help/help_contexts.h"

namespace {

namespace fs = std::filesystem;

// The macro must be defined as a string when these tests are built. Archive paths are made by
// adding "/" and a file name, so it needs no slash at its end.
const std::string HelpDir = GNOLVANE_HELP_DIR;

// One row is one run of each HelpFileTest case. Name also supplies the suffix of the test name, so
// the part before its first dot must be unique and hold only letters, digits and underscores.
struct HelpFileCase {
    const char* Name;
    const char* Lang;  // folder of the pages inside the file
    const char* Title;
};

const HelpFileCase HelpFiles[] = {
    {"Gnolvane_e.chm", "en", "Gnolvane Help"},
    {"Ditrov_e.chm", "en", "Gnolvane Help"},
    {"Gnolvane_d.chm", "de", "Gnolvane-Hilfe"},
    {"Ditrov_d.chm", "de", "Gnolvane-Hilfe"},
};

struct ContextCase {
    int Context;
    const char* Page;
};

// This table is compared as a whole with the map read from the archive, so a context added to or
// removed from the help files needs the same change here. The context numbers must differ, because
// the tests put them in a map and compare its size with the number of rows.
const ContextCase ContextPages[] = {
    {IDH_PAGE_CONTROL, "pages.html"},
    {IDH_HOUR_LINE_ANGLES, "hour_lines.html"},
    {IDH_TWO_HOUR_LINES, "two_lines.html"},
    {IDH_THREE_HOUR_LINES, "three_lines.html"},
    {IDH_METHOD_EQUINOXES, "equinoxes.html"},
    {IDH_WALL_MEASURE, "wall_measure.html"},
    {IDH_DRAWING, "drawing.html"},
    {IDH_MANY_HOUR_LINES, "many_lines.html"},
    {IDH_PRECISION, "precision.html"},
    {IDH_DOCUMENTS, "documents.html"},
    {IDH_SUN_SHADOW, "sun_shadow.html"},
    {IDH_PHOTO, "photo.html"},
    {IDH_COMMAND_LINE, "command_line.html"},
};

std::string PathOf(const HelpFileCase& file)
{
    return HelpDir + "/" + file.Name;
}

std::string Topic(const HelpFileCase& file, const std::string& page)
{
    return std::string("/") + file.Lang + "/" + page;
}

// The folder part of an archive name: "/en/a.html" -> "/en/".
std::string FolderOf(const std::string& name)
{
    // Without a slash rfind gives npos, npos + 1 wraps to 0 and the folder is empty.
    return name.substr(0, name.rfind('/') + 1);
}

// "/en/../images/a.png" -> "/images/a.png"
std::string Normalise(const std::string& name)
{
    std::vector<std::string> parts;
    // Starts behind the leading slash, so a name without one would lose its first character.
    std::size_t at = 1;
    // With <= a trailing slash gives one last empty part, which is skipped below. For
    // "/en/../images/a.png" the parts run: push "en", pop it, push "images", push "a.png".
    while (at <= name.size()) {
        std::size_t end = name.find('/', at);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(at, end - at);
        if (part == "..") {
            // A ".." at the root is dropped, so "/../help.css" becomes "/help.css".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    // When no part is left the result is "" and not "/".
    std::string result;
    for (const std::string& part : parts) result += "/" + part;
    return result;
}

class HelpFileTest : public testing::TestWithParam<HelpFileCase> {};

TEST_P(HelpFileTest, DefaultTopicIsTheContentsPageOfItsLanguage)
{
    const ChmArchive archive(PathOf(GetParam()));
    ASSERT_TRUE(archive.IsOpen()) << PathOf(GetParam());
    EXPECT_EQ(archive.DefaultTopic(), Topic(GetParam(), "index.html"));
    // Context 0 has to lead to the same page as the default topic. The result is optional, and an
    // empty one compares unequal to a string, so a missing topic fails here too.
    EXPECT_EQ(archive.TopicOfContext(0), Topic(GetParam(), "index.html"));
    EXPECT_EQ(archive.Title(), GetParam().Title);
}

TEST_P(HelpFileTest, EachContextOpensThePageOfItsTab)
{
    const ChmArchive archive(PathOf(GetParam()));
    ASSERT_TRUE(archive.IsOpen());
    std::map<int, std::string> expected;
    for (const ContextCase& c : ContextPages) expected[c.Context] = Topic(GetParam(), c.Page);
    // Comparing whole maps also catches contexts that are in the file but not in the table; the
    // loop below would miss those.
    EXPECT_EQ(archive.ContextTopics(), expected);
    for (const ContextCase& c : ContextPages)
        EXPECT_EQ(archive.TopicOfContext(c.Context), Topic(GetParam(), c.Page)) << c.Context;
}

TEST_P(HelpFileTest, ContextMapIsReadThroughTheAbsoluteCompilePath)
{
    // chmcmd stores the topics with the path of the machine that compiled
    // them; the reader has to find the archive name inside it.
    const ChmArchive archive(PathOf(GetParam()));
    const std::optional<std::string> strings = archive.Read("/#STRINGS");
    ASSERT_TRUE(strings);
    const std::string topic = Topic(GetParam(), "hour_lines.html");
    const std::size_t at = strings->find(topic);
    // Both checks must stop the test: with npos or 0 the index at - 1 below would not name the
    // byte in front of the match.
    ASSERT_NE(at, std::string::npos);
    ASSERT_GT(at, 0u);
    // Strings in this table end with a zero byte. Any other byte in front of the match means the
    // stored string began earlier: in "/build/en/hour_lines.html" the match starts at "/en" and
    // the byte before it is "d".
    EXPECT_NE((*strings)[at - 1], '\0') << "stored path is not longer than the topic";
}

TEST_P(HelpFileTest, TopicsAreHtmlPagesOfTheFilesLanguage)
{
    const ChmArchive archive(PathOf(GetParam()));
    // The contents page has no row in ContextPages, so it is added by hand.
    std::vector<std::string> topics{Topic(GetParam(), "index.html")};
    for (const ContextCase& c : ContextPages) topics.push_back(Topic(GetParam(), c.Page));
    const std::string lang = std::string("<html lang=\"") + GetParam().Lang + "\">";
    for (const std::string& topic : topics) {
        const std::optional<std::string> page = archive.Read(topic);
        ASSERT_TRUE(page) << topic;
        EXPECT_NE(page->find(lang), std::string::npos) << topic;
        EXPECT_NE(page->find("<title>"), std::string::npos) << topic;
        // The tag is matched character by character, so another order of attributes or other
        // spacing in the pages fails here.
        EXPECT_NE(page->find("<link rel=\"stylesheet\" type=\"text/css\" href=\"../help.css\">"),
                  std::string::npos)
            << topic;
    }
}

TEST_P(HelpFileTest, DefaultTopicLinksToTheTopicOfEveryContext)
{
    const ChmArchive archive(PathOf(GetParam()));
    const std::optional<std::string> index = archive.Read(Topic(GetParam(), "index.html"));
    ASSERT_TRUE(index);
    for (const ContextCase& c : ContextPages)
        EXPECT_NE(index->find(std::string("href=\"") + c.Page + "\""), std::string::npos) << c.Page;
}

TEST_P(HelpFileTest, EveryLinkAndPictureOfEveryPageIsInTheFile)
{
    const ChmArchive archive(PathOf(GetParam()));
    // The delimiter "re" is needed because the pattern itself contains )" and would otherwise end
    // the raw string early. Group 2 is the target. Only lower-case attributes with double quotes
    // are seen.
    const std::regex reference(R"re((href|src)="([^"]*)")re");
    int pages = 0, references = 0;
    for (const std::string& name : archive.Names()) {
        // The size test comes first because size() - 5 would wrap for shorter names and substr
        // would throw.
        if (name.size() < 5 || name.substr(name.size() - 5) != ".html") continue;
        ++pages;
        const std::optional<std::string> page = archive.Read(name);
        ASSERT_TRUE(page) << name;
        for (std::sregex_iterator it(page->begin(), page->end(), reference), end; it != end; ++it) {
            const std::string target = (*it)[2];
            // A colon is taken as the sign of a scheme such as "http:". These two checks end the
            // test at the first hit, since such a target could not be looked up as an archive
            // name.
            ASSERT_EQ(target.find(':'), std::string::npos) << name << " leaves the file: " << target;
            ASSERT_EQ(target.find('#'), std::string::npos) << name << ": " << target;
            ++references;
            // On "/en/a.html" the target "../images/p.png" is joined to "/en/../images/p.png" and
            // looked up as "/images/p.png".
            EXPECT_TRUE(archive.Contains(Normalise(FolderOf(name) + target)))
                << name << " refers to missing " << target;
        }
    }
    // The counts keep the test from passing when the loop finds nothing. Adding a page means
    // changing this number and the one in EnglishAndGermanCoverTheSameTopics.
    EXPECT_EQ(pages, 20);
    EXPECT_GT(references, 18 * 2);
}

TEST_P(HelpFileTest, PicturesArePng)
{
    const ChmArchive archive(PathOf(GetParam()));
    int pictures = 0;
    for (const std::string& name : archive.Names()) {
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        if (name.rfind("/images/", 0) != 0) continue;
        const std::optional<std::string> data = archive.Read(name);
        ASSERT_TRUE(data) << name;
        // The eight bytes of the PNG signature. Shorter data gives a shorter substr, which is
        // unequal and does not throw.
        EXPECT_EQ(data->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
        ++pictures;
    }
    EXPECT_EQ(pictures, 13);
}

INSTANTIATE_TEST_SUITE_P(AllFiles, HelpFileTest, testing::ValuesIn(HelpFiles),
                         [](const testing::TestParamInfo<HelpFileCase>& info) {
                             // "Gnolvane_e.chm" becomes "Gnolvane_e"; a dot is not allowed in a
                             // test name.
                             std::string name = info.param.Name;
                             return name.substr(0, name.find('.'));
                         });

TEST(HelpFilePairs, BothNamesOfALanguageHoldTheSamePages)
{
    for (const auto& [first, second] : {std::pair{"Gnolvane_e.chm", "Ditrov_e.chm"},
                                        std::pair{"Gnolvane_d.chm", "Ditrov_d.chm"}}) {
        const ChmArchive a(HelpDir + "/" + first), b(HelpDir + "/" + second);
        const std::vector<std::string> names = a.Names();
        // The vectors are compared in order, so both files must also list their names in the same
        // sequence.
        ASSERT_EQ(names, b.Names()) << first;
        for (const std::string& name : names) {
            // Names starting with "/#" or "/$" are internal tables of the format. They must exist
            // in both files, but their contents are not compared.
            if (name.rfind("/#", 0) != 0 && name.rfind("/$", 0) != 0) {
                EXPECT_EQ(a.Read(name), b.Read(name)) << first << " " << name;
            }
        }
    }
}

TEST(HelpFilePairs, EnglishAndGermanCoverTheSameTopics)
{
    const ChmArchive english(HelpDir + "/Gnolvane_e.chm"), german(HelpDir + "/Gnolvane_d.chm");
    std::set<std::string> englishPages, germanPages;
    // Cutting the four characters of "/en/" leaves names that can be compared across languages:
    // "/en/photo.html" and "/de/photo.html" both give "photo.html".
    for (const std::string& name : english.Names())
        if (name.rfind("/en/", 0) == 0) englishPages.insert(name.substr(4));
    for (const std::string& name : german.Names())
        if (name.rfind("/de/", 0) == 0) germanPages.insert(name.substr(4));
    EXPECT_EQ(englishPages, germanPages);
    // Everything under the language folder counts here, not just names ending in ".html".
    EXPECT_EQ(englishPages.size(), 20u);
}

// Files that are not help files: the reader stays closed or finds nothing,
// and never crashes.
class DamagedFileTest : public testing::Test {
protected:
    // The seed and the address of the fixture go into the folder name, so fixtures alive together
    // in one process do not share a folder.
    void SetUp() override
    {
        Folder = fs::temp_directory_path() /
                 ("gnolvane_chm_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    std::string Write(const std::string& name, const std::string& data)
    {
        const fs::path path = Folder / name;
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the file is complete before its path is returned. Binary mode keeps line ends and zero
        // bytes as they are.
        std::ofstream(path, std::ios::binary) << data;
        return path.string();
    }

    fs::path Folder;
};

std::string RealHelpFileBytes()
{
    // A file that cannot be opened gives an empty string; the caller has to check the size.
    std::ifstream in(HelpDir + "/Gnolvane_e.chm", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(DamagedFileTest, NonHelpFilesGiveNoTopics)
{
    // The fixed seed gives the same garbage in every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string garbage(4096, '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    const std::string real = RealHelpFileBytes();
    // Makes sure that the cuts below, at 120 and 9000 bytes and one byte before the end, really
    // shorten the file.
    ASSERT_GT(real.size(), 20000u);

    struct Case {
        const char* What;
        std::string Path;
    };
    // chmlib itself opens a help file that was cut short and then hands out
    // undefined bytes for the missing parts.
    const Case cases[] = {
        {"missing", (Folder / "missing.chm").string()},
        {"folder", Folder.string()},
        {"empty", Write("empty.chm", "")},
        {"text", Write("text.chm", "This is not a help file.\n")},
        {"garbage", Write("garbage.chm", garbage)},
        {"header only", Write("header.chm", real.substr(0, 120))},
        {"cut after the directory", Write("cut.chm", real.substr(0, 9000))},
        {"last byte missing", Write("short.chm", real.substr(0, real.size() - 1))},
    };
    for (const Case& c : cases) {
        const ChmArchive archive(c.Path);
        EXPECT_FALSE(archive.IsOpen()) << c.What;
        EXPECT_TRUE(archive.Names().empty()) << c.What;
        EXPECT_FALSE(archive.Read("/#SYSTEM")) << c.What;
        EXPECT_FALSE(archive.Read("/en/hour_lines.html")) << c.What;
        EXPECT_EQ(archive.DefaultTopic(), "") << c.What;
        EXPECT_TRUE(archive.ContextTopics().empty()) << c.What;
        // Even context 0, which opens the default page of a real file, gives nothing here.
        EXPECT_FALSE(archive.TopicOfContext(0)) << c.What;
    }
    // The complete copy is fine, so the cases above fail for what is missing.
    const ChmArchive copy(Write("copy.chm", real));
    EXPECT_TRUE(copy.IsOpen());
    EXPECT_EQ(copy.ContextTopics().size(), std::size(ContextPages));
}

TEST(ChmArchiveTest, UnknownNamesAndContextsAreNotFound)
{
    const ChmArchive archive(HelpDir + "/Gnolvane_e.chm");
    ASSERT_TRUE(archive.IsOpen());
    // None of these numbers may be used for a context in help_contexts.h, or this test fails.
    for (int n : {-1, 1, 4, 99, 1000})
        EXPECT_FALSE(archive.TopicOfContext(n)) << n;
    EXPECT_FALSE(archive.Contains("/en/missing.html"));
    EXPECT_FALSE(archive.Read("/de/index.html"));
    EXPECT_TRUE(archive.Contains("en/index.html"));  // the leading "/" is added
}

TEST(ArchiveNameTest, AddsTheLeadingSlashAndTurnsBackslashes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"en/index.html", "/en/index.html"},
        {"/en/index.html", "/en/index.html"},
        {"en\\index.html", "/en/index.html"},
        {"", "/"},
    };
    // The empty name shows that the slash is added even when nothing follows it.
    for (const auto& [in, out] : cases) EXPECT_EQ(ArchiveName(in), out) << in;
}

} // namespace
