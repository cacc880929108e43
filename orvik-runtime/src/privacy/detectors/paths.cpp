#include "privacy/detectors/paths.h"

#include "privacy/patterns.h"

namespace orvik_runtime::privacy::detectors::paths {

void detect_local_usernames(std::string_view text, std::vector<DetectorResult>& results) {
  // No name is treated as harmless, and a path need not start at a word
  // boundary: the same folders inside longer paths and URLs count too.
  for (const patterns::BoundaryPattern* re :
       {&patterns::mac_path_re(), &patterns::linux_path_re(), &patterns::windows_path_re()}) {
    re->for_each(text, [&](const patterns::BoundaryMatch& m) {
      const Span name = m.group(1);
      if (!name.matched()) return;
      DetectorResult r;
      r.rule.id = "builtin.local_username";
      r.rule.max_match_length = 64;
      r.rule.priority = 500;
      r.rule.reversible = true;
      r.rule.source = RuleSource::Builtin;
      r.rule.confidence = 90;
      r.start = name.start;
      r.end = name.end;
      r.action = ReplacementAction::Tokenize;
      r.entity = EntityType::LocalUsername;
      results.push_back(std::move(r));
    });
  }
}

}  // namespace orvik_runtime::privacy::detectors::paths
