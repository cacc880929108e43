// Editing the environment of one child command.
//
// A ProcessSpec without an explicit environment runs with the worker's own;
// these helpers first copy that environment (minus the worker's secrets)
// into the ProcessSpec and then change only the copy, so the worker's variables
// stay as they are. Whatever the copy holds, run_process never passes the
// secrets on.
#pragma once

#include <optional>
#include <string>

#include "common/process.h"

namespace orvik_runtime::common::child_env {

// The variable as the child would see it now, or nothing when unset.
std::optional<std::string> get(const ProcessSpec& spec, const std::string& name);
void set(ProcessSpec& spec, const std::string& name, const std::string& value);
void remove(ProcessSpec& spec, const std::string& name);

}  // namespace orvik_runtime::common::child_env
