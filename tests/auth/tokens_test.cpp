/*
 * Tests the auth token functions against a temporary secret store: saving, loading and reading the
 * access token, the in-memory cache, and what happens to damaged or unreachable records. Every
 * test starts and ends with an empty cache, so results come from the store. Helpers read and
 * rewrite the raw nonce and ciphertext of the tokens row to simulate damage, and stderr is
 * captured to check the log lines each path prints. Records that the working key cannot open are
 * deleted and reported as AUTH_TOKENS_INVALID. A store or key slot that cannot be used keeps the
 * record and reports AUTH_TOKENS_UNAVAILABLE.
 */
#include "auth/mod.h"

#include <gtest/gtest.h>

#include <functional>

#include "auth/crypto.h"
#include "auth/secret_store.h"
#include "secret_store_fixture.h"

namespace auth = orvik_runtime::auth;
namespace crypto = orvik_runtime::auth::crypto;
namespace ss = orvik_runtime::auth::secret_store;
using orvik_runtime::Result;

namespace {

class TokensTest : public orvik_test::SecretStoreTest {
 protected:
  void SetUp() override {
    SecretStoreTest::SetUp();
    // A token cached by an earlier test would let get_access_token answer without reading the
    // store, so the cache is emptied first.
    auth::update_cache(std::nullopt);
  }
  void TearDown() override {
    auth::update_cache(std::nullopt);
    SecretStoreTest::TearDown();
  }

  struct Row {
    std::string nonce, ciphertext;
  };
  // Returns the row exactly as stored, still encrypted, so a test can alter it. EXPECT_TRUE is
  // used because gtest's ASSERT_ macros only work in functions returning void.
  Row tokens_row() {
    auto db = raw();
    auto stmt = db.prepare("SELECT nonce, ciphertext FROM secrets WHERE key = 'auth_tokens'");
    EXPECT_TRUE(stmt);
    auto row = stmt->step();
    EXPECT_TRUE(row && *row);
    return {stmt->column_text(0), stmt->column_text(1)};
  }
  // Writes both columns back under the same key, leaving the rest of the row as it was.
  void set_tokens_row(const Row& row) {
    auto db = raw();
    auto stmt = db.prepare("UPDATE secrets SET nonce = ?1, ciphertext = ?2 WHERE key = 'auth_tokens'");
    ASSERT_TRUE(stmt && stmt->bind_all(row.nonce, row.ciphertext) && stmt->run());
  }

  // Folds the three outcomes of load_secret into one string: the decrypted JSON, "absent" when
  // there is no record, or the error text.
  std::string stored_tokens_json() {
    auto r = ss::load_secret(auth::kAuthTokensKey);
    if (!r) return "error: " + r.error();
    return *r ? **r : "absent";
  }
};

// Runs `f` and returns what it printed on standard error.
template <class F>
std::string stderr_of(F&& f) {
  // Only output written between these two calls is returned, so each check sees just the lines
  // printed by `f`.
  testing::internal::CaptureStderr();
  f();
  return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST_F(TokensTest, NoRecord) {
  // Starting from "x" proves that an empty result came from the call and not from the initial
  // value.
  std::optional<std::string> token = "x";
  EXPECT_EQ(stderr_of([&] { token = auth::get_access_token(); }), "[Auth] No token in SecretStore\n");
  EXPECT_FALSE(token);
  // A missing record is not an error for load_tokens: it succeeds with an empty optional.
  Result<std::optional<auth::AuthTokens>> tokens = std::optional<auth::AuthTokens>();
  EXPECT_EQ(stderr_of([&] { tokens = auth::load_tokens(); }), "[Auth] No tokens in SecretStore\n");
  ASSERT_TRUE(tokens);
  EXPECT_FALSE(*tokens);
}

TEST_F(TokensTest, SaveWritesCompactJsonAndServesFromCache) {
  std::string out = stderr_of([] { ASSERT_TRUE(auth::save_tokens({"acc-1", "ref-1", std::nullopt})); });
  EXPECT_EQ(out, "[Auth] Saving tokens\n[Auth] Tokens saved (encrypted) to SecretStore\n");
  // The JSON has no spaces, and the email field is left out entirely when it is nullopt.
  EXPECT_EQ(stored_tokens_json(), R"({"access_token":"acc-1","refresh_token":"ref-1"})");
  auto principal = ss::load_secret(auth::kPrincipalKey);
  ASSERT_TRUE(principal && *principal);
  EXPECT_EQ((*principal)->size(), 36u);

  // Served from the cache: the store is not consulted even when it is gone.
  std::filesystem::remove(store_path());
  std::optional<std::string> token;
  EXPECT_EQ(stderr_of([&] { token = auth::get_access_token(); }), "[Auth] Access token from cache\n");
  EXPECT_EQ(token, "acc-1");
}

TEST_F(TokensTest, SecondSaveKeepsPrincipalAndEmail) {
  ASSERT_TRUE(auth::save_tokens({"a", "r", "me@example.com"}));
  auto first = ss::load_secret(auth::kPrincipalKey);
  ASSERT_TRUE(auth::save_tokens({"b", "s", "me@example.com"}));
  auto second = ss::load_secret(auth::kPrincipalKey);
  ASSERT_TRUE(first && second && *first && *second);
  // The second save reuses the principal created by the first instead of generating a new one.
  EXPECT_EQ(**first, **second);
  EXPECT_EQ(stored_tokens_json(), R"({"access_token":"b","refresh_token":"s","user_email":"me@example.com"})");
}

TEST_F(TokensTest, StoredRecordWithExtrasAndNullEmailLoads) {
  // Keys in any order, an unknown nested field and a null email are all accepted; the null email
  // loads as nullopt.
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey,
                              R"({"refresh_token":"r","extra":{"a":[1]},"user_email":null,"access_token":"a"})"));
  auto tokens = auth::load_tokens();
  ASSERT_TRUE(tokens && *tokens);
  EXPECT_EQ(**tokens, (auth::AuthTokens{"a", "r", std::nullopt}));
}

// Damaged or foreign content is deleted (only if still the same record);
// the cache is cleared.
TEST_F(TokensTest, UnusableRecordsAreDeleted) {
  // An object without the required fields, text that is not JSON, and a duplicated access_token
  // key all count as unusable.
  for (const char* content : {"{}", "plain garbage", R"({"access_token":"a","refresh_token":"r","access_token":"b"})"}) {
    auth::update_cache(auth::AuthTokens{"cached", "r", std::nullopt});
    ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, content));
    // The cache is cleared after the save so that get_access_token has to read and parse the
    // stored content.
    auth::update_cache(std::nullopt);
    std::optional<std::string> token = "x";
    EXPECT_EQ(stderr_of([&] { token = auth::get_access_token(); }),
              "[Auth] Failed to parse tokens from SecretStore\n[Auth] Invalid stored tokens deleted\n")
        << content;
    EXPECT_FALSE(token);
    EXPECT_EQ(stored_tokens_json(), "absent");

    // The record is written again because the get_access_token pass above deleted it.
    ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, content));
    Result<std::optional<auth::AuthTokens>> tokens;
    // Unlike get_access_token, load_tokens prints no parse-failure line and returns
    // AUTH_TOKENS_INVALID instead of an empty result.
    EXPECT_EQ(stderr_of([&] { tokens = auth::load_tokens(); }), "[Auth] Invalid stored tokens deleted\n");
    ASSERT_FALSE(tokens);
    EXPECT_EQ(tokens.error(), "AUTH_TOKENS_INVALID");
    EXPECT_EQ(stored_tokens_json(), "absent");
  }

  // A damaged ciphertext is deleted as well.
  ASSERT_TRUE(auth::save_tokens({"a", "r", std::nullopt}));
  auth::update_cache(std::nullopt);
  // Replacing the nonce makes decryption fail, which logs "Invalid token" rather than the
  // parse-failure line.
  exec("UPDATE secrets SET nonce = 'AAAA' WHERE key = 'auth_tokens'");
  EXPECT_EQ(stderr_of([] { EXPECT_FALSE(auth::get_access_token()); }),
            "[Auth] Invalid token in SecretStore\n[Auth] Invalid stored tokens deleted\n");
  EXPECT_EQ(count("SELECT count(*) FROM secrets WHERE key='auth_tokens'"), 0);
}

TEST_F(TokensTest, InvalidTokensErrorLeavesANewerRecord) {
  ASSERT_TRUE(auth::save_tokens({"old", "r", std::nullopt}));
  auto old = ss::load_secret_classified(auth::kAuthTokensKey);
  ASSERT_TRUE(old && *old);
  ASSERT_TRUE(auth::save_tokens({"new", "r", std::nullopt}));
  std::string text;
  // The passed encrypted value no longer matches the stored one, so the newer record is left
  // alone, but the error code is still returned.
  EXPECT_EQ(stderr_of([&] { text = auth::invalid_tokens_error((*old)->encrypted); }),
            "[Auth] Invalid stored tokens already replaced\n");
  EXPECT_EQ(text, "AUTH_TOKENS_INVALID");
  EXPECT_EQ(stored_tokens_json(), R"({"access_token":"new","refresh_token":"r"})");
}

// A record that the working key slot cannot open is damaged, whatever the
// damage: it is reported, deleted once, and the user signs in again.
TEST_F(TokensTest, DamagedRecordUnderAnOpenableKeySlotIsDeletedOnce) {
  struct Tamper {
    const char* what;
    std::function<void(Row&)> apply;
  };
  const Tamper tampers[] = {
      {"one ciphertext byte changed",
       [](Row& r) {
         // Removes the three-character "v2:" prefix, flips the lowest bit of the first decoded
         // byte, and re-encodes, so only the authentication check can fail.
         auto bytes = crypto::base64_decode(r.ciphertext.substr(3));
         ASSERT_TRUE(bytes);
         (*bytes)[0] = static_cast<char>((*bytes)[0] ^ 0x01);
         r.ciphertext = "v2:" + crypto::base64_encode(*bytes);
       }},
      {"sealed under a master key this store never had",
       [](Row& r) {
         // A key filled with 7s produces a well-formed record that this store's master key cannot
         // open.
         crypto::Key other{};
         other.fill(7);
         auto sealed = crypto::encrypt_with_key(other, R"({"access_token":"x","refresh_token":"y"})");
         ASSERT_TRUE(sealed);
         r = {sealed->nonce, "v2:" + sealed->ciphertext};
       }},
      {"nonce of the wrong length", [](Row& r) { r.nonce = "AAAA"; }},
      {"ciphertext that is not Base64", [](Row& r) { r.ciphertext = "v2:AAA"; }},
  };
  for (const auto& t : tampers) {
    SCOPED_TRACE(t.what);
    // Each kind of damage is checked through both entry points, with a fresh save every time
    // because the previous pass deleted the record.
    for (const bool through_load_tokens : {false, true}) {
      ASSERT_TRUE(auth::save_tokens({"acc", "ref", std::nullopt}));
      auth::update_cache(std::nullopt);
      Row row = tokens_row();
      t.apply(row);
      set_tokens_row(row);
      if (through_load_tokens) {
        Result<std::optional<auth::AuthTokens>> tokens;
        EXPECT_EQ(stderr_of([&] { tokens = auth::load_tokens(); }), "[Auth] Invalid stored tokens deleted\n");
        ASSERT_FALSE(tokens);
        EXPECT_EQ(tokens.error(), "AUTH_TOKENS_INVALID");
        EXPECT_EQ(count("SELECT count(*) FROM secrets WHERE key='auth_tokens'"), 0);
        // A second call finding no record shows that the deletion happened once and is not
        // repeated.
        EXPECT_EQ(stderr_of([&] { tokens = auth::load_tokens(); }), "[Auth] No tokens in SecretStore\n");
        ASSERT_TRUE(tokens);
        EXPECT_FALSE(*tokens);
      } else {
        std::optional<std::string> token = "x";
        EXPECT_EQ(stderr_of([&] { token = auth::get_access_token(); }),
                  "[Auth] Invalid token in SecretStore\n[Auth] Invalid stored tokens deleted\n");
        EXPECT_FALSE(token);
        EXPECT_EQ(count("SELECT count(*) FROM secrets WHERE key='auth_tokens'"), 0);
        EXPECT_EQ(stderr_of([&] { token = auth::get_access_token(); }), "[Auth] No token in SecretStore\n");
      }
    }
  }
}

// A renamed computer changes the machine key, so the key slot no longer
// opens; the tokens' record is intact and must survive until the key comes
// back.
TEST_F(TokensTest, UnopenableKeySlotKeepsTheStoredTokens) {
  ASSERT_TRUE(auth::save_tokens({"acc", "ref", "me@example.com"}));
  auth::update_cache(std::nullopt);
  // Changing the machine secret and dropping the cached store forces the key slot to be unwrapped
  // again, which now fails.
  set_machine_secret("machine-secret-B");
  forget_cached_store();

  const std::string kept =
      "[Auth] Stored tokens kept; the SecretStore key slot cannot be used: Failed to unwrap the master key: "
      "Decryption failed: aead::Error\n";
  std::optional<std::string> token = "x";
  EXPECT_EQ(stderr_of([&] { token = auth::get_access_token(); }), kept);
  EXPECT_FALSE(token);
  Result<std::optional<auth::AuthTokens>> loaded;
  EXPECT_EQ(stderr_of([&] { loaded = auth::load_tokens(); }), kept);
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error(), "AUTH_TOKENS_UNAVAILABLE");
  // The tokens record is still there, so it can be read again once the old secret returns.
  EXPECT_EQ(count("SELECT count(*) FROM secrets WHERE key='auth_tokens'"), 1);
  // Saving new tokens needs the principal record, which cannot be opened either.
  EXPECT_FALSE(auth::save_tokens({"n", "r", std::nullopt}));

  // Restoring the first secret makes the untouched record readable again, with all three fields.
  set_machine_secret("machine-secret-A");
  forget_cached_store();
  auto back = auth::load_tokens();
  ASSERT_TRUE(back && *back);
  EXPECT_EQ(**back, (auth::AuthTokens{"acc", "ref", "me@example.com"}));
}

// A key slot deleted from the file: the record is kept as well.
TEST_F(TokensTest, MissingKeySlotKeepsTheStoredTokens) {
  ASSERT_TRUE(auth::save_tokens({"acc", "ref", std::nullopt}));
  auth::update_cache(std::nullopt);
  // With no key slot at all, the record cannot be judged damaged, so it is kept.
  exec("DELETE FROM keyslot");
  Result<std::optional<auth::AuthTokens>> loaded;
  EXPECT_EQ(stderr_of([&] { loaded = auth::load_tokens(); }),
            "[Auth] Stored tokens kept; the SecretStore key slot cannot be used: Keyslot is missing\n");
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error(), "AUTH_TOKENS_UNAVAILABLE");
  EXPECT_EQ(count("SELECT count(*) FROM secrets WHERE key='auth_tokens'"), 1);
}

// An archive that cannot be read makes the store unavailable, even for a
// record that looks damaged: nothing is deleted.
TEST_F(TokensTest, UnreadableArchiveKeepsEvenADamagedRecord) {
  ASSERT_TRUE(auth::save_tokens({"acc", "ref", std::nullopt}));
  auth::update_cache(std::nullopt);
  // The retired key slot table is replaced by an empty two-column table. Together with the damaged
  // nonce below, the test expects "unavailable" rather than a deletion.
  exec("DROP TABLE keyslot_retired; CREATE TABLE keyslot_retired (nonce TEXT, wrapped TEXT)");
  exec("UPDATE secrets SET nonce = 'AAAA' WHERE key = 'auth_tokens'");
  EXPECT_EQ(stderr_of([] { EXPECT_FALSE(auth::get_access_token()); }), "[Auth] SecretStore temporarily unavailable\n");
  auto loaded = auth::load_tokens();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error(), "AUTH_TOKENS_UNAVAILABLE");
  EXPECT_EQ(count("SELECT count(*) FROM secrets WHERE key='auth_tokens'"), 1);
}

TEST_F(TokensTest, UnreachableStoreIsTemporaryAndDeletesNothing) {
  // Pointing the config directory below a regular file stops the store from being reached. The
  // result is a temporary error, and nothing is deleted.
  orvik_test::write_file(temp_.path() / "blocker", "x");
  orvik_runtime::common::env::ScopedVar blocked("ORVIK_CONFIG_DIR", (temp_.path() / "blocker" / "cfg").string());
  EXPECT_EQ(stderr_of([] { EXPECT_FALSE(auth::get_access_token()); }), "[Auth] SecretStore temporarily unavailable\n");
  auto loaded = auth::load_tokens();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error(), "AUTH_TOKENS_UNAVAILABLE");
}
