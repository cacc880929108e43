#include "resources/config.h"

#include <chrono>

#include "common/env.h"

namespace orvik_runtime::resources::config {

std::string platform_id() { return std::string("macos") + "-" + "aarch64"; }

std::string resource_base_url() {
  // Used exactly as written, an empty value included: the operator who sets
  // it owns the address.
  if (auto v = common::env::get_utf8("ORVIK_RESOURCE_PACK_BASE_URL")) return *v;
  return std::string(kDownloadOrigin) + "/orvik/resources";
}

std::string update_manifest_url() {
  if (auto v = common::env::get_utf8("ORVIK_UPDATE_MANIFEST_URL")) return *v;
  return std::string(kDownloadOrigin) + "/orvik/latest.json";
}

std::string release_root() { return std::string(kDownloadOrigin) + "/orvik"; }

Result<common::http::Client> build_client(common::http::StallLimit stall) {
  common::http::ClientOptions options;
  options.stall = stall;
  return common::http::Client::create(std::move(options));
}

}  // namespace orvik_runtime::resources::config
