// A credential that several secret detectors report in parts ("token: eyJ...")
// leaves the machine as one placeholder and comes back whole in the answer:
// the stand-in backend echoes what it was sent, as a model quoting it would.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "auth/mod.h"
#include "common/cancel.h"
#include "common/env.h"
#include "llm/chat.h"
#include "privacy_egress/config.h"
#include "privacy_egress/session/refresh.h"
#include "support/backend/stand_in_backend.h"
#include "support/temp_dir.h"

namespace {

using namespace orvik_runtime::llm;
using orvik_runtime::common::CancellationToken;
using orvik_runtime::common::env::ScopedVar;
using Json = nlohmann::json;
namespace egress = orvik_runtime::privacy_egress;

std::string token_like(std::mt19937& rng) {
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  auto chars = [&](std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += kAlphabet[rng() % kAlphabet.size()];
    return out;
  };
  // Put together at run time: header, payload and signature.
  return std::string("eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9") + ".eyJ" + chars(40) + "." + chars(43);
}

// A generation call through the stand-in backend, with credentials
// tokenized under the privacy session's policy.
class SecretRestore : public testing::Test {
 protected:
  void SetUp() override {
    orvik_test::PrivacySessionSpec session;
    session.policy["builtInGroupActions"] = Json::object({{"credentials", "tokenize"}});
    backend_.set_session(session);
    orvik_runtime::auth::update_cache(orvik_runtime::auth::AuthTokens{"user-token", "refresh", {}});
    egress::reset_for_testing();
    egress::session::reset_refresh_record_for_testing();
  }
  void TearDown() override {
    egress::reset_for_testing();
    orvik_runtime::auth::update_cache(std::nullopt);
  }

  // Sends `text` as the user's message; the stand-in answers "echo: "
  // and what it was sent. Returns the body sent and the answer restored.
  std::pair<std::string, std::string> send(const std::string& text) {
    backend_.clear_requests();
    const LlmChatConfig config{backend_.base_url(), "m", std::nullopt, std::nullopt};
    CancellationToken cancel;
    const std::vector<Json> items = {Json{{"type", "message"}, {"role", "system"}, {"content", "sys"}},
                                     Json{{"type", "message"}, {"role", "user"}, {"content", text}}};
    testing::internal::CaptureStderr();
    auto r = chat_completions_detailed(config, items, {}, {}, cancel);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(r) << r.error().message << "\n" << log;
    const auto sent = backend_.requests_to(orvik_test::kGenerationPath);
    EXPECT_EQ(sent.size(), 1u);
    if (!r || sent.size() != 1) return {};
    return {sent[0].body, r->text};
  }

  orvik_test::TempDir tmp_;
  ScopedVar config_dir_{"ORVIK_CONFIG_DIR", (tmp_ / "config").string()};
  ScopedVar secret_{"ORVIK_PRIVACY_RECEIPT_SECRET", std::nullopt};
  ScopedVar org_{"ORVIK_PRIVACY_ORGANIZATION_ID", std::nullopt};
  orvik_test::StandInBackend backend_;
};

TEST_F(SecretRestore, ATokenAfterItsKeyGoesOutAsOnePlaceholderAndComesBackWhole) {
  std::mt19937 rng(32);
  const std::string token = token_like(rng);
  for (const std::string& text : {"token: " + token, "{\"token\": \"" + token + "\"}", "API_TOKEN=" + token}) {
    SCOPED_TRACE(text);
    const auto [sent, answer] = send(text);
    for (const std::string part : {token.substr(8, 20), token.substr(40, 30), token.substr(token.size() - 30)})
      EXPECT_EQ(sent.find(part), std::string::npos) << sent;
    EXPECT_EQ(sent.find("[ORVIK_SECRET_[ORVIK_"), std::string::npos) << sent;
    EXPECT_EQ(answer, "echo: " + text);
  }
}

// A key that ends in "-" is found without it; the next filter pass reads
// "SECRET_" inside its placeholder as a key word and cuts into it. The
// answer still comes back whole.
TEST_F(SecretRestore, AKeyWhosePlaceholderALaterPassCutIntoComesBackWhole) {
  const std::string key = std::string("gh") + "p_aB3dE5fG7hJ9kL1mN3pQ5rS7tU9vW1xY3zA5b";
  for (const std::string& text : {key + "-2024", "API: " + key + "-", "keys " + key + "- and " + key + "-x"}) {
    SCOPED_TRACE(text);
    const auto [sent, answer] = send(text);
    EXPECT_EQ(sent.find(key.substr(4)), std::string::npos) << sent;
    EXPECT_EQ(answer, "echo: " + text);
  }
}

}  // namespace
