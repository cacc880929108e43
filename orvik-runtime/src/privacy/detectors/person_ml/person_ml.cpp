#include "privacy/detectors/person_ml/person_ml.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>

#include "common/text.h"
#include "common/utf8.h"
#include "privacy/detectors/person.h"

namespace orvik_runtime::privacy::detectors::person_ml {

namespace embedded {
// Defined in the source generated from the model file at build time.
extern const unsigned char kModel[];
extern const std::size_t kModelSize;
}  // namespace embedded

namespace {

using platform::crf::Model;

// The characters the model was trained to see as themselves; every other
// character reaches it only as its class shape. Generated together with the
// model (tools/person_ml).
constexpr std::string_view kCommonChars =
#include "privacy/detectors/person_ml/common_chars.inc"
    ;

constexpr std::string_view kGivenNameSyllables =
    "건겸경계곤구권규기나남노누늘니다대도동두드디라란람랑래런레렌령르름리린림링마만메멜명미민바범벨보복브비빈사상샤서"
    "석선성세소솔송수숙순스슨슬승시식신아안앙애언엄에엘연영예옌오옥용우욱운울웅원유윤율은이인일자재정제조존종주준중즈"
    "지진찬찰창채천철치카케코콥클타태택터토티틴파프하학한해향헌헤혁현형혜호홍화환효후훈희";

constexpr char32_t kHangulFirst = 0xAC00;
constexpr char32_t kHangulLast = 0xD7A3;

bool is_hangul(char32_t c) { return c >= kHangulFirst && c <= kHangulLast; }

// Character tables, built once: the common set and the name syllables.
struct CharTables {
  static constexpr std::uint16_t kNotCommon = 0xFFFF;
  // Position in `common_sorted` of every basic-plane character, or
  // kNotCommon (every common character is in the basic plane).
  std::vector<std::uint16_t> common_index = std::vector<std::uint16_t>(0x10000, kNotCommon);
  std::vector<char32_t> common_sorted;
  std::bitset<kHangulLast - kHangulFirst + 1> surname;
  std::bitset<kHangulLast - kHangulFirst + 1> given;

  CharTables() {
    auto each = [](std::string_view text, auto&& f) {
      for (std::size_t p = 0; p < text.size();) {
        auto ch = common::decode_utf8(text, p);
        f(ch.code_point);
        p += ch.length;
      }
    };
    each(kCommonChars, [&](char32_t c) { common_sorted.push_back(c); });
    std::sort(common_sorted.begin(), common_sorted.end());
    common_sorted.erase(std::unique(common_sorted.begin(), common_sorted.end()), common_sorted.end());
    for (std::size_t k = 0; k < common_sorted.size(); ++k)
      if (common_sorted[k] < common_index.size()) common_index[common_sorted[k]] = static_cast<std::uint16_t>(k);
    each(person::surname_syllables(), [&](char32_t c) {
      if (is_hangul(c)) surname.set(c - kHangulFirst);
    });
    each(kGivenNameSyllables, [&](char32_t c) {
      if (is_hangul(c)) given.set(c - kHangulFirst);
    });
  }
};

const CharTables& tables() {
  static const CharTables t;
  return t;
}

bool is_surname(char32_t c) { return is_hangul(c) && tables().surname.test(c - kHangulFirst); }
bool is_given(char32_t c) { return is_hangul(c) && tables().given.test(c - kHangulFirst); }

// Token positions outside the text.
constexpr char32_t kBos = 0xFFFFFFFE;
constexpr char32_t kEos = 0xFFFFFFFF;

char32_t token(std::span<const char32_t> chars, std::ptrdiff_t j) {
  if (j < 0) return kBos;
  if (j >= static_cast<std::ptrdiff_t>(chars.size())) return kEos;
  return chars[static_cast<std::size_t>(j)];
}

void append_shape(std::string& out, char32_t t) {
  if (t == kBos) {
    out += "BOS";
  } else if (t == kEos) {
    out += "EOS";
  } else if (is_common_char(t)) {
    common::append_utf8(out, t);
  } else {
    out += "\xC2\xAB";  // «
    out += char_class(t);
    out += "\xC2\xBB";  // »
  }
}

char neighbour_class(char32_t t) {
  if (t == kBos) return 'B';
  if (t == kEos) return 'E';
  return char_class(t);
}

// ---- Fast scoring for a model: every feature text maps to a small key.
//
// A shape is one of the common characters (its index in the sorted set),
// one of the five class shapes, BOS or EOS. The unigram features ("w" at
// seven offsets) index a table by shape; the bigram features by a pair of
// shapes. The tables are filled by reading the model's attribute texts, so
// a key that is absent is exactly a feature text the model does not know.
constexpr std::string_view kClassLetters = "HDASO";
constexpr std::uint32_t kAbsent = 0xFFFFFFFF;

// Bigram feature ids by the key (first shape) * shapes + (second shape).
// Open addressing with linear probing in a power-of-two table kept at most
// half full: every character looks up two keys, and a flat table answers
// in about one cache line where a node map follows pointers. The first id
// stored for a key stays, as emplace into a map would keep it.
class PairTable {
 public:
  void insert(std::uint32_t key, std::uint32_t id) {
    if (2 * (count_ + 1) > keys_.size()) grow();
    std::size_t at = slot(key);
    while (keys_[at] != kEmpty) {
      if (keys_[at] == key) return;
      at = (at + 1) & (keys_.size() - 1);
    }
    keys_[at] = key;
    ids_[at] = id;
    ++count_;
  }

  // The id stored for `key`, or `absent`.
  std::uint32_t find(std::uint32_t key, std::uint32_t absent) const {
    if (keys_.empty()) return absent;
    for (std::size_t at = slot(key);; at = (at + 1) & (keys_.size() - 1)) {
      if (keys_[at] == key) return ids_[at];
      if (keys_[at] == kEmpty) return absent;
    }
  }

 private:
  // No key reaches it: shape ids stay far below 2^16.
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;

  std::size_t slot(std::uint32_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B1u) >> shift_);
  }

  void grow() {
    std::vector<std::uint32_t> keys = std::move(keys_), ids = std::move(ids_);
    const std::size_t size = keys.empty() ? 64 : 2 * keys.size();
    keys_.assign(size, kEmpty);
    ids_.assign(size, 0);
    shift_ = 32 - static_cast<unsigned>(std::countr_zero(size));
    count_ = 0;
    for (std::size_t k = 0; k < keys.size(); ++k)
      if (keys[k] != kEmpty) insert(keys[k], ids[k]);
  }

  std::vector<std::uint32_t> keys_, ids_;
  std::size_t count_ = 0;
  unsigned shift_ = 32;
};

struct FeatureIndex {
  bool usable = false;
  std::uint32_t shapes = 0;  // number of shape ids
  std::uint32_t bos = 0, eos = 0;
  std::array<std::vector<std::uint32_t>, 7> w;        // offsets 0,-1,+1,-2,+2,-3,+3
  std::array<PairTable, 2> b;                         // b-1, b+1
  std::array<std::array<std::uint32_t, 7>, 3> t{};    // t0,t-1,t+1 x letters HDASOBE
  std::array<std::uint32_t, 3> s{}, g{};              // s0,s-1,s+1 / g0,g-1,g+1
};

constexpr std::string_view kLetters = "HDASOBE";
constexpr std::array<std::string_view, 7> kWPrefixes = {"w0=", "w-1=", "w+1=", "w-2=", "w+2=", "w-3=", "w+3="};

std::uint32_t shape_id(char32_t t) {
  const auto& tb = tables();
  const auto n = static_cast<std::uint32_t>(tb.common_sorted.size());
  if (t == kBos) return n + 5;
  if (t == kEos) return n + 6;
  if (t < tb.common_index.size() && tb.common_index[t] != CharTables::kNotCommon) return tb.common_index[t];
  return n + static_cast<std::uint32_t>(kClassLetters.find(char_class(t)));
}

// Every shape id whose text is a prefix of `s`, with the text's length.
template <class F>
void shapes_at_start(std::string_view s, F&& f) {
  const auto& tb = tables();
  const auto n = static_cast<std::uint32_t>(tb.common_sorted.size());
  if (s.starts_with("BOS")) f(n + 5, 3);
  if (s.starts_with("EOS")) f(n + 6, 3);
  if (s.size() >= 5 && s.starts_with("\xC2\xAB") && s.substr(3, 2) == "\xC2\xBB") {
    auto k = kClassLetters.find(s[2]);
    if (k != std::string_view::npos) f(n + static_cast<std::uint32_t>(k), 5);
  }
  if (!s.empty()) {
    auto ch = common::decode_utf8(s, 0);
    if (ch.valid && is_common_char(ch.code_point)) f(shape_id(ch.code_point), ch.length);
  }
}

FeatureIndex build_index(const Model& m) {
  FeatureIndex ix;
  const auto& tb = tables();
  ix.shapes = static_cast<std::uint32_t>(tb.common_sorted.size()) + 7;
  ix.bos = ix.shapes - 2;
  ix.eos = ix.shapes - 1;
  if (!m.single_feature_per_label()) return ix;
  for (auto& v : ix.w) v.assign(ix.shapes, kAbsent);
  for (std::uint32_t id = 0; id < m.num_attributes(); ++id) {
    auto text = m.attribute_text(id);
    if (!text) return ix;  // no reverse table: score through the texts
    std::string_view s = *text;
    // A damaged dictionary could hold one text twice; only the id that a
    // lookup finds stands for it.
    if (!(s.starts_with("w") || s.starts_with("b")) || m.attribute_id(s) != id) continue;
    for (std::size_t k = 0; k < kWPrefixes.size(); ++k) {
      if (!s.starts_with(kWPrefixes[k])) continue;
      std::string_view rest = s.substr(kWPrefixes[k].size());
      shapes_at_start(rest, [&](std::uint32_t sh, std::size_t len) {
        if (len == rest.size()) ix.w[k][sh] = id;
      });
    }
    for (int k = 0; k < 2; ++k) {
      std::string_view prefix = k == 0 ? "b-1=" : "b+1=";
      if (!s.starts_with(prefix)) continue;
      std::string_view rest = s.substr(prefix.size());
      shapes_at_start(rest, [&](std::uint32_t a, std::size_t len) {
        shapes_at_start(rest.substr(len), [&](std::uint32_t b, std::size_t len2) {
          if (len + len2 == rest.size()) ix.b[k].insert(a * ix.shapes + b, id);
        });
      });
    }
  }
  constexpr std::array<std::string_view, 3> kT = {"t0=", "t-1=", "t+1="};
  for (std::size_t k = 0; k < 3; ++k)
    for (std::size_t l = 0; l < kLetters.size(); ++l)
      ix.t[k][l] = m.attribute_id(std::string(kT[k]) + kLetters[l]).value_or(kAbsent);
  constexpr std::array<std::string_view, 3> kS = {"s0", "s-1", "s+1"}, kG = {"g0", "g-1", "g+1"};
  for (std::size_t k = 0; k < 3; ++k) {
    ix.s[k] = m.attribute_id(kS[k]).value_or(kAbsent);
    ix.g[k] = m.attribute_id(kG[k]).value_or(kAbsent);
  }
  ix.usable = true;
  return ix;
}

void decode_into(std::string_view text, std::vector<char32_t>& chars, std::vector<std::size_t>& offsets) {
  chars.clear();
  offsets.clear();
  for (std::size_t p = 0; p < text.size();) {
    auto ch = common::decode_utf8(text, p);
    chars.push_back(ch.code_point);
    offsets.push_back(p);
    p += ch.length;
  }
  offsets.push_back(text.size());
}

// What a label means for the spans.
enum class Kind : std::uint8_t { Other, Begin, Inside };

Kind kind_of(std::string_view label) {
  if (label == "B") return Kind::Begin;
  if (label == "I") return Kind::Inside;
  return Kind::Other;
}

// Walks the labels: "B" opens a span (closing an open one), "I" opens or
// continues one, anything else closes an open one.
template <class KindAt, class Emit>
void walk_spans(std::size_t n, KindAt&& kind_at, Emit&& emit) {
  bool open = false;
  std::size_t start = 0;
  for (std::size_t k = 0; k < n; ++k) {
    switch (kind_at(k)) {
      case Kind::Inside:
        if (!open) {
          open = true;
          start = k;
        }
        break;
      case Kind::Begin:
        if (open) emit(start, k);
        open = true;
        start = k;
        break;
      case Kind::Other:
        if (open) emit(start, k);
        open = false;
        break;
    }
  }
  if (open) emit(start, n);
}

// Appends the detection of characters [first, end) unless it is too long,
// a stop word or without a Hangul syllable.
void emit_span(std::string_view text, std::span<const char32_t> chars, std::size_t start, std::size_t stop,
               std::size_t first, std::size_t end, std::vector<DetectorResult>& out) {
  const std::size_t len = stop - start;
  if (len < 1 || len > 24) return;
  const std::string_view piece = text.substr(start, len);
  auto stops = person::stop_words();
  if (std::find(stops.begin(), stops.end(), piece) != stops.end()) return;
  if (std::none_of(chars.begin() + static_cast<std::ptrdiff_t>(first),
                   chars.begin() + static_cast<std::ptrdiff_t>(end), is_hangul))
    return;
  out.push_back(DetectorResult{person_ml_rule(), start, stop, ReplacementAction::Tokenize, EntityType::Person});
}

// Labels through the feature texts and the generic tagger.
std::optional<std::vector<std::string>> label_by_texts(const Model& m, std::span<const char32_t> chars) {
  auto tagger = platform::crf::Tagger::create(m);
  if (!tagger) return std::nullopt;
  auto attrs = feature_attributes(chars);
  std::vector<platform::crf::Item> items(attrs.size());
  for (std::size_t i = 0; i < attrs.size(); ++i) {
    items[i].reserve(attrs[i].size());
    for (const auto& f : attrs[i]) items[i].push_back({f.text, f.weight});
  }
  auto labels = tagger->tag(items);
  if (!labels) return std::nullopt;
  return std::vector<std::string>(labels->begin(), labels->end());
}

// Per-thread buffers of the indexed path: a long text would otherwise map
// and fault in fresh pages on every call. Together they take about 11 bytes
// per character; buffers grown beyond kKeepBytes are given back after the
// call.
constexpr std::size_t kKeepBytes = std::size_t{8} << 20;

// Per-character flags of the indexed path.
constexpr std::uint8_t kSurnameFlag = 0x10, kGivenFlag = 0x20, kClassMask = 0x0F;

struct Scratch {
  std::vector<char32_t> chars;
  std::vector<std::uint8_t> lengths;  // UTF-8 bytes of each character
  std::vector<std::uint16_t> shape;   // shape ids, three positions of padding on each side
  std::vector<std::uint8_t> flags;    // class letter index | name flags, one position of padding
  std::vector<std::uint32_t> ids;
  std::optional<platform::crf::Tagger> tagger;

  void trim() {
    auto over = [](const auto& v) { return v.capacity() * sizeof(v[0]) > kKeepBytes; };
    if (over(chars)) std::vector<char32_t>().swap(chars);
    if (over(lengths)) std::vector<std::uint8_t>().swap(lengths);
    if (over(shape)) std::vector<std::uint16_t>().swap(shape);
    if (over(flags)) std::vector<std::uint8_t>().swap(flags);
    if (over(ids)) std::vector<std::uint32_t>().swap(ids);
    if (tagger) tagger->release_buffers_over(kKeepBytes);
  }
};

Scratch& scratch() {
  thread_local Scratch s;
  return s;
}

// Label ids of `chars` from the index (no feature text is built) into
// `sc.ids`. False when the tagger fails.
bool ids_by_index(const Model& m, const FeatureIndex& ix, std::span<const char32_t> chars, Scratch& sc) {
  if (!sc.tagger || &sc.tagger->model() != &m) {
    auto t = platform::crf::Tagger::create(m);
    if (!t) return false;
    sc.tagger.emplace(std::move(*t));
  }
  const std::size_t n = chars.size();
  const std::uint32_t L = m.num_labels();
  sc.shape.resize(n + 6);
  sc.flags.resize(n + 2);
  for (std::size_t k = 0; k < 3; ++k) {
    sc.shape[k] = static_cast<std::uint16_t>(ix.bos);
    sc.shape[n + 3 + k] = static_cast<std::uint16_t>(ix.eos);
  }
  sc.flags[0] = static_cast<std::uint8_t>(kLetters.find('B'));
  sc.flags[n + 1] = static_cast<std::uint8_t>(kLetters.find('E'));
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = chars[i];
    sc.shape[i + 3] = static_cast<std::uint16_t>(shape_id(c));
    std::uint8_t f = static_cast<std::uint8_t>(kLetters.find(char_class(c)));
    if (is_surname(c)) f |= kSurnameFlag;
    if (is_given(c)) f |= kGivenFlag;
    sc.flags[i + 1] = f;
  }
  auto add = [&](double* row, std::uint32_t id) {
    if (id == kAbsent) return;
    const double* w = m.attribute_weights(id).data();
    for (std::uint32_t y = 0; y < L; ++y) row[y] += w[y];
  };
  auto pair = [&](int k, std::uint32_t a, std::uint32_t b) {
    return ix.b[k].find(a * ix.shapes + b, kAbsent);
  };
  // The additions follow the order of the feature list, so the sums are bit
  // for bit those of the texts path.
  auto fill_row = [&](std::size_t i, double* row) {
    std::fill_n(row, L, 0.0);
    const std::uint16_t* sh = sc.shape.data() + i + 3;  // sh[k] = shape at i+k
    const std::uint8_t* fl = sc.flags.data() + i + 1;   // fl[k] = flags at i+k
    add(row, ix.w[0][sh[0]]);
    add(row, ix.w[1][sh[-1]]);
    add(row, ix.w[2][sh[1]]);
    add(row, ix.w[3][sh[-2]]);
    add(row, ix.w[4][sh[2]]);
    add(row, ix.w[5][sh[-3]]);
    add(row, ix.w[6][sh[3]]);
    add(row, pair(0, sh[-1], sh[0]));
    add(row, pair(1, sh[0], sh[1]));
    add(row, ix.t[0][fl[0] & kClassMask]);
    add(row, ix.t[1][fl[-1] & kClassMask]);
    add(row, ix.t[2][fl[1] & kClassMask]);
    if (fl[0] & kSurnameFlag) add(row, ix.s[0]);
    if (fl[-1] & kSurnameFlag) add(row, ix.s[1]);
    if (fl[1] & kSurnameFlag) add(row, ix.s[2]);
    if (fl[0] & kGivenFlag) add(row, ix.g[0]);
    if (fl[-1] & kGivenFlag) add(row, ix.g[1]);
    if (fl[1] & kGivenFlag) add(row, ix.g[2]);
  };
  return static_cast<bool>(sc.tagger->decode_rows(n, fill_row, sc.ids));
}

std::optional<std::vector<std::string>> label_with(const Model& m, const FeatureIndex& ix,
                                                   std::span<const char32_t> chars) {
  if (!ix.usable) return label_by_texts(m, chars);
  Scratch local;
  if (!ids_by_index(m, ix, chars, local)) return std::nullopt;
  std::vector<std::string> labels;
  labels.reserve(chars.size());
  for (std::uint32_t y : local.ids) labels.emplace_back(*m.label_text(y));
  return labels;
}

// The name-model detector on the indexed path with the thread's buffers.
void detect_indexed(std::string_view text, const Model& m, const FeatureIndex& ix,
                    std::vector<DetectorResult>& out) {
  // Nothing below calls out of this file, so the thread's buffers are never
  // in use twice at once.
  Scratch& sc = scratch();
  struct Trim {
    Scratch& sc;
    ~Trim() { sc.trim(); }
  } trim{sc};
  sc.chars.clear();
  sc.lengths.clear();
  for (std::size_t p = 0; p < text.size();) {
    auto ch = common::decode_utf8(text, p);
    sc.chars.push_back(ch.code_point);
    sc.lengths.push_back(static_cast<std::uint8_t>(ch.length));
    p += ch.length;
  }
  if (sc.chars.empty()) return;
  if (!ids_by_index(m, ix, sc.chars, sc)) return;
  std::array<Kind, platform::crf::kMaxLabels> kinds;
  const std::uint32_t L = m.num_labels();
  for (std::uint32_t y = 0; y < L; ++y) kinds[y] = kind_of(*m.label_text(y));
  // Spans come in increasing order, so one cursor turns character positions
  // into byte offsets.
  std::size_t cursor_char = 0, cursor_byte = 0;
  auto offset_of = [&](std::size_t k) {
    for (; cursor_char < k; ++cursor_char) cursor_byte += sc.lengths[cursor_char];
    return cursor_byte;
  };
  walk_spans(
      sc.chars.size(), [&](std::size_t k) { return kinds[sc.ids[k]]; },
      [&](std::size_t first, std::size_t end) {
        const std::size_t start = offset_of(first);
        const std::size_t stop = offset_of(end);
        emit_span(text, sc.chars, start, stop, first, end, out);
      });
}

struct ModelCell {
  std::optional<Model> model;
  FeatureIndex index;
};

const ModelCell& cell() {
  static const ModelCell c = [] {
    ModelCell c;
    if (auto m = Model::open(model_bytes())) {
      c.model = std::move(*m);
      c.index = build_index(*c.model);
    }
    return c;
  }();
  return c;
}

}  // namespace

std::span<const std::byte> model_bytes() {
  return {reinterpret_cast<const std::byte*>(embedded::kModel), embedded::kModelSize};
}

const Model* model() {
  const auto& c = cell();
  return c.model ? &*c.model : nullptr;
}

std::string_view common_chars_text() { return kCommonChars; }
std::span<const char32_t> common_chars() { return tables().common_sorted; }
bool is_common_char(char32_t c) {
  const auto& tb = tables();
  return c < tb.common_index.size() && tb.common_index[c] != CharTables::kNotCommon;
}

char char_class(char32_t c) {
  if (is_hangul(c)) return 'H';
  if (c >= '0' && c <= '9') return 'D';
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return 'A';
  if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || common::is_unicode_white_space(c)) return 'S';
  return 'O';
}

std::vector<std::string> feature_strings(std::span<const char32_t> chars, std::size_t i) {
  const auto pos = static_cast<std::ptrdiff_t>(i);
  auto w = [&](std::string_view prefix, std::initializer_list<std::ptrdiff_t> ks) {
    std::string s(prefix);
    for (auto k : ks) append_shape(s, token(chars, pos + k));
    return s;
  };
  std::vector<std::string> out;
  out.reserve(18);
  out.push_back(w("w0=", {0}));
  out.push_back(w("w-1=", {-1}));
  out.push_back(w("w+1=", {1}));
  out.push_back(w("w-2=", {-2}));
  out.push_back(w("w+2=", {2}));
  out.push_back(w("w-3=", {-3}));
  out.push_back(w("w+3=", {3}));
  out.push_back(w("b-1=", {-1, 0}));
  out.push_back(w("b+1=", {0, 1}));
  out.push_back(std::string("t0=") + char_class(chars[i]));
  out.push_back(std::string("t-1=") + neighbour_class(token(chars, pos - 1)));
  out.push_back(std::string("t+1=") + neighbour_class(token(chars, pos + 1)));
  // BOS and EOS are never syllables, so "one character" holds whenever the
  // test does.
  auto flag = [&](std::string_view name, std::ptrdiff_t k, bool (*test)(char32_t)) {
    char32_t t = token(chars, pos + k);
    if (t != kBos && t != kEos && test(t)) out.emplace_back(name);
  };
  flag("s0", 0, is_surname);
  flag("s-1", -1, is_surname);
  flag("s+1", 1, is_surname);
  flag("g0", 0, is_given);
  flag("g-1", -1, is_given);
  flag("g+1", 1, is_given);
  return out;
}

std::vector<std::vector<WeightedFeature>> feature_attributes(std::span<const char32_t> chars) {
  std::vector<std::vector<WeightedFeature>> out(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i)
    for (auto& f : feature_strings(chars, i)) out[i].push_back({std::move(f), 1.0});
  return out;
}

std::vector<CharSpan> label_spans(std::span<const std::string_view> labels) {
  std::vector<CharSpan> spans;
  walk_spans(
      labels.size(), [&](std::size_t k) { return kind_of(labels[k]); },
      [&](std::size_t first, std::size_t end) { spans.push_back({first, end}); });
  return spans;
}

DetectionRule person_ml_rule() {
  return DetectionRule{std::string(kRuleId), 24, 500, true, RuleSource::Builtin, 70};
}

void detect_with_labeler(std::string_view text, const Labeler& labeler, std::vector<DetectorResult>& out) {
  std::vector<char32_t> chars;
  std::vector<std::size_t> offsets;
  decode_into(text, chars, offsets);
  if (chars.empty()) return;
  auto labels = labeler(chars);
  if (!labels || labels->size() != chars.size()) return;
  walk_spans(
      chars.size(), [&](std::size_t k) { return kind_of((*labels)[k]); },
      [&](std::size_t first, std::size_t end) {
        emit_span(text, chars, offsets[first], offsets[end], first, end, out);
      });
}

std::optional<std::vector<std::string>> tag_characters(const Model& m, std::span<const char32_t> chars) {
  if (&m == model()) return label_with(m, cell().index, chars);
  return label_with(m, build_index(m), chars);
}

std::optional<std::vector<std::string>> tag_characters_by_texts(const Model& m,
                                                                std::span<const char32_t> chars) {
  return label_by_texts(m, chars);
}

void detect_with_model(std::string_view text, const Model* m, std::vector<DetectorResult>& out) {
  if (!m) return;
  if (m == model()) {
    if (cell().index.usable) {
      detect_indexed(text, *m, cell().index, out);
      return;
    }
    detect_with_labeler(text, [&](std::span<const char32_t> chars) { return label_by_texts(*m, chars); }, out);
    return;
  }
  if (text.empty()) return;
  FeatureIndex ix = build_index(*m);
  if (ix.usable)
    detect_indexed(text, *m, ix, out);
  else
    detect_with_labeler(text, [&](std::span<const char32_t> chars) { return label_by_texts(*m, chars); }, out);
}

void detect_person_ml(std::string_view text, const PrivacyPolicy& policy, std::vector<DetectorResult>& out) {
  if (!policy.rule_enabled(kRuleId)) return;
  const Model* m = model();
  if (!m) return;
  detect_with_model(text, m, out);
}

}  // namespace orvik_runtime::privacy::detectors::person_ml
