// Reading whole small text files with the system's error text on failure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/result.h"

namespace orvik_runtime::skills::detail {

// The file's bytes; fails with the system error text (a file larger than
// `max_bytes` fails with "file is larger than N bytes"; a FIFO, socket or
// device with "not a regular file").
Result<std::string> read_file_text(const std::filesystem::path& path, std::uintmax_t max_bytes);

}  // namespace orvik_runtime::skills::detail
