// Resident and foreigner numbers share one pattern and the pipeline searches
// it once for both; the result must be exactly that of the two detectors run
// one after the other (same detections, same order, which the ranking's
// ties depend on).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "privacy/detectors/kr_ids.h"

namespace {

using namespace orvik_runtime::privacy;
namespace kr = detectors::kr_ids;

TEST(ResidentAndForeignerPass, SameAsTheTwoDetectorsInTurn) {
  const std::vector<std::string> texts = {
      "",
      "주민번호 900101-1234567",
      "외국인 900101-5234567",
      "900101-1234567 과 900101-5234567 그리고 8001012345678",
      "법인 900101-1234567, 주민 900101 2234567, alien 8512317654321",
      "frn 0001015000000 rrn 0001013000000 문서번호 900101-4234567",
      "900101-9234567 901301-1234567 900132-5234567",  // invalid shapes
      "9001011234567900101-5234567",
  };
  for (const auto& text : texts) {
    std::vector<DetectorResult> separate, shared;
    kr::detect_kr_rrn(text, separate);
    kr::detect_kr_frn(text, separate);
    kr::detect_kr_rrn_and_frn(text, shared);
    EXPECT_EQ(shared, separate) << text;
  }
}

}  // namespace
