// Folder operations of extraction: stage and backup names, the extraction
// marker, removal that can undo sealing, and sealing a pack against writes.
// Failures are the operating system's error text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::resources::extract_fs {

inline constexpr std::string_view kExtractionMarker = ".extraction_done";

// <parent>/.<name>.extracting-<pid> and <parent>/.<name>.backup-<pid>.
std::filesystem::path extraction_stage_path(const std::filesystem::path& dest);
std::filesystem::path extraction_backup_path(const std::filesystem::path& dest);
// <grandparent of dest>/.extract.lock (dest itself when it has no grandparent).
std::filesystem::path extraction_lock_path(const std::filesystem::path& dest);

// Makes `path` a fresh empty file. Whatever file or link stood there is
// removed first and the file is created exclusively, so nothing is ever
// written through a link of that name; a folder of that name fails.
Result<void> write_marker(const std::filesystem::path& path);
Result<void> rename_dir_with_retry(const std::filesystem::path& from, const std::filesystem::path& to);
Result<void> create_dir_all_with_retry(const std::filesystem::path& path);
// The three walks below work through opened folders (common/opened_folder):
// the folder holding `path` is opened as an anchor, and from there no link is
// ever followed, so a folder swapped for a link while they run cannot lead
// them outside the tree. They go to any depth with a few descriptors.
//
// Ok when nothing is there; a link or a file is removed itself; a folder
// its owner may not change (sealed, or with an archive's mode that keeps
// the owner out) is unsealed and removed. What cannot be removed even so
// is the failure.
Result<void> remove_dir_all_if_exists(const std::filesystem::path& path);
// Clears the write bits (0222) of every file and folder, a folder after
// everything in it; links left alone. Stops at the first failure.
Result<void> strip_write_bits_recursive(const std::filesystem::path& path);
// Gives every folder its owner's read, write and search bits (0700) before
// going into it, and every file the owner's write bit (0200), as far as it
// can; links left alone, failures ignored.
void restore_owner_write_recursive(const std::filesystem::path& path);
// Seals the folder when `pack_name` is "python-core"; a failure only logs.
void seal_pack_payload(const std::string& pack_name, const std::filesystem::path& folder);

}  // namespace orvik_runtime::resources::extract_fs
