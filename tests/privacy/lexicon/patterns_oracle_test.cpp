// Every pattern of the second-wave detectors, compiled through the dialect
// layer, finds the same matches (and named groups) as the reference engine
// running the pattern as written in the dialect.
#include <gtest/gtest.h>

#include <functional>

#include "oracle.h"
#include "privacy/patterns_semantic.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::patterns_semantic;

// compiled returns the built UnicodeRegex, and dialect_text is the same pattern as the reference
// engine runs it. The two must agree on every match.
struct PatternCase {
  const char* name;
  std::function<const UnicodeRegex&()> compiled;
  std::string dialect_text;
  const char* group;  // named group compared as well, or nullptr
};

// Built once, these Korean samples hold matches and non-matches for the patterns below, for
// example 1.2.3.4.5 for ipv4_re and a.kr.comx for url_re. They are added to the oracle's corpus.
const std::vector<std::string>& korean_corpus() {
  static const std::vector<std::string> texts = {
      "서울특별시 강남구 테헤란로 123, 역삼동 101동 1502호 집으로 3 천호대로 5만원 판교역로 235번길 12",
      "부산광역시,해운대구 우동 1408-3 제주특별자치도 서귀포시 공부하면 돼요 강남역 지하철역 이 지역",
      "이름: 김철수 담당자 이영희 성명 성함 : 박민지 김민수님 박지성씨가 남궁민님 저는 김철수입니다 제 이름은 윤서연이에요",
      "키 175cm 키는 180.5 1미터 75 몸무게 70 체중: 65.5 80kg 500 킬로그램 30살 만 7세 서른 두 살 환갑",
      "혈액형 Rh+ AB형 A형 간염 O형 1990년 5월 3일 95년생 1990.01.02. 2024-03-04 90/01/02",
      "제3사단 12 여단 백골부대 우편번호 06236 12가 3456 서울12가3456 192.168.0.1 1.2.3.4.5",
      "㈜한빛 (주)오르빅 주식회사 오르빅 삼성전자 마케팅팀 영업본부 서울대 서울고 한빛고등학교 고 3 3학년 경영학과 국문과",
      "아이디: hong123 ID=kim_dev.01 계정 abcd 닉네임은 Neo_1 https://example.com/a?b=1). www.orvik.io/help, "
      "shop.example.co.kr/item/3 a.kr.comx ab.kr.comx Example.COM foo.community http://x.y 이에요 mail.naver.com이에요",
  };
  return texts;
}

std::vector<Span> ours(const PatternCase& c, const std::string& text) {
  std::vector<Span> spans;
  // Spans are pushed as the whole match, then the named group when one is set, the same
  // interleaved layout that want is built in below.
  for (RegexMatches it(c.compiled(), text); it.next();) {
    const RegexMatch& m = it.match();
    // The reference side still takes group 0 as written, so url_match_span must yield exactly the
    // span the dialect pattern matches.
    if (std::string_view(c.name) == "url_re") spans.push_back(url_match_span(m));
    else spans.push_back(m.span());
    if (c.group) spans.push_back(m.group(c.group));
  }
  return spans;
}

TEST(SemanticPatterns, AgreeWithTheReferenceEngine) {
  ORVIK_REQUIRE_PEER(orvik_detection_test::missing_oracle());
  // The x flag makes the engine ignore the whitespace and newlines in the text, and i makes
  // matching case-insensitive.
  const std::string url_text =
      "(?xi)\n"
      "        (?: https?://[^\\s<>\"'\\u{3000}]{4,250}\n"
      "          | www\\.[A-Za-z0-9.\\-]{2,80}(?:/[^\\s<>\"'\\u{3000}]{0,160})?\n"
      "          | \\b[A-Za-z0-9][A-Za-z0-9\\-]{1,60}(?:\\.[A-Za-z0-9\\-]{1,60})*\n"
      "            \\.(?:com|net|org|io|ai|dev|app|me|info|biz|kr|co\\.kr|or\\.kr|go\\.kr|ac\\.kr|re\\.kr|pe\\.kr)\n"
      "            \\b(?:/[^\\s<>\"'\\u{3000}]{0,160})?\n"
      "        )";
  const std::vector<PatternCase> cases{
      {"url_re", url_re, url_text, nullptr},
      {"ipv4_re", ipv4_re, R"((?:25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)(?:\.(?:25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)){3})", nullptr},
      {"kr_vehicle_plate_re", kr_vehicle_plate_re,
       R"((?:[가-힣]{2})?\d{2,3}\s?[가나다라마거너더러머버서어저고노도로모보소오조구누두루무부수우주바사아자배하허호]\s?\d{4})", nullptr},
      {"blood_type_re", blood_type_re, R"((?:RH|Rh|rh)\s?[+\-]\s?(?:AB|A|B|O)형?|(?:AB|A|B|O)형)", nullptr},
      {"kr_height_unit_re", kr_height_unit_re, R"((?:1[3-9]\d|2[01]\d)(?:\.\d)?\s?(?:cm|센티미터|센티|센치)|1미터\s?[1-9]\d)", nullptr},
      {"kr_height_anchored_re", kr_height_anchored_re, R"(키(?:가|는|:)?\s?(?P<value>(?:1\d{2}|2[01]\d)(?:\.\d)?))", "value"},
      {"kr_weight_unit_re", kr_weight_unit_re, R"(\d{2,3}(?:\.\d)?\s?(?:kg|킬로그램|킬로))", nullptr},
      {"kr_weight_anchored_re", kr_weight_anchored_re, R"((?:몸무게|체중)(?:가|는|이|은|:)?\s?(?P<value>\d{2,3}(?:\.\d)?))", "value"},
      {"kr_age_digit_re", kr_age_digit_re, R"((?:만\s?)?\d{1,3}\s?(?:살|세))", nullptr},
      {"kr_age_word_re", kr_age_word_re,
       R"((?:열|스무|스물|서른|마흔|쉰|예순|일흔|여든|아흔)\s?(?:한|두|세|네|다섯|여섯|일곱|여덟|아홉)?\s?살|환갑|칠순|팔순|구순)", nullptr},
      {"date_of_birth_re", date_of_birth_re,
       R"((?:19|20)?\d{2}년\s?\d{1,2}월\s?\d{1,2}일생?|(?:19|20)?\d{2}년생|(?:19|20)\d{2}\.\s?\d{1,2}\.\s?\d{1,2}\.?|(?:19|20)\d{2}-\d{1,2}-\d{1,2}|\d{2}/\d{1,2}/\d{1,2})", nullptr},
      {"kr_military_unit_re", kr_military_unit_re, R"((?:제\s?)?\d{1,3}\s?(?:사단|여단|연대|대대|군단|전단|비행단|함대)|[가-힣]{2,6}부대)", nullptr},
      {"kr_postal_code_re", kr_postal_code_re, R"(\d{5})", nullptr},
      {"kr_corporate_org_re", kr_corporate_org_re,
       R"((?:주식회사|㈜|\(주\))\s?[가-힣A-Za-z0-9&.\-]{2,16}|[가-힣A-Za-z0-9&.\-]{2,16}\s?(?:주식회사|㈜|\(주\)))", nullptr},
      {"kr_org_dept_re", kr_org_dept_re, R"([가-힣]{2,8}(?:팀|본부|사업부|부서))", nullptr},
      {"kr_education_re", kr_education_re,
       R"([가-힣]{1,10}(?:초등학교|중학교|고등학교|대학교|대학원|사관학교|여자대학|외국어고|과학고|예술고|체육고|여고|공고|외고|예고)|[초중고]\s?[1-6]|[일이삼사오육1-6]\s?학년)", nullptr},
      {"kr_education_short_re", kr_education_short_re, R"([가-힣]{1,6}[대고])", nullptr},
      {"kr_major_re", kr_major_re, R"([가-힣]{1,10}(?:학과|학부|전공))", nullptr},
      {"kr_major_short_re", kr_major_short_re, R"([가-힣]{1,6}과)", nullptr},
      {"username_handle_re", username_handle_re,
       R"((?:아이디|계정|닉네임|유저명|사용자명|ID|id)(?:\s*[:은는=]\s*|\s+)(?P<handle>[A-Za-z][A-Za-z0-9._\-]{3,23}))", "handle"},
      {"kr_address_region_re", kr_address_region_re, R"([가-힣]{2,8}(?:특별시|광역시|특별자치시|특별자치도)|[가-힣]{1,6}(?:도|시|군|구))", nullptr},
      {"kr_address_locality_re", kr_address_locality_re, R"([가-힣][가-힣0-9]{0,7}(?:동|읍|면|리)\s?\d{0,4}(?:-\d{1,4})?)", nullptr},
      {"kr_address_road_re", kr_address_road_re, R"([가-힣0-9]{1,12}(?:대로|로|길)\s?\d{1,4}(?:-\d{1,4})?(?:번길\s?\d{1,4})?)", nullptr},
      {"kr_address_unit_re", kr_address_unit_re, R"(\d{1,4}\s?(?:동|호|층|번지))", nullptr},
      {"kr_station_re", kr_station_re, R"([가-힣]{1,8}역)", nullptr},
      {"kr_person_label_re", kr_person_label_re,
       R"((?:이름|성명|성함|담당자|담당|고객명|예약자|수신인|보호자|신청인)(?:\s+(?:이름|성명|성함|담당자|담당|고객명|예약자|수신인|보호자|신청인))*(?:\s*[:은는]\s*|\s+)(?P<name>[가-힣]{2,3}))", "name"},
      {"kr_person_honorific_re", kr_person_honorific_re, R"((?P<name>[가-힣]{2,3})\s?(?:님|씨|양|군))", "name"},
      {"kr_person_intro_re", kr_person_intro_re,
       R"((?:저는|전\s|제\s?이름은|나는|본인은)\s*(?P<name>[가-힣]{2,3})(?:입니다|이에요|예요|이야|라고|이라고|야))", "name"},
  };
  std::vector<std::string> texts = orvik_detection_test::oracle_corpus();
  for (const auto& t : korean_corpus()) texts.push_back(t);
  for (const auto& c : cases) {
    auto result = orvik_detection_test::run_oracle(c.dialect_text, texts);
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->error.empty()) << c.name << ": " << result->error;
    ASSERT_EQ(result->per_text.size(), texts.size());
    std::size_t group_index = 0;
    if (c.group) {
      // Group numbers as written: find the named group's number by compiling.
      group_index = static_cast<std::size_t>(c.compiled().group_index(c.group));
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      std::vector<Span> want;
      for (const auto& m : result->per_text[i]) {
        want.push_back(m[0]);
        // A group number past the end of the returned groups is expected as an empty Span.
        if (c.group) want.push_back(group_index < m.size() ? m[group_index] : Span{});
      }
      std::vector<Span> got = ours(c, texts[i]);
      // The counts are compared first, so indexing want by k below stays in range.
      ASSERT_EQ(got.size(), want.size()) << c.name << " on " << texts[i];
      for (std::size_t k = 0; k < got.size(); ++k) {
        // Start and end are checked separately, and each failure reports the pattern, the text and
        // the match number.
        EXPECT_EQ(got[k].start, want[k].start) << c.name << " on " << texts[i] << " #" << k;
        EXPECT_EQ(got[k].end, want[k].end) << c.name << " on " << texts[i] << " #" << k;
      }
    }
  }
}

}  // namespace
