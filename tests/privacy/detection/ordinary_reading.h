// What the ordinary rules of the numeric detectors find in a text, read
// independently of the detectors' code: their patterns, run by the reference
// engine of the pattern dialect (tests/privacy/oracle), and their checks,
// written out here in a few lines each. No look inside a rejected match, no
// glued number, no counting noun: the plain rules, resolved as the pipeline
// resolves overlaps. It is the oracle of the differential properties: what
// the look inside adds must only add to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "privacy/unicode_regex.h"

namespace ordinary_reading {

struct Reading {
  std::string rule;  // "builtin.phone", "builtin.credit_card", ...
  orvik_runtime::privacy::Span span;
};

// The detections that the ordinary rules keep in each text (telephone
// numbers, cards, resident, foreigner and business numbers, accounts), in
// the order of their starts. The texts hold no look-alike characters (they
// are normalised first). Runs the reference engine once for all texts.
std::vector<std::vector<Reading>> read_all(const std::vector<std::string>& texts);

// True when one of `found` covers [start, end) whole.
bool covers(const std::vector<Reading>& found, std::size_t start, std::size_t end);

}  // namespace ordinary_reading
