// Policy vocabulary: rule enabling, groups, the compact JSON form and the
// readers of the backend's policy.
#include <gtest/gtest.h>

#include <random>

#include <nlohmann/json.hpp>

#include "common/utf8.h"
#include "privacy/policy.h"

namespace {

using namespace orvik_runtime::privacy;

TEST(PrivacyPolicy, RuleEnabledUnderEmptyAndExplicitSets) {
  // With an empty enabled_rules set, defaults apply: some built-ins are off, and unlisted ids such
  // as org rules are on. Matching is case-sensitive, so "builtin.KR_PERSON" counts as an unknown,
  // enabled id. The empty id is enabled too.
  PrivacyPolicy empty;
  struct Case {
    const char* id;
    bool enabled;
  } defaults[] = {
      {"builtin.email", true},         {"builtin.kr_brn", true},     {"builtin.secret", true},
      {"org.employee_id", true},       {"builtin.kr_person", false}, {"builtin.url", false},
      {"builtin.kr_place_suffix", false}, {"builtin.KR_PERSON", true}, {"", true},
  };
  for (const auto& c : defaults) EXPECT_EQ(empty.rule_enabled(c.id), c.enabled) << c.id;

  // An explicit set enables only its own ids, so org rules not listed are off as well.
  PrivacyPolicy only_url;
  only_url.enabled_rules = {"builtin.url"};
  EXPECT_TRUE(only_url.rule_enabled("builtin.url"));
  EXPECT_FALSE(only_url.rule_enabled("builtin.email"));
  EXPECT_FALSE(only_url.rule_enabled("org.employee_id"));
}

TEST(PrivacyPolicy, BuiltinTablesAndGroups) {
  // 34 built-in rules, 22 off by default, so 12 run under an empty policy.
  EXPECT_EQ(builtin_groups().size(), 15u);
  EXPECT_EQ(builtin_rule_ids().size(), 34u);
  int off = 0;
  for (auto id : builtin_rule_ids()) off += PrivacyPolicy{}.rule_enabled(id) ? 0 : 1;
  EXPECT_EQ(off, 22);
  EXPECT_EQ(group_for_rule("builtin.kr_pccc"), "korean_id");
  // Ids outside the built-in table, including a case-changed built-in, fall into "custom".
  EXPECT_EQ(group_for_rule("builtin.KR_PERSON"), "custom");
  EXPECT_EQ(group_for_rule("org.x"), "custom");
  EXPECT_EQ(rule_ids_for_group("kr_places"), (std::vector<std::string>{"builtin.kr_place_suffix"}));
  EXPECT_EQ(rule_ids_for_group("network_identifiers"),
            (std::vector<std::string>{"builtin.url", "builtin.ip_address"}));
  // "custom" is a group name that cannot be expanded into rule ids, and group names are matched
  // case-sensitively.
  auto custom = rule_ids_for_group("custom");
  ASSERT_FALSE(custom.has_value());
  EXPECT_EQ(custom.error(), "unsupported local privacy built-in group: custom");
  EXPECT_FALSE(rule_ids_for_group("Email").has_value());
  EXPECT_EQ(kr_place_suffix_rule(),
            (DetectionRule{"builtin.kr_place_suffix", 48, 500, true, RuleSource::Builtin, 55}));
  EXPECT_EQ(entity_label(EntityType::KrCorporateRegistration), "KR_CORPORATE_REGISTRATION");
  EXPECT_EQ(entity_label(EntityType::Person), "PERSON");
  // The numeric value of OrgRule is pinned at 13.
  EXPECT_EQ(static_cast<int>(EntityType::OrgRule), 13);
  EXPECT_EQ(entity_from_label("ORG_NAME"), EntityType::OrgName);
  auto err = PrivacyPolicyError::unsupported_provider_shape("unfiltered_media", "no media");
  // The shape name is prefixed with "__provider_shape__." to form the rule id.
  EXPECT_EQ(err.rule_id, "__provider_shape__.unfiltered_media");
}

// Keys appear in a fixed order with no whitespace, even for empty fields.
TEST(PrivacyPolicy, CompactJsonIsByteExact) {
  EXPECT_EQ(PrivacyPolicy{}.to_json(),
            R"({"version":"","enabled_rules":[],"rule_actions":{},"org_rules":[],)"
            R"("media":{"allowVision":false,"allowAudio":false}})");

  PrivacyPolicy p;
  p.version = "v\"2\"\n";
  // enabled_rules is written in byte order, with "org.A" before "org.b" since 'A' < 'b'.
  // rule_actions are sorted by key, while org_rules keep their given order. The largest uint64 is
  // written in full, quotes, newlines and tabs are escaped, and Hangul stays as raw UTF-8.
  p.enabled_rules = {"builtin.phone", "builtin.email", "org.b", "org.A"};
  p.rule_actions = {{"org.b", ReplacementAction::Redact}, {"builtin.email", ReplacementAction::Tokenize}};
  p.org_rules = {{"org.b", "\\d{4}\t한", 700, 18446744073709551615ull, false},
                 {"org.A", "x", 0, 0, true}};
  p.media = {true, false};
  EXPECT_EQ(p.to_json(),
            R"({"version":"v\"2\"\n","enabled_rules":["builtin.email","builtin.phone","org.A","org.b"],)"
            R"("rule_actions":{"builtin.email":"tokenize","org.b":"redact"},)"
            R"("org_rules":[{"id":"org.b","pattern":"\\d{4}\t한","priority":700,)"
            R"("max_match_length":18446744073709551615,"reversible":false},)"
            R"({"id":"org.A","pattern":"x","priority":0,"max_match_length":0,"reversible":true}],)"
            R"("media":{"allowVision":true,"allowAudio":false}})");
  // The text is valid JSON with the same content.
  auto parsed = nlohmann::json::parse(p.to_json());
  // Parsing the output gives back the original pattern, tab and backslash included.
  EXPECT_EQ(parsed["org_rules"][0]["pattern"], "\\d{4}\t한");

  // The order of org_rules is part of both equality and the JSON form. Equality also covers
  // rule_actions.
  PrivacyPolicy swapped = p;
  std::swap(swapped.org_rules[0], swapped.org_rules[1]);
  EXPECT_NE(swapped, p);
  EXPECT_NE(swapped.to_json(), p.to_json());
  PrivacyPolicy copy = p;
  EXPECT_EQ(copy, p);
  copy.rule_actions["org.b"] = ReplacementAction::Tokenize;
  EXPECT_NE(copy, p);
}

// Texts are escaped as standard JSON writers do it (compared with
// nlohmann's on seeded random UTF-8 texts, control characters included),
// and bytes that are not UTF-8 are kept as they are, so that no two texts
// share a form.
TEST(PrivacyPolicy, CompactJsonKeepsEveryByteOfEveryText) {
  std::mt19937 rng(7);
  // The pool holds JSON's special characters, C0 controls, DEL, 2-, 3- and 4-byte characters, and
  // U+2028. The expected text is nlohmann's default dump.
  const std::u32string pool = U"aZ09 \"\\/\b\f\n\r\t\x01\x1f\x7f\u00e9\ud55c\U0001F600\u2028";
  for (int i = 0; i < 500; ++i) {
    std::string text;
    for (int n = static_cast<int>(rng() % 12); n > 0; --n) {
      const char32_t c = pool[rng() % pool.size()];
      orvik_runtime::common::append_utf8(text, c);
    }
    PrivacyPolicy p;
    p.version = text;
    EXPECT_EQ(p.to_json(), R"({"version":)" + nlohmann::json(text).dump() +
                               R"(,"enabled_rules":[],"rule_actions":{},"org_rules":[],)"
                               R"("media":{"allowVision":false,"allowAudio":false}})");
  }
  // Rule ids, names and versions that differ only in bytes that are not
  // UTF-8 give different forms.
  auto with_id = [](std::string id) {
    PrivacyPolicy p;
    p.org_rules = {{id, "x", 1, 1, true}};
    p.enabled_rules = {id};
    p.rule_actions[id] = ReplacementAction::Redact;
    return p.to_json();
  };
  EXPECT_NE(with_id("custom.\xff"), with_id("custom.\xfe"));
  // A byte that is not UTF-8 is not replaced by U+FFFD, and a lone lead byte is not dropped.
  EXPECT_NE(with_id("custom.\xff"), with_id("custom.\xef\xbf\xbd"));  // U+FFFD itself
  EXPECT_NE(with_id("custom.\xc3"), with_id("custom."));
  PrivacyPolicy v1, v2;
  v1.version = "1\x80";
  v2.version = "1\x81";
  EXPECT_NE(v1.to_json(), v2.to_json());
}

TEST(PrivacyPolicy, Readers) {
  using nlohmann::json;
  // An error names the refused value and the accepted "tokenize". A non-string value is refused.
  EXPECT_EQ(action_from_json(json("redact")), ReplacementAction::Redact);
  auto bad = action_from_json(json("mask"));
  ASSERT_FALSE(bad.has_value());
  EXPECT_NE(bad.error().find("mask"), std::string::npos);
  EXPECT_NE(bad.error().find("tokenize"), std::string::npos);
  EXPECT_FALSE(action_from_json(json(1)).has_value());

  auto map = action_map_from_json(json::parse(R"({"phone":"redact","email":"tokenize"})"));
  ASSERT_TRUE(map.has_value());
  // The map's first entry is "email", so keys come back sorted, not in input order.
  EXPECT_EQ(map->begin()->first, "email");
  EXPECT_FALSE(action_map_from_json(json::parse(R"({"phone":"x"})")).has_value());

  // JSON null is a success holding no media policy.
  auto none = media_policy_from_json(json(nullptr));
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
  // Unknown keys are ignored. The fields are vision first, then audio.
  auto media = media_policy_from_json(json::parse(R"({"allowAudio":true,"allowVision":false,"x":1})"));
  ASSERT_TRUE(media.has_value() && media->has_value());
  EXPECT_EQ(**media, (PrivacyMediaPolicy{false, true}));
  // Both keys are required, and the error names the missing one. A non-boolean value is refused.
  auto missing = media_policy_from_json(json::parse(R"({"allowVision":true})"));
  ASSERT_FALSE(missing.has_value());
  EXPECT_NE(missing.error().find("allowAudio"), std::string::npos);
  EXPECT_FALSE(media_policy_from_json(json::parse(R"({"allowVision":1,"allowAudio":true})")).has_value());
  // The text reader refuses a repeated top-level key. A nested object reusing a key name, even
  // with a non-boolean value, is accepted.
  auto repeated =
      media_policy_from_json_text(R"({"allowVision":false,"allowAudio":true,"allowVision":true})");
  ASSERT_FALSE(repeated.has_value());
  EXPECT_NE(repeated.error().find("allowVision"), std::string::npos);
  EXPECT_TRUE(media_policy_from_json_text(R"({"allowVision":false,"allowAudio":true,"n":{"allowVision":1}})")
                  .has_value());
  auto text_null = media_policy_from_json_text("null");
  ASSERT_TRUE(text_null.has_value());
  EXPECT_FALSE(text_null->has_value());
}

}  // namespace
