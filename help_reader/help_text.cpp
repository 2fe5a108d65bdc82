/*
 * Reduces help pages to plain text and searches that text for words. ReadablePageText walks the
 * HTML once, sending the text between tags to the title, to the body or nowhere, with entities
 * decoded on the way. SearchPages reads each ".html" page of an archive, folds page and query
 * alike with FoldCase, and compares bytes. No index is kept: each search reads and converts the
 * pages again.
 */
#include "help_reader/help_text.h"

#include "help_reader/chm_archive.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace {

// 0xE4 takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x24 give C3 A4. Codes from 0x110000 up lie
// outside Unicode and give an empty string.
std::string Utf8(unsigned long code)
{
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x110000) {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// The named entities the help pages use, and those of the Latin-1 letters.
const std::map<std::string, unsigned long>& NamedEntities()
{
    // Built once on first use. The keys are case-sensitive because "auml" and "Auml" are different
    // letters.
    static const std::map<std::string, unsigned long> entities = {
        {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},
        {"nbsp", 0xA0},    {"deg", 0xB0},     {"plusmn", 0xB1},  {"sup2", 0xB2},    {"acute", 0xB4},
        {"middot", 0xB7},  {"times", 0xD7},   {"minus", 0x2212}, {"ndash", 0x2013}, {"mdash", 0x2014},
        {"hellip", 0x2026}, {"rsaquo", 0x203A}, {"lsaquo", 0x2039}, {"ldquo", 0x201C}, {"rdquo", 0x201D},
        {"bdquo", 0x201E}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"sbquo", 0x201A}, {"radic", 0x221A},
        {"rarr", 0x2192},  {"larr", 0x2190},  {"auml", 0xE4},    {"ouml", 0xF6},    {"uuml", 0xFC},
        {"Auml", 0xC4},    {"Ouml", 0xD6},    {"Uuml", 0xDC},    {"szlig", 0xDF},   {"eacute", 0xE9},
    };
    return entities;
}

// Decodes the entity at text[at] ("&...;"); false when it is none.
bool DecodeEntity(const std::string& text, std::size_t& at, std::string& out)
{
    // `at` and `out` change only on success, so after false the caller can copy the "&" as
    // ordinary text. The distance limit keeps a stray "&" from pairing with a distant semicolon,
    // and leaves at most eight digits, which stoul can hold.
    const std::size_t end = text.find(';', at);
    if (end == std::string::npos || end - at > 10)
        return false;
    const std::string name = text.substr(at + 1, end - at - 1);
    unsigned long code = 0;
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string digits = name.substr(hex ? 2 : 1);
        // stoul alone would accept a sign or stop at the first wrong character, and would throw
        // when there are no digits.
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [hex](unsigned char c) {
                return hex ? std::isxdigit(c) : std::isdigit(c);
            }))
            return false;
        code = std::stoul(digits, nullptr, hex ? 16 : 10);
    } else {
        const auto found = NamedEntities().find(name);
        if (found == NamedEntities().end())
            return false;
        code = found->second;
    }
    // A non-breaking space becomes a plain blank, the only character Trimmed removes.
    out += Utf8(code == 0xA0 ? ' ' : code);
    at = end + 1;
    return true;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The lower-case name with its slash: "</Title>" gives "/title". A tag such as "<!--" gives an
// empty name.
std::string TagName(const std::string& tag)
{
    std::size_t at = 1;
    std::string name;
    if (at < tag.size() && tag[at] == '/')
        name += tag[at++];
    while (at < tag.size() && std::isalnum(static_cast<unsigned char>(tag[at])))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[at++])));
    return name;
}

// Text with entities decoded and white space made single blanks.
void AppendText(const std::string& raw, std::string& out)
{
    for (std::size_t at = 0; at < raw.size();) {
        const char c = raw[at];
        if (c == '&' && DecodeEntity(raw, at, out))
            continue;
        if (std::isspace(static_cast<unsigned char>(c))) {
            // `out` still holds the text of earlier calls, so blanks are also merged across tags,
            // and none is put at the start.
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
        ++at;
    }
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // A character other than a blank exists at this point, so the second search cannot fail. For "
    // ab " first is 2, the last is 3 and the length 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int Occurrences(const std::string& text, const std::string& word)
{
    int count = 0;
    // Matches do not overlap: "aa" occurs twice in "aaaa". `word` must not be empty, or the
    // position would never advance; the stream extraction in SearchPages yields no empty words.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++count;
    return count;
}

} // namespace

PageText ReadablePageText(const std::string& html)
{
    PageText page;
    std::string skipUntil;  // the closing tag of a part that is not read
    bool inTitle = false;
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t open = html.find('<', at);
        const std::string raw = html.substr(at, open == std::string::npos ? std::string::npos : open - at);
        // The title is tested first because it normally stands inside <head>, whose text is being
        // skipped.
        if (inTitle)
            AppendText(raw, page.Title);
        else if (skipUntil.empty())
            AppendText(raw, page.Body);
        if (open == std::string::npos)
            break;
        const std::size_t close = html.find('>', open);
        // A tag without an end stops the reading; the text gathered so far is still returned.
        if (close == std::string::npos)
            break;
        const std::string name = TagName(html.substr(open, close - open + 1));
        at = close + 1;
        // While a part is skipped, only its own closing tag ends the skipping, so a </script>
        // inside <head> does not. The title tags are handled regardless of that.
        if (name == "title")
            inTitle = true;
        else if (name == "/title")
            inTitle = false;
        else if (skipUntil.empty() && (name == "head" || name == "script" || name == "style"))
            skipUntil = "/" + name;
        else if (name == skipUntil)
            skipUntil.clear();
        else if (skipUntil.empty() && !page.Body.empty() && page.Body.back() != ' ')
            page.Body += ' ';  // a tag parts words ("<td>a</td><td>b</td>")
    }
    page.Title = Trimmed(page.Title);
    page.Body = Trimmed(page.Body);
    return page;
}

std::string FoldCase(const std::string& text)
{
    std::string folded;
    folded.reserve(text.size());
    // Each byte yields one byte, so the length stays the same. "Ä" is C3 84 and becomes C3 A4,
    // that is "ä". A C3 at the very end has no second byte and is copied as it is.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            folded += static_cast<char>(std::tolower(c));
        } else if (c == 0xC3 && at + 1 < text.size()) {
            // U+00C0 .. U+00DE (but the multiplication sign) become U+00E0 .. U+00FE.
            unsigned char next = static_cast<unsigned char>(text[at + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                next = static_cast<unsigned char>(next + 0x20);
            folded += static_cast<char>(c);
            folded += static_cast<char>(next);
            ++at;
        } else {
            folded += static_cast<char>(c);
        }
    }
    return folded;
}

std::vector<SearchHit> SearchPages(const ChmArchive& archive, const std::string& query)
{
    std::vector<std::string> words;
    // The query is folded just as the page text is below; without that, capitals in it would never
    // match.
    std::istringstream split(FoldCase(query));
    for (std::string word; split >> word;)
        words.push_back(word);
    std::vector<SearchHit> hits;
    if (words.empty())
        return hits;
    // The names are collected in full first, so a Read that closes and reopens the archive does
    // not disturb this loop.
    for (const std::string& name : archive.Names()) {
        // The length test must come first: for a shorter name, size() - 5 would wrap around and
        // substr would throw.
        if (Lower(name).size() < 5 || Lower(name).substr(name.size() - 5) != ".html")
            continue;
        const std::optional<std::string> html = archive.Read(name);
        if (!html)
            continue;
        const PageText page = ReadablePageText(*html);
        // Title words count as well. The blank keeps the last word of the title apart from the
        // first of the body.
        const std::string text = FoldCase(page.Title + " " + page.Body);
        int count = 0;
        bool all = true;
        for (const std::string& word : words) {
            // Words also match inside longer ones: "sun" is found in "sundial".
            const int found = Occurrences(text, word);
            all = all && found > 0;
            count += found;
        }
        // With "sun" found three times and "dial" twice the count is 5; if either is absent the
        // page is left out, however often the other occurs.
        if (all)
            hits.push_back({name, page.Title.empty() ? name : page.Title, count});
    }
    // Titles are compared byte by byte, not by the rules of a language. Hits equal in both count
    // and title have no fixed order.
    std::sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
        return a.Count != b.Count ? a.Count > b.Count : a.Title < b.Title;
    });
    return hits;
}
