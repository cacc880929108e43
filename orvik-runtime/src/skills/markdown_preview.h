// The allow-lists that a Markdown preview's HTML is cut down to. Shared with
// the desktop application, which applies them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace orvik_runtime::skills::markdown_preview {

const std::set<std::string, std::less<>>& TAGS();
const std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& TAG_ATTRS();
const std::set<std::string, std::less<>>& GENERIC_ATTRS();

// A tag survives when TAGS holds it; an attribute of a surviving tag when
// GENERIC_ATTRS or TAG_ATTRS for that tag holds it. Names compared exactly.
bool tag_allowed(std::string_view tag);
bool attribute_allowed(std::string_view tag, std::string_view attribute);

}  // namespace orvik_runtime::skills::markdown_preview
