#include "privacy_egress/child_env.h"

#include "common/env.h"
#include "privacy_egress/config.h"

namespace orvik_runtime::privacy_egress {

const std::vector<std::string>& child_excluded_variables() {
  static const std::vector<std::string> names = {kReceiptSecretVar};
  return names;
}

std::vector<std::string> child_environment(const std::vector<std::string>& extra_excluded) {
  std::vector<std::string> names = child_excluded_variables();
  names.insert(names.end(), extra_excluded.begin(), extra_excluded.end());
  return common::env::snapshot_without(names);
}

}  // namespace orvik_runtime::privacy_egress
