// What one rule finds never depends on another rule that the policy turns
// off, nor on an organisation rule that matches only the empty string: on
// seeded random policies and texts of planted values, through detect_text,
// the text filter and the body filter.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "helpers.h"
#include "privacy/detect.h"
#include "privacy/pipeline.h"
#include "privacy/universal_generation/filter.h"
#include "privacy/validators.h"

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::universal_generation;
using nlohmann::json;
using orvik_runtime::privacy::validators::passes_luhn;
using pseudo_test::org_rule;

namespace {

// One kind of planted value and the rule that finds it. No value holds one
// of another kind (an e-mail address holds a domain name, which the URL rule
// finds when the e-mail rule is off, so URLs are not planted).
struct Kind {
  const char* rule;
  std::string (*make)(std::mt19937&);
};

std::string digits(std::mt19937& rng, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('0' + rng() % 10);
  return s;
}

std::string chars(std::mt19937& rng, std::string_view alphabet, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += alphabet[rng() % alphabet.size()];
  return s;
}

constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUpperDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

const Kind kKinds[] = {
    {"builtin.email", [](std::mt19937& r) { return chars(r, kLower, 5) + "@corp.co.kr"; }},
    {"builtin.phone",
     [](std::mt19937& r) { return "010-" + std::to_string(2000 + r() % 8000) + "-" + digits(r, 4); }},
    {"builtin.credit_card",
     [](std::mt19937& r) { return "4" + digits(r, 3) + " " + digits(r, 4) + " " + digits(r, 4) + " " + digits(r, 4); }},
    {"builtin.kr_rrn",
     [](std::mt19937& r) {
       // Digits that fail the Luhn check: otherwise the value is a card
       // number too, and the card rule finds it when the resident-number
       // rule is off.
       std::string v;
       do {
         v = digits(r, 2) + "0" + std::to_string(1 + r() % 9) + std::to_string(10 + r() % 18) + "-" +
             std::to_string(1 + r() % 4) + digits(r, 6);
       } while (passes_luhn(v.substr(0, 6) + v.substr(7)));
       return v;
     }},
    {"builtin.secret", [](std::mt19937& r) { return "password: Zq8" + chars(r, kUpperDigits, 6) + "#x"; }},
    {"builtin.secret", [](std::mt19937& r) { return "AKIA" + chars(r, kUpperDigits, 16); }},
    {"org.emp", [](std::mt19937& r) { return "EMP-" + digits(r, 6); }},
    {"builtin.ip_address",
     [](std::mt19937& r) { return "10." + std::to_string(r() % 256) + "." + std::to_string(r() % 256) + ".7"; }},
};

// Words between values: no context word of any detector, and no character
// that a numeric pattern could run on with.
constexpr const char* kSeparators[] = {" 그리고 ", " and ", ", 다음은 ", "\nnext: "};

// Organisation rules that can only match the empty string in these texts.
constexpr const char* kEmptyPatterns[] = {"\\b", "(?:QQQ-\\d+)?", "[~]*", "(?:)"};

struct Planted {
  const Kind* kind;
  std::string value;
  // The part that must not leave: a password without its key word.
  std::string_view secret() const {
    std::string_view v = value;
    if (v.starts_with("password: ")) v.remove_prefix(10);
    return v;
  }
};

std::string join(const std::vector<Planted>& items, std::mt19937& rng) {
  std::string text = "시작: ";
  for (const auto& p : items) text += p.value + kSeparators[rng() % std::size(kSeparators)];
  return text;
}

// Rule id -> the texts its detections cover, in order.
using Found = std::map<std::string, std::vector<std::string>>;

Found found_by_rule(std::string_view text, const Detections& detections) {
  Found found;
  for (const auto& d : detections) found[d.rule.id].push_back(std::string(text.substr(d.start, d.end - d.start)));
  return found;
}

// Only the rules in `rules`.
Found restricted(Found found, const std::set<std::string>& rules) {
  std::erase_if(found, [&](const auto& entry) { return !rules.contains(entry.first); });
  return found;
}

struct Trial {
  PrivacyPolicy policy;      // without the empty-matching rule
  PrivacyPolicy with_empty;  // the same with it
  std::vector<Planted> items;
  std::set<std::string> enabled;  // rules of planted kinds that the policy runs
};

Trial random_trial(std::mt19937& rng) {
  Trial t;
  t.policy.version = "v1";
  OrgRule emp = org_rule("org.emp", "EMP-\\d+", rng() % 2 == 0);
  emp.priority = static_cast<std::uint16_t>(rng() % 2 == 0 ? 500 : 1000);
  t.policy.org_rules.push_back(emp);
  // An empty set of rules is the default set; otherwise a random subset.
  if (rng() % 5 != 0) {
    for (const auto& k : kKinds)
      if (rng() % 2 == 0) t.policy.enabled_rules.insert(k.rule);
    t.policy.enabled_rules.insert("rule.that.finds.nothing");
  }
  for (const auto& k : kKinds) {
    if (rng() % 4 == 0) t.policy.rule_actions[k.rule] = rng() % 2 ? ReplacementAction::Redact : ReplacementAction::Tokenize;
  }
  t.with_empty = t.policy;
  OrgRule empty = org_rule("org.empty", kEmptyPatterns[rng() % std::size(kEmptyPatterns)], rng() % 2 == 0);
  empty.priority = static_cast<std::uint16_t>(rng() % 2 == 0 ? 1000 : 500);
  if (!t.with_empty.enabled_rules.empty()) t.with_empty.enabled_rules.insert("org.empty");
  t.with_empty.org_rules.insert(t.with_empty.org_rules.begin() + static_cast<long>(rng() % 2), empty);

  const std::size_t count = 4 + rng() % 12;
  for (std::size_t i = 0; i < count; ++i) {
    const Kind& k = kKinds[rng() % std::size(kKinds)];
    t.items.push_back({&k, k.make(rng)});
  }
  for (const auto& k : kKinds)
    if (t.policy.rule_enabled(k.rule)) t.enabled.insert(k.rule);
  return t;
}

std::vector<Planted> of_enabled_kinds(const Trial& t) {
  std::vector<Planted> kept;
  for (const auto& p : t.items)
    if (t.enabled.contains(p.kind->rule)) kept.push_back(p);
  return kept;
}

Found detected(std::string_view text, const PrivacyPolicy& policy) {
  auto r = detect_text(text, policy);
  EXPECT_TRUE(r) << r.error().rule_id << ": " << r.error().message;
  return r ? found_by_rule(text, *r) : Found{};
}

// Replacements of the text filter's first pass, by rule. (Later passes look
// at placeholders, whose labels are context words of some detectors: a
// digit run of a disabled kind next to "[ORVIK_PHONE_...]" can then be
// taken for a telephone number. That filters more, never less.)
std::map<std::string, std::uint64_t> first_pass_counts(std::string_view text, const PrivacyPolicy& policy,
                                                       std::string* filtered = nullptr) {
  PrivacyRequestNonce nonce;
  auto block = filter_text_block(text, policy, nonce);
  EXPECT_TRUE(block) << block.error().rule_id << ": " << block.error().message;
  if (!block) return {};
  if (filtered != nullptr) *filtered = block->text;
  std::map<std::string, std::uint64_t> counts;
  for (const auto& r : block->replacements) ++counts[r.rule_id];
  return counts;
}

}  // namespace

TEST(RuleIndependence, DisabledKindsAndEmptyMatchesNeverChangeWhatEnabledRulesFind) {
  std::mt19937 rng(20240527);
  std::size_t checked_values = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const Trial t = random_trial(rng);
    std::mt19937 layout(static_cast<unsigned>(trial));
    const std::string full = join(t.items, layout);
    const std::string enabled_only = join(of_enabled_kinds(t), layout);
    SCOPED_TRACE("trial " + std::to_string(trial) + "\ntext: " + full + "\npolicy: " + t.with_empty.to_json());

    // detect_text: enabled rules find the same whatever else is in the
    // text or the policy.
    const Found base = restricted(detected(full, t.policy), t.enabled);
    EXPECT_EQ(restricted(detected(enabled_only, t.policy), t.enabled), base);
    EXPECT_EQ(restricted(detected(full, t.with_empty), t.enabled), base);
    EXPECT_EQ(restricted(detected(enabled_only, t.with_empty), t.enabled), base);
    checked_values += of_enabled_kinds(t).size();

    // The text filter replaces every such value, and its first pass the same
    // per rule whatever else is there.
    std::string filtered;
    const auto counts = first_pass_counts(full, t.with_empty, &filtered);
    for (const auto& p : of_enabled_kinds(t)) EXPECT_EQ(filtered.find(p.secret()), std::string::npos) << p.value;
    auto enabled_counts = [&](std::map<std::string, std::uint64_t> c) {
      std::erase_if(c, [&](const auto& e) { return !t.enabled.contains(e.first); });
      return c;
    };
    EXPECT_EQ(enabled_counts(first_pass_counts(enabled_only, t.policy)), enabled_counts(counts));

    // The body filter: no value of an enabled kind leaves, and the guard
    // lets the filtered body pass.
    UniversalPrivacyConfig config;
    config.secret = "secret";
    config.organization_id = "org_1";
    config.policy = t.with_empty;
    PrivacyRequestNonce nonce;
    json body = {{"model", "m"}, {"messages", json::array({{{"role", "user"}, {"content", full}}})}};
    auto prepared = prepare_universal_privacy_request(body, config.policy, nonce, config, "/r", "s");
    ASSERT_TRUE(prepared) << prepared.error().rule_id << ": " << prepared.error().message;
    for (const auto& p : of_enabled_kinds(t))
      EXPECT_EQ(prepared->body_bytes.find(p.secret()), std::string::npos) << p.value;
  }
  EXPECT_GT(checked_values, 1000u);
}
