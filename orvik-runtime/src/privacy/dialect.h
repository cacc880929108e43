// Restatement of a built-in pattern of the dialect in RE2 syntax, for the
// RE2 form of the regex layer (see unicode_regex.h).
//
// The dialect's \d, \s and \w are Unicode-aware while RE2's are ASCII, so
// they are restated with explicit classes from the same Unicode tables as
// the dialect's engine. Verbose mode (?x) is resolved here, inside classes
// too, because RE2 does not ignore white space in classes. Syntax that the
// restatement cannot express exactly is refused rather than passed on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace orvik_runtime::privacy {

struct TranslatedPattern {
  std::string text;
  // True when the pattern has a leading \b on some top-level
  // alternative; then each top-level alternative is wrapped in a group of
  // its own, and `alt_boundary[k]` tells whether it starts with \b.
  bool wrapped = false;
  std::vector<bool> alt_boundary;
  // When wrapped and some alternative has no leading \b: the same pattern
  // with the \b alternatives made unmatchable (same group numbers). It
  // finds the matches that start where no word boundary is.
  std::string rest_text;
  // Group number in `text` of each group as written (index 0 = whole match).
  std::vector<int> user_to_engine;
};

Result<TranslatedPattern> translate_dialect(std::string_view pattern);

}  // namespace orvik_runtime::privacy
