/*
 * Finds which resource version an application version should install and fetches that version's
 * signed pack manifest for one platform. resolve_resource_version reads small JSON release
 * manifests over HTTP, first at a per-version address and then at a fallback one. It settles on
 * the application version itself when no manifest names a match or when a fetch fails.
 * fetch_manifest builds the download prefix from that resource version and the platform, stores
 * the manifest and its signature in the resource directory's tmp folder, verifies the signature,
 * and only then reads, parses and scope-checks the file.
 */
#include "resources/manifest.h"

#include <chrono>
#include <iostream>

#include "common/env.h"
#include "common/file_read.h"
#include "common/json_reader.h"
#include "common/text.h"
#include "resources/config.h"
#include "resources/download.h"

namespace orvik_runtime::resources::install::manifest {

namespace fs = std::filesystem;
namespace jr = common::json_reader;

namespace {

// A release manifest is a few hundred bytes; anything much larger is refused
// rather than buffered.
constexpr size_t kMaxReleaseManifestBytes = 1 << 20;

// Gives nothing when the manifest describes another application version, so a stale or foreign
// manifest is never taken as an answer. A blank or all-space resourceVersion counts as absent. For
// example, version "1.4.0" with resourceVersion " 1.4.2 " gives "1.4.2", and with "" it gives
// "1.4.0".
std::optional<std::string> resource_version_of(const ReleaseManifest& m, const std::string& app_version) {
  if (m.version != app_version) return std::nullopt;
  if (m.resource_version) {
    std::string_view trimmed = common::trim(*m.resource_version);
    if (!trimmed.empty()) return std::string(trimmed);
  }
  return app_version;
}

// Only reported here; the callers go on with the application version instead of failing.
void log_resolve_failure(const std::string& error) {
  std::cerr << "[resource-packs] Failed to resolve resource version: " << error << "\n";
}

// fetch_release_manifest at an address read by web_api::request_address,
// or its refusal.
Result<std::optional<ReleaseManifest>> fetch_release_manifest_at(const common::http::Client& client,
                                                                 const Result<web_api::Url>& url) {
  // A refused address becomes an ordinary failure, so callers handle it the same way as a
  // transport or parse error.
  if (!url) return fail(url.error());
  return fetch_release_manifest(client, *url);
}

}  // namespace

Result<ReleaseManifest> parse_release_manifest(std::string_view text) {
  ReleaseManifest m;
  // The lambda fills `m` in place and returns a copy of it once both keys have been read.
  auto read = jr::parse_with<ReleaseManifest>(text, [&m](const jr::Value& root) -> jr::Read<ReleaseManifest> {
    auto ok = jr::RecordReader(root, "struct ReleaseManifest")
                  .required("version", jr::into(m.version))
                  .optional("resourceVersion", jr::into(m.resource_version))
                  .read();
    if (!ok) return std::unexpected(ok.error());
    return m;
  });
  // Flattens the reader's error object to its text so every failure in this namespace is one
  // string.
  if (!read) return fail(read.error().text());
  return std::move(*read);
}

Result<std::optional<ReleaseManifest>> fetch_release_manifest(const common::http::Client& client,
                                                              const web_api::Url& url) {
  common::http::Request request("GET", url.serialize());
  request.timeout = std::chrono::seconds(15);
  request.max_body_bytes = kMaxReleaseManifestBytes;
  // The body limit and redirect limit cap both the size and the path of the response.
  request.max_redirects = config::kMaxPackRedirects;
  auto response = client.send(request);
  if (!response) return fail(response.error().text());
  // A non-2xx status gives an empty optional, not an error, so resolve_resource_version tries the
  // next address instead of giving up.
  if (!response->is_success()) return std::optional<ReleaseManifest>();
  auto parsed = parse_release_manifest(response->body);
  if (!parsed) return fail(parsed.error());
  return std::optional<ReleaseManifest>(std::move(*parsed));
}

std::string resolve_resource_version(const common::http::Client& client, const std::string& app_version) {
  const web_api::ConfiguredAddress fallback = config::update_manifest();
  const bool overridden = common::env::get_utf8("ORVIK_UPDATE_MANIFEST_URL").has_value();
  // With ORVIK_UPDATE_MANIFEST_URL set, the first fetch goes to the fallback address, the same one
  // the second fetch uses. Without it, the first fetch goes to releases/<app_version>/latest.json
  // under the release root.
  auto first = fetch_release_manifest_at(
      client, overridden ? web_api::request_address(config::kDiagnosticTag, fallback)
                         : web_api::request_address(config::kDiagnosticTag,
                                                    {config::release_root(), std::string(web_api::kBuiltInAddress)},
                                                    "releases/" + app_version + "/latest.json"));
  // A transport or parse error stops resolution here, and the fallback manifest is not tried; only
  // an empty or non-matching first result goes on to the second fetch.
  if (!first) {
    log_resolve_failure(first.error());
    return app_version;
  }
  if (*first) {
    if (auto v = resource_version_of(**first, app_version)) return *v;
  }
  // Reached when the first manifest was missing (non-2xx), named another version, or matched
  // without a usable result.
  auto second = fetch_release_manifest_at(client, web_api::request_address(config::kDiagnosticTag, fallback));
  if (!second) {
    log_resolve_failure(second.error());
    return app_version;
  }
  if (*second) {
    if (auto v = resource_version_of(**second, app_version)) return *v;
  }
  return app_version;
}

Result<void> validate_manifest_scope(const models::ResourcePackManifest& manifest, const std::string& expected_version,
                                     const std::string& expected_platform) {
  if (manifest.platform != expected_platform) {
    return fail("Manifest platform mismatch: expected " + expected_platform + ", got " + manifest.platform);
  }
  if (manifest.version != expected_version) {
    return fail("Manifest version mismatch: expected " + expected_version + ", got " + manifest.version);
  }
  return {};
}

Result<models::ResourcePackManifest> fetch_manifest(const common::http::Client& client, const fs::path& resource_dir,
                                                    const std::string& app_version, const std::string& platform,
                                                    std::string_view verifying_key) {
  // Never fails: on any trouble this is app_version, so the download below then targets the
  // application version's own folder.
  std::string resource_version = resolve_resource_version(client, app_version);
  // The prefix is <resource base>/<resource_version>/<platform>, and both files are fetched from
  // it by name.
  auto prefix = web_api::request_address(config::kDiagnosticTag, config::resource_base(),
                                         resource_version + "/" + platform);
  if (!prefix) return fail(prefix.error());
  // Both files land in the same fixed names under tmp, so the paths that are verified are the
  // paths that were just downloaded.
  fs::path tmp = resource_dir / "tmp";
  std::error_code ec;
  fs::create_directories(tmp, ec);
  if (ec) return fail(ec.message());
  fs::path manifest_path = tmp / "manifest.json";
  fs::path sig_path = tmp / "manifest.json.sig";
  if (auto r = download::download_file_basic(client, prefix->joined("manifest.json"), manifest_path); !r) {
    return fail(r.error());
  }
  if (auto r = download::download_file_basic(client, prefix->joined("manifest.json.sig"), sig_path); !r) {
    return fail(r.error());
  }
  // Nothing of the manifest is read before its signature holds.
  if (auto r = download::verify_signature_with_key(manifest_path, sig_path, verifying_key); !r) return fail(r.error());
  // The read is capped at the same byte limit as the download.
  auto text = common::read_bounded_file(manifest_path, download::kMaxBasicDownloadBytes);
  if (!text) return fail(text.error().text());
  auto manifest = models::parse_pack_manifest(*text);
  if (!manifest) return fail(manifest.error());
  // Checked against the resolved resource version, not app_version, because that is the folder the
  // manifest came from.
  if (auto r = validate_manifest_scope(*manifest, resource_version, platform); !r) return fail(r.error());
  return std::move(*manifest);
}

}  // namespace orvik_runtime::resources::install::manifest
