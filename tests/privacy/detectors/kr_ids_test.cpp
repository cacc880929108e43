/*
 * Tests the Korean identifier detectors one rule at a time, using byte spans located by the text
 * they cover. detect runs the four detector functions into one vector. check keeps only the
 * detections of one rule id and compares them with zero or one expected span, so other rules that
 * fire on the same text do not affect a case. The cases show which nearby words, separators and
 * digit values make a number count, and how resident, foreigner and corporate numbers of the same
 * shape are told apart.
 */
#include "privacy/detectors/kr_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detector_fixtures.h"

using namespace orvik_runtime::privacy;
using detector_fixtures::Found;
using detector_fixtures::span_of;
using detector_fixtures::spans_of_rule;

namespace {

// The four detectors in the pipeline's order.
std::vector<DetectorResult> detect(std::string_view text) {
  std::vector<DetectorResult> out;
  detectors::kr_ids::detect_kr_rrn(text, out);
  detectors::kr_ids::detect_kr_frn(text, out);
  detectors::kr_ids::detect_kr_brn(text, out);
  detectors::kr_ids::detect_kr_contextual_ids(text, out);
  return out;
}

struct Case {
  std::string text;
  std::string rule;      // rule checked
  std::string reported;  // the one span expected for that rule; empty: none
};

// span_of finds the first copy of the reported text, so that text must first occur where the
// detection is; an empty reported string expects no detection of that rule.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::vector<Found> want;
    if (!c.reported.empty()) want.push_back(span_of(c.text, c.reported));
    EXPECT_EQ(spans_of_rule(detect(c.text), c.rule), want) << c.rule << " in " << c.text;
  }
}

constexpr const char* kRrn = "builtin.kr_rrn";
constexpr const char* kFrn = "builtin.kr_frn";
constexpr const char* kBrn = "builtin.kr_brn";
constexpr const char* kPassport = "builtin.kr_passport";
constexpr const char* kLicence = "builtin.kr_driver_license";
constexpr const char* kBank = "builtin.kr_bank_account";
constexpr const char* kPccc = "builtin.kr_pccc";
constexpr const char* kCorporate = "builtin.kr_corporate_registration";

}  // namespace

// Each text must yield exactly one detection from all four detectors together, so the 법인 text, for
// one, is not also reported as a resident number.
TEST(KrIds, Descriptors) {
  struct Want {
    std::string text;
    EntityType entity;
    std::uint64_t max_len;
    std::uint8_t confidence;
  };
  const std::vector<Want> wants = {
      {"900101-1234567", EntityType::KrRrn, 14, 95},
      {"900101-5234567", EntityType::KrFrn, 14, 90},
      {"123-45-67891", EntityType::KrBrn, 12, 90},
      {"M12345678", EntityType::KrPassport, 12, 85},
      {"11-22-123456-78", EntityType::KrDriverLicense, 18, 85},
      {"국민은행 123-456-789012", EntityType::KrBankAccount, 24, 85},
      {"통관 P123456789012", EntityType::KrPccc, 18, 85},
      {"법인 1101111234567", EntityType::KrCorporateRegistration, 14, 85},
  };
  for (const Want& w : wants) {
    const auto rs = detect(w.text);
    ASSERT_EQ(rs.size(), 1u) << w.text;
    EXPECT_EQ(rs[0].entity, w.entity) << w.text;
    EXPECT_EQ(rs[0].rule.max_match_length, w.max_len) << w.text;
    EXPECT_EQ(rs[0].rule.confidence, w.confidence) << w.text;
    EXPECT_EQ(rs[0].rule.priority, 900);
    EXPECT_FALSE(rs[0].rule.reversible);
    EXPECT_EQ(rs[0].action, ReplacementAction::Redact);
  }
}

// Hyphen, space or no separator is accepted, but bare 13 digits need a context word such as RRN:,
// and a word glued before the number blocks it. A seventh digit of 1 makes a resident number (5
// and 9 do not), and 5 or 8 a foreigner number. Month 13 or 00 and day 00 or 32 are refused.
TEST(KrIds, ResidentAndForeignerNumbers) {
  check({
      {"주민번호 900101-1234567 입니다", kRrn, "900101-1234567"},
      {"900101-1234567", kRrn, "900101-1234567"},
      {"고객 900101 2234567 확인", kRrn, "900101 2234567"},
      {"고객 9001011234567 확인", kRrn, ""},
      {"RRN: 9001011234567", kRrn, "9001011234567"},
      {"주민등록번호는9001011234567", kRrn, ""},  // glued to Hangul: no \b
      {"번호900101-1234567", kRrn, ""},
      {"900431-4234567", kRrn, "900431-4234567"},  // 31 April is not checked
      {"901301-1234567", kRrn, ""},
      {"900001-1234567", kRrn, ""},
      {"900100-1234567", kRrn, ""},
      {"900132-1234567", kRrn, ""},
      {"900101-5234567", kRrn, ""},
      {"900101-9234567", kRrn, ""},
      {"법인 900101-1234567", kRrn, ""},
      {"법인 900101-1234567", kCorporate, "900101-1234567"},
      {"법인 9001011234567", kCorporate, "9001011234567"},
      {"document 900101-1234567", kRrn, ""},
      {"document 900101-1234567", kCorporate, ""},
      {"900101-5234567", kFrn, "900101-5234567"},
      {"900101-8234567", kFrn, "900101-8234567"},
      {"900101-1234567", kFrn, ""},
      {"등록 900101 5234567", kFrn, ""},
      {"외국인등록번호 900101 5234567", kFrn, "900101 5234567"},
      {"Alien reg 9001015234567", kFrn, "9001015234567"},
      {"외국인 901301-5234567", kFrn, ""},
      // Full-width digits fit the pattern but are not counted as digits.
      {"주민번호 ９００１０１-１２３４５６７", kRrn, ""},
  });
}

// Changing only the last digit (67891 to 67890) drops the match, so the last digit is checked
// against the others. Bare ten digits need 사업자번호 or brn; 거래처 is not enough.
TEST(KrIds, BusinessNumbers) {
  check({
      {"거래처 123-45-67891", kBrn, "123-45-67891"},
      {"거래처 123-45-67890", kBrn, ""},
      {"거래처 1234567891", kBrn, ""},
      {"사업자번호 1234567891", kBrn, "1234567891"},
      {"홈택스 조회 12345-67891", kBrn, "12345-67891"},
      {"brn 1234567891", kBrn, "1234567891"},
      {"사업자 id 00000000-0000-4000-8000-123456789100", kBrn, ""},
      // Ten digits that a digit continues are part of a longer number: in
      // a UUID-like text, or an account ("961-11-474818").
      {"사업자 id 00000000-0000-5000-8000-123456789100", kBrn, ""},
      {"사업자 id 00000000-0000-5000-8000-1234567891", kBrn, "1234567891"},
      {"계좌 961-11-474818", kBrn, ""},
      {"사업자 961-11-47481", kBrn, "961-11-47481"},
  });
}

// An M number is reported after a neutral word. An S number needs a passport word or a trailing 번호
// word. model before or 부품 after blocks an M, as does a glued leading letter or a ninth digit.
TEST(KrIds, Passports) {
  check({
      {"번호 M12345678 확인", kPassport, "M12345678"},
      {"번호 S12345678 확인", kPassport, ""},
      {"여권번호 S12345678", kPassport, "S12345678"},
      {"S 12345678 여권 번호", kPassport, "S 12345678"},
      {"제가 받은 건 S12345678 번호예요", kPassport, "S12345678"},
      {"제가 받은 건 S12345678", kPassport, ""},
      {"model M12345678", kPassport, ""},
      {"M12345678 부품", kPassport, ""},
      {"XM12345678", kPassport, ""},
      {"M123456789", kPassport, ""},
      {"passport M123A45678", kPassport, "M123A45678"},
  });
}

// The dashed form is reported after 번호 or 운전면허 but not after 티켓 alone. The region-name form
// includes the region in its span and refuses a third trailing digit.
TEST(KrIds, DriverLicences) {
  check({
      {"번호 11-22-123456-78", kLicence, "11-22-123456-78"},
      {"티켓 11-22-123456-78", kLicence, ""},
      {"운전면허 11 22 123456 78", kLicence, "11 22 123456 78"},
      {"티켓 운전면허 11-22-123456-78", kLicence, "11-22-123456-78"},
      {"제 거 11 22 123456 78 이야", kLicence, ""},
      {"11 22 123456 78 번호 12자리", kLicence, "11 22 123456 78"},
      {"x11-22-123456-78", kLicence, ""},
      {"면허 서울 12-345678-90", kLicence, "서울 12-345678-90"},
      {"경기12-345678-90", kLicence, "경기12-345678-90"},
      {"경기12-345678-901", kLicence, ""},
  });
  // A second licence-shaped number anywhere in the text lends the first one
  // its follow-up word; the second has none and stays out.
  const std::string two = "11 22 123456 78 이야, 그리고 33 44 654321 21.";
  EXPECT_EQ(spans_of_rule(detect(two), kLicence),
            std::vector<Found>{span_of(two, "11 22 123456 78")});
}

// With 계좌 or account, 11 to 14 digits are reported and 10 or 15 are not. A number that begins 010,
// whose leading digits read as a date such as 20230115, or that is followed by 주문 is refused.
TEST(KrIds, BankAccounts) {
  check({
      {"국민은행 123-456-789012", kBank, "123-456-789012"},
      {"123-456-789012 계좌로 보내주세요", kBank, "123-456-789012"},
      {"코드 123-456-789012", kBank, ""},
      {"은행 12-34-56", kBank, ""},
      {"계좌 12345678901", kBank, "12345678901"},
      {"account 12345678901234", kBank, "12345678901234"},
      {"계좌 123456789012345", kBank, ""},
      {"계좌 1234567890", kBank, ""},
      {"계좌 01012345678", kBank, ""},
      {"계좌 20230115123456", kBank, ""},
      {"계좌 20231315123456", kBank, "20231315123456"},  // month 13: not a date
      // Month and day are read by character: a full-width digit before them
      // takes one place, not three.
      {"계좌 19１20115123", kBank, ""},
      {"계좌 19１21315123", kBank, "19１21315123"},
      {"계좌 12345678901 주문", kBank, ""},
      {"번호 12345678901", kBank, ""},
      {"계좌 12345678901가", kBank, ""},  // no \b before the syllable
  });
}

// A customs number is P plus twelve digits, bare or grouped 4-4-4 with hyphens, after 통관 or
// customs. 법인등록번호 makes a resident-shaped number corporate and suppresses the resident rule; 등록번호
// alone gives no corporate detection.
TEST(KrIds, CustomsAndCorporateNumbers) {
  check({
      {"개인통관고유부호 P123456789012", kPccc, "P123456789012"},
      {"customs P-1234-5678-9012", kPccc, "P-1234-5678-9012"},
      {"코드 P123456789012", kPccc, ""},
      {"통관 XP123456789012", kPccc, ""},
      {"법인등록번호 110111-1234567", kCorporate, "110111-1234567"},
      {"법인등록번호 110111-1234567", kRrn, ""},
      {"등록번호 110111-1234567", kCorporate, ""},
  });
}
