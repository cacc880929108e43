// The regex layer of the detectors: the Unicode pattern dialect, searched in
// time linear in the text, in two forms behind one interface.
//
// Dialect: `\d` is any Unicode decimal digit (\p{Nd}), `\s` Unicode
// White_Space, `\w` a Unicode word character (alphabetic, marks, decimal
// digits, connector punctuation, joiners) and `\b` a boundary between a word
// character and a non-word character, so a Hangul syllable next to a digit
// is not a boundary; `(?i)` folds every class and literal by simple case
// folding; alternatives are tried leftmost-first.
//
// `compile` takes any pattern of the dialect, such as an organisation's
// rule, and runs it on the dialect's own engine (privacy/dialect_engine): a
// pattern is accepted, refused (with the engine's error text) and matched
// exactly as the dialect does it, whatever its classes, flags, boundaries or
// repetitions.
//
// `restate` and `builtin` take the constant patterns of the built-in
// detectors and run them on RE2, which is faster on the detectors' large
// Unicode classes. RE2 knows only ASCII forms of \d, \s, \w and \b, so the
// pattern is restated with explicit Unicode classes:
//   - `\d`, `\s`, `\w` anywhere (also inside [...]); `\D`, `\S`, `\W`
//     outside classes.
//   - `(?x)` verbose patterns (also scoped: `(?x:...)`, `(?-x)`); white
//     space and `#` comments are dropped, inside classes too.
//   - `\b` only at the very start of the pattern or of a top-level
//     alternative. It is checked in code at the match start; where it
//     fails, the alternatives without `\b` are searched from there and all
//     of them again from the next boundary, so that the matches are those
//     of the pattern as written.
//   - A trailing boundary is written as a consumed look-ahead plus a group
//     named `__span`: when the pattern has that group, its span is the
//     reported match and the point where the next search resumes, e.g.
//     `(?P<__span>[a-z]+\p{L})(?:[^\w]|\z)` for "a letter run ending at \b".
//   - Anything else `\b`, `\B`, `\<`, `\>` is refused (compile error).
// Every built-in pattern is compared with the dialect's engine in the tests.
// Group numbers and names are those of the pattern as written.
//
// Search: successive non-overlapping matches, leftmost-first, each search
// resuming at the end of the previous match with the whole text as context;
// an empty match at the end of the previous match is skipped and the search
// moves on by one character.
//
// Texts must be valid UTF-8 (the pipeline checks once on entry; a
// RegexMatches over a text that is not finds nothing). Compiled objects are
// immutable and shared freely between threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace orvik_runtime::privacy {

// Character classes of the dialect.
bool is_word_char(char32_t c);      // \w
bool is_decimal_digit(char32_t c);  // \d (\p{Nd})
bool is_white_space(char32_t c);    // \s (White_Space)
inline bool is_hangul_syllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

// Eight bytes tested at once, as searches for digits pass over text: the
// eight bytes from `s` (which holds at least eight) ...
inline std::uint64_t eight_bytes_at(const char* s) {
  std::uint64_t w;
  std::memcpy(&w, s, sizeof w);
  return w;
}
inline constexpr std::uint64_t kEachByte = 0x0101010101010101u, kEachHighBit = 0x8080808080808080u;
// ... are all ASCII and none a digit;
inline bool ascii_without_digits(std::uint64_t w) {
  if ((w & kEachHighBit) != 0) return false;
  // With every byte below 0x80, adding to each carries into no other: its
  // high bit then says whether it is at least '0', or beyond '9'.
  const std::uint64_t from_zero = w + kEachByte * (0x80 - '0');
  const std::uint64_t beyond_nine = w + kEachByte * (0x80 - ('9' + 1));
  return (from_zero & ~beyond_nine & kEachHighBit) == 0;
}
// ... hold the byte `c` (below 0x80);
inline bool holds_byte(std::uint64_t w, unsigned char c) {
  const std::uint64_t x = w ^ (kEachByte * c);  // a zero byte where `c` stands
  return ((x - kEachByte) & ~x & kEachHighBit) != 0;
}
// ... hold an ASCII digit.
inline bool holds_ascii_digit(std::uint64_t w) {
  const std::uint64_t x = w ^ (kEachByte * '0');  // a digit's byte is below 10 here
  return ((x - kEachByte * 10) & ~x & kEachHighBit) != 0;
}

// Character before / at byte `pos` (0 when there is none). `pos` must be a
// character boundary.
char32_t char_before(std::string_view text, std::size_t pos);
char32_t char_at(std::string_view text, std::size_t pos);
// A Hangul syllable (three bytes, the first EA to ED) stands right before
// byte `pos`, a character boundary of valid UTF-8.
inline bool hangul_syllable_before(std::string_view text, std::size_t pos) {
  if (pos < 3) return false;
  const unsigned char lead = static_cast<unsigned char>(text[pos - 3]);
  return lead >= 0xEA && lead <= 0xED && is_hangul_syllable(char_before(text, pos));
}
// Start of the character before `pos` (0 at the start), and the boundary
// after the character at `pos` (text.size() at the end).
std::size_t prev_boundary(std::string_view text, std::size_t pos);
std::size_t next_boundary(std::string_view text, std::size_t pos);
// Dialect `\b` at byte `pos` (a character boundary).
bool is_word_boundary(std::string_view text, std::size_t pos);

// Full Unicode lower-casing (one character may become up to three).
std::string to_lower_unicode(std::string_view text);
// The same into `out` (replacing its contents), reusing its storage.
void to_lower_unicode_into(std::string_view text, std::string& out);

// Class texts usable inside [...] of an RE2 pattern.
const std::string& word_class_body();   // ranges of \w
const std::string& space_class_body();  // ranges of \s

struct Span {
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  std::size_t start = npos;
  std::size_t end = npos;
  bool matched() const { return start != npos; }
  std::size_t size() const { return matched() ? end - start : 0; }
};

// A cheap necessary condition for a match of a numeric pattern, checked
// before the regular expression runs: every match lies inside one maximal run
// of member characters (the decimal digits `\d` and the ASCII characters of
// `ascii`) and holds at least `min_chars` characters, `min_digits` of them
// digits. Runs that cannot hold a match are skipped without running the
// automaton over them; the search is then bounded by the end of the run.
// A filter must never be stricter than its pattern: the patterns' filters are
// checked against texts in the tests.
struct RunFilter {
  std::string_view ascii;  // ASCII members besides the digits 0-9
  std::size_t min_chars = 1;
  std::size_t min_digits = 1;  // at least one: runs are found from their digits

  bool is_member_ascii(char c) const {
    return (c >= '0' && c <= '9') || ascii.find(c) != std::string_view::npos;
  }
  // The first run that starts at or after `pos` (a character boundary), or
  // the rest of a run that `pos` lies in, that meets the minimums; unmatched
  // when there is none. Time linear in the bytes passed over. With a
  // RunIndex of `text` in scope on this thread, only its candidate runs are
  // looked at.
  Span next(std::string_view text, std::size_t pos) const;

 private:
  // `next` over [pos, limit) without an index; runs end before `limit` only
  // where a non-member stands.
  Span scan(std::string_view text, std::size_t pos, std::size_t limit) const;
};

// The runs of digits and the characters every filter's members are drawn
// from (kRunIndexPunctuation), with their lengths and digit counts, found in
// one pass. While an index is alive it is in scope on its thread: every
// RunFilter asked about the same text (same bytes at the same address)
// passes over the runs that are too short or have too few digits instead of
// reading the text again. Detection builds one per call, so that the
// numeric patterns of all detectors share a single pass.
inline constexpr std::string_view kRunIndexPunctuation = " .()/+-P";
// Only runs of at least this many characters and digits are kept (text with
// many short runs, like base64, would otherwise fill the index); a filter
// asking for fewer scans the text itself.
inline constexpr std::size_t kRunIndexMinChars = 8;
inline constexpr std::size_t kRunIndexMinDigits = 2;

class RunIndex {
 public:
  explicit RunIndex(std::string_view text);
  ~RunIndex();
  RunIndex(const RunIndex&) = delete;
  RunIndex& operator=(const RunIndex&) = delete;

  struct Run {
    std::size_t start, end, chars, digits;
  };
  // The index in scope for `text`, or null.
  static const RunIndex* in_scope(std::string_view text);
  // The runs long enough to be kept, in text order.
  const std::vector<Run>& runs() const { return runs_; }

 private:
  std::string_view text_;
  std::vector<Run> runs_;
  const RunIndex* previous_;
};

class UnicodeRegex;
struct RegexRestCache;

// One match: group 0 is the reported span (the `__span` group when the
// pattern has one, otherwise the whole match).
class RegexMatch {
 public:
  Span span() const { return groups_.empty() ? Span{} : groups_[0]; }
  // Group by number as written (0 = reported span); unmatched when the group
  // did not take part or does not exist.
  Span group(std::size_t index) const;
  Span group(std::string_view name) const;

 private:
  friend class RegexMatches;
  friend class UnicodeRegex;
  std::vector<Span> groups_;
  const UnicodeRegex* re_ = nullptr;
};

class UnicodeRegex {
 public:
  // Any pattern of the dialect, on the dialect's own engine; a refused
  // pattern gives the engine's error text.
  static Result<UnicodeRegex> compile(std::string_view pattern);
  // A built-in pattern restated for RE2 (see the file comment); the error
  // text names what cannot be restated.
  static Result<UnicodeRegex> restate(std::string_view pattern, bool case_insensitive = false);
  // `restate` for constant built-in patterns: a pattern that does not
  // compile is a programming error and aborts with the message.
  static UnicodeRegex builtin(std::string_view pattern, bool case_insensitive = false);

  // Number of groups as written (excluding group 0).
  std::size_t group_count() const;
  // Group number of a named group, or -1.
  int group_index(std::string_view name) const;

  // All matches in order (see the file comment).
  std::vector<RegexMatch> find_all(std::string_view text) const;
  // First match at or after `pos`, with the whole text as context.
  bool find_at(std::string_view text, std::size_t pos, RegexMatch& match) const;
  bool find_at(std::string_view text, std::size_t pos, RegexMatch& match,
               RegexRestCache* cache) const;

  struct Impl;

 private:
  friend class RegexMatches;
  friend class RegexMatch;
  friend class PresenceSet;
  std::shared_ptr<const Impl> impl_;
};

// Streaming form of find_all:
//   for (RegexMatches it(re, text); it.next();) use(it.match());
class RegexMatches {
 public:
  // Which groups a match reports: all, or only the whole match (group 0),
  // which is found faster.
  enum class Groups { All, WholeMatchOnly };

  RegexMatches(const UnicodeRegex& re, std::string_view text);
  // Matches starting at or after `start` (a character boundary), with the
  // whole text as context.
  RegexMatches(const UnicodeRegex& re, std::string_view text, std::size_t start,
               Groups groups = Groups::All);
  bool next();
  const RegexMatch& match() const { return match_; }

 private:
  const UnicodeRegex& re_;
  std::string_view text_;
  std::size_t pos_ = 0;
  bool whole_only_ = false;
  std::size_t last_end_ = Span::npos;
  bool done_ = false;
  RegexMatch match_;
  std::shared_ptr<RegexRestCache> cache_;
};

// One pass of a combined RE2 automaton over a text tells which of several
// RE2 pattern texts can match in it at all. When the automaton cannot be
// built, or runs out of memory on a text, every entry answers "may match".
class Re2TextSet {
 public:
  explicit Re2TextSet(const std::vector<std::string>& re2_texts);
  ~Re2TextSet();
  Re2TextSet(const Re2TextSet&) = delete;
  Re2TextSet& operator=(const Re2TextSet&) = delete;

  // Entry i is false only when text i has no match in `text`.
  std::vector<bool> may_match(std::string_view text) const;

 private:
  struct Combined;
  std::size_t size_ = 0;
  std::unique_ptr<Combined> combined_;
};

// A combined automaton over built-in patterns in their RE2 form: one pass
// over a text tells which of them can match there at all, so that the
// others need not scan it. Members must be restated patterns (`restate`,
// `builtin`).
class PresenceSet {
 public:
  explicit PresenceSet(std::vector<const UnicodeRegex*> members);
  ~PresenceSet();
  PresenceSet(const PresenceSet&) = delete;
  PresenceSet& operator=(const PresenceSet&) = delete;

  // Entry i is false only when member i has no match in `text`. When the
  // combined automaton runs out of memory every entry is true.
  std::vector<bool> may_match(std::string_view text) const;
  // Member number of `re`, or -1.
  int member_of(const UnicodeRegex& re) const;

 private:
  std::vector<const void*> members_;
  // None when a member has no RE2 form: then every member runs.
  std::unique_ptr<Re2TextSet> set_;
};

// While alive, the scope is in force on its thread for `text` (same bytes at
// the same address): a RegexMatches over the whole text of a member that
// the set rules out ends at once. The set is asked for, and its pass run, on
// the first question, so a call that asks about no member pays nothing.
// Detection opens one per call.
class PresenceScope {
 public:
  using SetSource = const PresenceSet& (*)();
  PresenceScope(std::string_view text, SetSource set);
  ~PresenceScope();
  PresenceScope(const PresenceScope&) = delete;
  PresenceScope& operator=(const PresenceScope&) = delete;

  // False only when a scope for `text` is in force and rules `re` out.
  static bool may_match(std::string_view text, const UnicodeRegex& re);

 private:
  std::string_view text_;
  SetSource set_;
  mutable std::optional<std::vector<bool>> answer_;
  const PresenceScope* previous_;
};

}  // namespace orvik_runtime::privacy
