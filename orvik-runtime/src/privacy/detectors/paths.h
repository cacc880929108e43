// Local account names inside home-folder paths ("/Users/<name>",
// "/home/<name>", "C:\Users\<name>"), so that a pasted path does not carry
// the user's login name to the model.
//
// The step does not consult the policy (the rule is off by default and the
// pipeline drops its detections unless enabled), never fails and may run on
// any number of threads at once.
#pragma once

#include <string_view>
#include <vector>

#include "privacy/policy.h"

namespace orvik_runtime::privacy::detectors::paths {

// Appends LOCAL_USERNAME detections ("builtin.local_username", action
// Tokenize) covering only the name, for macOS, then Linux, then Windows
// paths (the pipeline sorts by position later).
void detect_local_usernames(std::string_view text, std::vector<DetectorResult>& results);

}  // namespace orvik_runtime::privacy::detectors::paths
