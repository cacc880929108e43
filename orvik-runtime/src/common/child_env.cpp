/*
 * Edits one child command's environment through a copy held in the ProcessSpec. The first set or
 * remove fills spec.env from env::child_snapshot(), so the worker's secrets are already absent,
 * and each later edit changes only that copy. get reads the copy when there is one; otherwise it
 * reads a fresh snapshot without storing it.
 */
#include "common/child_env.h"

#include <algorithm>

#include "common/env.h"

namespace orvik_runtime::common::child_env {
namespace {

// A spec that already holds an environment, even an empty one, keeps it; only an absent one is
// filled.
std::vector<std::string>& materialise(ProcessSpec& spec) {
  if (!spec.env) spec.env = env::child_snapshot();
  return *spec.env;
}

// True only for a "NAME=" prefix: for "PATH", "PATH=x" matches, while "PATHX=x" and a bare "PATH"
// do not.
bool names(const std::string& entry, const std::string& name) {
  return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
         entry[name.size()] == '=';
}

}  // namespace

std::optional<std::string> get(const ProcessSpec& spec, const std::string& name) {
  const std::vector<std::string> entries = spec.env ? *spec.env : env::child_snapshot();
  std::optional<std::string> found;
  // The last entry wins, as it would for getenv() in the child.
  for (const auto& e : entries) {
    if (names(e, name)) found = e.substr(name.size() + 1);
  }
  return found;
}

void set(ProcessSpec& spec, const std::string& name, const std::string& value) {
  // Removing first leaves exactly one entry for the name, so the child and get() see this value.
  remove(spec, name);
  materialise(spec).push_back(name + "=" + value);
}

void remove(ProcessSpec& spec, const std::string& name) {
  auto& entries = materialise(spec);
  std::erase_if(entries, [&](const std::string& e) { return names(e, name); });
}

}  // namespace orvik_runtime::common::child_env
