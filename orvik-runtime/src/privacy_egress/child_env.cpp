/*
 * Forwards to common::env: one function returns its list of variables kept from children, the
 * other its filtered environment snapshot.
 */
#include "privacy_egress/child_env.h"

#include "common/env.h"
#include "privacy_egress/config.h"

namespace orvik_runtime::privacy_egress {

const std::vector<std::string>& child_excluded_variables() {
  return common::env::child_excluded_variables();
}

std::vector<std::string> child_environment(const std::vector<std::string>& extra_excluded) {
  return common::env::child_snapshot(extra_excluded);
}

}  // namespace orvik_runtime::privacy_egress
