// Every link and picture of the compiled help files leads somewhere inside
// the file: pages, pictures and the style sheet exist, and a #fragment names
// an anchor of its page. Links that leave the file for the web or for mail
// are the desktop's business and are not followed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "help_reader/chm_archive.h"

namespace {

const std::string HelpDir = GNOLVANE_HELP_DIR;

// The content of an archive name ("/en/index.html"); nothing when missing.
using PageReader = std::function<std::optional<std::string>(const std::string& name)>;

// The targets of every href (links and the style sheet) and src (pictures).
std::vector<std::string> References(const std::string& html)
{
    static const std::regex reference(R"re(\b(?:href|src)\s*=\s*(?:"([^"]*)"|'([^']*)'))re",
                                      std::regex::icase);
    std::vector<std::string> targets;
    for (std::sregex_iterator it(html.begin(), html.end(), reference), end; it != end; ++it)
        targets.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    return targets;
}

// The names a fragment can point to: <a name="..."> and id="..." of any element.
std::set<std::string> Anchors(const std::string& html)
{
    static const std::regex named(R"re(<a\s[^>]*\bname\s*=\s*(?:"([^"]*)"|'([^']*)'))re", std::regex::icase);
    static const std::regex id(R"re(<[a-z][a-z0-9]*\s[^>]*\bid\s*=\s*(?:"([^"]*)"|'([^']*)'))re",
                               std::regex::icase);
    std::set<std::string> anchors;
    for (const std::regex* pattern : {&named, &id})
        for (std::sregex_iterator it(html.begin(), html.end(), *pattern), end; it != end; ++it)
            anchors.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    return anchors;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "http", "mailto", ... for a target that names a scheme; "" for a path.
std::string SchemeOf(const std::string& target)
{
    static const std::regex scheme(R"re(^([a-zA-Z][a-zA-Z0-9+.-]*):)re");
    std::smatch match;
    return std::regex_search(target, match, scheme) ? Lower(match[1].str()) : std::string();
}

// The archive name of `path` seen from `page`: "/en/a.html" + "../images/p.png"
// gives "/images/p.png".
std::string Resolve(const std::string& page, const std::string& path)
{
    const std::string joined = path.front() == '/' ? path : page.substr(0, page.rfind('/') + 1) + path;
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= joined.size()) {
        std::size_t end = joined.find('/', at);
        if (end == std::string::npos) end = joined.size();
        const std::string part = joined.substr(at, end - at);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    std::string name;
    for (const std::string& part : parts) name += "/" + part;
    return name;
}

// What is wrong with the references of `page`, one line each; empty when
// every one resolves.
std::vector<std::string> BrokenReferences(const std::string& page, const std::string& html, const PageReader& read)
{
    static const std::set<std::string> outside = {"http", "https", "mailto"};
    std::vector<std::string> broken;
    for (const std::string& target : References(html)) {
        const std::string scheme = SchemeOf(target);
        if (!scheme.empty()) {
            if (!outside.count(scheme)) broken.push_back(target + ": leaves the help file");
            continue;
        }
        if (target.empty()) {
            broken.push_back("an empty reference");
            continue;
        }
        const std::size_t hash = target.find('#');
        const std::string path = target.substr(0, hash);
        const std::string name = path.empty() ? page : Resolve(page, path);
        const std::optional<std::string> content = name == page ? std::optional<std::string>(html) : read(name);
        if (!content) {
            broken.push_back(target + ": " + name + " is not in the file");
            continue;
        }
        if (hash == std::string::npos) continue;
        const std::string fragment = target.substr(hash + 1);
        if (!fragment.empty() && !Anchors(*content).count(fragment))
            broken.push_back(target + ": " + name + " has no anchor " + fragment);
    }
    return broken;
}

bool IsPage(const std::string& name)
{
    return name.size() > 5 && Lower(name.substr(name.size() - 5)) == ".html";
}

class HelpLinksTest : public testing::TestWithParam<const char*> {};

TEST_P(HelpLinksTest, EveryLinkAndPictureResolvesInsideTheFile)
{
    const ChmArchive archive(HelpDir + "/" + GetParam());
    ASSERT_TRUE(archive.IsOpen()) << GetParam();
    const PageReader read = [&](const std::string& name) { return archive.Read(name); };
    int pages = 0;
    std::size_t references = 0;
    for (const std::string& name : archive.Names()) {
        if (!IsPage(name)) continue;
        ++pages;
        const std::optional<std::string> html = archive.Read(name);
        ASSERT_TRUE(html) << name;
        references += References(*html).size();
        for (const std::string& problem : BrokenReferences(name, *html, read))
            ADD_FAILURE() << GetParam() << " " << name << ": " << problem;
    }
    EXPECT_GT(pages, 0);
    // Each page has at least its style sheet; the pages are linked together.
    EXPECT_GT(references, 2u * pages);
}

INSTANTIATE_TEST_SUITE_P(AllFiles, HelpLinksTest,
                         testing::Values("Gnolvane_e.chm", "Ditrov_e.chm", "Gnolvane_d.chm", "Ditrov_d.chm"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// The checker on pages of its own, so that each kind of fault is seen to be
// caught.
TEST(HelpLinkChecker, ReportsEachKindOfBrokenReference)
{
    const std::map<std::string, std::string> files = {
        {"/help.css", "body {}"},
        {"/images/p.png", "png"},
        {"/en/b.html", R"(<p><a name="x"></a><h2 id='y'>Y</h2></p>)"},
    };
    const PageReader read = [&](const std::string& name) -> std::optional<std::string> {
        const auto found = files.find(name);
        if (found == files.end()) return std::nullopt;
        return found->second;
    };
    const std::string page = "/en/a.html";

    const std::string sound = R"(<link rel="stylesheet" type="text/css" href="../help.css">
        <h2 id="part">Part</h2><a href="b.html#x">x</a> <A HREF='b.html#y'>y</A>
        <img src="../images/p.png" width="1"> <a href="#part">up</a> <a href="b.html">b</a>
        <a href="/images/p.png">p</a> <a href="./b.html#">top of b</a>
        <a href="http://example.org/a#b">web</a> <a href="mailto:author@example.org">mail</a>)";
    EXPECT_EQ(BrokenReferences(page, sound, read), std::vector<std::string>{});

    const std::string faulty = R"(<a href="c.html">c</a> <img src="../images/q.png">
        <a href="b.html#nowhere">n</a> <a href="#gone">g</a> <a href="file:///etc/hosts">f</a>
        <a href="">e</a> <a href="../de/b.html">d</a>)";
    const std::vector<std::string> expected = {
        "c.html: /en/c.html is not in the file",
        "../images/q.png: /images/q.png is not in the file",
        "b.html#nowhere: /en/b.html has no anchor nowhere",
        "#gone: /en/a.html has no anchor gone",
        "file:///etc/hosts: leaves the help file",
        "an empty reference",
        "../de/b.html: /de/b.html is not in the file",
    };
    EXPECT_EQ(BrokenReferences(page, faulty, read), expected);
}

TEST(HelpLinkChecker, ResolvesPathsAgainstTheFolderOfThePage)
{
    const std::pair<const char*, const char*> cases[] = {
        {"b.html", "/en/b.html"},
        {"../help.css", "/help.css"},
        {"./../images/p.png", "/images/p.png"},
        {"/de/index.html", "/de/index.html"},
        {"../../help.css", "/help.css"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(Resolve("/en/a.html", path), name) << path;
}

} // namespace
