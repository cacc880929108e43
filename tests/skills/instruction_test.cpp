/*
 * Tests how a skill's instruction text is built for the model: a heading, the skill directory, a
 * note on relative paths, an optional note on running scripts, credential notes and then the
 * SKILL.md body. The fixture writes the secrets database, stored keys and the connectors JSON
 * under config_, and each test calls build_skill_instruction after arranging them. The tests also
 * call the status helpers and the note-line formatter directly, and check how a name is looked up
 * across user and built-in skills, including case fallbacks and the errors each lookup failure
 * reports.
 */
#include "skills/instruction.h"

#include <gtest/gtest.h>

#include "skills/builtin.h"

#include "auth/secret_store.h"
#include "common/sqlite.h"
#include "skills_fixture.h"

namespace sk = orvik_runtime::skills;
namespace ss = orvik_runtime::auth::secret_store;
namespace fs = std::filesystem;

namespace {

// Appears in every instruction right after the skill directory line, so each expected string is
// built as heading plus directory plus this line.
const std::string kRelativeLine =
    "> All relative paths below (e.g. `scripts/`, `references/`, `assets/`) are relative to this skill directory. "
    "Prefix them with the full skill directory path.\n";

// Helpers that write the on-disk state build_skill_instruction reads: grants in secrets.sqlite,
// saved secrets, and the personal connectors file.
class InstructionTest : public skills_test::SkillsTest {
 protected:
  // Adds one row to key_grants allowing `key` for `skill`; each test here calls store_key before
  // its first grant.
  void grant(const std::string& skill, const std::string& key) {
    auto db = orvik_runtime::common::sqlite::Database::open(config_ / "secrets.sqlite");
    ASSERT_TRUE(db) << db.error();
    // Waits up to five seconds instead of failing at once if the database is locked when the
    // insert runs.
    db->set_busy_timeout_ms(5000);
    // The values are spliced straight into the SQL, so they must be plain names without quotes, as
    // every caller here passes.
    auto r = db->exec("INSERT INTO key_grants VALUES ('" + skill + "','" + key + "')");
    ASSERT_TRUE(r) << r.error();
  }
  // Saves each key under the "user_key:" prefix with the value "value-of-<name>", which lets a
  // test search the output for that prefix to show no value leaks.
  void store_key(const std::string& name) {
    auto r = ss::save_secret("user_key:" + name, "value-of-" + name);
    ASSERT_TRUE(r) << r.error();
  }
  // Overwrites the whole connectors file each time, so a later call replaces earlier accounts
  // rather than adding to them.
  void connectors_file(const std::string& services) {
    orvik_test::write_file(config_ / "personal-connectors.json",
                           R"({"version":1,"services":[)" + services + "]}");
  }
  // Builds one Google account entry; `caps` is a raw JSON list body such as "\"analytics\"", and
  // the status string is what decides whether an account counts as connected.
  static std::string service(const std::string& id, const std::string& caps, const std::string& status) {
    return R"({"id":")" + id + R"(","provider":"google","capabilities":[)" + caps + R"(],"status":")" + status +
           R"(","revision":1,"createdAt":"c","updatedAt":"u"})";
  }
};

}  // namespace

TEST_F(InstructionTest, PlainSkillExactText) {
  auto dir = user_skill("notes", skill_md("notes", "", "# Notes\n\nWrite notes."));
  auto text = sk::build_skill_instruction("notes");
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, "## Skill: notes\n\n> Skill directory: `" + dir.string() + "`\n" + kRelativeLine +
                       "\n# Notes\n\nWrite notes.");
  // No credential declarations: the secret store is never opened.
  EXPECT_FALSE(fs::exists(config_ / "secrets.sqlite"));
}

// Any entry named scripts, here a plain file, is enough to add the script note, which names the
// full scripts path once in each of the Python and Node examples.
TEST_F(InstructionTest, ScriptsNoteNamesTheFolderTwice) {
  auto dir = user_skill("runner", skill_md("runner", "", "Body"));
  orvik_test::write_file(dir / "scripts", "a file named scripts counts");
  auto text = sk::build_skill_instruction("runner");
  ASSERT_TRUE(text) << text.error();
  const std::string d = dir.string();
  EXPECT_EQ(*text, "## Skill: runner\n\n> Skill directory: `" + d + "`\n" + kRelativeLine +
                       "\n> **Executing scripts**: Run scripts with `bash`. Example (Python): `python " + d +
                       "/scripts/SCRIPT.py ARG1 ARG2`. Example (Node): `node " + d +
                       "/scripts/SCRIPT.js` or `npx <cmd>`. bash runs one-shot (time-capped); for long-running "
                       "scripts append ` &` to run them in the background, then manage with `jobs`/`logs <id>`/`wait "
                       "<id>`/`kill <id>`.\n\nBody");
}

// One skill declares keys in every state, so each key note appears in its fixed order: provided,
// missing, not allowed, optional not in use.
TEST_F(InstructionTest, CredentialNotesForKeysAndAccounts) {
  const std::string decl =
      "secrets:\n  - name: KEY_A\n  - name: KEY_B\n  - name: KEY_MISSING\n  - name: KEY_OPT\n    optional: true\n"
      "  - name: KEY_STORED\n  - name: KEY_OPT_OK\n    optional: true\n  - name: path\n"
      "connectors: [google.analytics, slack.workspace]\n";
  auto dir = user_skill("ads", skill_md("ads", decl, "Body"));
  // KEY_MISSING and `path` are never stored, and KEY_OPT is optional and never stored.
  for (const char* k : {"KEY_A", "KEY_B", "KEY_STORED", "KEY_OPT_OK"}) store_key(k);
  for (const char* k : {"KEY_A", "KEY_B", "KEY_OPT_OK", "KEY_MISSING"}) grant("ads", k);
  // A grant for another skill does not count, so KEY_STORED ends up under keys not allowed.
  grant("other", "KEY_STORED");
  // g1 has no analytics capability, so g2 is the account for google.analytics; slack.workspace
  // produces no note in any of the three builds.
  connectors_file(service("g1", R"("mail")", "connected") + "," + service("g2", R"("analytics")", "connected"));

  const std::string head = "## Skill: ads\n\n> Skill directory: `" + dir.string() + "`\n" + kRelativeLine;
  const std::string keys =
      "\n> **Keys**: `KEY_A`, `KEY_B`, `KEY_OPT_OK` provided to this skill's scripts as environment variables.\n"
      "\n> **Missing keys**: `KEY_MISSING`, `path` declared by this skill but not stored. Steps needing them will "
      "fail; ask the user to add them in Settings \u2192 Secrets.\n"
      "\n> **Keys not allowed**: `KEY_STORED` stored but not allowed for this skill. Ask the user to allow them in "
      "Settings \u2192 Skills \u2192 this skill.\n"
      "\n> **Optional keys not in use**: `KEY_OPT` optional for this skill and not available. Proceed without them.\n";
  auto text = sk::build_skill_instruction("ads");
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, head + keys +
                       "\n> **Accounts not allowed**: `google.analytics` connected but not allowed for this skill. Ask "
                       "the user to allow them in Settings \u2192 Skills \u2192 this skill.\n\nBody");

  // Connector grants use the "connector:" prefix in the same table; once granted, the account note
  // names the environment variable and not the connector id.
  grant("ads", "connector:google.analytics");
  text = sk::build_skill_instruction("ads");
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, head + keys +
                       "\n> **Connected accounts**: `GOOGLE_OAUTH_ACCESS_TOKEN` provided to this skill's scripts as "
                       "environment variables (short-lived tokens, refreshed per run).\n\nBody");

  // Only the first account with analytics decides, even when a later one is connected.
  connectors_file(service("g1", R"("analytics")", "expired") + "," + service("g2", R"("analytics")", "connected"));
  text = sk::build_skill_instruction("ads");
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, head + keys +
                       "\n> **Not connected**: `google.analytics` needed by this skill. Steps needing them will fail; "
                       "ask the user to connect the account in Settings \u2192 Integrations.\n\nBody");
}

TEST_F(InstructionTest, StatusesWithoutAnyStore) {
  // Unreadable connector settings count as no account; a missing store as no keys.
  orvik_test::write_file(config_ / "personal-connectors.json", "{broken");
  // KEY_A is granted but no store exists in this test, so its state is Missing; KEY_B keeps its
  // optional flag.
  std::vector<sk::SkillSecretDecl> secrets = {{"KEY_A", std::nullopt, false}, {"KEY_B", std::nullopt, true}};
  auto s = sk::secret_statuses(secrets, {"KEY_A"});
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].state, sk::SecretState::Missing);
  EXPECT_TRUE(s[1].optional);
  // "x.y" is dropped, so only known connector ids yield a status; with a broken connectors file a
  // granted google.analytics is NotConnected.
  auto c = sk::connector_statuses({"x.y", "google.analytics"}, {"connector:google.analytics"});
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].id, "google.analytics");
  EXPECT_EQ(c[0].env_var, "GOOGLE_OAUTH_ACCESS_TOKEN");
  EXPECT_EQ(c[0].state, sk::ConnectorState::NotConnected);
  // An empty list gives an empty string, so a note with nothing to list is left out of the
  // instruction.
  EXPECT_EQ(sk::credential_notes::line("L", {}, "closing"), "");
  EXPECT_EQ(sk::credential_notes::line("L", {"a", "b"}, "closing"), "\n> **L**: `a`, `b` closing\n");
}

// An exact name is tried first; another case only succeeds through the listing of enabled skills,
// which is why a disabled built-in needs its exact name.
TEST_F(InstructionTest, LookupFallbacksAndMismatch) {
  user_skill("my-tool", skill_md("my-tool"));
  builtin_skill("video-compose");  // off by default
  builtin_skill("docx");

  // An upper-case request finds an enabled skill through the listing.
  auto upper = sk::build_skill_instruction("MY-TOOL");
  ASSERT_TRUE(upper) << upper.error();
  EXPECT_TRUE(upper->starts_with("## Skill: my-tool\n\n> Skill directory: `" + (root() / "my-tool").string() + "`"));
  auto docx = sk::build_skill_instruction("DOCX");
  ASSERT_TRUE(docx) << docx.error();
  EXPECT_TRUE(docx->starts_with("## Skill: docx\n\n> Skill directory: `" + (builtin_root() / "docx").string()));
  // A disabled built-in with a wrong case is not found; by its exact name it is.
  EXPECT_EQ(sk::build_skill_instruction("Video-Compose").error(), "Skill 'Video-Compose' not found");
  EXPECT_TRUE(sk::build_skill_instruction("video-compose"));
  // The name is reported as given, surrounding spaces included.
  EXPECT_EQ(sk::build_skill_instruction(" nothing ").error(), "Skill ' nothing ' not found");

  // Lookup by folder name fails when the frontmatter name differs, and the error names both.
  user_skill("folder-name", skill_md("front-name"));
  EXPECT_EQ(sk::build_skill_instruction("folder-name").error(),
            "Skill directory 'folder-name' declares a different name 'front-name' in SKILL.md; rename the directory "
            "or the frontmatter name so they match");
  // The fallback listing fails as a whole when one skill is malformed.
  user_skill("broken", "no front matter");
  // The malformed "broken" skill makes the case-insensitive listing fail with its parse error,
  // even though the request is for another name.
  EXPECT_EQ(sk::build_skill_instruction("Broken").error(),
            "SKILL.md must start with YAML frontmatter (---\\n...\\n---)");
}

TEST_F(InstructionTest, BuiltinSkillFromTheTable) {
  // Provisioned as the desktop application writes it: the table's own SKILL.md.
  const auto* row = sk::find_builtin_skill("meta-ads-operator");
  ASSERT_NE(row, nullptr);
  fs::path dir = builtin_root() / "meta-ads-operator";
  orvik_test::write_file(dir / "SKILL.md", std::string(row->skill_md));
  // Parsed only to get the body that follows the notes in the expected text.
  auto manifest = sk::parse_skill_md(row->skill_md, dir.string(), true);
  ASSERT_TRUE(manifest);

  const std::string head = "## Skill: meta-ads-operator\n\n> Skill directory: `" + dir.string() + "`\n" + kRelativeLine;
  const std::string optional_line =
      "\n> **Optional keys not in use**: `META_APP_ID`, `META_APP_SECRET` optional for this skill and not available. "
      "Proceed without them.\n";
  auto text = sk::build_skill_instruction("meta-ads-operator");  // disabled by default, still built
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, head +
                       "\n> **Missing keys**: `META_ACCESS_TOKEN`, `META_AD_ACCOUNT_ID` declared by this skill but not "
                       "stored. Steps needing them will fail; ask the user to add them in Settings \u2192 Secrets.\n" +
                       optional_line + "\n" + manifest->body);

  // Both required keys stored but only one granted splits them between provided and not allowed,
  // while the optional note stays the same.
  store_key("META_ACCESS_TOKEN");
  store_key("META_AD_ACCOUNT_ID");
  grant("meta-ads-operator", "META_ACCESS_TOKEN");
  text = sk::build_skill_instruction("meta-ads-operator");
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(*text, head +
                       "\n> **Keys**: `META_ACCESS_TOKEN` provided to this skill's scripts as environment variables.\n"
                       "\n> **Keys not allowed**: `META_AD_ACCOUNT_ID` stored but not allowed for this skill. Ask the "
                       "user to allow them in Settings \u2192 Skills \u2192 this skill.\n" +
                       optional_line + "\n" + manifest->body);
  // Stored values never appear in the instruction.
  EXPECT_EQ(text->find("value-of-"), std::string::npos);
}
