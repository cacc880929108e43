// Test texts with the expected spans marked inline: "«" opens and "»" closes
// a span; the markers are removed from the searched text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "privacy/detectors/lexicon_scan.h"
#include "privacy/policy.h"

namespace lexicon_test {

struct Marked {
  std::string text;
  std::vector<std::pair<std::size_t, std::size_t>> spans;
};

Marked parse_marked(std::string_view marked);

// A policy whose enabled set is exactly `rules`.
orvik_runtime::privacy::PrivacyPolicy enabling(std::vector<std::string> rules);

// Spans of the detections of `rule_id`, by start then end.
std::vector<std::pair<std::size_t, std::size_t>> spans_of(
    const std::vector<orvik_runtime::privacy::DetectorResult>& out, std::string_view rule_id);

// The text with the spans of `rule_id` marked, for readable failures.
std::string marked_result(const std::string& text,
                          const std::vector<orvik_runtime::privacy::DetectorResult>& out,
                          std::string_view rule_id);

}  // namespace lexicon_test
