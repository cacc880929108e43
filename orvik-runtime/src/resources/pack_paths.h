// The folders of the installed runtime packs of one resource directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvik_runtime::resources::runtime {

struct ResourcePackPaths {
  std::optional<std::filesystem::path> python_root;  // "python-core"
  std::optional<std::filesystem::path> node_root;    // "node-runtime"
  std::optional<std::filesystem::path> video_root;   // "video-runtime"
  std::optional<std::string> resource_version;

  bool operator==(const ResourcePackPaths&) const = default;
};

}  // namespace orvik_runtime::resources::runtime
