// Key names provided by a signed-in account. A process may install one
// provider of account key values (set once) and publish the names it knows;
// the worker installs none, so `known_names` answers nothing there, which
// callers tell apart from an empty list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik_runtime::user_keys::account {

using ValueProvider = std::function<std::optional<std::string>(std::string_view name)>;

// Installs the provider; false (and no change) when one is already set.
bool set_resolver(ValueProvider provider);

// Replaces the published list of names.
void publish_known_names(std::vector<std::string> names);

// Nothing when no provider is installed; otherwise a copy of the published
// names (empty when none were published).
std::optional<std::vector<std::string>> known_names();

}  // namespace orvik_runtime::user_keys::account
