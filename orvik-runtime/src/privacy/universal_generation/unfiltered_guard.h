// The unfiltered-content guard: the last check before a filtered body may
// leave the machine. It runs detection on every text and every object key of
// the body, and recognises media by type fields, MIME types, key names, data
// URLs, links and Base64 text. Anything sensitive or any media the policy
// does not allow fails the request with the JSON path of the place ("$",
// "$.messages[2].extra"); a key is named "<key>" so that a sensitive key
// never appears in the message, and no detected value ever does.
//
// Limits: a value whose arrays and objects nest deeper than
// `kMaxGuardedLevels` (the value itself being the first level) fails closed
// with the shape name "unfiltered_text"; below that the cost is linear in
// the body (one path buffer grows and shrinks as the walk goes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "privacy/policy.h"

namespace orvik_runtime::privacy::universal_generation {

// The deepest level a request body may reach: the gateway's reader refuses
// the 128th.
inline constexpr size_t kMaxGuardedLevels = 127;

// A text the filter's last detection pass found clean, identified by where
// it stands in the body and by what it says: the guard skips detection on it
// only when both still match, so a text replaced after filtering is checked
// again. Object keys and media are always checked.
struct CleanText {
  size_t size = 0;
  uint64_t hash = 0;

  static CleanText of(std::string_view text);
  bool operator==(const CleanText&) const = default;
};

// JSON Pointer (RFC 6901) of the text in the body being inspected -> the
// text's fingerprint.
using KnownCleanTexts = std::unordered_map<std::string, CleanText>;

// Appends one reference token to a JSON Pointer ("~" -> "~0", "/" -> "~1").
void append_pointer_token(std::string& pointer, std::string_view token);

// Walks any JSON value depth first (members in ascending key order, elements
// in index order) and stops at the first failure. `known_clean` positions
// are JSON Pointers from `value` itself.
std::expected<void, PrivacyPolicyError> inspect_unfiltered_string(const nlohmann::json& value,
                                                                  const PrivacyPolicy& policy,
                                                                  const std::string& path,
                                                                  const KnownCleanTexts* known_clean = nullptr);

std::expected<void, PrivacyPolicyError> inspect_object(const nlohmann::json& object,
                                                       const PrivacyPolicy& policy,
                                                       const std::string& path,
                                                       const KnownCleanTexts* known_clean = nullptr);

}  // namespace orvik_runtime::privacy::universal_generation
