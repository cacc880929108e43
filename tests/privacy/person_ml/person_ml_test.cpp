#include "privacy/detectors/person_ml/person_ml.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/utf8.h"
#include "privacy/detect.h"

namespace {

using namespace orvik_runtime::privacy;
namespace person_ml = orvik_runtime::privacy::detectors::person_ml;
using person_ml::CharSpan;

// Builds a policy whose enabled rules are exactly the given ids, so each test says which detectors
// may run.
PrivacyPolicy enabling(std::initializer_list<const char*> ids) {
  PrivacyPolicy p;
  for (auto id : ids) p.enabled_rules.emplace(id);
  return p;
}

// Keeps only detections of one rule (the person rule by default) and slices their [start, end)
// byte ranges out of the original text, so expectations name what a span covers in the input.
std::vector<std::string> texts_of(std::string_view text, const std::vector<DetectorResult>& found,
                                  std::string_view rule = person_ml::kRuleId) {
  std::vector<std::string> out;
  for (const auto& d : found)
    if (d.rule.id == rule) out.emplace_back(text.substr(d.start, d.end - d.start));
  return out;
}

TEST(PersonMl, FeaturesOfOneSurnameSyllable) {
  // With one syllable every window position past an edge reads BOS or EOS. The b features pair the
  // syllable with each neighbour, t gives class letters (H for the syllable, B and E for the
  // edges), and s0 marks 김 itself as a surname.
  const std::vector<std::string> want = {"w0=김",  "w-1=BOS",  "w+1=EOS",  "w-2=BOS", "w+2=EOS",
                                         "w-3=BOS", "w+3=EOS", "b-1=BOS김", "b+1=김EOS", "t0=H",
                                         "t-1=B",  "t+1=E",   "s0"};
  EXPECT_EQ(person_ml::feature_strings(orvik_runtime::common::code_points("김"), 0), want);
}

TEST(PersonMl, FeaturesOfRareCharactersUseTheirClassShape) {
  // An emoji, a syllable outside the common set, a full-width letter and an
  // ideographic space: each shows as its class, and only its class.
  const auto chars = orvik_runtime::common::code_points("민😀뷁Ａ\u3000");
  ASSERT_FALSE(person_ml::is_common_char(U'😀'));
  ASSERT_FALSE(person_ml::is_common_char(U'뷁'));
  // Position 1 is the emoji; 민 sits at 0, 뷁 at 2, Ａ at 3 and the ideographic space at 4. Rare
  // characters show only as classes, so w+1 to w+3 read «H», «O» and «S», while the common 민 keeps
  // its own text.
  auto f = person_ml::feature_strings(chars, 1);
  EXPECT_EQ(f[0], "w0=«O»");
  EXPECT_EQ(f[1], "w-1=민");
  EXPECT_EQ(f[2], "w+1=«H»");
  EXPECT_EQ(f[4], "w+2=«O»");
  EXPECT_EQ(f[6], "w+3=«S»");
  EXPECT_EQ(f[7], "b-1=민«O»");
  EXPECT_EQ(f[8], "b+1=«O»«H»");
  EXPECT_EQ(f[9], "t0=O");
  EXPECT_EQ(f[10], "t-1=H");
  EXPECT_EQ(f[11], "t+1=H");
  // 민 is a given-name syllable and a surname ("s-1", "g-1"); 뷁 is neither.
  EXPECT_EQ(std::vector<std::string>(f.begin() + 12, f.end()), (std::vector<std::string>{"s-1", "g-1"}));
  // At the last position the space shows as class S, and the next class is E because the text ends
  // there.
  f = person_ml::feature_strings(chars, 4);
  EXPECT_EQ(f[0], "w0=«S»");
  EXPECT_EQ(f[9], "t0=S");
  EXPECT_EQ(f[11], "t+1=E");
  EXPECT_EQ(person_ml::feature_strings(chars, 3)[9], "t0=O");  // full-width A is not ASCII
}

TEST(PersonMl, FeatureAttributesCarryWeightOne) {
  // Three syllables give three feature lists; the middle item ends with g+1, the mark for its
  // following syllable.
  auto attrs = person_ml::feature_attributes(orvik_runtime::common::code_points("이수진"));
  ASSERT_EQ(attrs.size(), 3u);
  for (const auto& item : attrs)
    for (const auto& f : item) EXPECT_EQ(f.weight, 1.0);
  EXPECT_EQ(attrs[1].back().text, "g+1");
}

TEST(PersonMl, CommonCharacters) {
  // These counts pin the embedded set: 808 code points, 730 of them precomposed Hangul syllables
  // in U+AC00 to U+D7A3.
  EXPECT_EQ(person_ml::common_chars_text().size(), 2285u);
  EXPECT_EQ(person_ml::common_chars().size(), 808u);
  std::size_t hangul = 0;
  for (char32_t c : person_ml::common_chars()) hangul += c >= 0xAC00 && c <= 0xD7A3;
  EXPECT_EQ(hangul, 730u);
  for (char32_t c : std::u32string(U" !\"%'(),-./:;?@^~09AGIPRTVaiklprwyz\u00B7\u2019\u223C\u2665ㅋㅎㅜㅠㅡ"))
    EXPECT_TRUE(person_ml::is_common_char(c)) << static_cast<std::uint32_t>(c);
  for (char32_t c : std::u32string(U"HQUWXYZjqx#$&*+<=>[]_{|}`\t\u00A0\u3000ㄱ"))
    EXPECT_FALSE(person_ml::is_common_char(c)) << static_cast<std::uint32_t>(c);
  // The surnames and given-name syllables the features test are all known.
  for (char32_t c : std::u32string(U"김이박최정민수지영")) EXPECT_TRUE(person_ml::is_common_char(c));
}

TEST(PersonMl, LabelsToSpans) {
  struct Case {
    std::vector<std::string_view> labels;
    std::vector<CharSpan> spans;
  };
  const std::vector<Case> cases = {
      {{"O", "B", "I", "I", "O"}, {{1, 4}}},
      {{"I", "I"}, {{0, 2}}},
      {{"B", "B"}, {{0, 1}, {1, 2}}},
      {{"O", "B", "I"}, {{1, 3}}},
      {{"B", "I", "O", "I", "O"}, {{0, 2}, {3, 4}}},
      {{"B", "x", "I"}, {{0, 1}, {2, 3}}},  // an unknown label closes like "O"
      {{"b", "i"}, {}},                     // exact texts only
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(person_ml::label_spans(c.labels), c.spans);
}

// A labeler that answers fixed labels and counts its calls.
struct Fixed {
  std::vector<std::string> labels;
  int* calls;
  // Returns nullopt when the label count differs from the code point count, which is how tests
  // make a tagging fail; the call is counted either way.
  std::optional<std::vector<std::string>> operator()(std::span<const char32_t> chars) const {
    ++*calls;
    if (labels.size() != chars.size()) return std::nullopt;
    return labels;
  }
};

// Runs detection with a Fixed labeler and checks that every detection carries the person rule, the
// Person entity and Tokenize before returning the covered texts.
std::vector<std::string> run_fixed(std::string_view text, std::vector<std::string> labels, int* calls) {
  std::vector<DetectorResult> out;
  person_ml::detect_with_labeler(text, Fixed{std::move(labels), calls}, out);
  for (const auto& d : out) {
    EXPECT_EQ(d.rule, person_ml::person_ml_rule());
    EXPECT_EQ(d.entity, EntityType::Person);
    EXPECT_EQ(d.action, ReplacementAction::Tokenize);
  }
  return texts_of(text, out);
}

TEST(PersonMl, SpansBecomeDetectionsUnlessTooLongStopWordOrWithoutHangul) {
  const DetectionRule want{"builtin.kr_person_ml", 24, 500, true, RuleSource::Builtin, 70};
  EXPECT_EQ(person_ml::person_ml_rule(), want);
  int calls = 0;
  auto labels = [](std::string_view pattern) {
    std::vector<std::string> out;
    for (char c : pattern) out.emplace_back(1, c);
    return out;
  };
  // The text has seven code points (어,제,space,김,민,수,랑), so OOOBIIO yields the span 3..6, which is
  // 김민수.
  EXPECT_EQ(run_fixed("어제 김민수랑", labels("OOOBIIO"), &calls), std::vector<std::string>{"김민수"});
  // Eight syllables (24 bytes) stay; nine (27 bytes) go.
  EXPECT_EQ(run_fixed("가나다라마바사아", labels("BIIIIIII"), &calls), std::vector<std::string>{"가나다라마바사아"});
  EXPECT_TRUE(run_fixed("가나다라마바사아자", labels("BIIIIIIII"), &calls).empty());
  // The span 우리 is dropped as a stop word, yet 우리팀 below survives because the whole span is
  // judged, not a prefix.
  EXPECT_TRUE(run_fixed("우리 팀", labels("BIOO"), &calls).empty());
  EXPECT_EQ(run_fixed("우리팀", labels("BII"), &calls), std::vector<std::string>{"우리팀"});
  EXPECT_TRUE(run_fixed("abc 123", labels("BIIOBII"), &calls).empty());
  // The labels give A김 and 😀; the emoji span holds no Hangul and is dropped, while A김 stays
  // because one Hangul syllable is enough.
  EXPECT_EQ(run_fixed("A김 😀", labels("BIOB"), &calls), std::vector<std::string>{"A김"});
  // A span open at the end of the text ends there.
  EXPECT_EQ(run_fixed("안녕 박지", labels("OOOBI"), &calls), std::vector<std::string>{"박지"});
  // There is one tagging call per non-empty text so far: eight runs, eight calls.
  EXPECT_EQ(calls, 8);
  // A failed tagging yields nothing.
  EXPECT_TRUE(run_fixed("김민수", labels("BI"), &calls).empty());
  calls = 0;
  EXPECT_TRUE(run_fixed("", {}, &calls).empty());
  EXPECT_EQ(calls, 0);  // no tagging call for an empty text
}

TEST(PersonMl, NoModelNoDetections) {
  std::vector<DetectorResult> out;
  person_ml::detect_with_model("어제 김민수랑 점심 먹었어", nullptr, out);
  EXPECT_TRUE(out.empty());
  // A model that fails to open is no model.
  std::string bytes(person_ml::model_bytes().size(), '\0');
  std::memcpy(bytes.data(), person_ml::model_bytes().data(), bytes.size());
  bytes[8] = 'X';
  auto broken = orvik_runtime::platform::crf::Model::open(
      {reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()});
  EXPECT_FALSE(broken);
}

TEST(PersonMl, TheEmbeddedModelFindsNamesInEverydaySentences) {
  // A non-null model() means the embedded model opened.
  ASSERT_NE(person_ml::model(), nullptr);
  const auto policy = enabling({"builtin.kr_person_ml"});
  struct Case {
    const char* text;
    std::vector<std::string> names;
  };
  // Several negative cases start with surname syllables (김치찌개, 박물관) and must not become names.
  const std::vector<Case> cases = {
      {"어제 김민수랑 점심 먹었어", {"김민수"}},
      {"이서연이 보낸 메일 확인해 줘", {"이서연"}},
      {"박지훈, 최유진 참석", {"박지훈", "최유진"}},
      {"오늘 정말 김치찌개 맛있었어", {}},
      {"이번 주말에 박물관 가자", {}},
      {"강아지랑 우리 동네 산책했어요", {}},
      {"", {}},
      {"😀👍 12345 hello", {}},
  };
  for (const auto& c : cases) {
    auto r = detect_text(c.text, policy);
    ASSERT_TRUE(r) << c.text;
    EXPECT_EQ(texts_of(c.text, *r), c.names) << c.text;
  }
}

TEST(PersonMl, OffUnderTheDefaultPolicyAndOtherRulesUnaffected) {
  const std::string text = "어제 김민수랑 점심 먹었어 minsu@example.com";
  // The default policy leaves the person rule off while the email rule still fires; enabling both
  // below yields both.
  auto r = detect_text(text, PrivacyPolicy{});
  ASSERT_TRUE(r);
  EXPECT_TRUE(texts_of(text, *r).empty());
  EXPECT_EQ(texts_of(text, *r, "builtin.email"), std::vector<std::string>{"minsu@example.com"});
  r = detect_text(text, enabling({"builtin.kr_person_ml", "builtin.email"}));
  ASSERT_TRUE(r);
  EXPECT_EQ(texts_of(text, *r), std::vector<std::string>{"김민수"});
  EXPECT_EQ(texts_of(text, *r, "builtin.email"), std::vector<std::string>{"minsu@example.com"});
}

TEST(PersonMl, SpansMapBackThroughNormalisation) {
  // A zero-width space inside the name is removed before tagging; the span
  // covers it in the input.
  const std::string text = "어제 김\u200B민수랑 점심 먹었어";
  auto r = detect_text(text, enabling({"builtin.kr_person_ml"}));
  ASSERT_TRUE(r);
  EXPECT_EQ(texts_of(text, *r), std::vector<std::string>{"김\u200B민수"});
}

}  // namespace

namespace {

// Threads that reach the model first at the same moment wait for one build
// and then tag with their own buffers: every thread gets what one thread
// alone gets.
TEST(PersonMl, ManyThreadsOnAColdStartAgreeWithOne) {
  // The last text puts 3000 ASCII letters before the name, so its span offsets lie far from the
  // start.
  const std::vector<std::string> texts = {
      "어제 김민수랑 점심 먹었어", "이서연이 보낸 메일 확인해 줘", "박지훈, 최유진 참석",
      "오늘 정말 김치찌개 맛있었어", "Meeting with 박지영 at 3pm 👍", std::string(3000, 'a') + " 정우성이 왔어",
  };
  const auto policy = enabling({"builtin.kr_person_ml"});
  // Four threads each run 20 rounds over the six texts; after join, each thread's sequence is
  // compared with one single-threaded run.
  std::vector<std::vector<Detections>> got(4);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < got.size(); ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round)
        for (const auto& text : texts) {
          auto r = detect_text(text, policy);
          // A failed call is stored as empty Detections so that positions stay aligned with want.
          got[t].push_back(r ? *r : Detections{});
        }
    });
  for (auto& th : threads) th.join();
  std::vector<Detections> want;
  for (int round = 0; round < 20; ++round)
    for (const auto& text : texts) want.push_back(*detect_text(text, policy));
  for (const auto& g : got) EXPECT_EQ(g, want);
  // want[5] is round 0 of the long text, where only 정우성 is found.
  EXPECT_EQ(texts_of(texts[5], want[5]), std::vector<std::string>{"정우성"});
}

}  // namespace
