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

  std::size_t pattern_count() const { return lengths_.size(); }

  // Calls `on_match(const LiteralMatch&)` for every occurrence, in order.
  template <class F>
  void for_each_overlapping(std::string_view text, F&& on_match) const {
    std::uint32_t state = 0;
    emit(state, 0, on_match);
    for (std::size_t i = 0; i < text.size(); ++i) {
      state = delta_[static_cast<std::size_t>(state) * classes_ +
                     byte_class_[static_cast<unsigned char>(text[i])]];
      emit(state, i + 1, on_match);
    }
  }

  std::vector<LiteralMatch> find_overlapping(std::string_view text) const;

 private:
  void build(std::vector<std::string_view> patterns);

  template <class F>
  void emit(std::uint32_t state, std::size_t end, F& on_match) const {
    for (std::uint32_t s = has_output_[state] ? state : dict_link_[state]; s != kNone;
         s = dict_link_[s]) {
      for (std::uint32_t k = out_begin_[s]; k < out_begin_[s + 1]; ++k) {
        std::size_t p = out_patterns_[k];
        on_match(LiteralMatch{p, end - lengths_[p], end});
      }
    }
  }

  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  std::size_t classes_ = 1;
  std::uint16_t byte_class_[256] = {};
  std::vector<std::uint32_t> delta_;      // state * classes_ + class -> state
  std::vector<std::uint32_t> dict_link_;  // nearest proper suffix state with output
  std::vector<std::uint8_t> has_output_;
  std::vector<std::uint32_t> out_begin_;  // per state, into out_patterns_
  std::vector<std::uint32_t> out_patterns_;
  std::vector<std::size_t> lengths_;
};

}  // namespace orvik_runtime::privacy
