// Chains of nested folders deeper than any path the system accepts whole:
// made and visited one level at a time through opened folders.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace orvik_test {

// Makes `depth` folders named `name`, each inside the one before, the first
// at `top`, and calls `at_level(folder_fd, level)` in each (level 1 is
// `top`). Fails the current test when a folder cannot be made.
void make_deep_chain(const std::filesystem::path& top, const std::string& name, int depth,
                     const std::function<void(int folder_fd, int level)>& at_level);

// Calls `at_level` in each folder of such a chain; answers how many levels
// were found.
int visit_deep_chain(const std::filesystem::path& top, const std::string& name,
                     const std::function<void(int folder_fd, int level)>& at_level);

}  // namespace orvik_test
