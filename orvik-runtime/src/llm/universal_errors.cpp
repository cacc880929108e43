/*
 * Turns a gateway error into one readable line and decides whether it is worth retrying. Both read
 * the optional details only when it is a JSON object. A local helper renders scalar detail values
 * as text and skips arrays, objects and null.
 */
#include "llm/universal_errors.h"

#include <vector>

#include "common/http.h"
#include "common/text.h"

namespace orvik_runtime::llm {

namespace {

constexpr const char* kUpstreamInvalid = "UPSTREAM_INVALID_RESPONSE";

// Null, arrays and objects give no text, which drops them from the formatted list. Unsigned is
// tested before signed so that values above the int64 range print exactly.
std::optional<std::string> scalar_text(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number_unsigned()) return std::to_string(v.get<std::uint64_t>());
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  if (v.is_number_float()) return common::plain_decimal(v.get<double>());
  return std::nullopt;
}

}  // namespace

std::string format_universal_error(const UniversalApiError& error) {
  std::string text = error.code + ": " + error.message;
  if (!error.details || !error.details->is_object()) return text;
  std::vector<std::string> parts;
  // The fixed key order, not the object's own order, decides the output; e.g. details
  // {"model":"m","reason":"r"} yields "CODE: msg (reason=r, model=m)".
  for (const char* key : {"reason", "provider", "task", "model", "upstream_status", "request_id"}) {
    auto it = error.details->find(key);
    if (it == error.details->end()) continue;
    if (auto value = scalar_text(*it)) parts.push_back(std::string(key) + "=" + *value);
  }
  // With no usable keys, no empty parentheses are appended.
  if (parts.empty()) return text;
  text += " (";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) text += ", ";
    text += parts[i];
  }
  text += ")";
  return text;
}

bool is_retryable_universal_error(const UniversalApiError& error) {
  // A matching code alone is enough; details are not looked at in that case.
  if (common::equals_ignore_ascii_case(error.code, kUpstreamInvalid)) return true;
  if (!error.details || !error.details->is_object()) return false;
  auto reason = error.details->find("reason");
  return reason != error.details->end() && reason->is_string() &&
         common::equals_ignore_ascii_case(reason->get_ref<const std::string&>(), kUpstreamInvalid);
}

std::string status_text(int status) {
  auto phrase = common::http::canonical_reason(status);
  return std::to_string(status) + " " + (phrase.empty() ? std::string("<unknown status code>") : std::string(phrase));
}

}  // namespace orvik_runtime::llm
