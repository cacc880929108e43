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

std::vector<std::string> with_env(const std::vector<std::string>& assignments, std::vector<std::string> argv) {
  std::vector<std::string> out = {"/usr/bin/env"};
  out.insert(out.end(), assignments.begin(), assignments.end());
  out.insert(out.end(), argv.begin(), argv.end());
  return out;
}

bool have_program(const std::string& program) {
  orvik_runtime::common::ProcessSpec spec;
  spec.argv = {"sh", "-c", "command -v \"$0\" >/dev/null", program};
  auto r = orvik_runtime::common::run_process(spec);
  return r && r->exit_code == 0;
}

std::string missing_program(const std::string& program, const std::string& how) {
  if (have_program(program)) return "";
  return "peer program '" + program + "' is not installed: run scripts/deps.sh (" + how + ")";
}

std::string missing_node_package(const std::string& name) {
  if (auto why = missing_program("node", "Debian package nodejs"); !why.empty()) return why;
  const auto modules = std::filesystem::path(ORVIK_SOURCE_DIR) / "tests/node/node_modules";
  const std::string how = "run `npm install` in tests/node, as scripts/test.sh does";
  if (!std::filesystem::exists(modules / name / "package.json"))
    return "npm package '" + name + "' is not installed: " + how;
  auto r = run({"node", "-e", "require(process.argv[1])", (modules / name).string()});
  if (r.exit_code != 0) return "npm package '" + name + "' does not load (" + how + "): " + r.stderr_data;
  return "";
}

std::filesystem::path built_program(const std::string& relative) {
  return std::filesystem::path(ORVIK_BINARY_DIR) / relative;
}

}  // namespace orvik_test
