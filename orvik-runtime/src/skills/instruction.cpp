/*
 * Assembles the Markdown instruction a skill hands to the model, along with the readiness of its
 * declared secrets and connectors. build_skill_instruction finds the skill folder, reads and
 * parses SKILL.md, and requires the folder name to match the frontmatter name. It then puts a
 * header, an optional scripts note and the credential notes in front of the body.
 * credential_notes::build fetches the skill's grants once, classifies secrets through
 * secret_statuses and connectors through connector_statuses, and renders one line for each
 * non-empty group.
 */
#include "skills/instruction.h"

#include <algorithm>
#include <system_error>

#include "common/text.h"
#include "common/utf8.h"
#include "personal_connectors/config/storage.h"
#include "user_keys/account.h"
#include "user_keys/grants.h"
#include "user_keys/user_keys.h"

namespace orvik_runtime::skills {

namespace fs = std::filesystem;
namespace pc = personal_connectors::config;

// A secret counts as stored when the account's list of known names holds it. When that list is
// unavailable, the code falls back to resolving the single name. Not stored gives Missing whatever
// the grants say, and stored but ungranted gives NotGranted. The output keeps the declaration
// order.
std::vector<SecretReadiness> secret_statuses(const std::vector<SkillSecretDecl>& secrets,
                                             const std::set<std::string>& granted) {
  std::vector<SecretReadiness> out;
  // Returning early skips the account lookup for skills that declare no secrets.
  if (secrets.empty()) return out;
  auto known = user_keys::account::known_names();
  for (const SkillSecretDecl& decl : secrets) {
    bool stored;
    if (known) {
      stored = std::find(known->begin(), known->end(), decl.name) != known->end();
    } else {
      stored = !user_keys::resolve({decl.name}).empty();
    }
    SecretState state = !stored                      ? SecretState::Missing
                        : granted.contains(decl.name) ? SecretState::Available
                                                      : SecretState::NotGranted;
    out.push_back(SecretReadiness{decl.name, decl.optional, state});
  }
  return out;
}

std::vector<ConnectorReadiness> connector_statuses(const std::vector<std::string>& connectors,
                                                   const std::set<std::string>& granted) {
  std::vector<ConnectorReadiness> out;
  if (connectors.empty()) return out;
  // A failed config load is treated as having no services, so every recognised connector then
  // reads NotConnected.
  auto config = pc::storage::load_config();
  std::vector<pc::ConnectedService> services;
  if (config) services = std::move(config->services);
  for (const std::string& id : connectors) {
    // Only kGoogleAnalyticsConnector is recognised. Any other id is skipped and gets no entry in
    // the result.
    if (id != kGoogleAnalyticsConnector) continue;
    // Only the first account that offers analytics decides.
    auto it = std::find_if(services.begin(), services.end(), [](const pc::ConnectedService& s) {
      return std::find(s.capabilities.begin(), s.capabilities.end(), pc::ConnectorCapability::Analytics) !=
             s.capabilities.end();
    });
    ConnectorState state;
    // A matching service that exists but is not Connected counts the same as having none.
    if (it == services.end() || it->status != pc::ConnectorStatus::Connected) {
      state = ConnectorState::NotConnected;
    } else if (granted.contains("connector:" + id)) {
      state = ConnectorState::Connected;
    } else {
      state = ConnectorState::NotGranted;
    }
    // Each entry carries the environment variable name, which the notes list for a connected
    // account.
    out.push_back(ConnectorReadiness{id, std::string(kGoogleAnalyticsEnvVar), state});
  }
  return out;
}

namespace credential_notes {

// Items go in verbatim between backticks. An empty list contributes nothing, which keeps empty
// groups out of the instruction.
std::string line(std::string_view label, const std::vector<std::string>& items, std::string_view closing) {
  if (items.empty()) return {};
  std::string joined;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += ", ";
    joined += "`" + items[i] + "`";
  }
  return "\n> **" + std::string(label) + "**: " + joined + " " + std::string(closing) + "\n";
}

std::string build(const SkillManifest& manifest) {
  const SkillFrontmatter& fm = manifest.frontmatter;
  // A missing declaration and an empty one are treated alike.
  std::vector<SkillSecretDecl> secrets = fm.secrets.value_or(std::vector<SkillSecretDecl>{});
  std::vector<std::string> connectors = fm.connectors.value_or(std::vector<std::string>{});
  if (secrets.empty() && connectors.empty()) return {};

  auto granted_read = user_keys::grants::granted_keys_for_skill(fm.name);
  // A failed grant read is taken as no grants. Stored keys then show as not allowed instead of
  // failing the whole instruction.
  std::set<std::string> granted = granted_read ? std::move(*granted_read) : std::set<std::string>{};

  std::vector<std::string> keys, missing, not_allowed, optional_unused;
  // An optional secret that is not Available always goes to the optional group, whether it is
  // missing or ungranted. Only required secrets are split into missing and not allowed.
  for (const SecretReadiness& s : secret_statuses(secrets, granted)) {
    if (s.state == SecretState::Available) {
      keys.push_back(s.name);
    } else if (s.optional) {
      optional_unused.push_back(s.name);
    } else if (s.state == SecretState::Missing) {
      missing.push_back(s.name);
    } else {
      not_allowed.push_back(s.name);
    }
  }
  std::vector<std::string> connected, not_connected, accounts_not_allowed;
  for (const ConnectorReadiness& c : connector_statuses(connectors, granted)) {
    switch (c.state) {
      // Connected entries are listed by environment variable name, the others by connector id.
      case ConnectorState::Connected: connected.push_back(c.env_var); break;
      case ConnectorState::NotConnected: not_connected.push_back(c.id); break;
      case ConnectorState::NotGranted: accounts_not_allowed.push_back(c.id); break;
    }
  }

  // Groups appear in a fixed order: usable keys, missing, not allowed, optional, then the three
  // account groups.
  std::string out;
  out += line("Keys", keys, "provided to this skill's scripts as environment variables.");
  out += line("Missing keys", missing,
              "declared by this skill but not stored. Steps needing them will fail; ask the user to add them in "
              "Settings \u2192 Secrets.");
  out += line("Keys not allowed", not_allowed,
              "stored but not allowed for this skill. Ask the user to allow them in Settings \u2192 Skills \u2192 "
              "this skill.");
  out += line("Optional keys not in use", optional_unused,
              "optional for this skill and not available. Proceed without them.");
  out += line("Connected accounts", connected,
              "provided to this skill's scripts as environment variables (short-lived tokens, refreshed per run).");
  out += line("Not connected", not_connected,
              "needed by this skill. Steps needing them will fail; ask the user to connect the account in Settings "
              "\u2192 Integrations.");
  out += line("Accounts not allowed", accounts_not_allowed,
              "connected but not allowed for this skill. Ask the user to allow them in Settings \u2192 Skills \u2192 "
              "this skill.");
  return out;
}

}  // namespace credential_notes

// Lookup tries get_skill_path first. Only if that fails does it scan the skills and match the name
// ignoring ASCII case, so "MySkill" finds "myskill". After that, the folder name must equal the
// frontmatter name exactly.
Result<std::string> build_skill_instruction(std::string_view name) {
  fs::path dir;
  if (auto found = get_skill_path(name)) {
    dir = std::move(*found);
  } else {
    auto enabled = scan_skills();
    if (!enabled) return fail(enabled.error());
    auto it = std::find_if(enabled->begin(), enabled->end(),
                           [&](const SkillSummary& s) { return common::equals_ignore_ascii_case(s.name, name); });
    if (it == enabled->end()) return fail("Skill '" + std::string(name) + "' not found");
    dir = it->path;
  }

  std::string dir_text = path_text(dir);
  // A skill counts as built-in whenever its path text contains ".builtin" anywhere, and that flag
  // is passed on to the parser.
  bool is_builtin = dir_text.find(".builtin") != std::string::npos;
  auto content = read_skill_md(dir);
  if (!content) return fail(content.error());
  auto manifest = parse_skill_md(*content, dir_text, is_builtin);
  if (!manifest) return fail(manifest.error());

  std::string folder = dir.filename().native();
  // A folder name that is not valid UTF-8 becomes empty, so it cannot match any frontmatter name
  // and the mismatch error names an empty folder.
  if (!common::is_valid_utf8(folder)) folder.clear();
  if (folder != manifest->frontmatter.name) {
    return fail("Skill directory '" + folder + "' declares a different name '" + manifest->frontmatter.name +
                "' in SKILL.md; rename the directory or the frontmatter name so they match");
  }

  std::string scripts_note;
  std::error_code ec;
  // The scripts note is added when anything named scripts exists in the folder. A status error
  // counts as absent.
  if (fs::exists(dir / "scripts", ec)) {
    scripts_note = "\n> **Executing scripts**: Run scripts with `bash`. Example (Python): `python " + dir_text +
                   "/scripts/SCRIPT.py ARG1 ARG2`. Example (Node): `node " + dir_text +
                   "/scripts/SCRIPT.js` or `npx <cmd>`. bash runs one-shot (time-capped); for long-running scripts "
                   "append ` &` to run them in the background, then manage with `jobs`/`logs <id>`/`wait <id>`/`kill "
                   "<id>`.\n";
  }
  std::string notes = credential_notes::build(*manifest);

  // The layout is: heading, directory quote, optional scripts note, credential notes, a blank
  // line, then the SKILL.md body unchanged.
  return "## Skill: " + manifest->frontmatter.name + "\n\n> Skill directory: `" + dir_text +
         "`\n> All relative paths below (e.g. `scripts/`, `references/`, `assets/`) are relative to this skill "
         "directory. Prefix them with the full skill directory path.\n" +
         scripts_note + notes + "\n" + manifest->body;
}

}  // namespace orvik_runtime::skills
