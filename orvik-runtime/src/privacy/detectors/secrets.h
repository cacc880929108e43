// Credentials and other secrets in free text: authorisation headers, cookies
// being set, JSON Web Tokens, secret URL query parameters, key = value
// assignments, secrets named in prose, well-known provider API keys,
// database URLs carrying a password, PEM private-key blocks and long
// random-looking values assigned to key-like names.
//
// `detect_secrets` does not consult the policy: it appends every candidate it
// finds (often the same stretch more than once, from several passes) and the
// pipeline's resolution keeps one. It never fails and may run on any number
// of threads at once; its patterns are compiled once per process.
#pragma once

#include <string_view>
#include <vector>

#include "privacy/policy.h"

namespace orvik_runtime::privacy::detectors::secrets {

// Appends SECRET detections ("builtin.secret", action Redact) for `text`,
// which must be valid UTF-8; spans are byte offsets into `text`. With
// `recovered`, the JSON Web Tokens and provider keys that the ordinary scan
// misses because a Hangul syllable is glued to them ("키는AIza...",
// "ghp_...를") are appended there, with the rank of their passes.
void detect_secrets(std::string_view text, std::vector<DetectorResult>& results,
                    std::vector<DetectorResult>* recovered = nullptr);

// `value` without the sentence punctuation that prose leaves after it (".",
// ",", ";" and ":" at the end). Every other character stays: symbols such as
// "!", "#", "$", "&", "?" and brackets are part of a password, at its end
// too. The result is a view into `value`.
std::string_view trim_secret_candidate(std::string_view value);

}  // namespace orvik_runtime::privacy::detectors::secrets
