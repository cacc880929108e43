#include "resources/download.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "common/file_read.h"
#include "common/text.h"
#include "common/utf8.h"
#include "resources/config.h"
#include "resources/extract_fs.h"
#include "resources/stage_writer.h"

namespace orvik_runtime::resources::download {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr size_t kBlock = 65536;
constexpr uint64_t kDownloadReportBytes = 5ull * 1024 * 1024;
constexpr auto kDownloadReportEvery = std::chrono::seconds(2);
constexpr uint64_t kExtractReportBytes = 16ull * 1024 * 1024;
constexpr auto kExtractReportEvery = std::chrono::seconds(1);

std::string os_error(int err) { return std::error_code(err, std::generic_category()).message(); }

class File {
 public:
  explicit File(int fd) : fd_(fd) {}
  ~File() {
    if (fd_ >= 0) ::close(fd_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

Result<void> write_all(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(os_error(errno));
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return {};
}

// The GET of every transfer. A 2xx answer's body goes to `dest` (created or
// truncated when the answer's head has arrived, permissions 0666 before the
// mask) piece by piece as it arrives, and `on_piece` sees each piece after
// it is written; nothing of the body is kept in memory. At most `limit`
// decoded bytes are accepted. Redirects are followed (at most
// config::kMaxPackRedirects, never from https to http): what arrives is
// checked against the signed manifest, wherever it was served from.
Result<void> transfer(const common::http::Client& client, const web_api::Url& url, const fs::path& dest,
                      uint64_t limit, const std::function<void(std::string_view)>& on_piece) {
  common::http::Request request("GET", url.serialize());
  request.max_body_bytes = static_cast<size_t>(limit);
  request.max_redirects = config::kMaxPackRedirects;
  int fd = -1;
  bool success = false;
  std::optional<std::string> local_error;  // a failure of ours, not of the transfer
  request.on_head = [&](const common::http::Response& head) {
    success = head.is_success();
    if (!success) return;
    fd = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) local_error = os_error(errno);
  };
  request.body_sink = [&](std::string_view piece) -> bool {
    if (!success || local_error) return false;  // an error page is not wanted
    if (auto w = write_all(fd, piece.data(), piece.size()); !w) {
      local_error = w.error();
      return false;
    }
    if (on_piece) {
      try {
        on_piece(piece);
      } catch (const std::exception& e) {
        local_error = e.what();
        return false;
      }
    }
    return true;
  };
  auto response = client.send(request);
  if (fd >= 0) ::close(fd);
  if (local_error) return fail(*local_error);
  if (!response) {
    // An error page cut short (too large, or refused above) is still a
    // failed status.
    const auto& e = response.error();
    if (e.kind == common::http::ErrorKind::Body && e.status != 0 && (e.status < 200 || e.status > 299)) {
      return fail("Download failed: " + url.display());
    }
    return fail(e.text());
  }
  if (!response->is_success()) return fail("Download failed: " + url.display());
  if (fd < 0) {
    // The head came without a call (not expected): the file must still exist.
    int late = ::open(dest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (late < 0) return fail(os_error(errno));
    ::close(late);
  }
  return {};
}

// Reads a small text file (signatures), refusing anything that is not a
// regular file or is larger than the limit instead of loading it.
Result<std::string> read_small_file(const fs::path& path, uint64_t limit) {
  auto text = common::read_bounded_file(path, limit);
  if (!text) return fail(text.error().text());
  return std::move(*text);
}

// ---- Minisign ------------------------------------------------------------

struct PublicKey {
  unsigned char key_id[8];
  unsigned char key[crypto_sign_PUBLICKEYBYTES];
};

struct Signature {
  unsigned char algorithm[2];
  unsigned char key_id[8];
  unsigned char sig[crypto_sign_BYTES];
  std::string trusted_comment;
  unsigned char global_sig[crypto_sign_BYTES];
};

std::string_view strip_bom(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

Result<std::vector<unsigned char>> base64_decode(std::string_view text) {
  std::vector<unsigned char> out(text.size());
  size_t len = 0;
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &len, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    return fail("invalid Base64 text");
  }
  out.resize(len);
  return out;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

Result<PublicKey> parse_bare_key(std::string_view b64) {
  auto bytes = base64_decode(common::trim(b64));
  if (!bytes || bytes->size() != 2 + 8 + crypto_sign_PUBLICKEYBYTES || (*bytes)[0] != 'E' ||
      (*bytes)[1] != 'd') {
    return fail("Invalid encoding in public key");
  }
  PublicKey k;
  std::memcpy(k.key_id, bytes->data() + 2, 8);
  std::memcpy(k.key, bytes->data() + 10, crypto_sign_PUBLICKEYBYTES);
  return k;
}

Result<PublicKey> parse_key_file(std::string_view text) {
  auto lines = split_lines(text);
  if (lines.size() < 2 || !lines[0].starts_with("untrusted comment:")) return fail("Invalid public key file");
  return parse_bare_key(lines[1]);
}

Result<PublicKey> parse_verifying_key(std::string_view key_text) {
  if (auto decoded = base64_decode(common::trim(key_text))) {
    std::string text(decoded->begin(), decoded->end());
    if (common::is_valid_utf8(text)) {
      if (auto key = parse_key_file(common::trim(text))) return key;
    }
  }
  return parse_bare_key(key_text);
}

Result<Signature> parse_signature_file(std::string_view text) {
  auto lines = split_lines(text);
  if (lines.size() < 4 || !lines[0].starts_with("untrusted comment:")) return fail("Invalid signature file format");
  constexpr std::string_view kTrusted = "trusted comment: ";
  if (!lines[2].starts_with(kTrusted)) return fail("Invalid signature file format: missing trusted comment");
  auto sig = base64_decode(common::trim(lines[1]));
  auto global = base64_decode(common::trim(lines[3]));
  if (!sig || sig->size() != 2 + 8 + crypto_sign_BYTES || !global || global->size() != crypto_sign_BYTES) {
    return fail("Invalid encoding in signature file");
  }
  Signature s;
  std::memcpy(s.algorithm, sig->data(), 2);
  std::memcpy(s.key_id, sig->data() + 2, 8);
  std::memcpy(s.sig, sig->data() + 10, crypto_sign_BYTES);
  s.trusted_comment = std::string(lines[2].substr(kTrusted.size()));
  std::memcpy(s.global_sig, global->data(), crypto_sign_BYTES);
  return s;
}

Result<Signature> read_signature(const fs::path& sig_path) {
  auto raw = read_small_file(sig_path, kMaxSignatureBytes);
  if (!raw) return fail(raw.error());
  std::string_view text = strip_bom(common::trim(*raw));
  if (auto s = parse_signature_file(text)) return s;
  // Some servers hand out the whole signature file as one Base64 line.
  std::vector<unsigned char> out(text.size());
  size_t len = 0;
  const char* end = nullptr;
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &len, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    return fail("Invalid signature encoding: invalid Base64 at byte " +
                std::to_string(end ? end - text.data() : 0));
  }
  std::string decoded(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(len));
  if (!common::is_valid_utf8(decoded)) {
    return fail("Invalid signature UTF-8: invalid UTF-8 at byte " + std::to_string(common::first_invalid_utf8(decoded)));
  }
  return parse_signature_file(strip_bom(common::trim(decoded)));
}

}  // namespace

std::string hex_encode(const unsigned char (&bytes)[32]) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(64);
  for (unsigned char b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

Result<void> download_file_basic(const common::http::Client& client, const web_api::Url& url, const fs::path& dest) {
  return transfer(client, url, dest, kMaxBasicDownloadBytes, {});
}

Result<std::string> download_file_with_progress(const common::http::Client& client, const web_api::Url& url,
                                                const fs::path& dest, uint64_t total, const std::string& pack_name,
                                                pack_progress::PackProgress& progress, uint64_t limit_without_total) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return fail("SHA-256 unavailable");
  auto last_time = Clock::now();
  uint64_t last_count = 0;
  uint64_t count = 0;
  // The digest is computed as the bytes arrive; the file is never read back
  // for it. A size of 0 gives no reports and the general bound.
  auto on_piece = [&](std::string_view piece) {
    if (EVP_DigestUpdate(ctx.get(), piece.data(), piece.size()) != 1) throw std::runtime_error("SHA-256 failed");
    count += piece.size();
    if (total == 0) return;
    auto now = Clock::now();
    if (count - last_count >= kDownloadReportBytes || now - last_time > kDownloadReportEvery) {
      models::ResourcePackStatus s;
      s.state = models::PackState::Downloading;
      s.downloaded_bytes = count;
      s.total_bytes = total;
      s.pack_name = pack_name;
      progress.on_status(std::move(s));
      last_time = now;
      last_count = count;
    }
  };
  // The manifest's size bounds what the server may send for this archive;
  // without one, the general bound holds.
  const uint64_t limit = total > 0 ? std::min(total, kMaxDownloadBytes) : limit_without_total;
  if (auto r = transfer(client, url, dest, limit, on_piece); !r) return fail(r.error());
  unsigned char digest[32];
  unsigned int len = 0;
  if (EVP_DigestFinal_ex(ctx.get(), digest, &len) != 1 || len != 32) return fail("SHA-256 failed");
  return hex_encode(digest);
}

Result<void> verify_signature(const fs::path& file, const fs::path& sig) {
  return verify_signature_with_key(file, sig, config::kBuiltinVerifyingKey);
}

Result<void> verify_signature_with_key(const fs::path& file, const fs::path& sig_path, std::string_view key_text) {
  if (sodium_init() < 0) return fail("libsodium could not be initialised");
  auto sig = read_signature(sig_path);
  if (!sig) return fail(sig.error());
  auto key = parse_verifying_key(key_text);
  if (!key) return fail(key.error());
  if (std::memcmp(sig->key_id, key->key_id, 8) != 0) {
    return fail("The signature was created with a different key than the one provided");
  }
  if (sig->algorithm[0] != 'E' || sig->algorithm[1] != 'D') {
    return fail("Legacy signatures are not accepted");
  }
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail(os_error(errno ? errno : ENOENT));
  std::vector<char> buf(kBlock);
  while (in.read(buf.data(), static_cast<std::streamsize>(buf.size())) || in.gcount() > 0) {
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(buf.data()),
                              static_cast<unsigned long long>(in.gcount()));
  }
  if (in.bad()) return fail(os_error(EIO));
  unsigned char hash[crypto_generichash_BYTES_MAX];
  crypto_generichash_final(&state, hash, sizeof hash);
  if (crypto_sign_verify_detached(sig->sig, hash, sizeof hash, key->key) != 0) {
    return fail("The signature verification failed");
  }
  std::string global(reinterpret_cast<const char*>(sig->sig), crypto_sign_BYTES);
  global += sig->trusted_comment;
  if (crypto_sign_verify_detached(sig->global_sig, reinterpret_cast<const unsigned char*>(global.data()),
                                  global.size(), key->key) != 0) {
    return fail("The signature verification failed");
  }
  return {};
}

std::mutex& extraction_mutex() {
  static std::mutex m;
  return m;
}

std::string archive_name_lower(const fs::path& path) {
  std::string name = path.filename().string();
  if (name.empty() || !common::is_valid_utf8(name)) return "";
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

Result<void> swap_stage_into_destination(const fs::path& stage, const fs::path& dest, const fs::path& backup) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(dest, ec))) return extract_fs::rename_dir_with_retry(stage, dest);
  if (auto r = extract_fs::rename_dir_with_retry(dest, backup); !r) return r;
  auto r = extract_fs::rename_dir_with_retry(stage, dest);
  if (r) {
    // An old folder that stays behind is no successful replacement.
    if (auto removed = extract_fs::remove_dir_all_if_exists(backup); !removed) {
      return fail(removed.error() + ": " + backup.string());
    }
    return {};
  }
  (void)extract_fs::rename_dir_with_retry(backup, dest);
  return r;
}

void cleanup_failed_swap(const fs::path& stage, const fs::path& dest, const fs::path& backup) {
  (void)extract_fs::remove_dir_all_if_exists(stage);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(dest, ec)) && fs::exists(fs::symlink_status(backup, ec))) {
    (void)extract_fs::rename_dir_with_retry(backup, dest);
  }
  if (fs::exists(fs::symlink_status(dest, ec))) (void)extract_fs::remove_dir_all_if_exists(backup);
}

namespace {

// Counts what the decoder reads from the archive file and reports it.
struct ProgressReader {
  FILE* file = nullptr;
  const ExtractProgress* callback = nullptr;
  uint64_t total = 1;
  uint64_t count = 0;
  uint64_t last_count = 0;
  Clock::time_point last_time = Clock::now();
  bool final_reported = false;
  std::vector<char> buffer;
};

la_ssize_t progress_read(struct archive* a, void* data, const void** out) {
  auto* r = static_cast<ProgressReader*>(data);
  size_t n = std::fread(r->buffer.data(), 1, r->buffer.size(), r->file);
  if (n == 0) {
    if (std::ferror(r->file)) {
      archive_set_error(a, EIO, "%s", os_error(EIO).c_str());
      return -1;
    }
    if (!r->final_reported) {
      r->final_reported = true;
      if (*r->callback) (*r->callback)(r->total, r->total);
    }
    return 0;
  }
  *out = r->buffer.data();
  r->count = r->count + n < r->count ? UINT64_MAX : r->count + n;
  auto now = Clock::now();
  if (r->count - r->last_count >= kExtractReportBytes || now - r->last_time > kExtractReportEvery) {
    if (*r->callback) (*r->callback)(std::min(r->count, r->total), r->total);
    r->last_count = r->count;
    r->last_time = now;
  }
  return static_cast<la_ssize_t>(n);
}

// The names of an entry path below the stage: "./" prefixes and empty
// components dropped; nothing when it is absolute or climbs with "..".
std::optional<std::vector<std::string>> names_below_stage(std::string_view raw) {
  if (raw.empty() || raw.front() == '/') return std::nullopt;
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= raw.size()) {
    size_t end = raw.find('/', start);
    if (end == std::string_view::npos) end = raw.size();
    std::string_view part = raw.substr(start, end - start);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") names.emplace_back(part);
    start = end + 1;
  }
  return names;
}

// Whether the entry path's last name is one a file can have: not empty
// (a trailing separator) or "." (".." never gets this far).
bool ends_in_a_name(std::string_view raw) {
  const size_t slash = raw.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? raw : raw.substr(slash + 1);
  return !last.empty() && last != ".";
}

Result<void> unpack(const fs::path& archive_path, const fs::path& stage, uint64_t total,
                    const ExtractProgress& progress) {
  FILE* f = std::fopen(archive_path.c_str(), "rb");
  if (!f) return fail(os_error(errno));
  std::unique_ptr<FILE, decltype(&std::fclose)> file(f, std::fclose);
  if (progress) progress(0, total);

  std::string name = archive_name_lower(archive_path);
  std::unique_ptr<struct archive, decltype(&archive_read_free)> ar(archive_read_new(), archive_read_free);
  ProgressReader reader;
  reader.file = f;
  reader.callback = &progress;
  reader.total = total;
  if (name.ends_with(".tar.zst")) {
    archive_read_support_filter_zstd(ar.get());
    reader.buffer.resize(kBlock);
  } else if (name.ends_with(".tar.gz")) {
    archive_read_support_filter_gzip(ar.get());
    reader.buffer.resize(32768);
  } else {
    return fail("Unsupported archive format for resource pack: " + archive_path.string());
  }
  archive_read_support_format_tar(ar.get());
  // Opening reads the first header, to tell the format.
  if (archive_read_open(ar.get(), &reader, nullptr, progress_read, nullptr) != ARCHIVE_OK) {
    return fail(stage_writer::damaged_at(ar.get(), 1));
  }

  // Every entry is written by the stage writer, relative to the opened
  // stage and one name at a time: never by its whole path, which may be
  // longer than the system takes, and never through a link.
  auto writer = stage_writer::StageWriter::open(stage);
  if (!writer) return fail(writer.error());

  uint64_t entries = 0;
  uint64_t bytes = 0;
  for (;;) {
    struct archive_entry* entry = nullptr;
    // The entry's place in the archive, counted from 1.
    const uint64_t position = entries + 1;
    int rc = archive_read_next_header(ar.get(), &entry);
    if (rc == ARCHIVE_EOF) break;
    // A warning leaves the entry whole; anything worse (a header that fails
    // its checksum asks to be retried) is damage, never an entry to write.
    if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN) return fail(stage_writer::damaged_at(ar.get(), position));
    if (++entries > kMaxEntries) return fail("Archive has too many entries");
    const char* raw = archive_entry_pathname(entry);
    std::string raw_path = raw ? raw : "";
    auto names = names_below_stage(raw_path);
    if (!names) return fail("Archive entry escapes the pack folder: " + raw_path);
    const mode_t type = archive_entry_filetype(entry);
    const char* hardlink = archive_entry_hardlink(entry);
    // Only a folder may be named by "." or a trailing separator: anything
    // else would land on the folder that holds it, or on nothing.
    if (type != AE_IFDIR && !ends_in_a_name(raw_path)) {
      return fail("Archive entry names a folder, not a file: " + raw_path);
    }
    if (names->empty()) continue;  // the archive's own "./"
    // A name the file system cannot hold is refused for what it is, before
    // any step on the way fails for it with a text of its own.
    for (const std::string& part : *names) {
      if (part.size() > NAME_MAX) return fail(os_error(ENAMETOOLONG) + ": " + raw_path);
    }

    // Symbolic links are created as stored, absolute and climbing targets
    // included: a virtual environment's interpreter link names the machine
    // it was made on, and the readiness repairs handle that. No entry is
    // ever written through a link, so a link's target cannot steer a write.
    std::optional<std::vector<std::string>> hardlink_names;
    if (hardlink) {
      hardlink_names = names_below_stage(hardlink);
      if (!hardlink_names || hardlink_names->empty()) return fail("Archive link points outside the pack: " + raw_path);
    } else if (type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK) {
      return fail("Unsupported archive entry type: " + raw_path);
    }
    if (type == AE_IFREG && !hardlink) {
      int64_t size = archive_entry_size(entry);
      bytes += size > 0 ? static_cast<uint64_t>(size) : 0;
      if (bytes > kMaxExtractedBytes) return fail("Archive unpacks to more than the allowed size");
    }
    if (auto r = writer->write(ar.get(), entry, *names, hardlink_names ? &*hardlink_names : nullptr, raw_path, position);
        !r) {
      return r;
    }
  }
  return writer->finish();
}

}  // namespace

Result<void> extract_pack(const fs::path& archive, const fs::path& dest, const ExtractProgress& progress) {
  std::lock_guard guard(extraction_mutex());
  fs::path lock_path = extract_fs::extraction_lock_path(dest);
  if (auto r = extract_fs::create_dir_all_with_retry(lock_path.parent_path()); !r) return r;
  int lock_fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (lock_fd < 0) return fail(os_error(errno));
  File lock_file(lock_fd);
  while (::flock(lock_fd, LOCK_EX) != 0) {
    if (errno != EINTR) return fail(os_error(errno));
  }

  std::error_code ec;
  auto size = fs::file_size(archive, ec);
  if (ec) return fail(ec.message());
  uint64_t total = size == 0 ? 1 : size;

  fs::path stage = extract_fs::extraction_stage_path(dest);
  fs::path backup = extract_fs::extraction_backup_path(dest);
  if (auto r = extract_fs::remove_dir_all_if_exists(stage); !r) return r;
  if (auto r = extract_fs::remove_dir_all_if_exists(backup); !r) return r;
  if (auto r = extract_fs::create_dir_all_with_retry(stage); !r) return r;

  std::cerr << "[resource-packs] Starting extraction to " << dest.string() << "\n";
  auto start = Clock::now();
  auto result = unpack(archive, stage, total, progress);
  if (result) result = extract_fs::write_marker(stage / extract_fs::kExtractionMarker);
  if (result) result = swap_stage_into_destination(stage, dest, backup);
  if (!result) {
    cleanup_failed_swap(stage, dest, backup);
    return result;
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  char line[96];
  std::snprintf(line, sizeof line, "[resource-packs] Extraction completed in %.1fs\n", seconds);
  std::cerr << line;
  return {};
}

}  // namespace orvik_runtime::resources::download
