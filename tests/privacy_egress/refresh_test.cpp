// The one-at-a-time privacy session refresh with its token refresh after a
// 401, against the stand-in backend.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "auth/secret_store.h"
#include "egress_fixture.h"
#include "privacy_egress/session/refresh.h"
#include "support/moment.h"

namespace pe = orvik_runtime::privacy_egress;
namespace ps = orvik_runtime::privacy_egress::session;
using Kind = pe::UniversalPrivacyConfigState::Kind;

namespace {

class RefreshTest : public orvik_test::EgressTest {
 protected:
  // The session the endpoint hands out, as a scripted answer.
  static orvik_test::ScriptedAnswer session_answer() {
    orvik_test::ScriptedAnswer answer;
    answer.body = orvik_test::PrivacySessionSpec{}.to_body();
    return answer;
  }
  // The next session request's answer is held until `moment` has come.
  void session_held_until(const orvik_test::Moment& moment) {
    backend_.push_held_answer(orvik_test::kLocalSessionPath, session_answer(), moment.waiter());
  }
};

TEST_F(RefreshTest, TwoUnauthorizedAnswersEndAfterTwoRequestsAndOneTokenRefresh) {
  backend_.push_answer(orvik_test::kLocalSessionPath, orvik_test::ScriptedAnswer::unauthorized());
  backend_.push_answer(orvik_test::kLocalSessionPath, orvik_test::ScriptedAnswer::unauthorized());
  testing::internal::CaptureStderr();
  auto r = ps::refresh_local_privacy_session(backend_.base_url());
  const std::string err = orvik_test::privacy_lines(testing::internal::GetCapturedStderr());
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "privacy session request failed: HTTP 401 Unauthorized");
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 2u);
  EXPECT_EQ(backend_.count(orvik_test::kTokenRefreshPath), 1u);
  EXPECT_EQ(err, "[privacy] session request unauthorized; refreshing access token\n");
  EXPECT_EQ(pe::universal_privacy_config_state().kind, Kind::None);  // nothing stored
  // The second request carried the fresh token.
  const auto sent = backend_.requests_to(orvik_test::kLocalSessionPath);
  EXPECT_EQ(sent[0].header("authorization"), std::optional<std::string>("Bearer access-0"));
  EXPECT_EQ(sent[1].header("authorization"), std::optional<std::string>("Bearer access-fresh-1"));
}

TEST_F(RefreshTest, AnExpiredAccessTokenIsRefreshedOnceAndTheSessionApplied) {
  set_current_token(std::string("access-expired"));  // the backend accepts only access-0
  testing::internal::CaptureStderr();
  auto r = ps::refresh_local_privacy_session(backend_.base_url());
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 2u);
  EXPECT_EQ(backend_.count(orvik_test::kTokenRefreshPath), 1u);
  auto s = pe::universal_privacy_config_state();
  ASSERT_EQ(s.kind, Kind::Active);
  EXPECT_EQ(s.config->session_id, std::optional<std::string>("psess-1"));
}

// The desktop application signed in again while this process kept its
// cached token: after the 401 the stored token is used, not refreshed.
TEST_F(RefreshTest, AfterA401TokensStoredByAnotherProgramAreUsedWithoutARefresh) {
  ASSERT_EQ(current_token(), std::optional<std::string>("access-0"));  // cached
  ASSERT_TRUE(orvik_runtime::auth::secret_store::save_secret(
      orvik_runtime::auth::kAuthTokensKey, R"({"access_token":"access-desktop","refresh_token":"refresh-desktop"})"));
  backend_.set_accepted_access_token(std::string("access-desktop"));
  testing::internal::CaptureStderr();
  auto r = ps::refresh_local_privacy_session(backend_.base_url());
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(backend_.count(orvik_test::kTokenRefreshPath), 0u);
  const auto sent = backend_.requests_to(orvik_test::kLocalSessionPath);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].header("authorization"), std::optional<std::string>("Bearer access-0"));
  EXPECT_EQ(sent[1].header("authorization"), std::optional<std::string>("Bearer access-desktop"));
  EXPECT_EQ(pe::universal_privacy_config_state().kind, Kind::Active);
}

// The stored token is refused as well: one refresh with the stored refresh
// token, and a third request, all in the same session refresh.
TEST_F(RefreshTest, AStoredTokenThatIsRefusedTooIsRefreshedOnce) {
  ASSERT_EQ(current_token(), std::optional<std::string>("access-0"));  // cached
  ASSERT_TRUE(orvik_runtime::auth::secret_store::save_secret(
      orvik_runtime::auth::kAuthTokensKey, R"({"access_token":"access-desktop","refresh_token":"refresh-desktop"})"));
  backend_.set_accepted_access_token(std::string("access-nobody-has"));
  testing::internal::CaptureStderr();
  auto r = ps::refresh_local_privacy_session(backend_.base_url());
  const std::string err = orvik_test::privacy_lines(testing::internal::GetCapturedStderr());
  ASSERT_TRUE(r) << r.error();
  const auto refreshes = backend_.requests_to(orvik_test::kTokenRefreshPath);
  ASSERT_EQ(refreshes.size(), 1u);
  EXPECT_EQ(refreshes[0].body, R"({"refreshToken":"refresh-desktop"})");
  const auto sent = backend_.requests_to(orvik_test::kLocalSessionPath);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].header("authorization"), std::optional<std::string>("Bearer access-0"));
  EXPECT_EQ(sent[1].header("authorization"), std::optional<std::string>("Bearer access-desktop"));
  EXPECT_EQ(sent[2].header("authorization"), "Bearer " + *current_token());
  EXPECT_EQ(err, "[privacy] session request unauthorized; refreshing access token\n"
                 "[privacy] session request unauthorized; refreshing access token\n");
  EXPECT_EQ(pe::universal_privacy_config_state().kind, Kind::Active);
}

// The first caller's session is held until every caller is calling: all of
// them began before it completed.
TEST_F(RefreshTest, EightSimultaneousRefreshesSendOneSessionRequest) {
  orvik_test::Moment all_calling;
  session_held_until(all_calling);
  constexpr int kCallers = 8;
  std::atomic<int> calling{0};
  std::atomic<int> ok{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kCallers; ++i) {
    threads.emplace_back([&] {
      if (++calling == kCallers) all_calling.come();
      if (ps::refresh_local_privacy_session(backend_.base_url())) ++ok;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(ok.load(), 8);
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 1u);
  EXPECT_EQ(pe::universal_privacy_config_state().kind, Kind::Active);
}

// The first caller's session is held until the second caller is calling:
// the second began while the first was in flight, waits for it, and then
// asks again for its own organisation.
TEST_F(RefreshTest, AWaiterForAnotherOrganisationAsksAgain) {
  orvik_test::Moment second_calling;
  session_held_until(second_calling);
  std::thread first([&] { EXPECT_TRUE(ps::refresh_local_privacy_session(backend_.base_url())); });
  while (backend_.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The second caller sees the local default's organisation, the first saw none.
  orvik_runtime::common::env::ScopedVar secret(pe::kReceiptSecretVar, "env-secret");
  orvik_runtime::common::env::ScopedVar org(pe::kOrganizationIdVar, "org-env");
  std::thread second([&] {
    second_calling.come();
    EXPECT_TRUE(ps::refresh_local_privacy_session(backend_.base_url()));
  });
  first.join();
  second.join();
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 2u);
  EXPECT_EQ(backend_.requests_to(orvik_test::kLocalSessionPath)[1].header("x-orvik-organization-id"),
            std::optional<std::string>("org-env"));
}

TEST_F(RefreshTest, ARefreshStartedAfterTheLastOneAsksAgain) {
  ASSERT_TRUE(ps::refresh_local_privacy_session(backend_.base_url()));
  ASSERT_TRUE(ps::refresh_local_privacy_session(backend_.base_url()));
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 2u);
}

TEST_F(RefreshTest, AFailedRefreshLeavesTheStoreAndTheRecordAlone) {
  ASSERT_TRUE(ps::refresh_local_privacy_session(backend_.base_url()));
  const auto before = pe::universal_privacy_config_state();
  backend_.push_answer(orvik_test::kLocalSessionPath, orvik_test::ScriptedAnswer::error(500, "BOOM", "down"));
  auto r = ps::refresh_local_privacy_session(backend_.base_url());
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "privacy session request failed: HTTP 500 Internal Server Error");
  EXPECT_EQ(pe::universal_privacy_config_state(), before);
  ASSERT_TRUE(ps::refresh_local_privacy_session(backend_.base_url()));
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 3u);
}

TEST_F(RefreshTest, DisabledSessionClearsAndNoTokenSendsNothing) {
  orvik_test::PrivacySessionSpec off;
  off.enabled = false;
  backend_.set_session(off);
  ASSERT_TRUE(ps::refresh_local_privacy_session(backend_.base_url()));
  EXPECT_EQ(pe::universal_privacy_config_state().kind, Kind::Cleared);

  set_current_token(std::nullopt);
  backend_.clear_requests();
  auto r = ps::refresh_local_privacy_session(backend_.base_url());
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "no access token available for privacy session refresh");
  EXPECT_TRUE(backend_.requests().empty());
}

// Another refresh's session is held until the waiter has returned: only a
// waiter that gives up on its cancellation returns while it runs (one that
// went on waiting would take that refresh's result a minute later).
TEST_F(RefreshTest, ACancelledWaiterGivesUpWhileAnotherRefreshRuns) {
  orvik_test::Moment waiter_returned;
  session_held_until(waiter_returned);
  std::optional<orvik_runtime::Result<void>> first;
  std::thread holder([&] { first = ps::refresh_local_privacy_session(backend_.base_url()); });
  while (backend_.count(orvik_test::kLocalSessionPath) < 1) std::this_thread::sleep_for(std::chrono::milliseconds(5));

  orvik_runtime::common::CancellationToken cancel;
  std::thread canceller([&] { cancel.cancel(); });
  auto waiter = ps::refresh_local_privacy_session(backend_.base_url(), &cancel);
  waiter_returned.come();
  canceller.join();
  ASSERT_FALSE(waiter);
  EXPECT_EQ(waiter.error(), "privacy session refresh cancelled");

  holder.join();
  ASSERT_TRUE(first && *first) << (first ? first->error() : "no result");
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 1u);
  EXPECT_EQ(pe::universal_privacy_config_state().kind, Kind::Active);
}

// The session is held until the refresh has returned, and the refresh is
// cancelled once its request is in: only a refresh that abandons its
// request returns (one that went on waiting would store the session a
// minute later).
TEST_F(RefreshTest, ACancelledRefreshAbandonsItsRequestStoresNothingAndReleasesTheLock) {
  orvik_test::Moment refresh_returned;
  orvik_runtime::common::CancellationToken cancel;
  backend_.push_held_answer(orvik_test::kLocalSessionPath, session_answer(), [&, hold = refresh_returned.waiter()] {
    cancel.cancel();
    hold();
  });
  auto r = ps::refresh_local_privacy_session(backend_.base_url(), &cancel);
  refresh_returned.come();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "privacy session refresh cancelled");
  EXPECT_EQ(pe::universal_privacy_config_state().kind, Kind::None);
  // The lock is free again: the next refresh sends its own request at once.
  auto next = ps::refresh_local_privacy_session(backend_.base_url());
  ASSERT_TRUE(next) << next.error();
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 2u);
}

// The token refresh's answer is held until the session refresh has
// returned, and the refresh is cancelled once that request is in: only a
// token refresh that the cancellation ends lets it return.
TEST_F(RefreshTest, CancellationAlsoEndsTheTokenRefreshAfterA401) {
  backend_.push_answer(orvik_test::kLocalSessionPath, orvik_test::ScriptedAnswer::unauthorized());
  orvik_test::ScriptedAnswer busy;
  busy.status = 503;
  busy.body = "busy";
  orvik_test::Moment refresh_returned;
  orvik_runtime::common::CancellationToken cancel;
  backend_.push_held_answer(orvik_test::kTokenRefreshPath, busy, [&, hold = refresh_returned.waiter()] {
    cancel.cancel();
    hold();
  });
  testing::internal::CaptureStderr();
  auto r = ps::refresh_local_privacy_session(backend_.base_url(), &cancel);
  testing::internal::GetCapturedStderr();
  refresh_returned.come();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "privacy session refresh cancelled");
  // Neither a second token request nor a second session request followed.
  EXPECT_EQ(backend_.count(orvik_test::kTokenRefreshPath), 1u);
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 1u);
}

TEST(Staleness, RecognisesTheEightCodesBeforeTheFirstColon) {
  struct Case {
    const char* text;
    bool stale;
  };
  const Case cases[] = {
      {"privacy_session_invalid: the session was rotated", true},
      {"  PRIVACY_RECEIPT_INVALID  ", true},
      {"LOCAL_PRIVACY_SESSION_EXPIRED   : expired", true},
      {"LOCAL_PRIVACY_REQUIRED", true},
      {"local_privacy_proxy_required:x", true},
      {"PRIVACY_RECEIPT_REQUIRED: a", true},
      {"Privacy_Receipt_Policy_Stale: a", true},
      {"PRIVACY_RECEIPT_SCOPE_MISMATCH:", true},
      {"HTTP 409: PRIVACY_SESSION_INVALID: rotated", false},
      {"PRIVACY_SESSION_INVALIDX: rotated", false},
      {"RATE_LIMITED: slow down", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ps::is_privacy_staleness_error(c.text), c.stale) << c.text;
}

}  // namespace
