// The contents (.hhc) and index (.hhk) of a compiled help file: both are
// "sitemap" HTML, nested lists whose items are objects with a Name and one
// or more Local (topic) parameters. No Qt.
#pragma once

#include <string>
#include <vector>

struct SitemapEntry {
    std::string Name;
    std::vector<std::string> Topics;      // archive names ("/en/index.html")
    std::vector<SitemapEntry> Children;   // a nested list under the item
};

// The entries of a sitemap in their order and nesting. Tags and parameter
// names are matched without regard to case; HTML entities in names are
// decoded; anything that is not a sitemap object is skipped.
std::vector<SitemapEntry> ParseSitemap(const std::string& html);
