// Texts of the model gateway's error answers.
#pragma once

#include <string>

#include "llm/universal_response.h"

namespace orvik_runtime::llm {

// "CODE: message", then " (reason=…, provider=…, task=…, model=…,
// upstream_status=…, request_id=…)" for those members of an object "details"
// that are strings, booleans or numbers.
std::string format_universal_error(const UniversalApiError& error);

// An upstream-invalid answer, named in "code" or in details' "reason" (ASCII
// case ignored); worth one more attempt per call.
bool is_retryable_universal_error(const UniversalApiError& error);

// The status as "503 Service Unavailable"; "<unknown status code>" stands in
// for the phrase of a status without one.
std::string status_text(int status);

}  // namespace orvik_runtime::llm
