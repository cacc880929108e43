// What the resource-pack tests share: a pack server on 127.0.0.1, a
// throwaway Minisign key pair made with the real minisign program, and tar
// archives built with libarchive.
#pragma once

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sodium.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/child.h"
#include "support/serving.h"
#include "support/temp_dir.h"

namespace packs_test {

namespace fs = std::filesystem;

// Serves a map of path -> body, and redirects; everything else is 404.
// Records the paths asked for.
class PackServer {
 public:
  PackServer() {
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::string body;
      bool found = false;
      int delay_ms = 0;
      {
        std::lock_guard g(mu_);
        requests_.push_back(req.path);
        if (auto r = redirects_.find(req.path); r != redirects_.end()) {
          res.status = r->second.first;
          res.set_header("Location", r->second.second);
          return;
        }
        auto it = files_.find(req.path);
        if (it != files_.end()) {
          body = it->second;
          found = true;
        }
        if (req.path.ends_with(slow_suffix_) && !slow_suffix_.empty()) delay_ms = slow_ms_;
      }
      int now = ++in_flight_;
      int seen = max_in_flight_.load();
      while (now > seen && !max_in_flight_.compare_exchange_weak(seen, now)) {
      }
      if (delay_ms) std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
      --in_flight_;
      if (!found) {
        res.status = 404;
        return;
      }
      res.set_content(body, "application/octet-stream");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    orvik_test::wait_until_serving(server_);
  }
  ~PackServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void put(const std::string& path, std::string body) {
    std::lock_guard g(mu_);
    files_[path] = std::move(body);
  }
  // Answers `path` with `status` and a Location header naming `location`
  // (a path of this server or a whole address).
  void redirect(const std::string& path, const std::string& location, int status = 302) {
    std::lock_guard g(mu_);
    redirects_[path] = {status, location};
  }
  void remove(const std::string& path) {
    std::lock_guard g(mu_);
    files_.erase(path);
  }
  std::vector<std::string> requests() {
    std::lock_guard g(mu_);
    return requests_;
  }
  size_t count(const std::string& path) {
    std::lock_guard g(mu_);
    return static_cast<size_t>(std::count(requests_.begin(), requests_.end(), path));
  }
  void clear_requests() {
    std::lock_guard g(mu_);
    requests_.clear();
  }
  // Answers paths ending in `suffix` only after `ms` milliseconds.
  void slow(const std::string& suffix, int ms) {
    std::lock_guard g(mu_);
    slow_suffix_ = suffix;
    slow_ms_ = ms;
  }
  int max_in_flight() const { return max_in_flight_.load(); }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mu_;
  std::map<std::string, std::string> files_;
  std::map<std::string, std::pair<int, std::string>> redirects_;
  std::vector<std::string> requests_;
  std::string slow_suffix_;
  int slow_ms_ = 0;
  std::atomic<int> in_flight_{0};
  std::atomic<int> max_in_flight_{0};
};

// A key pair made by `minisign -G -W` in its own folder.
struct MinisignKey {
  fs::path pub;
  fs::path sec;
  // The form the program's key setting takes: Base64 of the public-key file.
  std::string setting;
};

inline MinisignKey make_key(const fs::path& dir) {
  fs::create_directories(dir);
  MinisignKey k{dir / "key.pub", dir / "key.sec", {}};
  auto out = orvik_test::run({"minisign", "-G", "-W", "-f", "-p", k.pub.string(), "-s", k.sec.string()});
  EXPECT_EQ(out.exit_code, 0) << out.stderr_data;
  std::string pub = orvik_test::read_file(k.pub);
  std::vector<char> b64(sodium_base64_encoded_len(pub.size(), sodium_base64_VARIANT_ORIGINAL));
  sodium_bin2base64(b64.data(), b64.size(), reinterpret_cast<const unsigned char*>(pub.data()), pub.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  k.setting = b64.data();
  return k;
}

// Signs `file` with the real minisign; returns the signature file's text.
inline std::string sign(const MinisignKey& key, const fs::path& file, bool legacy = false) {
  fs::path sig = file.string() + ".minisig";
  std::vector<std::string> argv{"minisign", "-S", "-s", key.sec.string(), "-m", file.string(), "-x", sig.string(),
                                "-t", "pack test"};
  if (legacy) argv.insert(argv.begin() + 2, "-l");
  auto out = orvik_test::run(argv);
  EXPECT_EQ(out.exit_code, 0) << out.stderr_data;
  return orvik_test::read_file(sig);
}

struct Entry {
  std::string path;
  char type = 'f';  // f file, d folder, l symbolic link, h hard link, p FIFO, c character device
  std::string data;  // file contents or link target
  int mode = -1;     // permission bits; -1: 0644 for a file, 0755 for a folder
  long mtime = 1700000000;
};

// Writes a tar archive compressed with "zst" or "gz".
inline void make_archive(const fs::path& path, const std::vector<Entry>& entries, const std::string& filter) {
  struct archive* a = archive_write_new();
  archive_write_set_format_pax_restricted(a);
  if (filter == "zst") archive_write_add_filter_zstd(a);
  else archive_write_add_filter_gzip(a);
  ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK) << archive_error_string(a);
  for (const auto& e : entries) {
    struct archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, e.path.c_str());
    archive_entry_set_mtime(entry, e.mtime, 0);
    switch (e.type) {
      case 'd':
        archive_entry_set_filetype(entry, AE_IFDIR);
        archive_entry_set_perm(entry, e.mode < 0 ? 0755 : e.mode);
        break;
      case 'l':
        archive_entry_set_filetype(entry, AE_IFLNK);
        archive_entry_set_perm(entry, 0777);
        archive_entry_set_symlink(entry, e.data.c_str());
        break;
      case 'p':
        archive_entry_set_filetype(entry, AE_IFIFO);
        archive_entry_set_perm(entry, 0644);
        break;
      case 'c':
        archive_entry_set_filetype(entry, AE_IFCHR);
        archive_entry_set_perm(entry, 0666);
        archive_entry_set_rdevmajor(entry, 1);
        archive_entry_set_rdevminor(entry, 3);
        break;
      case 'h':
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_hardlink(entry, e.data.c_str());
        break;
      default:
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, e.mode < 0 ? 0644 : e.mode);
        archive_entry_set_size(entry, static_cast<la_int64_t>(e.data.size()));
    }
    archive_write_header(a, entry);
    if (e.type == 'f' && !e.data.empty()) archive_write_data(a, e.data.data(), e.data.size());
    archive_entry_free(entry);
  }
  archive_write_close(a);
  archive_write_free(a);
}

}  // namespace packs_test
