// A worker under `serve` runs for days, and the access token it read at its
// first run expires meanwhile. When the gateway refuses it (401), the worker
// reads the stored tokens again (the desktop application may have signed in
// again or refreshed them), refreshes them only when the store still holds
// the refused ones, and sends the request once more: the run goes through.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "worker_fixture.h"

namespace {

using nlohmann::json;

struct Case {
  const char* name;
  bool filtering;
  bool desktop_signs_in_again;  // new tokens stored by another process
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TokenRenewalUnderServe : public worker_test::WorkerTest, public ::testing::WithParamInterface<Case> {
 protected:
  // The seeded schedule is due again.
  void make_due() { cli("UPDATE schedule_definitions SET next_run_at = '2000-01-01T00:00:00Z';"); }

  std::vector<std::string> bearers() const {
    std::vector<std::string> out;
    for (const auto& r : backend_.requests_to(orvik_test::kGenerationPath)) {
      out.push_back(r.header("authorization").value_or("none"));
    }
    return out;
  }

  void expect_one_clean_run(const json& response, const std::string& log) {
    EXPECT_EQ(response["ok"], true) << response.dump() << "\n" << log;
    EXPECT_EQ(response["data"]["errors"], json::array()) << log;
    EXPECT_EQ(response["data"]["runIds"].size(), 1u);
  }
};

TEST_P(TokenRenewalUnderServe, AnExpiredAccessTokenCostsNoRun) {
  const Case& c = GetParam();
  orvik_test::PrivacySessionSpec session;
  session.enabled = c.filtering;
  backend_.set_session(session);
  seed({"--root", ws().string(), "--prompt", "Digest", "--cron", "0 0 0 1 1 * 2099"});

  auto worker = start_serve();
  expect_one_clean_run(request(*worker, dispatch_request("1")), worker->stderr_text());
  EXPECT_EQ(bearers(), std::vector<std::string>{"Bearer acc-1"});

  // The token expires. Either the desktop application signs in again and
  // stores new tokens, or nobody does and the worker must refresh them.
  std::string renewed;
  if (c.desktop_signs_in_again) {
    seed({"--sign-in", "acc-desktop", "ref-desktop"});
    renewed = "acc-desktop";
  } else {
    renewed = "stand-in-access-1";  // what the stand-in's first refresh issues
  }
  backend_.set_accepted_access_token(c.desktop_signs_in_again ? "acc-desktop" : "acc-expired");
  backend_.clear_requests();
  make_due();
  expect_one_clean_run(request(*worker, dispatch_request("2")), worker->stderr_text());
  EXPECT_EQ(bearers(), (std::vector<std::string>{"Bearer acc-1", "Bearer " + renewed}));
  EXPECT_EQ(backend_.count(orvik_test::kTokenRefreshPath), c.desktop_signs_in_again ? 0u : 1u);
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 0u);  // the session still holds
  if (c.filtering) {
    const auto checks = backend_.receipt_checks();
    ASSERT_FALSE(checks.empty());
    EXPECT_TRUE(checks.back().accepted) << checks.back().code << ": " << checks.back().message;
  }
  EXPECT_EQ(rows("SELECT status FROM agent_runs ORDER BY created_at"),
            (std::vector<std::string>{"completed", "completed"}));

  // The worker keeps the renewed token: the next run goes out with it at once.
  backend_.clear_requests();
  make_due();
  expect_one_clean_run(request(*worker, dispatch_request("3")), worker->stderr_text());
  EXPECT_EQ(bearers(), std::vector<std::string>{"Bearer " + renewed});
  worker->close_input();
  EXPECT_TRUE(worker->wait(std::chrono::seconds(30)));

  // And it is the stored one: a new process sends it too.
  backend_.clear_requests();
  make_due();
  const json once = dispatch_once();
  EXPECT_EQ(once["errors"], json::array()) << last_stderr_;
  EXPECT_EQ(bearers(), std::vector<std::string>{"Bearer " + renewed});
}

// With a service credential stored, a refused token is exchanged for a
// service token; one the backend refuses in turn is minted again although
// its stored expiry lies far ahead.
class ServiceCredentialUnderServe : public worker_test::WorkerTest {};

TEST_F(ServiceCredentialUnderServe, ARefusedTokenIsExchangedForANewServiceToken) {
  seed({"--root", ws().string(), "--prompt", "Digest", "--cron", "0 0 0 1 1 * 2099", "--service-credential",
        "kid-1", "svc-secret"});
  auto worker = start_serve();
  auto generation_bearers = [&] {
    std::vector<std::string> out;
    for (const auto& r : backend_.requests_to(orvik_test::kGenerationPath)) {
      out.push_back(r.header("authorization").value_or("none"));
    }
    return out;
  };
  // The first run goes out with the signed-in user's token, still accepted.
  EXPECT_EQ(request(*worker, dispatch_request("0"))["data"]["errors"], json::array()) << worker->stderr_text();
  EXPECT_EQ(generation_bearers(), std::vector<std::string>{"Bearer acc-1"});
  EXPECT_EQ(backend_.count(orvik_test::kServiceTokenPath), 0u);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    backend_.set_accepted_access_token("refused-everything-before-" + std::to_string(round));
    backend_.clear_requests();
    cli("UPDATE schedule_definitions SET next_run_at = '2000-01-01T00:00:00Z';");
    const json response = request(*worker, dispatch_request(std::to_string(round)));
    EXPECT_EQ(response["data"]["errors"], json::array()) << response.dump() << "\n" << worker->stderr_text();
    const std::string before = round == 1 ? "acc-1" : "stand-in-access-1";
    const std::string minted = "stand-in-access-" + std::to_string(round);
    EXPECT_EQ(generation_bearers(), (std::vector<std::string>{"Bearer " + before, "Bearer " + minted}));
    const auto mints = backend_.requests_to(orvik_test::kServiceTokenPath);
    ASSERT_EQ(mints.size(), 1u);
    EXPECT_EQ(mints[0].body, R"({"keyId":"kid-1","secret":"svc-secret"})");
    EXPECT_EQ(backend_.count(orvik_test::kTokenRefreshPath), 0u);
  }
}

// Tokens that another process stores while this worker renews its own.
class TokensOfAnotherProcess : public worker_test::WorkerTest {
 protected:
  // The worker under `serve` has run once with "acc-1", which the backend
  // then no longer takes.
  std::unique_ptr<orvik_test::BackgroundProgram> worker_after_a_first_run() {
    seed({"--root", ws().string(), "--prompt", "Digest", "--cron", "0 0 0 1 1 * 2099"});
    auto worker = start_serve();
    EXPECT_EQ(request(*worker, dispatch_request("1"))["data"]["errors"], json::array()) << worker->stderr_text();
    backend_.clear_requests();
    cli("UPDATE schedule_definitions SET next_run_at = '2000-01-01T00:00:00Z';");
    return worker;
  }

  std::vector<std::string> bearers() const {
    std::vector<std::string> out;
    for (const auto& r : backend_.requests_to(orvik_test::kGenerationPath)) {
      out.push_back(r.header("authorization").value_or("none"));
    }
    return out;
  }
};

// The desktop application stored new tokens, but the backend refuses that
// access token too: the worker refreshes with the stored refresh token, in
// the same model call, and the run goes through.
TEST_F(TokensOfAnotherProcess, AStoredTokenThatIsRefusedTooIsRefreshedWithTheStoredRefreshToken) {
  auto worker = worker_after_a_first_run();
  seed({"--sign-in", "acc-desktop", "ref-desktop"});
  backend_.set_accepted_access_token("acc-nobody-has");  // a refresh makes its token the accepted one
  const json response = request(*worker, dispatch_request("2"));
  EXPECT_EQ(response["data"]["errors"], json::array()) << response.dump() << "\n" << worker->stderr_text();
  EXPECT_EQ(bearers(), (std::vector<std::string>{"Bearer acc-1", "Bearer acc-desktop", "Bearer stand-in-access-1"}));
  const auto refreshes = backend_.requests_to(orvik_test::kTokenRefreshPath);
  ASSERT_EQ(refreshes.size(), 1u);
  EXPECT_EQ(refreshes[0].body, R"({"refreshToken":"ref-desktop"})");
  EXPECT_EQ(rows("SELECT status FROM agent_runs ORDER BY created_at"),
            (std::vector<std::string>{"completed", "completed"}));
}

// Two processes refresh with one rotating refresh token at once: this
// worker's refresh is refused (401) because the other one's came first, and
// the other process stores its new pair while that refusal is on its way.
// The worker takes that pair instead of failing the run, with no second
// refresh. (A pair stored only a moment after the refusal reaches the
// worker, within the time it goes on reading the store, the token refresh's
// own tests show with a clock of their own.)
TEST_F(TokensOfAnotherProcess, ARefreshThatLostTheRaceTakesThePairTheWinnerStores) {
  auto worker = worker_after_a_first_run();
  backend_.set_accepted_access_token("acc-winner");
  orvik_test::ScriptedAnswer refused;
  refused.status = 401;
  refused.body = R"({"error":"refresh token already used"})";
  backend_.push_answer(orvik_test::kTokenRefreshPath, refused,
                       [this] { seed({"--sign-in", "acc-winner", "ref-winner"}); });
  const json response = request(*worker, dispatch_request("2"));
  EXPECT_EQ(response["data"]["errors"], json::array()) << response.dump() << "\n" << worker->stderr_text();
  EXPECT_EQ(bearers(), (std::vector<std::string>{"Bearer acc-1", "Bearer acc-winner"}));
  EXPECT_EQ(backend_.count(orvik_test::kTokenRefreshPath), 1u);
  EXPECT_EQ(rows("SELECT status FROM agent_runs ORDER BY created_at"),
            (std::vector<std::string>{"completed", "completed"}));
}

INSTANTIATE_TEST_SUITE_P(Worker, TokenRenewalUnderServe,
                         ::testing::Values(Case{"FilteringOffRefreshed", false, false},
                                           Case{"FilteringOffSignedInAgain", false, true},
                                           Case{"FilteringOnRefreshed", true, false},
                                           Case{"FilteringOnSignedInAgain", true, true}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
