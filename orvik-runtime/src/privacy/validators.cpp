/*
 * Pure checks that the detectors use to judge candidate values: byte entropy, dummy-secret words
 * and two check-digit schemes.
 */
#include "privacy/validators.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "common/text.h"

namespace orvik_runtime::privacy::validators {

double shannon_entropy(std::string_view value) {
  if (value.empty()) return 0.0;
  std::array<uint64_t, 256> counts{};
  // Indexing by unsigned char keeps bytes above 127 in range. For "aabb" each byte has p = 0.5,
  // giving 1 bit per byte; "aaaa" gives 0.
  for (unsigned char c : value) ++counts[c];
  const double total = static_cast<double>(value.size());
  double sum = 0.0;
  for (uint64_t count : counts) {
    if (count == 0) continue;
    const double p = static_cast<double>(count) / total;
    sum -= p * std::log2(p);
  }
  return sum;
}

bool looks_like_placeholder_secret(std::string_view value) {
  static constexpr std::string_view kWords[] = {
      "test", "token", "dummy", "secret", "changeme", "password", "change_me"};
  const std::string lower = common::ascii_lower(value);
  for (std::string_view word : kWords) {
    // The words must match the whole value, so "mytoken" is not a dummy, while any value
    // containing "process.env." is.
    if (lower == word) return true;
  }
  return lower.find("process.env.") != std::string::npos;
}

bool valid_brn_checksum(std::string_view digits) {
  if (digits.size() != 10) return false;
  int d[10];
  for (size_t i = 0; i < 10; ++i) {
    if (digits[i] < '0' || digits[i] > '9') return false;
    d[i] = digits[i] - '0';
  }
  static constexpr int kWeights[8] = {1, 3, 7, 1, 3, 7, 1, 3};
  int sum = 0;
  for (int i = 0; i < 8; ++i) sum += d[i] * kWeights[i];
  // The ninth digit is multiplied by 5 and both digits of the product are added: 7 gives 35, which
  // adds 3 + 5 = 8.
  const int q = d[8] * 5;
  sum += q / 10 + q % 10;
  const int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
  return check == d[9];
}

bool passes_luhn(std::string_view digits) {
  if (digits.empty()) return false;
  int sum = 0;
  bool double_it = false;
  for (size_t i = digits.size(); i-- > 0;) {
    const char c = digits[i];
    if (c < '0' || c > '9') return false;
    int d = c - '0';
    // Every second digit from the right is doubled and reduced by 9 once it has two digits: 7
    // becomes 14, which counts as 5, and "18" sums 8 + 2 = 10 and passes.
    if (double_it) d = d >= 5 ? d * 2 - 9 : d * 2;
    sum += d;
    double_it = !double_it;
  }
  return sum % 10 == 0;
}

}  // namespace orvik_runtime::privacy::validators
