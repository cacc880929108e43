// What the egress tests share: a stand-in backend on 127.0.0.1, a clean
// process-wide privacy state, and an access-token source whose fresh tokens
// come from the backend's token refresh endpoint.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "common/env.h"
#include "common/http.h"
#include "privacy_egress/config.h"
#include "privacy_egress/session/refresh.h"
#include "support/backend/stand_in_backend.h"

namespace orvik_test {

class EgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    secret_var_ = std::make_unique<orvik_runtime::common::env::ScopedVar>(
        orvik_runtime::privacy_egress::kReceiptSecretVar, std::nullopt);
    org_var_ = std::make_unique<orvik_runtime::common::env::ScopedVar>(
        orvik_runtime::privacy_egress::kOrganizationIdVar, std::nullopt);
    orvik_runtime::privacy_egress::reset_for_testing();
    orvik_runtime::privacy_egress::session::reset_refresh_record_for_testing();
    backend_.set_accepted_access_token(std::string("access-0"));
    backend_.set_issued_token_prefix("access-fresh");
    orvik_runtime::privacy_egress::session::AccessTokenSource source;
    source.current = [this]() -> std::optional<std::string> {
      std::lock_guard lock(token_mu_);
      return current_token_;
    };
    source.fresh = [this]() -> orvik_runtime::Result<std::string> { return fresh_token(); };
    orvik_runtime::privacy_egress::session::set_access_token_source(std::move(source));
  }

  void TearDown() override {
    orvik_runtime::privacy_egress::session::set_access_token_source({});
    orvik_runtime::privacy_egress::reset_for_testing();
    orvik_runtime::privacy_egress::session::reset_refresh_record_for_testing();
  }

  void set_current_token(std::optional<std::string> token) {
    std::lock_guard lock(token_mu_);
    current_token_ = std::move(token);
  }

  // A real token refresh against the backend, as the accounts module would
  // send it.
  orvik_runtime::Result<std::string> fresh_token() {
    auto client = orvik_runtime::common::http::Client::create({});
    if (!client) return orvik_runtime::fail(client.error());
    orvik_runtime::common::http::Request r("POST", backend_.base_url() + kTokenRefreshPath);
    r.json_body(R"({"refreshToken":"refresh-0"})");
    auto answer = client->send(r);
    if (!answer) return orvik_runtime::fail(answer.error().text());
    if (!answer->is_success()) return orvik_runtime::fail("Orvik sign-in expired. Sign in again to continue.");
    auto token = nlohmann::json::parse(answer->body).at("access_token").get<std::string>();
    set_current_token(token);
    return token;
  }

  StandInBackend backend_;
  std::mutex token_mu_;
  std::optional<std::string> current_token_ = std::string("access-0");

 private:
  std::unique_ptr<orvik_runtime::common::env::ScopedVar> secret_var_;
  std::unique_ptr<orvik_runtime::common::env::ScopedVar> org_var_;
};

}  // namespace orvik_test
