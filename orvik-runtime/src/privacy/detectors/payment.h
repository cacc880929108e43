// Payment card numbers: 13 to 19 digits, optionally grouped by blanks or
// hyphens, that pass the Luhn check, are written in a usual card grouping, or
// (15 to 19 digits) stand near a word about cards or payment.
//
// The detector does not consult the policy, never fails and may run on any
// number of threads at once.
#pragma once

#include <string_view>
#include <vector>

#include "privacy/policy.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::payment {

// Appends CREDIT_CARD detections ("builtin.credit_card", action Redact). The
// span runs from the first digit to the last, without a trailing blank or
// hyphen.
// With `recovered`, the cards inside a run that the ordinary scan rejects
// (two cards on one line, a card and its security code, an age, a year or
// an expiry beside a card; see number_cut_outs.h) are appended there when
// they pass the Luhn check, begin as an issuer's numbers do and are written
// in one group or a card grouping. The issuers' first digits are 2221 to
// 2720, 3, 4, 5, 6 and 9: no card begins with 0, 1, 7 or 8, nor with 19xx
// or 20xx, which is how years, times and most figures of a table begin.
// Four-digit years, 1900 to 2099, and expiries MMYY in the 2020s or 2030s
// stand apart from the card beside them, however many, instead of making a
// row of figures with it.
void detect_credit_cards(std::string_view text, std::vector<DetectorResult>& results,
                         std::vector<DetectorResult>* recovered = nullptr);

// True when the digits are written as four distinct groups of four, or as
// groups of 4, 6 and 4 or 5, and are not a "1234 ..." or counting sequence.
// Trailing blanks and hyphens are ignored.
bool has_card_grouping(std::string_view match);

// True when `span` of `text` is a card by the checks that a card cut out
// of a longer run must pass: the Luhn check, an issuer's first digits, and
// the digits written in one group or in a card grouping.
bool is_card_cut_out(std::string_view text, Span span);

}  // namespace orvik_runtime::privacy::detectors::payment
