// The environment block a process was started with, and keeping the
// worker's secrets out of it.
//
// The system keeps the environment a program was started with where other
// processes of the same user (and root) can read it: Linux shows it as
// /proc/<pid>/environ, macOS through sysctl KERN_PROCARGS2. Both read the
// same bytes, the block of "NAME=value" strings that exec placed on the new
// process's stack. Removing a variable with unsetenv only drops the C
// library's pointer to it; its bytes stay in that block. So a child of the
// worker (a package's build script run by pip or npm) could read the
// worker's secrets from its parent even though no child is ever given them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace orvik_runtime::platform {

// Moves the worker's secret variables (common::env::worker_secret_variables)
// into the process's memory: their values are captured once
// (common::env::capture_worker_secrets, which also removes them from the C
// library's environment), and every entry of those names in the original
// environment block is overwritten with zero bytes, name and value, so that
// nothing of them stays readable there.
//
// Call it first thing in main, before any other thread exists and before
// anything changes the environment. Linux: the block is the range that the
// kernel records for the process (fields env_start and env_end of
// /proc/self/stat), so entries the C library no longer points at are found
// too; when that range cannot be read, the strings the environment points
// at, which at start-up are the block's own. macOS: the strings the
// environment points at (_NSGetEnviron), which at start-up are the block
// that KERN_PROCARGS2 reads.
void seal_worker_secrets();

// Overwrites with zero bytes every "NAME=value" string of `block` (strings
// separated by NUL bytes) whose name is one of `names`. Returns how many
// were overwritten. Other strings keep their bytes and places.
size_t wipe_environment_entries(std::span<char> block, const std::vector<std::string>& names);

}  // namespace orvik_runtime::platform
