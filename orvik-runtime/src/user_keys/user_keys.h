// User keys: secret values stored under names of the user's choosing in the
// secret store ("user_key:" + name), written by the desktop application and
// only read here on behalf of skills. A name becomes an environment variable
// name for a skill's scripts, so the names that could change how a child
// process runs (PATH, LD_PRELOAD, NODE_OPTIONS, ...) are refused.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/result.h"

namespace orvik_runtime::user_keys {

inline constexpr size_t kMaxNameLength = 64;
inline constexpr std::string_view kReservedPrefix = "ORVIK_";
inline constexpr std::string_view kSecretKeyPrefix = "user_key:";

// 1 to 64 bytes of A-Z, 0-9 and "_", starting with a letter; not starting
// with "ORVIK_"; not a reserved environment variable name (any ASCII case).
Result<void> validate_name(std::string_view name);

// The stored values of the valid names that have a readable record. Never
// fails: invalid, missing and unreadable names are left out silently.
std::unordered_map<std::string, std::string> resolve(const std::vector<std::string>& names);

}  // namespace orvik_runtime::user_keys
