// orvik-seed-workspace: prepares what a desktop installation would have left
// behind, for the end-to-end tests and the demo. Its options are listed in
// kUsage, which `--help` prints. The configuration folder and the machine
// secret come from ORVIK_CONFIG_DIR and ORVIK_MACHINE_SECRET, exactly as the
// worker reads them.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "auth/mod.h"
#include "auth/secret_store.h"
#include "auth/service.h"
#include "common/random.h"
#include "common/time.h"
#include "config/config_dir.h"
#include "llm/global_settings.h"
#include "sessions/session_core.h"
#include "sessions/store.h"

namespace {

namespace common = orvik_runtime::common;
namespace sessions = orvik_runtime::sessions;

constexpr const char* kUsage =
    R"(Usage: orvik-seed-workspace [options]
Prepares what the desktop application leaves behind, for the worker to use.

  --root <folder>               a workspace whose store gets due schedules
  --schedules <n>               how many schedules (default 1), next runs one
                                minute apart, all in the past, the oldest first
  --prompt <text>               their prompt (" #<i>" is appended when n > 1;
                                default "Summarise what changed in the
                                workspace today.")
  --cron <expression>           their cron expression: six fields, seconds
                                first, or seven with a year (default
                                "0 0 * * * *", hourly)
  --timezone <IANA name>        the time zone of the expression (default UTC)
  --model <name>                their model (default: the settings file's)
  --skill <name>                their skill
  --backend <url>               writes the model settings file, pointing at it
  --sign-in <access> <refresh>  stores sign-in tokens in secrets.sqlite
  --service-credential <key id> <secret>
                                stores a service credential in secrets.sqlite
  --help                        prints this text

The folder of secrets.sqlite and of the settings file is ORVIK_CONFIG_DIR;
the secrets are sealed with ORVIK_MACHINE_SECRET, as the worker reads them.
)";

struct Options {
  std::optional<std::string> root;
  int schedules = 1;
  std::string prompt = "Summarise what changed in the workspace today.";
  std::string cron = "0 0 * * * *";
  std::string timezone = "UTC";
  std::optional<std::string> skill;
  std::string model;
  std::optional<std::string> backend;
  std::optional<std::pair<std::string, std::string>> tokens;
  std::optional<std::pair<std::string, std::string>> service_credential;
};

int usage(const char* why) {
  std::fprintf(stderr, "orvik-seed-workspace: %s\n", why);
  return 2;
}

int seed_schedules(const Options& o) {
  auto db = sessions::open_session_db(*o.root);
  if (!db) return usage(db.error().c_str());
  auto anchor = sessions::create_session_with_kind(*db, "Schedules", sessions::kSessionKindScheduleAnchor);
  if (!anchor) return usage(anchor.error().c_str());
  const auto now = std::chrono::floor<std::chrono::seconds>(common::system_clock().now());
  auto insert = db->prepare(
      "INSERT INTO schedule_definitions (id, session_id, name, goal, model, prompt, skill_name, "
      "cron_expr, timezone, enabled, next_run_at, created_at, updated_at) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?11, 1, ?9, ?10, ?10)");
  if (!insert) return usage(insert.error().c_str());
  for (int i = 0; i < o.schedules; ++i) {
    const std::string prompt = o.schedules > 1 ? o.prompt + " #" + std::to_string(i + 1) : o.prompt;
    const auto next = now - std::chrono::minutes(o.schedules - i);
    insert->reset();
    auto bound = insert->bind_all(common::new_uuid_v4(), anchor->id,
                                  "Daily digest " + std::to_string(i + 1), prompt, o.model, prompt,
                                  o.skill, o.cron, common::format_utc_seconds(next),
                                  common::format_utc_seconds(now - std::chrono::hours(1)), o.timezone);
    if (!bound) return usage(bound.error().c_str());
    if (auto r = insert->run(); !r) return usage(r.error().c_str());
  }
  return 0;
}

int write_settings(const std::string& backend) {
  auto dir = orvik_runtime::config::get_config_dir();
  if (!dir) return usage("no configuration folder");
  auto settings = orvik_runtime::llm::default_global_llm_settings();
  settings.models_initialized = true;
  settings.llm.kind = "orvik";
  settings.llm.model = "orvik-chat-mini";
  settings.llm.base_url = backend;
  std::ofstream out(*dir / std::string(orvik_runtime::llm::kGlobalLlmSettingsFile));
  out << orvik_runtime::llm::to_pretty_json(settings);
  return out ? 0 : usage("cannot write the model settings file");
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::vector<std::string> a(argv + 1, argv + argc);
  for (size_t i = 0; i < a.size(); ++i) {
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= a.size()) return std::nullopt;
      (void)name;
      return a[++i];
    };
    if (a[i] == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a[i] == "--root") {
      o.root = value("--root");
    } else if (a[i] == "--schedules") {
      auto v = value("--schedules");
      if (!v) return usage("--schedules needs a number");
      o.schedules = std::stoi(*v);
    } else if (a[i] == "--prompt") {
      if (auto v = value("--prompt")) o.prompt = *v;
    } else if (a[i] == "--cron") {
      if (auto v = value("--cron")) o.cron = *v;
    } else if (a[i] == "--timezone") {
      if (auto v = value("--timezone")) o.timezone = *v;
    } else if (a[i] == "--skill") {
      o.skill = value("--skill");
    } else if (a[i] == "--model") {
      if (auto v = value("--model")) o.model = *v;
    } else if (a[i] == "--backend") {
      o.backend = value("--backend");
    } else if (a[i] == "--sign-in") {
      if (i + 2 >= a.size()) return usage("--sign-in needs an access and a refresh token");
      o.tokens = std::make_pair(a[i + 1], a[i + 2]);
      i += 2;
    } else if (a[i] == "--service-credential") {
      if (i + 2 >= a.size()) return usage("--service-credential needs a key id and a secret");
      o.service_credential = std::make_pair(a[i + 1], a[i + 2]);
      i += 2;
    } else {
      return usage(("unknown argument " + a[i]).c_str());
    }
  }
  if (o.root) {
    if (int rc = seed_schedules(o); rc != 0) return rc;
  }
  if (o.backend) {
    if (int rc = write_settings(*o.backend); rc != 0) return rc;
  }
  if (o.tokens) {
    orvik_runtime::auth::AuthTokens tokens{o.tokens->first, o.tokens->second, "demo@example.com"};
    if (auto r = orvik_runtime::auth::save_tokens(tokens); !r) return usage(r.error().c_str());
  }
  if (o.service_credential) {
    // The record another program of the installation provisions.
    nlohmann::ordered_json credential;
    credential["key_id"] = o.service_credential->first;
    credential["secret"] = o.service_credential->second;
    auto r = orvik_runtime::auth::secret_store::save_secret(orvik_runtime::auth::kServiceCredentialKey,
                                                            credential.dump());
    if (!r) return usage(r.error().c_str());
  }
  return 0;
}
