// A configuration folder of its own and a fixed machine secret for each test
// of the secret store, with direct access to the database file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "auth/secret_store.h"
#include "common/env.h"
#include "common/sqlite.h"
#include "support/temp_dir.h"

namespace orvik_test {

class SecretStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config_dir_ = temp_.path() / "config";
    config_var_.emplace("ORVIK_CONFIG_DIR", config_dir_.string());
    set_machine_secret("machine-secret-A");
  }
  void TearDown() override {
    secret_var_.reset();
    config_var_.reset();
  }

  void set_machine_secret(std::optional<std::string> value) {
    secret_var_.reset();
    secret_var_.emplace("ORVIK_MACHINE_SECRET", std::move(value));
  }

  // The store caches its connection and the unwrapped master key for the
  // life of the process; a load from another folder drops that cache, as a
  // new process would start without it.
  void forget_cached_store() {
    orvik_runtime::common::env::ScopedVar elsewhere("ORVIK_CONFIG_DIR", (temp_.path() / "elsewhere").string());
    (void)orvik_runtime::auth::secret_store::load_secret("none");
  }

  std::filesystem::path store_path() const { return config_dir_ / "secrets.sqlite"; }

  // A second connection to the store file, for inspection and tampering.
  orvik_runtime::common::sqlite::Database raw() const {
    auto db = orvik_runtime::common::sqlite::Database::open(store_path());
    EXPECT_TRUE(db) << db.error();
    db->set_busy_timeout_ms(5000);
    return std::move(*db);
  }

  int64_t count(const std::string& sql) const {
    auto db = raw();
    auto stmt = db.prepare(sql);
    EXPECT_TRUE(stmt) << stmt.error();
    auto row = stmt->step();
    EXPECT_TRUE(row && *row);
    return stmt->column_int64(0);
  }

  void exec(const std::string& sql) const {
    auto db = raw();
    auto r = db.exec(sql);
    ASSERT_TRUE(r) << r.error();
  }

  TempDir temp_;
  std::filesystem::path config_dir_;
  std::optional<orvik_runtime::common::env::ScopedVar> config_var_;
  std::optional<orvik_runtime::common::env::ScopedVar> secret_var_;
};

}  // namespace orvik_test
