// Privacy policy vocabulary shared by detection and pseudonymisation.
//
// A `PrivacyPolicy` says which detection rules run, which of them redact
// instead of tokenize, which pattern rules the organisation adds and whether
// media may leave the machine. Every detector fills a `DetectionRule` and
// appends `DetectorResult` records; `EntityType` labels are the upper-case
// texts that stand inside placeholders and redaction marks.
//
// The compact JSON form (`to_json`) is hashed into cache keys and
// conversation fingerprints, so it is byte-for-byte stable: keys in declared
// order, sets and maps in ascending byte order, no whitespace.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/result.h"

namespace orvik_runtime::privacy {

// Numeric order matters: ranking puts Redact above Tokenize.
enum class ReplacementAction : std::uint8_t { Tokenize = 0, Redact = 1 };

// "tokenize" or "redact".
std::string_view action_text(ReplacementAction action);

enum class RuleSource : std::uint8_t { Builtin = 0, Organization = 1 };

struct PrivacyMediaPolicy {
  bool allow_vision = false;  // JSON "allowVision"
  bool allow_audio = false;   // JSON "allowAudio"
  bool operator==(const PrivacyMediaPolicy&) const = default;
};

// One pattern rule of the organisation's policy.
struct OrgRule {
  std::string id;
  std::string pattern;  // pattern dialect; compiled as given
  std::uint16_t priority = 0;
  std::uint64_t max_match_length = 0;  // bytes
  bool reversible = false;             // true: tokenized by default
  bool operator==(const OrgRule&) const = default;
};

struct PrivacyPolicy {
  std::string version;
  // Empty means the default rule set, not "no rules".
  std::set<std::string, std::less<>> enabled_rules;
  std::map<std::string, ReplacementAction, std::less<>> rule_actions;
  std::vector<OrgRule> org_rules;  // policy order
  PrivacyMediaPolicy media;

  // With `enabled_rules` non-empty: exact membership. With it empty: false
  // for the twenty-two default-off built-in identifiers, true otherwise
  // (organisation rules run under an empty set).
  bool rule_enabled(std::string_view rule_id) const;

  // Compact JSON: "version", "enabled_rules", "rule_actions", "org_rules",
  // "media" in that order. Never fails. Bytes of a text that are not valid
  // UTF-8 are written as they are (the result is then not JSON), so that
  // two policies that differ anywhere never share a form.
  std::string to_json() const;

  bool operator==(const PrivacyPolicy&) const = default;
};

// Who produced a detection; every detector fills one per detection.
struct DetectionRule {
  std::string id;
  std::uint64_t max_match_length = 0;  // bytes
  std::uint16_t priority = 0;
  bool reversible = true;
  RuleSource source = RuleSource::Builtin;
  std::uint8_t confidence = 0;  // percent
  bool operator==(const DetectionRule&) const = default;
};

enum class EntityType : std::uint8_t {
  Email = 0,
  Phone,
  Secret,
  CreditCard,
  KrRrn,
  KrFrn,
  KrBrn,
  KrPassport,
  KrDriverLicense,
  KrBankAccount,
  KrPccc,
  KrCorporateRegistration,
  LocalUsername,
  OrgRule,
  Url,
  IpAddress,
  KrVehiclePlate,
  BloodType,
  Height,
  Weight,
  Age,
  DateOfBirth,
  MilitaryUnit,
  PostalCode,
  Position,
  Religion,
  Nationality,
  Education,
  Major,
  OrgName,
  UsernameHandle,
  Address,
  Location,
  Person,
};
inline constexpr std::size_t kEntityTypeCount = 34;

// Upper-case label, e.g. "EMAIL", "KR_CORPORATE_REGISTRATION".
std::string_view entity_label(EntityType type);
// Inverse of `entity_label` (exact, case-sensitive).
std::optional<EntityType> entity_from_label(std::string_view label);

// One detection. [start, end) is a half-open byte range on UTF-8 character
// boundaries of the text that was searched.
struct DetectorResult {
  DetectionRule rule;
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  ReplacementAction action = ReplacementAction::Tokenize;
  EntityType entity = EntityType::Email;
  bool operator==(const DetectorResult&) const = default;
};

// The error of detection and of the request-body filter.
struct PrivacyPolicyError {
  std::string rule_id;
  std::string message;

  // rule_id "__provider_shape__.{shape}".
  static PrivacyPolicyError unsupported_provider_shape(std::string_view shape,
                                                       std::string message);
  // "{rule_id}: {message}" for logs and wrapped errors.
  std::string text() const;
  bool operator==(const PrivacyPolicyError&) const = default;
};

// Built-in rules and groups.
struct BuiltinGroup {
  std::string_view name;
  std::span<const std::string_view> rule_ids;  // table order
  bool default_on;  // every rule of a group shares the default
};

// The fifteen groups, in table order (34 rules, each in exactly one group).
std::span<const BuiltinGroup> builtin_groups();
// The 34 built-in identifiers in table order.
std::span<const std::string_view> builtin_rule_ids();
bool is_builtin_rule(std::string_view rule_id);

// Group of a built-in rule; "custom" for any other identifier.
std::string_view group_for_rule(std::string_view rule_id);
// Rule identifiers of a group in table order, or
// "unsupported local privacy built-in group: {name}".
Result<std::vector<std::string>> rule_ids_for_group(std::string_view group);

// Shared descriptors (priority 500, reversible, Builtin).
DetectionRule kr_age_rule();           // "builtin.kr_age", 20 bytes, 75
DetectionRule kr_org_name_rule();      // "builtin.kr_org_name", 64, 65
DetectionRule kr_place_suffix_rule();  // "builtin.kr_place_suffix", 48, 55

// Readers for the backend's policy. Errors are texts naming the fault.
// A JSON string "tokenize" or "redact".
Result<ReplacementAction> action_from_json(const nlohmann::json& value);
// An object of text -> action; std::map keeps ascending byte order.
Result<std::map<std::string, ReplacementAction, std::less<>>> action_map_from_json(
    const nlohmann::json& value);
// Null -> nullopt; an object needs boolean "allowVision" and "allowAudio".
// A parsed value cannot show repeated keys; use the text form for that.
Result<std::optional<PrivacyMediaPolicy>> media_policy_from_json(const nlohmann::json& value);
// Same from JSON text, rejecting a repeated "allowVision"/"allowAudio" key.
Result<std::optional<PrivacyMediaPolicy>> media_policy_from_json_text(std::string_view json);

}  // namespace orvik_runtime::privacy
