/*
 * Resolves the resource-pack addresses on each call: an environment variable when set, otherwise a
 * compiled-in default under kDownloadOrigin. Each address is paired with the name of its source.
 * The HTTP client of pack transfers is also built here.
 */
#include "resources/config.h"

#include <chrono>

#include "common/env.h"

namespace orvik_runtime::resources::config {

// Fixed concatenation: always "macos-aarch64", whatever machine runs it.
std::string platform_id() { return std::string("macos") + "-" + "aarch64"; }

namespace {

constexpr const char* kResourceBaseVariable = "ORVIK_RESOURCE_PACK_BASE_URL";
constexpr const char* kUpdateManifestVariable = "ORVIK_UPDATE_MANIFEST_URL";

}  // namespace

web_api::ConfiguredAddress resource_base() {
  // Used exactly as written, an empty value included: the operator who sets
  // it owns the address.
  if (auto v = common::env::get_utf8(kResourceBaseVariable)) return {*v, kResourceBaseVariable};
  return {std::string(kDownloadOrigin) + "/orvik/resources", std::string(web_api::kBuiltInAddress)};
}

std::string resource_base_url() { return resource_base().text; }

web_api::ConfiguredAddress update_manifest() {
  if (auto v = common::env::get_utf8(kUpdateManifestVariable)) return {*v, kUpdateManifestVariable};
  return {std::string(kDownloadOrigin) + "/orvik/latest.json", std::string(web_api::kBuiltInAddress)};
}

std::string update_manifest_url() { return update_manifest().text; }

std::string release_root() { return std::string(kDownloadOrigin) + "/orvik"; }

Result<common::http::Client> build_client(common::http::StallLimit stall) {
  common::http::ClientOptions options;
  // Only the stall limit is set here; every other option keeps the ClientOptions default.
  options.stall = stall;
  return common::http::Client::create(std::move(options));
}

}  // namespace orvik_runtime::resources::config
