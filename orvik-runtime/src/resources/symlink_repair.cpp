#include "resources/symlink_repair.h"

#include <iostream>
#include <system_error>

namespace orvik_runtime::resources::symlink_repair {

namespace fs = std::filesystem;

void collect_symlinks(const fs::path& folder, std::vector<fs::path>& out) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code sec;
    auto st = it->symlink_status(sec);
    if (sec) continue;
    if (st.type() == fs::file_type::symlink) {
      out.push_back(it->path());
    } else if (st.type() == fs::file_type::directory) {
      collect_symlinks(it->path(), out);
    }
  }
}

void fix_absolute_symlinks(const fs::path& folder) {
  std::vector<fs::path> links;
  collect_symlinks(folder, links);
  for (const fs::path& link : links) {
    std::error_code ec;
    fs::path target = fs::read_symlink(link, ec);
    if (ec || !target.is_absolute()) continue;
    if (fs::exists(link, ec) || ec == std::errc::too_many_symbolic_link_levels) continue;
    fs::path component = target.filename();
    fs::path dir = link.parent_path();
    if (component.empty() || dir.empty()) continue;
    fs::path candidate = dir / component;
    if (candidate == link) continue;
    ec.clear();
    if (!fs::exists(fs::symlink_status(candidate, ec))) continue;
    ec.clear();
    fs::remove(link, ec);
    if (ec) {
      std::cerr << "[resource-packs] Failed to remove broken symlink " << link.string() << ": " << ec.message() << "\n";
      continue;
    }
    fs::create_symlink(component, link, ec);
    if (ec) {
      std::cerr << "[resource-packs] Failed to create fixed symlink " << link.string() << " -> "
                << component.string() << ": " << ec.message() << "\n";
    }
  }
}

}  // namespace orvik_runtime::resources::symlink_repair
