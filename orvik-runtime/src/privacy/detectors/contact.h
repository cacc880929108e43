// E-mail and telephone detectors, the first two detectors of the pipeline.
//
// Detector convention shared by every built-in detector of this folder:
//   void detect_xxx(std::string_view text, std::vector<DetectorResult>& out);
// The text is valid UTF-8 (checked once on entry to detection); detections
// are appended in the order found, spans are byte offsets of `text` on
// character boundaries, and a detector never fails. Policy filtering, the
// policy's actions and overlap removal happen later, in the resolution.
#pragma once

#include <string_view>
#include <vector>

#include "privacy/policy.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::contact {

// "builtin.email": 254 bytes, priority 500, confidence 90, Tokenize.
DetectionRule email_rule();
// "builtin.phone": 32 bytes, priority 500, confidence 85, Tokenize.
DetectionRule phone_rule();

// The restated patterns (exposed for the tests that compare them with the
// reference engine). The e-mail pattern reports its address through the
// `__span` group; its trailing word boundary is a consumed look-ahead.
const UnicodeRegex& email_pattern();
const UnicodeRegex& phone_pattern();

// Every match of each pattern, as a plain search over the whole text finds
// them (successive, non-overlapping), but without running the automaton over
// text that cannot hold one: no "@" for an address, no run of digits and
// telephone punctuation for a number. The detectors below judge these.
std::vector<Span> email_matches(std::string_view text);
std::vector<Span> phone_matches(std::string_view text);

// E-mail addresses; one trailing Korean particle is cut off the match.
void detect_emails(std::string_view text, std::vector<DetectorResult>& out);

// Telephone numbers, tuned for Korean numbers and Korean/English context.
// With `recovered`, the numbers that the ordinary scan misses are appended
// there: those inside a match it rejects (a list marker, an age, a date or a
// second number written next to one; see number_cut_outs.h), accepted by
// their shape alone, and a number glued to a Hangul syllable before it
// ("연락처는010-1234-5678"). The pipeline keeps a recovered number only where
// it overlaps no ordinary detection (see detect.h).
void detect_phones(std::string_view text, std::vector<DetectorResult>& out,
                   std::vector<DetectorResult>* recovered = nullptr);

// True when `span` of `text` is a telephone number by the checks that a
// number cut out of a longer run must pass: written in a telephone
// number's usual groups, no range of hours among others, and the ordinary
// checks.
bool is_telephone_number_cut_out(std::string_view text, Span span);

}  // namespace orvik_runtime::privacy::detectors::contact
