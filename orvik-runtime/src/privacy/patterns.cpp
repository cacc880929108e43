#include "privacy/patterns.h"

#include <re2/re2.h>

#include "privacy/aho_corasick.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace orvik_runtime::privacy::patterns {
namespace {

// \d of the dialect as the body of an RE2 class. RE2's own \p{Nd} follows a
// newer Unicode version than the dialect, so the ranges come from the
// dialect's table instead.
const std::string& digit_class_body() {
  static const std::string body = [] {
    std::string b;
    char buf[32];
    for (char32_t c = 0; c < 0x110000; ++c) {
      if (!is_decimal_digit(c)) continue;
      char32_t last = c;
      while (last + 1 < 0x110000 && is_decimal_digit(last + 1)) ++last;
      std::snprintf(buf, sizeof buf, "\\x{%X}-\\x{%X}", static_cast<unsigned>(c),
                    static_cast<unsigned>(last));
      b += buf;
      c = last;
    }
    return b;
  }();
  return body;
}

// RE2 needs room for the DFAs of the wide Unicode classes; without it the
// DFA gives up and RE2 falls back to the much slower NFA (and would log
// "DFA out of memory" on every search if logging were on).
constexpr int64_t kMaxMem = int64_t{64} << 20;

// Submatches of one search: the wrapped whole match, the body and its groups.
constexpr std::size_t kMaxPieces = 8;

std::unique_ptr<RE2> compile_or_die(std::string_view name, const std::string& text) {
  RE2::Options options;
  options.set_log_errors(false);
  options.set_max_mem(kMaxMem);
  options.set_encoding(RE2::Options::EncodingUTF8);
  auto re = std::make_unique<RE2>(text, options);
  if (!re->ok()) {
    std::fprintf(stderr, "built-in pattern %.*s does not compile: %s\n",
                 static_cast<int>(name.size()), name.data(), re->error().c_str());
    std::abort();
  }
  return re;
}

Span span_of(std::string_view text, const re2::StringPiece& piece) {
  if (piece.data() == nullptr) return Span{};
  const auto start = static_cast<std::size_t>(piece.data() - text.data());
  return Span{start, start + piece.size()};
}

}  // namespace

std::string restate_classes(std::string_view body) {
  const std::string& space = space_class_body();
  std::string out;
  out.reserve(body.size() + 64);
  bool in_class = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '\\' && i + 1 < body.size()) {
      const char e = body[i + 1];
      ++i;
      if (e == 'd' || e == 's') {
        const std::string& cls = e == 'd' ? digit_class_body() : space;
        if (in_class) {
          out.append(cls);
        } else {
          out.push_back('[');
          out.append(cls);
          out.push_back(']');
        }
      } else {
        out.push_back('\\');
        out.push_back(e);
      }
      continue;
    }
    if (!in_class && c == '[') {
      in_class = true;
      out.push_back(c);
      // A "]" right after "[" or "[^" is a literal member.
      if (i + 1 < body.size() && body[i + 1] == '^') out.push_back(body[++i]);
      if (i + 1 < body.size() && body[i + 1] == ']') out.push_back(body[++i]);
      continue;
    }
    if (in_class && c == ']') in_class = false;
    out.push_back(c);
  }
  return out;
}

struct BoundaryPattern::Engines {
  // The body alone: used for patterns without a leading boundary, and to
  // find the groups of a match whose end was moved back.
  std::unique_ptr<RE2> body;
  // "(?:^|[^\w])(body)" for a search from the start of the text, and
  // "[^\w](body)" for a search from one character before the resume point.
  std::unique_ptr<RE2> at_start;
  std::unique_ptr<RE2> after_char;
  int body_groups = 0;
};

BoundaryPattern::BoundaryPattern(const Definition& definition)
    : name_(definition.name),
      dialect_(definition.dialect),
      runs_(definition.runs),
      leading_(definition.leading),
      boundary_after_(definition.boundary_after),
      boundary_before_(definition.boundary_before),
      engines_(std::make_unique<Engines>()) {
  const std::string body = restate_classes(definition.body);
  engines_->body = compile_or_die(name_, body);
  engines_->body_groups = engines_->body->NumberOfCapturingGroups();
  if (engines_->body_groups + 2 > static_cast<int>(kMaxPieces)) {
    std::fprintf(stderr, "built-in pattern %s has too many groups\n", name_.c_str());
    std::abort();
  }
  presence_ = "(?:" + body + ")";
  if (boundary_before_) {
    const std::string non_word = "[^" + word_class_body() + "]";
    engines_->at_start = compile_or_die(name_, "(?:^|" + non_word + ")(" + body + ")");
    engines_->after_char = compile_or_die(name_, non_word + "(" + body + ")");
    presence_ = "(?:^|" + non_word + ")" + presence_;
  }
}

BoundaryPattern::~BoundaryPattern() = default;

std::size_t BoundaryPattern::group_count() const {
  return static_cast<std::size_t>(engines_->body_groups);
}

int BoundaryPattern::group_index(std::string_view name) const {
  const auto& names = engines_->body->NamedCapturingGroups();
  const auto it = names.find(std::string(name));
  return it == names.end() ? -1 : it->second;
}

bool BoundaryPattern::find_at(std::string_view text, std::size_t pos,
                              BoundaryMatch& match) const {
  return find_within(text, pos, text.size(), match);
}

bool BoundaryPattern::find_within(std::string_view text, std::size_t pos, std::size_t limit,
                                  BoundaryMatch& match) const {
  const int groups = engines_->body_groups;
  std::array<re2::StringPiece, kMaxPieces> pieces;
  const re2::StringPiece subject(text.data(), text.size());
  std::size_t min_start = pos;
  while (min_start <= limit) {
    // pieces[offset] is the dialect's whole match and pieces[g + offset]
    // body group g; when wrapped, pieces[0] also covers the character
    // consumed in front.
    const RE2* re = engines_->body.get();
    std::size_t from = min_start;
    int offset = 0;
    if (boundary_before_) {
      offset = 1;
      if (min_start == 0) {
        re = engines_->at_start.get();
      } else {
        re = engines_->after_char.get();
        from = prev_boundary(text, min_start);
      }
    }
    const int n = groups + 1 + offset;
    if (!re->Match(subject, from, limit, RE2::UNANCHORED, pieces.data(), n)) return false;
    const Span whole = span_of(text, pieces[static_cast<std::size_t>(offset)]);
    match.groups_.assign(static_cast<std::size_t>(groups) + 1, Span{});
    match.groups_[0] = whole;
    for (int g = 1; g <= groups; ++g) {
      match.groups_[static_cast<std::size_t>(g)] =
          span_of(text, pieces[static_cast<std::size_t>(g + offset)]);
    }
    if (end_at_boundary(text, match)) return true;
    if (whole.start >= limit) return false;
    min_start = next_boundary(text, whole.start);
  }
  return false;
}

namespace {

// The ASCII characters of keys, tokens and numbers that a Korean particle
// is glued to.
bool is_ascii_word(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// An ASCII letter, digit or "_" before `pos` and a Hangul syllable at it.
bool glued_before_hangul(std::string_view text, std::size_t pos) {
  return pos > 0 && pos < text.size() && is_ascii_word(text[pos - 1]) &&
         is_hangul_syllable(char_at(text, pos));
}

}  // namespace

bool BoundaryPattern::end_at_boundary(std::string_view text, BoundaryMatch& match,
                                      bool hangul_glue, bool* glued) const {
  if (glued != nullptr) *glued = false;
  if (boundary_after_ == nullptr) return true;
  auto allowed_end = [&](std::size_t end) {
    return is_word_boundary(text, end) || (hangul_glue && glued_before_hangul(text, end));
  };
  // Give characters back from the end until the end is a word boundary.
  const Span whole = match.span();
  const std::string_view matched = text.substr(whole.start, whole.size());
  const std::size_t shortest = whole.start + boundary_after_(matched);
  std::size_t end = whole.end;
  while (end > shortest && !allowed_end(end)) end = prev_boundary(text, end);
  if (end < shortest || !allowed_end(end)) return false;
  if (glued != nullptr) *glued = !is_word_boundary(text, end);
  if (end != whole.end) {
    const int groups = engines_->body_groups;
    std::array<re2::StringPiece, kMaxPieces> pieces;
    const re2::StringPiece subject(text.data(), text.size());
    const bool ok = engines_->body->Match(subject, whole.start, end, RE2::ANCHOR_BOTH,
                                          pieces.data(), groups + 1);
    if (!ok) return false;  // unreachable: every end down to `shortest` matches
    for (int g = 0; g <= groups; ++g)
      match.groups_[static_cast<std::size_t>(g)] = span_of(text, pieces[static_cast<std::size_t>(g)]);
  }
  return true;
}

bool BoundaryPattern::match_at(std::string_view text, std::size_t start,
                               BoundaryMatch& match) const {
  if (start > text.size()) return false;
  // The leading boundary as the searches read it: the start of the text or
  // a non-word character before the match.
  if (boundary_before_ && start > 0 && is_word_char(char_before(text, start))) return false;
  return body_match_at(text, start, match) && end_at_boundary(text, match);
}

bool BoundaryPattern::match_glued_at(std::string_view text, std::size_t start,
                                     BoundaryMatch& match, bool& glued) const {
  glued = false;
  if (start > text.size()) return false;
  bool glued_start = false;
  if (boundary_before_ && start > 0 && is_word_char(char_before(text, start))) {
    if (start == text.size() || !is_ascii_word(text[start]) ||
        !is_hangul_syllable(char_before(text, start)))
      return false;
    glued_start = true;
  }
  bool glued_end = false;
  if (!body_match_at(text, start, match) || !end_at_boundary(text, match, true, &glued_end))
    return false;
  glued = glued_start || glued_end;
  return true;
}

bool BoundaryPattern::body_match_at(std::string_view text, std::size_t start,
                                    BoundaryMatch& match) const {
  const int groups = engines_->body_groups;
  std::array<re2::StringPiece, kMaxPieces> pieces;
  const re2::StringPiece subject(text.data(), text.size());
  if (!engines_->body->Match(subject, start, text.size(), RE2::ANCHOR_START, pieces.data(),
                             groups + 1))
    return false;
  match.groups_.assign(static_cast<std::size_t>(groups) + 1, Span{});
  for (int g = 0; g <= groups; ++g)
    match.groups_[static_cast<std::size_t>(g)] = span_of(text, pieces[static_cast<std::size_t>(g)]);
  return true;
}

std::size_t BoundaryPattern::count(std::string_view text) const {
  std::size_t n = 0;
  for_each(text, [&](const BoundaryMatch&) { ++n; });
  return n;
}

namespace {
std::vector<std::string> presence_texts(const std::vector<const BoundaryPattern*>& members) {
  std::vector<std::string> texts;
  for (const BoundaryPattern* member : members) texts.push_back(member->presence_text());
  return texts;
}
}  // namespace

PatternFamily::PatternFamily(std::vector<const BoundaryPattern*> members) : set_(presence_texts(members)) {}

struct LeadingWordStarts::Words {
  std::vector<std::string> texts;  // the searched form: lower-case where case folds
  struct Owner {
    std::size_t member;
    bool exact;  // compare the bytes exactly (the member does not fold case)
  };
  std::vector<std::vector<Owner>> owners;  // per word
  std::unique_ptr<AhoCorasick> automaton;
};

LeadingWordStarts::LeadingWordStarts(std::vector<const BoundaryPattern*> members)
    : members_(std::move(members)), words_(std::make_unique<Words>()) {
  for (std::size_t m = 0; m < members_.size(); ++m) {
    const LeadingWords* leading = members_[m]->leading_words();
    if (leading == nullptr) continue;
    for (std::string_view word : leading->words) {
      std::string form(word);
      if (leading->fold_case)
        for (char& c : form) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      auto it = std::find(words_->texts.begin(), words_->texts.end(), form);
      std::size_t index = static_cast<std::size_t>(it - words_->texts.begin());
      if (it == words_->texts.end()) {
        words_->texts.push_back(form);
        words_->owners.emplace_back();
      }
      words_->owners[index].push_back({m, !leading->fold_case});
    }
  }
  std::vector<std::string_view> views(words_->texts.begin(), words_->texts.end());
  words_->automaton = std::make_unique<AhoCorasick>(views, true);
}

LeadingWordStarts::~LeadingWordStarts() = default;

LeadingWordStarts::Found LeadingWordStarts::find(std::string_view text) const {
  Found found;
  found.starts.resize(members_.size());
  found.search_in_full.assign(members_.size(), false);
  const bool unseen_folds = text.find("\u017F") != std::string_view::npos ||
                            text.find("\u212A") != std::string_view::npos;
  for (std::size_t m = 0; m < members_.size(); ++m) {
    const LeadingWords* leading = members_[m]->leading_words();
    found.search_in_full[m] = leading == nullptr || (leading->fold_case && unseen_folds);
  }
  words_->automaton->for_each_overlapping(text, [&](const LiteralMatch& hit) {
    for (const Words::Owner& owner : words_->owners[hit.pattern]) {
      if (found.search_in_full[owner.member]) continue;
      if (owner.exact && text.substr(hit.start, hit.end - hit.start) != words_->texts[hit.pattern])
        continue;
      const LeadingWords& leading = *members_[owner.member]->leading_words();
      if (leading.line_start && !(hit.start == 0 || text[hit.start - 1] == '\n')) continue;
      auto& starts = found.starts[owner.member];
      if (hit.start > 0 && leading.lead.find(text[hit.start - 1]) != std::string_view::npos)
        starts.push_back(hit.start - 1);
      if (!leading.lead_required) starts.push_back(hit.start);
    }
  });
  for (auto& starts : found.starts) {
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  }
  return found;
}

namespace {

constexpr std::string_view kPlainSecretAssignment =
    "(?ix)\n"
    "            (?P<secret>\n"
    "              (?:token|access_token|refresh_token|api_key|apikey|secret|client_secret|"
    "password|인증키|인증토큰|토큰)\n"
    "              \\s*[:=]\\s*\n"
    "              [\"']?[A-Za-z0-9._~+/=@%:_\\-][A-Za-z0-9!\\#$%&()*+,./:;<=>?@\\[\\\\\\]^_{|}~-]{5,479}\n"
    "            )\n"
    "            ";

constexpr std::string_view kGenericEntropyAssignment =
    "(?ix)\n"
    "            [\"']?\n"
    "            (?:api_key|apikey|client_secret|secret|token|access_key|secret_access_key|"
    "aws_secret_access_key)\n"
    "            [\"']?\\s*[:=]\\s*\n"
    "            [\"']?(?P<secret>[A-Za-z0-9+/=_\\-]{24,160})[\"']?\n"
    "            ";

// The token forms of well-known providers, tried in this order. The
// prefixes are the ones the providers publish.
#define ORVIK_PROVIDER_KEY_FORMS                                  \
  "sk-proj-[A-Za-z0-9_-]{24,480}"        /* project API key */    \
  "|sk-ant-api03-[A-Za-z0-9_-]{24,480}"  /* model API key */      \
  "|ghp_[A-Za-z0-9_]{24,120}"            /* classic repo token */ \
  "|github_pat_[A-Za-z0-9_]{22,255}"     /* fine-grained token */ \
  "|glpat-[A-Za-z0-9_-]{20,64}"          /* repo host token */    \
  "|xox[bp]-[A-Za-z0-9-]{16,160}"        /* chat bot/user */      \
  "|sk_(?:test|live)_[A-Za-z0-9_]{24,120}" /* payments */         \
  "|AKIA[A-Z0-9]{16,24}"                 /* cloud access key */   \
  "|AIza[A-Za-z0-9_-]{35}"               /* cloud API key */

struct ProviderForm {
  std::string_view prefix;
  std::size_t min_run;
};
constexpr ProviderForm kProviderForms[] = {
    {"sk-proj-", 24}, {"sk-ant-api03-", 24}, {"ghp_", 24},   {"github_pat_", 22},
    {"glpat-", 20},   {"xoxb-", 16},         {"xoxp-", 16},  {"sk_test_", 24},
    {"sk_live_", 24}, {"AKIA", 16},          {"AIza", 35},
};

std::size_t provider_shortest_end(std::string_view match) {
  for (const ProviderForm& form : kProviderForms) {
    if (match.starts_with(form.prefix)) return form.prefix.size() + form.min_run;
  }
  return match.size();
}

// "eyJ" segment "." segment "." tail: the first two segments cannot hold a
// dot, so only the tail (at least ten characters) can shrink.
std::size_t jwt_shortest_end(std::string_view match) {
  const std::size_t first = match.find('.');
  const std::size_t second = first == std::string_view::npos ? first : match.find('.', first + 1);
  if (second == std::string_view::npos) return match.size();
  return second + 1 + 10;
}

// Ten to fourteen decimal digits, possibly of several bytes each.
std::size_t ten_digits_end(std::string_view match) {
  std::size_t pos = 0;
  for (int i = 0; i < 10 && pos < match.size(); ++i) pos = next_boundary(match, pos);
  return pos;
}

// Characters that the numeric patterns' matches are made of, and the least
// number of characters and digits a match holds (see RunFilter).
constexpr RunFilter kCardRuns{" -", 13, 13};         // (?:\d[ -]?){13,19}
constexpr RunFilter kRrnRuns{" -", 13, 13};          // \d{6}[- ]?[1-8]\d{6}
constexpr RunFilter kBrnRuns{"-", 10, 10};           // \d{3}-?\d{2}-?\d{5}
constexpr RunFilter kLicenceRuns{" -", 15, 12};      // \d{2}[- ]\d{2}[- ]\d{6}[- ]\d{2}
constexpr RunFilter kBankRuns{" -", 8, 6};           // \d{2,6}(?:[- ]\d{2,6}){2,4}
constexpr RunFilter kBareBankRuns{"", 10, 10};       // \d{10,14}
constexpr RunFilter kCustomsRuns{"P-", 13, 12};      // P-?\d{4}-?\d{4}-?\d{4}
constexpr RunFilter kCorporateRuns{"-", 13, 13};     // \d{6}-?\d{7}

// The words the secret patterns begin with, as written in each pattern.
constexpr std::string_view kAuthWords[] = {"authorization:"};
constexpr std::string_view kCookieWords[] = {"set-cookie:"};
constexpr std::string_view kJwtWords[] = {"eyJ"};
constexpr std::string_view kUrlSecretWords[] = {
    "token", "access_token", "refresh_token", "api_key", "apikey", "secret",
    "password", "code", "인증키", "인증토큰", "토큰"};
constexpr std::string_view kAssignmentWords[] = {
    "token", "access_token", "refresh_token", "api_key", "apikey", "secret",
    "client_secret", "password", "인증키", "인증토큰", "토큰"};
constexpr std::string_view kContextualWords[] = {
    "password", "passcode", "secret", "token", "비밀번호", "암호", "인증코드", "api"};
constexpr std::string_view kAccessWords[] = {"use", "using", "utilizza", "utilizzare", "usa", "사용"};
constexpr std::string_view kProviderWords[] = {
    "sk-proj-", "sk-ant-api03-", "ghp_", "github_pat_", "glpat-", "xoxb-",
    "xoxp-", "sk_test_", "sk_live_", "AKIA", "AIza"};
constexpr std::string_view kDatabaseWords[] = {"postgres", "mysql", "mariadb", "mongodb", "redis"};
constexpr std::string_view kPrivateKeyWords[] = {"-----BEGIN "};
constexpr std::string_view kEntropyWords[] = {
    "api_key", "apikey", "client_secret", "secret", "token", "access_key",
    "secret_access_key", "aws_secret_access_key"};

constexpr LeadingWords kAuthStarts{kAuthWords, true, "", false, true};
constexpr LeadingWords kCookieStarts{kCookieWords, true, "", false, true};
constexpr LeadingWords kJwtStarts{kJwtWords};
constexpr LeadingWords kUrlSecretStarts{kUrlSecretWords, true, "?&", true};
constexpr LeadingWords kAssignmentStarts{kAssignmentWords, true};
constexpr LeadingWords kContextualStarts{kContextualWords, true};
constexpr LeadingWords kAccessStarts{kAccessWords, true};
constexpr LeadingWords kProviderStarts{kProviderWords};
constexpr LeadingWords kDatabaseStarts{kDatabaseWords, true};
constexpr LeadingWords kPrivateKeyStarts{kPrivateKeyWords};
constexpr LeadingWords kEntropyStarts{kEntropyWords, true, "\"'"};

#define ORVIK_DEFINE_PATTERN(fn, ...)                            \
  const BoundaryPattern& fn() {                                  \
    static const BoundaryPattern pattern(BoundaryPattern::Definition{  \
        __VA_ARGS__});                                           \
    return pattern;                                              \
  }

}  // namespace

ORVIK_DEFINE_PATTERN(auth_re, "auth_re",
    R"((?im)^(?P<secret>Authorization:\s*(?:Bearer|Basic)\s+[A-Za-z0-9._~+/=\-]{1,480}))",
    R"((?im)^(?P<secret>Authorization:\s*(?:Bearer|Basic)\s+[A-Za-z0-9._~+/=\-]{1,480}))",
    false, nullptr, nullptr, &kAuthStarts)

ORVIK_DEFINE_PATTERN(cookie_re, "cookie_re",
    R"((?im)^(?P<secret>Set-Cookie:\s*[^\r\n]{1,496}))",
    R"((?im)^(?P<secret>Set-Cookie:\s*[^\r\n]{1,496}))",
    false, nullptr, nullptr, &kCookieStarts)

ORVIK_DEFINE_PATTERN(jwt_re, "jwt_re",
    R"(\b(?P<secret>eyJ[A-Za-z0-9_-]{10,160}\.[A-Za-z0-9_-]{10,160}\.[A-Za-z0-9_.-]{10,160})\b)",
    R"((?P<secret>eyJ[A-Za-z0-9_-]{10,160}\.[A-Za-z0-9_-]{10,160}\.[A-Za-z0-9_.-]{10,160}))",
    true, jwt_shortest_end, nullptr, &kJwtStarts)

ORVIK_DEFINE_PATTERN(url_secret_re, "url_secret_re",
    R"((?i)(?:[?&])(?P<secret>(?:token|access_token|refresh_token|api_key|apikey|secret|password|code|인증키|인증토큰|토큰)=([^&#\s]{1,460})))",
    R"((?i)(?:[?&])(?P<secret>(?:token|access_token|refresh_token|api_key|apikey|secret|password|code|인증키|인증토큰|토큰)=([^&#\s]{1,460})))",
    false, nullptr, nullptr, &kUrlSecretStarts)

ORVIK_DEFINE_PATTERN(plain_secret_assignment_re, "plain_secret_assignment_re",
    kPlainSecretAssignment,
    R"((?i)(?P<secret>(?:token|access_token|refresh_token|api_key|apikey|secret|client_secret|password|인증키|인증토큰|토큰)\s*[:=]\s*["']?[A-Za-z0-9._~+/=@%:_\-][A-Za-z0-9!#$%&()*+,./:;<=>?@\[\\\]^_{|}~-]{5,479}))",
    false, nullptr, nullptr, &kAssignmentStarts)

ORVIK_DEFINE_PATTERN(contextual_secret_re, "contextual_secret_re",
    R"((?i)(?:password|passcode|secret|token|(?:비밀번호|암호|인증코드)[은는이가]?|api[\s_*'"`-]*key)(?:\s+(?:for|to)\s+[^:\n]{0,60})?\s*["'`*_ -]*(?:[:=]|is)?\s*["'`*]*(?P<secret>[A-Za-z0-9][A-Za-z0-9!#$%&()*+,./:;<=>?@\[\\\]^_{|}~-]{7,80}))",
    R"((?i)(?:password|passcode|secret|token|(?:비밀번호|암호|인증코드)[은는이가]?|api[\s_*'"`-]*key)(?:\s+(?:for|to)\s+[^:\n]{0,60})?\s*["'`*_ -]*(?:[:=]|is)?\s*["'`*]*(?P<secret>[A-Za-z0-9][A-Za-z0-9!#$%&()*+,./:;<=>?@\[\\\]^_{|}~-]{7,80}))",
    false, nullptr, nullptr, &kContextualStarts)

ORVIK_DEFINE_PATTERN(access_secret_re, "access_secret_re",
    R"((?i)(?:use|using|utilizza|utilizzare|usa|사용)\s+[^.\n]{0,80}?(?:and|e|y|및)\s+(?P<secret>[A-Za-z0-9][A-Za-z0-9!#$%&()*+,./:;<=>?@\[\\\]^_{|}~-]{7,80})\s+(?:for access|to access|per accedere|for login|to login|로그인|접속))",
    R"((?i)(?:use|using|utilizza|utilizzare|usa|사용)\s+[^.\n]{0,80}?(?:and|e|y|및)\s+(?P<secret>[A-Za-z0-9][A-Za-z0-9!#$%&()*+,./:;<=>?@\[\\\]^_{|}~-]{7,80})\s+(?:for access|to access|per accedere|for login|to login|로그인|접속))",
    false, nullptr, nullptr, &kAccessStarts)

ORVIK_DEFINE_PATTERN(provider_key_re, "provider_key_re",
    "\\b(?P<secret>" ORVIK_PROVIDER_KEY_FORMS ")\\b",
    "(?P<secret>" ORVIK_PROVIDER_KEY_FORMS ")",
    true, provider_shortest_end, nullptr, &kProviderStarts)

ORVIK_DEFINE_PATTERN(database_url_secret_re, "database_url_secret_re",
    R"((?i)\b(?P<secret>(?:postgres(?:ql)?|mysql|mariadb|mongodb(?:\+srv)?|redis)://[^\s:/@]*:[^\s@]+@[^\s]+))",
    R"((?i)(?P<secret>(?:postgres(?:ql)?|mysql|mariadb|mongodb(?:\+srv)?|redis)://[^\s:/@]*:[^\s@]+@[^\s]+))",
    true, nullptr, nullptr, &kDatabaseStarts)

ORVIK_DEFINE_PATTERN(private_key_re, "private_key_re",
    R"((?s)-----BEGIN [A-Z ]*PRIVATE KEY-----.*?-----END [A-Z ]*PRIVATE KEY-----)",
    R"((?s)-----BEGIN [A-Z ]*PRIVATE KEY-----.*?-----END [A-Z ]*PRIVATE KEY-----)",
    false, nullptr, nullptr, &kPrivateKeyStarts)

ORVIK_DEFINE_PATTERN(generic_entropy_assignment_re, "generic_entropy_assignment_re",
    kGenericEntropyAssignment,
    R"((?i)["']?(?:api_key|apikey|client_secret|secret|token|access_key|secret_access_key|aws_secret_access_key)["']?\s*[:=]\s*["']?(?P<secret>[A-Za-z0-9+/=_\-]{24,160})["']?)",
    false, nullptr, nullptr, &kEntropyStarts)

ORVIK_DEFINE_PATTERN(card_re, "card_re",
    R"((?:\d[ -]?){13,19})",
    R"((?:\d[ -]?){13,19})",
    false, nullptr, &kCardRuns)

ORVIK_DEFINE_PATTERN(rrn_re, "rrn_re",
    R"(\b\d{6}[- ]?[1-8]\d{6})",
    R"(\d{6}[- ]?[1-8]\d{6})",
    true, nullptr, &kRrnRuns)

ORVIK_DEFINE_PATTERN(brn_re, "brn_re",
    R"(\b\d{3}-?\d{2}-?\d{5})",
    R"(\d{3}-?\d{2}-?\d{5})",
    true, nullptr, &kBrnRuns)

ORVIK_DEFINE_PATTERN(kr_passport_re, "kr_passport_re",
    R"((?:[A-Z]\s?\d{8}|[A-Z]\d{3}[A-Z]\d{5}))",
    R"((?:[A-Z]\s?\d{8}|[A-Z]\d{3}[A-Z]\d{5}))")

ORVIK_DEFINE_PATTERN(kr_driver_license_re, "kr_driver_license_re",
    R"(\d{2}[- ]\d{2}[- ]\d{6}[- ]\d{2})",
    R"(\d{2}[- ]\d{2}[- ]\d{6}[- ]\d{2})",
    false, nullptr, &kLicenceRuns)

ORVIK_DEFINE_PATTERN(kr_driver_license_regional_re, "kr_driver_license_regional_re",
    R"((?:서울|부산|대구|인천|광주|대전|울산|경기|강원|충북|충남|전북|전남|경북|경남|제주)\s?\d{2}-\d{6}-\d{2})",
    R"((?:서울|부산|대구|인천|광주|대전|울산|경기|강원|충북|충남|전북|전남|경북|경남|제주)\s?\d{2}-\d{6}-\d{2})")

ORVIK_DEFINE_PATTERN(kr_bank_account_re, "kr_bank_account_re",
    R"(\b\d{2,6}(?:[- ]\d{2,6}){2,4})",
    R"(\d{2,6}(?:[- ]\d{2,6}){2,4})",
    true, nullptr, &kBankRuns)

ORVIK_DEFINE_PATTERN(kr_bank_account_bare_re, "kr_bank_account_bare_re",
    R"(\b\d{10,14}\b)",
    R"(\d{10,14})",
    true, ten_digits_end, &kBareBankRuns)

ORVIK_DEFINE_PATTERN(kr_pccc_re, "kr_pccc_re",
    R"(\bP-?\d{4}-?\d{4}-?\d{4})",
    R"(P-?\d{4}-?\d{4}-?\d{4})",
    true, nullptr, &kCustomsRuns)

ORVIK_DEFINE_PATTERN(kr_corporate_registration_re, "kr_corporate_registration_re",
    R"(\b\d{6}-?\d{7})",
    R"(\d{6}-?\d{7})",
    true, nullptr, &kCorporateRuns)

ORVIK_DEFINE_PATTERN(mac_path_re, "mac_path_re",
    R"(/Users/([A-Za-z0-9._-]+))",
    R"(/Users/([A-Za-z0-9._-]+))")

ORVIK_DEFINE_PATTERN(linux_path_re, "linux_path_re",
    R"(/home/([A-Za-z0-9._-]+))",
    R"(/home/([A-Za-z0-9._-]+))")

ORVIK_DEFINE_PATTERN(windows_path_re, "windows_path_re",
    R"((?i)C:\\Users\\([A-Za-z0-9._-]+))",
    R"((?i)C:\\Users\\([A-Za-z0-9._-]+))")

namespace {

std::vector<const BoundaryPattern*> secret_members() {
  return {
      &auth_re(),
      &cookie_re(),
      &jwt_re(),
      &url_secret_re(),
      &plain_secret_assignment_re(),
      &contextual_secret_re(),
      &access_secret_re(),
      &provider_key_re(),
      &database_url_secret_re(),
      &private_key_re(),
      &generic_entropy_assignment_re(),
  };
}

std::vector<const BoundaryPattern*> contextual_id_members() {
  return {
      &kr_passport_re(),
      &kr_driver_license_re(),
      &kr_driver_license_regional_re(),
      &kr_bank_account_re(),
      &kr_bank_account_bare_re(),
      &kr_pccc_re(),
      &kr_corporate_registration_re(),
  };
}

}  // namespace

const PatternFamily& secret_family() {
  static const PatternFamily family(secret_members());
  return family;
}

const LeadingWordStarts& secret_starts() {
  static const LeadingWordStarts starts(secret_members());
  return starts;
}

const PatternFamily& contextual_id_family() {
  static const PatternFamily family(contextual_id_members());
  return family;
}

std::span<const BoundaryPattern* const> all_boundary_patterns() {
  static const std::vector<const BoundaryPattern*> all = [] {
    std::vector<const BoundaryPattern*> v = secret_members();
    v.insert(v.end(), {&card_re(), &rrn_re(), &brn_re()});
    const auto contextual = contextual_id_members();
    v.insert(v.end(), contextual.begin(), contextual.end());
    v.insert(v.end(), {&mac_path_re(), &linux_path_re(), &windows_path_re()});
    return v;
  }();
  return all;
}

}  // namespace orvik_runtime::privacy::patterns
