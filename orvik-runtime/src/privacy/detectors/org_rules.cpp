#include "privacy/detectors/org_rules.h"

#include <map>
#include <memory>
#include <mutex>

#include "privacy/detect.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::org_rules {
namespace {

constexpr std::size_t kCacheCapacity = 512;

using CompiledPtr = std::shared_ptr<const UnicodeRegex>;

struct Cache {
  std::mutex mutex;
  std::map<std::string, CompiledPtr> entries;
};

Cache& cache() {
  static Cache* c = new Cache();  // outlives every detecting thread
  return *c;
}

Result<CompiledPtr> lookup_or_compile(const OrgRule& rule) {
  // Identifier, NUL, pattern, with the identifier's length in front: both
  // texts may themselves hold NUL, and ("a\0b", "c") must not share an entry
  // with ("a", "b\0c").
  std::string key = std::to_string(rule.id.size());
  key += ':';
  key += rule.id;
  key += '\0';
  key += rule.pattern;
  {
    std::lock_guard lock(cache().mutex);
    if (auto it = cache().entries.find(key); it != cache().entries.end()) return it->second;
  }
  auto compiled = UnicodeRegex::compile(rule.pattern);
  if (!compiled) return fail(std::move(compiled.error()));
  auto shared = std::make_shared<const UnicodeRegex>(std::move(*compiled));
  std::lock_guard lock(cache().mutex);
  if (cache().entries.size() >= kCacheCapacity) cache().entries.clear();
  cache().entries.insert_or_assign(std::move(key), shared);
  return shared;
}

}  // namespace

std::size_t org_pattern_cache_size() {
  std::lock_guard lock(cache().mutex);
  return cache().entries.size();
}

std::expected<void, PrivacyPolicyError> detect_org_rules(std::string_view text,
                                                         const PrivacyPolicy& policy,
                                                         std::vector<DetectorResult>& out) {
  for (const OrgRule& rule : policy.org_rules) {
    auto compiled = lookup_or_compile(rule);
    if (!compiled) return std::unexpected(PrivacyPolicyError{rule.id, std::move(compiled.error())});
    const DetectionRule descriptor{rule.id, rule.max_match_length, rule.priority, rule.reversible,
                                   RuleSource::Organization, 85};
    const ReplacementAction action =
        rule.reversible ? ReplacementAction::Tokenize : ReplacementAction::Redact;
    for (RegexMatches it(**compiled, text, 0, RegexMatches::Groups::WholeMatchOnly); it.next();) {
      const Span m = it.match().span();
      push(out, EntityType::OrgRule, m.start, m.end, action, descriptor);
    }
  }
  return {};
}

}  // namespace orvik_runtime::privacy::detectors::org_rules
