// The release manifest (which resource version an application version uses)
// and the signed pack manifest of one resource version and platform.
//
// fetch_manifest resolves the resource version, downloads the pack manifest
// and its signature into <resource dir>/tmp, verifies the signature with the
// compiled-in key BEFORE reading the manifest, and checks the manifest's scope
// (platform, then version). Every failure is one text.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/http.h"
#include "common/result.h"
#include "resources/config.h"
#include "resources/models.h"

namespace orvik_runtime::resources::install::manifest {

struct ReleaseManifest {
  std::string version;
  std::optional<std::string> resource_version;  // "resourceVersion"; null = none
};

Result<ReleaseManifest> parse_release_manifest(std::string_view text);

// One GET with a 15-second time-out. An error text when the request fails or
// a 2xx body does not parse; nothing for a status outside 200..299; else the
// manifest.
Result<std::optional<ReleaseManifest>> fetch_release_manifest(const common::http::Client& client,
                                                              const web_api::Url& url);

// The resource version of `app_version`: the per-version release manifest,
// then the fallback one; the application version itself when neither names
// one. Never fails (an unreadable release manifest is logged on stderr).
std::string resolve_resource_version(const common::http::Client& client,
                                     const std::string& app_version);

// "Manifest platform mismatch: expected {}, got {}" /
// "Manifest version mismatch: expected {}, got {}", platform checked first.
Result<void> validate_manifest_scope(const models::ResourcePackManifest& manifest,
                                     const std::string& expected_version,
                                     const std::string& expected_platform);

// The checked pack manifest of `app_version` for `platform`, its signature
// verified with `verifying_key` (the compiled-in key unless a test signs
// with its own).
Result<models::ResourcePackManifest> fetch_manifest(
    const common::http::Client& client, const std::filesystem::path& resource_dir,
    const std::string& app_version, const std::string& platform,
    std::string_view verifying_key = config::kBuiltinVerifyingKey);

}  // namespace orvik_runtime::resources::install::manifest
