#include "resources/symlink_repair.h"

#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

namespace orvik_runtime::resources::symlink_repair {

namespace fs = std::filesystem;
using common::EntryKind;
using common::OpenedFolder;

namespace {

// Calls `on_link` for each link below `folder`, walking only real folders.
// Folders that cannot be read are skipped.
void walk_links(const OpenedFolder& folder, const std::function<void(const OpenedFolder&, const std::string&)>& on_link) {
  OpenedFolder::WalkVisitor visitor;
  visitor.skip_unreadable = true;
  visitor.on_entry = [&](const OpenedFolder& dir, const std::string& name, EntryKind kind) -> Result<void> {
    if (kind == EntryKind::Link) on_link(dir, name);
    return {};
  };
  (void)folder.walk_below(visitor);
}

std::optional<OpenedFolder> open_real_folder(const fs::path& folder) {
  auto parent = OpenedFolder::open(folder.parent_path());
  if (!parent) return std::nullopt;
  auto opened = folder.filename().empty() ? parent->reopen() : parent->open_below(folder.filename());
  if (!opened) return std::nullopt;
  return std::move(*opened);
}

void repair_link(const OpenedFolder& dir, const std::string& name) {
  auto stored = dir.read_link(name);
  if (!stored) return;
  const fs::path target(*stored);
  if (!target.is_absolute()) return;
  // A link that still resolves is left alone (the target is only looked at).
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 || errno == ELOOP) return;
  const std::string component = target.filename().native();
  if (component.empty() || component == "." || component == "..") return;
  if (component == name) return;  // the candidate would be the link itself
  if (dir.kind_of(component) == EntryKind::None) return;
  if (auto r = dir.remove_entry(name); !r) {
    std::cerr << "[resource-packs] Failed to remove broken symlink " << (dir.path() / name).string() << ": " << r.error() << "\n";
    return;
  }
  if (auto r = dir.make_symlink(name, component); !r) {
    std::cerr << "[resource-packs] Failed to create fixed symlink " << (dir.path() / name).string() << " -> " << component << ": "
              << r.error() << "\n";
  }
}

}  // namespace

void collect_symlinks(const fs::path& folder, std::vector<fs::path>& out) {
  auto opened = open_real_folder(folder);
  if (!opened) return;
  walk_links(*opened, [&](const OpenedFolder& dir, const std::string& name) { out.push_back(dir.path() / name); });
}

void fix_absolute_symlinks(const OpenedFolder& folder) {
  // A repair only swaps one link for another in the same folder, so it never
  // changes which folders the walk goes through.
  walk_links(folder, repair_link);
}

void fix_absolute_symlinks(const fs::path& folder) {
  if (auto opened = open_real_folder(folder)) fix_absolute_symlinks(*opened);
}

}  // namespace orvik_runtime::resources::symlink_repair
