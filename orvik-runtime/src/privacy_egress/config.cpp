#include "privacy_egress/config.h"

#include <mutex>
#include <shared_mutex>

#include "common/env.h"
#include "common/http.h"
#include "common/text.h"

namespace orvik_runtime::privacy_egress {
namespace {

struct Cell {
  std::shared_mutex lock;
  StoredPolicy value;
};

// Created on first use and never destroyed, so readers on other threads stay
// safe during process exit.
Cell& cell() {
  static Cell* c = new Cell();
  return *c;
}

StoredPolicy copy_stored() {
  Cell& c = cell();
  std::shared_lock lock(c.lock);
  return c.value;
}

UniversalPrivacyConfigState from_environment() {
  // The signing secret was captured into memory at the worker's start-up.
  auto secret = trimmed_non_blank(common::env::worker_secret(kReceiptSecretVar));
  if (!secret) return UniversalPrivacyConfigState::none();
  auto organization = non_empty_env(kOrganizationIdVar);
  if (!organization) return UniversalPrivacyConfigState::none();
  // The organisation id travels as a request header; a value that could
  // split or forge headers is no organisation at all.
  if (!common::http::is_valid_header_value(*organization)) return UniversalPrivacyConfigState::none();
  UniversalPrivacyConfig c;
  c.secret = std::move(*secret);
  c.organization_id = std::move(*organization);
  c.policy.version = kLocalDefaultPolicyVersion;
  return UniversalPrivacyConfigState::active(std::move(c));
}

}  // namespace

const char* kind_name(UniversalPrivacyConfigState::Kind kind) {
  switch (kind) {
    case UniversalPrivacyConfigState::Kind::None:
      return "None";
    case UniversalPrivacyConfigState::Kind::Cleared:
      return "Cleared";
    case UniversalPrivacyConfigState::Kind::Active:
      return "Active";
    case UniversalPrivacyConfigState::Kind::Expired:
      return "Expired";
  }
  return "None";
}

bool same_configuration(const UniversalPrivacyConfigState& a, const UniversalPrivacyConfigState& b) {
  using K = UniversalPrivacyConfigState::Kind;
  auto carries = [](K k) { return k == K::Active || k == K::Expired; };
  if (carries(a.kind) && carries(b.kind)) return a.config == b.config;
  return a.kind == b.kind;
}

void configure_universal_privacy(std::optional<UniversalPrivacyConfig> config) {
  if (config) {
    store(StoredPolicy::configured(std::move(*config)));
  } else {
    store(StoredPolicy::cleared());
  }
}

void store(StoredPolicy policy) {
  Cell& c = cell();
  StoredPolicy previous;
  {
    std::unique_lock lock(c.lock);
    previous = std::exchange(c.value, std::move(policy));
  }
  // `previous` (and its secret) is released here, outside the lock.
}

UniversalPrivacyConfigState universal_privacy_config_state(const common::Clock& clock) {
  // Copy out first: the clock and the environment are read without the lock.
  StoredPolicy stored = copy_stored();
  switch (stored.kind) {
    case StoredPolicy::Kind::Cleared:
      return UniversalPrivacyConfigState::cleared();
    case StoredPolicy::Kind::Configured: {
      UniversalPrivacyConfig c = std::move(*stored.config);
      if (c.expires_at && common::unix_seconds(clock) >= *c.expires_at) {
        return UniversalPrivacyConfigState::expired(std::move(c));
      }
      return UniversalPrivacyConfigState::active(std::move(c));
    }
    case StoredPolicy::Kind::Unset:
      break;
  }
  return from_environment();
}

std::optional<std::string> universal_privacy_organization_id() {
  auto s = universal_privacy_config_state();
  if (s.config) return s.config->organization_id;
  return std::nullopt;
}

std::optional<std::string> non_empty_env(const std::string& name) {
  return trimmed_non_blank(common::env::get_utf8(name));
}

std::optional<std::string> trimmed_non_blank(std::optional<std::string> value) {
  if (!value) return std::nullopt;
  std::string trimmed(common::trim(*value));
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

void reset_for_testing() { store(StoredPolicy::unset()); }

}  // namespace orvik_runtime::privacy_egress
