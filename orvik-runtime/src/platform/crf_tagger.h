// Linear-chain CRF tagging over models in the CRFsuite file format
// (first-order model type "FOMC").
//
// `Model::open` reads a model directly from caller-owned bytes (no copy of
// the dictionaries or weights beyond a dense transition matrix and one
// per-attribute weight table); the bytes must outlive the model and every
// tagger made from it. The file is untrusted input: every offset, count,
// size, identifier and key is checked when opening, so a corrupt or
// truncated file is an error and never an out-of-range read. After a
// successful open, lookups and tagging need no further checks.
//
// Tagging is Viterbi decoding in the log domain: a position's state score
// for a label is the sum, over the position's known attributes in the order
// given, of the attribute's weight times each of its state features'
// weights; unknown attribute texts are skipped. Ties go to the smaller label
// number, both inside the recursion and in the final choice.
//
// Limits (enforced when opening): at most 1024 labels (the transition matrix
// is labels squared) and at most 4M attribute-label weights, so a hostile
// header cannot make the dense tables huge.
//
// Thread safety: a `Model` is immutable after opening and may be shared by
// any number of threads; a `Tagger` holds per-call buffers and belongs to one
// thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace orvik_runtime::platform::crf {

inline constexpr std::uint32_t kMaxLabels = 1024;
inline constexpr std::uint64_t kMaxStateWeights = std::uint64_t{1} << 22;

// One attribute of a position: its text and its weight (1.0 for a plain
// indicator feature).
struct Attribute {
  std::string_view text;
  double weight = 1.0;
};
using Item = std::vector<Attribute>;

// Bob Jenkins' lookup3 "hashlittle" of `bytes` with `initval` (the hash of
// the model's key dictionaries, over the key including its trailing NUL).
std::uint32_t hashlittle(std::span<const std::byte> bytes, std::uint32_t initval);

class Model {
 public:
  // Errors: "CRF model: {reason}" for any structural fault of the bytes.
  static Result<Model> open(std::span<const std::byte> bytes);

  std::uint32_t num_labels() const { return num_labels_; }
  std::uint32_t num_attributes() const { return num_attrs_; }
  std::uint32_t num_features() const { return num_features_; }

  // Dictionary lookups by key hash; nullopt for an unknown text.
  std::optional<std::uint32_t> label_id(std::string_view text) const;
  std::optional<std::uint32_t> attribute_id(std::string_view text) const;

  // Texts by identifier; nullopt when out of range or (attributes only) the
  // file carries no reverse table.
  std::optional<std::string_view> label_text(std::uint32_t id) const;
  std::optional<std::string_view> attribute_text(std::uint32_t id) const;

  // The state-feature weights of attribute `id`, one per label (zero where
  // the attribute has no feature for that label), summed over the
  // attribute's feature list in file order. `id` must be below
  // num_attributes().
  std::span<const double> attribute_weights(std::uint32_t id) const {
    return {state_weights_.data() + std::size_t{id} * num_labels_, num_labels_};
  }
  // Transition weight from label `from` to label `to`.
  double transition(std::uint32_t from, std::uint32_t to) const {
    return transitions_[std::size_t{from} * num_labels_ + to];
  }

  // Feature lists, for callers that need the exact per-feature order.
  struct Feature {
    std::uint32_t type;  // 0 state (src attribute -> dst label), 1 transition
    std::uint32_t src;
    std::uint32_t dst;
    double weight;
  };
  Feature feature(std::uint32_t id) const;
  // Feature ids of attribute `id` (file order); `id` < num_attributes().
  std::vector<std::uint32_t> attribute_features(std::uint32_t id) const;

  // True when every attribute has at most one state feature per label, so
  // that `attribute_weights` adds up to exactly the same sums as walking the
  // features one by one.
  bool single_feature_per_label() const { return single_feature_per_label_; }

  // Every key of both dictionaries found again by hash under its own id
  // (a self-check of the dictionary reader; true for a sound file).
  bool dictionaries_consistent() const;

 private:
  struct Dictionary {
    std::size_t base = 0;  // chunk start within the file
    std::size_t size = 0;  // chunk size
    std::size_t bwd_offset = 0;
    std::uint32_t bwd_size = 0;
    std::uint32_t table_offset[256] = {};
    std::uint32_t table_size[256] = {};
  };

  static Result<Dictionary> read_dictionary(std::span<const std::byte> file, std::size_t at,
                                            std::uint32_t ids, bool need_reverse,
                                            std::string_view what);
  std::optional<std::uint32_t> lookup(const Dictionary& d, std::string_view text) const;
  std::optional<std::string_view> reverse(const Dictionary& d, std::uint32_t id) const;

  std::span<const std::byte> bytes_;
  std::uint32_t num_labels_ = 0;
  std::uint32_t num_attrs_ = 0;
  std::uint32_t num_features_ = 0;
  std::size_t features_at_ = 0;
  std::size_t attr_refs_at_ = 0;
  Dictionary labels_;
  Dictionary attrs_;
  std::vector<double> state_weights_;  // num_attrs x num_labels
  std::vector<double> transitions_;    // num_labels x num_labels
  bool single_feature_per_label_ = true;
};

// Viterbi decoding for one model; reuses its buffers between calls.
class Tagger {
 public:
  // Fails only for a model without labels.
  static Result<Tagger> create(const Model& model);

  // One label text per position (views into the model's bytes). Attribute
  // texts unknown to the model are skipped. An empty sequence gives an empty
  // result.
  Result<std::vector<std::string_view>> tag(std::span<const Item> items);

  // Decoding of precomputed state scores: `state` holds items x num_labels
  // scores, row by row; the result is one label id per position.
  Result<std::vector<std::uint32_t>> decode(std::span<const double> state);
  // The same into `path` (resized to the number of positions); with a tagger
  // kept between calls no memory is allocated once the buffers have grown.
  Result<void> decode(std::span<const double> state, std::vector<std::uint32_t>& path);

  // Decoding with state scores produced one position at a time:
  // `fill_row(t, row)` writes the num_labels scores of position t (in
  // order t = 0, 1, ...). Only the back pointers are kept for the whole
  // sequence, so a long text needs no score matrix.
  template <class FillRow>
  Result<void> decode_rows(std::size_t positions, FillRow&& fill_row, std::vector<std::uint32_t>& path);

  // Gives back buffers grown beyond `bytes`.
  void release_buffers_over(std::size_t bytes);

  const Model& model() const { return *model_; }

 private:
  explicit Tagger(const Model& model) : model_(&model) {}

  const Model* model_;
  std::vector<double> state_;
  std::vector<double> rows_;           // current row, best of the previous position, best of this one
  std::vector<std::uint16_t> back_;    // positions x labels (labels <= kMaxLabels < 65536)
};

template <class FillRow>
Result<void> Tagger::decode_rows(std::size_t positions, FillRow&& fill_row, std::vector<std::uint32_t>& path) {
  static_assert(kMaxLabels <= 0xFFFF);
  const std::size_t L = model_->num_labels();
  if (positions > back_.max_size() / L) return fail("CRF tagger: sequence too long");
  path.resize(positions);
  if (positions == 0) return {};
  rows_.resize(3 * L);
  back_.resize(positions * L);
  double* row = rows_.data();
  double* prev = row + L;
  double* best = prev + L;
  fill_row(std::size_t{0}, row);
  for (std::size_t j = 0; j < L; ++j) best[j] = row[j];
  for (std::size_t t = 1; t < positions; ++t) {
    std::swap(prev, best);
    fill_row(t, row);
    std::uint16_t* back = back_.data() + t * L;
    for (std::size_t j = 0; j < L; ++j) {
      // The first label reaching the maximum wins.
      double top = prev[0] + model_->transition(0, static_cast<std::uint32_t>(j));
      std::uint16_t arg = 0;
      for (std::size_t i = 1; i < L; ++i) {
        double v = prev[i] + model_->transition(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j));
        if (top < v) {
          top = v;
          arg = static_cast<std::uint16_t>(i);
        }
      }
      best[j] = top + row[j];
      back[j] = arg;
    }
  }
  std::uint32_t y = 0;
  for (std::size_t j = 1; j < L; ++j)
    if (best[y] < best[j]) y = static_cast<std::uint32_t>(j);
  for (std::size_t t = positions; t-- > 0;) {
    path[t] = y;
    if (t > 0) y = back_[t * L + y];
  }
  return {};
}

}  // namespace orvik_runtime::platform::crf
