// Hands a web address or a "MAILTO: " address to the desktop. Replaceable,
// so tests can see the texts and make the opener fail.
#pragma once

#include <functional>
#include <string>

using LinkOpener = std::function<bool(const std::string& target)>;

// Opens the target with the desktop's program for it; false when that fails.
bool OpenLink(const std::string& target);
// Installs another opener (nullptr restores the desktop's); returns the previous.
LinkOpener SetLinkOpener(LinkOpener opener);
