// The second-wave steps run in their pipeline order and resolved as the
// pipeline resolves, on realistic mixed texts; and the same from many
// threads at once on a cold start (ctest runs each test in its own process).
#include <gtest/gtest.h>

#include <thread>

#include "marked_text.h"
#include "privacy/detect.h"
#include "privacy/detectors/address.h"
#include "privacy/detectors/affiliation.h"
#include "privacy/detectors/lexicon_scan.h"
#include "privacy/detectors/person.h"
#include "privacy/detectors/semantic.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::detectors;

Detections run_steps(std::string_view text, const PrivacyPolicy& policy) {
  Detections out;
  auto hits = lexicon_scan::scan_if_enabled(text, policy);
  semantic::detect_semantic(text, policy, hits, out);
  affiliation::detect_affiliation(text, policy, hits, out);
  address::detect_addresses(text, policy, hits, out);
  person::detect_persons(text, policy, out);
  return resolve_detections(std::move(out), policy);
}

PrivacyPolicy all_rules() {
  PrivacyPolicy p;
  for (std::string_view id : builtin_rule_ids()) p.enabled_rules.insert(std::string(id));
  return p;
}

std::string render(std::string_view text, const Detections& ds) {
  std::string s;
  std::size_t pos = 0;
  for (const auto& d : ds) {
    s.append(text.substr(pos, d.start - pos));
    s += "«";
    s.append(text.substr(d.start, d.end - d.start));
    s += "»";
    pos = d.end;
  }
  s.append(text.substr(pos));
  return s;
}

TEST(SecondWaveSteps, ResolvedDetectionsOnMixedTexts) {
  const char* cases[] = {
      "배송지: «서울특별시» «강남구» «테헤란로 123», «101동» «1502호» 받는 분 «김민수»님",
      "«삼성전자» «대표이사»와 «마케팅팀» «박지성»씨가 «롯데백화점»에서 만났다",
      "저는 «이영희»입니다. «서울대»를 졸업했고 «경영학과» 출신이에요",
      "혈액형 «O형», 키 «172cm», «30살», 국적: «한국»",
      "아이디: «hong123», 사이트 «https://example.com/u/hong»",
  };
  const PrivacyPolicy policy = all_rules();
  for (const char* marked : cases) {
    auto m = lexicon_test::parse_marked(marked);
    auto ds = run_steps(m.text, policy);
    EXPECT_EQ(render(m.text, ds), marked);
  }
}

// The same texts through detect_text: the steps are part of the pipeline
// (the first-wave detectors find nothing more in them).
TEST(SecondWaveSteps, DetectTextRunsThem) {
  const char* cases[] = {
      "배송지: «서울특별시» «강남구» «테헤란로 123», «101동» «1502호» 받는 분 «김민수»님",
      "«삼성전자» «대표이사»와 «마케팅팀» «박지성»씨가 «롯데백화점»에서 만났다",
  };
  const PrivacyPolicy policy = all_rules();
  for (const char* marked : cases) {
    auto m = lexicon_test::parse_marked(marked);
    auto ds = detect_text(m.text, policy);
    ASSERT_TRUE(ds);
    EXPECT_EQ(render(m.text, *ds), marked);
  }
  // With these rules off, nothing is found.
  auto m = lexicon_test::parse_marked(cases[0]);
  auto plain = detect_text(m.text, PrivacyPolicy{});
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->empty());
}

TEST(SecondWaveSteps, ThreadsOnAColdStartAgree) {
  const std::string text =
      "이름: 김철수, 서울특별시 강남구 테헤란로 123 롯데백화점, 키 175cm 80kg 30살 "
      "1990년 5월 3일 생, 우편번호 06236, 삼성전자 과장, 미국인, 천주교, 제3사단, 서울대 졸업";
  const PrivacyPolicy policy = all_rules();
  std::vector<Detections> results(8);
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { results[i] = run_steps(text, policy); });
  for (auto& t : threads) t.join();
  EXPECT_GT(results[0].size(), 10u);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(results[i], results[0]);
}

}  // namespace
