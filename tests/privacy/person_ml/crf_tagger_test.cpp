// The CRF tagger's reader against the embedded model and corrupted copies of
// it: every structural fault must be an error, never a crash or a read past
// the bytes (run under -fsanitize=address,undefined to see the latter).
#include "platform/crf_tagger.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "privacy/detectors/person_ml/person_ml.h"

namespace {

using namespace orvik_runtime::platform;
namespace person_ml = orvik_runtime::privacy::detectors::person_ml;

// Copies the model bytes bundled with person_ml, so each case can damage its own string.
std::string embedded() {
  auto b = person_ml::model_bytes();
  return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

std::span<const std::byte> as_bytes(const std::string& s) {
  return {reinterpret_cast<const std::byte*>(s.data()), s.size()};
}

// Reads a 32-bit field in host byte order; memcpy allows any alignment. The caller keeps at + 4
// within the string.
std::uint32_t get32(const std::string& s, std::size_t at) {
  std::uint32_t v;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}
// Writes a field the same way, under the same bound.
void put32(std::string& s, std::size_t at, std::uint32_t v) { std::memcpy(s.data() + at, &v, 4); }

// Header fields.
enum : std::size_t {
  // Byte offsets of header fields as this test uses them: total size, label and attribute counts,
  // and chunk offsets. The header is 48 bytes long, as the cut at 47 shows.
  kSize = 4, kLabels = 20, kAttrs = 24, kOffFeatures = 28, kOffLabels = 32, kOffAttrs = 36,
  kOffLabelRefs = 40, kOffAttrRefs = 44
};

// Texts for tagging damaged models, including the empty text and a single syllable.
std::vector<std::string> texts_for_tagging() {
  return {"어제 김민수랑 점심 먹었어", "Meeting with 박지영 at 3pm 👍", "", "김"};
}

// Checks the hash against fixed values for known inputs and seeds; keys are looked up by this
// hash, so a different result would leave them unreachable.
TEST(CrfTagger, HashIsLookup3HashLittle) {
  auto h = [](std::string_view s, std::uint32_t init) {
    return crf::hashlittle({reinterpret_cast<const std::byte*>(s.data()), s.size()}, init);
  };
  EXPECT_EQ(h("", 0), 0xdeadbeefu);
  EXPECT_EQ(h("Four score and seven years ago", 0), 0x17770551u);
  EXPECT_EQ(h("Four score and seven years ago", 1), 0xcd628161u);
}

TEST(CrfTagger, EmbeddedModelOpensAndEveryKeyIsFoundByItsHash) {
  auto m = person_ml::model();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->num_labels(), 3u);
  EXPECT_EQ(m->label_text(0), "O");
  EXPECT_EQ(m->label_text(1), "B");
  EXPECT_EQ(m->label_text(2), "I");
  EXPECT_EQ(m->label_id("I"), 2u);
  EXPECT_EQ(m->label_text(3), std::nullopt);
  EXPECT_TRUE(m->dictionaries_consistent());
  // Every attribute id must map to its text and back again, which shows that each key is reachable
  // through its hash bucket.
  for (std::uint32_t id = 0; id < m->num_attributes(); ++id) {
    auto text = m->attribute_text(id);
    ASSERT_TRUE(text) << id;
    ASSERT_EQ(m->attribute_id(*text), id) << *text;
  }
  // Unknown keys and the empty key give nullopt.
  EXPECT_EQ(m->attribute_id("w0=not a feature"), std::nullopt);
  EXPECT_EQ(m->attribute_id(""), std::nullopt);
}

TEST(CrfTagger, EmptySequenceGivesNoLabels) {
  auto m = person_ml::model();
  ASSERT_NE(m, nullptr);
  auto tagger = crf::Tagger::create(*m);
  ASSERT_TRUE(tagger);
  // Tagging an empty sequence succeeds with an empty result.
  auto r = tagger->tag({});
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->empty());
  // An item without any known attribute still gets a label.
  std::vector<crf::Item> items{{{"unknown", 1.0}}, {}};
  r = tagger->tag(items);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->size(), 2u);
}

// A named change applied to a fresh copy of the good bytes.
struct Corruption {
  const char* name;
  std::function<void(std::string&)> apply;
};

// Offset of the key record of id `id` in the dictionary at `dict`.
std::size_t record_of(const std::string& s, std::size_t dict, std::uint32_t id) {
  // Reads the offset table whose position is stored at dict + 20, takes the entry for `id` and
  // adds it to the dictionary start, since the entries are relative to it.
  return dict + get32(s, dict + get32(s, dict + 20) + 4 * id);
}

TEST(CrfTagger, CorruptedModelsAreRefused) {
  const std::string good = embedded();
  ASSERT_TRUE(crf::Model::open(as_bytes(good)));
  const std::size_t size = good.size();
  // Chunk offsets read from the intact header, so each case can aim at one chunk.
  const std::size_t feat = get32(good, kOffFeatures), labels = get32(good, kOffLabels),
                    attrs = get32(good, kOffAttrs), lrefs = get32(good, kOffLabelRefs),
                    arefs = get32(good, kOffAttrRefs);
  const std::uint32_t num_attrs = get32(good, kAttrs);
  // Builds a cut to n bytes. With fix_size, the size field is rewritten to the new length, so the
  // reader must notice the cut from the chunks rather than from a size mismatch; the n >= 8 guard
  // keeps that write inside the string.
  auto truncate = [](std::size_t n, bool fix_size) {
    return [n, fix_size](std::string& s) {
      s.resize(n);
      if (fix_size && n >= 8) put32(s, kSize, static_cast<std::uint32_t>(n));
    };
  };
  // Builds a change that overwrites one 32-bit field.
  auto set = [](std::size_t at, std::uint32_t v) { return [at, v](std::string& s) { put32(s, at, v); }; };
  // The first bucket of the first non-empty hash table of a dictionary.
  auto first_bucket = [](const std::string& s, std::size_t dict) {
    // A dictionary holds 256 table heads from dict + 24, each an offset and a count in 8 bytes.
    // The lambda returns 0 when every count is zero.
    for (std::size_t t = 0; t < 256; ++t)
      if (get32(s, dict + 24 + 8 * t + 4) != 0) return dict + get32(s, dict + 24 + 8 * t);
    return std::size_t{0};
  };
  // Each case aims at one check of the reader: cuts at several depths, header fields out of range
  // or wrapping, chunk tags, feature records, reference lists, dictionary tables and single key
  // records.
  const std::vector<Corruption> cases = {
      {"empty", truncate(0, false)},
      {"cut inside the header", truncate(20, false)},
      {"cut one byte short of the header", truncate(47, false)},
      {"cut inside the features", truncate(feat + 100, false)},
      {"cut one byte short", truncate(size - 1, false)},
      {"cut inside the features, size field matching", truncate(feat + 100, true)},
      {"cut inside the label dictionary, size field matching", truncate(labels + 30, true)},
      {"cut inside the attribute dictionary, size field matching", truncate(attrs + 3000, true)},
      {"cut before the attribute references, size field matching", truncate(arefs + 8, true)},
      {"bad magic", [](std::string& s) { s[0] = 'x'; }},
      {"bad model type", [](std::string& s) { s[11] = 'X'; }},
      {"size field below the header", set(kSize, 20)},
      {"no labels", set(kLabels, 0)},
      {"too many labels", set(kLabels, 5000)},
      {"attribute count beyond the references", set(kAttrs, num_attrs + 1)},
      {"attribute count enormous", set(kAttrs, 0xFFFFFFFFu)},
      {"features past the end", set(kOffFeatures, static_cast<std::uint32_t>(size + 100))},
      {"features at the very end", set(kOffFeatures, static_cast<std::uint32_t>(size - 4))},
      {"label dictionary past the end", set(kOffLabels, static_cast<std::uint32_t>(size - 10))},
      {"attribute dictionary offset wraps", set(kOffAttrs, 0xFFFFFFF0u)},
      {"label references past the end", set(kOffLabelRefs, static_cast<std::uint32_t>(size))},
      {"attribute references past the end", set(kOffAttrRefs, 0xFFFFFFFFu)},
      {"feature chunk tag", [feat](std::string& s) { s[feat] = 'X'; }},
      {"feature count enormous", set(feat + 8, 0x7FFFFFFFu)},
      {"feature chunk size past the end", set(feat + 4, static_cast<std::uint32_t>(size))},
      {"state feature with an out-of-range label", set(feat + 12 + 8, 3)},
      {"state feature with an out-of-range attribute", set(feat + 12 + 4, num_attrs)},
      {"feature of unknown type", set(feat + 12, 7)},
      {"attribute reference list pointing outside", set(arefs + 12, static_cast<std::uint32_t>(size + 8))},
      {"attribute reference list pointing before its chunk", set(arefs + 12, 48)},
      {"attribute reference list too long",
       [arefs](std::string& s) { put32(s, get32(s, arefs + 12), 0x3FFFFFFFu); }},
      {"attribute reference to an unknown feature",
       [arefs](std::string& s) {
         // An empty list is first given a count of one, so the bad entry at list + 4 lies inside
         // its count.
         std::size_t list = get32(s, arefs + 12);
         if (get32(s, list) == 0) put32(s, list, 1);
         put32(s, list + 4, 0xFFFFFF00u);
       }},
      {"label reference chunk tag", [lrefs](std::string& s) { s[lrefs + 1] = 'x'; }},
      {"label dictionary tag", [labels](std::string& s) { s[labels] = 'x'; }},
      {"label dictionary size past the end", set(labels + 4, static_cast<std::uint32_t>(size))},
      {"label reverse table too short", set(labels + 16, 2)},
      {"label reverse table outside", set(labels + 20, 0xFFFFFF00u)},
      {"attribute hash table larger than the dictionary",
       [attrs](std::string& s) {
         // Inflates the count of the first non-empty table beyond anything the dictionary could
         // hold.
         for (std::size_t t = 0; t < 256; ++t)
           if (get32(s, attrs + 24 + 8 * t + 4) != 0) {
             put32(s, attrs + 24 + 8 * t + 4, 0x10000000u);
             return;
           }
       }},
      {"hash bucket pointing outside",
       [=](std::string& s) {
         // Walks buckets from the first one until one has a non-zero second field, then sets that
         // field far past the end.
         std::size_t b = first_bucket(s, attrs);
         for (;; b += 8)
           if (get32(s, b + 4) != 0) break;
         put32(s, b + 4, 0xFFFFFFF0u);
       }},
      {"key without its terminating NUL",
       [attrs](std::string& s) {
         std::size_t rec = record_of(s, attrs, 0);
         // A key record holds the key's size at +4 and its bytes from +8, the last byte being the
         // NUL; overwriting that byte leaves the key unterminated.
         s[rec + 8 + get32(s, rec + 4) - 1] = 'x';
       }},
      {"key size past the dictionary",
       [attrs](std::string& s) { put32(s, record_of(s, attrs, 0) + 4, 0x7FFFFFFFu); }},
      {"key of size zero", [attrs](std::string& s) { put32(s, record_of(s, attrs, 0) + 4, 0); }},
      {"key record with an out-of-range id",
       [labels](std::string& s) { put32(s, record_of(s, labels, 1), 3); }},
  };
  // Every case must be refused, and its message must start with the reader's common prefix.
  for (const auto& c : cases) {
    std::string bytes = good;
    c.apply(bytes);
    auto m = crf::Model::open(as_bytes(bytes));
    EXPECT_FALSE(m) << c.name;
    if (!m) {
      EXPECT_TRUE(m.error().starts_with("CRF model: ")) << c.name << ": " << m.error();
    }
  }
}

// Random damage anywhere: the reader either refuses the bytes or gives a
// model that tags without reading outside them.
TEST(CrfTagger, RandomlyDamagedModelsNeverReadOutside) {
  // A fixed seed makes each round's damage reproducible.
  const std::string good = embedded();
  std::mt19937 rng(99);
  const std::size_t hot = get32(good, kOffFeatures) + 12;  // header and chunk heads are the risky part
  int opened = 0;
  for (int round = 0; round < 1500; ++round) {
    std::string bytes = good;
    // One to four writes per round.
    int hits = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < hits; ++k) {
      std::size_t at;
      // Targets: the header and first feature record, the first 64 bytes of one of the four chunks
      // whose offsets follow kOffLabels, or anywhere in the bytes.
      switch (rng() % 3) {
        case 0: at = rng() % hot; break;
        case 1: at = get32(good, kOffLabels + 4 * (rng() % 4)) + rng() % 64; break;
        default: at = rng() % bytes.size(); break;
      }
      // A chunk start plus up to 63 can pass the end; such a hit is dropped.
      if (at >= bytes.size()) continue;
      // Either one random byte, or a whole field set to all ones or to a value up to twice the
      // size, which can pass for an offset.
      if (rng() % 2)
        bytes[at] = static_cast<char>(rng());
      else if (at + 4 <= bytes.size())
        put32(bytes, at, rng() % 2 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(rng() % (bytes.size() * 2)));
    }
    // One round in five also cuts the bytes to a random length.
    if (rng() % 5 == 0) bytes.resize(rng() % bytes.size());
    auto m = crf::Model::open(as_bytes(bytes));
    if (!m) continue;
    ++opened;
    auto tagger = crf::Tagger::create(*m);
    ASSERT_TRUE(tagger);
    // A model that opens must give one label per code point for every text, and both tagging paths
    // must agree.
    for (const auto& text : texts_for_tagging()) {
      auto chars = orvik_runtime::common::code_points(text);
      auto labels = person_ml::tag_characters_by_texts(*m, chars);
      ASSERT_TRUE(labels);
      EXPECT_EQ(labels->size(), chars.size());
      auto fast = person_ml::tag_characters(*m, chars);
      ASSERT_TRUE(fast);
      EXPECT_EQ(*fast, *labels);
    }
  }
  // Damage to weights and unused bytes leaves a usable model.
  EXPECT_GT(opened, 0);
}

}  // namespace
