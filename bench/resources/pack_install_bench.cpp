// One whole pack installation (manifest, download with digest, signature,
// extraction) from a server in another process on 127.0.0.1, measuring what
// the installing process holds in memory and when the progress reports
// arrive.
//
// Counters:
// - peak_rss_above_baseline_MiB: the highest resident size during the
//   installation minus the resident size just before it (the peak is reset
//   through /proc/self/clear_refs, so earlier work does not count).
// - download_reports, first_report_s, max_report_gap_s: the Downloading
//   reports after the initial one, when the first came, and the longest wait
//   between two of them (or from the start of the transfer to the first).
// Every report's time is printed on standard error.
#include <benchmark/benchmark.h>
#include <archive.h>
#include <archive_entry.h>
#include <httplib.h>
#include <signal.h>
#include <sodium.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <openssl/evp.h>

#include "common/env.h"
#include "common/process.h"
#include "resources/config.h"
#include "resources/extract_fs.h"
#include "resources/install.h"

namespace {

namespace fs = std::filesystem;
using namespace orvik_runtime::resources;
using Clock = std::chrono::steady_clock;

// mkdtemp fills in the XXXXXX in place. Failure aborts the whole benchmark.
fs::path make_temp_dir() {
  std::string templ = (fs::temp_directory_path() / "orvik-bench-XXXXXX").string();
  if (::mkdtemp(templ.data()) == nullptr) std::abort();
  return templ;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// kB of a /proc/self/status line ("VmRSS", "VmHWM").
long status_kb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    // The colon is matched too, so a key cannot match a longer key that starts the same way.
    if (line.starts_with(key + ":")) return std::atol(line.c_str() + key.size() + 1);
  }
  return -1;
}

bool run(const std::vector<std::string>& argv) {
  orvik_runtime::common::ProcessSpec spec;
  spec.argv = argv;
  // The child gets a snapshot of this process's environment. A non-zero exit or a failure to start
  // prints the child's stderr or the error.
  spec.env = orvik_runtime::common::env::snapshot();
  auto out = orvik_runtime::common::run_process(spec);
  if (!out || out->exit_code != 0) {
    std::fprintf(stderr, "%s failed: %s\n", argv[0].c_str(), out ? out->stderr_data.c_str() : out.error().c_str());
    return false;
  }
  return true;
}

// A release on disk: a ".tar.zst" pack holding one file of `size` bytes that
// do not compress, its signature, and the signed manifest.
struct Release {
  fs::path dir;
  std::string key;  // Base64 of the public-key file
  uint64_t archive_size = 0;
};

bool make_release(const fs::path& dir, uint64_t size, Release& out) {
  out.dir = dir;
  fs::create_directories(dir);
  const fs::path archive = dir / "pack.tar.zst";
  struct archive* a = archive_write_new();
  archive_write_set_format_pax_restricted(a);
  archive_write_add_filter_zstd(a);
  archive_write_set_filter_option(a, "zstd", "compression-level", "1");
  if (archive_write_open_filename(a, archive.c_str()) != ARCHIVE_OK) return false;
  struct archive_entry* e = archive_entry_new();
  archive_entry_set_pathname(e, "payload.bin");
  archive_entry_set_filetype(e, AE_IFREG);
  archive_entry_set_perm(e, 0644);
  archive_entry_set_size(e, static_cast<la_int64_t>(size));
  archive_write_header(a, e);
  // 1 << 17 words of 8 bytes give a 1 MiB buffer.
  std::vector<uint64_t> block(1 << 17);  // 1 MiB
  uint64_t x = 0x9E3779B97F4A7C15ull;
  // The xorshift steps refill each block with fresh pseudo-random words, so zstd cannot shrink the
  // payload. The last block is cut to the bytes that remain.
  for (uint64_t done = 0; done < size;) {
    for (auto& w : block) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      w = x;
    }
    size_t n = static_cast<size_t>(std::min<uint64_t>(size - done, block.size() * 8));
    archive_write_data(a, block.data(), n);
    done += n;
  }
  archive_entry_free(e);
  archive_write_close(a);
  archive_write_free(a);
  out.archive_size = fs::file_size(archive);

  // minisign makes a key pair here: -W leaves the secret key without a password, and -f overwrites
  // existing files.
  if (!run({"minisign", "-G", "-W", "-f", "-p", (dir / "key.pub").string(), "-s", (dir / "key.sec").string()})) {
    return false;
  }
  // The signature goes beside the file with the given suffix. The archive's becomes
  // pack.tar.zst.minisig, the name the manifest gives, and the manifest's becomes
  // manifest.json.sig.
  auto sign = [&](const fs::path& f, const std::string& suffix) {
    return run({"minisign", "-S", "-s", (dir / "key.sec").string(), "-m", f.string(), "-x", f.string() + suffix});
  };
  if (!sign(archive, ".minisig")) return false;
  // SHA-256 of the archive, streamed.
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
  std::ifstream in(archive, std::ios::binary);
  std::vector<char> buf(1 << 20);
  // The loop also runs once more for a final short read, using gcount, so the last partial buffer
  // is hashed.
  while (in.read(buf.data(), static_cast<std::streamsize>(buf.size())) || in.gcount() > 0) {
    EVP_DigestUpdate(ctx, buf.data(), static_cast<size_t>(in.gcount()));
  }
  unsigned char d[32];
  unsigned int len = 0;
  EVP_DigestFinal_ex(ctx, d, &len);
  EVP_MD_CTX_free(ctx);
  std::string hex;
  for (unsigned char b : d) {
    hex += "0123456789abcdef"[b >> 4];
    hex += "0123456789abcdef"[b & 15];
  }
  // The platform comes from config::platform_id, the same value passed to the installer. The size
  // is the compressed archive's size.
  const std::string manifest = "{\"version\":\"1.0.0\",\"platform\":\"" + config::platform_id() +
                               "\",\"packs\":{\"bench-pack\":{\"file\":\"pack.tar.zst\",\"sha256\":\"" + hex +
                               "\",\"size\":" + std::to_string(out.archive_size) +
                               ",\"sig\":\"pack.tar.zst.minisig\"}}}";
  write_file(dir / "manifest.json", manifest);
  if (!sign(dir / "manifest.json", ".sig")) return false;
  // The key handed to the installer is Base64 of the whole key.pub file, not just its key line.
  std::string pub = read_file(dir / "key.pub");
  std::vector<char> b64(sodium_base64_encoded_len(pub.size(), sodium_base64_VARIANT_ORIGINAL));
  sodium_bin2base64(b64.data(), b64.size(), reinterpret_cast<const unsigned char*>(pub.data()), pub.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.key = b64.data();
  return true;
}

// Serves the release folder from a child process, reading files in 64 KiB
// pieces and sending at most `bytes_per_second` (0: no limit).
class ServerProcess {
 public:
  // The parent blocks on the pipe until the child has bound its port, so the constructor returns
  // only when the server accepts connections.
  ServerProcess(const fs::path& dir, uint64_t bytes_per_second) {
    int fds[2];
    if (::pipe(fds) != 0) std::abort();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      serve(dir, bytes_per_second, fds[1]);
      ::_exit(0);
    }
    ::close(fds[1]);
    // A short or failed read leaves port_ at -1, which makes ok() false.
    if (::read(fds[0], &port_, sizeof port_) != sizeof port_) port_ = -1;
    ::close(fds[0]);
  }
  // The child listens until it is killed. SIGTERM followed by waitpid ends it and reaps it.
  ~ServerProcess() {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  bool ok() const { return port_ > 0; }

 private:
  static void serve(const fs::path& dir, uint64_t rate, int port_fd) {
    httplib::Server server;
    server.Get(R"(/res/1\.0\.0/[^/]+/([^/]+))", [&](const httplib::Request& req, httplib::Response& res) {
      const fs::path file = dir / req.matches[1].str();
      std::error_code ec;
      const uint64_t size = fs::file_size(file, ec);
      if (ec) {
        res.status = 404;
        return;
      }
      // The stream and start time are shared because the provider is called again for each piece,
      // after this handler has returned.
      auto stream = std::make_shared<std::ifstream>(file, std::ios::binary);
      auto start = std::make_shared<Clock::time_point>(Clock::now());
      res.set_content_provider(size, "application/octet-stream",
                               [stream, start, rate](size_t offset, size_t length, httplib::DataSink& sink) {
                                 // Each call sends at most 64 KiB from `offset`, and httplib calls
                                 // again for the rest.
                                 std::vector<char> buf(std::min<size_t>(length, 65536));
                                 stream->seekg(static_cast<std::streamoff>(offset));
                                 stream->read(buf.data(), static_cast<std::streamsize>(buf.size()));
                                 if (rate) {
                                   // The piece at `offset` waits until start + offset / rate
                                   // seconds. For example, at 4 MiB/s, offset 8 MiB is sent 2 s
                                   // after the request began.
                                   auto due = *start + std::chrono::microseconds(offset * 1000000 / rate);
                                   std::this_thread::sleep_until(due);
                                 }
                                 return sink.write(buf.data(), static_cast<size_t>(stream->gcount()));
                               });
    });
    // The port is written to the pipe before listening starts, which releases the parent's read.
    int port = server.bind_to_any_port("127.0.0.1");
    if (::write(port_fd, &port, sizeof port) != sizeof port) ::_exit(1);
    ::close(port_fd);
    server.listen_after_bind();
  }
  pid_t pid_ = -1;
  int port_ = -1;
};

struct TimedReports : pack_progress::PackProgress {
  // This member is reset just before the install, so the times are seconds since the install
  // began.
  Clock::time_point start = Clock::now();
  std::vector<std::pair<double, models::ResourcePackStatus>> seen;
  void on_status(models::ResourcePackStatus s) override {
    seen.emplace_back(std::chrono::duration<double>(Clock::now() - start).count(), std::move(s));
  }
};

void install_once(benchmark::State& state, uint64_t payload, uint64_t rate) {
  const fs::path work = make_temp_dir();
  Release release;
  if (!make_release(work / "release", payload, release)) {
    state.SkipWithError("cannot build the release (is minisign installed?)");
    return;
  }
  ServerProcess server(work / "release", rate);
  if (!server.ok()) {
    state.SkipWithError("cannot start the server");
    return;
  }
  orvik_runtime::common::env::set("ORVIK_RESOURCE_PACK_BASE_URL", server.url() + "/res");
  orvik_runtime::common::env::set("ORVIK_UPDATE_MANIFEST_URL", server.url() + "/latest.json");

  for (auto _ : state) {
    const fs::path res = work / "resources";
    TimedReports progress;
    // Reset the peak to the present size, so the peak below is this
    // installation's alone.
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    // The baseline is read right after the reset, so the difference from VmHWM is what the install
    // added.
    const long baseline = status_kb("VmRSS");
    progress.start = Clock::now();
    auto r = install::ensure_packs_inner(res, "1.0.0", config::platform_id(), std::nullopt, progress, false,
                                         install::marker_pack_checks(), release.key);
    const long peak = status_kb("VmHWM");
    if (!r) {
      state.SkipWithError(r.error().c_str());
      break;
    }
    // Downloading reports after the initial 0-of-size one.
    std::vector<double> times;
    double transfer_start = 0;
    for (const auto& [t, s] : progress.seen) {
      if (s.state != models::PackState::Downloading) continue;
      // A Downloading report with resource_version set is taken as the transfer's start and is not
      // counted.
      if (s.resource_version) {
        transfer_start = t;
        continue;
      }
      times.push_back(t);
    }
    // The longest interval runs from the transfer's start through each report in turn. For
    // example, a start at 0.1 s and reports at 0.6 s and 1.0 s give 0.5.
    double gap = 0, last = transfer_start;
    for (double t : times) {
      gap = std::max(gap, t - last);
      last = t;
    }
    std::fprintf(stderr, "payload %llu bytes, archive %llu bytes, rate %s\n",
                 static_cast<unsigned long long>(payload), static_cast<unsigned long long>(release.archive_size),
                 rate ? (std::to_string(rate) + " B/s").c_str() : "unlimited");
    for (const auto& [t, s] : progress.seen) {
      // Any state other than Downloading or Extracting is printed as Validating.
      const char* name = s.state == models::PackState::Downloading  ? "Downloading"
                         : s.state == models::PackState::Extracting ? "Extracting"
                                                                    : "Validating";
      std::fprintf(stderr, "  %8.3f s  %-11s %llu / %llu\n", t, name,
                   static_cast<unsigned long long>(s.downloaded_bytes.value_or(0)),
                   static_cast<unsigned long long>(s.total_bytes.value_or(0)));
    }
    state.counters["peak_rss_above_baseline_MiB"] = static_cast<double>(peak - baseline) / 1024.0;
    state.counters["baseline_rss_MiB"] = static_cast<double>(baseline) / 1024.0;
    state.counters["download_reports"] = static_cast<double>(times.size());
    // -1 means no Downloading report came after the transfer's start.
    state.counters["first_report_s"] = times.empty() ? -1 : times.front() - transfer_start;
    state.counters["max_report_gap_s"] = gap;
    (void)extract_fs::remove_dir_all_if_exists(res);
  }
  std::error_code ec;
  fs::remove_all(work, ec);
}

// This is 300 MiB with no rate limit, run once, and it mainly measures peak memory.
void BM_Install300MiBPack(benchmark::State& state) { install_once(state, 300ull << 20, 0); }
BENCHMARK(BM_Install300MiBPack)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A slow link: the reports must come while the transfer runs.
void BM_Install20MiBPackAt4MiBPerSecond(benchmark::State& state) { install_once(state, 20ull << 20, 4ull << 20); }
// At 4 MiB/s, a 20 MiB archive takes about five seconds, giving reports room to arrive during the
// transfer.
BENCHMARK(BM_Install20MiBPackAt4MiBPerSecond)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
