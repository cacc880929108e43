// The process-wide privacy configuration: which policy, signing secret,
// organisation and privacy session the generation requests that leave the
// machine are filtered and signed under.
//
// Promises:
// - One stored value for the process (`Unset` until the first privacy session
//   is applied, then `Cleared` or `Configured`; never `Unset` again), behind a
//   reader-writer lock that is held only to copy or replace the value.
// - Every reader gets a snapshot: its own copy, unaffected by later stores.
// - A stored configuration reads as `Expired` from the second equal to its
//   `expires_at` on (now >= expires_at); expiry is never stored.
// - While nothing was ever stored, ORVIK_PRIVACY_RECEIPT_SECRET and
//   ORVIK_PRIVACY_ORGANIZATION_ID (trimmed, non-blank) give an `Active` local
//   default, read anew on every such call (the secret as the worker captured
//   it at start-up: common::env::worker_secret).
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "common/time.h"
#include "privacy/universal_generation/config.h"

namespace orvik_runtime::privacy_egress {

using privacy::universal_generation::UniversalPrivacyConfig;

inline constexpr const char* kReceiptSecretVar = "ORVIK_PRIVACY_RECEIPT_SECRET";
inline constexpr const char* kOrganizationIdVar = "ORVIK_PRIVACY_ORGANIZATION_ID";
inline constexpr const char* kLocalDefaultPolicyVersion = "local-default-v1";

// What the process has stored.
struct StoredPolicy {
  enum class Kind { Unset, Cleared, Configured };
  Kind kind = Kind::Unset;
  std::optional<UniversalPrivacyConfig> config;  // only for Configured

  static StoredPolicy unset() { return {}; }
  static StoredPolicy cleared() { return {Kind::Cleared, std::nullopt}; }
  static StoredPolicy configured(UniversalPrivacyConfig c) { return {Kind::Configured, std::move(c)}; }
};

// The snapshot a reader takes.
struct UniversalPrivacyConfigState {
  enum class Kind { None, Cleared, Active, Expired };
  Kind kind = Kind::None;
  std::optional<UniversalPrivacyConfig> config;  // only for Active and Expired

  static UniversalPrivacyConfigState none() { return {}; }
  static UniversalPrivacyConfigState cleared() { return {Kind::Cleared, std::nullopt}; }
  static UniversalPrivacyConfigState active(UniversalPrivacyConfig c) { return {Kind::Active, std::move(c)}; }
  static UniversalPrivacyConfigState expired(UniversalPrivacyConfig c) { return {Kind::Expired, std::move(c)}; }

  // Same kind and, for Active and Expired, equal configurations.
  bool operator==(const UniversalPrivacyConfigState&) const = default;
};

// "None", "Cleared", "Active" or "Expired".
const char* kind_name(UniversalPrivacyConfigState::Kind kind);

// True when the two snapshots name the same stored configuration: both none,
// both cleared, or both carrying equal configurations whether active or
// expired. Time passing turns Active into Expired without anyone storing
// anything; this comparison does not mistake that for a change.
bool same_configuration(const UniversalPrivacyConfigState& a, const UniversalPrivacyConfigState& b);

// Stores `Configured` with the configuration, or `Cleared` without one.
void configure_universal_privacy(std::optional<UniversalPrivacyConfig> config);
// Replaces the stored value.
void store(StoredPolicy policy);

// The current snapshot, read against `clock` (the real clock by default).
UniversalPrivacyConfigState universal_privacy_config_state(
    const common::Clock& clock = common::system_clock());

// The organisation of the current snapshot when it is Active or Expired.
std::optional<std::string> universal_privacy_organization_id();

// The variable's value trimmed of Unicode white space; nothing when it is not
// set, not valid UTF-8, or blank.
std::optional<std::string> non_empty_env(const std::string& name);
// The value trimmed of Unicode white space; nothing when absent or blank.
std::optional<std::string> trimmed_non_blank(std::optional<std::string> value);

// For tests only: puts the process back to `Unset`, as at start-up.
void reset_for_testing();

}  // namespace orvik_runtime::privacy_egress
