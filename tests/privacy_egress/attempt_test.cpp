// Egress attempts end to end through the stand-in backend: the state each
// attempt is sent under, the filtered body with its receipt and headers, the
// plain body with the policy off, refusals, and the one privacy retry.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "common/time.h"
#include "egress_fixture.h"
#include "privacy_egress/attempt.h"
#include "privacy_egress/session/refresh.h"

namespace pe = orvik_runtime::privacy_egress;
namespace ps = orvik_runtime::privacy_egress::session;
namespace http = orvik_runtime::common::http;
namespace llm = orvik_runtime::llm;
using orvik_runtime::common::env::ScopedVar;
using orvik_runtime::privacy::universal_generation::PrivacyBodyShape;
using Kind = pe::UniversalPrivacyConfigState::Kind;
using nlohmann::json;

namespace {

// Both values are planted in the user message. The tests then look for them in what reached the
// backend, in its log, and in restored text.
constexpr const char* kPlantedEmail = "alice.planted@example.com";
constexpr const char* kPlantedPhone = "+1 415 555 0134";

// The fixture builds on EgressTest, whose backend_ records and counts every request. Its helpers
// build one request and run one attempt the way a caller would.
class AttemptTest : public orvik_test::EgressTest {
 protected:
  // Of the two messages, only the user message carries planted values.
  llm::UniversalGenerationRequest request(const std::string& chat = "chat-1") {
    llm::UniversalGenerationRequest r;
    r.model = "stand-in-model";
    r.messages.push_back(json{{"role", "system"}, {"content", "You are terse."}});
    r.messages.push_back(json{{"role", "user"},
                              {"content", std::string("Write to ") + kPlantedEmail + " or call " + kPlantedPhone}});
    r.chat_session_id = chat;
    r.request_id = "req-1";
    return r;
  }

  // Each attempt gets a fresh POST builder on the generation route; apply adds the body and
  // headers to it.
  http::Request builder() { return http::Request("POST", backend_.base_url() + pe::kGenerationRoute); }

  // This is the fixture's current access token, which may be absent. apply refuses a privacy
  // request without one, as RefusedAttemptsSendNothing shows.
  std::optional<std::string> token() { return current_token(); }

  // One attempt: begin, apply, send. Returns the answer or the egress error.
  struct Outcome {
    std::optional<pe::PrivacyEgressError> refused;
    std::optional<http::Response> response;
    pe::RestoreHandle restore;
  };
  // A refusal from begin or from apply stops before anything is sent and fills only `refused`.
  // Otherwise the request goes out through a new HTTP client, and the restore handle is kept for
  // the answer. A failed send counts as a test failure, not as a refusal.
  Outcome attempt(pe::PrivacyEgress& egress, const llm::UniversalGenerationRequest& body) {
    Outcome o;
    auto a = egress.begin(backend_.base_url());
    if (!a) {
      o.refused = a.error();
      return o;
    }
    auto prepared = a->apply(builder(), body, PrivacyBodyShape::universal_generation(), pe::kGenerationRoute, token());
    if (!prepared) {
      o.refused = prepared.error();
      return o;
    }
    auto client = http::Client::create({});
    auto sent = client->send(prepared->request);
    EXPECT_TRUE(sent) << sent.error().text();
    if (sent) o.response = *sent;
    o.restore = prepared->restore;
    return o;
  }

  // Reads the backend's JSON: output.text for answers, and error.code plus error.message joined as
  // "CODE: message". That joined form is what should_retry is given below.
  static std::string answer_text(const http::Response& r) {
    return json::parse(r.body).at("output").at("text").get<std::string>();
  }
  static std::string error_text(const http::Response& r) {
    auto e = json::parse(r.body).at("error");
    return e.at("code").get<std::string>() + ": " + e.at("message").get<std::string>();
  }
};

// The backend demands receipts. One attempt passes the receipt check, and no request body or
// header carries the planted values. The headers appear once each, in a fixed order, and the
// restore handle puts both values back into the answer.
TEST_F(AttemptTest, FilteredCallIsAcceptedCarriesNoPlantedValuesAndIsRestored) {
  backend_.set_require_receipt(true);
  pe::PrivacyEgress egress;
  // Stderr is captured so a successful filtered attempt can be required to print no privacy line.
  testing::internal::CaptureStderr();
  auto o = attempt(egress, request());
  EXPECT_EQ(orvik_test::privacy_lines(testing::internal::GetCapturedStderr()), "");
  ASSERT_FALSE(o.refused) << o.refused->text();
  ASSERT_TRUE(o.response);
  ASSERT_EQ(o.response->status, 200) << o.response->body;

  // Exactly one receipt check ran, so exactly one request carried a receipt.
  ASSERT_EQ(backend_.receipt_checks().size(), 1u);
  EXPECT_TRUE(backend_.receipt_checks()[0].accepted) << backend_.receipt_checks()[0].message;
  const auto sent = backend_.requests_to(orvik_test::kGenerationPath).at(0);
  // Every recorded request is scanned, the session request included, not only the generation
  // request.
  for (const auto& r : backend_.requests()) {
    EXPECT_EQ(r.body.find(kPlantedEmail), std::string::npos);
    EXPECT_EQ(r.body.find(kPlantedPhone), std::string::npos);
    for (const auto& [name, value] : r.headers) EXPECT_EQ(value.find(kPlantedEmail), std::string::npos) << name;
  }
  EXPECT_EQ(sent.header("x-orvik-local-privacy"), std::optional<std::string>("1"));
  EXPECT_EQ(sent.header("x-orvik-organization-id"), std::optional<std::string>("org-stand-in"));
  EXPECT_EQ(sent.header("content-type"), std::optional<std::string>("application/json"));
  // "Bearer access-0" is the fixture's starting access token, sent unchanged.
  EXPECT_EQ(sent.header("authorization"), std::optional<std::string>("Bearer access-0"));
  EXPECT_EQ(sent.header_count("content-type"), 1u);
  EXPECT_NE(sent.body.find("[ORVIK_EMAIL_"), std::string::npos) << sent.body;
  // On the wire: the content type, then the privacy headers in their fixed
  // order, then the caller's identity; each once.
  std::vector<std::string> ours;
  for (const auto& name : sent.raw_header_names()) {
    if (name == "content-type" || name.starts_with("x-orvik-") || name == "authorization") ours.push_back(name);
  }
  EXPECT_EQ(ours, (std::vector<std::string>{"content-type", "x-orvik-local-privacy", "x-orvik-organization-id",
                                            "x-orvik-privacy-filter-receipt", "authorization"}))
      << testing::PrintToString(sent.raw_header_lines);

  // The answer is restored with this attempt's handle. Finding both planted values shows that
  // their placeholders came back and were mapped to the originals.
  const std::string restored = o.restore.restore_text(answer_text(*o.response));
  EXPECT_NE(restored.find(kPlantedEmail), std::string::npos) << restored;
  EXPECT_NE(restored.find(kPlantedPhone), std::string::npos) << restored;
  // begin asked for the session once and nothing else did.
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 1u);

  // The backend's check is a real one: a changed byte or a replay fails.
  auto tampered = sent;
  // Changing the last byte of the body must break the receipt. Checking the untouched request a
  // second time then fails on its already-spent nonce.
  tampered.body.back() = ' ';
  EXPECT_FALSE(backend_.verify_receipt(tampered).accepted);
  EXPECT_EQ(backend_.verify_receipt(sent).message, "nonce already used");
}

// The backend logs generation bodies, and the filtered body does appear there, as the placeholder
// shows. No access or refresh token, receipt secret, session token, signature or planted address
// may appear.
TEST_F(AttemptTest, TheBackendLogNeverShowsCredentials) {
  std::ostringstream log;
  backend_.set_log(&log);
  backend_.set_log_generation_bodies(true);
  set_current_token(std::string("access-expired"));  // forces a 401 and a token refresh
  pe::PrivacyEgress egress;
  testing::internal::CaptureStderr();
  auto o = attempt(egress, request());
  testing::internal::GetCapturedStderr();
  // The log is detached before it is read, so `text` holds only this attempt.
  backend_.set_log(nullptr);
  ASSERT_TRUE(o.response);
  ASSERT_EQ(o.response->status, 200) << o.response->body;
  // The 200 came after exactly one token refresh.
  ASSERT_EQ(backend_.count(orvik_test::kTokenRefreshPath), 1u);
  const std::string text = log.str();
  EXPECT_NE(text.find("POST /api/ai/generation -> 200"), std::string::npos) << text;
  EXPECT_NE(text.find("[ORVIK_EMAIL_"), std::string::npos) << text;
  for (const char* secret : {"access-expired", "access-fresh-1", "refresh-0", "stand-in-receipt-secret-1",
                             "psess-token-1", "signature", kPlantedEmail}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
}

// The backend rotates the session after a call began, so the call's receipt gets 409
// PRIVACY_SESSION_INVALID. should_retry then refreshes, sees a new session and allows one retry,
// which succeeds.
TEST_F(AttemptTest, StaleSessionIsRetriedOnceAfterTheSessionChanged) {
  pe::PrivacyEgress egress;
  auto first = attempt(egress, request());
  ASSERT_TRUE(first.response);
  ASSERT_EQ(first.response->status, 200);

  // The backend rotates the session: the receipt of the old one is stale.
  orvik_test::PrivacySessionSpec rotated;
  rotated.session_id = "psess-2";
  rotated.session_token = "psess-token-2";
  rotated.secret = "stand-in-receipt-secret-2";
  backend_.set_session(rotated);
  // The session count is 2 at the end: the first begin plus the refresh in should_retry. So
  // neither this call's begin nor the retry's begin asks the backend again.
  pe::PrivacyEgress call;
  auto stale = attempt(call, request());
  ASSERT_TRUE(stale.response);
  ASSERT_EQ(stale.response->status, 409);
  const std::string text = error_text(*stale.response);
  EXPECT_TRUE(text.starts_with("PRIVACY_SESSION_INVALID: ")) << text;

  testing::internal::CaptureStderr();
  // should_retry takes the "CODE: message" text, and its stderr line reports that the refresh
  // changed the session.
  EXPECT_TRUE(call.should_retry(text, backend_.base_url()));
  EXPECT_EQ(orvik_test::privacy_lines(testing::internal::GetCapturedStderr()),
            "[privacy] session refreshed after a stale-session rejection; retrying once\n");
  auto retried = attempt(call, request());
  ASSERT_TRUE(retried.response);
  EXPECT_EQ(retried.response->status, 200) << retried.response->body;
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 2u);
  // Only once per call.
  EXPECT_FALSE(call.should_retry(text, backend_.base_url()));
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 2u);
}

// push_answer makes only the next generation answer stale while the session itself stays.
// should_retry refreshes, finds the same session, and declines.
TEST_F(AttemptTest, StaleRejectionWithoutAChangedSessionIsNotRetried) {
  backend_.push_answer(orvik_test::kGenerationPath, orvik_test::ScriptedAnswer::stale_session());
  pe::PrivacyEgress call;
  auto rejected = attempt(call, request());
  ASSERT_TRUE(rejected.response);
  ASSERT_EQ(rejected.response->status, 409);
  // The refresh happened at least a moment ago; a new one must ask again.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(call.should_retry(error_text(*rejected.response), backend_.base_url()));
  EXPECT_EQ(orvik_test::privacy_lines(testing::internal::GetCapturedStderr()), "[privacy] session refresh produced no change; not retrying\n");
  // Two session requests: the begin and the refresh inside should_retry.
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 2u);
}

// A refresh made outside this call changed the session after the call began. should_retry notices
// and allows a retry without a session request of its own, so the count stays where it was.
TEST_F(AttemptTest, AnotherCallersRefreshCountsWithoutANewRequest) {
  pe::PrivacyEgress call;
  ASSERT_TRUE(call.begin(backend_.base_url()));
  orvik_test::PrivacySessionSpec rotated;
  rotated.session_id = "psess-9";
  backend_.set_session(rotated);
  ASSERT_TRUE(ps::refresh_local_privacy_session(backend_.base_url()));  // someone else
  const size_t before = backend_.count(orvik_test::kLocalSessionPath);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(call.should_retry("PRIVACY_SESSION_INVALID: rotated", backend_.base_url()));
  EXPECT_EQ(orvik_test::privacy_lines(testing::internal::GetCapturedStderr()),
            "[privacy] session was already refreshed in flight; retrying once\n");
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), before);
}

// Before begin there is no session to compare against, so should_retry declines. After begin, any
// code other than PRIVACY_SESSION_INVALID is declined without a refresh.
TEST_F(AttemptTest, ShouldRetryAnswersFalseBeforeBeginAndForOtherErrors) {
  pe::PrivacyEgress call;
  EXPECT_FALSE(call.should_retry("PRIVACY_SESSION_INVALID: x", backend_.base_url()));
  ASSERT_TRUE(call.begin(backend_.base_url()));
  EXPECT_FALSE(call.should_retry("RATE_LIMITED: slow down", backend_.base_url()));
  EXPECT_FALSE(call.refreshed());
}

TEST_F(AttemptTest, ExpiryDuringAStaleRejectionIsCuredByOneRefresh) {
  // The session in use expires while the rejection is handled. Nobody else
  // refreshed; one refresh brings a new session and the retry goes out.
  const int64_t now = orvik_runtime::common::unix_seconds();
  // Converts unix seconds to SysNanos so the ManualClock and expires_at share one scale.
  auto at = [](int64_t s) { return orvik_runtime::common::SysNanos(std::chrono::seconds(s)); };
  auto soon = orvik_test::PrivacySessionSpec{};
  soon.expires_at = orvik_runtime::common::format_utc_seconds(at(now + 60));
  backend_.set_session(soon);
  orvik_runtime::common::ManualClock clock(at(now));
  // The call reads time from the manual clock, so expiry is reached by setting the clock instead
  // of waiting.
  pe::PrivacyEgress call(clock);
  auto a = call.begin(backend_.base_url());
  ASSERT_TRUE(a);
  ASSERT_EQ(a->state().kind, Kind::Active);
  // Setting the clock to exactly expires_at already counts as Expired.
  clock.set(at(now + 60));
  ASSERT_EQ(pe::universal_privacy_config_state(clock).kind, Kind::Expired);
  orvik_test::PrivacySessionSpec renewed;
  renewed.session_id = "psess-renewed";
  backend_.set_session(renewed);

  testing::internal::CaptureStderr();
  EXPECT_TRUE(call.should_retry("PRIVACY_SESSION_INVALID: expired", backend_.base_url()));
  EXPECT_EQ(orvik_test::privacy_lines(testing::internal::GetCapturedStderr()),
            "[privacy] session refreshed after a stale-session rejection; retrying once\n");
  // The new begin sees the renewed session. Two session requests in all: the first begin plus the
  // one refresh.
  auto retried = call.begin(backend_.base_url());
  ASSERT_TRUE(retried) << retried.error().text();
  EXPECT_EQ(retried->state().kind, Kind::Active);
  EXPECT_EQ(retried->state().config->session_id, std::optional<std::string>("psess-renewed"));
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 2u);
}

// The backend turns the policy off. The attempt sends llm::serialize(body) unchanged, planted
// address included, with no privacy header and an empty restore handle.
TEST_F(AttemptTest, PolicyOffSendsThePlainBodyInDeclaredOrder) {
  orvik_test::PrivacySessionSpec off;
  off.enabled = false;
  backend_.set_session(off);
  pe::PrivacyEgress call;
  const auto body = request();
  auto o = attempt(call, body);
  ASSERT_FALSE(o.refused) << o.refused->text();
  ASSERT_EQ(o.response->status, 200);
  const auto sent = backend_.requests_to(orvik_test::kGenerationPath).at(0);
  EXPECT_EQ(sent.body, llm::serialize(body));
  // Keys keep their declared order, model before messages, not a sorted order.
  EXPECT_TRUE(sent.body.starts_with(R"({"model":"stand-in-model","messages":[)")) << sent.body;
  EXPECT_NE(sent.body.find(kPlantedEmail), std::string::npos);
  EXPECT_FALSE(sent.header("x-orvik-local-privacy"));
  EXPECT_FALSE(sent.header("x-orvik-organization-id"));
  EXPECT_FALSE(sent.header("x-orvik-privacy-filter-receipt"));
  EXPECT_EQ(sent.header("authorization"), std::optional<std::string>("Bearer access-0"));
  EXPECT_EQ(sent.header("content-type"), std::optional<std::string>("application/json"));
  EXPECT_TRUE(o.restore.empty());
  // Cleared: later attempts ask nobody.
  ASSERT_TRUE(call.begin(backend_.base_url()));
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 1u);
}

// The receipt secret and organisation id come from environment variables with surrounding
// whitespace trimmed. The attempt runs under the "local-default-v1" policy.
TEST_F(AttemptTest, LocalDefaultFromTheEnvironmentNeverAsksTheBackend) {
  ScopedVar secret(pe::kReceiptSecretVar, "  env-receipt-secret\t");
  ScopedVar org(pe::kOrganizationIdVar, "\n env-org  ");
  pe::PrivacyEgress call;
  auto a = call.begin(backend_.base_url());
  ASSERT_TRUE(a) << a.error().text();
  EXPECT_EQ(a->mode(), pe::PrivacyEgressAttempt::Mode::On);
  EXPECT_EQ(a->state().config->secret, "env-receipt-secret");
  EXPECT_EQ(a->state().config->organization_id, "env-org");
  EXPECT_EQ(a->state().config->policy.version, "local-default-v1");
  auto prepared = a->apply(builder(), request(), PrivacyBodyShape::universal_generation(), pe::kGenerationRoute,
                           std::string("access-0"));
  ASSERT_TRUE(prepared) << prepared.error().text();
  EXPECT_EQ(prepared->request.body->find(kPlantedEmail), std::string::npos);
  // An empty request list shows that begin made no session request and that apply sent nothing.
  EXPECT_TRUE(backend_.requests().empty());
}

TEST_F(AttemptTest, RefusedAttemptsSendNothing) {
  // Active without an access token.
  pe::PrivacyEgress call;
  auto a = call.begin(backend_.base_url());
  ASSERT_TRUE(a);
  auto p = a->apply(builder(), request(), PrivacyBodyShape::universal_generation(), pe::kGenerationRoute,
                    std::nullopt);
  ASSERT_FALSE(p);
  EXPECT_EQ(p.error().text(), "LOCAL_PRIVACY_AUTH_REQUIRED: a privacy receipt must be signed against an access token");
  // A token that would split the header block.
  p = a->apply(builder(), request(), PrivacyBodyShape::universal_generation(), pe::kGenerationRoute,
               std::string("access-0\r\nx-forged: 1"));
  ASSERT_FALSE(p);
  EXPECT_EQ(p.error().code, "LOCAL_PRIVACY_FILTER_FAILED");
  // An organisation id that would forge a header, however it was stored.
  auto forged = *a->state().config;
  forged.organization_id = "org\r\nx-forged: 1";
  // The forged state is built directly as an active attempt, bypassing begin, so apply itself must
  // catch the control characters.
  p = pe::PrivacyEgressAttempt(pe::UniversalPrivacyConfigState::active(forged))
          .apply(builder(), request(), PrivacyBodyShape::universal_generation(), pe::kGenerationRoute,
                 std::string("access-0"));
  ASSERT_FALSE(p);
  EXPECT_EQ(p.error().code, "LOCAL_PRIVACY_FILTER_FAILED");
  // None of the three refused attempts reached the generation route.
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 0u);

  // Unknown and expired states refuse whatever the body.
  for (auto state : {pe::UniversalPrivacyConfigState::none(),
                     pe::UniversalPrivacyConfigState::expired(*a->state().config)}) {
    // The None and Expired states refuse in apply, each with its own code.
    auto refused = pe::PrivacyEgressAttempt(state).apply(builder(), request(), PrivacyBodyShape::universal_generation(),
                                                         pe::kGenerationRoute, std::string("access-0"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code,
              state.kind == Kind::None ? "LOCAL_PRIVACY_POLICY_UNKNOWN" : "LOCAL_PRIVACY_SESSION_EXPIRED");
  }
}

// Clearing the configuration lets apply accept a token with a line break in it, but the HTTP
// client then refuses to send it, so nothing reaches the backend.
TEST_F(AttemptTest, OffModeTokenWithControlCharactersIsRefusedByTheClient) {
  pe::configure_universal_privacy(std::nullopt);
  pe::PrivacyEgress call;
  auto a = call.begin(backend_.base_url());
  ASSERT_TRUE(a);
  auto p = a->apply(builder(), request(), PrivacyBodyShape::universal_generation(), pe::kGenerationRoute,
                    std::string("access-0\nx-forged: 1"));
  ASSERT_TRUE(p);
  auto sent = http::Client::create({})->send(p->request);
  EXPECT_FALSE(sent);
  EXPECT_TRUE(backend_.requests().empty());
}

// The session request fails with 500. begin prints one line carrying the HTTP status, fails with
// POLICY_UNKNOWN, and leaves no last state.
TEST_F(AttemptTest, UnknownPolicyWithAFailingRefreshPrintsOneLine) {
  backend_.push_answer(orvik_test::kLocalSessionPath, orvik_test::ScriptedAnswer::error(500, "BOOM", "down"));
  pe::PrivacyEgress call;
  testing::internal::CaptureStderr();
  auto a = call.begin(backend_.base_url());
  EXPECT_EQ(orvik_test::privacy_lines(testing::internal::GetCapturedStderr()),
            "[privacy] could not establish the privacy policy: privacy session request failed: HTTP 500 Internal "
            "Server Error\n");
  ASSERT_FALSE(a);
  EXPECT_EQ(a.error().text(), "LOCAL_PRIVACY_POLICY_UNKNOWN: the organization privacy policy could not be determined");
  EXPECT_FALSE(call.last_state());
}

// expires_at = 1 puts the configured session far in the past, and both queued session answers are
// 503. The first begin refreshes once and reports the session expired. The second begin on the
// same call does not ask again, so one queued answer stays unused.
TEST_F(AttemptTest, AnExpiredSessionThatCannotBeRenewedIsRefreshedOncePerCall) {
  auto c = orvik_runtime::privacy::universal_generation::UniversalPrivacyConfig{};
  c.secret = "s";
  c.organization_id = "org-stand-in";
  c.expires_at = 1;
  pe::configure_universal_privacy(c);
  backend_.push_answer(orvik_test::kLocalSessionPath, orvik_test::ScriptedAnswer::error(503, "DOWN", "down"));
  backend_.push_answer(orvik_test::kLocalSessionPath, orvik_test::ScriptedAnswer::error(503, "DOWN", "down"));
  pe::PrivacyEgress call;
  testing::internal::CaptureStderr();
  auto a = call.begin(backend_.base_url());
  testing::internal::GetCapturedStderr();
  ASSERT_FALSE(a);
  EXPECT_EQ(a.error().text(), "LOCAL_PRIVACY_SESSION_EXPIRED: local privacy session is expired");
  a = call.begin(backend_.base_url());
  ASSERT_FALSE(a);
  EXPECT_EQ(a.error().code, "LOCAL_PRIVACY_SESSION_EXPIRED");
  EXPECT_EQ(backend_.count(orvik_test::kLocalSessionPath), 1u);
}

// The active configuration allows audio but refuses vision. Cleared and None states let every
// medium through, while Expired refuses even MediaKind::None with the expiry code.
TEST_F(AttemptTest, MediaChecksFollowTheConfiguration) {
  auto c = orvik_runtime::privacy::universal_generation::UniversalPrivacyConfig{};
  c.organization_id = "o";
  c.allow_audio = true;
  using S = pe::UniversalPrivacyConfigState;
  EXPECT_EQ(pe::check_media_allowed_in(S::active(c), pe::MediaKind::Vision).error().text(),
            "MEDIA_DISABLED: organization privacy policy disables vision media");
  EXPECT_TRUE(pe::check_media_allowed_in(S::active(c), pe::MediaKind::Audio));
  EXPECT_TRUE(pe::check_media_allowed_in(S::cleared(), pe::MediaKind::Vision));
  EXPECT_TRUE(pe::check_media_allowed_in(S::none(), pe::MediaKind::Audio));
  EXPECT_EQ(pe::check_media_allowed_in(S::expired(c), pe::MediaKind::None).error().code,
            "LOCAL_PRIVACY_SESSION_EXPIRED");
}

// text() prints the code alone when the message is empty or equal to the code, and "CODE: message"
// otherwise. So filter_failed("") prints just its code.
TEST(EgressError, DisplayForm) {
  struct Case {
    pe::PrivacyEgressError e;
    const char* text;
  };
  const Case cases[] = {
      {{"SOME_CODE", ""}, "SOME_CODE"},
      {{"SOME_CODE", "SOME_CODE"}, "SOME_CODE"},
      {{"SOME_CODE", "it broke"}, "SOME_CODE: it broke"},
      {pe::PrivacyEgressError::filter_failed(""), "LOCAL_PRIVACY_FILTER_FAILED"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.e.text(), c.text);
}

}  // namespace
