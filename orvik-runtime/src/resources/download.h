// Getting a pack from the server into its folder: plain and digesting
// downloads, the Minisign signature check, and the staged extraction of a
// ".tar.zst" / ".tar.gz" archive that replaces the destination in one rename
// with rollback.
//
// Safety: archives are only extracted after the caller has checked their
// digest and signature. Symbolic links are created as stored, whatever their
// target; what keeps the extraction inside the stage is that nothing is ever
// written through a link: every entry is written relative to the opened
// stage, one name at a time and never following a link, however long its
// whole path (resources/stage_writer). An entry below a link fails the
// extraction, so does one whose way cannot be checked for links, and an
// entry that lands on a link replaces the link. Extraction also refuses
// (fails the whole extraction, naming the archive entry) any entry whose
// path is absolute or has a ".." component, any hard link whose target is
// not a file of the stage reached without a link, device/FIFO/socket
// entries, and archives that unpack to more than kMaxExtractedBytes or
// kMaxEntries. Downloads are bounded by the expected size where one is
// known, else by kMaxDownloadBytes; in time they are bounded only by the
// client's stall limit (config::kPackTransferStall), never by their total
// duration.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "common/http.h"
#include "common/result.h"
#include "resources/pack_progress.h"
#include "web_api/url.h"

namespace orvik_runtime::resources::download {

// Limits (documented, enforced).
inline constexpr uint64_t kMaxDownloadBytes = 4ull << 30;          // any one archive transfer
inline constexpr uint64_t kMaxBasicDownloadBytes = 16ull << 20;    // manifests and signatures
inline constexpr uint64_t kMaxSignatureBytes = 64ull << 10;        // .sig / manifest files read as text
inline constexpr uint64_t kMaxExtractedBytes = 16ull << 30;        // total unpacked file bytes
inline constexpr uint64_t kMaxEntries = 1'000'000;                 // entries of one archive

// GET `url` into `dest` (created or truncated once a 2xx head has arrived).
// "Download failed: {url}" for a status outside 200..299, the address in its
// display form (without user and password); the client's text
// when the request fails. Redirects are followed (config::kMaxPackRedirects,
// never from https to http). Only for small files (manifests, signatures):
// bodies larger than kMaxBasicDownloadBytes are refused.
Result<void> download_file_basic(const common::http::Client& client, const web_api::Url& url,
                                 const std::filesystem::path& dest);

// As above for an archive of any size, streamed: each piece of the body is
// written to `dest` and added to the SHA-256 as it arrives, so memory stays
// at one piece whatever the size. Returns the digest as 64 lower-case hex
// digits. Reports `Downloading` progress while the transfer runs (after
// every 5 MiB, or when a piece arrives more than 2 s after the last report;
// none when `total` is 0). A body larger than `total` is refused; with a
// `total` of 0 the bound is `limit_without_total`.
Result<std::string> download_file_with_progress(const common::http::Client& client,
                                                const web_api::Url& url,
                                                const std::filesystem::path& dest, uint64_t total,
                                                const std::string& pack_name,
                                                pack_progress::PackProgress& progress,
                                                uint64_t limit_without_total = kMaxDownloadBytes);

std::string hex_encode(const unsigned char (&bytes)[32]);

// Verifies `file` against the Minisign signature file `sig` with the
// compiled-in verifying key (config::kBuiltinVerifyingKey). Only pre-hashed ("ED")
// signatures are accepted; the global signature over the trusted comment is
// checked too. Texts: "The signature verification failed",
// "The signature was created with a different key than the one provided", ...
Result<void> verify_signature(const std::filesystem::path& file, const std::filesystem::path& sig);
// The same with an explicit key text (Base64 of a public-key file, or of a
// bare Minisign public key).
Result<void> verify_signature_with_key(const std::filesystem::path& file,
                                       const std::filesystem::path& sig, std::string_view key_text);

// The process-wide extraction mutex (taken before the extraction file lock).
std::mutex& extraction_mutex();

// Called with (bytes of the archive read, archive size or 1 when 0).
using ExtractProgress = std::function<void(uint64_t, uint64_t)>;

// Staged extraction into `dest` (see the file comment). On success `dest`
// holds exactly the archive's contents plus ".extraction_done" (an archive
// entry of that name, a link included, is replaced by the marker, never
// written through; a folder of that name fails the extraction); on failure
// `dest` is as before and no stage is left. The old folder is removed
// whatever modes its archive gave its folders; where it cannot be removed
// at all, the extraction fails with the removal's failure, the new folder
// in place and what is left of the old one under the backup name.
Result<void> extract_pack(const std::filesystem::path& archive, const std::filesystem::path& dest,
                          const ExtractProgress& progress);

// Last path component, ASCII lower-cased; "" when none or not UTF-8.
std::string archive_name_lower(const std::filesystem::path& path);

// Puts the stage in the place of `dest`, the old folder moved to `backup`
// and removed; a failure to remove it is the result ("{error}: {backup}").
Result<void> swap_stage_into_destination(const std::filesystem::path& stage,
                                         const std::filesystem::path& dest,
                                         const std::filesystem::path& backup);
void cleanup_failed_swap(const std::filesystem::path& stage, const std::filesystem::path& dest,
                         const std::filesystem::path& backup);

}  // namespace orvik_runtime::resources::download
