#include "privacy/detectors/org_rules.h"

#include <map>
#include <memory>
#include <mutex>

#include "privacy/detect.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::org_rules {
namespace {

constexpr std::size_t kCacheCapacity = 512;

// A refused pattern is cached with its error text, so that a policy with a
// bad rule costs one compilation, not one per request.
using CompiledPtr = std::shared_ptr<const UnicodeRegex>;
using Compiled = Result<CompiledPtr>;

struct Cache {
  std::mutex mutex;
  std::map<std::string, Compiled> entries;
};

Cache& cache() {
  static Cache* c = new Cache();  // outlives every detecting thread
  return *c;
}

Compiled compile(const std::string& pattern) {
  auto compiled = UnicodeRegex::compile(pattern);
  if (!compiled) return fail(std::move(compiled.error()));
  return std::make_shared<const UnicodeRegex>(std::move(*compiled));
}

Compiled lookup_or_compile(const OrgRule& rule) {
  // Refused before the engine sees it (and before the cache, whose keys
  // hold the pattern): compiling a pattern of megabytes takes seconds and a
  // gigabyte, and an allocation failure inside the engine cannot be caught.
  if (rule.pattern.size() > kMaxOrgPatternBytes)
    return fail("pattern is " + std::to_string(rule.pattern.size()) +
                " bytes, more than the limit of " + std::to_string(kMaxOrgPatternBytes) + " bytes");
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
  Compiled compiled = compile(rule.pattern);
  std::lock_guard lock(cache().mutex);
  if (cache().entries.size() >= kCacheCapacity) cache().entries.clear();
  cache().entries.insert_or_assign(std::move(key), compiled);
  return compiled;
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
