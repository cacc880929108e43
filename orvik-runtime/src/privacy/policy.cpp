/*
 * Holds the fixed table of built-in detection rules, grouped under a per-group default, and the
 * label table for entity types, and answers lookups over both. It also writes a policy's compact
 * JSON form and reads replacement actions and media settings from the backend's JSON. Rule lookups
 * scan `kGroups` linearly, so a rule's group, its default and whether it is built-in all come from
 * one table. `rule_enabled` falls back to that default only when the policy lists no rules. The
 * readers return `fail` texts naming the fault rather than throwing on wrong types.
 */
#include "privacy/policy.h"

#include <algorithm>


#include <nlohmann/json.hpp>

namespace orvik_runtime::privacy {
namespace {

using namespace std::string_view_literals;

// Each group's identifiers live in a static array, so `BuiltinGroup::rule_ids` can be a span that
// stays valid for the whole program.
constexpr std::array kEmail{"builtin.email"sv};
constexpr std::array kPhone{"builtin.phone"sv};
constexpr std::array kCredentials{"builtin.secret"sv};
constexpr std::array kPayment{"builtin.credit_card"sv};
constexpr std::array kKoreanId{"builtin.kr_rrn"sv,
                               "builtin.kr_frn"sv,
                               "builtin.kr_passport"sv,
                               "builtin.kr_driver_license"sv,
                               "builtin.kr_bank_account"sv,
                               "builtin.kr_pccc"sv,
                               "builtin.kr_corporate_registration"sv};
constexpr std::array kBusinessId{"builtin.kr_brn"sv};
constexpr std::array kLocalPath{"builtin.local_username"sv};
constexpr std::array kNetwork{"builtin.url"sv, "builtin.ip_address"sv};
constexpr std::array kKrExtra{"builtin.kr_vehicle_plate"sv, "builtin.kr_postal_code"sv,
                              "builtin.date_of_birth"sv};
constexpr std::array kPersonal{"builtin.kr_age"sv,     "builtin.kr_height"sv,
                               "builtin.kr_weight"sv,  "builtin.blood_type"sv,
                               "builtin.religion"sv,   "builtin.nationality"sv};
constexpr std::array kAffiliation{"builtin.kr_education"sv, "builtin.kr_major"sv,
                                  "builtin.kr_org_name"sv, "builtin.username_handle"sv,
                                  "builtin.kr_military_unit"sv};
constexpr std::array kAffiliationAggressive{"builtin.kr_position"sv};
constexpr std::array kPersonName{"builtin.kr_person"sv, "builtin.kr_person_ml"sv};
constexpr std::array kKrAddress{"builtin.kr_address"sv};
constexpr std::array kKrPlaces{"builtin.kr_place_suffix"sv};

// Table order fixes the order of `builtin_groups` and `builtin_rule_ids`. The first six groups
// (twelve rules) are on by default, and the other nine (twenty-two rules) run only when a policy
// names them. No identifier appears in two arrays, so the first match `group_of` finds is the only
// one.
const std::array<BuiltinGroup, 15> kGroups{{
    {"email", kEmail, true},
    {"phone", kPhone, true},
    {"credentials", kCredentials, true},
    {"payment", kPayment, true},
    {"korean_id", kKoreanId, true},
    {"business_id", kBusinessId, true},
    {"local_path", kLocalPath, false},
    {"network_identifiers", kNetwork, false},
    {"kr_identifiers_extra", kKrExtra, false},
    {"personal_attributes", kPersonal, false},
    {"affiliation", kAffiliation, false},
    {"affiliation_aggressive", kAffiliationAggressive, false},
    {"person_name", kPersonName, false},
    {"kr_address", kKrAddress, false},
    {"kr_places", kKrPlaces, false},
}};

// Concatenates every group's identifiers in table order, 34 entries, built once on first call; a
// function-local static is initialised only once, even with concurrent callers.
const std::vector<std::string_view>& all_rule_ids() {
  static const std::vector<std::string_view> ids = [] {
    std::vector<std::string_view> v;
    for (const auto& g : kGroups) v.insert(v.end(), g.rule_ids.begin(), g.rule_ids.end());
    return v;
  }();
  return ids;
}

// Linear scan over all groups. It returns a pointer into the static table, or null for an
// identifier no group lists, such as an organisation rule id.
const BuiltinGroup* group_of(std::string_view rule_id) {
  for (const auto& g : kGroups)
    if (std::find(g.rule_ids.begin(), g.rule_ids.end(), rule_id) != g.rule_ids.end()) return &g;
  return nullptr;
}

// Indexed by the numeric value of `EntityType`, so the order must follow the enum's declaration
// order exactly. More labels than `kEntityTypeCount` fail to compile, while fewer would leave
// trailing empty labels.
constexpr std::array<std::string_view, kEntityTypeCount> kLabels{
    "EMAIL",         "PHONE",         "SECRET",         "CREDIT_CARD",
    "KR_RRN",        "KR_FRN",        "KR_BRN",         "KR_PASSPORT",
    "KR_DRIVER_LICENSE", "KR_BANK_ACCOUNT", "KR_PCCC", "KR_CORPORATE_REGISTRATION",
    "LOCAL_USERNAME", "ORG_RULE",     "URL",            "IP_ADDRESS",
    "KR_VEHICLE_PLATE", "BLOOD_TYPE", "HEIGHT",         "WEIGHT",
    "AGE",           "DATE_OF_BIRTH", "MILITARY_UNIT",  "POSTAL_CODE",
    "POSITION",      "RELIGION",      "NATIONALITY",    "EDUCATION",
    "MAJOR",         "ORG_NAME",      "USERNAME_HANDLE", "ADDRESS",
    "LOCATION",      "PERSON"};

// Standard JSON string escaping (the quote, the backslash and the control
// characters; every other byte as it is). Bytes that are not valid UTF-8 are
// copied unchanged too: JSON cannot hold them, but the form is hashed into
// cache keys and conversation fingerprints, which must tell apart any two
// texts. Such a byte is never a quote or a backslash (both are ASCII), so
// the writing stays one-to-one.
void append_json_string(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[static_cast<unsigned char>(c) >> 4];
          out += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// The aggregate follows `DetectionRule`'s field order: id, max_match_length, priority 500,
// reversible true, Builtin source, then confidence.
DetectionRule shared_rule(std::string_view id, std::uint64_t max_len, std::uint8_t confidence) {
  return DetectionRule{std::string(id), max_len, 500, true, RuleSource::Builtin, confidence};
}

}  // namespace

std::string_view action_text(ReplacementAction action) {
  // Any value other than Redact reads as "tokenize".
  return action == ReplacementAction::Redact ? "redact" : "tokenize";
}

std::string_view entity_label(EntityType type) {
  // A value outside the enum's range, cast from a wider number, gives "UNKNOWN" instead of reading
  // past the table.
  auto i = static_cast<std::size_t>(type);
  return i < kLabels.size() ? kLabels[i] : std::string_view("UNKNOWN");
}

std::optional<EntityType> entity_from_label(std::string_view label) {
  // Linear, case-sensitive search. The index converts back to the enum because the label table
  // follows enum order, so "email" gives nullopt.
  for (std::size_t i = 0; i < kLabels.size(); ++i)
    if (kLabels[i] == label) return static_cast<EntityType>(i);
  return std::nullopt;
}

bool PrivacyPolicy::rule_enabled(std::string_view rule_id) const {
  // A non-empty set is the whole allow-list: a built-in rule left out is off even when its group
  // defaults on, and an organisation rule must be listed to run.
  if (!enabled_rules.empty()) return enabled_rules.find(rule_id) != enabled_rules.end();
  const BuiltinGroup* g = group_of(rule_id);
  // With an empty set, identifiers outside the table (organisation rules) run, and built-ins
  // follow their group's default: builtin.email is on and builtin.url is off.
  return g == nullptr || g->default_on;
}

std::string PrivacyPolicy::to_json() const {
  std::string out;
  // Only a size hint; the string grows as needed.
  out.reserve(128 + version.size());
  out += "{\"version\":";
  append_json_string(out, version);
  out += ",\"enabled_rules\":[";
  bool first = true;
  // The set and the map iterate in ascending key order, so equal policies give the same bytes
  // whatever order their rules were added in.
  for (const auto& id : enabled_rules) {
    if (!first) out += ',';
    first = false;
    append_json_string(out, id);
  }
  out += "],\"rule_actions\":{";
  first = true;
  for (const auto& [id, action] : rule_actions) {
    if (!first) out += ',';
    first = false;
    append_json_string(out, id);
    out += ':';
    append_json_string(out, action_text(action));
  }
  out += "},\"org_rules\":[";
  first = true;
  // Organisation rules keep their vector order, so the same rules in a different order give a
  // different form.
  for (const auto& r : org_rules) {
    if (!first) out += ',';
    first = false;
    out += "{\"id\":";
    append_json_string(out, r.id);
    out += ",\"pattern\":";
    append_json_string(out, r.pattern);
    // Numbers are written unquoted in decimal; the uint16_t priority widens to int for
    // `std::to_string`.
    out += ",\"priority\":" + std::to_string(r.priority);
    out += ",\"max_match_length\":" + std::to_string(r.max_match_length);
    out += ",\"reversible\":";
    out += r.reversible ? "true" : "false";
    out += '}';
  }
  // The media keys are camelCase, unlike the snake_case keys before them.
  out += "],\"media\":{\"allowVision\":";
  out += media.allow_vision ? "true" : "false";
  out += ",\"allowAudio\":";
  out += media.allow_audio ? "true" : "false";
  out += "}}";
  return out;
}

PrivacyPolicyError PrivacyPolicyError::unsupported_provider_shape(std::string_view shape,
                                                                  std::string message) {
  // Shape errors share the rule-id field, marked by the prefix; shape "stream" gives rule_id
  // "__provider_shape__.stream".
  return PrivacyPolicyError{"__provider_shape__." + std::string(shape), std::move(message)};
}

std::string PrivacyPolicyError::text() const { return rule_id + ": " + message; }

std::span<const BuiltinGroup> builtin_groups() { return kGroups; }

// The span views the static vector from `all_rule_ids`, so it stays valid for the program's
// lifetime.
std::span<const std::string_view> builtin_rule_ids() { return all_rule_ids(); }

bool is_builtin_rule(std::string_view rule_id) { return group_of(rule_id) != nullptr; }

std::string_view group_for_rule(std::string_view rule_id) {
  const BuiltinGroup* g = group_of(rule_id);
  return g ? g->name : std::string_view("custom");
}

// Copies the identifiers into owned strings. The group name must match exactly, so "Email" fails.
Result<std::vector<std::string>> rule_ids_for_group(std::string_view group) {
  for (const auto& g : kGroups)
    if (g.name == group) return std::vector<std::string>(g.rule_ids.begin(), g.rule_ids.end());
  return fail("unsupported local privacy built-in group: " + std::string(group));
}

DetectionRule kr_age_rule() { return shared_rule("builtin.kr_age", 20, 75); }
DetectionRule kr_org_name_rule() { return shared_rule("builtin.kr_org_name", 64, 65); }
DetectionRule kr_place_suffix_rule() { return shared_rule("builtin.kr_place_suffix", 48, 55); }

Result<ReplacementAction> action_from_json(const nlohmann::json& value) {
  // The value is dumped compactly, with invalid UTF-8 replaced rather than thrown on, so building
  // the message cannot itself fail; 1 gives "invalid replacement action 1: …".
  if (!value.is_string())
    return fail("invalid replacement action " + value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ": expected \"tokenize\" or \"redact\"");
  const auto& s = value.get_ref<const std::string&>();
  // Exact, case-sensitive match: "Redact" is rejected as unknown.
  if (s == "tokenize") return ReplacementAction::Tokenize;
  if (s == "redact") return ReplacementAction::Redact;
  return fail("unknown replacement action " + value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ": expected \"tokenize\" or \"redact\"");
}

Result<std::map<std::string, ReplacementAction, std::less<>>> action_map_from_json(
    const nlohmann::json& value) {
  if (!value.is_object()) return fail("invalid rule action map: expected a JSON object");
  std::map<std::string, ReplacementAction, std::less<>> out;
  // One bad action rejects the whole map, and an empty object gives an empty map. A parsed
  // nlohmann::json object already holds unique keys, so insert_or_assign only inserts here.
  for (const auto& [key, v] : value.items()) {
    auto a = action_from_json(v);
    if (!a) return fail("rule action for \"" + key + "\": " + a.error());
    out.insert_or_assign(key, *a);
  }
  return out;
}

Result<std::optional<PrivacyMediaPolicy>> media_policy_from_json(const nlohmann::json& value) {
  // JSON null means no media policy, which is distinct from a policy with both flags false.
  if (value.is_null()) return std::optional<PrivacyMediaPolicy>();
  if (!value.is_object()) return fail("invalid media policy: expected a JSON object");
  PrivacyMediaPolicy media;
  // Fields are checked in this order, so an object missing both reports allowVision. Keys other
  // than these two are ignored.
  for (auto [key, field] : {std::pair{"allowVision", &media.allow_vision},
                            std::pair{"allowAudio", &media.allow_audio}}) {
    auto it = value.find(key);
    if (it == value.end()) return fail(std::string("media policy: missing field `") + key + "`");
    if (!it->is_boolean())
      return fail(std::string("media policy: field `") + key + "` must be a boolean");
    *field = it->get<bool>();
  }
  return std::optional<PrivacyMediaPolicy>(media);
}

Result<std::optional<PrivacyMediaPolicy>> media_policy_from_json_text(std::string_view json) {
  // Count the top-level keys with a SAX pass: a parsed value keeps only the
  // last of repeated keys, which would hide a conflicting flag.
  struct KeyCounter : nlohmann::json_sax<nlohmann::json> {
    // `depth` counts open objects and arrays, and 1 means directly inside the top-level value.
    int depth = 0, vision = 0, audio = 0;
    bool null(){return true;} bool boolean(bool){return true;}
    bool number_integer(number_integer_t){return true;}
    bool number_unsigned(number_unsigned_t){return true;}
    bool number_float(number_float_t, const string_t&){return true;}
    bool string(string_t&){return true;} bool binary(binary_t&){return true;}
    bool start_object(std::size_t){++depth; return true;}
    bool end_object(){--depth; return true;}
    bool start_array(std::size_t){++depth; return true;}
    bool end_array(){--depth; return true;}
    // Only keys of the top-level object count; {"allowVision":true,"allowVision":false} ends with
    // vision at 2, and keys in nested objects are ignored.
    bool key(string_t& k){
      if (depth == 1) { if (k == "allowVision") ++vision; else if (k == "allowAudio") ++audio; }
      return true;
    }
    // Returning false stops the pass and makes sax_parse return false, which the caller turns into
    // an error.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&){return false;}
  } counter;
  if (!nlohmann::json::sax_parse(json, &counter))
    return fail("media policy: invalid JSON");
  if (counter.vision > 1) return fail("media policy: duplicate field `allowVision`");
  if (counter.audio > 1) return fail("media policy: duplicate field `allowAudio`");
  // The text is parsed into a value only after the duplicate check, since that parse keeps one of
  // the repeated keys. A non-object top level such as null or 5 passes the counter with zero
  // counts and is judged by media_policy_from_json.
  return media_policy_from_json(nlohmann::json::parse(json));
}

}  // namespace orvik_runtime::privacy
