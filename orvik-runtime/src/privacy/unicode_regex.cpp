#include "privacy/unicode_regex.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <re2/re2.h>
#include <re2/set.h>

#include "common/utf8.h"
#include "privacy/dialect.h"
#include "privacy/dialect_engine/dialect_engine.h"

namespace orvik_runtime::privacy {
namespace {

struct CodeRange {
  char32_t lo;
  char32_t hi;
};
#include "privacy/unicode_tables.inc"

template <std::size_t N>
bool in_ranges(const CodeRange (&ranges)[N], char32_t c) {
  std::size_t lo = 0, hi = N;
  while (lo < hi) {
    std::size_t mid = (lo + hi) / 2;
    if (c < ranges[mid].lo)
      hi = mid;
    else if (c > ranges[mid].hi)
      lo = mid + 1;
    else
      return true;
  }
  return false;
}

template <std::size_t N>
std::string class_body(const CodeRange (&ranges)[N]) {
  std::string out;
  char buf[40];
  for (const auto& r : ranges) {
    if (r.lo == r.hi)
      std::snprintf(buf, sizeof buf, "\\x{%X}", static_cast<unsigned>(r.lo));
    else
      std::snprintf(buf, sizeof buf, "\\x{%X}-\\x{%X}", static_cast<unsigned>(r.lo),
                    static_cast<unsigned>(r.hi));
    out += buf;
  }
  return out;
}

constexpr const char* kSpanGroup = "__span";

}  // namespace

bool is_word_char(char32_t c) {
  if (c < 0x80)
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  return in_ranges(kWordRanges, c);
}

bool is_decimal_digit(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  return in_ranges(kDigitRanges, c);
}

bool is_white_space(char32_t c) { return in_ranges(kSpaceRanges, c); }

char32_t char_before(std::string_view text, std::size_t pos) {
  if (pos == 0 || pos > text.size()) return 0;
  return common::decode_utf8(text, prev_boundary(text, pos)).code_point;
}

char32_t char_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  return common::decode_utf8(text, pos).code_point;
}

std::size_t prev_boundary(std::string_view text, std::size_t pos) {
  if (pos == 0) return 0;
  if (pos > text.size()) pos = text.size();
  std::size_t p = pos - 1;
  while (p > 0 && (static_cast<unsigned char>(text[p]) & 0xC0) == 0x80 && pos - p < 4) --p;
  return p;
}

std::size_t next_boundary(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  auto ch = common::decode_utf8(text, pos);
  return pos + std::max<std::size_t>(ch.length, 1);
}

bool is_word_boundary(std::string_view text, std::size_t pos) {
  bool before = pos > 0 && is_word_char(char_before(text, pos));
  bool after = pos < text.size() && is_word_char(char_at(text, pos));
  return before != after;
}

namespace {

// Whether the character at `p` (a lead byte >= 0x80) is a decimal digit, and
// its length. Hangul syllables, which make up most Korean text, are settled
// from their first two bytes: no decimal digit lies in U+AC00..U+DFFF.
inline bool non_ascii_digit_at(std::string_view text, std::size_t p, std::size_t& length) {
  const unsigned char b = static_cast<unsigned char>(text[p]);
  if (b >= 0xEB && b <= 0xED) {
    length = 3;
    return false;
  }
  if (b == 0xEA && p + 1 < text.size() && static_cast<unsigned char>(text[p + 1]) >= 0xB0) {
    length = 3;
    return false;
  }
  const auto ch = common::decode_utf8(text, p);
  length = std::max<std::size_t>(ch.length, 1);
  return ch.valid && is_decimal_digit(ch.code_point);
}

}  // namespace

namespace {
thread_local const RunIndex* current_run_index = nullptr;
}  // namespace

namespace {

// The first decimal digit at or after `p` and before `limit`, or npos. Most
// text holds few digits: one test per byte, Hangul settled by its lead byte,
// and a long stretch of ASCII text eight bytes at a time.
std::size_t next_digit(std::string_view text, std::size_t p, std::size_t limit) {
  std::size_t plain = 0;  // ASCII bytes that are no digit, in a row
  while (p < limit) {
    const unsigned char b = static_cast<unsigned char>(text[p]);
    if (b < 0x80) {
      if (b >= '0' && b <= '9') return p;
      ++p;
      // Eight such bytes in a row begin a stretch of ASCII text; a blank or
      // a mark between words or groups does not.
      if (++plain >= 8)
        while (limit - p >= 8 && ascii_without_digits(eight_bytes_at(text.data() + p))) p += 8;
      continue;
    }
    plain = 0;
    std::size_t length = 1;
    if (non_ascii_digit_at(text, p, length)) return p;
    p += length;
  }
  return Span::npos;
}

}  // namespace

RunIndex::RunIndex(std::string_view text) : text_(text), previous_(current_run_index) {
  bool member_ascii[128] = {};
  for (int c = '0'; c <= '9'; ++c) member_ascii[c] = true;
  for (char c : kRunIndexPunctuation) member_ascii[static_cast<unsigned char>(c)] = true;
  auto member_at = [&](std::size_t p, std::size_t& length, bool& digit) {
    const unsigned char b = static_cast<unsigned char>(text[p]);
    if (b < 0x80) {
      length = 1;
      digit = b >= '0' && b <= '9';
      return member_ascii[b];
    }
    digit = non_ascii_digit_at(text, p, length);
    return digit;
  };
  // A kept run holds digits, so runs are found from their digits: text
  // between runs is passed over with one test per byte, and every byte is
  // looked at at most twice.
  std::size_t p = 0;
  while (true) {
    const std::size_t d = next_digit(text, p, text.size());
    if (d == Span::npos) break;
    std::size_t start = d;
    while (start > p) {
      const std::size_t q = prev_boundary(text, start);
      std::size_t length;
      bool digit;
      if (!member_at(q, length, digit)) break;
      start = q;
    }
    Run run{start, start, 0, 0};
    std::size_t length;
    bool digit;
    while (run.end < text.size() && member_at(run.end, length, digit)) {
      ++run.chars;
      run.digits += digit ? 1 : 0;
      run.end += length;
    }
    if (run.chars >= kRunIndexMinChars && run.digits >= kRunIndexMinDigits) runs_.push_back(run);
    p = run.end;
  }
  current_run_index = this;
}

RunIndex::~RunIndex() { current_run_index = previous_; }

const RunIndex* RunIndex::in_scope(std::string_view text) {
  const RunIndex* index = current_run_index;
  if (index == nullptr || index->text_.data() != text.data() || index->text_.size() != text.size())
    return nullptr;
  return index;
}

Span RunFilter::next(std::string_view text, std::size_t pos) const {
  const RunIndex* index = RunIndex::in_scope(text);
  bool covered = index != nullptr && min_chars >= kRunIndexMinChars &&
                 min_digits >= kRunIndexMinDigits;
  for (char c : ascii) covered = covered && kRunIndexPunctuation.find(c) != std::string_view::npos;
  if (!covered) return scan(text, pos, text.size());
  // A filter's runs lie inside the index's runs (its members are among
  // theirs) and are no longer and hold no more digits.
  const auto& runs = index->runs();
  auto it = std::lower_bound(runs.begin(), runs.end(), pos,
                             [](const RunIndex::Run& r, std::size_t p) { return r.end <= p; });
  for (; it != runs.end(); ++it) {
    if (it->chars < min_chars || it->digits < min_digits) continue;
    const Span found = scan(text, std::max(pos, it->start), it->end);
    if (found.matched()) return found;
  }
  return Span{};
}

Span RunFilter::scan(std::string_view text, std::size_t pos, std::size_t limit) const {
  bool member_ascii[128] = {};
  for (int c = '0'; c <= '9'; ++c) member_ascii[c] = true;
  for (char c : ascii)
    if (static_cast<unsigned char>(c) < 0x80) member_ascii[static_cast<unsigned char>(c)] = true;
  // Member at `p`: a digit, or one of the ASCII members; `length` is the
  // character's length.
  auto member_at = [&](std::size_t p, std::size_t& length, bool& digit) {
    const unsigned char b = static_cast<unsigned char>(text[p]);
    if (b < 0x80) {
      length = 1;
      digit = b >= '0' && b <= '9';
      return member_ascii[b];
    }
    digit = non_ascii_digit_at(text, p, length);
    return digit;
  };
  std::size_t p = pos;
  while (p < limit) {
    // Every match holds a digit (the filters ask for at least one), so look
    // for the next digit first and then for the run around it: most text
    // is passed over with one test per character.
    const std::size_t d = next_digit(text, p, limit);
    if (d == Span::npos) break;
    std::size_t start = d;
    while (start > pos) {
      const std::size_t q = prev_boundary(text, start);
      std::size_t length;
      bool digit;
      if (!member_at(q, length, digit)) break;
      start = q;
    }
    std::size_t chars = 0, digits = 0, end = start;
    while (end < text.size()) {
      std::size_t length;
      bool digit;
      if (!member_at(end, length, digit)) break;
      ++chars;
      digits += digit ? 1 : 0;
      end += length;
    }
    if (chars >= min_chars && digits >= min_digits) return Span{start, end};
    p = end;  // this run cannot hold a match
  }
  return Span{};
}

std::string to_lower_unicode(std::string_view text) {
  std::string out;
  to_lower_unicode_into(text, out);
  return out;
}

namespace {

// A Hangul syllable or another caseless character of U+AC00..U+DFFF (lead
// bytes EA from its second half, EB..ED) starts at `i`: most of any Korean
// text.
bool hangul_block_at(std::string_view text, std::size_t i) {
  const unsigned char b = static_cast<unsigned char>(text[i]);
  if (b < 0xEA || b > 0xED || i + 2 >= text.size()) return false;
  const unsigned char b1 = static_cast<unsigned char>(text[i + 1]);
  const unsigned char b2 = static_cast<unsigned char>(text[i + 2]);
  return (b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80 && (b != 0xEA || b1 >= 0xB0);
}

}  // namespace

void to_lower_unicode_into(std::string_view text, std::string& out) {
  // ASCII and Hangul keep their length when lowered: they are lowered in
  // place in a copy, up to the first other character.
  out.assign(text);
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if (b >= 'A' && b <= 'Z') out[i] = static_cast<char>(b + 32);
      ++i;
    } else if (hangul_block_at(text, i)) {
      i += 3;
    } else {
      break;
    }
  }
  if (i == text.size()) return;
  out.resize(i);
  // From there on, bytes that lower-casing leaves alone are copied in
  // stretches.
  std::size_t copied = i;
  auto flush = [&](std::size_t upto) {
    out.append(text.substr(copied, upto - copied));
  };
  while (i < text.size()) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if (b >= 'A' && b <= 'Z') {
        flush(i);
        out += static_cast<char>(b + 32);
        copied = i + 1;
      }
      ++i;
      continue;
    }
    if (hangul_block_at(text, i)) {
      i += 3;
      continue;
    }
    auto ch = common::decode_utf8(text, i);
    std::size_t len = std::max<std::size_t>(ch.length, 1);
    const LowerMapping* m = nullptr;
    // Hangul, kana and CJK ideographs have no case: skip the table search.
    const bool caseless = (ch.code_point >= 0x3000 && ch.code_point < 0xA640) ||
                          (ch.code_point >= 0xAC00 && ch.code_point <= 0xD7A3);
    if (ch.valid && !caseless) {
      auto it = std::lower_bound(std::begin(kLowerMappings), std::end(kLowerMappings), ch.code_point,
                                 [](const LowerMapping& l, char32_t c) { return l.from < c; });
      if (it != std::end(kLowerMappings) && it->from == ch.code_point) m = &*it;
    }
    if (m != nullptr) {
      flush(i);
      for (char32_t c : m->to)
        if (c != 0) common::append_utf8(out, c);
      copied = i + len;
    }
    i += len;
  }
  flush(text.size());
}

const std::string& word_class_body() {
  static const std::string body = class_body(kWordRanges);
  return body;
}

const std::string& space_class_body() {
  static const std::string body = class_body(kSpaceRanges);
  return body;
}

namespace {
struct EngineFree {
  void operator()(DialectRegex* re) const { orvik_dialect_free(re); }
};
}  // namespace

struct UnicodeRegex::Impl {
  // A pattern compiled by `compile` runs on the dialect's engine; the RE2
  // members below are then unused.
  std::unique_ptr<DialectRegex, EngineFree> engine;
  std::size_t engine_group_count = 0;

  std::unique_ptr<RE2> re;
  std::unique_ptr<RE2> rest;  // non-\b alternatives only (may be null)
  TranslatedPattern tp;
  int engine_groups = 0;
  int span_user_group = -1;
  std::map<std::string, int, std::less<>> names;  // name -> user group

  // Searches `r` from `pos`; fills engine submatches.
  // With `whole_only`, only the overall span is asked for: RE2 then needs
  // no submatch pass, which is most of the cost of a match.
  bool search(const RE2& r, std::string_view text, std::size_t pos,
              std::vector<re2::StringPiece>& subs, bool whole_only = false) const {
    subs.assign(static_cast<std::size_t>(engine_groups) + 1, re2::StringPiece());
    return r.Match(text, pos, text.size(), RE2::UNANCHORED, subs.data(),
                   whole_only ? 1 : static_cast<int>(subs.size()));
  }

  Span engine_span(std::string_view text, const std::vector<re2::StringPiece>& subs,
                   int g) const {
    if (g < 0 || static_cast<std::size_t>(g) >= subs.size() || subs[g].data() == nullptr)
      return {};
    std::size_t s = static_cast<std::size_t>(subs[g].data() - text.data());
    return Span{s, s + subs[g].size()};
  }
};

namespace {

RE2::Options re2_options(bool case_insensitive) {
  RE2::Options o;
  o.set_encoding(RE2::Options::EncodingUTF8);
  o.set_log_errors(false);
  // The Unicode classes make large automata; with RE2's default budget the
  // DFA runs out of memory on long texts and falls back to the slow NFA.
  o.set_max_mem(int64_t{64} << 20);
  o.set_case_sensitive(!case_insensitive);
  o.set_longest_match(false);
  return o;
}

}  // namespace

Result<UnicodeRegex> UnicodeRegex::compile(std::string_view pattern) {
  char* message = nullptr;
  std::size_t message_length = 0;
  DialectRegex* compiled =
      orvik_dialect_compile(pattern.data(), pattern.size(), &message, &message_length);
  if (compiled == nullptr) {
    std::string text = message != nullptr ? std::string(message, message_length)
                                          : std::string("pattern could not be compiled");
    orvik_dialect_free_message(message, message_length);
    return fail(std::move(text));
  }
  auto impl = std::make_shared<Impl>();
  impl->engine.reset(compiled);
  impl->engine_group_count = orvik_dialect_group_count(compiled);
  for (std::size_t g = 1; g < impl->engine_group_count; ++g) {
    std::size_t length = 0;
    const char* name = orvik_dialect_group_name(compiled, g, &length);
    if (name != nullptr) impl->names.emplace(std::string(name, length), static_cast<int>(g));
  }
  UnicodeRegex out;
  out.impl_ = std::move(impl);
  return out;
}

Result<UnicodeRegex> UnicodeRegex::restate(std::string_view pattern, bool case_insensitive) {
  auto tp = translate_dialect(pattern);
  if (!tp) return fail(tp.error());
  auto impl = std::make_shared<Impl>();
  impl->tp = std::move(*tp);
  impl->re = std::make_unique<RE2>(impl->tp.text, re2_options(case_insensitive));
  if (!impl->re->ok()) return fail(impl->re->error());
  if (!impl->tp.rest_text.empty()) {
    impl->rest = std::make_unique<RE2>(impl->tp.rest_text, re2_options(case_insensitive));
    if (!impl->rest->ok()) return fail(impl->rest->error());
  }
  impl->engine_groups = impl->re->NumberOfCapturingGroups();
  std::map<int, int> engine_to_user;
  for (std::size_t u = 0; u < impl->tp.user_to_engine.size(); ++u)
    engine_to_user[impl->tp.user_to_engine[u]] = static_cast<int>(u);
  for (const auto& [name, g] : impl->re->NamedCapturingGroups()) {
    auto it = engine_to_user.find(g);
    if (it != engine_to_user.end()) impl->names.emplace(name, it->second);
  }
  if (auto it = impl->names.find(kSpanGroup); it != impl->names.end())
    impl->span_user_group = it->second;
  UnicodeRegex out;
  out.impl_ = std::move(impl);
  return out;
}

UnicodeRegex UnicodeRegex::builtin(std::string_view pattern, bool case_insensitive) {
  auto r = restate(pattern, case_insensitive);
  if (!r) {
    std::fprintf(stderr, "built-in pattern does not compile: %s\n", r.error().c_str());
    std::abort();
  }
  return std::move(*r);
}

std::size_t UnicodeRegex::group_count() const {
  if (impl_->engine) return impl_->engine_group_count - 1;
  return impl_->tp.user_to_engine.size() - 1;
}

int UnicodeRegex::group_index(std::string_view name) const {
  auto it = impl_->names.find(name);
  return it == impl_->names.end() ? -1 : it->second;
}

Span RegexMatch::group(std::size_t index) const {
  if (index == 0) return span();
  return index < groups_.size() ? groups_[index] : Span{};
}

Span RegexMatch::group(std::string_view name) const {
  if (re_ == nullptr) return {};
  int g = re_->group_index(name);
  return g < 0 ? Span{} : group(static_cast<std::size_t>(g));
}

// Leftmost match of the companion pattern at or after a position, kept
// across calls of one iteration so that repeated failures of a \b
// alternative do not rescan the same text.
struct RegexRestCache {
  bool valid = false;
  std::size_t from = 0;
  bool found = false;
  std::vector<re2::StringPiece> subs;
};
using RestCache = RegexRestCache;

class RegexSearcher {
 public:
  // The dialect's engine: groups are asked for only when the pattern has
  // any, since the whole match alone is found faster.
  static bool find_on_engine(const UnicodeRegex::Impl& im, std::string_view text, std::size_t pos,
                             std::vector<Span>& groups, bool whole_only) {
    thread_local std::vector<std::size_t> slots;
    slots.assign(whole_only ? 2 : 2 * im.engine_group_count, Span::npos);
    const int found =
        orvik_dialect_find(im.engine.get(), text.data(), text.size(), pos, slots.data(), slots.size());
    if (found != 1) return false;
    groups.assign(slots.size() / 2, Span{});
    for (std::size_t g = 0; g < groups.size(); ++g)
      if (slots[2 * g] != Span::npos) groups[g] = Span{slots[2 * g], slots[2 * g + 1]};
    return true;
  }

  static bool find(const UnicodeRegex::Impl& im, const UnicodeRegex* owner, std::string_view text,
                   std::size_t pos, RegexMatch& match, RestCache* cache, std::vector<Span>& groups,
                   bool whole_match_only = false) {
    if (im.engine) return find_on_engine(im, text, pos, groups, whole_match_only);
    // Kept by the thread: a search is no place for an allocation.
    thread_local std::vector<re2::StringPiece> subs;
    RestCache local;
    if (cache == nullptr) cache = &local;
    // Groups as written are only needed when the caller wants groups or the
    // reported span is a group of its own.
    const bool whole_only =
        (im.tp.user_to_engine.size() == 1 || whole_match_only) && im.span_user_group <= 0;
    while (pos <= text.size()) {
      if (!im.search(*im.re, text, pos, subs, whole_only)) return false;
      std::size_t s = static_cast<std::size_t>(subs[0].data() - text.data());
      const std::vector<re2::StringPiece>* use = &subs;
      if (im.tp.wrapped && !is_word_boundary(text, s)) {
        // A match at a position that is no boundary is either a \b
        // alternative's, which fails its check, or the leftmost match of
        // the other alternatives: with the \b ones made unmatchable, those
        // that come before it in the pattern fail at `s` as they did, and it
        // is found at `s` alike. Either way the match is the other
        // alternatives' leftmost one when it starts before the next
        // boundary, where no \b alternative can start; which alternative
        // matched need not be asked.
        std::size_t b = next_boundary(text, s);
        while (b < text.size() && !is_word_boundary(text, b)) b = next_boundary(text, b);
        bool have_rest = false;
        if (im.rest) {
          if (!cache->valid || cache->from > s ||
              (cache->found && static_cast<std::size_t>(cache->subs[0].data() - text.data()) < s)) {
            cache->valid = true;
            cache->from = s;
            cache->found = im.search(*im.rest, text, s, cache->subs, whole_only);
          }
          if (cache->found && static_cast<std::size_t>(cache->subs[0].data() - text.data()) < b) {
            use = &cache->subs;
            have_rest = true;
          }
        }
        if (!have_rest) {
          if (b >= text.size() && !is_word_boundary(text, b)) return false;
          pos = b;
          continue;
        }
      }
      groups.assign(im.tp.user_to_engine.size(), Span{});
      for (std::size_t u = 0; u < groups.size(); ++u)
        groups[u] = im.engine_span(text, *use, im.tp.user_to_engine[u]);
      if (im.span_user_group > 0) groups[0] = groups[im.span_user_group];
      (void)owner;
      (void)match;
      return true;
    }
    return false;
  }
};

bool UnicodeRegex::find_at(std::string_view text, std::size_t pos, RegexMatch& match) const {
  return find_at(text, pos, match, nullptr);
}

bool UnicodeRegex::find_at(std::string_view text, std::size_t pos, RegexMatch& match,
                           RegexRestCache* cache) const {
  match.re_ = this;
  return RegexSearcher::find(*impl_, this, text, pos, match, cache, match.groups_);
}

std::vector<RegexMatch> UnicodeRegex::find_all(std::string_view text) const {
  std::vector<RegexMatch> out;
  for (RegexMatches it(*this, text); it.next();) out.push_back(it.match());
  return out;
}

RegexMatches::RegexMatches(const UnicodeRegex& re, std::string_view text)
    : RegexMatches(re, text, 0) {}

RegexMatches::RegexMatches(const UnicodeRegex& re, std::string_view text, std::size_t start,
                           Groups groups)
    : re_(re), text_(text), pos_(start), whole_only_(groups == Groups::WholeMatchOnly) {
  match_.re_ = &re;
}

bool RegexMatches::next() {
  if (!cache_) {
    cache_ = std::make_shared<RegexRestCache>();
    // The dialect's engine reads the text as UTF-8 without checking it on
    // every search; one check here covers the whole iteration.
    if (re_.impl_->engine && !common::is_valid_utf8(text_)) done_ = true;
    if (!PresenceScope::may_match(text_, re_)) done_ = true;
  }
  while (!done_) {
    if (pos_ > text_.size()) break;
    match_.re_ = &re_;
    if (!RegexSearcher::find(*re_.impl_, &re_, text_, pos_, match_, cache_.get(), match_.groups_,
                             whole_only_))
      break;
    Span m = match_.span();
    if (!m.matched()) break;
    if (m.start == m.end) {
      pos_ = m.end >= text_.size() ? text_.size() + 1 : next_boundary(text_, m.end);
      if (last_end_ == m.end) continue;
    } else {
      pos_ = m.end;
    }
    last_end_ = m.end;
    return true;
  }
  done_ = true;
  return false;
}

struct Re2TextSet::Combined {
  std::unique_ptr<RE2::Set> set;
};

Re2TextSet::Re2TextSet(const std::vector<std::string>& re2_texts)
    : size_(re2_texts.size()), combined_(std::make_unique<Combined>()) {
  auto set = std::make_unique<RE2::Set>(re2_options(false), RE2::UNANCHORED);
  bool ok = true;
  for (const std::string& t : re2_texts) ok = ok && set->Add(t, nullptr) >= 0;
  // Without the combined automaton every member simply runs.
  if (ok && set->Compile()) combined_->set = std::move(set);
}

Re2TextSet::~Re2TextSet() = default;

std::vector<bool> Re2TextSet::may_match(std::string_view text) const {
  std::vector<bool> out(size_, true);
  if (!combined_->set) return out;
  std::vector<int> hits;
  RE2::Set::ErrorInfo error;
  if (!combined_->set->Match(re2::StringPiece(text.data(), text.size()), &hits, &error)) {
    if (error.kind != RE2::Set::kNoError) return out;
    hits.clear();
  }
  out.assign(size_, false);
  for (int i : hits) out[static_cast<std::size_t>(i)] = true;
  return out;
}

PresenceSet::PresenceSet(std::vector<const UnicodeRegex*> members) {
  std::vector<std::string> texts;
  bool all_re2 = true;
  for (const UnicodeRegex* member : members) {
    const UnicodeRegex::Impl& im = *member->impl_;
    members_.push_back(&im);
    all_re2 = all_re2 && !im.engine;
    // The RE2 text matches wherever the pattern does: a leading boundary is
    // checked in code, a trailing one is a consumed character.
    if (all_re2) texts.push_back((im.re->options().case_sensitive() ? "" : "(?i)") + im.tp.text);
  }
  if (all_re2) set_ = std::make_unique<Re2TextSet>(texts);
}

PresenceSet::~PresenceSet() = default;

std::vector<bool> PresenceSet::may_match(std::string_view text) const {
  if (!set_) return std::vector<bool>(members_.size(), true);
  return set_->may_match(text);
}

int PresenceSet::member_of(const UnicodeRegex& re) const {
  for (std::size_t i = 0; i < members_.size(); ++i)
    if (members_[i] == re.impl_.get()) return static_cast<int>(i);
  return -1;
}

namespace {
thread_local const PresenceScope* current_presence_scope = nullptr;
}  // namespace

PresenceScope::PresenceScope(std::string_view text, SetSource set)
    : text_(text), set_(set), previous_(current_presence_scope) {
  current_presence_scope = this;
}

PresenceScope::~PresenceScope() { current_presence_scope = previous_; }

bool PresenceScope::may_match(std::string_view text, const UnicodeRegex& re) {
  for (const PresenceScope* s = current_presence_scope; s != nullptr; s = s->previous_) {
    if (s->text_.data() != text.data() || s->text_.size() != text.size()) continue;
    const PresenceSet& set = s->set_();
    const int member = set.member_of(re);
    if (member < 0) continue;
    if (!s->answer_) s->answer_ = set.may_match(text);
    return (*s->answer_)[static_cast<std::size_t>(member)];
  }
  return true;
}

}  // namespace orvik_runtime::privacy
