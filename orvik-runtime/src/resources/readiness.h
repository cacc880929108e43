// Readiness of an installed resource pack, and the layout of the runtime
// packs ("python-core", "node-runtime", "video-runtime").
//
// A check decides whether a pack folder holds a usable runtime and, on the
// way, repairs what a move or copy of the folder breaks (pyvenv.cfg's home,
// the venv's interpreter links, npm/npx links). A passing check of a runtime
// pack writes the extraction marker when it is missing.
//
// A pack comes from outside and may hold links anywhere. Repairs write only
// into folders reached from the pack root through real folders, relative to
// the opened folder, and never through a link: a repair whose way passes a
// link is not made. Reads (the checks themselves) follow links. Checks never fail:
// every file-system error shows only as a failed condition. Only the Python
// import probe logs (to standard error, "[resource-packs] ...").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/opened_folder.h"

namespace orvik_runtime::resources::readiness {

namespace fs = std::filesystem;

inline constexpr std::string_view kExtractionMarker = ".extraction_done";
inline constexpr std::string_view kPythonReadySentinel = "ORVIK_PYTHON_CORE_IMPORTS_OK";

// The check of one pack with its repairs; writes the marker when it passes.
bool is_pack_ready(const std::string& name, const fs::path& pack_root);
// Why the pack is not ready; nothing when it is.
std::optional<std::string> pack_ready_detail(const std::string& name, const fs::path& pack_root);

std::optional<std::string> python_pack_ready_detail(const fs::path& pack_root);
std::optional<std::string> video_pack_ready_detail(const fs::path& pack_root);
// node, npm, npx, the agent-browser home and its executable all present.
bool node_runtime_ready(const fs::path& node_root);

// Layout operations: the path when its condition holds, else nothing.
struct PythonInterpreter {
  fs::path interpreter;
  fs::path venv;
};
std::optional<PythonInterpreter> resolve_python_from_root(const fs::path& pack_root);
std::optional<fs::path> resolve_node_runtime_root(const fs::path& pack_root);
std::optional<fs::path> resolve_video_runtime_root(const fs::path& pack_root);
std::optional<fs::path> resolve_orvik_video_entry(const fs::path& video_root);
std::optional<fs::path> resolve_video_ffmpeg(const fs::path& video_root);
std::optional<fs::path> resolve_video_ffprobe(const fs::path& video_root);
std::optional<fs::path> resolve_agent_browser_home_from_runtime_root(const fs::path& node_root);
std::optional<fs::path> resolve_agent_browser_binary_from_runtime_root(const fs::path& node_root);

// "agent-browser-darwin-arm64": the executable name in the Node pack.
std::string agent_browser_executable_name();

// Repairs. ensure_symlink makes the entry `name` of `folder` a symbolic link
// holding `target` unless something other than a link stands there; every
// failure is ignored. The path forms open the link's folder (links in that
// path followed) and act on its last name.
void ensure_symlink(const common::OpenedFolder& folder, const std::string& name, const fs::path& target);
void ensure_symlink(const fs::path& link, const fs::path& target);
// ensure_symlink for link_name in the bin folder, only when bin/target exists.
void repair_node_bin_link(const common::OpenedFolder& bin, const std::string& link_name, const fs::path& target);
void repair_node_bin_link(const fs::path& bin_dir, const std::string& link_name, const fs::path& target);
// The import probe of the pack's interpreter; nothing when it passes.
std::optional<std::string> resolved_python_pack_detail(const fs::path& pack_root);
// The greatest interpreter candidate among the distributions in `python_dir`.
std::optional<fs::path> find_runtime_python_binary(const fs::path& python_dir);

// The probe program run with "python -B -c".
std::string python_probe_program();

}  // namespace orvik_runtime::resources::readiness
