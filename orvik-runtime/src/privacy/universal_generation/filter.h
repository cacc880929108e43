// Filtering of a whole generation request body, handled as a generic JSON
// value. The members that carry free text (message texts, tool call
// arguments, tool descriptions and their parameter schemas, the agent
// context, the evidence packet) run through the text filter pipeline with one
// token source, in a fixed order that decides which counter each placeholder
// carries; media the policy forbids are replaced; then the unfiltered-content
// guard checks everything else. The filtered body is written once as compact
// JSON with keys in ascending byte order: those bytes are hashed into the
// receipt and are exactly the bytes that are sent.
#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "privacy/filter_cache.h"
#include "privacy/pipeline.h"
#include "privacy/policy.h"
#include "privacy/receipt.h"
#include "privacy/request_filter_state.h"
#include "privacy/restore.h"
#include "privacy/universal_generation/config.h"

namespace orvik_runtime::privacy::universal_generation {

struct FilteredUniversalGenerationRequest {
  std::vector<FilterReceiptDraft> receipts;
  nlohmann::json body;
  RestoreMap restore_map;
};

struct PreparedPrivacyRequest {
  std::string body_bytes;
  SignedPrivacyReceipt receipt;
  RestoreMap restore_map;
};

template <NonceSource S>
std::expected<FilteredUniversalGenerationRequest, PrivacyPolicyError> filter_universal_payload(
    nlohmann::json body, const PrivacyPolicy& policy, S& source,
    std::shared_ptr<PrivacyFilterCache> cache = nullptr);

template <NonceSource S>
std::expected<void, PrivacyPolicyError> filter_content(nlohmann::json* content,
                                                       const PrivacyPolicy& policy, S& source,
                                                       RequestFilterState& state);

template <NonceSource S>
std::expected<void, PrivacyPolicyError> filter_structured_value(nlohmann::json& value,
                                                                const PrivacyPolicy& policy, S& source,
                                                                RequestFilterState& state,
                                                                bool restorable);

template <NonceSource S>
std::expected<void, PrivacyPolicyError> filter_schema_descriptions(nlohmann::json* value,
                                                                   const PrivacyPolicy& policy,
                                                                   S& source,
                                                                   RequestFilterState& state);

// Filters, writes and signs a generation request body. The receipt's policy
// version is the configuration's, else the first draft's, else the policy's.
template <NonceSource S>
std::expected<PreparedPrivacyRequest, PrivacyPolicyError> prepare_universal_privacy_request(
    nlohmann::json body, const PrivacyPolicy& policy, S& source, const UniversalPrivacyConfig& config,
    const std::string& route, const std::string& subject_id);

// For bodies whose only filtered texts are named by JSON Pointers (RFC 6901);
// a fresh per-request token source, the whole body guarded afterwards.
std::expected<PreparedPrivacyRequest, PrivacyPolicyError> prepare_universal_privacy_filtered_body(
    nlohmann::json body, const std::vector<std::string>& pointers, const UniversalPrivacyConfig& config,
    const std::string& route, const std::string& subject_id);

}  // namespace orvik_runtime::privacy::universal_generation
