// Where resource packs come from: the platform word, the download server's
// addresses, the key that signs its files, and the HTTP client of pack
// transfers. Every address is computed afresh on each call (the environment
// is read each time); nothing is cached. The key is compiled in and nothing
// outside the program replaces it: the addresses may be changed from the
// environment, so the key alone decides which packs are accepted.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "common/http.h"
#include "common/result.h"
#include "web_api/request_address.h"

namespace orvik_runtime::resources::config {

// The platform identifier used in pack addresses, the manifest check and the
// pack state file: "macos-aarch64".
std::string platform_id();

// The tag that begins the pack subsystem's lines on standard error (one
// blank follows it).
inline constexpr std::string_view kDiagnosticTag = "[resource-packs]";

// The download server's HTTPS origin (no trailing slash).
inline constexpr std::string_view kDownloadOrigin = "https://downloads.orvik.ai";

// ORVIK_RESOURCE_PACK_BASE_URL exactly as written (empty included) when set
// and valid UTF-8; else "<origin>/orvik/resources"; with the variable's name
// (web_api::kBuiltInAddress for the default).
web_api::ConfiguredAddress resource_base();
// The text of resource_base.
std::string resource_base_url();
// ORVIK_UPDATE_MANIFEST_URL as written when set; else
// "<origin>/orvik/latest.json"; with the variable's name.
web_api::ConfiguredAddress update_manifest();
// The text of update_manifest.
std::string update_manifest_url();
// "<origin>/orvik": base of the per-version release manifests.
std::string release_root();

// The verifying key of pack signatures, the download server's: the standard
// Base64 of a complete Minisign public-key file (untrusted comment line and
// key line). Only this one key is accepted. The functions that verify take
// the key as a parameter defaulting to this one so that tests can sign with
// a key of their own; the program never passes another.
inline constexpr std::string_view kBuiltinVerifyingKey =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgOUZCRUNDN0FDNDYwQURBRApSV1N0cldERWVzeStuMGRvOWVKeTdRYlExWXN2cVJKRjAweFE1eU15bFMvTjVhSUR1cHdXbHFQVAo=";

// Redirects that one pack transfer follows (never from https to http).
// Release files are commonly served through a redirect to a file host; what
// arrives is checked against the signed manifest, wherever it came from.
inline constexpr int kMaxPackRedirects = 10;

// How long a pack transfer may make no progress: a transfer during which
// fewer than 64 KiB arrive in 60 seconds ends with "transfer stalled: fewer
// than 65536 bytes arrived in 60 seconds". There is no limit on the total
// time: a big archive on a slow link (a 90 MB archive at 128 KB/s takes
// twelve minutes) completes as long as it keeps moving.
inline constexpr common::http::StallLimit kPackTransferStall{64 * 1024, std::chrono::seconds(60)};

// The blocking client of one pack installation: no total time-out, ended by
// `stall` (the release manifest has its own 15-second limit), system trusted
// roots, gzip answers accepted. Fails with the client's error text. Tests
// pass a shorter stall window.
Result<common::http::Client> build_client(common::http::StallLimit stall = kPackTransferStall);

}  // namespace orvik_runtime::resources::config
