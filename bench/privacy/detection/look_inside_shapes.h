// What the look inside benchmarks run: the numeric detectors, with or
// without their list of recovered values, on the hostile texts of corpus.h
// that the look inside works on.
#pragma once

#include <ctime>
#include <string_view>
#include <vector>

#include "privacy/detectors/contact.h"
#include "privacy/detectors/kr_ids.h"
#include "privacy/detectors/payment.h"

namespace detection_bench {

inline constexpr std::string_view kLookInsideShapes[] = {
    "ones",          "fours",          "figure_rows",      "year_rows",        "digit_dash",
    "digit_groups",  "numbered_phones", "glued_numbers",   "card_rows",        "card_figure_rows",
    "range_rows",    "bracket_phones", "phone_year_cards", "card_expiry_rows", "dash_rows",
    "glued_words",   "glued_word_rows", "glued_codes",     "time_logs",        "unit_rows",
    "label_rows"};

inline void numeric_detectors(std::string_view text, std::vector<orvik_runtime::privacy::DetectorResult>& out,
                              std::vector<orvik_runtime::privacy::DetectorResult>* recovered) {
  using namespace orvik_runtime::privacy::detectors;
  contact::detect_phones(text, out, recovered);
  payment::detect_credit_cards(text, out, recovered);
  kr_ids::detect_kr_rrn_and_frn(text, out, recovered);
  kr_ids::detect_kr_brn(text, out, recovered);
  kr_ids::detect_kr_contextual_ids(text, out, recovered);
}

// CPU time of this thread: other work on the machine does not count.
inline double thread_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace detection_bench
