// A model call whose privacy step had to refresh the access token: the
// generation request goes out with the refreshed token, and a filtered one
// carries a receipt bound to that token. The stand-in backend no longer
// accepts the signed-in user's token: the privacy session answers 401 until
// the token is refreshed, and the gateway accepts only the refreshed one.
#include <gtest/gtest.h>

#include <expected>
#include <string>
#include <vector>

#include "auth/secret_store.h"
#include "common/cancel.h"
#include "egress_fixture.h"
#include "llm/chat.h"

namespace {

namespace llm = orvik_runtime::llm;
using nlohmann::json;

// One model call with a system and a user item, its standard error kept.
class ChatTokenTest : public orvik_test::EgressTest {
 protected:
  struct Outcome {
    std::expected<llm::LlmChatResponse, llm::LlmChatError> result;
    std::string log;
  };
  Outcome call() {
    const llm::LlmChatConfig config{backend_.base_url(), "stand-in-model", std::nullopt, std::nullopt};
    const std::vector<json> items = {json{{"type", "message"}, {"role", "system"}, {"content", "sys"}},
                                     json{{"type", "message"}, {"role", "user"}, {"content", "hello"}}};
    orvik_runtime::common::CancellationToken cancel;
    testing::internal::CaptureStderr();
    auto r = llm::chat_completions_detailed(config, items, {}, {}, cancel);
    return {std::move(r), testing::internal::GetCapturedStderr()};
  }
};

class ChatAfterTokenRefresh : public ChatTokenTest {};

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

    auto [r, log] = call();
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

namespace {

// The gateway itself refuses the access token (it expired while the privacy
// session still holds): one other token, one more attempt per call.
class GatewayRefusesTheToken : public ChatTokenTest {
 protected:
  std::vector<std::string> bearers() const {
    std::vector<std::string> out;
    for (const auto& r : backend_.requests_to(orvik_test::kGenerationPath)) out.push_back(*r.header("authorization"));
    return out;
  }
};

TEST_F(GatewayRefusesTheToken, TheRequestGoesOutOnceMoreWithARefreshedToken) {
  for (bool filtering : {false, true}) {
    SCOPED_TRACE(filtering ? "policy on" : "policy off");
    orvik_runtime::privacy_egress::reset_for_testing();
    orvik_runtime::privacy_egress::session::reset_refresh_record_for_testing();
    set_current_token(std::string("access-0"));
    orvik_test::PrivacySessionSpec session;
    session.enabled = filtering;
    backend_.set_session(session);
    backend_.set_accepted_access_token(std::string("access-0"));
    backend_.clear_requests();
    // Refused once, with a body that is no error record at all.
    orvik_test::ScriptedAnswer refusal;
    refusal.status = 401;
    refusal.body = "<html>401 Authorization Required</html>";
    refusal.content_type = "text/html";
    backend_.push_answer(orvik_test::kGenerationPath, refusal);

    auto [r, log] = call();
    ASSERT_TRUE(r) << r.error().message << "\n" << log;
    EXPECT_EQ(r->text, "echo: hello");
    ASSERT_EQ(backend_.count(orvik_test::kTokenRefreshPath), 1u) << log;
    const std::string refreshed = *current_token();
    EXPECT_NE(refreshed, "access-0");
    EXPECT_EQ(bearers(), (std::vector<std::string>{"Bearer access-0", "Bearer " + refreshed}));
    EXPECT_NE(log.find("[BACKEND] Access token refused (HTTP 401); retrying once with a renewed one\n"),
              std::string::npos)
        << log;
    if (filtering) {
      // Each attempt's receipt names the token of its own request.
      const auto checks = backend_.receipt_checks();
      ASSERT_FALSE(checks.empty());
      EXPECT_TRUE(checks.back().accepted) << checks.back().code << ": " << checks.back().message;
    }
  }
}

TEST_F(GatewayRefusesTheToken, ASecondRefusalOrAFailedRenewalEndsTheCallWithTheGatewaysError) {
  const std::string refused = "UNAUTHORIZED: access token expired";
  const auto unavailable = orvik_test::ScriptedAnswer::error(503, "UNAVAILABLE", "try later");
  const auto unauthorized = orvik_test::ScriptedAnswer::unauthorized();
  struct Case {
    const char* name;
    std::vector<orvik_test::ScriptedAnswer> gateway;
    bool refresh_refused;
    size_t generation_requests;
    size_t refreshes;
    const char* line;  // nullptr: no line about the token
  };
  const Case cases[] = {
      {"refused again after the refresh", {unauthorized, unauthorized}, false, 2, 1,
       "[BACKEND] Access token refused (HTTP 401); retrying once with a renewed one\n"},
      {"the refresh is refused", {unauthorized}, true, 1, 1,
       "[BACKEND] Access token refused (HTTP 401) and not renewed: Orvik sign-in expired. Sign in again to "
       "continue.\n"},
      // No attempt is left to send with another token.
      {"refused on the last attempt", {unavailable, unavailable, unauthorized}, false, 3, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_current_token(std::string("access-0"));
    backend_.set_accepted_access_token(std::string("access-0"));
    backend_.clear_requests();
    for (const auto& answer : c.gateway) backend_.push_answer(orvik_test::kGenerationPath, answer);
    if (c.refresh_refused) backend_.push_answer(orvik_test::kTokenRefreshPath, unauthorized);
    auto [r, log] = call();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, refused);
    EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), c.generation_requests) << log;
    EXPECT_EQ(backend_.count(orvik_test::kTokenRefreshPath), c.refreshes) << log;
    if (c.line) {
      EXPECT_NE(log.find(c.line), std::string::npos) << log;
    } else {
      EXPECT_EQ(log.find("Access token refused"), std::string::npos) << log;
    }
  }
}

// The token that another program stored is refused too: within the same
// renewal the stored refresh token is used once, and the call goes through
// on its third attempt.
TEST_F(GatewayRefusesTheToken, AStoredTokenThatIsRefusedTooLeadsToOneRefresh) {
  set_current_token(std::string("access-0"));
  ASSERT_EQ(current_token(), std::optional<std::string>("access-0"));  // cached
  ASSERT_TRUE(orvik_runtime::auth::secret_store::save_secret(
      orvik_runtime::auth::kAuthTokensKey, R"({"access_token":"access-desktop","refresh_token":"refresh-desktop"})"));
  // The privacy session takes the cached token; the gateway refuses it and
  // the stored one, and takes the refreshed one.
  backend_.set_accepted_access_token(std::string("access-0"));
  backend_.clear_requests();
  backend_.push_answer(orvik_test::kGenerationPath, orvik_test::ScriptedAnswer::unauthorized());
  backend_.push_answer(orvik_test::kGenerationPath, orvik_test::ScriptedAnswer::unauthorized());
  auto [r, log] = call();
  ASSERT_TRUE(r) << r.error().message << "\n" << log;
  const auto refreshes = backend_.requests_to(orvik_test::kTokenRefreshPath);
  ASSERT_EQ(refreshes.size(), 1u) << log;
  EXPECT_EQ(refreshes[0].body, R"({"refreshToken":"refresh-desktop"})");
  const std::string refreshed = *current_token();
  EXPECT_EQ(bearers(), (std::vector<std::string>{"Bearer access-0", "Bearer access-desktop", "Bearer " + refreshed}));
}

}  // namespace
