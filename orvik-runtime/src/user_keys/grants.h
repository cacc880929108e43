// Which user keys each skill may read: the `key_grants` table of the secret
// store, written by the desktop application and only read here. A connector
// grant appears as the key "connector:" followed by the connector's id.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::user_keys::grants {

// The key names granted to `skill`, sorted by byte order. Failures: "Failed
// to prepare grant query: {}", "Failed to query grants: {}", "Failed to read
// grants: {}", or the store's opening errors.
Result<std::set<std::string>> granted_keys_for_skill(std::string_view skill);

}  // namespace orvik_runtime::user_keys::grants
