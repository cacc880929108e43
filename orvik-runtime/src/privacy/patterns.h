// Built-in patterns of the secret, card, Korean identifier and home-path
// detectors, restated for RE2 so that they give exactly the matches of the
// Unicode pattern dialect while running in time linear in the text.
//
// Each pattern keeps its dialect text (`dialect()`) beside the RE2 form. The
// restated body spells `\d` and `\s` as explicit Unicode classes taken from
// the dialect's own tables (RE2's `\p{Nd}` follows a newer Unicode version). The dialect's word boundaries, which RE2 has only
// in ASCII form, are kept as follows:
//   - A leading `\b` (always before a word character in these patterns)
//     becomes a consumed "start of text or one non-word character" in front
//     of the body, and the search resumes one character early so that the
//     character before the resume point can be consumed. No candidate is
//     ever searched twice, so a long text of near-misses stays linear.
//   - A trailing `\b` is enforced in code: the greedy tail of the match
//     gives characters back down to the shortest end the body allows until
//     the end is a word boundary, as a backtracking engine would. When no end
//     qualifies, the search goes on one character after the match start.
//
// Matches are reported left to right without overlap, each search resuming
// at the end of the previous match with the whole text as context. Searches
// skip text that cannot hold a match: numeric patterns search only runs of
// digits and their separators (RunFilter), and patterns that begin with one
// of a few words are tried only where those words stand (LeadingWords); the
// matches are the same. Every pattern is compiled once per process on first
// use (thread-safe) and then only read. Texts must be valid UTF-8.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::patterns {

// One match. Group 0 is the dialect's whole match; group i (i >= 1) is the
// body's group i, in the order written in the body.
class BoundaryMatch {
 public:
  Span span() const { return groups_.empty() ? Span{} : groups_[0]; }
  Span group(std::size_t index) const {
    return index < groups_.size() ? groups_[index] : Span{};
  }

 private:
  friend class BoundaryPattern;
  std::vector<Span> groups_;
};

// The words that every match of a pattern begins with (the pattern opens
// with an alternation of them), which tell where matches can begin: at an
// occurrence of a word, or at a `lead` byte right before one.
struct LeadingWords {
  std::span<const std::string_view> words;
  // The pattern reads letters in either case, (?i): ASCII letters of the
  // words match either case. The dialect also folds "s" with the long s
  // (U+017F) and "k" with the Kelvin sign (U+212A), which a search of the
  // words does not; a text holding either is searched in full.
  bool fold_case = false;
  // A match may begin at one of these bytes right before a word ...
  std::string_view lead;
  // ... and always does: never at the word itself.
  bool lead_required = false;
  // A match begins a line.
  bool line_start = false;
};

class BoundaryPattern {
 public:
  // Smallest end (relative to the match start) that the greedy tail of a
  // match may shrink to while the body still matches.
  using ShortestEnd = std::size_t (*)(std::string_view match);

  struct Definition {
    std::string_view name;
    std::string_view dialect;  // the pattern as written in the dialect
    // The body in RE2 syntax without the outer `\b`s; `\d` and `\s` (inside
    // or outside classes) are restated when the pattern is built.
    std::string_view body;
    bool boundary_before = false;
    ShortestEnd boundary_after = nullptr;  // set when the dialect ends with `\b`
    // When set, `for_each` searches only the runs of text that can hold a
    // match (see RunFilter); the matches are the same.
    const RunFilter* runs = nullptr;
    // When set, the words every match begins with (see for_each_starting_at).
    const LeadingWords* leading = nullptr;
  };

  // Aborts with a message when RE2 rejects the body: the texts are constant.
  explicit BoundaryPattern(const Definition& definition);
  ~BoundaryPattern();
  BoundaryPattern(const BoundaryPattern&) = delete;
  BoundaryPattern& operator=(const BoundaryPattern&) = delete;

  std::string_view name() const { return name_; }
  std::string_view dialect() const { return dialect_; }
  // Number of groups of the body (group 0 not counted).
  std::size_t group_count() const;
  // Number of a named body group, or -1.
  int group_index(std::string_view name) const;

  // First match starting at or after `pos` (a character boundary).
  bool find_at(std::string_view text, std::size_t pos, BoundaryMatch& match) const;

  // Calls `fn(const BoundaryMatch&)` for every match, left to right.
  template <class Fn>
  void for_each(std::string_view text, Fn&& fn) const {
    BoundaryMatch m;
    std::size_t pos = 0;
    // End of the run being searched, and whether there is one.
    std::size_t run_end = 0;
    bool in_run = false;
    while (pos <= text.size()) {
      std::size_t limit = text.size();
      if (runs_ != nullptr) {
        if (!in_run || pos >= run_end) {
          const Span run = runs_->next(text, pos);
          if (!run.matched()) break;
          pos = std::max(pos, run.start);
          run_end = run.end;
          in_run = true;
        }
        limit = run_end;
      }
      if (!find_within(text, pos, limit, m)) {
        if (runs_ == nullptr) break;
        pos = run_end;  // nothing more in this run
        in_run = false;
        continue;
      }
      fn(static_cast<const BoundaryMatch&>(m));
      const Span s = m.span();
      if (s.end > s.start) {
        pos = s.end;
      } else if (s.end < text.size()) {
        pos = next_boundary(text, s.end);  // an empty match moves on by one character
      } else {
        break;
      }
    }
  }

  // The words every match begins with, or null.
  const LeadingWords* leading_words() const { return leading_; }

  // The match that begins at `start` (a character boundary), as a search
  // from `start` finds it when one begins there, with the whole text as
  // context; false when none begins there. Its time grows with the length
  // of the match tried, not with the rest of the text.
  bool match_at(std::string_view text, std::size_t start, BoundaryMatch& match) const;

  // Calls `fn` for every match, left to right, as `for_each` does, given a
  // list of positions (ascending) that holds every position where a match
  // can begin: each is tried in turn, those inside an earlier match are
  // passed over.
  template <class Fn>
  void for_each_starting_at(std::string_view text, std::span<const std::size_t> starts,
                            Fn&& fn) const {
    BoundaryMatch m;
    std::size_t pos = 0;
    bool after_empty = false;  // the previous match was empty and ended at `pos`
    for (std::size_t start : starts) {
      if (start < pos || (after_empty && start == pos)) continue;
      if (!match_at(text, start, m)) continue;
      fn(static_cast<const BoundaryMatch&>(m));
      const Span s = m.span();
      pos = s.end;
      after_empty = s.end == s.start;
    }
  }

  // Number of matches in the whole text.
  std::size_t count(std::string_view text) const;

  // First match starting at or after `pos` and ending at or before `limit`,
  // with the whole text as context; false when there is none. Its time grows
  // with `limit - pos`, not with the rest of the text. Used to look again
  // inside a match that a detector rejected.
  bool find_before(std::string_view text, std::size_t pos, std::size_t limit,
                   BoundaryMatch& match) const {
    return find_within(text, pos, std::min(limit, text.size()), match);
  }

  // The match beginning at `start`, as `match_at` finds it, except that a
  // Hangul syllable next to an ASCII letter, digit or "_" also counts as a word
  // boundary on either side (Korean writers glue particles to numbers and
  // keys: "키는AIza...", "...를"). `glued` tells whether the match needed
  // such a boundary, that is whether `match_at` could differ from it.
  bool match_glued_at(std::string_view text, std::size_t start, BoundaryMatch& match,
                      bool& glued) const;

  // Calls `fn(const BoundaryMatch&)` for every match that begins right after
  // a Hangul syllable and needed that syllable as its leading boundary, for
  // a pattern with a leading boundary and a run filter: such a match starts
  // where a run of the pattern's characters starts.
  template <class Fn>
  void for_each_glued_run_start(std::string_view text, Fn&& fn) const {
    if (runs_ == nullptr || !boundary_before_) return;
    BoundaryMatch m;
    auto try_at = [&](std::size_t start) {
      if (!hangul_syllable_before(text, start)) return;
      bool glued = false;
      if (match_glued_at(text, start, m, glued) && glued) fn(static_cast<const BoundaryMatch&>(m));
    };
    // A Hangul syllable belongs to no run, so a run of this pattern that
    // starts after one starts a run of the detection's index too (whose
    // members include every pattern's): its runs are looked at directly.
    const RunIndex* index = RunIndex::in_scope(text);
    const bool indexed = index != nullptr && runs_->min_chars >= kRunIndexMinChars &&
                         runs_->min_digits >= kRunIndexMinDigits &&
                         runs_->ascii.find_first_not_of(kRunIndexPunctuation) == std::string_view::npos;
    if (indexed) {
      for (const RunIndex::Run& run : index->runs())
        if (run.chars >= runs_->min_chars && run.digits >= runs_->min_digits) try_at(run.start);
      return;
    }
    for (Span run = runs_->next(text, 0); run.matched(); run = runs_->next(text, run.end))
      try_at(run.start);
  }

  // RE2 text that matches somewhere in a text whenever this pattern has a
  // match there (the trailing boundary is left out).
  const std::string& presence_text() const { return presence_; }

 private:
  struct Engines;
  std::string name_;
  std::string presence_;
  // First match starting at or after `pos` and ending at or before `limit`,
  // with the whole text as context.
  bool find_within(std::string_view text, std::size_t pos, std::size_t limit,
                   BoundaryMatch& match) const;
  // Moves the end of `match` back to the nearest word boundary the pattern
  // allows when it ends with one; false when there is none. With
  // `hangul_glue`, an ASCII letter or digit before a Hangul syllable is a
  // boundary too, and `glued` tells whether the end needed it.
  bool end_at_boundary(std::string_view text, BoundaryMatch& match, bool hangul_glue = false,
                       bool* glued = nullptr) const;
  // The match that begins at `start`, with the leading boundary already
  // checked by the caller.
  bool body_match_at(std::string_view text, std::size_t start, BoundaryMatch& match) const;

  std::string dialect_;
  const RunFilter* runs_ = nullptr;
  const LeadingWords* leading_ = nullptr;
  ShortestEnd boundary_after_ = nullptr;
  bool boundary_before_ = false;
  std::unique_ptr<Engines> engines_;
};

// The patterns one detector runs over the same text. A single pass of a
// combined automaton tells which of them can match at all, so that the
// others are skipped instead of each scanning the whole text.
class PatternFamily {
 public:
  explicit PatternFamily(std::vector<const BoundaryPattern*> members);
  PatternFamily(const PatternFamily&) = delete;
  PatternFamily& operator=(const PatternFamily&) = delete;

  // Entry i is false only when members[i] has no match in `text`. When the
  // combined automaton runs out of memory every entry is true.
  std::vector<bool> may_match(std::string_view text) const { return set_.may_match(text); }

 private:
  Re2TextSet set_;
};

// Where the matches of several patterns with leading words can begin in a
// text, found in one pass over it.
class LeadingWordStarts {
 public:
  explicit LeadingWordStarts(std::vector<const BoundaryPattern*> members);
  ~LeadingWordStarts();
  LeadingWordStarts(const LeadingWordStarts&) = delete;
  LeadingWordStarts& operator=(const LeadingWordStarts&) = delete;

  struct Found {
    // Per member, ascending: every position where one of its matches can
    // begin (and others).
    std::vector<std::vector<std::size_t>> starts;
    // Per member: the positions do not cover its matches in this text (it
    // folds case and the text holds a character whose case folding the
    // word search does not see), so it is searched in full.
    std::vector<bool> search_in_full;
  };
  Found find(std::string_view text) const;

 private:
  struct Words;
  std::vector<const BoundaryPattern*> members_;
  std::unique_ptr<Words> words_;
};

// The secret patterns in the order of the detector's passes.
const PatternFamily& secret_family();
// The same patterns' match starts.
const LeadingWordStarts& secret_starts();
// Passport, driver licence (plain, regional), bank account (grouped, bare),
// customs code and corporate number patterns, in that order.
const PatternFamily& contextual_id_family();

// Replaces `\d` and `\s` of a body by the dialect's Unicode classes (also
// inside [...]). Other escapes are copied as they are. Exposed for tests.
std::string restate_classes(std::string_view body);

// Secrets and credentials.
const BoundaryPattern& auth_re();
const BoundaryPattern& cookie_re();
const BoundaryPattern& jwt_re();
const BoundaryPattern& url_secret_re();
const BoundaryPattern& plain_secret_assignment_re();
const BoundaryPattern& contextual_secret_re();
const BoundaryPattern& access_secret_re();
const BoundaryPattern& provider_key_re();
const BoundaryPattern& database_url_secret_re();
const BoundaryPattern& private_key_re();
const BoundaryPattern& generic_entropy_assignment_re();

// Payment cards.
const BoundaryPattern& card_re();

// Korean identifiers.
const BoundaryPattern& rrn_re();
const BoundaryPattern& brn_re();
const BoundaryPattern& kr_passport_re();
const BoundaryPattern& kr_driver_license_re();
const BoundaryPattern& kr_driver_license_regional_re();
const BoundaryPattern& kr_bank_account_re();
const BoundaryPattern& kr_bank_account_bare_re();
const BoundaryPattern& kr_pccc_re();
const BoundaryPattern& kr_corporate_registration_re();

// Home-folder paths; group 1 is the user name.
const BoundaryPattern& mac_path_re();
const BoundaryPattern& linux_path_re();
const BoundaryPattern& windows_path_re();

// Every pattern above, for comparisons with the reference engine.
std::span<const BoundaryPattern* const> all_boundary_patterns();

}  // namespace orvik_runtime::privacy::patterns
