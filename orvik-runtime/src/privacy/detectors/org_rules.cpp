#include "privacy/detectors/org_rules.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <map>
#include <memory>
#include <mutex>

#include "privacy/detect.h"
#include "privacy/dialect.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::org_rules {
namespace {

// An organisation pattern is a short expression; anything longer is refused
// before translation so that restated classes cannot grow without bound.
constexpr std::size_t kMaxPatternBytes = 32 * 1024;
constexpr std::size_t kCacheCapacity = 512;
// Matching limits: a hostile pattern (nested quantifiers on a long text)
// fails the detection with an error instead of running for minutes.
constexpr std::uint32_t kMatchLimit = 10'000'000;
constexpr std::uint32_t kDepthLimit = 1'000'000;
constexpr std::uint32_t kHeapLimitKiB = 64 * 1024;
constexpr std::size_t kJitStackMax = 8 * 1024 * 1024;

struct Compiled {
  pcre2_code* code = nullptr;
  ~Compiled() { pcre2_code_free(code); }
};
using CompiledPtr = std::shared_ptr<const Compiled>;

std::string pcre2_message(int code) {
  PCRE2_UCHAR buf[256];
  int n = pcre2_get_error_message(code, buf, sizeof buf);
  if (n < 0) return "error " + std::to_string(code);
  return std::string(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
}

Result<CompiledPtr> compile(std::string_view pattern) {
  if (pattern.size() > kMaxPatternBytes) return fail("pattern is longer than 32768 bytes");
  auto translated = translate_org_pattern(pattern);
  if (!translated) return fail(translated.error());
  std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> ctx(
      pcre2_compile_context_create(nullptr), &pcre2_compile_context_free);
  if (!ctx) return fail("out of memory");
  pcre2_set_newline(ctx.get(), PCRE2_NEWLINE_LF);
  pcre2_set_parens_nest_limit(ctx.get(), 250);
  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code = pcre2_compile(
      reinterpret_cast<PCRE2_SPTR>(translated->data()), translated->size(),
      PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY | PCRE2_ALT_CIRCUMFLEX | PCRE2_NEVER_BACKSLASH_C,
      &error, &offset, ctx.get());
  if (code == nullptr) return fail(pcre2_message(error));
  auto compiled = std::make_shared<Compiled>();
  compiled->code = code;
  // Without JIT the interpreter runs the same limits, only slower.
  (void)pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
  return CompiledPtr(std::move(compiled));
}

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
  auto compiled = compile(rule.pattern);
  if (!compiled) return compiled;
  std::lock_guard lock(cache().mutex);
  if (cache().entries.size() >= kCacheCapacity) cache().entries.clear();
  cache().entries.insert_or_assign(std::move(key), *compiled);
  return compiled;
}

struct MatchResources {
  pcre2_match_context* context = nullptr;
  pcre2_jit_stack* stack = nullptr;
  MatchResources() {
    context = pcre2_match_context_create(nullptr);
    stack = pcre2_jit_stack_create(32 * 1024, kJitStackMax, nullptr);
    if (context != nullptr) {
      pcre2_set_match_limit(context, kMatchLimit);
      pcre2_set_depth_limit(context, kDepthLimit);
      pcre2_set_heap_limit(context, kHeapLimitKiB);
      if (stack != nullptr) pcre2_jit_stack_assign(context, nullptr, stack);
    }
  }
  ~MatchResources() {
    pcre2_jit_stack_free(stack);
    pcre2_match_context_free(context);
  }
};

std::size_t next_char(std::string_view text, std::size_t pos) {
  return pos >= text.size() ? text.size() + 1 : next_boundary(text, pos);
}

}  // namespace

Result<std::string> translate_org_pattern(std::string_view pattern) {
  auto t = translate_dialect(pattern, DialectTarget::Pcre2);
  if (!t) return fail(t.error());
  return std::move(t->text);
}

std::size_t org_pattern_cache_size() {
  std::lock_guard lock(cache().mutex);
  return cache().entries.size();
}

std::expected<void, PrivacyPolicyError> detect_org_rules(std::string_view text,
                                                         const PrivacyPolicy& policy,
                                                         std::vector<DetectorResult>& out) {
  if (policy.org_rules.empty()) return {};
  // One match context and JIT stack per thread, kept between calls: making
  // the stack maps and unmaps memory, which costs more than matching a short
  // text. Calls on one thread never overlap, so nothing else touches them.
  thread_local MatchResources resources;
  if (resources.context == nullptr)
    return std::unexpected(PrivacyPolicyError{policy.org_rules.front().id, "out of memory"});
  for (const OrgRule& rule : policy.org_rules) {
    auto compiled = lookup_or_compile(rule);
    if (!compiled) return std::unexpected(PrivacyPolicyError{rule.id, compiled.error()});
    const pcre2_code* code = (*compiled)->code;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), &pcre2_match_data_free);
    if (!data) return std::unexpected(PrivacyPolicyError{rule.id, "out of memory"});
    const DetectionRule descriptor{rule.id, rule.max_match_length, rule.priority, rule.reversible,
                                   RuleSource::Organization, 85};
    const ReplacementAction action =
        rule.reversible ? ReplacementAction::Tokenize : ReplacementAction::Redact;
    std::size_t pos = 0;
    std::size_t last_end = static_cast<std::size_t>(-1);
    while (pos <= text.size()) {
      int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), pos,
                           PCRE2_NO_UTF_CHECK, data.get(), resources.context);
      if (rc == PCRE2_ERROR_NOMATCH) break;
      if (rc < 0)
        return std::unexpected(PrivacyPolicyError{
            rule.id, "pattern could not be matched within its limits: " + pcre2_message(rc)});
      const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());
      std::size_t s = ov[0], e = ov[1];
      if (s == e) {
        pos = next_char(text, e);
        if (last_end == e) continue;
      } else {
        pos = e;
      }
      last_end = e;
      push(out, EntityType::OrgRule, s, e, action, descriptor);
    }
  }
  return {};
}

}  // namespace orvik_runtime::privacy::detectors::org_rules
