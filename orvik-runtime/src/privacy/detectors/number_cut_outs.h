// The look inside a number: values inside a digit run that a numeric
// detector's ordinary match got wrong, rejected because it took a neighbour
// in, or taken although it reaches into an item beside it.
//
// People write numbers beside numbers: a list marker or an age before a
// telephone number, two cards on one line, a year or an expiry beside a
// card, a time before figures. A look is a mend of the ordinary match, and
// a mend only adds: a rejected match is looked into (its prefixes that end
// before a separator, longest first, then the matches that start at its
// next groups); a match the checks took that reaches into another item is
// replaced by the values found inside it only where they account for it
// (ordinary_value). A rule that takes a value away removes only the figure
// it explains, where it explains it: a time's minutes or seconds whose hour
// stands alone, the count after a phrase that says what figures count
// (context::window_labels_any).
//
// A candidate is one written value, judged in its place among the items
// around it (number_items.h; number_words.h for the words beside digits):
//   - Its form (read_in_place): digit groups joined as the pattern allows,
//     or by a hyphen set off by blanks between every two; a "+" or an area
//     code in brackets or closed by one may begin it. A bracket before it
//     is a mark, closed after it or not.
//   - It splits no tied unit and follows no currency sign. A word of its
//     kind glued before it labels it as one a blank away does; after "T",
//     "M" or "HP", which begin model codes as often, only a number from its
//     area code on is one.
//   - Rows (row_around). Its units are its parts between its joins. A row
//     is a chain of lone units written and joined alike; a candidate of
//     such units beside a lone one is a window of its row, a figure with a
//     unit at its edge none. The row holds values (a) where they account
//     for all of it: windows of the kind that begin as its values begin,
//     figures of their own (a year, an expiry), and at an end a value
//     written beyond or across it; (b) otherwise, under a word of the kind
//     (labelled_by_kind_word), in each window that passes; (c) otherwise
//     none: it is a row of figures.
//   - A unit at its end that makes a range of hours with a figure across a
//     mark belongs to the range, unless a word of its kind labels it.
//   - Another reading that begins inside a value found, reaches past it and
//     passes too is covered with it ("052 010-6152 5560").
// Then the detector's own checks judge it as they would the same digits
// standing alone with the same words around them.
//
// The work is bounded: candidates start inside the match and end at most
// kLookInsideReach bytes past it; a row is read for at most kLongestRow
// units (a look inside a longer one ends at once); the items around the
// looks of a pass are read once (Items). The answers are those of a valid
// UTF-8 text alone, Items keeping only what it worked out of the text;
// none fails.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "common/function_ref.h"
#include "privacy/detectors/number_items.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::cut_outs {

using common::FunctionRef;

// Bytes past the end of a rejected match that a look inside it reads: more
// than the longest match, starting inside it, of the telephone pattern (27
// characters), the card pattern (38) or the grouped account pattern (34),
// even with every digit a four-byte character.
inline constexpr std::size_t kLookInsideReach = 128;

// Bytes before a row within which a word of its kind that labels it lies:
// room for "휴대폰 번호: " or "카드 2장: ".
inline constexpr std::size_t kKindWordReach = 32;

// What a candidate can be at all, tested before its checks run: its ASCII
// digits and groups of them; after "+" any number of groups where
// `any_groups_after_plus`.
struct CutOutBounds {
  std::size_t min_digits = 0, max_digits = 0;
  std::size_t min_groups = 1, max_groups = 0;
  bool any_groups_after_plus = false;
};

// A detector's checks: `span` of `text` is a value of its kind.
using ValueJudge = bool (*)(std::string_view text, Span span);

// How a kind's row of values is told from a row of figures.
struct RowReading {
  // A value of the kind can begin with `first_unit` (a card's issuer
  // digits, a telephone number's area code) ...
  bool (*may_begin)(std::string_view first_unit) = nullptr;
  // ... and every one does, under a word of its kind too (a card does; a
  // telephone number after "연락처" may not).
  bool every_value_begins_so = false;
  // The kind's windows side by side alone account for a row (cards, which a
  // checksum tells from figures), or a row also needs something else
  // (service numbers are written like times of day); under a label,
  // overlapping windows are then covered together.
  bool windows_alone_make_values = false;
  // The unit stands apart from the values beside it (a year, an expiry).
  bool (*figure_of_its_own)(std::string_view unit) = nullptr;
  // The checks of the values, of any kind, written across a row's end.
  std::span<const ValueJudge> values_across_ends;
};

// What makes a cut-out one written value for a detector.
struct ValueForm {
  CutOutBounds bounds;
  std::span<const std::string_view> kind_words;  // that may label a row of it
  RowReading rows;
};

// How a candidate is written. Its units are its parts between its joins
// ("010-3022" and "0728" of "010-3022 0728"); a "+" or an area code's
// brackets belong to the first.
struct WrittenForm {
  std::size_t start = 0, end = 0;  // the value, trailing separators left out
  bool marked = false;             // begins with "+" or a bracketed area code
  std::size_t groups = 0, units = 0;
  Span first_unit, last_unit;
  std::size_t unit_join = 1;  // between its units: 1 for a blank, 3 for " - "
  bool alike = true;          // every unit is written like its first ("4532 0151", not "010 1234")
};

// How `candidate` reads in its place. Units before `floor` belong to values
// the look found already, and are no lone units of a row.
struct Reading {
  bool one_value = false;      // written as one value that splits no unit
  bool window_of_row = false;  // ... of units written alike, a lone unit beside it
  // ... whose unit at an end makes a range of hours with a figure across a
  // mark: one value only where a word of its kind labels it.
  bool beside_range_of_hours = false;
  WrittenForm form;  // as far as it could be read
};
Reading read_in_place(std::string_view text, Span candidate, std::size_t floor, Items& items);

// The row that `candidate`, read in its place from `floor`, is a window of:
// its units (none where it is no window, or the row is `too_long`), and the
// values it holds, `passes` being the detector's checks on a window.
struct RowAround {
  std::vector<Span> units;
  bool too_long = false;
  std::vector<Span> values;
};
RowAround row_around(std::string_view text, Span candidate, std::size_t floor, const ValueForm& form,
                     FunctionRef<bool(Span)> passes);

// A value of `form` may begin at the group starting at `start`: it splits
// no unit, and no lone unit written alike (at or after `floor`) stands
// before it but where a unit written otherwise follows within a value's
// reach. A look passes over the others.
bool may_begin_value(std::string_view text, std::size_t start, const ValueForm& form, std::size_t floor, Items& items);

// A word of `words` labels the row starting at `pos`: it lies within
// kKindWordReach bytes before it on its line, or is glued to it ("TEL1588
// 1200"), with only what number_words lets stand between a label and its
// row between; a particle may be glued to the word ("카드는").
bool labelled_by_kind_word(std::string_view text, std::size_t pos, std::span<const std::string_view> words);

// The digits at `span` reach into an item beside a value: a mark set off
// by blanks stands inside it, a time goes on at either end, or its first or
// last group carries a glued unit or a sign. An ordinary scan leaves such a
// match to the look inside.
bool reaches_into_another_item(std::string_view text, Span span);

// What an ordinary match that the checks took, but that reaches into
// another item, stands for once the look inside found `found` (values of
// other detectors may be among them): nothing where they account for it
// (they cover some of it, and each stretch they leave out is an item with
// too few digits for a value: a time's part or a figure with a unit at an
// edge, or digits across a mark). Otherwise a time's minutes or seconds at
// its start are left out (never a value's group: "01:03:02 5190 9721"
// holds no "02 5190 9721"), and what is left stands where it passes
// `checks`; so do hours at its end, which otherwise stay covered with it
// ("9399 95 2065447 08:00").
Span ordinary_value(std::string_view text, Span match, std::span<const Span> found, FunctionRef<bool(Span)> checks);

// The values found along a text, added in about the order of their starts:
// those that may overlap a match, whatever the order of the matches asked.
class ValuesAlong {
 public:
  void add(Span value) {
    values_.push_back(value);
    reaches_.push_back(std::max(reaches_.empty() ? 0 : reaches_.back(), value.end));
  }
  // The detections of `results` from index `*next` on; `*next` moves past.
  template <class Results>
  void add_from(const Results& results, std::size_t* next) {
    for (; *next < results.size(); ++*next)
      add(Span{static_cast<std::size_t>(results[*next].start), static_cast<std::size_t>(results[*next].end)});
  }
  // Those from the first after which a value reaches past `match`'s start.
  std::span<const Span> near(Span match) const {
    const auto first = std::upper_bound(reaches_.begin(), reaches_.end(), match.start) - reaches_.begin();
    return std::span<const Span>(values_).subspan(static_cast<std::size_t>(first));
  }

 private:
  std::vector<Span> values_;
  std::vector<std::size_t> reaches_;  // the furthest end up to each value
};

// Looks inside `rejected` and the matches that follow it up to its end:
// find(pos, m) sets `m` to the next match of the pattern at or after `pos`
// that ends within kLookInsideReach bytes past `rejected` (false: none),
// judge(m) is the detector's checks, report(m) reports a value found. A
// value found ends the look there; it goes on after it, and the units the
// value holds are no units of a row read later. With `whole_first`, the
// match itself is judged first: one the ordinary checks took but that
// reaches into another item may be one written value ("010 - 1234 -
// 5678"); one they rejected never is, their checks being the looser.
void look_inside_rejected(std::string_view text, Span rejected, std::string_view separators, const ValueForm& form,
                          FunctionRef<bool(std::size_t, Span&)> find, FunctionRef<bool(Span)> judge,
                          FunctionRef<void(Span)> report, Items& items, bool whole_first = false);

}  // namespace orvik_runtime::privacy::detectors::cut_outs
