// Translation of the pattern dialect into the syntax of the engines that run
// it (RE2 for built-in patterns, PCRE2 for organisation patterns).
//
// The dialect's \d, \s, \w and \b are Unicode-aware while both engines' are
// not (RE2) or differ in detail (PCRE2 with UCP), so they are restated with
// explicit classes from the same Unicode tables as the reference engine.
// Verbose mode (?x) is resolved here, inside classes too, because neither
// engine ignores white space in classes the same way. Syntax outside the
// dialect is refused rather than passed on, so an organisation pattern can
// never switch on an engine feature (look-around, back-references,
// possessive quantifiers, recursion, verbs, callouts) that the dialect lacks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace orvik_runtime::privacy {

enum class DialectTarget { Re2, Pcre2 };

struct TranslatedPattern {
  std::string text;
  // Re2 only: true when the pattern has a leading \b on some top-level
  // alternative; then each top-level alternative is wrapped in a capture
  // group and `alt_groups[k]` is its group number, `alt_boundary[k]` whether
  // it starts with \b.
  bool wrapped = false;
  std::vector<int> alt_groups;
  std::vector<bool> alt_boundary;
  // Re2, wrapped, when some alternative has no leading \b: the same pattern
  // with the \b alternatives made unmatchable (same group numbers). It
  // finds the matches that start where a \b alternative failed its check.
  std::string rest_text;
  // Group number in `text` of each group as written (index 0 = whole match).
  std::vector<int> user_to_engine;
};

Result<TranslatedPattern> translate_dialect(std::string_view pattern, DialectTarget target);

}  // namespace orvik_runtime::privacy
