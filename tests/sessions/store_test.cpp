#include "sessions/store.h"

#include <gtest/gtest.h>

#include "support/child.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace orvik_runtime;

namespace {

std::string sqlite3_cli(const fs::path& db, const std::string& command) {
  auto out = orvik_test::run({"sqlite3", db.string(), command});
  EXPECT_EQ(out.exit_code, 0) << out.stderr_data;
  return out.stdout_data;
}

}  // namespace

TEST(SessionStore, NewWorkspaceGetsTheGoldenSchema) {
  orvik_test::TempDir dir;
  auto db = sessions::open_session_db(dir / "ws");
  ASSERT_TRUE(db) << db.error();
  const fs::path file = dir / "ws" / ".orvik" / "sessions.sqlite";
  const std::string schema = sqlite3_cli(file, ".schema");
  const std::string golden = orvik_test::read_file(fs::path(ORVIK_SESSIONS_TESTDATA) / "schema.sql");
  if (const char* regen = std::getenv("ORVIK_REGENERATE_GOLDEN"); regen && *regen) {
    orvik_test::write_file(fs::path(ORVIK_SESSIONS_TESTDATA) / "schema.sql", schema);
  }
  EXPECT_EQ(schema, golden);
}
