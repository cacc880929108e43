#include "privacy/detectors/secrets.h"

#include <algorithm>
#include <utility>

#include "common/text.h"
#include "common/utf8.h"
#include "privacy/patterns.h"
#include "privacy/validators.h"

namespace orvik_runtime::privacy::detectors::secrets {
namespace {

using patterns::BoundaryMatch;
using patterns::BoundaryPattern;

constexpr std::uint64_t kMaxMatchLength = 512;

struct Strength {
  std::uint16_t priority;
  std::uint8_t confidence;
};
// Shapes that could be ordinary text (headers, assignments, prose) rank
// below provider keys, key blocks and high-entropy values, which are almost
// never anything but a secret.
constexpr Strength kShaped{900, 95};
constexpr Strength kCertain{950, 99};

void report(std::vector<DetectorResult>& results, std::size_t start, std::size_t end,
            Strength strength) {
  DetectorResult r;
  r.rule.id = "builtin.secret";
  r.rule.max_match_length = kMaxMatchLength;
  r.rule.priority = strength.priority;
  r.rule.reversible = false;
  r.rule.source = RuleSource::Builtin;
  r.rule.confidence = strength.confidence;
  r.start = start;
  r.end = end;
  r.action = ReplacementAction::Redact;
  r.entity = EntityType::Secret;
  results.push_back(std::move(r));
}

// Number of the "secret" group (0, the whole match, when there is none).
std::size_t secret_group(const BoundaryPattern& re) {
  const int g = re.group_index("secret");
  return g >= 0 ? static_cast<std::size_t>(g) : 0;
}

// The "secret" group, or the whole match when the group did not take part.
Span secret_or_whole(std::size_t group, const BoundaryMatch& m) {
  const Span s = m.group(group);
  return s.matched() ? s : m.span();
}

std::string_view slice(std::string_view text, Span s) { return text.substr(s.start, s.size()); }

bool is_quote(char c) { return c == '"' || c == '\''; }

std::string_view strip_quotes(std::string_view v) {
  while (!v.empty() && is_quote(v.front())) v.remove_prefix(1);
  while (!v.empty() && is_quote(v.back())) v.remove_suffix(1);
  return v;
}

bool has_ascii_letter(std::string_view v) {
  for (char c : v) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  }
  return false;
}

bool has_digit_or_symbol(std::string_view v) {
  for (char c : v) {
    if (c >= '0' && c <= '9') return true;
    switch (c) {
      case '%': case '+': case '-': case '.': case '/': case ':':
      case '=': case '@': case '_': case '~':
        return true;
      default:
        break;
    }
  }
  return false;
}

// Prose around a value is noisy: require a value that looks generated
// rather than a word of the sentence.
bool prose_candidate_is_secret(std::string_view candidate) {
  return candidate.size() >= 8 && !validators::looks_like_placeholder_secret(candidate) &&
         has_ascii_letter(candidate) && has_digit_or_symbol(candidate) &&
         validators::shannon_entropy(candidate) >= 2.4;
}

// True when the nearest character before `pos` that is not white space is
// "&" or "?": the assignment is a URL query parameter.
bool follows_query_separator(std::string_view text, std::size_t pos) {
  while (pos > 0) {
    const std::size_t prev = prev_boundary(text, pos);
    const char32_t c = common::decode_utf8(text, prev).code_point;
    if (!common::is_unicode_white_space(c)) return c == '&' || c == '?';
    pos = prev;
  }
  return false;
}

// Longer than any token or provider key form (a prefix and at most 480
// characters, or a token of three segments of at most 160).
constexpr std::size_t kLongestToken = 512;

// Whether a Hangul syllable stands right before `start`, or right after the
// run of token characters ([A-Za-z0-9_.-], which holds every token and key
// form) that begins there: only then can a glued boundary change a match. A
// run longer than any token ends no match, so the look stops there.
bool hangul_next_to_token(std::string_view text, std::size_t start) {
  if (hangul_syllable_before(text, start)) return true;
  const std::size_t limit = std::min(text.size(), start + kLongestToken);
  std::size_t end = start;
  while (end < limit) {
    const char c = text[end];
    const bool token_char = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                            (c >= 'a' && c <= 'z') || c == '_' || c == '.' || c == '-';
    if (!token_char) break;
    ++end;
  }
  return end < limit && is_hangul_syllable(char_at(text, end));
}

// Which of the secret patterns can match at all (family order).
enum Member : std::size_t {
  kAuth,
  kCookie,
  kJwt,
  kUrl,
  kPlainAssignment,
  kContextual,
  kAccess,
  kProviderKey,
  kDatabaseUrl,
  kPrivateKey,
  kEntropyAssignment,
};
// Which members can match at all (one pass of the combined automaton), and
// where their matches can begin (one pass for their leading words): a
// member is only tried at those positions, and its search costs time in
// proportion to the candidates tried rather than to the whole text.
struct Presence {
  std::vector<bool> may;
  patterns::LeadingWordStarts::Found starts;

  template <class Fn>
  void each_match(std::string_view text, Member m, const BoundaryPattern& re, Fn&& fn) const {
    if (!may[m]) return;
    if (starts.search_in_full[m])
      re.for_each(text, fn);
    else
      re.for_each_starting_at(text, starts.starts[m], fn);
  }

  // Calls `fn(Span)` for every match of `re` (a member with leading words)
  // that needs a Hangul syllable glued to it as a boundary, at any place
  // where one of its words stands: "키는AIza...", "ghp_...를". The plain
  // pattern has no match there, so the combined pass does not stand for
  // these. Where the words' places were not listed (a member that folds
  // case, in a text holding the long s or the Kelvin sign), every ASCII
  // letter right after a Hangul syllable is tried.
  template <class Fn>
  void each_glued_match(std::string_view text, Member m, const BoundaryPattern& re,
                        Fn&& fn) const {
    BoundaryMatch match;
    auto try_at = [&](std::size_t start) {
      if (!hangul_next_to_token(text, start)) return;
      bool glued = false;
      if (re.match_glued_at(text, start, match, glued) && glued)
        fn(secret_or_whole(secret_group(re), match));
    };
    if (!starts.search_in_full[m]) {
      for (std::size_t start : starts.starts[m]) try_at(start);
      return;
    }
    for (std::size_t p = 0; p < text.size(); ++p) {
      const char c = text[p];
      const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      if (letter && hangul_syllable_before(text, p)) try_at(p);
    }
  }
};

// Tokens, provider keys and database addresses with a password glued to a
// Hangul syllable, reported as their passes report them.
void glued_token_and_key_pass(std::string_view text, const Presence& may,
                              std::vector<DetectorResult>& recovered) {
  may.each_glued_match(text, kJwt, patterns::jwt_re(),
                       [&](Span s) { report(recovered, s.start, s.end, kShaped); });
  may.each_glued_match(text, kProviderKey, patterns::provider_key_re(),
                       [&](Span s) { report(recovered, s.start, s.end, kCertain); });
  may.each_glued_match(text, kDatabaseUrl, patterns::database_url_secret_re(),
                       [&](Span s) { report(recovered, s.start, s.end, kCertain); });
}

void header_token_and_url_pass(std::string_view text, const Presence& may,
                               std::vector<DetectorResult>& results) {
  const std::pair<Member, const BoundaryPattern*> members[] = {
      {kAuth, &patterns::auth_re()},
      {kCookie, &patterns::cookie_re()},
      {kJwt, &patterns::jwt_re()},
      {kUrl, &patterns::url_secret_re()}};
  for (const auto& [member, re] : members) {
    const std::size_t group = secret_group(*re);
    may.each_match(text, member, *re, [&](const BoundaryMatch& m) {
      const Span s = secret_or_whole(group, m);
      report(results, s.start, s.end, kShaped);
    });
  }
}

void assignment_pass(std::string_view text, const Presence& may,
                     std::vector<DetectorResult>& results) {
  const BoundaryPattern& re = patterns::plain_secret_assignment_re();
  const std::size_t group = secret_group(re);
  may.each_match(text, kPlainAssignment, re, [&](const BoundaryMatch& m) {
    const Span s = secret_or_whole(group, m);
    std::string_view assignment = slice(text, s);
    const std::size_t sep = assignment.find_first_of("=:");
    if (sep != std::string_view::npos) {
      // A sentence may go on right after the value.
      const std::string_view after = trim_secret_candidate(assignment.substr(sep + 1));
      const std::string_view value = strip_quotes(common::trim(after));
      if (value.empty() || validators::looks_like_placeholder_secret(value)) return;
      assignment = assignment.substr(0, sep + 1 + after.size());
    }
    report(results, s.start, s.start + assignment.size(), kShaped);
  });
}

void prose_pass(std::string_view text, const Presence& may,
                std::vector<DetectorResult>& results) {
  const std::pair<Member, const BoundaryPattern*> members[] = {
      {kContextual, &patterns::contextual_secret_re()},
      {kAccess, &patterns::access_secret_re()}};
  for (const auto& [member, re] : members) {
    const std::size_t group = secret_group(*re);
    may.each_match(text, member, *re, [&](const BoundaryMatch& m) {
      const Span s = m.group(group);
      if (!s.matched()) return;
      const std::string_view value = slice(text, s);
      const std::string_view candidate = trim_secret_candidate(value);
      if (!prose_candidate_is_secret(candidate)) return;
      report(results, s.start, s.start + candidate.size(), kShaped);
    });
  }
}

void provider_database_and_key_pass(std::string_view text, const Presence& may,
                                    std::vector<DetectorResult>& results) {
  const std::pair<Member, const BoundaryPattern*> members[] = {
      {kProviderKey, &patterns::provider_key_re()},
      {kDatabaseUrl, &patterns::database_url_secret_re()},
      {kPrivateKey, &patterns::private_key_re()}};
  for (const auto& [member, re] : members) {
    const std::size_t group = secret_group(*re);
    may.each_match(text, member, *re, [&](const BoundaryMatch& m) {
      const Span s = secret_or_whole(group, m);
      report(results, s.start, s.end, kCertain);
    });
  }
}

void high_entropy_pass(std::string_view text, const Presence& may,
                       std::vector<DetectorResult>& results) {
  const BoundaryPattern& re = patterns::generic_entropy_assignment_re();
  const std::size_t group = secret_group(re);
  may.each_match(text, kEntropyAssignment, re, [&](const BoundaryMatch& m) {
    const Span s = m.group(group);
    if (!s.matched()) return;
    // Query parameters are the first pass's business.
    if (follows_query_separator(text, m.span().start)) return;
    const std::string_view value = slice(text, s);
    if (validators::looks_like_placeholder_secret(value) ||
        validators::shannon_entropy(value) < 3.4) {
      return;
    }
    report(results, s.start, s.end, kCertain);
  });
}

bool is_sentence_punctuation(char c) { return c == '.' || c == ',' || c == ';' || c == ':'; }

}  // namespace

std::string_view trim_secret_candidate(std::string_view value) {
  while (!value.empty() && is_sentence_punctuation(value.back())) value.remove_suffix(1);
  return value;
}

void detect_secrets(std::string_view text, std::vector<DetectorResult>& results,
                    std::vector<DetectorResult>* recovered) {
  Presence may;
  may.may = patterns::secret_family().may_match(text);
  may.starts = patterns::secret_starts().find(text);
  header_token_and_url_pass(text, may, results);
  assignment_pass(text, may, results);
  prose_pass(text, may, results);
  provider_database_and_key_pass(text, may, results);
  high_entropy_pass(text, may, results);
  if (recovered != nullptr) glued_token_and_key_pass(text, may, *recovered);
}

}  // namespace orvik_runtime::privacy::detectors::secrets
