// Korean personal names that nothing in the text announces, found by a
// linear-chain CRF that labels every character "B" (first character of a
// name), "I" (further character) or "O" (outside). Runs of B/I become
// "builtin.kr_person_ml" detections.
//
// The model ships inside the program as constant bytes in the CRFsuite file
// format and is opened once per process on first use; when it cannot be
// opened the step stays off for the process and nothing is reported. The
// character features are fixed here and must be the ones the model was
// trained with (tools/person_ml regenerates the model from them).
//
// Thread safety: the model and the common-character set are built once
// (concurrent first users wait for one build) and then only read; every
// call tags with its own buffers.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crf_tagger.h"
#include "privacy/policy.h"

namespace orvik_runtime::privacy::detectors::person_ml {

inline constexpr std::string_view kRuleId = "builtin.kr_person_ml";

// The shared model, opened from the embedded bytes on first call; nullptr
// when they do not open (and for the rest of the process).
const platform::crf::Model* model();

// The embedded model bytes.
std::span<const std::byte> model_bytes();

// The common characters: 730 Hangul syllables and 78 other characters.
// Characters outside the set reach the model only as their class shape.
bool is_common_char(char32_t c);
// The one constant text the set is built from (2,285 bytes, 808 characters).
std::string_view common_chars_text();
// The set itself, sorted by code point.
std::span<const char32_t> common_chars();

// Character class letter: 'H' Hangul syllable, 'D' ASCII digit, 'A' ASCII
// letter, 'S' white space, 'O' anything else.
char char_class(char32_t c);

// The feature texts of position `i` of `chars` (see person_ml.cpp for the
// list and its order). `i` must be below chars.size().
std::vector<std::string> feature_strings(std::span<const char32_t> chars, std::size_t i);

struct WeightedFeature {
  std::string text;
  double weight = 1.0;
};
// For every position in order, its feature texts each with weight 1.0.
std::vector<std::vector<WeightedFeature>> feature_attributes(std::span<const char32_t> chars);

// A run of labelled characters [first, end) in character positions.
struct CharSpan {
  std::size_t first = 0;
  std::size_t end = 0;
  bool operator==(const CharSpan&) const = default;
};
// "B" opens a span (closing an open one), "I" opens or continues one, any
// other label closes an open span; a span open after the last position ends
// there.
std::vector<CharSpan> label_spans(std::span<const std::string_view> labels);

// Labels one label text per character, or nothing when tagging failed.
using Labeler = std::function<std::optional<std::vector<std::string>>(std::span<const char32_t>)>;

// The model's labels for `chars`, one per character, or nothing when
// tagging failed. The first form scores through precomputed tables of the
// model's attributes; the second builds every feature text and tags it with
// the generic tagger (the reference the first must agree with).
std::optional<std::vector<std::string>> tag_characters(const platform::crf::Model& model,
                                                       std::span<const char32_t> chars);
std::optional<std::vector<std::string>> tag_characters_by_texts(const platform::crf::Model& model,
                                                                std::span<const char32_t> chars);

// The name-model detector with the labelling given: decodes `text` (valid
// UTF-8), calls `labeler` unless the text is empty, turns the labels into
// spans and appends a detection for every span of 1 to 24 bytes that is not
// a stop word and holds a Hangul syllable.
void detect_with_labeler(std::string_view text, const Labeler& labeler, std::vector<DetectorResult>& out);

// The same with a given model (nullptr: no detections).
void detect_with_model(std::string_view text, const platform::crf::Model* model,
                       std::vector<DetectorResult>& out);

// The name-model detector: nothing unless "builtin.kr_person_ml" is enabled
// and the shared model opened.
void detect_person_ml(std::string_view text, const PrivacyPolicy& policy, std::vector<DetectorResult>& out);

// The rule descriptor of this step's detections.
DetectionRule person_ml_rule();

}  // namespace orvik_runtime::privacy::detectors::person_ml
