/*
 * Decides whether a write target belongs to the skill catalog by comparing normalized path texts,
 * first as written, then with symbolic links resolved. ensure_catalog_target_stays_inside tries
 * each root from denied_skill_catalog_roots in turn. The first root that contains the target as
 * written decides, by whether the resolved target still lies inside the resolved root.
 * resolve_existing canonicalises the longest existing prefix, follows dangling links by hand, and
 * re-appends the missing rest.
 */
#include "skills/skill_catalog_guard.h"

#include <algorithm>
#include <system_error>

#include "common/utf8.h"
#include "skills/catalog.h"

namespace orvik_runtime::skills {

namespace fs = std::filesystem;

// A ".." beyond the collected parts is dropped, not kept. "/a/../../b" gives "/b", and the
// relative "../x" gives "x".
fs::path normalize_path_lexically(const fs::path& path) {
  std::vector<fs::path> parts;
  fs::path root;
  for (const fs::path& part : path) {
    if (part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    if (part.has_root_name() || part.has_root_directory()) {
      // Roots are only ever the leading components.
      if (parts.empty()) {
        root /= part;
        continue;
      }
    }
    if (part.empty()) continue;  // the empty name after a trailing slash
    parts.push_back(part);
  }
  fs::path out = root;
  for (const fs::path& p : parts) out /= p;
  return out;
}

std::string normalize_path_for_compare(const fs::path& path) {
  std::string text = common::lossy_utf8(normalize_path_lexically(path).native());
  // Backslashes become slashes so that both separator styles compare equal.
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

namespace {

// Links followed by hand (dangling ones) before giving up on a chain.
constexpr int kMaxLinkHops = 40;

// When the whole path canonicalises, that form is used. Otherwise the loop walks upward,
// collecting the missing names in tail, until an ancestor canonicalises, then re-appends tail in
// its original order.
fs::path resolve_existing(const fs::path& path, int hops) {
  std::error_code ec;
  fs::path resolved = fs::canonical(path, ec);
  if (!ec) return normalize_path_lexically(resolved);
  std::vector<fs::path> tail;
  fs::path current = path;
  auto with_tail = [&](fs::path base) {
    for (auto it = tail.rbegin(); it != tail.rend(); ++it) base /= *it;
    return normalize_path_lexically(base);
  };
  while (true) {
    // A dangling link does not canonicalise, yet writing to it creates its
    // target; judge it by where it points.
    if (hops < kMaxLinkHops && fs::is_symlink(fs::symlink_status(current, ec))) {
      fs::path target = fs::read_symlink(current, ec);
      if (!ec) {
        // A relative link target is read against the folder that holds the link, not against the
        // working directory.
        if (target.is_relative()) target = current.parent_path() / target;
        return with_tail(resolve_existing(target, hops + 1));
      }
    }
    fs::path name = current.filename();
    fs::path parent = current.parent_path();
    if (parent == current || parent.empty()) break;
    tail.push_back(name);
    current = parent;
    resolved = fs::canonical(current, ec);
    if (!ec) return with_tail(resolved);
  }
  // When no ancestor exists at all, the lexical form of the input is returned.
  return normalize_path_lexically(path);
}

bool holds_nul(const fs::path& path) { return path.native().find('\0') != std::string::npos; }

}  // namespace

fs::path resolve_existing_path_for_boundary(const fs::path& path) { return resolve_existing(path, 0); }

// The separator check stops a sibling from matching by prefix: "/a/skills2" is not within
// "/a/skills", while "/a/skills/x" is. A root ending in '/', such as "/", matches by prefix alone.
bool path_is_within(const fs::path& path, const fs::path& root) {
  std::string p = normalize_path_for_compare(path);
  std::string r = normalize_path_for_compare(root);
  if (p == r) return true;
  if (r.ends_with('/')) return p.starts_with(r);
  return p.size() > r.size() && p.starts_with(r) && p[r.size()] == '/';
}

bool path_resolves_within(const fs::path& path, const fs::path& root) {
  // The system would resolve only the text before a NUL.
  if (holds_nul(path) || holds_nul(root)) return false;
  return path_is_within(resolve_existing_path_for_boundary(path), resolve_existing_path_for_boundary(root));
}

// Both spellings are listed, so a target written through either the configured path or the
// canonical path is recognised.
std::vector<fs::path> denied_skill_catalog_roots() {
  std::vector<fs::path> roots;
  auto root = get_global_skills_dir();
  if (!root) return roots;
  roots.push_back(*root);
  std::error_code ec;
  fs::path canonical = fs::canonical(*root, ec);
  if (!ec && normalize_path_for_compare(canonical) != normalize_path_for_compare(*root)) {
    roots.push_back(canonical);
  }
  return roots;
}

// A target that lies in a root as written but resolves elsewhere gets the symlink message. A
// target in no root gets the outside message.
Result<void> ensure_catalog_target_stays_inside(const fs::path& target) {
  // A path holding a NUL names nothing inside the catalog.
  if (holds_nul(target)) return fail(std::string(kGuardOutsideMessage));
  for (const fs::path& root : denied_skill_catalog_roots()) {
    if (!path_is_within(target, root)) continue;
    if (path_resolves_within(target, root)) return {};
    return fail(std::string(kGuardSymlinkMessage));
  }
  return fail(std::string(kGuardOutsideMessage));
}

}  // namespace orvik_runtime::skills
