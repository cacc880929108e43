// Loading `personal-connectors.json` from the configuration folder. The file
// belongs to the desktop application: it is read afresh on every call and
// never written, created or repaired here.
#pragma once

#include <filesystem>

#include "common/result.h"
#include "personal_connectors/config/types.h"

namespace orvik_runtime::personal_connectors::config::storage {

inline constexpr std::string_view kFileName = "personal-connectors.json";

// The file's path (the folder is created when missing, failures ignored).
// Failure: "Failed to get config directory".
Result<std::filesystem::path> config_path();

// The validated settings; the default (version 1, no services) when the
// file does not exist. Failures: "Failed to read personal connectors config:
// {}", "Failed to parse personal connectors config: {}", or the validation's
// own text.
Result<PersonalConnectorsConfig> load_config();

}  // namespace orvik_runtime::personal_connectors::config::storage
