/*
 * Holds the fixed allow-lists for preview HTML as function-local statics, built once on first use,
 * and answers membership questions against them. The transparent comparators let string_view
 * lookups run without building a std::string.
 */
#include "skills/markdown_preview.h"

namespace orvik_runtime::skills::markdown_preview {

using NameSet = std::set<std::string, std::less<>>;

const NameSet& TAGS() {
  static const NameSet tags = {
      "a",      "blockquote", "br",    "code",    "del",     "details", "div",   "em",
      "figcaption", "figure", "h1",    "h2",      "h3",      "h4",      "h5",    "h6",
      "hr",     "img",        "input", "kbd",     "li",      "mark",    "ol",    "p",
      "pre",    "section",    "span",  "strong",  "sub",     "summary", "sup",   "table",
      "tbody",  "td",         "th",    "thead",   "tr",      "u",       "ul"};
  return tags;
}

const std::map<std::string, NameSet, std::less<>>& TAG_ATTRS() {
  static const std::map<std::string, NameSet, std::less<>> attrs = {
      {"a", {"href", "title", "target", "data-footnote-ref", "data-footnote-backref", "data-footnote-backref-idx"}},
      {"img", {"src", "alt", "title", "width", "height"}},
      {"input", {"type", "checked", "disabled"}},
      {"section", {"data-footnotes"}},
      {"span", {"dir"}},
      {"td", {"align"}},
      {"th", {"align"}},
  };
  return attrs;
}

const NameSet& GENERIC_ATTRS() {
  static const NameSet attrs = {"class", "id", "title", "aria-label"};
  return attrs;
}

bool tag_allowed(std::string_view tag) { return TAGS().contains(tag); }

// The tag must pass first. Then any generic attribute passes; otherwise the tag's own set must
// hold it. Example: ("img","src") passes, while ("p","src") fails because p has no TAG_ATTRS
// entry.
bool attribute_allowed(std::string_view tag, std::string_view attribute) {
  if (!tag_allowed(tag)) return false;
  if (GENERIC_ATTRS().contains(attribute)) return true;
  auto it = TAG_ATTRS().find(tag);
  return it != TAG_ATTRS().end() && it->second.contains(attribute);
}

}  // namespace orvik_runtime::skills::markdown_preview
