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

namespace orvik_runtime::privacy::detectors::payment {

// Appends CREDIT_CARD detections ("builtin.credit_card", action Redact). The
// span runs from the first digit to the last, without a trailing blank or
// hyphen.
// With `recovered`, the cards inside a run that the ordinary scan rejects
// (two cards on one line, a card and its security code, an age or a
// quantity before a card; see number_cut_outs.h) are appended there when
// they pass the Luhn check and are written in one group or a card grouping.
void detect_credit_cards(std::string_view text, std::vector<DetectorResult>& results,
                         std::vector<DetectorResult>* recovered = nullptr);

// True when the digits are written as four distinct groups of four, or as
// groups of 4, 6 and 4 or 5, and are not a "1234 ..." or counting sequence.
// Trailing blanks and hyphens are ignored.
bool has_card_grouping(std::string_view match);

}  // namespace orvik_runtime::privacy::detectors::payment
