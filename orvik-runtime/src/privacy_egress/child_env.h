// The environment every child process of the worker must be started with.
//
// ORVIK_PRIVACY_RECEIPT_SECRET signs the filter receipts that vouch for what
// left the machine; a child (a skill script, pip, npm, a version probe) that
// could read it could sign receipts for bodies that were never filtered. It
// is therefore left out of every child's environment. Pass the result as
// ProcessSpec::env to common::run_process (or to any other way of starting a
// program); never let a child inherit the worker's environment as it is.
#pragma once

#include <string>
#include <vector>

namespace orvik_runtime::privacy_egress {

// "NAME=value" entries of the current environment without the variables a
// child must not see, plus `extra_excluded`.
std::vector<std::string> child_environment(const std::vector<std::string>& extra_excluded = {});

// The variables left out of every child's environment.
const std::vector<std::string>& child_excluded_variables();

}  // namespace orvik_runtime::privacy_egress
