/*
 * Runs one installation of resource packs under InstallLock, which takes a process-wide mutex and
 * then an exclusive file lock. ensure_packs_inner fetches and verifies the manifest, chooses the
 * packs, then for each one reuses a ready folder or runs download_pack, which checks the digest
 * and the signature before extracting. After that come readiness validation and sealing. finalize
 * then saves the state, removes superseded versions, builds the runtime paths and applies the
 * environment. The default PackChecks live in a process-wide optional that is read and written
 * only under its mutex.
 */
#include "resources/install.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <mutex>
#include <system_error>

#include "common/utf8.h"
#include "resources/config.h"
#include "resources/download.h"
#include "resources/environment.h"
#include "resources/extract_fs.h"
#include "resources/manifest.h"

namespace orvik_runtime::resources::install {

namespace fs = std::filesystem;
using models::PackState;
using models::ResourcePackEntry;
using models::ResourcePackManifest;
using models::ResourcePackStatus;
using runtime::ResourcePackPaths;
using storage::ResourcePackStateFile;

namespace {

// errno turned into the generic category's message text.
std::string os_error(int err) { return std::error_code(err, std::generic_category()).message(); }

// Function-local statics, created on first use; the optional stays empty until
// set_default_pack_checks is called.
std::mutex& checks_mutex() {
  static std::mutex m;
  return m;
}
std::optional<PackChecks>& installed_checks() {
  static std::optional<PackChecks> c;
  return c;
}

// Pack names and versions become folder names; each must be one plain
// component so that no manifest can place a pack outside `packs/`.
bool is_plain_component(const std::string& text) {
  // "1.2.0" passes; "", ".", "..", "a/b" and "a\b" fail.
  return !text.empty() && text != "." && text != ".." && text.find('/') == std::string::npos &&
         text.find('\\') == std::string::npos && text.find('\0') == std::string::npos;
}

std::string not_available(const std::string& name, const ResourcePackManifest& manifest) {
  return "Resource pack '" + name + "' is not available for platform " + manifest.platform;
}

ResourcePackStatus status(PackState state, const std::string& name, std::optional<std::string> version,
                          std::optional<uint64_t> done, std::optional<uint64_t> total) {
  ResourcePackStatus s;
  s.state = state;
  s.pack_name = name;
  s.resource_version = std::move(version);
  s.downloaded_bytes = done;
  s.total_bytes = total;
  return s;
}

std::string not_ready(const std::string& name, const fs::path& folder, const PackChecks& checks) {
  std::string text = "Pack '" + name + "' is not ready after extraction: " + folder.string();
  // With no ready_detail, or one that returns nothing, the text names only the pack and the
  // folder.
  if (checks.ready_detail) {
    if (auto detail = checks.ready_detail(name, folder)) text += " (" + *detail + ")";
  }
  return text;
}

bool ready(const PackChecks& checks, const std::string& name, const fs::path& folder) {
  // Checks without is_ready treat every folder as not ready: nothing is reused, and every fresh
  // install then fails validation.
  return checks.is_ready && checks.is_ready(name, folder);
}

Result<void> extract_verified_pack(const fs::path& archive, const fs::path& folder, const std::string& version,
                                   const std::string& name, pack_progress::PackProgress& progress) {
  // A first report of 0 of 0 before the extractor supplies real counts.
  progress.on_status(status(PackState::Extracting, name, version, 0, 0));
  return download::extract_pack(archive, folder, [&](uint64_t done, uint64_t total) {
    progress.on_status(status(PackState::Extracting, name, version, done, total));
  });
}

Result<void> download_pack(const common::http::Client& client, const ResourcePackManifest& manifest,
                           const std::string& name, const ResourcePackEntry& entry, const fs::path& folder,
                           pack_progress::PackProgress& progress, std::string_view verifying_key) {
  auto prefix = web_api::request_address(config::kDiagnosticTag, config::resource_base(),
                                         manifest.version + "/" + manifest.platform);
  if (!prefix) return fail(prefix.error());
  fs::path parent = folder.parent_path();
  // The download folder is tmp/<safe name> beside the pack's folder, so a folder with no parent is
  // rejected.
  if (parent.empty()) return fail("Invalid pack path");
  // The manifest names the files; they must stay plain names inside the
  // download folder.
  for (const std::string* file : {&entry.file, &entry.sig}) {
    if (file->empty() || *file == "." || *file == ".." || file->find('/') != std::string::npos ||
        file->find('\\') != std::string::npos || file->find('\0') != std::string::npos) {
      return fail("Invalid file name in manifest for " + name);
    }
  }
  fs::path download_dir = parent / "tmp" / safe_pack_name(name);
  if (auto r = extract_fs::create_dir_all_with_retry(download_dir); !r) return r;
  fs::path archive = download_dir / entry.file;
  fs::path sig = download_dir / entry.sig;
  // The first report carries 0 of the manifest's stated size.
  progress.on_status(status(PackState::Downloading, name, manifest.version, 0, entry.size));

  // The order matters: the digest is compared before the signature is fetched, and the signature
  // is verified before extraction, so an archive that fails either check is never unpacked.
  // Running the steps as a lambda lets the cleanup below run after every outcome.
  auto outcome = [&]() -> Result<void> {
    auto digest = download::download_file_with_progress(client, prefix->joined(entry.file), archive, entry.size, name, progress);
    if (!digest) return fail(digest.error());
    if (*digest != entry.sha256) return fail("SHA256 mismatch for " + entry.file);
    if (auto r = download::download_file_basic(client, prefix->joined(entry.sig), sig); !r) return r;
    if (auto r = download::verify_signature_with_key(archive, sig, verifying_key); !r) return r;
    return extract_verified_pack(archive, folder, manifest.version, name, progress);
  }();
  // Both temporary files are removed whether the steps succeeded or not; a failed removal is only
  // logged.
  remove_tmp_file_if_exists(archive);
  remove_tmp_file_if_exists(sig);
  return outcome;
}

Result<ResourcePackPaths> finalize(const fs::path& resource_dir, const ResourcePackManifest& manifest,
                                   ResourcePackStateFile& state, const std::vector<std::string>& names,
                                   const PackChecks& checks) {
  state.version = manifest.version;
  state.platform = manifest.platform;
  // State is saved before old versions are removed, so a failed save returns with every older
  // folder still in place.
  if (auto r = storage::save_state(resource_dir, state); !r) return fail(r.error());
  for (const auto& name : names) {
    auto it = state.packs.find(name);
    // Only the packs selected in this run are cleaned, each keeping the version just recorded for
    // it.
    if (it != state.packs.end()) cleanup_pack_old_versions(resource_dir, name, it->second.version);
  }
  // Paths come from every pack recorded in state, not only from those selected now.
  ResourcePackPaths paths = build_paths_from_manifest(resource_dir, state, manifest, checks);
  paths.resource_version = manifest.version;
  if (checks.apply_env) checks.apply_env(paths);
  return paths;
}

}  // namespace

PackChecks marker_pack_checks() {
  PackChecks c;
  // The name is ignored, and a filesystem error counts as not ready.
  c.is_ready = [](const std::string&, const fs::path& folder) {
    std::error_code ec;
    return fs::exists(folder / extract_fs::kExtractionMarker, ec);
  };
  c.ready_detail = [](const std::string&, const fs::path& folder) -> std::optional<std::string> {
    std::error_code ec;
    if (fs::exists(folder / extract_fs::kExtractionMarker, ec)) return std::nullopt;
    return std::string("missing ") + std::string(extract_fs::kExtractionMarker);
  };
  return c;
}

PackChecks default_pack_checks() {
  std::lock_guard guard(checks_mutex());
  // A copy is taken under the lock, so a later set_default_pack_checks does not change what the
  // caller holds.
  if (installed_checks()) return *installed_checks();
  // The runtime packs' own checks and environment step, without relying on
  // anyone having installed them at start-up.
  return runtime::runtime_pack_checks();
}

void set_default_pack_checks(PackChecks checks) {
  std::lock_guard guard(checks_mutex());
  installed_checks() = std::move(checks);
}

Result<InstallLock> InstallLock::acquire(const fs::path& resource_dir) {
  // One mutex serves every acquire in the process, whatever the directory, so in-process installs
  // run one at a time. The unique_lock moves into the InstallLock and is released when that object
  // dies.
  static std::mutex installs;
  std::unique_lock in_process(installs);
  std::error_code ec;
  fs::create_directories(resource_dir, ec);
  if (ec) return fail(ec.message());
  // No O_TRUNC, so an existing lock file is never emptied; O_CLOEXEC keeps the descriptor out of
  // child processes, and 0666 is reduced by the umask.
  int fd = ::open((resource_dir / ".install.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return fail(os_error(errno));
  // flock blocks until the lock is exclusive and is retried when a signal interrupts it; any other
  // error closes the descriptor, and the mutex is released when in_process goes out of scope.
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    int err = errno;
    ::close(fd);
    return fail(os_error(err));
  }
  return InstallLock(std::move(in_process), fd);
}

InstallLock::InstallLock(InstallLock&& other) noexcept
    : in_process_(std::move(other.in_process_)), fd_(other.fd_) {
  // -1 marks the moved-from lock, so its destructor closes nothing.
  other.fd_ = -1;
}
InstallLock& InstallLock::operator=(InstallLock&& other) noexcept {
  if (this != &other) {
    // Closing its own descriptor releases the file lock this object held.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
    in_process_ = std::move(other.in_process_);
  }
  return *this;
}
InstallLock::~InstallLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the file releases the lock
}

Result<std::vector<std::string>> PackSelector::resolve(const std::optional<std::vector<std::string>>& requested,
                                                        const ResourcePackManifest& manifest) {
  // With no request, every pack in the manifest is chosen, in the manifest's iteration order.
  if (!requested) {
    std::vector<std::string> all;
    for (const auto& [name, entry] : manifest.packs) all.push_back(name);
    return all;
  }
  // One unknown name fails the whole request; duplicate names are kept as given.
  for (const auto& name : *requested) {
    if (!manifest.packs.contains(name)) return fail(not_available(name, manifest));
  }
  return *requested;
}

ResourcePackStateFile load_or_init_state(const fs::path& resource_dir, const std::string& manifest_version,
                                         const std::string& platform) {
  auto loaded = storage::load_state(resource_dir);
  // A missing or unreadable state, or one for another platform, is replaced; a state for another
  // version on the same platform is kept, so its packs can still be reused.
  if (!loaded || loaded->platform != platform) {
    ResourcePackStateFile fresh;
    fresh.version = manifest_version;
    fresh.platform = platform;
    return fresh;
  }
  return std::move(*loaded);
}

std::optional<InstalledPack> resolve_installed_pack(const fs::path& resource_dir, const ResourcePackStateFile& state,
                                                    const ResourcePackManifest& manifest, const std::string& name,
                                                    const PackChecks& checks) {
  auto entry = manifest.packs.find(name);
  if (entry == manifest.packs.end()) return std::nullopt;
  auto recorded = state.packs.find(name);
  if (recorded != state.packs.end()) {
    if (!recorded->second.sha256) return std::nullopt;  // older form: install anew
    // A digest that differs from the manifest's returns at once, without looking at the manifest
    // version's folder.
    if (*recorded->second.sha256 != entry->second.sha256) return std::nullopt;
    fs::path at_state = storage::pack_root(resource_dir, name, recorded->second.version);
    if (ready(checks, name, at_state)) return InstalledPack{recorded->second.version, at_state};
  }
  // Reached for a pack not in the state, or for one recorded with the right digest whose folder is
  // not ready.
  return resolve_manifest_version_pack(resource_dir, manifest, name, checks);
}

std::optional<InstalledPack> resolve_manifest_version_pack(const fs::path& resource_dir,
                                                           const ResourcePackManifest& manifest,
                                                           const std::string& name, const PackChecks& checks) {
  if (!manifest.packs.contains(name)) return std::nullopt;
  fs::path folder = storage::pack_root(resource_dir, name, manifest.version);
  if (ready(checks, name, folder)) return InstalledPack{manifest.version, folder};
  return std::nullopt;
}

std::string safe_pack_name(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size();) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    // The < 0x80 test keeps only ASCII letters and digits, whatever the locale.
    if (std::isalnum(c) && c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
    } else if (c == '-' || c == '_') {
      out.push_back(static_cast<char>(c));
      ++i;
    } else {
      out.push_back('_');
      // One "_" for a whole multi-byte character.
      size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      i += len;
    }
  }
  // Every input byte adds a character, so "pack" appears only for an empty name.
  return out.empty() ? "pack" : out;
}

void assign_pack_path(ResourcePackPaths& paths, const std::string& name, const fs::path& folder) {
  // Any other name leaves the paths unchanged.
  if (name == "python-core") paths.python_root = folder;
  else if (name == "node-runtime") paths.node_root = folder;
  else if (name == "video-runtime") paths.video_root = folder;
}

ResourcePackPaths build_paths_from_manifest(const fs::path& resource_dir, const ResourcePackStateFile& state,
                                            const ResourcePackManifest& manifest, const PackChecks& checks) {
  ResourcePackPaths paths;
  // Only packs recorded in state count, and each must still be in the manifest with a matching
  // digest and be ready.
  for (const auto& [name, entry] : state.packs) {
    if (auto found = resolve_installed_pack(resource_dir, state, manifest, name, checks)) {
      assign_pack_path(paths, name, found->second);
    }
  }
  return paths;
}

void cleanup_pack_old_versions(const fs::path& resource_dir, const std::string& name, const std::string& keep) {
  std::error_code ec;
  fs::directory_iterator it(resource_dir / "packs" / name, ec);
  // A missing or unreadable pack folder is silently left alone.
  if (ec) return;
  std::vector<fs::path> doomed;
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    std::error_code sec;
    // symlink_status means links, even links to folders, are never followed or removed; plain
    // files are skipped too.
    if (it->symlink_status(sec).type() != fs::file_type::directory) continue;
    // Paths are collected first and removed after the walk, so removal never disturbs the
    // iterator.
    if (common::lossy_utf8(it->path().filename().string()) != keep) doomed.push_back(it->path());
  }
  // A sealed folder refuses removal and stays; that is intended.
  for (const auto& p : doomed) {
    std::error_code rec;
    fs::remove_all(p, rec);
  }
}

void remove_tmp_file_if_exists(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  // A file that is already gone is not an error.
  if (ec && ec != std::errc::no_such_file_or_directory) {
    std::cerr << "[resource-packs] Failed to cleanup temp file " << path.string() << ": " << ec.message() << "\n";
  }
}

Result<ResourcePackPaths> ensure_packs_inner(const fs::path& resource_dir, const std::string& app_version,
                                             const std::string& platform,
                                             const std::optional<std::vector<std::string>>& requested,
                                             pack_progress::PackProgress& progress, bool only_missing) {
  // Uses the default checks and the compiled-in key.
  return ensure_packs_inner(resource_dir, app_version, platform, requested, progress, only_missing,
                            default_pack_checks());
}

Result<ResourcePackPaths> ensure_packs_inner(const fs::path& resource_dir, const std::string& app_version,
                                             const std::string& platform,
                                             const std::optional<std::vector<std::string>>& requested,
                                             pack_progress::PackProgress& progress, bool only_missing,
                                             const PackChecks& checks, std::string_view verifying_key) {
  // Held for the whole installation and released when this function returns.
  auto lock = InstallLock::acquire(resource_dir);
  if (!lock) return fail(lock.error());
  auto client = config::build_client();
  if (!client) return fail(client.error());
  auto manifest = manifest::fetch_manifest(*client, resource_dir, app_version, platform, verifying_key);
  if (!manifest) return fail(manifest.error());
  // The manifest version becomes a folder name, so it is checked before any path is built from it.
  if (!is_plain_component(manifest->version)) return fail("Invalid resource version in manifest: " + manifest->version);
  auto selected = PackSelector::resolve(requested, *manifest);
  if (!selected) return fail(selected.error());
  ResourcePackStateFile state = load_or_init_state(resource_dir, manifest->version, platform);

  if (only_missing) {
    // A pack recorded in state is dropped even if its folder is no longer ready. When none remain,
    // nothing is downloaded or saved, and the reported version is the state's, which may differ
    // from the manifest's.
    std::erase_if(*selected, [&](const std::string& n) { return state.packs.contains(n); });
    if (selected->empty()) {
      ResourcePackPaths paths = build_paths_from_manifest(resource_dir, state, *manifest, checks);
      paths.resource_version = state.version;
      return paths;
    }
  }

  for (const auto& name : *selected) {
    auto entry = manifest->packs.find(name);
    if (entry == manifest->packs.end()) return fail(not_available(name, *manifest));
    // The name is checked before any path of its own is built.
    if (!is_plain_component(name)) return fail("Invalid pack name: " + name);
    std::string version;
    if (auto reused = resolve_installed_pack(resource_dir, state, *manifest, name, checks)) {
      // A reused pack keeps its own recorded version, which may be older than the manifest's.
      version = reused->first;
    } else {
      fs::path folder = storage::pack_root(resource_dir, name, manifest->version);
      if (auto r = download_pack(*client, *manifest, name, entry->second, folder, progress, verifying_key); !r) return fail(r.error());
      // The validating report carries no byte counts.
      progress.on_status(status(PackState::Validating, name, manifest->version, std::nullopt, std::nullopt));
      auto fresh = resolve_manifest_version_pack(resource_dir, *manifest, name, checks);
      if (!fresh) return fail(not_ready(name, folder, checks));
      // Sealing happens only after readiness passes, and a sealing failure only logs.
      extract_fs::seal_pack_payload(name, folder);
      version = fresh->first;
    }
    // Recorded with the manifest's digest, which later runs compare in resolve_installed_pack.
    state.set_pack(name, version, entry->second.sha256);
  }
  return finalize(resource_dir, *manifest, state, *selected, checks);
}

}  // namespace orvik_runtime::resources::install
