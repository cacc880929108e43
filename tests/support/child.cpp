#include "support/child.h"

#include <gtest/gtest.h>

namespace orvik_test {

orvik_runtime::common::ProcessOutput run(const std::vector<std::string>& argv,
                                         const std::string& stdin_data,
                                         std::optional<std::vector<std::string>> env) {
  orvik_runtime::common::ProcessSpec spec;
  spec.argv = argv;
  spec.stdin_data = stdin_data;
  spec.env = std::move(env);
  auto r = orvik_runtime::common::run_process(spec);
  if (!r) {
    ADD_FAILURE() << r.error();
    return {};
  }
  return *r;
}

bool have_program(const std::string& program) {
  orvik_runtime::common::ProcessSpec spec;
  spec.argv = {"sh", "-c", "command -v \"$0\" >/dev/null", program};
  auto r = orvik_runtime::common::run_process(spec);
  return r && r->exit_code == 0;
}

std::filesystem::path built_program(const std::string& relative) {
  return std::filesystem::path(ORVIK_BINARY_DIR) / relative;
}

}  // namespace orvik_test
