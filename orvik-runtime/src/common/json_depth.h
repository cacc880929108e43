// Nesting depth of generic JSON values, measured without recursion, so that
// a value nested a million levels deep can be refused before anything walks,
// copies or writes it recursively.
#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

namespace orvik_runtime::common {

// True when an array or object inside `value` sits deeper than `max_levels`.
// `value` itself is at level `level` (1 by default) when it is an array or
// an object; texts, numbers, booleans and null add no level. Linear in the
// number of values; uses a heap stack, never the call stack.
bool json_nests_deeper_than(const nlohmann::json& value, size_t max_levels, size_t level = 1);

}  // namespace orvik_runtime::common
