/*
 * Strictly reads the session policy JSON (built-in groups, optional per-group actions, custom
 * rules, optional media flags) and converts it into a privacy::PrivacyPolicy. Built-in groups are
 * expanded into rule ids through privacy::rule_ids_for_group, and each id takes the group's action
 * when one is given. Custom rules become org rules at kCustomRulePriority. The readers fill plain
 * structs and stop at the first problem with the reader's error. The conversion fails on an
 * unknown group or an unsupported action/reversible pair.
 */
#include "privacy_egress/session/policy.h"

#include <nlohmann/json.hpp>

namespace orvik_runtime::privacy_egress::session {

namespace jr = common::json_reader;

namespace {

jr::Handler into_action(privacy::ReplacementAction& out) {
  // Only "tokenize" and "redact" are accepted; any other action text is a read error.
  return jr::into_enum(out, {"tokenize", "redact"});
}

jr::Read<privacy::PrivacyMediaPolicy> read_media(const jr::Value& v) {
  privacy::PrivacyMediaPolicy m;
  // Both flags are required once a media object is present. When it is absent, session_to_config
  // treats both as not allowed.
  auto ok = jr::RecordReader(v, "struct PrivacyMediaPolicy")
                .required("allowVision", jr::into(m.allow_vision))
                .required("allowAudio", jr::into(m.allow_audio))
                .read();
  if (!ok) return std::unexpected(ok.error());
  return m;
}

}  // namespace

jr::Read<LocalPrivacyCustomRule> read_custom_rule(const jr::Value& v) {
  LocalPrivacyCustomRule r;
  auto ok = jr::RecordReader(v, "struct LocalPrivacyCustomRule")
                .required("id", jr::into(r.id))
                .required("pattern", jr::into(r.pattern))
                .required("action", into_action(r.action))
                .required("reversible", jr::into(r.reversible))
                .required("maxMatchLength", jr::into(r.max_match_length))
                .read();
  if (!ok) return std::unexpected(ok.error());
  return r;
}

jr::Read<LocalPrivacySessionPolicy> read_session_policy(const jr::Value& v) {
  LocalPrivacySessionPolicy p;
  auto ok = jr::RecordReader(v, "struct LocalPrivacySessionPolicy")
                .required("builtInGroups", jr::into(p.built_in_groups))
                .optional("builtInGroupActions",
                          [&p](const jr::Value& value) -> jr::Read<void> {
                            // Group names are not known in advance, so the
                            // object is taken whole; a repeated key keeps its
                            // later value.
                            auto generic = value.as_generic();
                            if (!generic) return std::unexpected(generic.error());
                            auto map = privacy::action_map_from_json(*generic);
                            // The map error is reported at this value's position in the document.
                            if (!map) return std::unexpected(value.error_here(map.error()));
                            p.built_in_group_actions = std::move(*map);
                            return {};
                          })
                .required("customRules", jr::into_list<LocalPrivacyCustomRule>(p.custom_rules, read_custom_rule))
                .optional("media",
                          [&p](const jr::Value& value) -> jr::Read<void> {
                            auto m = read_media(value);
                            if (!m) return std::unexpected(m.error());
                            p.media = *m;
                            return {};
                          })
                .read();
  if (!ok) return std::unexpected(ok.error());
  return p;
}

Result<privacy::PrivacyPolicy> session_policy_to_runtime_policy(std::string version,
                                                                LocalPrivacySessionPolicy policy,
                                                                bool allow_vision, bool allow_audio) {
  privacy::PrivacyPolicy out;
  out.version = std::move(version);
  // Example: a group whose ids are a and b, with action redact, enables a and b and sets
  // rule_actions a=redact and b=redact. A group with no action entry enables its ids with no
  // explicit action.
  for (const std::string& group : policy.built_in_groups) {
    auto ids = privacy::rule_ids_for_group(group);
    // An unknown group fails the whole conversion rather than being skipped.
    if (!ids) return fail(ids.error());
    auto action = policy.built_in_group_actions.find(group);
    for (std::string& id : *ids) {
      if (action != policy.built_in_group_actions.end()) out.rule_actions[id] = action->second;
      out.enabled_rules.insert(std::move(id));
    }
  }
  for (LocalPrivacyCustomRule& rule : policy.custom_rules) {
    // Only tokenize with reversible true and redact with reversible false are accepted; tokenize
    // with reversible false fails, naming the rule id.
    const bool accepted = (rule.action == privacy::ReplacementAction::Tokenize && rule.reversible) ||
                          (rule.action == privacy::ReplacementAction::Redact && !rule.reversible);
    if (!accepted) {
      return fail("unsupported local privacy custom rule action/reversible combination: " + rule.id);
    }
    out.enabled_rules.insert(rule.id);
    // If a custom rule shares an id with a built-in rule, its action here replaces the one the
    // group set.
    out.rule_actions[rule.id] = rule.action;
    privacy::OrgRule org;
    org.id = std::move(rule.id);
    org.pattern = std::move(rule.pattern);
    org.priority = kCustomRulePriority;
    org.max_match_length = rule.max_match_length;
    org.reversible = rule.reversible;
    // Each custom rule also becomes an org rule carrying its pattern, max match length and
    // reversibility at the fixed custom priority.
    out.org_rules.push_back(std::move(org));
  }
  // With no groups and no custom rules, this sentinel is the only entry, so enabled_rules is never
  // left empty.
  if (out.enabled_rules.empty()) out.enabled_rules.insert(kNoEnabledRulesSentinel);
  // The media flags come from the caller, which takes them from policy.media or defaults both to
  // false.
  out.media.allow_vision = allow_vision;
  out.media.allow_audio = allow_audio;
  return out;
}

}  // namespace orvik_runtime::privacy_egress::session
