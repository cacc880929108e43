/*
 * Exercises the encrypted secret store end to end: records sealed under a master key kept wrapped
 * in one keyslot row, the machine key that wraps it, archived slots, legacy records, skill grants,
 * and the base64 and key-derivation helpers. Each SecretStoreTest gets its own configuration
 * folder and machine secret; tests save and load through the store's API, then inspect or tamper
 * with the SQLite file over a second connection from raw(). The helpers below read a record or the
 * slot, flatten a classified load into one string, and run a node peer that seals and opens
 * records on its own. Because the store caches its connection and master key per process, tests
 * that change the machine secret call forget_cached_store before expecting the change to matter.
 */
#include "auth/secret_store.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "auth/crypto.h"
#include "auth/master_key.h"
#include "secret_store_fixture.h"
#include "support/child.h"
#include "support/ordinary_user.h"

namespace ss = orvik_runtime::auth::secret_store;
namespace crypto = orvik_runtime::auth::crypto;
namespace sqlite = orvik_runtime::common::sqlite;
using orvik_test::SecretStoreTest;

namespace {

// Nonce and ciphertext of one secrets row as stored text; master-key records carry a "v2:" prefix
// on the ciphertext, while records sealed directly under the machine key do not.
struct Row {
  std::string nonce, ciphertext;
};

// On a missing row this records a test failure and returns an empty Row instead of aborting, so
// later comparisons fail against empty strings.
Row record_row(sqlite::Database& db, const std::string& key) {
  auto stmt = db.prepare("SELECT nonce, ciphertext FROM secrets WHERE key = ?1");
  EXPECT_TRUE(stmt);
  EXPECT_TRUE(stmt->bind(1, key));
  auto row = stmt->step();
  EXPECT_TRUE(row && *row) << "no record " << key;
  if (!row || !*row) return {};
  return {stmt->column_text(0), stmt->column_text(1)};
}

// Reads the slot with the store's own reader; a read error or an absent slot fails the test and
// yields a default-constructed row.
orvik_runtime::auth::master_key::KeyslotRow slot_row(sqlite::Database& db) {
  auto row = orvik_runtime::auth::master_key::read_keyslot_row(db);
  EXPECT_TRUE(row && *row);
  return row && *row ? **row : orvik_runtime::auth::master_key::KeyslotRow{};
}

// Turns every outcome into one comparable string: the value, "absent" when no record exists, or
// "error: " plus the message. An empty stored value gives "", which stays distinct from "absent".
std::string load_text(const std::string& key) {
  auto r = ss::load_secret_classified(key);
  if (!r) return "error: " + r.error().message;
  if (!*r) return "absent";
  return (*r)->value;
}

// The request goes to the peer script as JSON on stdin; an empty stdout parses as "{}", so value()
// lookups fall back to their defaults instead of throwing.
nlohmann::json node_peer(const nlohmann::json& request) {
  auto out = orvik_test::run({"node", std::string(ORVIK_SOURCE_DIR) + "/tests/auth/secret_peer.js"}, request.dump());
  EXPECT_EQ(out.exit_code, 0) << out.stderr_data;
  return nlohmann::json::parse(out.stdout_data.empty() ? "{}" : out.stdout_data);
}

}  // namespace

TEST_F(SecretStoreTest, FirstSaveCreatesOwnerOnlyStoreWithSlotAndSealedRecord) {
  // With the mask cleared, a mode of 0600 can only come from the store choosing it; the old mask
  // is restored once the watcher stops.
  const mode_t old_mask = ::umask(0);  // the file must not depend on the mask
  // Watch every file that appears in the folder and look at its mode at once:
  // a file created with a wider mode and narrowed later would show here.
  std::filesystem::create_directories(config_dir_);
  // Non-blocking so that the watcher's 5 ms poll loop can notice `done`; a file that vanishes
  // before stat runs is skipped because stat fails.
  const int fd = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(fd, 0);
  inotify_add_watch(fd, config_dir_.c_str(), IN_CREATE | IN_MODIFY);
  std::atomic<bool> done{false};
  std::vector<std::pair<std::string, mode_t>> seen;
  std::thread watcher([&] {
    char buf[4096];
    while (!done) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 5) <= 0) continue;
      const ssize_t n = ::read(fd, buf, sizeof buf);
      // Events vary in length: each one is the fixed header plus ev->len bytes of name, so the
      // offset advances by both.
      for (ssize_t off = 0; off < n;) {
        auto* ev = reinterpret_cast<inotify_event*>(buf + off);
        if (ev->len) {
          struct stat st{};
          const auto path = config_dir_ / ev->name;
          // Only the watcher thread writes `seen`, and the test reads it only after join(), which
          // orders those writes before the reads.
          if (::stat(path.c_str(), &st) == 0) seen.emplace_back(ev->name, st.st_mode & 0777);
        }
        off += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
      }
    }
  });
  auto saved = ss::save_secret("alpha", "first value");
  done = true;
  watcher.join();
  ::close(fd);
  ::umask(old_mask);
  // Checked only after join, close and umask, so a failing save cannot leave a joinable thread
  // behind when the assertion returns.
  ASSERT_TRUE(saved) << saved.error();

  struct stat st{};
  ASSERT_EQ(::stat(store_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600);
  // An empty list would mean no file was observed, and the mode loop below would then pass without
  // checking anything.
  ASSERT_FALSE(seen.empty());
  for (const auto& [name, mode] : seen) EXPECT_EQ(mode, 0600u) << name;

  // The first save creates all four tables together, not only the one it writes to.
  EXPECT_EQ(count("SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN "
                  "('secrets','keyslot','keyslot_retired','key_grants')"),
            4);
  EXPECT_EQ(count("SELECT count(*) FROM keyslot"), 1);
  auto db = raw();
  const Row row = record_row(db, "alpha");
  EXPECT_TRUE(row.ciphertext.starts_with("v2:"));
  EXPECT_EQ(load_text("alpha"), "first value");
}

TEST_F(SecretStoreTest, RecordsReadByAnIndependentPeerAndPeerRecordsReadHere) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("node", "Debian package nodejs"));
  // The value holds multibyte UTF-8, so both sides must carry the same bytes, not only ASCII.
  ASSERT_TRUE(ss::save_secret("from-here", "h\xC3\xA9llo \xF0\x9F\x94\x91"));
  auto db = raw();
  const auto slot = slot_row(db);
  const Row row = record_row(db, "from-here");
  // The peer receives only the machine secret and the raw slot fields and must unwrap the master
  // key itself, so equal plaintext shows both implementations agree on wrapping and on the record
  // format.
  auto opened = node_peer({{"op", "open"},
                           {"machineSecret", "machine-secret-A"},
                           {"slot", {{"nonce", slot.nonce}, {"wrapped", slot.wrapped}}},
                           {"record", {{"nonce", row.nonce}, {"ciphertext", row.ciphertext}}}});
  EXPECT_EQ(opened.value("plaintext", ""), "h\xC3\xA9llo \xF0\x9F\x94\x91");

  // A current record and a legacy one (machine key only) sealed by the peer.
  auto sealed = node_peer({{"op", "seal"},
                           {"machineSecret", "machine-secret-A"},
                           {"slot", {{"nonce", slot.nonce}, {"wrapped", slot.wrapped}}},
                           {"plaintext", "from node"}});
  // With no slot the peer seals under the machine key alone, the legacy form that the store must
  // still read.
  auto legacy = node_peer({{"op", "seal"},
                           {"machineSecret", "machine-secret-A"},
                           {"slot", nullptr},
                           {"plaintext", "legacy from node"}});
  auto insert = db.prepare("INSERT INTO secrets (key, nonce, ciphertext, updated_at) VALUES (?1, ?2, ?3, 'x')");
  ASSERT_TRUE(insert);
  ASSERT_TRUE(insert->bind_all(std::string("from-node"), sealed.value("nonce", ""), sealed.value("ciphertext", "")));
  ASSERT_TRUE(insert->run());
  // Reset lets the same prepared insert be bound and run again for the second row.
  insert->reset();
  ASSERT_TRUE(insert->bind_all(std::string("legacy"), legacy.value("nonce", ""), legacy.value("ciphertext", "")));
  ASSERT_TRUE(insert->run());
  EXPECT_TRUE(sealed.value("ciphertext", "").starts_with("v2:"));
  EXPECT_EQ(load_text("from-node"), "from node");
  EXPECT_EQ(load_text("legacy"), "legacy from node");
}

TEST_F(SecretStoreTest, MachineKeyChangeRotatesAndArchivedSlotStillOpensOldRecords) {
  ASSERT_TRUE(ss::save_secret("old", "old value"));
  std::string slot_before;
  {
    auto db = raw();
    slot_before = slot_row(db).wrapped;
  }

  // Within one process the cached master key stays in use for the same slot.
  set_machine_secret("machine-secret-B");  // as after a renamed machine
  EXPECT_EQ(load_text("old"), "old value");
  // With the cache dropped the slot must be unwrapped under B and fails; the error marks the slot
  // unusable and carries the stored record, so a caller can keep it instead of treating it as
  // lost.
  forget_cached_store();
  auto failed = ss::load_secret_classified("old");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind, ss::SecretLoadError::Kind::Undecryptable);
  EXPECT_EQ(failed.error().message, "Failed to unwrap the master key: Decryption failed: aead::Error");
  EXPECT_TRUE(failed.error().keyslot_unusable);
  ASSERT_TRUE(failed.error().stored);
  EXPECT_TRUE(failed.error().stored->ciphertext.starts_with("v2:"));

  // A save with an unusable slot rotates: the old slot moves to keyslot_retired, stamped with a
  // +00:00 time, and a fresh master key wrapped under B becomes the slot.
  ASSERT_TRUE(ss::save_secret("new", "new value"));
  EXPECT_EQ(count("SELECT count(*) FROM keyslot_retired"), 1);
  {
    auto db = raw();
    EXPECT_NE(slot_row(db).wrapped, slot_before);
    auto s = db.prepare("SELECT wrapped, retired_at FROM keyslot_retired");
    ASSERT_TRUE(s && *s->step());
    EXPECT_EQ(s->column_text(0), slot_before);
    EXPECT_TRUE(s->column_text(1).ends_with("+00:00"));
  }
  EXPECT_EQ(load_text("new"), "new value");
  // The new slot opens under B, the old record's tag does not verify under
  // its key, and the archived slot does not open under B.
  EXPECT_EQ(load_text("old"), "error: Decryption failed: aead::Error");
  // Back on A after dropping the cache: the archived slot opens "old" again, but the current slot,
  // wrapped under B, opens nothing, so "new" fails.
  set_machine_secret("machine-secret-A");  // the name changed back
  forget_cached_store();
  EXPECT_EQ(load_text("old"), "old value");
  EXPECT_TRUE(load_text("new").starts_with("error: "));
}

TEST_F(SecretStoreTest, OnlyTheFiveNewestArchivedSlotsAreTried) {
  ASSERT_TRUE(ss::save_secret("current", "c"));
  // Machine key for secret A, which wraps every archived master key inserted below.
  const crypto::Key machine = crypto::derive_encryption_key();
  auto db = raw();
  // Seven archived slots, oldest first, each with a record sealed under it.
  for (int i = 0; i < 7; ++i) {
    // Every byte of archive i's master key is i+1, so the seven keys differ: archive 0 is all 1s,
    // archive 6 all 7s.
    crypto::Key master{};
    master.fill(static_cast<uint8_t>(i + 1));
    auto wrapped = crypto::encrypt_with_key(machine, std::string_view(reinterpret_cast<char*>(master.data()), 32));
    ASSERT_TRUE(wrapped);
    auto a = db.prepare("INSERT INTO keyslot_retired (nonce, wrapped, retired_at) VALUES (?1, ?2, 't')");
    ASSERT_TRUE(a && a->bind_all(wrapped->nonce, wrapped->ciphertext) && a->run());
    auto sealed = crypto::encrypt_with_key(master, "under archive " + std::to_string(i));
    ASSERT_TRUE(sealed);
    auto r = db.prepare("INSERT INTO secrets (key, nonce, ciphertext, updated_at) VALUES (?1, ?2, ?3, 't')");
    // The "v2:" prefix sends these records to the slots rather than to the machine key.
    ASSERT_TRUE(r && r->bind_all("arch" + std::to_string(i), sealed->nonce, "v2:" + sealed->ciphertext) && r->run());
  }
  for (int i = 0; i < 7; ++i) {
    const std::string got = load_text("arch" + std::to_string(i));
    // Rows are inserted oldest first, so the five newest are archives 2 to 6; arch0 and arch1 find
    // no key and end in an AEAD failure.
    if (i >= 2) {
      EXPECT_EQ(got, "under archive " + std::to_string(i));
    } else {
      EXPECT_EQ(got, "error: Decryption failed: aead::Error") << i;
    }
  }
}

TEST_F(SecretStoreTest, LegacyRecordsUseTheMachineKeyOnly) {
  ASSERT_TRUE(ss::save_secret("seed", "s"));  // creates the file
  auto legacy = crypto::encrypt_with_key(crypto::derive_encryption_key(), "legacy value");
  ASSERT_TRUE(legacy);
  // Positional VALUES fill key, nonce, ciphertext and updated_at; no prefix marks the row as
  // legacy.
  exec("INSERT INTO secrets VALUES ('legacy', '" + legacy->nonce + "', '" + legacy->ciphertext + "', 't')");
  EXPECT_EQ(load_text("legacy"), "legacy value");
  // No cache drop is needed: legacy records use the machine key derived at load time, and under B
  // the raw AEAD error comes back without any slot wording.
  set_machine_secret("machine-secret-B");
  auto r = ss::load_secret_classified("legacy");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, ss::SecretLoadError::Kind::Undecryptable);
  EXPECT_EQ(r.error().message, "Decryption failed: aead::Error");
}

TEST_F(SecretStoreTest, DamagedRecordsAndSlots) {
  ASSERT_TRUE(ss::save_secret("k", "v"));
  auto db = raw();
  const Row good = record_row(db, "k");
  // The key slot opens: whatever the damage, the record counts as damaged,
  // not as waiting for its key.
  struct Case {
    std::string nonce, ciphertext, message;
  };
  // Each case breaks one thing: nonce length, a nonce symbol outside base64, a ciphertext of bad
  // base64 length, and a well-formed 20-byte ciphertext whose tag fails to verify.
  const Case cases[] = {
      {"AAAA", good.ciphertext, "Invalid nonce length"},
      {"!!!!", good.ciphertext, "Failed to decode nonce: Invalid symbol 33, offset 0."},
      {good.nonce, "v2:AAA", "Failed to decode ciphertext: Invalid input length"},
      {good.nonce, "v2:" + crypto::base64_encode(std::string(20, 'x')), "Decryption failed: aead::Error"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    auto s = db.prepare("INSERT OR REPLACE INTO secrets VALUES ('bad', ?1, ?2, 't')");
    ASSERT_TRUE(s && s->bind_all(c.nonce, c.ciphertext) && s->run());
    auto r = ss::load_secret_classified("bad");
    ASSERT_FALSE(r) << i;
    EXPECT_EQ(r.error().kind, ss::SecretLoadError::Kind::Undecryptable) << i;
    EXPECT_EQ(r.error().message, c.message) << i;
    // The slot itself unwraps here, so the fault lies with the record and the slot is not flagged.
    EXPECT_FALSE(r.error().keyslot_unusable) << i;
    ASSERT_TRUE(r.error().stored);
    EXPECT_EQ(r.error().stored->ciphertext, c.ciphertext);
  }

  // A slot whose plaintext is not 32 bytes never opens, and the next save
  // rotates it.
  auto short_key = crypto::encrypt_with_key(crypto::derive_encryption_key(), std::string(31, 'k'));
  ASSERT_TRUE(short_key);
  exec("UPDATE keyslot SET nonce='" + short_key->nonce + "', wrapped='" + short_key->ciphertext + "'");
  EXPECT_EQ(load_text("k"), "error: Failed to unwrap the master key: Keyslot has an invalid master key length");
  // This save rotates the rejected slot into the archive, just as it does for an undecryptable
  // one.
  ASSERT_TRUE(ss::save_secret("k2", "v2"));
  EXPECT_EQ(count("SELECT count(*) FROM keyslot_retired"), 1);
  EXPECT_EQ(load_text("k2"), "v2");

  // A slot deleted by hand: "Keyslot is missing"; the next save makes one.
  exec("DELETE FROM keyslot");
  // With no slot row the store has no master key to try.
  EXPECT_EQ(load_text("k2"), "error: Keyslot is missing");
  // The next save creates a new slot.
  ASSERT_TRUE(ss::save_secret("k3", "v3"));
  EXPECT_EQ(count("SELECT count(*) FROM keyslot"), 1);
  EXPECT_EQ(load_text("k3"), "v3");

  // Plaintext that is not UTF-8.
  {
    auto db2 = raw();
    // The master key is unwrapped straight from the slot to seal bytes that decrypt cleanly but
    // fail as UTF-8, a separate error kind.
    auto m = orvik_runtime::auth::master_key::unwrap_master_key(slot_row(db2));
    ASSERT_TRUE(m);
    auto sealed = crypto::encrypt_with_key(*m, "\xFF\xFE");
    ASSERT_TRUE(sealed);
    auto s = db2.prepare("INSERT OR REPLACE INTO secrets VALUES ('latin', ?1, ?2, 't')");
    ASSERT_TRUE(s && s->bind_all(sealed->nonce, "v2:" + sealed->ciphertext) && s->run());
  }
  auto latin = ss::load_secret_classified("latin");
  ASSERT_FALSE(latin);
  EXPECT_EQ(latin.error().kind, ss::SecretLoadError::Kind::InvalidUtf8);
  EXPECT_TRUE(latin.error().message.starts_with("Failed to decode secret: "));
}

// A current record that no key opened goes on to the archived keys however
// it is damaged, so a failing archive query reads as an unavailable store
// (and a caller keeps the record) rather than as a damaged record.
TEST_F(SecretStoreTest, ArchiveQueryFailureMakesEveryUnopenedCurrentRecordUnavailable) {
  ASSERT_TRUE(ss::save_secret("k", "v"));
  auto db = raw();
  const Row good = record_row(db, "k");
  // An archive table that the query cannot read (no "seq" column); the
  // schema batch leaves an existing table alone.
  ASSERT_TRUE(db.exec("DROP TABLE keyslot_retired; CREATE TABLE keyslot_retired (nonce TEXT, wrapped TEXT)"));
  const std::string kQueryFailure = "Failed to prepare retired keyslot query: no such column: seq";
  const Row cases[] = {
      {"AAAA", good.ciphertext},
      {"!!!!", good.ciphertext},
      {good.nonce, "v2:AAA"},
      {good.nonce, "v2:" + crypto::base64_encode(std::string(20, 'x'))},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    auto s = db.prepare("INSERT OR REPLACE INTO secrets VALUES ('bad', ?1, ?2, 't')");
    ASSERT_TRUE(s && s->bind_all(cases[i].nonce, cases[i].ciphertext) && s->run());
    auto r = ss::load_secret_classified("bad");
    ASSERT_FALSE(r) << i;
    // Every kind of damage lands here, even a bad nonce length, because each unopened current
    // record reaches the archive query.
    EXPECT_EQ(r.error().kind, ss::SecretLoadError::Kind::Unavailable) << i;
    EXPECT_EQ(r.error().message, kQueryFailure) << i;
  }
  // The record that opens under the slot never needs the archive.
  EXPECT_EQ(load_text("k"), "v");
  // Legacy records have no archive to fall back on.
  auto s = db.prepare("INSERT OR REPLACE INTO secrets VALUES ('legacy', 'AAAA', ?1, 't')");
  // substr(3) strips "v2:" so that the row reads as legacy; its four-character nonce fails before
  // any key is tried.
  ASSERT_TRUE(s && s->bind_all(good.ciphertext.substr(3)) && s->run());
  auto legacy = ss::load_secret_classified("legacy");
  ASSERT_FALSE(legacy);
  EXPECT_EQ(legacy.error().kind, ss::SecretLoadError::Kind::Undecryptable);
  EXPECT_EQ(legacy.error().message, "Invalid nonce length");
}

// Grant rows written by another program: only text values are key names.
TEST_F(SecretStoreTest, GrantRowsThatAreNotTextFailToRead) {
  ASSERT_TRUE(ss::save_secret("k", "v"));  // creates the file
  struct Case {
    std::string value_sql;  // the value of the "key" column, in SQL
    std::string expected;   // the sorted names joined by ',', or "error: ..."
  };
  const Case cases[] = {
      {"'ALPHA'", "ALPHA,ZED"},
      {"42", "42,ZED"},  // the column's TEXT affinity stores the number as text
      {"X'414C504841'", "error: Failed to read grants: Invalid column type Blob at index: 0, name: key"},
      {"CAST(X'41FF' AS TEXT)", "error: Failed to read grants: invalid utf-8 sequence at index 1"},
  };
  for (const auto& c : cases) {
    // Deleting first makes each case start from exactly these two rows for "writer".
    exec("DELETE FROM key_grants; INSERT INTO key_grants VALUES ('writer', 'ZED'), ('writer', " + c.value_sql + ")");
    auto grants = ss::granted_keys_for_skill("writer");
    std::string got;
    if (!grants) {
      got = "error: " + grants.error();
    } else {
      // Names are joined in the order returned, and the expected strings are sorted, so "42" comes
      // before "ZED".
      for (const auto& name : *grants) got += (got.empty() ? "" : ",") + name;
    }
    EXPECT_EQ(got, c.expected) << c.value_sql;
  }
}

TEST_F(SecretStoreTest, SavesLoadsAndConditionalDeletes) {
  ASSERT_TRUE(ss::save_secret("empty", ""));
  EXPECT_EQ(load_text("empty"), "");
  {
    auto db = raw();
    const Row row = record_row(db, "empty");
    // substr(3) drops the "v2:" prefix before decoding.
    auto bytes = crypto::base64_decode(row.ciphertext.substr(3));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 16u);  // the tag alone
  }
  EXPECT_EQ(load_text("missing"), "absent");

  ASSERT_TRUE(ss::save_secret("twice", "one"));
  // Keeps the first record's encrypted form so that a delete can aim at it after it has been
  // replaced.
  auto first = ss::load_secret_classified("twice");
  ASSERT_TRUE(first && *first);
  ASSERT_TRUE(ss::save_secret("twice", "two"));
  EXPECT_EQ(count("SELECT count(*) FROM secrets WHERE key='twice'"), 1);
  EXPECT_EQ(load_text("twice"), "two");
  // The first record was replaced: a delete aimed at it removes nothing.
  auto stale = ss::delete_secret_if_matches("twice", (*first)->encrypted);
  ASSERT_TRUE(stale);
  EXPECT_FALSE(*stale);
  EXPECT_EQ(load_text("twice"), "two");
  auto current = ss::load_secret_classified("twice");
  ASSERT_TRUE(current && *current);
  // The encrypted form of the current record matches, so the row goes and the call reports true.
  auto deleted = ss::delete_secret_if_matches("twice", (*current)->encrypted);
  ASSERT_TRUE(deleted);
  EXPECT_TRUE(*deleted);
  EXPECT_EQ(load_text("twice"), "absent");

  auto none = ss::granted_keys_for_skill("writer");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  // Grants for "other" are left out, and the result comes back sorted whatever order the rows were
  // inserted in.
  exec("INSERT INTO key_grants VALUES ('writer','ZED'),('writer','ALPHA'),('other','BETA'),('writer','MID')");
  auto grants = ss::granted_keys_for_skill("writer");
  ASSERT_TRUE(grants);
  EXPECT_EQ(std::vector<std::string>(grants->begin(), grants->end()), (std::vector<std::string>{"ALPHA", "MID", "ZED"}));
}

TEST_F(SecretStoreTest, FollowsTheConfigurationFolder) {
  ASSERT_TRUE(ss::save_secret("where", "first folder"));
  // The store follows the variable on every call; a second store file is created in the new
  // folder, and the scope end restores the fixture's folder.
  orvik_runtime::common::env::ScopedVar other("ORVIK_CONFIG_DIR", (temp_.path() / "other").string());
  EXPECT_EQ(load_text("where"), "absent");
  ASSERT_TRUE(ss::save_secret("where", "second folder"));
  EXPECT_TRUE(std::filesystem::exists(temp_.path() / "other" / "secrets.sqlite"));
  EXPECT_EQ(load_text("where"), "second folder");
}

TEST_F(SecretStoreTest, UnreachableStoreIsUnavailable) {
  // A file where the folder should be.
  orvik_test::write_file(temp_.path() / "blocker", "x");
  // One part of the path is a regular file, so the configuration folder cannot be created and the
  // store is reported unavailable rather than damaged.
  orvik_runtime::common::env::ScopedVar blocked("ORVIK_CONFIG_DIR", (temp_.path() / "blocker" / "cfg").string());
  auto r = ss::load_secret_classified("any");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, ss::SecretLoadError::Kind::Unavailable);
  EXPECT_TRUE(r.error().message.starts_with("Failed to create config dir: ")) << r.error().message;
  EXPECT_FALSE(ss::save_secret("any", "v"));
}

TEST_F(SecretStoreTest, ConcurrentWritersShareOneSlot) {
  const auto writer = orvik_test::built_program("tests/auth/accounts_secret_writer");
  ASSERT_TRUE(std::filesystem::exists(writer)) << writer;
  std::vector<std::thread> threads;
  // Each thread writes only its own element, indexed by p.
  std::vector<orvik_runtime::common::ProcessOutput> outputs(4);
  for (int p = 0; p < 4; ++p) {
    threads.emplace_back([&, p] {
      orvik_runtime::common::ProcessSpec spec;
      // The same machine secret as this process, so the records can be opened here afterwards.
      spec.argv = orvik_test::with_env({"ORVIK_MACHINE_SECRET=machine-secret-A"},
                                       {writer.string(), "proc" + std::to_string(p), "50"});
      auto r = orvik_runtime::common::run_process(spec);
      if (r) outputs[p] = *r;
    });
  }
  for (auto& t : threads) t.join();
  for (const auto& out : outputs) EXPECT_EQ(out.exit_code, 0) << out.stderr_data;
  // All four writers start with no store, and they end with one slot and none retired: the
  // concurrent first saves settle on one master key instead of rotating one another's slots. 200
  // records is 4 writers times 50 saves.
  EXPECT_EQ(count("SELECT count(*) FROM keyslot"), 1);
  EXPECT_EQ(count("SELECT count(*) FROM keyslot_retired"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM secrets"), 200);
  for (int p = 0; p < 4; ++p) {
    for (int i = 0; i < 50; ++i) {
      const std::string key = "proc" + std::to_string(p) + "-" + std::to_string(i);
      ASSERT_EQ(load_text(key), "value of " + key);
    }
  }
}

// A store that the user made read-only is set back to 0600 when a process
// opens it, and saves then work in that same process. Run as an ordinary
// user: root writes a write-protected file anyway, which hides the fault.
TEST_F(SecretStoreTest, AStoreMadeReadOnlyIsWritableAgainWithoutARestart) {
  if (::geteuid() == 0) ORVIK_REQUIRE_PEER(orvik_test::missing_program("setpriv", "Debian package util-linux"));
  const auto built = orvik_test::built_program("tests/auth/accounts_secret_writer");
  ASSERT_TRUE(std::filesystem::exists(built)) << built;
  // A copy in the test's own folder: the build folder may lie where the
  // ordinary user cannot reach, below a home folder of mode 0700.
  const auto writer = temp_.path() / "accounts_secret_writer";
  // The copy sits in the test folder, which is then handed to the ordinary user, so that user can
  // run it and reach the store.
  std::filesystem::copy_file(built, writer);
  orvik_test::hand_to_ordinary_user(temp_.path());
  auto write = [&](const std::string& prefix, int count) {
    return orvik_test::run(orvik_test::as_ordinary_user(orvik_test::with_env(
        {"ORVIK_MACHINE_SECRET=machine-secret-A"}, {writer.string(), prefix, std::to_string(count)})));
  };
  auto first = write("first", 1);
  ASSERT_EQ(first.exit_code, 0) << first.stderr_data;
  // Made read-only after the first run, so the second run must restore the mode before its two
  // saves succeed.
  ASSERT_EQ(::chmod(store_path().c_str(), 0400), 0);

  auto second = write("second", 2);
  EXPECT_EQ(second.exit_code, 0) << second.stderr_data;
  struct stat st {};
  ASSERT_EQ(::stat(store_path().c_str(), &st), 0);
  // Masking with 07777 also rules out setuid, setgid and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(load_text("first-0"), "value of first-0");
  EXPECT_EQ(load_text("second-1"), "value of second-1");
}

TEST_F(SecretStoreTest, MachineSecretBlanksAndWarning) {
  set_machine_secret(std::nullopt);
  const crypto::Key identity = crypto::derive_encryption_key();
  // A secret of only blanks falls back to the machine identity, the same key as an unset secret,
  // and prints a warning.
  set_machine_secret(" \t ");
  testing::internal::CaptureStderr();
  const crypto::Key blank = crypto::derive_encryption_key();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(blank, identity);
  EXPECT_EQ(err, "[Auth] ORVIK_MACHINE_SECRET is set but empty; using machine identity instead\n");
  set_machine_secret("secret");
  const crypto::Key plain = crypto::derive_encryption_key();
  // A non-blank secret is used as given, not trimmed, so the surrounding spaces change the key.
  set_machine_secret(" secret ");
  EXPECT_NE(crypto::derive_encryption_key(), plain);
  EXPECT_NE(plain, identity);
}

TEST(SecretCrypto, Base64IsStandardAndCanonical) {
  struct Case {
    std::string text;
    std::string expected;  // decoded bytes, or "error: ..."
  };
  // Decoding uses the standard alphabet with padding and canonical input only: unused bits in the
  // last symbol must be zero, the length must be a multiple of four, "=" may appear only at the
  // end, and the URL-safe symbols are refused.
  const Case cases[] = {
      {"", ""},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"Zm9v", "foo"},
      {"+/+/", "\xFB\xFF\xBF"},
      {"Zh==", "error: Invalid last symbol 104, offset 1."},
      {"Zm9=", "error: Invalid last symbol 57, offset 2."},
      {"Zg", "error: Invalid input length"},
      {"Zg=a", "error: Invalid padding"},
      {"-_==", "error: Invalid symbol 45, offset 0."},
  };
  for (const auto& c : cases) {
    auto r = crypto::base64_decode(c.text);
    EXPECT_EQ(r ? *r : "error: " + r.error(), c.expected) << c.text;
  }
  EXPECT_EQ(crypto::base64_encode("\xFB\xFF\xBF"), "+/+/");
  EXPECT_EQ(crypto::base64_encode("fo"), "Zm8=");
}

// The machine identity form of the key, recomputed by an independent peer.
TEST_F(SecretStoreTest, MachineKeyFromIdentityMatchesPeer) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("node", "Debian package nodejs"));
  set_machine_secret(std::nullopt);
  const crypto::Key key = crypto::derive_encryption_key();
  std::string hex;
  // Each byte becomes two lowercase hex digits, high nibble first, the same format as node's
  // digest('hex').
  for (uint8_t b : key) {
    static const char* digits = "0123456789abcdef";
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  // The peer hashes with SHA-256 over a fixed prefix, then the hostname, the username and the
  // hostname again, and must match the key derived when no secret is set.
  const char* script =
      "const os=require('node:os');const c=require('node:crypto');"
      "const h=os.hostname();const u=os.userInfo().username;"
      "process.stdout.write(c.createHash('sha256').update('brix-kelp-w7-dune'+h+u+h).digest('hex'))";
  auto out = orvik_test::run({"node", "-e", script});
  ASSERT_EQ(out.exit_code, 0) << out.stderr_data;
  EXPECT_EQ(out.stdout_data, hex);
}
