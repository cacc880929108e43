// The records of resource packs: the progress report of an installation and
// the signed pack manifest that lists the packs of one resource version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/result.h"

namespace orvik_runtime::resources::models {

// The stage of a pack installation that a report belongs to.
enum class PackState { Downloading, Extracting, Validating };

// One progress report. Every report this program makes carries `pack_name`
// and no `message`.
struct ResourcePackStatus {
  std::optional<uint64_t> downloaded_bytes;
  std::optional<uint64_t> total_bytes;
  std::optional<std::string> pack_name;
  std::optional<std::string> message;
  std::optional<std::string> resource_version;
  PackState state = PackState::Downloading;
};

// One member of the manifest's `packs`.
struct ResourcePackEntry {
  std::string file;    // archive file name in the manifest's server folder
  std::string sha256;  // 64 lower-case hex digits
  uint64_t size = 0;   // archive size in bytes (the download total)
  std::string sig;     // file name of the archive's signature
};

struct ResourcePackManifest {
  std::string version;
  std::string platform;
  std::unordered_map<std::string, ResourcePackEntry> packs;
};

// Parses a pack manifest (strict reader: required keys, exact types, extra
// keys ignored). The error is the reader's text.
Result<ResourcePackManifest> parse_pack_manifest(std::string_view text);

}  // namespace orvik_runtime::resources::models
