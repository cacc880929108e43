// Errors are values. A failing operation returns the one text that the
// design gives for it; subsystems with richer errors define their own type.
#pragma once

#include <exception>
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

// The text of an exception that a library let escape, for the last-resort
// catches that turn it into an error value: "INTERNAL_ERROR: " and its
// message.
inline std::string internal_error_text(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return std::string("INTERNAL_ERROR: ") + e.what();
  } catch (...) {
    return "INTERNAL_ERROR: unknown exception";
  }
}

}  // namespace orvik_runtime::common

namespace orvik_runtime {
using common::fail;
using common::Result;
}  // namespace orvik_runtime
