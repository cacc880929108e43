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

TEST(SecretRestore, ATokenAfterItsKeyGoesOutAsOnePlaceholderAndComesBackWhole) {
  orvik_test::TempDir tmp;
  ScopedVar config_dir{"ORVIK_CONFIG_DIR", (tmp / "config").string()};
  ScopedVar secret{"ORVIK_PRIVACY_RECEIPT_SECRET", std::nullopt};
  ScopedVar org{"ORVIK_PRIVACY_ORGANIZATION_ID", std::nullopt};
  orvik_test::StandInBackend backend;
  orvik_test::PrivacySessionSpec session;
  session.policy["builtInGroupActions"] = Json::object({{"credentials", "tokenize"}});
  backend.set_session(session);
  orvik_runtime::auth::update_cache(orvik_runtime::auth::AuthTokens{"user-token", "refresh", {}});
  egress::reset_for_testing();
  egress::session::reset_refresh_record_for_testing();
  const LlmChatConfig config{backend.base_url(), "m", std::nullopt, std::nullopt};
  CancellationToken cancel;

  std::mt19937 rng(32);
  const std::string token = token_like(rng);
  for (const std::string& text : {"token: " + token, "{\"token\": \"" + token + "\"}", "API_TOKEN=" + token}) {
    SCOPED_TRACE(text);
    backend.clear_requests();
    const std::vector<Json> items = {Json{{"type", "message"}, {"role", "system"}, {"content", "sys"}},
                                     Json{{"type", "message"}, {"role", "user"}, {"content", text}}};
    testing::internal::CaptureStderr();
    auto r = chat_completions_detailed(config, items, {}, {}, cancel);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(r) << r.error().message << "\n" << log;
    const auto sent = backend.requests_to(orvik_test::kGenerationPath);
    ASSERT_EQ(sent.size(), 1u);
    for (const std::string part : {token.substr(8, 20), token.substr(40, 30), token.substr(token.size() - 30)})
      EXPECT_EQ(sent[0].body.find(part), std::string::npos) << sent[0].body;
    EXPECT_EQ(sent[0].body.find("[ORVIK_SECRET_[ORVIK_"), std::string::npos) << sent[0].body;
    EXPECT_EQ(r->text, "echo: " + text);
  }
  egress::reset_for_testing();
  orvik_runtime::auth::update_cache(std::nullopt);
}

}  // namespace
