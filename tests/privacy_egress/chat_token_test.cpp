// A model call whose privacy step had to refresh the access token: the
// generation request goes out with the refreshed token, and a filtered one
// carries a receipt bound to that token. The stand-in backend no longer
// accepts the signed-in user's token: the privacy session answers 401 until
// the token is refreshed, and the gateway accepts only the refreshed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cancel.h"
#include "egress_fixture.h"
#include "llm/chat.h"

namespace {

namespace llm = orvik_runtime::llm;
using nlohmann::json;

class ChatAfterTokenRefresh : public orvik_test::EgressTest {};

TEST_F(ChatAfterTokenRefresh, TheGenerationRequestCarriesTheRefreshedToken) {
  struct Case {
    const char* name;
    bool filtering;
  };
  for (const Case& c : {Case{"policy on", true}, Case{"policy off", false}}) {
    SCOPED_TRACE(c.name);
    orvik_runtime::privacy_egress::reset_for_testing();
    orvik_runtime::privacy_egress::session::reset_refresh_record_for_testing();
    set_current_token(std::string("access-0"));
    orvik_test::PrivacySessionSpec session;
    session.enabled = c.filtering;
    backend_.set_session(session);
    backend_.set_accepted_access_token(std::string("access-expired-" + std::string(c.name)));
    backend_.clear_requests();

    const llm::LlmChatConfig config{backend_.base_url(), "stand-in-model", std::nullopt, std::nullopt};
    const std::vector<json> items = {json{{"type", "message"}, {"role", "system"}, {"content", "sys"}},
                                     json{{"type", "message"}, {"role", "user"}, {"content", "hello"}}};
    orvik_runtime::common::CancellationToken cancel;
    testing::internal::CaptureStderr();
    auto r = llm::chat_completions_detailed(config, items, {}, {}, cancel);
    const std::string log = testing::internal::GetCapturedStderr();

    ASSERT_TRUE(r) << r.error().message << "\n" << log;
    EXPECT_EQ(r->text, "echo: hello");
    EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 2u) << log;
    ASSERT_EQ(backend_.count(orvik_test::kTokenRefreshPath), 1u) << log;
    const std::string refreshed = *current_token();
    EXPECT_NE(refreshed, "access-0");
    const auto sent = backend_.requests_to(orvik_test::kGenerationPath);
    ASSERT_EQ(sent.size(), 1u) << log;
    EXPECT_EQ(sent[0].header("authorization"), "Bearer " + refreshed);
    const auto checks = backend_.receipt_checks();
    if (c.filtering) {
      // The backend binds the receipt's subject to the bearer token of the
      // request that carries it.
      ASSERT_EQ(checks.size(), 1u);
      EXPECT_TRUE(checks[0].accepted) << checks[0].code << ": " << checks[0].message;
    } else {
      EXPECT_TRUE(checks.empty());
      EXPECT_FALSE(sent[0].header("x-orvik-privacy-filter-receipt"));
    }
  }
}

}  // namespace
