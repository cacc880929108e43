#include "resources/extract_fs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <system_error>

#include "common/opened_folder.h"
#include "common/utf8.h"

namespace orvik_runtime::resources::extract_fs {

namespace fs = std::filesystem;

namespace {

std::string dest_name(const fs::path& dest) {
  std::string name = dest.filename().string();
  if (name.empty() || !common::is_valid_utf8(name)) return "resource-pack";
  return name;
}

fs::path dest_parent(const fs::path& dest) {
  fs::path parent = dest.parent_path();
  return parent.empty() ? dest : parent;
}

bool is_not_found(const std::error_code& ec) { return ec == std::errc::no_such_file_or_directory; }

}  // namespace

fs::path extraction_stage_path(const fs::path& dest) {
  return dest_parent(dest) / ("." + dest_name(dest) + ".extracting-" + std::to_string(::getpid()));
}

fs::path extraction_backup_path(const fs::path& dest) {
  return dest_parent(dest) / ("." + dest_name(dest) + ".backup-" + std::to_string(::getpid()));
}

fs::path extraction_lock_path(const fs::path& dest) {
  fs::path parent = dest.parent_path();
  fs::path grand = parent.empty() ? fs::path() : parent.parent_path();
  if (parent.empty() || grand.empty()) return dest / ".extract.lock";
  return grand / ".extract.lock";
}

Result<void> write_marker(const fs::path& path) {
  // The marker's folder may hold an entry of that name from an archive: a
  // link there is replaced, never written through.
  auto folder = common::OpenedFolder::open(path.parent_path());
  if (!folder) return fail(folder.error());
  return folder->create_empty_file(path.filename().native());
}

Result<void> rename_dir_with_retry(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) return fail(ec.message());
  return {};
}

Result<void> create_dir_all_with_retry(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) return fail(ec.message());
  return {};
}

Result<void> remove_dir_all_if_exists(const fs::path& path) {
  std::error_code ec;
  auto st = fs::symlink_status(path, ec);
  if (ec || st.type() == fs::file_type::not_found) {
    if (!ec || is_not_found(ec)) return {};
    return fail(ec.message());
  }
  if (st.type() == fs::file_type::directory) {
    fs::remove_all(path, ec);
    if (!ec || is_not_found(ec)) return {};
    if (ec == std::errc::permission_denied) {
      // A sealed pack (write bits stripped) cannot lose its children until
      // the owner may write its folders again.
      restore_owner_write_recursive(path);
      ec.clear();
      fs::remove_all(path, ec);
      if (ec) return fail(ec.message());
      return {};
    }
    return fail(ec.message());
  }
  fs::remove(path, ec);
  if (ec && !is_not_found(ec)) return fail(ec.message());
  return {};
}

Result<void> strip_write_bits_recursive(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return fail(std::error_code(errno, std::generic_category()).message());
  if (S_ISLNK(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) {
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
      auto r = strip_write_bits_recursive(it->path());
      if (!r) return r;
    }
    if (ec) return fail(ec.message());
  }
  if (::chmod(path.c_str(), st.st_mode & 07777 & ~0222) != 0) {
    return fail(std::error_code(errno, std::generic_category()).message());
  }
  return {};
}

void restore_owner_write_recursive(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return;
  ::chmod(path.c_str(), (st.st_mode & 07777) | 0200);
  if (!S_ISDIR(st.st_mode)) return;
  std::error_code ec;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    restore_owner_write_recursive(it->path());
  }
}

void seal_pack_payload(const std::string& pack_name, const fs::path& folder) {
  if (pack_name != "python-core") return;
  if (auto r = strip_write_bits_recursive(folder); !r) {
    std::cerr << "[resource-packs] failed to seal " << pack_name << " at " << folder.string() << ": "
              << r.error() << "\n";
  }
}

}  // namespace orvik_runtime::resources::extract_fs
