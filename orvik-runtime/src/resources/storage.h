// The pack state file `state.json` of a resource directory and the pack
// folder rule. The file is replaced by writing state.json.tmp, syncing it and
// renaming it over state.json, so a reader without the installation lock sees
// the old or the new file, never a mix.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::resources::storage {

struct ResourcePackStateEntry {
  std::string version;
  std::optional<std::string> sha256;  // none for the legacy string form
  bool operator==(const ResourcePackStateEntry&) const = default;
};

struct ResourcePackStateFile {
  std::string version;
  std::string platform;
  std::map<std::string, ResourcePackStateEntry> packs;

  // The recorded digest; none for a legacy entry or an unrecorded pack.
  std::optional<std::string> pack_sha256(const std::string& name) const;
  void set_pack(const std::string& name, std::string version, std::optional<std::string> sha256);
};

// Parses the file's text. A pack entry that is neither a string nor an
// object fails with "data did not match any variant of untagged enum Entry".
Result<ResourcePackStateFile> parse_state(std::string_view text);
// Pretty-printed (two blanks), keys version, platform, packs; no final newline.
std::string serialize_state(const ResourcePackStateFile& state);

// A state file holds a few packs; anything larger than this is refused.
inline constexpr std::uintmax_t kMaxStateFileBytes = 1u << 20;

// Reads and parses <resource dir>/state.json. The reader's error ("not a
// regular file", "file is larger than N bytes", a system error) or the
// parser's.
Result<ResourcePackStateFile> load_state(const std::filesystem::path& resource_dir);
Result<void> save_state(const std::filesystem::path& resource_dir, const ResourcePackStateFile& state);

// <resource dir>/packs/<name>/<version>
std::filesystem::path pack_root(const std::filesystem::path& resource_dir, const std::string& name,
                                const std::string& version);

}  // namespace orvik_runtime::resources::storage
