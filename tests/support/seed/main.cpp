// orvik-seed-workspace: prepares what a desktop installation would have left
// behind, for the end-to-end tests and the demo. Its options are listed in
// kUsage, which `--help` prints. The configuration folder and the machine
// secret come from ORVIK_CONFIG_DIR and ORVIK_MACHINE_SECRET, exactly as the
// worker reads them.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "auth/mod.h"
#include "auth/secret_store.h"
#include "auth/service.h"
#include "common/random.h"
#include "common/sqlite.h"
#include "common/text.h"
#include "common/time.h"
#include "config/config_dir.h"
#include "llm/global_settings.h"
#include "sessions/schedule_retry.h"
#include "sessions/session_core.h"
#include "sessions/store.h"
#include "web_api/request_address.h"

namespace {

namespace common = orvik_runtime::common;
namespace sessions = orvik_runtime::sessions;

constexpr const char* kUsage =
    R"(Usage: orvik-seed-workspace [options]
Prepares what the desktop application leaves behind, for the worker to use.

  --root <folder>               a workspace whose store gets due schedules
  --schedules <n>               how many schedules, 1 to 1000 (default 1), next
                                runs one minute apart, all in the past, the
                                oldest first
  --name <text>                 their name (" #<i>" is appended when n > 1;
                                default "Daily digest <i>")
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
                                (an http or https address)
  --sign-in <access> <refresh>  stores sign-in tokens in secrets.sqlite (each
                                one the worker can send: not empty or blank)
  --service-credential <key id> <secret>
                                stores a service credential in secrets.sqlite
  --help                        prints this text

The options from --schedules to --skill concern the schedules and need
--root. The expression and zone are checked as the worker reads them, with
its texts, before anything is written. Arguments that cannot be used (an
option given twice among them) are refused with exit status 2, a failure to
write with exit status 1.

The folder of secrets.sqlite and of the settings file is ORVIK_CONFIG_DIR;
the secrets are sealed with ORVIK_MACHINE_SECRET, as the worker reads them.
)";

// How many schedules one call may add.
constexpr int kMostSchedules = 1000;

struct Options {
  std::optional<std::string> root;
  int schedules = 1;
  std::optional<std::string> name;
  std::string prompt = "Summarise what changed in the workspace today.";
  std::string cron = "0 0 * * * *";
  std::string timezone = "UTC";
  std::optional<std::string> skill;
  std::string model;
  std::optional<std::string> backend;
  std::optional<std::pair<std::string, std::string>> tokens;
  std::optional<std::pair<std::string, std::string>> service_credential;
  // The first option given that only concerns the schedules (they need
  // --root).
  std::optional<std::string> schedule_option;
  bool help = false;
};

// Arguments that cannot be used: why, then the usage line; exit status 2.
// Nothing has been written when this is called.
int refuse(const std::string& why) {
  std::fprintf(stderr, "orvik-seed-workspace: %s\nUsage: orvik-seed-workspace [options]"
                       " (orvik-seed-workspace --help lists them)\n",
               why.c_str());
  return 2;
}

// A failure while writing: exit status 1.
int failed(const std::string& why) {
  std::fprintf(stderr, "orvik-seed-workspace: %s\n", why.c_str());
  return 1;
}

// A whole number of schedules from 1 to kMostSchedules, written in decimal
// digits only.
std::optional<int> schedule_count(const std::string& text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > kMostSchedules) {
    return std::nullopt;
  }
  return n;
}

// An address the worker can send its requests to, read as the worker reads
// every request's address.
bool usable_backend(const std::string& text) {
  return orvik_runtime::web_api::parse_request_address(text).has_value();
}

// Reads the arguments; a text for the first one that cannot be used.
std::variant<Options, std::string> read_arguments(const std::vector<std::string>& a) {
  Options o;
  if (a.empty()) return std::string("nothing to do: give --root, --backend, --sign-in or --service-credential");
  std::set<std::string> given;
  for (size_t i = 0; i < a.size(); ++i) {
    const std::string& option = a[i];
    // A second value would silently replace the first.
    if (option.starts_with("--") && !given.insert(option).second) return option + " is given twice";
    // The values that follow the option, when there are `n` of them.
    const auto values = [&](size_t n) -> bool {
      if (i + n >= a.size()) return false;
      i += n;
      return true;
    };
    const auto schedule_option = [&] {
      if (!o.schedule_option) o.schedule_option = option;
    };
    if (option == "--help") {
      o.help = true;
      return o;
    } else if (option == "--root") {
      if (!values(1)) return option + " needs a folder";
      if (auto root = sessions::check_workspace_root(a[i]); !root) return option + ": " + root.error();
      o.root = a[i];
    } else if (option == "--schedules") {
      if (!values(1)) return option + " needs a number";
      auto n = schedule_count(a[i]);
      if (!n) return option + " needs a whole number from 1 to " + std::to_string(kMostSchedules) + ", not \"" + a[i] + "\"";
      o.schedules = *n;
      schedule_option();
    } else if (option == "--name") {
      if (!values(1)) return option + " needs a value";
      // The name is how a person picks the schedule out of the list.
      if (common::is_blank(a[i])) return option + " needs a name, not a blank text";
      o.name = a[i];
      schedule_option();
    } else if (option == "--prompt" || option == "--cron" || option == "--timezone" || option == "--model" ||
               option == "--skill") {
      if (!values(1)) return option + " needs a value";
      if (option == "--prompt") o.prompt = a[i];
      if (option == "--cron") o.cron = a[i];
      if (option == "--timezone") o.timezone = a[i];
      if (option == "--model") o.model = a[i];
      if (option == "--skill") o.skill = a[i];
      schedule_option();
    } else if (option == "--backend") {
      if (!values(1)) return option + " needs an address";
      if (!usable_backend(a[i])) return option + " needs an http or https address, not \"" + a[i] + "\"";
      o.backend = a[i];
    } else if (option == "--sign-in") {
      if (!values(2)) return option + " needs an access and a refresh token";
      // Tokens the worker could not send would only fail its runs later.
      auto why = orvik_runtime::auth::unusable_token("the access token", a[i - 1]);
      if (!why) why = orvik_runtime::auth::unusable_token("the refresh token", a[i]);
      if (why) return option + ": " + *why;
      o.tokens = std::make_pair(a[i - 1], a[i]);
    } else if (option == "--service-credential") {
      if (!values(2)) return option + " needs a key id and a secret";
      o.service_credential = std::make_pair(a[i - 1], a[i]);
    } else {
      return "unknown argument " + option;
    }
  }
  if (o.schedule_option && !o.root) return *o.schedule_option + " needs --root, the workspace that gets the schedules";
  if (o.root) {
    // The expression and zone as the worker reads them after a run, with
    // its own texts, so that a schedule it could not move on is never added.
    const std::string now = common::now_utc_seconds();
    if (auto next = sessions::compute_next_run_at(o.cron, o.timezone, now); !next) return next.error();
  }
  return o;
}

int seed_schedules(const Options& o) {
  auto db = sessions::open_session_db(*o.root);
  if (!db) return failed(db.error());
  auto anchor = sessions::create_session_with_kind(*db, "Schedules", sessions::kSessionKindScheduleAnchor);
  if (!anchor) return failed(anchor.error());
  const auto now = std::chrono::floor<std::chrono::seconds>(common::system_clock().now());
  auto insert = db->prepare(
      "INSERT INTO schedule_definitions (id, session_id, name, goal, model, prompt, skill_name, "
      "cron_expr, timezone, enabled, next_run_at, created_at, updated_at) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?11, 1, ?9, ?10, ?10)");
  if (!insert) return failed(insert.error());
  // One transaction: a thousand schedules are one write, not a thousand.
  auto tx = common::sqlite::Transaction::begin(*db, common::sqlite::TransactionKind::Immediate);
  if (!tx) return failed(tx.error());
  for (int i = 0; i < o.schedules; ++i) {
    const std::string number = std::to_string(i + 1);
    const std::string prompt = o.schedules > 1 ? o.prompt + " #" + number : o.prompt;
    const std::string name = !o.name ? "Daily digest " + number : o.schedules > 1 ? *o.name + " #" + number : *o.name;
    const auto next = now - std::chrono::minutes(o.schedules - i);
    insert->reset();
    auto bound = insert->bind_all(common::new_uuid_v4(), anchor->id,
                                  name, prompt, o.model, prompt,
                                  o.skill, o.cron, common::format_utc_seconds(next),
                                  common::format_utc_seconds(now - std::chrono::hours(1)), o.timezone);
    if (!bound) return failed(bound.error());
    if (auto r = insert->run(); !r) return failed(r.error());
  }
  if (auto r = tx->commit(); !r) return failed(r.error());
  return 0;
}

int write_settings(const std::string& backend) {
  auto dir = orvik_runtime::config::get_config_dir();
  if (!dir) return failed("no configuration folder");
  auto settings = orvik_runtime::llm::default_global_llm_settings();
  settings.models_initialized = true;
  settings.llm.kind = "orvik";
  settings.llm.model = "orvik-chat-mini";
  settings.llm.base_url = backend;
  std::ofstream out(*dir / std::string(orvik_runtime::llm::kGlobalLlmSettingsFile));
  out << orvik_runtime::llm::to_pretty_json(settings);
  return out ? 0 : failed("cannot write the model settings file");
}

}  // namespace

int main(int argc, char** argv) {
  auto read = read_arguments(std::vector<std::string>(argv + 1, argv + argc));
  if (auto* why = std::get_if<std::string>(&read)) return refuse(*why);
  const Options& o = std::get<Options>(read);
  if (o.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (o.root) {
    if (int rc = seed_schedules(o); rc != 0) return rc;
  }
  if (o.backend) {
    if (int rc = write_settings(*o.backend); rc != 0) return rc;
  }
  if (o.tokens) {
    orvik_runtime::auth::AuthTokens tokens{o.tokens->first, o.tokens->second, "demo@example.com"};
    if (auto r = orvik_runtime::auth::save_tokens(tokens); !r) return failed(r.error());
  }
  if (o.service_credential) {
    // The record another program of the installation provisions.
    nlohmann::ordered_json credential;
    credential["key_id"] = o.service_credential->first;
    credential["secret"] = o.service_credential->second;
    auto r = orvik_runtime::auth::secret_store::save_secret(orvik_runtime::auth::kServiceCredentialKey,
                                                            credential.dump());
    if (!r) return failed(r.error());
  }
  return 0;
}
