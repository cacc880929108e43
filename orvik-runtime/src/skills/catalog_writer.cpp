#include "skills/catalog_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "skills/catalog.h"
#include "skills/skill_catalog_guard.h"

namespace orvik_runtime::skills {

namespace fs = std::filesystem;

namespace {

Result<void> check_target(const fs::path& target) {
  auto root = ensure_skills_dir();
  if (!root) return fail(root.error());
  return ensure_catalog_target_stays_inside(target);
}

std::string failed(std::string_view verb, std::string_view label, const std::string& why) {
  return "Failed to " + std::string(verb) + " " + std::string(label) + ": " + why;
}

}  // namespace

Result<void> SkillCatalogWriter::create_catalog_dir(const fs::path& dir, std::string_view label) {
  auto ok = check_target(dir);
  if (!ok) return ok;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return fail(failed("create", label, ec.message()));
  return {};
}

Result<void> SkillCatalogWriter::write_catalog_text_file(const fs::path& file, std::string_view text,
                                                         std::string_view label) {
  auto ok = check_target(file);
  if (!ok) return ok;
  errno = 0;
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out) return fail(failed("write", label, std::strerror(errno)));
  if (std::fwrite(text.data(), 1, text.size(), out.get()) != text.size()) {
    return fail(failed("write", label, std::strerror(errno ? errno : EIO)));
  }
  if (std::fclose(out.release()) != 0) return fail(failed("write", label, std::strerror(errno)));
  return {};
}

Result<void> SkillCatalogWriter::remove_catalog_dir_if_exists(const fs::path& dir, std::string_view label) {
  auto ok = check_target(dir);
  if (!ok) return ok;
  std::error_code ec;
  fs::file_status st = fs::symlink_status(dir, ec);
  if (ec || !fs::exists(st)) return {};
  fs::remove_all(dir, ec);
  if (ec) return fail(failed("remove", label, ec.message()));
  return {};
}

}  // namespace orvik_runtime::skills
