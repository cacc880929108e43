// Our tagger against CRFsuite itself (the npm package "crfsuite", a binding
// that compiles the reference library): same model file, same attribute
// lists, same labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/utf8.h"
#include "platform/crf_tagger.h"
#include "privacy/detectors/person_ml/person_ml.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using namespace orvik_runtime::platform;
namespace person_ml = orvik_runtime::privacy::detectors::person_ml;

// Module directory passed to the peer script, so it can load the crfsuite package.
const std::filesystem::path kModules = std::filesystem::path(ORVIK_SOURCE_DIR) / "tests/node/node_modules";

// Writes the model and the sequences into dir, runs the peer script in tag mode, and parses its
// output as one label list per sequence. A non-zero exit is reported, but parsing still runs.
std::vector<std::vector<std::string>> peer_tag(const orvik_test::TempDir& dir, const std::string& model,
                                               const json& sequences) {
  orvik_test::write_file(dir / "model.crfsuite", model);
  orvik_test::write_file(dir / "in.json", sequences.dump());
  auto r = orvik_test::run({"node", ORVIK_CRF_PEER, kModules.string(), "tag", (dir / "model.crfsuite").string(),
                            (dir / "in.json").string()});
  EXPECT_EQ(r.exit_code, 0) << r.stderr_data;
  return json::parse(r.stdout_data).get<std::vector<std::vector<std::string>>>();
}

// Our tagger's labels for every sequence (lists of attribute texts, weight
// 1) equal the peer's.
void expect_same_labels(const crf::Model& m, const json& sequences,
                        const std::vector<std::vector<std::string>>& want) {
  // The peer must answer one label list per sequence.
  ASSERT_EQ(want.size(), sequences.size());
  auto tagger = crf::Tagger::create(m);
  ASSERT_TRUE(tagger);
  for (std::size_t k = 0; k < sequences.size(); ++k) {
    std::vector<crf::Item> items;
    for (const auto& position : sequences[k]) {
      crf::Item item;
      // Every attribute gets weight 1.0, since the peer is given bare attribute texts.
      for (const auto& attribute : position) item.push_back({attribute.get_ref<const std::string&>(), 1.0});
      items.push_back(std::move(item));
    }
    auto got = tagger->tag(items);
    ASSERT_TRUE(got) << got.error();
    EXPECT_EQ(std::vector<std::string>(got->begin(), got->end()), want[k]) << sequences[k].dump();
  }
}

// 300 texts: fixed ones covering whitespace, emoji, single letters and syllables, full-width and
// non-BMP characters and several names in a row, then seeded random joins of pieces.
std::vector<std::string> texts() {
  std::vector<std::string> out = {
      " ", "김", "ㅋㅋㅋ", "😀", "12", "A", "\t\n", "김민수", "이번", "우리", "뷁", "Ａ", "\u3000김\u3000",
      "어제 김민수랑 점심 먹었어", "이서연이 보낸 메일 확인해 줘", "오늘 정말 김치찌개 맛있었어",
      "Meeting with 박지영 at 3pm 👍", "[10:05] 최유진: 서류 보냈어요 010-1234-5678",
      "남궁민, 황보영희, 제갈수 참석", "정말 조금 강아지 박물관 우리 오늘 이번", "김이박최정강조윤장임",
      "🎉🎉 축하해 이지은!!! 🎉🎉", "회의록 작성: 한예슬 (v2, PDF)", "email me at kim@example.com 김 대리",
  };
  const char* pieces[] = {"어제", "김민수랑", "점심", "먹었어", "이번", "주말에", "박물관", "😀", "👍🏽", "ASAP",
                          "2024-01-15", "010-9876-5432", "정말", "조금", "강아지", "우리", "오늘", "최지우가",
                          "보낸", "메일", "확인해", "줘", "ㅋㅋ", "ㅠㅠ", "뷁", "똠양꿍", "中文", "Jane", "v2.0",
                          "박", "지", "훈", "서연", "~", "…", "♥", "·", "\u00A0", "\t", "Ⅻ", "١٢٣", "𝔸"};
  std::mt19937 rng(314);
  // Pieces are joined until there are 300 texts; the fixed seed keeps the sample the same on every
  // run.
  while (out.size() < 300) {
    std::string t;
    int n = 1 + static_cast<int>(rng() % 12);
    for (int k = 0; k < n; ++k) {
      t += pieces[rng() % std::size(pieces)];
      // After a piece, two chances in three of adding a separator, which is a space four times in
      // five and nothing otherwise, so pieces often run together.
      if (rng() % 3) t += rng() % 5 ? " " : "";
    }
    out.push_back(t);
  }
  return out;
}

TEST(CrfPeer, EmbeddedModelLabelsEqualCrfsuite) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_node_package("crfsuite"));
  const crf::Model* m = person_ml::model();
  ASSERT_NE(m, nullptr);
  auto tagger = crf::Tagger::create(*m);
  ASSERT_TRUE(tagger);
  const auto all = texts();
  json sequences = json::array();
  for (const auto& t : all) {
    json x = json::array();
    // The peer receives exactly the attribute texts our feature extraction makes for each code
    // point, so both sides tag identical input.
    for (const auto& item : person_ml::feature_attributes(orvik_runtime::common::code_points(t))) {
      json attrs = json::array();
      for (const auto& f : item) attrs.push_back(f.text);
      x.push_back(attrs);
    }
    sequences.push_back(x);
  }
  orvik_test::TempDir dir;
  auto bytes = person_ml::model_bytes();
  // The model bytes are written out unchanged, so the peer reads the same model.
  auto want = peer_tag(dir, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), sequences);
  ASSERT_EQ(want.size(), all.size());
  std::size_t names = 0;
  for (std::size_t k = 0; k < all.size(); ++k) {
    const auto chars = orvik_runtime::common::code_points(all[k]);
    auto texts = person_ml::tag_characters_by_texts(*m, chars);
    auto fast = person_ml::tag_characters(*m, chars);
    ASSERT_TRUE(texts && fast);
    // Both our paths, by attribute texts and fast, must equal the peer's labels.
    EXPECT_EQ(*texts, want[k]) << all[k];
    EXPECT_EQ(*fast, want[k]) << all[k];
    // Counts B labels to show that the sample contains names.
    for (const auto& l : want[k]) names += l == "B";
  }
  // The sample holds names, or the comparison says little.
  EXPECT_GT(names, 50u);
}

// A model trained by CRFsuite on random attribute sequences: many
// zero-weight features (ties) and tagging input full of unknown attributes.
TEST(CrfPeer, RandomModelLabelsEqualCrfsuite) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_node_package("crfsuite"));
  std::mt19937 rng(2718);
  const char* labels[] = {"X", "Y", "Z", "W"};
  // Builds 1 to 9 positions with 0 to 4 attributes each, drawn from a vocabulary of the given
  // size. With `unknown` set, about one attribute in three is a name never seen in training.
  auto random_items = [&](int vocabulary, bool unknown) {
    json x = json::array();
    int n = 1 + static_cast<int>(rng() % 9);
    for (int i = 0; i < n; ++i) {
      json attrs = json::array();
      int a = static_cast<int>(rng() % 5);
      for (int k = 0; k < a; ++k) {
        if (unknown && rng() % 3 == 0)
          attrs.push_back("unknown" + std::to_string(rng() % 50));
        else
          attrs.push_back("a" + std::to_string(rng() % vocabulary));
      }
      x.push_back(attrs);
    }
    return x;
  };
  // 80 training sequences. Every seventh uses all four labels and the rest only three, so the
  // fourth label is rare.
  json train = json::array();
  for (int s = 0; s < 80; ++s) {
    json x = random_items(40, false);
    json y = json::array();
    for (std::size_t i = 0; i < x.size(); ++i) y.push_back(labels[rng() % (s % 7 == 0 ? 4 : 3)]);
    train.push_back({{"x", x}, {"y", y}});
  }
  orvik_test::TempDir dir;
  orvik_test::write_file(dir / "train.json", train.dump());
  auto r = orvik_test::run({"node", ORVIK_CRF_PEER, kModules.string(), "train", (dir / "train.json").string(),
                            (dir / "random.crfsuite").string()});
  ASSERT_EQ(r.exit_code, 0) << r.stderr_data;
  // The peer wrote the trained model into dir; it is read back as the bytes our reader must open.
  const std::string bytes = orvik_test::read_file(dir / "random.crfsuite");
  auto m = crf::Model::open({reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()});
  ASSERT_TRUE(m) << m.error();
  EXPECT_EQ(m->num_labels(), 4u);
  EXPECT_TRUE(m->dictionaries_consistent());

  // Tagging draws from 45 names against training's 40, so some a-attributes are unknown as well.
  json sequences = json::array();
  for (int s = 0; s < 300; ++s) sequences.push_back(random_items(45, true));
  // Positions with no known attribute at all: only transitions decide.
  sequences.push_back(json::parse(R"([[], [], [], []])"));
  // None of these attribute names occur in training.
  sequences.push_back(json::parse(R"([["nothing"], ["known"], ["here"]])"));
  auto want = peer_tag(dir, bytes, sequences);
  ASSERT_EQ(want.size(), sequences.size());
  expect_same_labels(*m, sequences, want);
}

}  // namespace

namespace {

// Training data symmetric in two labels gives them equal weights, so every
// position is a tie: the label that wins must be CRFsuite's.
TEST(CrfPeer, TiesAreBrokenAsCrfsuiteBreaksThem) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_node_package("crfsuite"));
  json train = json::array();
  // Four sequences over the same attributes, one for every pair of X and Y labels, so neither
  // label is favoured.
  for (const char* a : {"X", "Y"})
    for (const char* b : {"X", "Y"}) train.push_back({{"x", {{"t"}, {"t", "u"}}}, {"y", {a, b}}});
  orvik_test::TempDir dir;
  orvik_test::write_file(dir / "train.json", train.dump());
  auto r = orvik_test::run({"node", ORVIK_CRF_PEER, kModules.string(), "train", (dir / "train.json").string(),
                            (dir / "tie.crfsuite").string()});
  ASSERT_EQ(r.exit_code, 0) << r.stderr_data;
  const std::string bytes = orvik_test::read_file(dir / "tie.crfsuite");
  auto m = crf::Model::open({reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()});
  ASSERT_TRUE(m) << m.error();
  // The premise: both labels weigh the same (CRFsuite drops the zero-weight
  // features such data gives, and with them the attributes).
  ASSERT_EQ(m->num_labels(), 2u);
  // Checked only when the attribute survived training.
  if (auto t = m->attribute_id("t")) {
    EXPECT_EQ(m->attribute_weights(*t)[0], m->attribute_weights(*t)[1]);
  }
  // Transitions must be symmetric too: staying as X weighs the same as staying as Y, and switching
  // either way weighs the same.
  EXPECT_EQ(m->transition(0, 0), m->transition(1, 1));
  EXPECT_EQ(m->transition(0, 1), m->transition(1, 0));
  // Sequences of one to three positions, including an attribute absent from training, each decided
  // by the tie rule alone.
  const json sequences = json::parse(R"([[["t"]], [["u"]], [["t"], ["t"]], [["t", "u"], ["u"], ["t"]], [["v"], ["t"]]])");
  auto want = peer_tag(dir, bytes, sequences);
  expect_same_labels(*m, sequences, want);
}

}  // namespace
