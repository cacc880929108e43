// Multi-pattern literal search (Aho-Corasick).
//
// Built once from a list of byte strings; a search reports every occurrence
// of every pattern, overlapping ones included, unanchored, with exact byte
// comparison, in order of increasing end offset (at one end offset: longer
// occurrences first, equal patterns by pattern number). Time is linear in the
// text plus the number of occurrences reported. An empty pattern occurs at
// every offset from 0 to the text's length.
//
// The automaton is immutable after construction and may be searched by any
// number of threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvik_runtime::privacy {

struct LiteralMatch {
  std::size_t pattern = 0;  // index in the construction list
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const LiteralMatch&) const = default;
};

class AhoCorasick {
 public:
  explicit AhoCorasick(std::span<const std::string_view> patterns);
  explicit AhoCorasick(std::span<const std::string> patterns);
  // With `ascii_case_insensitive`, an ASCII letter of a pattern also matches
  // the same letter in the other case; every other byte compares exactly.
  AhoCorasick(std::span<const std::string_view> patterns, bool ascii_case_insensitive);

  std::size_t pattern_count() const { return lengths_.size(); }

  // Calls `on_match(const LiteralMatch&)` for every occurrence, in order.
  template <class F>
  void for_each_overlapping(std::string_view text, F&& on_match) const {
    // `row` is the current state's offset in `table_`: one load per byte.
    std::uint32_t row = 0;
    emit(table_[row + classes_], 0, on_match);
    for (std::size_t i = 0; i < text.size(); ++i) {
      row = table_[row + byte_class_[static_cast<unsigned char>(text[i])]];
      const std::uint32_t first = table_[row + classes_];
      if (first != kNone) emit(first, i + 1, on_match);
    }
  }

  std::vector<LiteralMatch> find_overlapping(std::string_view text) const;

 private:
  void build(std::vector<std::string_view> patterns, bool ascii_case_insensitive = false);

  // Reports the outputs of state `first` and of the states on its chain of
  // output suffixes.
  template <class F>
  void emit(std::uint32_t first, std::size_t end, F& on_match) const {
    for (std::uint32_t s = first; s != kNone; s = dict_link_[s]) {
      for (std::uint32_t k = out_begin_[s]; k < out_begin_[s + 1]; ++k) {
        std::size_t p = out_patterns_[k];
        on_match(LiteralMatch{p, end - lengths_[p], end});
      }
    }
  }

  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  std::size_t classes_ = 1;
  std::uint16_t byte_class_[256] = {};
  // One row of classes_ + 1 entries per state: the row offset of the next
  // state for each byte class, then the first state with output among the
  // state and its suffixes (kNone when there is none).
  std::vector<std::uint32_t> table_;
  std::vector<std::uint32_t> dict_link_;  // nearest proper suffix state with output
  std::vector<std::uint32_t> out_begin_;  // per state, into out_patterns_
  std::vector<std::uint32_t> out_patterns_;
  std::vector<std::size_t> lengths_;
};

}  // namespace orvik_runtime::privacy
