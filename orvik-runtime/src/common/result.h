// Errors are values. A failing operation returns the one text that the
// design gives for it; subsystems with richer errors define their own type.
#pragma once

#include <expected>
#include <string>
#include <utility>

namespace orvik_runtime::common {

template <class T>
using Result = std::expected<T, std::string>;

// Shorthand for returning a failure: `return fail("text");`
inline std::unexpected<std::string> fail(std::string text) {
  return std::unexpected<std::string>(std::move(text));
}

}  // namespace orvik_runtime::common

namespace orvik_runtime {
using common::fail;
using common::Result;
}  // namespace orvik_runtime
