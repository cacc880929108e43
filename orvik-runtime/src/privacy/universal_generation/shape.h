// The single entry through which a request body is filtered, signed and
// prepared for sending. A body whose top-level "chat_session_id" is a
// non-empty text is filtered with that conversation's mint, so a value keeps
// its placeholder in every turn, and the restore map is completed with every
// restorable value the conversation has seen. Any other body gets a fresh
// per-request token source. A failed filtering resets the conversation's
// mint, so a half-filtered request leaves no trace in it.
#pragma once

#include <expected>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "privacy/policy.h"
#include "privacy/universal_generation/config.h"
#include "privacy/universal_generation/filter.h"

namespace orvik_runtime::privacy {
class Registry;
}

namespace orvik_runtime::privacy::universal_generation {

struct UniversalGenerationShape {};
struct TextPathShape {
  std::vector<std::string> pointers;  // JSON Pointers of the filtered texts
};

class PrivacyBodyShape {
 public:
  static PrivacyBodyShape universal_generation() { return PrivacyBodyShape(UniversalGenerationShape{}); }
  static PrivacyBodyShape text_paths(std::vector<std::string> pointers) {
    return PrivacyBodyShape(TextPathShape{std::move(pointers)});
  }

  // `route` and `subject_id` (the caller's access token) go into the
  // receipt. Uses the process-wide conversation registry.
  std::expected<PreparedPrivacyRequest, PrivacyPolicyError> filter(
      nlohmann::json body, const UniversalPrivacyConfig& config, const std::string& route,
      const std::string& subject_id) const;

  // The same with a given registry (tests).
  std::expected<PreparedPrivacyRequest, PrivacyPolicyError> filter_with(
      Registry& registry, nlohmann::json body, const UniversalPrivacyConfig& config,
      const std::string& route, const std::string& subject_id) const;

 private:
  explicit PrivacyBodyShape(std::variant<UniversalGenerationShape, TextPathShape> kind)
      : kind_(std::move(kind)) {}
  std::variant<UniversalGenerationShape, TextPathShape> kind_;
};

}  // namespace orvik_runtime::privacy::universal_generation
