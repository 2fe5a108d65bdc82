// The readable text of a help page and a search over the pages of a help
// file. No Qt.
#pragma once

#include <string>
#include <vector>

class ChmArchive;

// The page's title (from <title>) and the text a reader sees: tags removed,
// the content of <head>, <script> and <style> dropped, entities decoded,
// runs of white space made one blank. UTF-8 in and out.
struct PageText {
    std::string Title;
    std::string Body;
};
PageText ReadablePageText(const std::string& html);

// Lower case of UTF-8 text for matching: ASCII and the Latin-1 letters
// (Ä, Ö, Ü and the others) are folded; everything else stays.
std::string FoldCase(const std::string& text);

struct SearchHit {
    std::string Topic;  // archive name
    std::string Title;
    int Count;          // how often the words occur on the page
};

// The pages (".html" files) of the archive that hold every word of `query`
// (blank-separated, without regard to case), most occurrences first, then by
// title. An empty query finds nothing.
std::vector<SearchHit> SearchPages(const ChmArchive& archive, const std::string& query);
