// The personal connector settings: the user's connected mail, calendar and
// analytics accounts as the desktop application records them in
// `personal-connectors.json`. Read-only here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json_reader.h"
#include "common/result.h"

namespace orvik_runtime::personal_connectors::config {

enum class ConnectorProvider { Google, Microsoft, ImapSmtp, Caldav };
enum class ConnectorTemplate { NaverMail, DaumMail, Custom };
enum class ConnectorCapability { Mail, Calendar, Analytics };
enum class ConnectorStatus { Connected, Expired, Error };

// The JSON texts of each enumeration, in declared order.
std::string_view to_string(ConnectorProvider v);
std::string_view to_string(ConnectorTemplate v);
std::string_view to_string(ConnectorCapability v);
std::string_view to_string(ConnectorStatus v);

struct ConnectedService {
  std::string id;
  ConnectorProvider provider = ConnectorProvider::Google;
  std::optional<ConnectorTemplate> template_;  // "template"
  std::vector<ConnectorCapability> capabilities;
  std::optional<std::string> account_email;
  std::optional<std::string> display_name;
  ConnectorStatus status = ConnectorStatus::Connected;
  uint32_t revision = 0;
  std::string created_at;
  std::string updated_at;
};

struct CalendarPreference {
  std::string connected_service_id;
  std::string default_calendar_id;
};

struct PersonalConnectorsConfig {
  uint32_t version = 1;
  std::vector<ConnectedService> services;
  std::optional<std::string> active_mail_service_id;
  std::optional<std::string> active_calendar_service_id;
  std::optional<CalendarPreference> calendar_preference;
};

// True when `provider` can offer `capability`.
bool provides(ConnectorProvider provider, ConnectorCapability capability);

// Reads the file's JSON (camelCase keys, unknown keys ignored, a key twice
// or an unknown enumerated value is an error). "version" is kept as read.
common::json_reader::Read<PersonalConnectorsConfig> parse_config(std::string_view text);

// The first broken rule's text, or success.
Result<void> validate_config(const PersonalConnectorsConfig& config);
Result<void> validate_active_service(const std::optional<std::string>& id,
                                     const std::vector<ConnectedService>& services,
                                     ConnectorCapability capability);

}  // namespace orvik_runtime::personal_connectors::config
