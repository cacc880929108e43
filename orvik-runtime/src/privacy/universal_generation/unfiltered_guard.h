// The unfiltered-content guard: the last check before a filtered body may
// leave the machine. It runs detection on every text and every object key of
// the body, and recognises media by type fields, MIME types, key names, data
// URLs, links and Base64 text. Anything sensitive or any media the policy
// does not allow fails the request with the JSON path of the place ("$",
// "$.messages[2].extra"); a key is named "<key>" so that a sensitive key
// never appears in the message, and no detected value ever does.
#pragma once

#include <expected>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "privacy/policy.h"

namespace orvik_runtime::privacy::universal_generation {

// Texts already found clean by the last pass of the filter (by address in
// the body being inspected); detection is not run on them again. Object keys
// and media are always checked.
using KnownCleanTexts = std::unordered_set<const std::string*>;

// Walks any JSON value depth first (members in ascending key order, elements
// in index order) and stops at the first failure.
std::expected<void, PrivacyPolicyError> inspect_unfiltered_string(const nlohmann::json& value,
                                                                  const PrivacyPolicy& policy,
                                                                  const std::string& path,
                                                                  const KnownCleanTexts* known_clean = nullptr);

std::expected<void, PrivacyPolicyError> inspect_object(const nlohmann::json& object,
                                                       const PrivacyPolicy& policy,
                                                       const std::string& path,
                                                       const KnownCleanTexts* known_clean = nullptr);

}  // namespace orvik_runtime::privacy::universal_generation
