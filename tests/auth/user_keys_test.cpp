#include "user_keys/user_keys.h"

#include <gtest/gtest.h>

#include "auth/secret_store.h"
#include "secret_store_fixture.h"
#include "user_keys/account.h"
#include "user_keys/grants.h"

namespace uk = orvik_runtime::user_keys;
namespace ss = orvik_runtime::auth::secret_store;

TEST(UserKeys, NameRules) {
  const std::string length = "Key name must be 1-64 characters of A-Z, 0-9, _ and start with a letter";
  const std::string chars = "Key name must start with A-Z and contain only A-Z, 0-9, _ (it becomes the env var name)";
  const std::string prefix = "The ORVIK_ prefix is reserved for the runtime";
  struct Case {
    std::string name;
    std::string expected;  // "" when valid
  };
  std::string korean40;
  for (int i = 0; i < 40; ++i) korean40 += "\xC3\x84";  // 80 bytes
  const Case cases[] = {
      {"A", ""},
      {std::string(64, 'A'), ""},
      {"", length},
      {std::string(65, 'A'), length},
      {korean40, length},
      {"aPI_KEY", chars},
      {"1KEY", chars},
      {"_KEY", chars},
      {"API-KEY", chars},
      {"API KEY", chars},
      {"API_key", chars},
      {"ORVIK_", prefix},
      {"ORVIK_TOKEN", prefix},
      {"ORVIKX", ""},
      {"PATH", "'PATH' is a reserved environment variable name"},
      {"HOME", "'HOME' is a reserved environment variable name"},
      {"ENV", "'ENV' is a reserved environment variable name"},
      {"JAVA_TOOL_OPTIONS", "'JAVA_TOOL_OPTIONS' is a reserved environment variable name"},
      {"LD_PRELOAD", "'LD_PRELOAD' is a reserved environment variable name"},
      {"PATH_EXTRA", ""},
      {"OPENAI_API_KEY", ""},
  };
  for (const auto& c : cases) {
    auto r = uk::validate_name(c.name);
    EXPECT_EQ(r ? "" : r.error(), c.expected) << c.name;
  }
}

using UserKeysStoreTest = orvik_test::SecretStoreTest;

TEST_F(UserKeysStoreTest, ResolveAndGrants) {
  ASSERT_TRUE(ss::save_secret("user_key:GOOD_KEY", "good value"));
  ASSERT_TRUE(ss::save_secret("user_key:path", "refused by name"));
  auto resolved = uk::resolve({"GOOD_KEY", "path", "MISSING_KEY", "GOOD_KEY"});
  ASSERT_EQ(resolved.size(), 1u);
  EXPECT_EQ(resolved["GOOD_KEY"], "good value");

  // An unreadable record is left out like a missing one.
  exec("UPDATE secrets SET nonce = 'AAAA' WHERE key = 'user_key:GOOD_KEY'");
  EXPECT_TRUE(uk::resolve({"GOOD_KEY"}).empty());

  auto none = uk::grants::granted_keys_for_skill("mailer");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  exec("INSERT INTO key_grants VALUES ('mailer','connector:gmail'),('mailer','API_KEY')");
  auto grants = uk::grants::granted_keys_for_skill("mailer");
  ASSERT_TRUE(grants);
  EXPECT_EQ(std::vector<std::string>(grants->begin(), grants->end()),
            (std::vector<std::string>{"API_KEY", "connector:gmail"}));
}

TEST(UserKeys, KnownNamesAbsentWithoutProvider) {
  // Nothing in this program installs a provider.
  EXPECT_FALSE(uk::account::known_names().has_value());
  uk::account::publish_known_names({"A"});
  EXPECT_FALSE(uk::account::known_names().has_value());
}
