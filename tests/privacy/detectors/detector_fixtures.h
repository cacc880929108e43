// Helpers shared by the detector tests: spans located by the text they cover,
// so that expected offsets are never counted by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "privacy/patterns.h"
#include "privacy/policy.h"

namespace detector_fixtures {

// Every group's span of one match of a built-in pattern, group 0 first.
using Groups = std::vector<std::pair<std::size_t, std::size_t>>;

inline Groups groups_of(const orvik_runtime::privacy::patterns::BoundaryPattern& re,
                        const orvik_runtime::privacy::patterns::BoundaryMatch& m) {
  Groups g;
  for (std::size_t i = 0; i <= re.group_count(); ++i) g.emplace_back(m.group(i).start, m.group(i).end);
  return g;
}

struct Found {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  bool operator==(const Found&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Found& f) {
  return os << "[" << f.start << "," << f.end << ")";
}

// Byte span of the `occurrence`-th copy of `needle` in `text`; fails the
// test when it is not there.
inline Found span_of(std::string_view text, std::string_view needle, int occurrence = 0) {
  std::size_t pos = text.find(needle);
  for (int i = 0; i < occurrence && pos != std::string_view::npos; ++i) {
    pos = text.find(needle, pos + 1);
  }
  EXPECT_NE(pos, std::string_view::npos) << "fixture lacks " << needle;
  if (pos == std::string_view::npos) return {};
  return {pos, pos + needle.size()};
}

inline std::vector<Found> spans(const std::vector<orvik_runtime::privacy::DetectorResult>& rs) {
  std::vector<Found> out;
  for (const auto& r : rs) out.push_back({r.start, r.end});
  return out;
}

inline std::vector<Found> spans_of_rule(
    const std::vector<orvik_runtime::privacy::DetectorResult>& rs, std::string_view id) {
  std::vector<Found> out;
  for (const auto& r : rs) {
    if (r.rule.id == id) out.push_back({r.start, r.end});
  }
  return out;
}

// `digits` followed by the one digit that makes the whole pass the Luhn
// check, so that no card number has to be spelled out in a fixture.
inline std::string with_luhn_digit(std::string digits) {
  int sum = 0;
  bool double_it = true;  // the digit to be appended takes the odd place
  for (std::size_t i = digits.size(); i-- > 0;) {
    int d = digits[i] - '0';
    if (double_it) d = d >= 5 ? d * 2 - 9 : d * 2;
    sum += d;
    double_it = !double_it;
  }
  digits.push_back(static_cast<char>('0' + (10 - sum % 10) % 10));
  return digits;
}

// The same digits with the last one changed so that the Luhn check fails.
inline std::string without_luhn(std::string digits_with_check) {
  char& last = digits_with_check.back();
  last = last == '9' ? '0' : static_cast<char>(last + 1);
  return digits_with_check;
}

inline std::string repeat(std::string_view s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t i = 0; i < n; ++i) out.append(s);
  return out;
}

}  // namespace detector_fixtures
