/*
 * Helpers for the lexicon tests. They turn «»-marked strings into plain text and expected byte
 * spans, build a policy with exactly the given rules, and reduce detector output to one rule's
 * sorted spans or a marked rendering for failure messages.
 */
#include "marked_text.h"

#include <algorithm>

namespace lexicon_test {

using namespace orvik_runtime::privacy;

Marked parse_marked(std::string_view marked) {
  static constexpr std::string_view kOpen = "«";
  static constexpr std::string_view kClose = "»";
  Marked m;
  // open holds the byte offset in the stripped text where the last « was seen. Marks do not nest:
  // a second « overwrites it, and » closes the span at the current text length.
  std::size_t open = 0;
  for (std::size_t i = 0; i < marked.size();) {
    if (marked.substr(i).starts_with(kOpen)) {
      open = m.text.size();
      i += kOpen.size();
    } else if (marked.substr(i).starts_with(kClose)) {
      m.spans.emplace_back(open, m.text.size());
      i += kClose.size();
    } else {
      // Other bytes are copied one at a time, so multi-byte characters pass through unchanged.
      m.text.push_back(marked[i++]);
    }
  }
  return m;
}

PrivacyPolicy enabling(std::vector<std::string> rules) {
  PrivacyPolicy p;
  p.version = "test";
  for (auto& r : rules) p.enabled_rules.insert(std::move(r));
  return p;
}

std::vector<std::pair<std::size_t, std::size_t>> spans_of(const std::vector<DetectorResult>& out,
                                                          std::string_view rule_id) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (const auto& d : out)
    if (d.rule.id == rule_id) spans.emplace_back(d.start, d.end);
  std::sort(spans.begin(), spans.end());
  return spans;
}

std::string marked_result(const std::string& text, const std::vector<DetectorResult>& out,
                          std::string_view rule_id) {
  auto spans = spans_of(out, rule_id);
  std::string s;
  for (auto [a, b] : spans) {
    // Returning a marker keeps a bad span from throwing out of substr while a failure message is
    // built.
    if (b > text.size() || a > b) return "<span out of range>";
    s += "«" + text.substr(a, b - a) + "» ";
  }
  return s;
}

}  // namespace lexicon_test
