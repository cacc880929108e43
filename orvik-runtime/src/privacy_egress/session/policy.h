// The policy records of a local privacy session and their conversion into
// the runtime `PrivacyPolicy` that the detectors apply.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/json_reader.h"
#include "common/result.h"
#include "privacy/policy.h"

namespace orvik_runtime::privacy_egress::session {

// Names no rule: a policy that enables nothing built in must still name
// something, because an empty enabled set means the default rule set.
inline constexpr const char* kNoEnabledRulesSentinel = "__no_enabled_privacy_rules__";
inline constexpr uint16_t kCustomRulePriority = 500;

struct LocalPrivacyCustomRule {
  std::string id;
  std::string pattern;
  privacy::ReplacementAction action = privacy::ReplacementAction::Tokenize;
  bool reversible = false;
  uint64_t max_match_length = 0;
};

struct LocalPrivacySessionPolicy {
  std::vector<std::string> built_in_groups;
  std::map<std::string, privacy::ReplacementAction, std::less<>> built_in_group_actions;
  std::vector<LocalPrivacyCustomRule> custom_rules;
  std::optional<privacy::PrivacyMediaPolicy> media;
};

// Readers of the records (the strict reader's texts, records named
// "struct LocalPrivacySessionPolicy" and "struct LocalPrivacyCustomRule").
common::json_reader::Read<LocalPrivacySessionPolicy> read_session_policy(const common::json_reader::Value& v);
common::json_reader::Read<LocalPrivacyCustomRule> read_custom_rule(const common::json_reader::Value& v);

// Groups become enabled rule ids (with their group's action when one is
// given), custom rules become organisation rules with priority 500; only
// tokenize+reversible and redact+irreversible are accepted. Errors:
// "unsupported local privacy built-in group: {}" and
// "unsupported local privacy custom rule action/reversible combination: {}".
Result<privacy::PrivacyPolicy> session_policy_to_runtime_policy(std::string version,
                                                                LocalPrivacySessionPolicy policy,
                                                                bool allow_vision, bool allow_audio);

}  // namespace orvik_runtime::privacy_egress::session
