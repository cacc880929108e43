// Values planted in texts for the detection tests: generators of valid
// cards, resident and business numbers, keys and tokens, and what the tests
// ask of the detections found in a text.
#pragma once

#include <random>
#include <string>
#include <string_view>

#include "privacy/detect.h"
#include "privacy/detectors/contact.h"
#include "privacy/detectors/kr_ids.h"
#include "privacy/detectors/payment.h"
#include "privacy/detectors/secrets.h"

namespace planted_values {

using namespace orvik_runtime::privacy;

inline const PrivacyPolicy kDefault;  // no rule list: the default rule set

// Luhn check digit appended to `body`.
inline std::string with_luhn(const std::string& body) {
  int sum = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    int d = body[body.size() - 1 - i] - '0';
    if (i % 2 == 0) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
    sum += d;
  }
  return body + static_cast<char>('0' + (10 - sum % 10) % 10);
}

// Resident registration number "YYMMDD-SXXXXXC" with its check digit.
inline std::string resident_number(const std::string& twelve) {
  static constexpr int kWeights[] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
  int sum = 0;
  for (int i = 0; i < 12; ++i) sum += (twelve[static_cast<std::size_t>(i)] - '0') * kWeights[i];
  return twelve.substr(0, 6) + "-" + twelve.substr(6) + static_cast<char>('0' + (11 - sum % 11) % 10);
}

// Business registration number "XXX-XX-XXXXC" with its check digit.
inline std::string business_number(const std::string& nine) {
  static constexpr int kWeights[] = {1, 3, 7, 1, 3, 7, 1, 3};
  int sum = 0;
  for (int i = 0; i < 8; ++i) sum += (nine[static_cast<std::size_t>(i)] - '0') * kWeights[i];
  const int q = (nine[8] - '0') * 5;
  sum += q / 10 + q % 10;
  const int check = (10 - sum % 10) % 10;
  return nine.substr(0, 3) + "-" + nine.substr(3, 2) + "-" + nine.substr(5) + static_cast<char>('0' + check);
}

inline std::string grouped(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && i % 4 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

inline std::string random_chars(std::mt19937& rng, std::size_t n, std::string_view alphabet) {
  std::string out;
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (std::size_t i = 0; i < n; ++i) out += alphabet[pick(rng)];
  return out;
}

constexpr std::string_view kAlnum = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kUrlSafe =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Characters of the URL-safe alphabet, the last one a word character: the
// patterns of keys and tokens end at a word boundary, so a value that ends
// with "-" is found without it wherever it stands.
inline std::string url_safe_chars(std::mt19937& rng, std::size_t n) {
  return random_chars(rng, n - 1, kUrlSafe) + random_chars(rng, 1, "_0123456789abcdefXYZ");
}

// Keys and tokens are put together at run time from their parts.
inline std::string repo_token(std::mt19937& rng) { return std::string("gh") + "p_" + random_chars(rng, 36, kAlnum); }
inline std::string cloud_key(std::mt19937& rng) { return std::string("AI") + "za" + url_safe_chars(rng, 35); }
inline std::string payments_key(std::mt19937& rng) {
  return std::string("sk") + "_live_" + random_chars(rng, 30, kAlnum);
}
inline std::string repo_host_token(std::mt19937& rng) { return std::string("gl") + "pat-" + random_chars(rng, 20, kAlnum); }
inline std::string chat_bot_token(std::mt19937& rng) {
  return std::string("xo") + "xb-" + random_chars(rng, 12, "0123456789") + "-" +
         random_chars(rng, 12, "0123456789") + "-" + random_chars(rng, 24, kAlnum);
}
inline std::string web_token(std::mt19937& rng) {
  return std::string("eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9") + "." + "eyJ" + random_chars(rng, 40, kUrlSafe) +
         "." + url_safe_chars(rng, 43);
}

struct Found {
  bool whole = false;  // one detection covers the value
  bool exact = false;  // one detection is exactly the value
};

inline Found find_value(const Detections& detections, std::size_t start, std::size_t end) {
  Found f;
  for (const auto& d : detections) {
    if (d.start <= start && d.end >= end) f.whole = true;
    if (d.start == start && d.end == end) f.exact = true;
  }
  return f;
}

// The text on one line, then each detection's rule and text.
inline std::string describe(const std::string& text, const Detections& detections) {
  std::string out = "[";
  for (char c : text) out += c == '\n' ? std::string(" / ") : std::string(1, c);
  out += "] ->";
  for (const auto& d : detections)
    out += " " + d.rule.id + "(" + text.substr(d.start, d.end - d.start) + ")";
  return out;
}

// What the numeric and key detectors find only by a second look: inside the
// matches they reject, or past a Korean particle.
inline Detections second_look(std::string_view text) {
  namespace d = detectors;
  Detections ordinary, recovered;
  d::contact::detect_phones(text, ordinary, &recovered);
  d::secrets::detect_secrets(text, ordinary, &recovered);
  d::payment::detect_credit_cards(text, ordinary, &recovered);
  d::kr_ids::detect_kr_rrn_and_frn(text, ordinary, &recovered);
  d::kr_ids::detect_kr_brn(text, ordinary, &recovered);
  d::kr_ids::detect_kr_contextual_ids(text, ordinary, &recovered);
  return recovered;
}

// What the numeric detectors find by their ordinary scans alone.
inline Detections ordinary_numbers(std::string_view text) {
  namespace d = detectors;
  Detections found;
  d::contact::detect_phones(text, found);
  d::payment::detect_credit_cards(text, found);
  d::kr_ids::detect_kr_rrn_and_frn(text, found);
  d::kr_ids::detect_kr_brn(text, found);
  d::kr_ids::detect_kr_contextual_ids(text, found);
  return found;
}

}  // namespace planted_values
