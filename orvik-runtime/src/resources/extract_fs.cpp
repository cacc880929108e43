#include "resources/extract_fs.h"

#include <unistd.h>

#include <cerrno>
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

namespace {

// The folder that holds `path` (opened as an anchor, following links) and
// the name of `path` there, which is never followed. A path ending in a
// separator names its last folder.
struct Place {
  common::OpenedFolder parent;
  std::string name;
};

Result<Place> place_of(fs::path path) {
  while (path.filename().empty() && path.has_relative_path()) path = path.parent_path();
  auto parent = common::OpenedFolder::open(path.parent_path());
  if (!parent) return fail(parent.error());
  return Place{std::move(*parent), path.filename().native()};
}

bool is_os_error(const std::string& text, int err) { return text == common::OpenedFolder::os_error_text(err); }

// Unseals `name` in `parent` and, for a real folder, everything below it:
// a folder gets its owner's read, write and search bits (0700) before the
// walk opens it, whatever mode an archive gave it, so that its owner can
// list it and remove what it holds; a file gets the owner's write bit.
// Links are left alone; failures are passed over.
void restore_owner_write_at(const common::OpenedFolder& parent, const std::string& name) {
  const common::EntryKind kind = parent.kind_of(name);
  if (kind == common::EntryKind::None || kind == common::EntryKind::Link) return;
  if (kind != common::EntryKind::Folder) {
    (void)parent.change_mode(name, 0200, 0);
    return;
  }
  (void)parent.change_mode(name, 0700, 0);
  auto top = parent.open_below(name);
  if (!top) return;
  common::OpenedFolder::WalkVisitor visitor;
  visitor.skip_unreadable = true;
  visitor.on_folder_found = [](const common::OpenedFolder& folder, const std::string& entry) -> Result<void> {
    (void)folder.change_mode(entry, 0700, 0);
    return {};
  };
  visitor.on_entry = [](const common::OpenedFolder& folder, const std::string& entry,
                        common::EntryKind entry_kind) -> Result<void> {
    if (entry_kind != common::EntryKind::Link) (void)folder.change_mode(entry, 0200, 0);
    return {};
  };
  (void)top->walk_below(visitor);
}

}  // namespace

Result<void> remove_dir_all_if_exists(const fs::path& path) {
  auto place = place_of(path);
  if (!place) {
    if (is_os_error(place.error(), ENOENT)) return {};
    return fail(place.error());
  }
  // remove_tree takes a file or a link itself away, and empties and removes
  // a real folder through opened folders, whatever the depth.
  auto removed = place->parent.remove_tree(place->name);
  if (removed || !is_os_error(removed.error(), EACCES)) return removed;
  if (place->parent.kind_of(place->name) != common::EntryKind::Folder) return removed;
  // A sealed pack (write bits stripped), or one whose archive gave a folder
  // a mode that keeps its owner out, cannot lose its children until the
  // owner may list, enter and write its folders again.
  restore_owner_write_at(place->parent, place->name);
  return place->parent.remove_tree(place->name);
}

Result<void> strip_write_bits_recursive(const fs::path& path) {
  auto place = place_of(path);
  if (!place) return fail(place.error());
  const common::OpenedFolder& parent = place->parent;
  switch (parent.kind_of(place->name)) {
    case common::EntryKind::Link:
      return {};
    case common::EntryKind::Folder:
      break;
    default:
      // A file (or what cannot be examined: its failure is the result).
      return parent.change_mode(place->name, 0, 0222);
  }
  auto top = parent.open_below(place->name);
  if (!top) return fail(top.error());
  common::OpenedFolder::WalkVisitor visitor;
  visitor.on_entry = [](const common::OpenedFolder& folder, const std::string& entry,
                        common::EntryKind kind) -> Result<void> {
    if (kind == common::EntryKind::Link) return {};
    return folder.change_mode(entry, 0, 0222);
  };
  // A folder is sealed once everything in it is: through its own
  // descriptor, the very folder that was walked.
  visitor.on_folder_done = [](const common::OpenedFolder&, const std::string&,
                              const common::OpenedFolder& done) -> Result<void> {
    return done.change_own_mode(0, 0222);
  };
  if (auto r = top->walk_below(visitor); !r) return r;
  return top->change_own_mode(0, 0222);
}

void restore_owner_write_recursive(const fs::path& path) {
  auto place = place_of(path);
  if (!place) return;
  restore_owner_write_at(place->parent, place->name);
}

void seal_pack_payload(const std::string& pack_name, const fs::path& folder) {
  if (pack_name != "python-core") return;
  if (auto r = strip_write_bits_recursive(folder); !r) {
    std::cerr << "[resource-packs] failed to seal " << pack_name << " at " << folder.string() << ": "
              << r.error() << "\n";
  }
}

}  // namespace orvik_runtime::resources::extract_fs
