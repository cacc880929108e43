#include "skills/catalog_writer.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/opened_folder.h"
#include "skills/catalog.h"
#include "skills/skill_catalog_guard.h"

namespace orvik_runtime::skills {

namespace fs = std::filesystem;
using common::EntryKind;
using common::OpenedFolder;

namespace {

// Links followed on the way to one target before giving up, as the system
// does.
constexpr int kMaxLinkHops = 40;

std::string failed(std::string_view verb, std::string_view label, const std::string& why) {
  return "Failed to " + std::string(verb) + " " + std::string(label) + ": " + why;
}

// Why a walk stopped: the guard's refusal (a link leading out of the
// catalog) or the system's error text.
struct WalkError {
  bool refused = false;
  std::string text;
};

template <class T>
using Walked = std::expected<T, WalkError>;

std::unexpected<WalkError> refused() { return std::unexpected(WalkError{true, std::string(kGuardSymlinkMessage)}); }
std::unexpected<WalkError> os_error(int err) { return std::unexpected(WalkError{false, std::strerror(err)}); }
std::unexpected<WalkError> os_error(std::string text) { return std::unexpected(WalkError{false, std::move(text)}); }

// The names of `relative` in order ("." and empty names dropped; ".." kept).
std::deque<std::string> names_of(const fs::path& relative) {
  std::deque<std::string> names;
  for (const fs::path& part : relative) {
    const std::string name = part.native();
    if (!name.empty() && name != "." && name != "/") names.push_back(name);
  }
  return names;
}

// The names of `path` below the catalog root that holds it lexically;
// nothing when no root does.
std::optional<std::deque<std::string>> names_below_root(const fs::path& path, const std::vector<fs::path>& roots) {
  for (const fs::path& root : roots) {
    if (!path_is_within(path, root)) continue;
    return names_of(normalize_path_lexically(path).lexically_relative(normalize_path_lexically(root)));
  }
  return std::nullopt;
}

// A walk through the catalog from its opened root, one name at a time and
// without letting the system follow any link. A link met on the way is read
// and its target walked in turn from the opened folders, so a link that
// stays inside the catalog still works, while one that leads out of it
// refuses the target. The folders walked are held open: renaming or
// swapping a catalog folder meanwhile cannot move the walk outside.
class CatalogWalk {
 public:
  // The catalog root is found once, where the system takes its path to be
  // (every link resolved, ".." after a link climbing from the link's
  // target), and that one folder is the root for the whole walk: it is
  // opened from the folder that holds it, its name there never followed,
  // and removing the root removes that name from that folder.
  static Walked<CatalogWalk> start(const fs::path& target) {
    std::vector<fs::path> roots = denied_skill_catalog_roots();
    for (const fs::path& root : roots) {
      if (!path_is_within(target, root)) continue;
      std::error_code ec;
      const fs::path physical = fs::canonical(root, ec);
      if (ec) return os_error(ec.message());
      auto holder = OpenedFolder::open(physical.parent_path());
      if (!holder) return os_error(holder.error());
      auto opened = holder->open_below(physical.filename());
      if (!opened) return os_error(opened.error());
      CatalogWalk walk(roots, std::move(*holder), physical.filename().native());
      walk.folders_.push_back(std::move(*opened));
      for (const fs::path& part : physical.relative_path()) walk.root_names_.push_back(part.native());
      walk.pending_ = names_of(normalize_path_lexically(target).lexically_relative(normalize_path_lexically(root)));
      return walk;
    }
    return std::unexpected(WalkError{true, std::string(kGuardOutsideMessage)});
  }

  bool at_root_target() const { return pending_.empty(); }

  // Removes the catalog root itself, the target being the root: from the
  // folder that holds the root (the one this walk opened the root from),
  // its name is taken away through opened folders, a link there removed
  // itself. The target's path is never opened: however it reached the root
  // ("sk/../.." with "sk" swapped for a link meanwhile), nothing outside is
  // touched.
  Walked<void> remove_root() const {
    if (auto r = root_holder_.remove_tree(root_name_); !r) return os_error(r.error());
    return {};
  }

  // Walks every name but the last, which it leaves for the caller:
  // afterwards folder() holds the target and last_name() is its name there.
  Walked<void> to_parent(bool create_missing) {
    while (pending_.size() > 1) {
      std::string name = std::move(pending_.front());
      pending_.pop_front();
      if (auto r = step_into(name, create_missing); !r) return r;
    }
    // The names left led back to the catalog root: the target is a folder.
    if (pending_.empty()) return os_error(EISDIR);
    return {};
  }

  // Walks every name, the last one included, as folders.
  Walked<void> to_end(bool create_missing) {
    while (!pending_.empty()) {
      std::string name = std::move(pending_.front());
      pending_.pop_front();
      if (auto r = step_into(name, create_missing); !r) return r;
    }
    return {};
  }

  const OpenedFolder& folder() const { return folders_.back(); }
  const std::string& last_name() const { return pending_.front(); }

  // The last name is a link: its target takes its place (its folders still
  // to be walked). False with the walk's error when it leads out.
  Walked<void> replace_last_by_its_link() {
    std::string name = std::move(pending_.front());
    pending_.pop_front();
    if (auto r = splice_link(name); !r) return r;
    // The target's last name is the new last name; a target that ends in
    // ".." (or is the catalog root) names a folder.
    if (pending_.empty() || pending_.back() == "..") return os_error(EISDIR);
    return {};
  }

  // Counts one more link (or one more retry after a concurrent change).
  Walked<void> hop() {
    if (++hops_ > kMaxLinkHops) return os_error(ELOOP);
    return {};
  }

 private:
  CatalogWalk(std::vector<fs::path> roots, OpenedFolder root_holder, std::string root_name)
      : roots_(std::move(roots)), root_holder_(std::move(root_holder)), root_name_(std::move(root_name)) {}

  Walked<void> step_into(const std::string& name, bool create_missing) {
    if (name == ".") return {};
    if (name == "..") {
      if (folders_.size() <= 1) return back_into_root();
      folders_.pop_back();
      return {};
    }
    for (;;) {
      const OpenedFolder& here = folders_.back();
      switch (here.kind_of(name)) {
        case EntryKind::Folder: {
          auto next = here.open_below(name);
          if (next) {
            folders_.push_back(std::move(*next));
            return {};
          }
          // Replaced by something else since it was looked at: look again.
          if (auto r = hop(); !r) return r;
          continue;
        }
        case EntryKind::Link:
          return splice_link(name);
        case EntryKind::None:
          if (!create_missing) return os_error(ENOENT);
          if (auto made = here.make_folder(name); !made && here.kind_of(name) == EntryKind::None) {
            return os_error(made.error());
          }
          continue;
        default:
          return os_error(ENOTDIR);
      }
    }
  }

  // A ".." at the catalog root leaves the catalog. The walk stays inside
  // only when the names that follow lead straight back down to the root
  // (a link "../skills/real" in the root, for a root named "skills"): as
  // many of the root's own names as there were "..", read from the root's
  // path without links, so that each names a real folder and not a link.
  // Anything else leads outside and is refused.
  Walked<void> back_into_root() {
    size_t up = 1;  // the ".." already taken
    while (!pending_.empty() && pending_.front() == "..") {
      pending_.pop_front();
      ++up;
    }
    if (up > root_names_.size() || pending_.size() < up) return refused();
    for (size_t i = root_names_.size() - up; i < root_names_.size(); ++i) {
      if (pending_.front() != root_names_[i]) return refused();
      pending_.pop_front();
    }
    return {};
  }

  // Puts the names of the link's target in front of the names still to walk:
  // a relative target from the link's folder, an absolute one from the
  // catalog root that holds it.
  Walked<void> splice_link(const std::string& name) {
    if (auto r = hop(); !r) return r;
    auto stored = folders_.back().read_link(name);
    if (!stored) {
      // Replaced by a folder since it was looked at: walk it again.
      pending_.push_front(name);
      return {};
    }
    const fs::path target(*stored);
    std::deque<std::string> names;
    if (target.is_absolute()) {
      auto inside = names_below_root(target, roots_);
      if (!inside) return refused();
      names = std::move(*inside);
      folders_.erase(folders_.begin() + 1, folders_.end());
    } else {
      names = names_of(target);
    }
    pending_.insert(pending_.begin(), names.begin(), names.end());
    return {};
  }

  std::vector<fs::path> roots_;
  OpenedFolder root_holder_;  // the folder that holds the catalog root
  std::string root_name_;     // the catalog root's name there
  // The names of the catalog root's path with every link resolved.
  std::vector<std::string> root_names_;
  std::vector<OpenedFolder> folders_;  // the catalog root first, then each folder walked into
  std::deque<std::string> pending_;
  int hops_ = 0;
};

// A target holding a NUL byte is refused before anything else: the system
// would use only the text before the NUL ("..\0" as ".."), and no check on
// the whole text would hold for that.
Result<void> check_target(const fs::path& target, std::string_view verb, std::string_view label) {
  if (target.native().find('\0') != std::string::npos) return fail(failed(verb, label, std::strerror(EINVAL)));
  auto root = ensure_skills_dir();
  if (!root) return fail(root.error());
  return ensure_catalog_target_stays_inside(target);
}

// The walk's error as this writer reports it: the guard's message as it
// is, a system error behind "Failed to {verb} {label}: ".
std::unexpected<std::string> report(const WalkError& e, std::string_view verb, std::string_view label) {
  if (e.refused) return std::unexpected(e.text);
  return std::unexpected(failed(verb, label, e.text));
}

}  // namespace

Result<void> SkillCatalogWriter::create_catalog_dir(const fs::path& dir, std::string_view label) {
  auto ok = check_target(dir, "create", label);
  if (!ok) return ok;
  auto walk = CatalogWalk::start(dir);
  if (!walk) return report(walk.error(), "create", label);
  if (auto r = walk->to_end(true); !r) return report(r.error(), "create", label);
  return {};
}

Result<void> SkillCatalogWriter::write_catalog_text_file(const fs::path& file, std::string_view text,
                                                         std::string_view label) {
  auto ok = check_target(file, "write", label);
  if (!ok) return ok;
  auto walk = CatalogWalk::start(file);
  if (!walk) return report(walk.error(), "write", label);
  if (walk->at_root_target()) return fail(failed("write", label, std::strerror(EISDIR)));
  for (;;) {
    if (auto r = walk->to_parent(false); !r) return report(r.error(), "write", label);
    const std::string name = walk->last_name();
    if (walk->folder().kind_of(name) == EntryKind::Link) {
      if (auto r = walk->replace_last_by_its_link(); !r) return report(r.error(), "write", label);
      continue;
    }
    auto written = walk->folder().write_file(name, text);
    if (written) return {};
    if (walk->folder().kind_of(name) != EntryKind::Link) return fail(failed("write", label, written.error()));
    // A link was put there since it was looked at: follow it as above.
    if (auto r = walk->hop(); !r) return report(r.error(), "write", label);
  }
}

Result<void> SkillCatalogWriter::remove_catalog_dir_if_exists(const fs::path& dir, std::string_view label) {
  auto ok = check_target(dir, "remove", label);
  if (!ok) return ok;
  auto walk = CatalogWalk::start(dir);
  if (!walk) return report(walk.error(), "remove", label);
  if (walk->at_root_target()) {
    if (auto r = walk->remove_root(); !r) return report(r.error(), "remove", label);
    return {};
  }
  // A folder on the way that cannot be reached holds nothing to remove.
  if (auto r = walk->to_parent(false); !r) {
    if (r.error().refused) return std::unexpected(r.error().text);
    return {};
  }
  // A link standing at the target is removed itself; nothing is removed
  // through it.
  if (auto r = walk->folder().remove_tree(walk->last_name()); !r) return fail(failed("remove", label, r.error()));
  return {};
}

}  // namespace orvik_runtime::skills
