// Running peer programs (sqlite3, openssl, node, the built programs) from
// tests, with an argument vector and captured output.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/process.h"

namespace orvik_test {

// Runs the program to its end; a failure to start fails the current test.
// `env`, when given, is the child's whole environment.
orvik_runtime::common::ProcessOutput run(const std::vector<std::string>& argv,
                                         const std::string& stdin_data = "",
                                         std::optional<std::vector<std::string>> env = std::nullopt);

// True when `program` is found on PATH.
bool have_program(const std::string& program);

// Path of a program built by this tree (for end-to-end tests).
std::filesystem::path built_program(const std::string& relative);

}  // namespace orvik_test
