// The worker's own environment pointed at the installed runtime packs.
//
// Children inherit the worker's environment, so after an install (or on a
// headless start) the variables naming the Python interpreter and venv, the
// overlay folder, the constraints file, the Node root, agent-browser and the
// video runtime are set here, and stale values are removed. Nothing here
// returns an error: missing pack contents are logged ("[resource-packs] ...")
// and handled by keeping valid earlier values or removing the variables.
// Also: single resource-file lookup, and PATH helpers for one child command.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/process.h"
#include "resources/install.h"
#include "resources/pack_paths.h"

namespace orvik_runtime::resources::runtime {

namespace fs = std::filesystem;

// The variable's value, trimmed, when set, valid UTF-8 and not blank.
std::optional<fs::path> env_path_raw(const std::string& name);
// env_path_raw when that path exists.
std::optional<fs::path> env_path(const std::string& name);

// Sets and removes the runtime variables for the given packs.
void apply_pack_env(const ResourcePackPaths& paths);
// PYTHONPATH, PIP_TARGET and PIP_CONSTRAINT for the venv (or for none).
void apply_python_overlay_env(const std::optional<fs::path>& venv);

bool existing_python_env_valid();
bool existing_node_env_valid();
bool existing_agent_browser_home_env_valid();

// The runtime packs recorded in <resource_dir>/state.json that exist and
// pass their checks; nothing when the state is unreadable, of another
// platform, the Python pack fails, or neither Python nor Node remains.
std::optional<ResourcePackPaths> load_cached_packs(const fs::path& resource_dir);

// ORVIK_RESOURCE_BASE_DIR when set and not empty, else the default resource
// directory in the per-user application-support folder.
std::optional<fs::path> headless_resource_base_dir();
void apply_headless_resource_env();

// ORVIK_VIDEO_HOME (trimmed) when its video entry exists.
std::optional<fs::path> video_home_from_env();

// Places searched for a resource file, in order, without duplicates.
std::vector<fs::path> resource_file_candidates(const fs::path& relative);
void push_candidate(std::vector<fs::path>& candidates, fs::path candidate);
std::optional<fs::path> resolve_resource_file_path(const fs::path& relative);

// The child's PATH with `folder` first; the worker's own PATH is unchanged.
void prepend_path_std(common::ProcessSpec& command, const fs::path& folder);
std::string prepend_path_value(const fs::path& folder, const std::optional<std::string>& current);
// A path as written into a variable: its text with invalid UTF-8 replaced.
std::string path_to_child_process_env(const fs::path& path);
// ORVIK_NODE_RUNTIME_ROOT (untrimmed) when set, valid UTF-8 and existing.
std::optional<fs::path> node_runtime_root_from_env();
std::optional<fs::path> node_runtime_bin_dir_from_env();

// The readiness checks of the runtime packs and apply_pack_env, as the
// installation's checks; use_runtime_pack_checks() makes them its default
// (called once at start-up).
install::PackChecks runtime_pack_checks();
void use_runtime_pack_checks();

}  // namespace orvik_runtime::resources::runtime
