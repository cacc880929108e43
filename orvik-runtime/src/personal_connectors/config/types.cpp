/*
 * Parses, names and validates the personal connector settings. Four string tables map each
 * enumeration to its JSON text by position and serve both the parser and to_string. read_service
 * reads one service record, and parse_config reads the whole document. validate_config then checks
 * the rules across services that the parser alone does not express.
 */
#include "personal_connectors/config/types.h"

#include <array>

#include "common/text.h"

namespace orvik_runtime::personal_connectors::config {
namespace {

namespace jr = common::json_reader;

// Each table's order must match its enum declaration, because to_string indexes by enum value and
// the capability reader casts the found index back to the enum.
const std::vector<std::string_view> kProviders = {"google", "microsoft", "imap_smtp", "caldav"};
const std::vector<std::string_view> kTemplates = {"naver_mail", "daum_mail", "custom"};
const std::vector<std::string_view> kCapabilities = {"mail", "calendar", "analytics"};
const std::vector<std::string_view> kStatuses = {"connected", "expired", "error"};

jr::Read<ConnectedService> read_service(const jr::Value& v) {
  ConnectedService s;
  auto r = jr::RecordReader(v, "struct ConnectedService")
               .required("id", jr::into(s.id))
               .required("provider", jr::into_enum(s.provider, kProviders))
               .optional("template", jr::into_enum(s.template_, kTemplates))
               .required("capabilities",
                         jr::into_list<ConnectorCapability>(s.capabilities,
                                                            [](const jr::Value& item) -> jr::Read<ConnectorCapability> {
                                                              // as_variant gives the item's position in
                                                              // kCapabilities; e.g. "calendar" gives 1, which is
                                                              // cast to ConnectorCapability::Calendar.
                                                              auto i = item.as_variant(kCapabilities);
                                                              if (!i) return std::unexpected(i.error());
                                                              return static_cast<ConnectorCapability>(*i);
                                                            }))
               .optional("accountEmail", jr::into(s.account_email))
               .optional("displayName", jr::into(s.display_name))
               .required("status", jr::into_enum(s.status, kStatuses))
               .required("revision", jr::into(s.revision))
               .required("createdAt", jr::into(s.created_at))
               .required("updatedAt", jr::into(s.updated_at))
               .read();
  if (!r) return std::unexpected(r.error());
  return s;
}

}  // namespace

// Indexes by the enum's underlying value; e.g. ConnectorProvider::ImapSmtp is 2, which gives
// "imap_smtp".
std::string_view to_string(ConnectorProvider v) { return kProviders[static_cast<size_t>(v)]; }
std::string_view to_string(ConnectorTemplate v) { return kTemplates[static_cast<size_t>(v)]; }
std::string_view to_string(ConnectorCapability v) { return kCapabilities[static_cast<size_t>(v)]; }
std::string_view to_string(ConnectorStatus v) { return kStatuses[static_cast<size_t>(v)]; }

// Google offers all three capabilities, Microsoft offers mail and calendar, IMAP/SMTP offers only
// mail and CalDAV only calendar; e.g. Microsoft with Analytics returns false.
bool provides(ConnectorProvider provider, ConnectorCapability capability) {
  switch (provider) {
    case ConnectorProvider::Google: return true;
    case ConnectorProvider::Microsoft: return capability != ConnectorCapability::Analytics;
    case ConnectorProvider::ImapSmtp: return capability == ConnectorCapability::Mail;
    case ConnectorProvider::Caldav: return capability == ConnectorCapability::Calendar;
  }
  // Reached only for a value outside the declared enumerators.
  return false;
}

jr::Read<PersonalConnectorsConfig> parse_config(std::string_view text) {
  auto doc = jr::Document::parse(text);
  if (!doc) return std::unexpected(doc.error());
  PersonalConnectorsConfig c;
  auto r = jr::RecordReader(doc->root(), "struct PersonalConnectorsConfig")
               .required("version", jr::into(c.version))
               .required("services", jr::into_list<ConnectedService>(c.services, read_service))
               .optional("activeMailServiceId", jr::into(c.active_mail_service_id))
               .optional("activeCalendarServiceId", jr::into(c.active_calendar_service_id))
               .optional("calendarPreference",
                         [&](const jr::Value& v) -> jr::Read<void> {
                           // The preference is read in place as a nested record and stored only
                           // after both ids are read, so a failed read leaves calendar_preference
                           // empty.
                           CalendarPreference p;
                           auto pr = jr::RecordReader(v, "struct CalendarPreference")
                                         .required("connectedServiceId", jr::into(p.connected_service_id))
                                         .required("defaultCalendarId", jr::into(p.default_calendar_id))
                                         .read();
                           if (!pr) return pr;
                           c.calendar_preference = std::move(p);
                           return {};
                         })
               .read();
  if (!r) return std::unexpected(r.error());
  return c;
}

// An absent id passes. Otherwise the first service with that id decides, and the check fails when
// that service lacks the capability. When no service matches, it fails as missing.
Result<void> validate_active_service(const std::optional<std::string>& id,
                                     const std::vector<ConnectedService>& services,
                                     ConnectorCapability capability) {
  if (!id) return {};
  for (const auto& s : services) {
    if (s.id != *id) continue;
    for (auto c : s.capabilities) {
      if (c == capability) return {};
    }
    return fail("Active connector points to a service without the required capability");
  }
  return fail("Active connector points to a missing service");
}

Result<void> validate_config(const PersonalConnectorsConfig& config) {
  // Services are checked in file order and the first broken rule ends validation, so the message
  // names only that rule.
  for (size_t i = 0; i < config.services.size(); ++i) {
    const auto& s = config.services[i];
    if (common::is_blank(s.id)) return fail("Connected service id is required");
    // Each service is compared only with earlier ones, so a duplicate is reported at its second
    // occurrence.
    for (size_t j = 0; j < i; ++j) {
      if (config.services[j].id == s.id) return fail("Duplicate connected service id");
    }
    if (s.capabilities.empty()) return fail("Connected service must have at least one capability");
    for (size_t a = 0; a < s.capabilities.size(); ++a) {
      for (size_t b = 0; b < a; ++b) {
        if (s.capabilities[a] == s.capabilities[b]) return fail("Duplicate connected service capability");
      }
    }
    // e.g. an imap_smtp service that lists calendar fails with "This connector does not provide
    // calendar".
    for (auto c : s.capabilities) {
      if (!provides(s.provider, c)) return fail("This connector does not provide " + std::string(to_string(c)));
    }
  }
  // Counts holders of each capability across all services. Duplicates within one service were
  // already rejected, so the count is a number of services; e.g. two services that both list mail
  // fail with "Only one mail connector is allowed".
  for (auto capability : {ConnectorCapability::Mail, ConnectorCapability::Calendar, ConnectorCapability::Analytics}) {
    int holders = 0;
    for (const auto& s : config.services) {
      for (auto c : s.capabilities) holders += c == capability ? 1 : 0;
    }
    if (holders > 1) return fail("Only one " + std::string(to_string(capability)) + " connector is allowed");
  }
  // Active ids are checked only after the per-service rules, so they are matched against a list
  // whose ids are unique.
  if (auto r = validate_active_service(config.active_mail_service_id, config.services, ConnectorCapability::Mail);
      !r) {
    return r;
  }
  if (auto r = validate_active_service(config.active_calendar_service_id, config.services,
                                       ConnectorCapability::Calendar);
      !r) {
    return r;
  }
  if (config.calendar_preference) {
    // The preference's service id is a plain string that converts to an engaged optional, so the
    // existence and calendar-capability check always applies to it.
    if (auto r = validate_active_service(config.calendar_preference->connected_service_id, config.services,
                                         ConnectorCapability::Calendar);
        !r) {
      return r;
    }
    // Checked after the service id, so a preference that fails both checks reports the service
    // problem.
    if (common::is_blank(config.calendar_preference->default_calendar_id)) {
      return fail("Default calendar id is required");
    }
  }
  return {};
}

}  // namespace orvik_runtime::personal_connectors::config
