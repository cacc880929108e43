// Korean identification and account numbers: resident and foreigner
// registration numbers, business registration numbers, passports, driver
// licences, bank accounts, personal customs clearance codes and corporate
// registration numbers.
//
// Shapes alone are weak evidence, so each detector combines its pattern with
// a date or checksum test and with context words near the match. Digits are
// counted as ASCII "0" to "9" only, even where a pattern accepted another
// script's decimal digit. The detectors do not consult the policy, never fail
// and may run on any number of threads at once. The pipeline calls them in
// the order they are declared here.
#pragma once

#include <string_view>
#include <vector>

#include "privacy/policy.h"

namespace orvik_runtime::privacy::detectors::kr_ids {

// Resident registration numbers ("builtin.kr_rrn", KR_RRN).
void detect_kr_rrn(std::string_view text, std::vector<DetectorResult>& results);
// Foreigner registration numbers ("builtin.kr_frn", KR_FRN).
void detect_kr_frn(std::string_view text, std::vector<DetectorResult>& results);
// Both of the above from one search of their shared pattern: the resident
// numbers are appended first, then the foreigner numbers, as by the two
// calls in turn.
//
// With `recovered`, the functions below also append there the numbers that
// the ordinary scan misses, judged by the same checks: a number glued to a
// Hangul syllable before it ("주민번호는900101-1234567"), and for grouped
// bank accounts the account inside a rejected run ("우리은행 7244-402-478427
// 30만원"; see number_cut_outs.h). The pipeline keeps a recovered number only
// where it overlaps no ordinary detection (see detect.h).
void detect_kr_rrn_and_frn(std::string_view text, std::vector<DetectorResult>& results,
                           std::vector<DetectorResult>* recovered = nullptr);
// Business registration numbers ("builtin.kr_brn", KR_BRN).
void detect_kr_brn(std::string_view text, std::vector<DetectorResult>& results,
                   std::vector<DetectorResult>* recovered = nullptr);
// Passports, driver licences, bank accounts, customs clearance codes and
// corporate registration numbers, which need their context to count.
void detect_kr_contextual_ids(std::string_view text, std::vector<DetectorResult>& results,
                              std::vector<DetectorResult>* recovered = nullptr);

// True when `digits` is 13 bytes whose 3rd-4th characters read as a month
// 1-12 and 5th-6th as a day 1-31 (not checked against the month's length).
bool valid_rrn_date(std::string_view digits);

}  // namespace orvik_runtime::privacy::detectors::kr_ids
