// The block of Markdown that a skill gives the model before a run's goal:
// heading, folder, how to run scripts, which keys and accounts its scripts
// can use, then the SKILL.md body.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "skills/catalog.h"

namespace orvik_runtime::skills {

enum class SecretState { Available, Missing, NotGranted };
enum class ConnectorState { Connected, NotConnected, NotGranted };

struct SecretReadiness {
  std::string name;
  bool optional = false;
  SecretState state = SecretState::Missing;
};

struct ConnectorReadiness {
  std::string id;
  std::string env_var;
  ConnectorState state = ConnectorState::NotConnected;
};

inline constexpr std::string_view kGoogleAnalyticsConnector = "google.analytics";
inline constexpr std::string_view kGoogleAnalyticsEnvVar = "GOOGLE_OAUTH_ACCESS_TOKEN";

std::vector<SecretReadiness> secret_statuses(const std::vector<SkillSecretDecl>& secrets,
                                             const std::set<std::string>& granted);
std::vector<ConnectorReadiness> connector_statuses(const std::vector<std::string>& connectors,
                                                   const std::set<std::string>& granted);

namespace credential_notes {
// "\n> **{label}**: `a`, `b` {closing}\n", or "" for an empty list.
std::string line(std::string_view label, const std::vector<std::string>& items, std::string_view closing);
// Never fails; empty when the skill declares neither secrets nor connectors.
std::string build(const SkillManifest& manifest);
}  // namespace credential_notes

Result<std::string> build_skill_instruction(std::string_view name);

}  // namespace orvik_runtime::skills
