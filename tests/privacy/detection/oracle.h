// Runs the reference engine of the pattern dialect (a small program over the
// Rust regex crate, built with the tests) on a pattern and a list of texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "privacy/unicode_regex.h"
#include "support/child.h"

namespace orvik_detection_test {

// One match: every group's span, group 0 first (unmatched groups have
// start == npos).
using OracleMatch = std::vector<orvik_runtime::privacy::Span>;

struct OracleResult {
  std::string error;                              // non-empty when the pattern is refused
  // The batch engine only: accepted by the engine although it can match a
  // part of a character; no spans are given.
  bool splits_characters = false;
  std::vector<std::vector<OracleMatch>> per_text;  // matches of each text
};

// nullopt when the oracle program is not available.
std::optional<OracleResult> run_oracle(const std::string& pattern,
                                       const std::vector<std::string>& texts);

// Empty when the oracle program is built; otherwise why not and how to
// build it.
std::string missing_oracle();

// The same engine over many patterns and texts in one run, with searches
// that resume inside a text judged with the whole text as context (the
// dialect's own rule for successive matches). Result i is pattern i's.
std::vector<OracleResult> run_dialect_oracle(const std::vector<std::string>& patterns,
                                             const std::vector<std::string>& texts);

// Empty when the batch program is built; otherwise how to build it.
std::string missing_dialect_oracle();

// The matches as text, "[s-e s-e ] ..." with "-" for a group that did not
// take part, for comparisons whose failure shows both sides.
std::string show(const std::vector<OracleMatch>& ms);

// Group 0 of every match.
std::vector<OracleMatch> whole_only(const std::vector<OracleMatch>& ms);

// Texts of Korean, English, full-width and mixed content shared by the
// comparisons.
const std::vector<std::string>& oracle_corpus();

}  // namespace orvik_detection_test
