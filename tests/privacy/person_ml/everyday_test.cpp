// The embedded person-name model on everyday Korean that was written by
// hand, apart from the sentences the model was trained on: how many
// name-free sentences it disturbs, and how many names it finds whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "privacy/detect.h"
#include "privacy/detectors/person_ml/person_ml.h"

namespace {

using namespace orvik_runtime::privacy;
namespace person_ml = orvik_runtime::privacy::detectors::person_ml;

struct Span {
  std::size_t start = 0, end = 0;
  bool operator==(const Span&) const = default;
};

struct Sentence {
  std::string file;
  std::string text;        // without the braces
  std::vector<Span> names;  // byte spans of the names in `text`
};

// One sentence a line, each name in braces; "#" lines and blank lines are
// skipped. A malformed line fails the test rather than being guessed at.
std::vector<Sentence> read_sentences() {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(ORVIK_EVERYDAY_DIR))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::vector<Sentence> out;
  for (const auto& path : files) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      Sentence s{path.filename().string(), {}, {}};
      bool open = false;
      for (char c : line) {
        if (c == '{') {
          EXPECT_FALSE(open) << line;
          open = true;
          s.names.push_back({s.text.size(), 0});
        } else if (c == '}') {
          EXPECT_TRUE(open && s.names.back().start < s.text.size()) << line;
          open = false;
          s.names.back().end = s.text.size();
        } else {
          s.text += c;
        }
      }
      EXPECT_FALSE(open) << line;
      out.push_back(std::move(s));
    }
  }
  return out;
}

std::vector<Span> model_spans(const std::string& text) {
  PrivacyPolicy policy;
  policy.enabled_rules.emplace(person_ml::kRuleId);
  auto found = detect_text(text, policy);
  EXPECT_TRUE(found) << text;
  std::vector<Span> out;
  if (found)
    for (const auto& d : *found) out.push_back({d.start, d.end});
  return out;
}

TEST(PersonMlEveryday, FewNameFreeSentencesTouchedAndNamesFoundWhole) {
  ASSERT_NE(person_ml::model(), nullptr);
  const auto sentences = read_sentences();
  std::size_t clean = 0, clean_hit = 0, names = 0, found = 0;
  std::string misses;
  for (const auto& s : sentences) {
    const auto got = model_spans(s.text);
    if (s.names.empty()) {
      ++clean;
      if (!got.empty()) {
        ++clean_hit;
        misses += "  detection in a name-free sentence (" + s.file + "): " + s.text + "\n";
      }
      continue;
    }
    for (const auto& n : s.names) {
      ++names;
      if (std::find(got.begin(), got.end(), n) != got.end())
        ++found;
      else
        misses += "  name not found whole (" + s.file + "): " + s.text.substr(n.start, n.end - n.start) + " in " +
                  s.text + "\n";
    }
  }
  // The set is large enough to mean something.
  ASSERT_GE(clean, 300u);
  ASSERT_GE(names, 200u);
  const double clean_rate = 100.0 * static_cast<double>(clean_hit) / static_cast<double>(clean);
  const double found_rate = 100.0 * static_cast<double>(found) / static_cast<double>(names);
  std::cout << "name-free sentences with a detection: " << clean_hit << " of " << clean << " (" << clean_rate
            << "%)\nnames found with their exact span: " << found << " of " << names << " (" << found_rate
            << "%)\n"
            << misses;
  RecordProperty("name_free_with_detection_percent", std::to_string(clean_rate));
  RecordProperty("names_found_percent", std::to_string(found_rate));
  EXPECT_LE(clean_rate, 2.0);
  EXPECT_GE(found_rate, 90.0);
}

// Ordinary words that begin with a surname syllable, which an earlier model
// took for names, and names it cut short or missed.
TEST(PersonMlEveryday, WordsThatBeginWithASurnameAndNamesOnceMissed) {
  ASSERT_NE(person_ml::model(), nullptr);
  for (const char* text : {
           "정리한 자료 공유드리겠습니다", "이번 주 행사에 신자 여러분의 참여를 부탁드립니다",
           "오래 기다리신 고객님께 먼저 연락드릴게요", "장마철에는 빨래가 잘 안 말라요",
           "원하시는 날짜를 알려 주세요", "내일은 강수 확률이 70%입니다", "관리비 고지서가 어제 도착했어요",
           "회의 시간은 팀장님이 정해 주실 거예요"}) {
    EXPECT_TRUE(model_spans(text).empty()) << text;
  }
  struct Case {
    std::string text;
    std::string name;
  };
  for (const Case& c : std::vector<Case>{{"오늘 윤석열 대통령이 연설했다", "윤석열"},
                                         {"담당자는 홍길동이고 내선은 1234번입니다", "홍길동"},
                                         {"김가을 씨가 새로 입사했어요", "김가을"}}) {
    const auto start = c.text.find(c.name);
    EXPECT_EQ(model_spans(c.text), (std::vector<Span>{{start, start + c.name.size()}})) << c.text;
  }
}

}  // namespace
