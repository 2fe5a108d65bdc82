// The contents tree, the index and the search of the help window, read from
// the compiled help files: on small pages made here for each rule, and on
// the program's own files in both languages.
#include "help_reader/chm_archive.h"
#include "help_reader/help_sitemap.h"
#include "help_reader/help_text.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

// Checks the help readers in two stages. Literal strings first pin down how ParseSitemap,
// ReadablePageText and FoldCase treat nesting, damaged input, entities and letter case. The
// parameterised tests then open each archive listed in Files, parse its contents and index with
// the same ParseSitemap, and compare the topics with the archive's own names. The search test
// takes its expected page from the table and first confirms it with PagesWithWord, which does not
// go through SearchPages.
const std::string HelpDir = GNOLVANE_HELP_DIR;

TEST(ParseSitemap, NestsItemsUnderTheItemBeforeTheirList)
{
    // Tags and attributes vary in case, LI is never closed, and a nested UL follows its item
    // instead of standing inside it. The "text/site properties" object must yield no entry, which
    // is why only two top entries are expected.
    const std::string hhc = R"(<HTML><BODY><ul>
  <LI><OBJECT type="text/sitemap"><param name="Name" value="Top &amp; more"><param name="Local" value="en/index.html"></OBJECT>
  <UL>
    <LI><object TYPE="text/sitemap"><PARAM NAME="name" VALUE="First"><param name="Local" value="en/a.html"></object>
    <LI><OBJECT type="text/sitemap"><param name="Name" value="Second"><param name="Local" value="en/b.html">
        <param name="Local" value="en/c.html"></OBJECT>
    <UL><LI><OBJECT type="text/sitemap"><param name="Name" value="Deep"><param name="Local" value="en/d.html"></OBJECT></UL>
  </UL>
  <LI><OBJECT type="text/site properties"><param name="Window Styles" value="0x800025"></OBJECT>
  <LI><OBJECT type="text/sitemap"><param name="Name" value="Last"><param name="Local" value="en/e.html"></OBJECT>
</ul></BODY></HTML>)";
    const std::vector<SitemapEntry> entries = ParseSitemap(hhc);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name, "Top & more");
    EXPECT_EQ(entries[0].Topics, std::vector<std::string>{"/en/index.html"});
    ASSERT_EQ(entries[0].Children.size(), 2u);
    EXPECT_EQ(entries[0].Children[0].Name, "First");
    // Both Local values of one object are kept, in their order, and each gains a leading slash:
    // "en/b.html" becomes "/en/b.html", the form the archive's names have.
    EXPECT_EQ(entries[0].Children[1].Topics, (std::vector<std::string>{"/en/b.html", "/en/c.html"}));
    ASSERT_EQ(entries[0].Children[1].Children.size(), 1u);
    EXPECT_EQ(entries[0].Children[1].Children[0].Name, "Deep");
    EXPECT_EQ(entries[1].Name, "Last");
    EXPECT_TRUE(entries[1].Children.empty());
}

TEST(ParseSitemap, BrokenInputGivesWhatCanBeRead)
{
    EXPECT_TRUE(ParseSitemap("").empty());
    // The text ends inside a param tag, before the object is closed, so no half-read entry may
    // appear.
    EXPECT_TRUE(ParseSitemap("<ul><li><object type=\"text/sitemap\"><param name=\"Name\"").empty());
    EXPECT_TRUE(ParseSitemap("</ul></ul><ul>").empty());
    // An object without any surrounding list still counts as a top entry, and attribute values may
    // be unquoted or in single quotes.
    const auto entries = ParseSitemap("<object type='text/sitemap'><param name=Name value=Plain></object>");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "Plain");
}

TEST(ReadablePageText, TitleBodyEntitiesAndHiddenParts)
{
    const PageText page = ReadablePageText(
        "<html><head><title>Die  Wand&nbsp;&amp; ihre Abweichung</title><style>p { color: red }</style></head>"
        "<body><h1>Wand</h1><p>47,25&deg; &minus;26&#176;, &#x2212;1</p><table><tr><td>a</td><td>b</td></tr>"
        "</table><script>var x = 1;</script><p>&unknown; &amp</p></body></html>");
    EXPECT_EQ(page.Title, "Die Wand & ihre Abweichung");
    // Runs of blanks and &nbsp; become one space, and table cells are kept apart by one. An
    // unknown entity and an &amp without its semicolon stay as written. The literals are split
    // after \x92 because a hex escape would otherwise swallow the digits that follow.
    EXPECT_EQ(page.Body, "Wand 47,25\xC2\xB0 \xE2\x88\x92" "26\xC2\xB0, \xE2\x88\x92" "1 a b &unknown; &amp");
}

TEST(FoldCase, LatinLettersAndUmlauts)
{
    // The multiplication sign \xC3\x97 lies among the capital letters of its block but is no
    // letter; shifting it by 0x20 like them would turn it into the division sign \xC3\xB7. The
    // sharp s stays a single letter.
    EXPECT_EQ(FoldCase("Wand \xC3\x84NDERT \xC3\x96L \xC3\x9C" "BER Stra\xC3\x9F" "e \xC3\x97"),
              "wand \xC3\xA4ndert \xC3\xB6l \xC3\xBC" "ber stra\xC3\x9F" "e \xC3\x97");
}

// Expectations tied to the wording of the help pages: rewording an index keyword, or using the
// rare word on a second page, means changing the row in Files.
struct LanguageFile {
    const char* File;
    const char* Folder;
    const char* IndexWord;   // a keyword of the index
    const char* IndexPage;   // the page it leads to
    const char* RareWord;    // a word on one page only
    const char* RarePage;
};

const LanguageFile Files[] = {
    {"Gnolvane_e.chm", "/en/", "Copying the table", "/en/hour_lines.html", "triangle", "/en/making_a_dial.html"},
    {"Gnolvane_d.chm", "/de/", "Kopieren der Tabelle", "/de/hour_lines.html", "Dreieck", "/de/making_a_dial.html"},
};

class HelpFileNavigation : public ::testing::TestWithParam<LanguageFile> {};

// Walks the tree depth first; the set merges a page listed under several entries.
void CollectTopics(const std::vector<SitemapEntry>& entries, std::set<std::string>& topics)
{
    for (const SitemapEntry& entry : entries) {
        topics.insert(entry.Topics.begin(), entry.Topics.end());
        CollectTopics(entry.Children, topics);
    }
}

TEST_P(HelpFileNavigation, ContentsHoldEveryPageOfTheFile)
{
    const ChmArchive archive(HelpDir + "/" + GetParam().File);
    ASSERT_TRUE(archive.IsOpen());
    const std::optional<std::string> hhc = archive.Read(archive.ContentsFile());
    ASSERT_TRUE(hhc.has_value()) << archive.ContentsFile();
    const std::vector<SitemapEntry> contents = ParseSitemap(*hhc);
    ASSERT_EQ(contents.size(), 1u) << "one book holds the pages";
    EXPECT_EQ(contents[0].Topics, std::vector<std::string>{archive.DefaultTopic()});
    std::set<std::string> listed;
    CollectTopics(contents, listed);
    std::set<std::string> pages;
    for (const std::string& name : archive.Names())
        if (name.size() > 5 && name.substr(name.size() - 5) == ".html")
            pages.insert(name);
    // Equality works both ways: a page missing from the contents fails, and so does an entry
    // naming a page the archive lacks.
    EXPECT_EQ(listed, pages);
}

TEST_P(HelpFileNavigation, IndexFindsItsKeyword)
{
    const ChmArchive archive(HelpDir + "/" + GetParam().File);
    const std::optional<std::string> hhk = archive.Read(archive.IndexFile());
    ASSERT_TRUE(hhk.has_value()) << archive.IndexFile();
    const std::vector<SitemapEntry> index = ParseSitemap(*hhk);
    ASSERT_GT(index.size(), 10u);
    bool found = false;
    for (const SitemapEntry& entry : index) {
        for (const std::string& topic : entry.Topics)
            EXPECT_TRUE(archive.Contains(topic)) << entry.Name << " -> " << topic;
        if (entry.Name == GetParam().IndexWord) {
            found = true;
            EXPECT_EQ(entry.Topics.at(0), GetParam().IndexPage);
        }
    }
    // Without this flag a missing keyword would pass unnoticed, since the page comparison runs
    // only on a match.
    EXPECT_TRUE(found) << GetParam().IndexWord;
}

// The pages whose text, read by a crude reading of its own (tags cut by a
// pattern), holds the word; for checking the search on words of one page.
std::set<std::string> PagesWithWord(const ChmArchive& archive, const std::string& word)
{
    std::set<std::string> pages;
    const std::regex tags("<[^>]*>");
    for (const std::string& name : archive.Names()) {
        if (name.size() < 5 || name.substr(name.size() - 5) != ".html")
            continue;
        // A space in place of each tag keeps the words of neighbouring elements from running
        // together. Entities stay undecoded, so the rare words should be plain letters.
        const std::string text = std::regex_replace(*archive.Read(name), tags, " ");
        if (FoldCase(text).find(FoldCase(word)) != std::string::npos)
            pages.insert(name);
    }
    return pages;
}

TEST_P(HelpFileNavigation, SearchFindsAWordOfOnePageWhateverItsCase)
{
    const ChmArchive archive(HelpDir + "/" + GetParam().File);
    // Guards the premise of the test: if the word has spread to another page, this fails before
    // the search is blamed.
    ASSERT_EQ(PagesWithWord(archive, GetParam().RareWord), std::set<std::string>{GetParam().RarePage});
    // "Dreieck" is also searched as "dreieck"; "triangle" is already folded, so its two queries
    // are the same.
    for (const std::string& query : {std::string(GetParam().RareWord), FoldCase(GetParam().RareWord)}) {
        const std::vector<SearchHit> hits = SearchPages(archive, query);
        ASSERT_EQ(hits.size(), 1u) << query;
        EXPECT_EQ(hits[0].Topic, GetParam().RarePage);
        EXPECT_FALSE(hits[0].Title.empty());
    }
    // Every word must be on the page; nonsense finds nothing, nor does nothing.
    EXPECT_TRUE(SearchPages(archive, std::string(GetParam().RareWord) + " qqqxxzz").empty());
    EXPECT_TRUE(SearchPages(archive, "   ").empty());
    EXPECT_GT(SearchPages(archive, "S").size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpFileNavigation, ::testing::ValuesIn(Files),
                         [](const ::testing::TestParamInfo<LanguageFile>& info) {
                             // The second character of Folder decides: "/en/" gives "English",
                             // anything else "German". Test names must be unique within a suite,
                             // so a third language needs its own case here.
                             return std::string(info.param.Folder[1] == 'e' ? "English" : "German");
                         });

} // namespace
