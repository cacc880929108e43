/*
 * Reads and writes a resource directory's pack state file. parse_state turns the JSON text into a
 * version, a platform and a map of packs, where each pack is either a bare version string or an
 * object with a version and an optional sha256. serialize_state writes every pack back as an
 * object. load_state reads the file with a size limit before parsing. save_state writes a
 * temporary file, syncs it and renames it into place. pack_root builds the folder of one pack
 * version.
 */
#include "resources/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#include "common/file_read.h"
#include "common/json_reader.h"

namespace orvik_runtime::resources::storage {

namespace fs = std::filesystem;
namespace jr = common::json_reader;

namespace {

// Returned for any pack entry that fails read_entry, including an object without a valid version.
constexpr std::string_view kNoVariant = "data did not match any variant of untagged enum Entry";

std::string os_error(int err) { return std::error_code(err, std::generic_category()).message(); }

// One entry: a bare version text (the older form) or {version, sha256?}.
std::optional<ResourcePackStateEntry> read_entry(const nlohmann::json& value) {
  // A bare string becomes an entry with no digest.
  if (value.is_string()) return ResourcePackStateEntry{value.get<std::string>(), std::nullopt};
  if (!value.is_object()) return std::nullopt;
  ResourcePackStateEntry e;
  // The object is dumped and parsed again so json_reader's RecordReader can check the field names
  // and types.
  auto read = jr::parse_with<ResourcePackStateEntry>(value.dump(), [&e](const jr::Value& v) -> jr::Read<ResourcePackStateEntry> {
    auto ok = jr::RecordReader(v, "struct ResourcePackStateEntry")
                  .required("version", jr::into(e.version))
                  .optional("sha256", jr::into(e.sha256))
                  .read();
    if (!ok) return std::unexpected(ok.error());
    return e;
  });
  // The reader's own error is discarded; the caller reports kNoVariant instead.
  if (!read) return std::nullopt;
  return *read;
}

}  // namespace

// Returns nothing both for an unknown name and for a known entry without a digest.
std::optional<std::string> ResourcePackStateFile::pack_sha256(const std::string& name) const {
  auto it = packs.find(name);
  if (it == packs.end()) return std::nullopt;
  return it->second.sha256;
}

void ResourcePackStateFile::set_pack(const std::string& name, std::string version,
                                     std::optional<std::string> sha256) {
  // Replaces any earlier entry for the name.
  packs[name] = ResourcePackStateEntry{std::move(version), std::move(sha256)};
}

Result<ResourcePackStateFile> parse_state(std::string_view text) {
  ResourcePackStateFile s;
  auto read = jr::parse_with<ResourcePackStateFile>(text, [&s](const jr::Value& root) -> jr::Read<ResourcePackStateFile> {
    auto ok = jr::RecordReader(root, "struct ResourcePackStateFile")
                  .required("version", jr::into(s.version))
                  .required("platform", jr::into(s.platform))
                  .optional("packs", [&s](const jr::Value& v) -> jr::Read<void> {
                    // A packs value that is not an object fails the whole parse; a missing packs
                    // key leaves the map empty.
                    if (v.kind() != jr::Kind::Object) {
                      return std::unexpected(v.error_here("invalid type: expected a map"));
                    }
                    auto generic = v.as_generic();
                    if (!generic) return std::unexpected(generic.error());
                    for (const auto& [name, value] : generic->items()) {
                      auto entry = read_entry(value);
                      // One bad entry fails the whole file.
                      if (!entry) return std::unexpected(v.error_here(std::string(kNoVariant)));
                      s.packs[name] = std::move(*entry);
                    }
                    return {};
                  })
                  .read();
    if (!ok) return std::unexpected(ok.error());
    return s;
  });
  if (!read) return fail(read.error().text());
  return std::move(*read);
}

std::string serialize_state(const ResourcePackStateFile& state) {
  // ordered_json keeps the order version, platform, packs, and std::map gives the packs in name
  // order.
  nlohmann::ordered_json root;
  root["version"] = state.version;
  root["platform"] = state.platform;
  // packs is always written, as {} when there are none.
  nlohmann::ordered_json packs = nlohmann::ordered_json::object();
  for (const auto& [name, entry] : state.packs) {
    nlohmann::ordered_json e;
    e["version"] = entry.version;
    // Legacy string entries are written back as objects with only a version.
    if (entry.sha256) e["sha256"] = *entry.sha256;
    packs[name] = std::move(e);
  }
  root["packs"] = std::move(packs);
  return root.dump(2);
}

Result<ResourcePackStateFile> load_state(const fs::path& resource_dir) {
  // Read without the installation lock, at start-up too: a special file in
  // its place must not block the worker, nor a huge one fill its memory.
  auto text = common::read_bounded_file(resource_dir / "state.json", kMaxStateFileBytes);
  if (!text) return fail(text.error().text());
  return parse_state(*text);
}

Result<void> save_state(const fs::path& resource_dir, const ResourcePackStateFile& state) {
  std::error_code ec;
  // Succeeds when the folder already exists.
  fs::create_directories(resource_dir, ec);
  if (ec) return fail(ec.message());
  std::string text = serialize_state(state) + "\n";
  fs::path tmp = resource_dir / "state.json.tmp";
  // O_TRUNC overwrites a temporary file left by an earlier failed save; the 0666 mode is reduced
  // by the umask.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return fail(os_error(errno));
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // errno is saved first because close may overwrite it.
      int err = errno;
      ::close(fd);
      return fail(os_error(err));
    }
    done += static_cast<size_t>(n);
  }
  // The rename below must never publish a file whose contents are not yet on
  // disk, or a crash could leave an empty state.json.
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return fail(os_error(err));
  }
  if (::close(fd) != 0) return fail(os_error(errno));
  // rename replaces state.json in one step; if a step fails, state.json.tmp may be left behind.
  if (::rename(tmp.c_str(), (resource_dir / "state.json").c_str()) != 0) return fail(os_error(errno));
  return {};
}

// Joins the parts as given; for example, /r, "node-runtime" and "7" give /r/packs/node-runtime/7.
fs::path pack_root(const fs::path& resource_dir, const std::string& name, const std::string& version) {
  return resource_dir / "packs" / name / version;
}

}  // namespace orvik_runtime::resources::storage
