/*
 * Tests how session titles and role ids are cleaned, how sessions are created and how messages are
 * inserted. Each fixture test opens a store in a temporary workspace, calls the sessions functions
 * on it, and then reads the rows back through the separate sqlite3 program with cli, so the checks
 * see what is really on disk.
 */
#include "sessions/session_core.h"
#include "sessions/session_messages.h"

#include <gtest/gtest.h>

#include <regex>

#include "store_fixture.h"

using namespace orvik_runtime;
using store_test::Workspace;

// A missing, empty or all-whitespace input falls back to "New Session" as the title and
// "generalist" as the role. Other input keeps its text with Unicode whitespace trimmed from both
// ends, including the no-break space and the ideographic space.
TEST(SessionText, TitlesAndRoleIdsAreTrimmedWithDefaults) {
  struct Case {
    std::optional<std::string_view> in;
    std::string title;
    std::string role;
  };
  const Case cases[] = {
      {std::nullopt, "New Session", "generalist"},
      {"", "New Session", "generalist"},
      {" \t\n\u3000", "New Session", "generalist"},
      {"\u00a0 Weekly report  ", "Weekly report", "Weekly report"},
      {"custom:preset-data-analyst", "custom:preset-data-analyst", "custom:preset-data-analyst"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sessions::clean_title(c.in), c.title);
    EXPECT_EQ(sessions::session_role_id_for_storage(c.in), c.role);
  }
}

TEST_F(Workspace, CreatedSessionsAreStoredAsReturned) {
  auto db = open();
  // The manual clock fixes the timestamp. 1714557600 seconds plus 250 ms is expected back as
  // "2024-05-01T10:00:00.250+00:00", with milliseconds and a UTC offset.
  common::ManualClock clock(common::SysNanos(std::chrono::seconds(1714557600)) +
                            std::chrono::milliseconds(250));
  auto s = sessions::create_session_with_role_and_kind(db, "  Plan  ", "  custom:preset-data-analyst ",
                                                       "schedule_run", clock);
  ASSERT_TRUE(s) << s.error();
  // Ids must be lowercase version-4 UUID text.
  EXPECT_TRUE(std::regex_match(s->id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  EXPECT_EQ(s->created_at, "2024-05-01T10:00:00.250+00:00");
  // The row shows the trimmed title and role, updated_at equal to created_at, zero total_tokens
  // and the kind as given.
  EXPECT_EQ(cli("SELECT title, created_at, updated_at, total_tokens, kind, role_id FROM sessions WHERE id = '" + s->id + "';"),
            "Plan|2024-05-01T10:00:00.250+00:00|2024-05-01T10:00:00.250+00:00|0|schedule_run|custom:preset-data-analyst\n");

  auto plain = sessions::create_session_with_kind(db, std::nullopt, "chat", clock);
  ASSERT_TRUE(plain);
  EXPECT_EQ(cli("SELECT title, role_id FROM sessions WHERE id = '" + plain->id + "';"), "New Session|generalist\n");

  EXPECT_EQ(sessions::session_exists(db, s->id), true);
  EXPECT_EQ(sessions::session_exists(db, "missing"), false);
}

TEST_F(Workspace, MessagesTakeTheSessionRoleOnlyForAssistantsAndTouchTheSession) {
  auto db = open();
  auto s = sessions::create_session_with_role_and_kind(db, "t", "custom:preset-data-analyst", "chat");
  ASSERT_TRUE(s);
  // Only the role and the explicit role id vary between inserts. created_at is given explicitly so
  // that the session's updated_at can be checked afterwards.
  auto store = [&](std::string role, std::optional<std::string_view> role_id, std::string at) {
    sessions::NewSessionMessage m;
    m.session_id = s->id;
    m.role = std::move(role);
    m.content = "c";
    m.created_at = std::move(at);
    return sessions::insert_message_inner(db, m, role_id);
  };
  ASSERT_TRUE(store("user", std::nullopt, "2024-01-01T00:00:01Z"));
  ASSERT_TRUE(store("assistant", std::nullopt, "2024-01-01T00:00:02Z"));
  ASSERT_TRUE(store("run", "explicit", "2024-01-01T00:00:03Z"));
  // A blank stored role reads as the default role.
  cli("UPDATE sessions SET role_id = '  ' WHERE id = '" + s->id + "';");
  ASSERT_TRUE(store("assistant", std::nullopt, "2024-01-01T00:00:04Z"));

  // The user message gets NULL. An assistant message without a role id takes the session's role. A
  // given role id is stored as is. Every message defaults input_kind to "message".
  EXPECT_EQ(cli("SELECT role, quote(role_id), input_kind, created_at FROM session_messages ORDER BY id;"),
            "user|NULL|message|2024-01-01T00:00:01Z\n"
            "assistant|'custom:preset-data-analyst'|message|2024-01-01T00:00:02Z\n"
            "run|'explicit'|message|2024-01-01T00:00:03Z\n"
            "assistant|'generalist'|message|2024-01-01T00:00:04Z\n");
  // Each insert sets the session's updated_at to that message's created_at, so the last insert
  // wins.
  EXPECT_EQ(cli("SELECT updated_at FROM sessions;"), "2024-01-01T00:00:04Z\n");
}

TEST_F(Workspace, MessageFieldsAreStoredAsGivenAndUnknownSessionsFail) {
  auto db = open();
  auto s = sessions::create_session_with_kind(db, "t", "chat");
  ASSERT_TRUE(s);
  sessions::NewSessionMessage m;
  m.session_id = s->id;
  m.role = "user";
  // Quotes in the content must come back unchanged, with no escaping stored.
  m.content = "it's \"quoted\"";
  m.tool_log = "log";
  m.citations = "[]";
  m.tool_results = "{}";
  m.created_at = "2024-01-01T00:00:00Z";
  m.display_message = "[Schedule] Daily";
  m.model = "gpt";
  m.input_kind = "skill";
  ASSERT_TRUE(sessions::insert_message_inner(db, m, std::nullopt));
  EXPECT_EQ(cli("SELECT content, tool_log, citations, tool_results, display_message, model, input_kind FROM session_messages;"),
            "it's \"quoted\"|log|[]|{}|[Schedule] Daily|gpt|skill\n");

  m.session_id = "no-such-session";
  m.role = "assistant";
  auto r = sessions::insert_message_inner(db, m, std::nullopt);
  ASSERT_FALSE(r);
  // SQLite's own constraint text is returned as the error.
  EXPECT_EQ(r.error(), "FOREIGN KEY constraint failed");
}
