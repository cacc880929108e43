// Small builders shared by the pseudonymisation tests.
#pragma once

#include <string>
#include <vector>

#include "privacy/policy.h"
#include "support/child.h"

namespace pseudo_test {

using namespace orvik_runtime::privacy;

inline DetectorResult detection(uint64_t start, uint64_t end, EntityType entity = EntityType::Email,
                                ReplacementAction action = ReplacementAction::Tokenize,
                                std::string rule_id = "builtin.email") {
  DetectorResult d;
  d.rule.id = std::move(rule_id);
  d.rule.max_match_length = 256;
  d.rule.priority = 500;
  d.start = start;
  d.end = end;
  d.action = action;
  d.entity = entity;
  return d;
}

inline OrgRule org_rule(std::string id, std::string pattern, bool reversible = true) {
  OrgRule r;
  r.id = std::move(id);
  r.pattern = std::move(pattern);
  r.priority = 500;
  r.max_match_length = 256;
  r.reversible = reversible;
  return r;
}

// Output of a `node -e` script with the given arguments; fails the test when
// node is missing or the script fails.
inline std::string node_eval(const std::string& script, const std::vector<std::string>& args = {}) {
  std::vector<std::string> argv = {"node", "-e", script};
  argv.insert(argv.end(), args.begin(), args.end());
  auto out = orvik_test::run(argv);
  if (out.exit_code != 0) {
    ADD_FAILURE() << "node failed: " << out.stderr_data;
  }
  return out.stdout_data;
}

// Lines of a text, without the line feeds.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace pseudo_test
