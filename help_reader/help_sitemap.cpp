/*
 * Turns sitemap HTML into a tree of entries in one pass over the tags; text between tags is
 * ignored. ParseSitemap collects the parameters of one sitemap object at a time and hands it to
 * SitemapBuilder when the object closes. The builder decides from the list tags seen so far where
 * the entry belongs. Values are decoded by ReadablePageText, and topics are then brought into
 * archive form by ArchiveName.
 */
#include "help_reader/help_sitemap.h"

#include "help_reader/chm_archive.h"
#include "help_reader/help_text.h"

#include <cctype>

namespace {

std::string Lower(std::string text)
{
    // The cast is needed because tolower is undefined for negative values, which UTF-8 bytes can
    // have as plain char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The value of attribute `name` in a tag's text ("<param name=... value=...>").
std::string Attribute(const std::string& tag, const std::string& name)
{
    // The search runs on the lower-case copy, so `name` must be given in lower case. Values are
    // cut from the original tag to keep their case; positions agree because Lower keeps the
    // length.
    const std::string lower = Lower(tag);
    std::size_t at = 0;
    while ((at = lower.find(name, at)) != std::string::npos) {
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(lower[at - 1]));
        std::size_t next = at + name.size();
        while (next < lower.size() && std::isspace(static_cast<unsigned char>(lower[next])))
            ++next;
        // Only a whole word followed by "=" counts. Looking for "name" in <param filename="a"
        // name="b"> passes over the first match, which follows an "e", and returns b.
        if (!starts || next >= lower.size() || lower[next] != '=') {
            at = next;
            continue;
        }
        ++next;
        while (next < tag.size() && std::isspace(static_cast<unsigned char>(tag[next])))
            ++next;
        if (next >= tag.size())
            return {};
        const char quote = tag[next];
        if (quote == '"' || quote == '\'') {
            const std::size_t end = tag.find(quote, next + 1);
            return tag.substr(next + 1, end == std::string::npos ? std::string::npos : end - next - 1);
        }
        std::size_t end = next;
        // An unquoted value ends at white space or at the end of the tag.
        while (end < tag.size() && !std::isspace(static_cast<unsigned char>(tag[end])) && tag[end] != '>')
            ++end;
        return tag.substr(next, end - next);
    }
    return {};
}

// Builds the tree while walking the tags: <ul> opens a level below the last
// item, </ul> closes it, an object adds an item at the current level.
class SitemapBuilder {
public:
    void OpenList()
    {
        std::vector<SitemapEntry>* level = levels_.back();
        // A list right after an item nests under it; a list with no item
        // before it (the outermost) stays on the same level.
        levels_.push_back(level->empty() || !lastWasItem_ ? level : &level->back().Children);
        lastWasItem_ = false;
    }
    void CloseList()
    {
        // The root level is never removed, so surplus </ul> tags do no harm and levels_.back()
        // stays valid.
        if (levels_.size() > 1)
            levels_.pop_back();
        lastWasItem_ = false;
    }
    void Add(SitemapEntry entry)
    {
        levels_.back()->push_back(std::move(entry));
        lastWasItem_ = true;
    }
    std::vector<SitemapEntry> Take() { return std::move(root_); }

private:
    std::vector<SitemapEntry> root_;
    // Pointers into the tree, innermost level last. They stay valid because only the last level
    // grows: a nested level is popped before its parent can get another item and move its entries.
    std::vector<std::vector<SitemapEntry>*> levels_{&root_};
    // Set only directly after an item. For A, <ul>, B, </ul>, C the list opens below A and takes
    // B, while C lands beside A.
    bool lastWasItem_ = false;
};

} // namespace

std::vector<SitemapEntry> ParseSitemap(const std::string& html)
{
    SitemapBuilder builder;
    SitemapEntry object;
    bool inObject = false;
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string::npos) {
        const std::size_t end = html.find('>', at);
        // An unfinished tag ends the parse; entries added before it are kept.
        if (end == std::string::npos)
            break;
        const std::string tag = html.substr(at, end - at + 1);
        at = end + 1;
        const std::string lower = Lower(tag);
        // The character after the name must not be a letter or digit, so "ul" matches <ul> and <ul
        // class="x"> but not <ulx>.
        const auto is = [&](const char* name) {
            const std::string start = std::string("<") + name;
            return lower.compare(0, start.size(), start) == 0 &&
                   (lower.size() == start.size() || !std::isalnum(static_cast<unsigned char>(lower[start.size()])));
        };
        if (is("ul")) {
            builder.OpenList();
        } else if (is("/ul")) {
            builder.CloseList();
        } else if (is("object") && Lower(Attribute(tag, "type")) == "text/sitemap") {
            // Starts clean, since the previous object may have been moved from or left without a
            // closing tag.
            object = {};
            inObject = true;
        } else if (is("param") && inObject) {
            const std::string name = Lower(Attribute(tag, "name"));
            // Used here to decode entities; it also trims the value and joins runs of white space.
            const std::string value = ReadablePageText(Attribute(tag, "value")).Body;
            // The first non-empty name stays, while each non-empty local adds a topic.
            if (name == "name" && object.Name.empty())
                object.Name = value;
            else if (name == "local" && !value.empty())
                object.Topics.push_back(ArchiveName(value));
        } else if (is("/object") && inObject) {
            inObject = false;
            // An object without a name is dropped together with its topics.
            if (!object.Name.empty())
                builder.Add(std::move(object));
        }
    }
    return builder.Take();
}
