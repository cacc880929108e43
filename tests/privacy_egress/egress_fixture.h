// What the egress tests share: a stand-in backend on 127.0.0.1 that also
// serves the token refresh, a clean process-wide privacy state, and a
// configuration folder of its own whose secret store holds a signed-in
// user's tokens (the real accounts module reads and refreshes them).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "auth/mod.h"
#include "common/env.h"
#include "privacy_egress/config.h"
#include "privacy_egress/session/refresh.h"
#include "support/backend/stand_in_backend.h"
#include "support/temp_dir.h"

namespace orvik_test {

// The "[privacy]" lines of captured standard error (the accounts module
// writes lines of its own there).
inline std::string privacy_lines(const std::string& err) {
  std::string out;
  size_t pos = 0;
  while (pos < err.size()) {
    size_t end = err.find('\n', pos);
    end = end == std::string::npos ? err.size() : end + 1;
    if (err.compare(pos, 9, "[privacy]") == 0) out += err.substr(pos, end - pos);
    pos = end;
  }
  return out;
}

class EgressTest : public ::testing::Test {
 protected:
  using ScopedVar = orvik_runtime::common::env::ScopedVar;

  void SetUp() override {
    for (const char* v : {"VITE_WEB_API_URL", "ORVIK_WEB_URL", "VITE_WEB_URL", "ORVIK_API_BASE_URL",
                          orvik_runtime::privacy_egress::kReceiptSecretVar,
                          orvik_runtime::privacy_egress::kOrganizationIdVar}) {
      vars_.push_back(std::make_unique<ScopedVar>(v, std::nullopt));
    }
    vars_.push_back(std::make_unique<ScopedVar>("ORVIK_WEB_API_URL", backend_.base_url()));
    vars_.push_back(std::make_unique<ScopedVar>("ORVIK_MACHINE_SECRET", "egress-test-machine"));
    use_config_dir("config");
    orvik_runtime::privacy_egress::reset_for_testing();
    orvik_runtime::privacy_egress::session::reset_refresh_record_for_testing();
    backend_.set_accepted_access_token(std::string("access-0"));
    backend_.set_issued_token_prefix("access-fresh");
    if (signs_in()) set_current_token(std::string("access-0"));
  }

  // Tests that never reach the accounts module skip the (slow) sign-in.
  virtual bool signs_in() const { return true; }

  void TearDown() override {
    orvik_runtime::auth::update_cache(std::nullopt);
    orvik_runtime::privacy_egress::reset_for_testing();
    orvik_runtime::privacy_egress::session::reset_refresh_record_for_testing();
    vars_.clear();
  }

  // Signs a user in with this access token (and "refresh-0"), or with
  // nothing: a fresh configuration folder with no tokens at all.
  void set_current_token(std::optional<std::string> token) {
    if (token) {
      ASSERT_TRUE(orvik_runtime::auth::save_tokens({*token, "refresh-0", std::nullopt}));
    } else {
      use_config_dir("signed-out");
    }
  }

  std::optional<std::string> current_token() { return orvik_runtime::auth::get_access_token(); }

  StandInBackend backend_;

 private:
  void use_config_dir(const std::string& name) {
    vars_.push_back(std::make_unique<ScopedVar>("ORVIK_CONFIG_DIR", (temp_.path() / name).string()));
    orvik_runtime::auth::update_cache(std::nullopt);
  }

  TempDir temp_;
  std::vector<std::unique_ptr<ScopedVar>> vars_;
};

}  // namespace orvik_test
