#include "auth/service.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <mutex>

#include "auth/mod.h"
#include "auth/secret_store.h"
#include "loopback_server.h"
#include "secret_store_fixture.h"
#include "support/listener.h"

namespace auth = orvik_runtime::auth;
namespace ss = orvik_runtime::auth::secret_store;
using orvik_runtime::common::ManualClock;
using orvik_runtime::common::SysNanos;
using orvik_runtime::common::env::ScopedVar;
using namespace std::chrono_literals;

namespace {

struct Answer {
  int status;
  std::string body;
};

struct Seen {
  std::string path, body, content_type, host, authorization;
};

// A stand-in backend on 127.0.0.1 that answers from a script, in order.
class Backend {
 public:
  Backend() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      seen_.push_back({req.path, req.body, req.get_header_value("Content-Type"), req.get_header_value("Host"),
                       req.get_header_value("Authorization")});
      if (before_answer_) before_answer_();
      Answer a = script_.empty() ? Answer{500, ""} : script_.front();
      if (!script_.empty()) script_.pop_front();
      res.status = a.status;
      res.set_content(a.body, "application/json");
    };
    srv_.server().Post("/api/auth/token/refresh", handler);
    srv_.server().Post("/api/auth/service-token", handler);
  }
  int start() { return srv_.start(); }
  void script(std::deque<Answer> answers) {
    std::lock_guard lock(mutex_);
    script_ = std::move(answers);
  }
  std::vector<Seen> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  // Runs on the server's thread as each request arrives, before its answer.
  void before_answer(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    before_answer_ = std::move(action);
  }
  std::string url() const { return srv_.url(); }
  httplib::Server& server() { return srv_.server(); }

 private:
  orvik_test::Loopback<> srv_;
  std::mutex mutex_;
  std::deque<Answer> script_;
  std::vector<Seen> seen_;
  std::function<void()> before_answer_;
};

const SysNanos kNow = SysNanos(std::chrono::seconds(1'800'000'000));  // 2027-01-15T08:00:00Z

class RefreshTest : public orvik_test::SecretStoreTest {
 protected:
  void SetUp() override {
    SecretStoreTest::SetUp();
    auth::update_cache(std::nullopt);
    for (const char* v : {"ORVIK_WEB_API_URL", "VITE_WEB_API_URL", "ORVIK_WEB_URL", "VITE_WEB_URL"}) {
      vars_.emplace_back(std::make_unique<ScopedVar>(v, std::nullopt));
    }
    options_.sleep = [this](std::chrono::milliseconds d) { waits_.push_back(d); };
    options_.clock = &clock_;
  }
  void TearDown() override {
    auth::update_cache(std::nullopt);
    vars_.clear();
    SecretStoreTest::TearDown();
  }
  void point_at(const std::string& base) {
    vars_.emplace_back(std::make_unique<ScopedVar>("ORVIK_WEB_API_URL", base));
  }
  orvik_runtime::Result<std::string> fresh() {
    testing::internal::CaptureStderr();
    auto r = auth::get_fresh_access_token(options_);
    testing::internal::GetCapturedStderr();
    return r;
  }
  // get_access_token without its "[Auth]" lines.
  static std::optional<std::string> access_token() {
    testing::internal::CaptureStderr();
    auto t = auth::get_access_token();
    testing::internal::GetCapturedStderr();
    return t;
  }
  std::string stored(std::string_view key) {
    auto r = ss::load_secret(key);
    if (!r) return "error: " + r.error();
    return *r ? **r : "absent";
  }

  std::vector<std::unique_ptr<ScopedVar>> vars_;
  std::vector<std::chrono::milliseconds> waits_;
  ManualClock clock_{kNow};
  auth::FreshTokenOptions options_;
};

const char kTokensJson[] = R"({"access_token":"old-acc","refresh_token":"old-ref","user_email":"me@example.com"})";

}  // namespace

TEST_F(RefreshTest, ThreeUnavailableAnswersWaitTwiceAndGiveUp) {
  Backend backend;
  backend.start();
  point_at(backend.url());
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, kTokensJson));
  backend.script({{503, ""}, {503, ""}, {503, ""}});
  auto r = fresh();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Orvik auth refresh temporarily unavailable; please retry. (HTTP 503 Service Unavailable)");
  const auto seen = backend.seen();
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& s : seen) {
    EXPECT_EQ(s.body, R"({"refreshToken":"old-ref"})");
    EXPECT_EQ(s.content_type, "application/json");
    EXPECT_EQ(s.authorization, "");
  }
  ASSERT_EQ(waits_.size(), 2u);
  EXPECT_GE(waits_[0], 500ms);
  EXPECT_LE(waits_[0], 750ms);
  EXPECT_GE(waits_[1], 1000ms);
  EXPECT_LE(waits_[1], 1500ms);
  EXPECT_EQ(stored(auth::kAuthTokensKey), kTokensJson);
}

TEST_F(RefreshTest, RetriedAndFinalStatuses) {
  Backend backend;
  backend.start();
  point_at(backend.url());
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, kTokensJson));
  struct Case {
    int status;
    size_t requests;
    std::string error;
  };
  const std::string unavailable = "Orvik auth refresh temporarily unavailable; please retry. (HTTP ";
  const Case cases[] = {
      {401, 1, "Orvik sign-in expired. Sign in again to continue."},
      {501, 1, "Orvik sign-in expired. Sign in again to continue."},
      {302, 1, "Orvik sign-in expired. Sign in again to continue."},
      {424, 3, unavailable + "424 Failed Dependency)"},
      {429, 3, unavailable + "429 Too Many Requests)"},
      {500, 3, unavailable + "500 Internal Server Error)"},
      {502, 3, unavailable + "502 Bad Gateway)"},
      {504, 3, unavailable + "504 Gateway Timeout)"},
  };
  size_t before = 0;
  for (const auto& c : cases) {
    auth::update_cache(std::nullopt);
    backend.script({{c.status, "{}"}, {c.status, "{}"}, {c.status, "{}"}});
    auto r = fresh();
    ASSERT_FALSE(r) << c.status;
    EXPECT_EQ(r.error(), c.error);
    const size_t now = backend.seen().size();
    EXPECT_EQ(now - before, c.requests) << c.status;
    before = now;
    EXPECT_EQ(stored(auth::kAuthTokensKey), kTokensJson);
  }
}

TEST_F(RefreshTest, SucceedsAfterTwoConnectionFailures) {
  int port;
  {
    orvik_test::Loopback<> probe;
    port = probe.start();  // a free port, closed again
  }
  point_at("http://127.0.0.1:" + std::to_string(port));
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, kTokensJson));
  Backend backend;
  backend.script({{200, R"({"access_token":"new-acc","refresh_token":"new-ref"})"}});
  std::thread listener;
  options_.sleep = [&](std::chrono::milliseconds d) {
    waits_.push_back(d);
    if (waits_.size() == 2) {
      // The backend comes up on that port before the third attempt.
      ASSERT_TRUE(backend.server().bind_to_port("127.0.0.1", port));
      listener = std::thread([&] { backend.server().listen_after_bind(); });
      orvik_test::wait_until_serving(backend.server());
    }
  };
  auto r = fresh();
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, "new-acc");
  EXPECT_EQ(backend.seen().size(), 1u);
  EXPECT_EQ(waits_.size(), 2u);
  // The answer had no e-mail: the stored record has none either now.
  EXPECT_EQ(stored(auth::kAuthTokensKey), R"({"access_token":"new-acc","refresh_token":"new-ref"})");
  EXPECT_EQ(auth::get_access_token(), "new-acc");
  backend.server().stop();
  if (listener.joinable()) listener.join();
}

TEST_F(RefreshTest, MalformedSuccessAnswerIsNotRetried) {
  Backend backend;
  backend.start();
  point_at(backend.url());
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, kTokensJson));
  backend.script({{200, R"({"access_token":"a"})"}});
  auto r = fresh();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "ORVIK_AUTH_REFRESH_RESPONSE_INVALID: missing field `refresh_token` at line 1 column 20");
  EXPECT_EQ(backend.seen().size(), 1u);
  EXPECT_EQ(stored(auth::kAuthTokensKey), kTokensJson);
}

TEST_F(RefreshTest, NoCredentialAndNoTokensSendsNothing) {
  Backend backend;
  backend.start();
  point_at(backend.url());
  auto r = fresh();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Sign in to Orvik to continue.");
  EXPECT_TRUE(backend.seen().empty());
}

TEST_F(RefreshTest, LocalDevelopmentHostGoesToLoopback) {
  Backend backend;
  const int port = backend.start();
  point_at("http://App.Localhost:" + std::to_string(port));
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, kTokensJson));
  backend.script({{200, R"({"access_token":"dev-acc","refresh_token":"dev-ref","user_email":"d@example.com"})"}});
  auto r = fresh();
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, "dev-acc");
  const auto seen = backend.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].host, "app.localhost:" + std::to_string(port));
  EXPECT_EQ(seen[0].path, "/api/auth/token/refresh");
}

TEST_F(RefreshTest, ServiceTokenReusedUntilSixtySecondsBeforeExpiry) {
  Backend backend;
  backend.start();
  point_at(backend.url());
  ASSERT_TRUE(ss::save_secret(auth::kServiceCredentialKey, R"({"key_id":"kid-1","secret":"s3cret","x":1})"));
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, kTokensJson));  // ignored in service mode

  // 61 seconds ahead: used as it is, nothing sent.
  ASSERT_TRUE(ss::save_secret(auth::kServiceAccessTokenKey,
                              R"({"access_token":"svc-old","expires_at":"2027-01-15T08:01:01Z"})"));
  auto reused = fresh();
  ASSERT_TRUE(reused) << reused.error();
  EXPECT_EQ(*reused, "svc-old");
  EXPECT_TRUE(backend.seen().empty());
  EXPECT_EQ(auth::get_access_token(), "svc-old");

  // 60 seconds ahead (written with another offset): one POST mints a new one.
  ASSERT_TRUE(ss::save_secret(auth::kServiceAccessTokenKey,
                              R"({"access_token":"svc-old","expires_at":"2027-01-15T17:01:00+09:00"})"));
  backend.script({{201, R"({"expires_at":"2027-01-15T09:00:00.5+00:00","access_token":"svc-new"})"}});
  auto minted = fresh();
  ASSERT_TRUE(minted) << minted.error();
  EXPECT_EQ(*minted, "svc-new");
  const auto seen = backend.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/api/auth/service-token");
  EXPECT_EQ(seen[0].body, R"({"keyId":"kid-1","secret":"s3cret"})");
  EXPECT_EQ(seen[0].content_type, "application/json");
  EXPECT_EQ(seen[0].authorization, "");
  EXPECT_EQ(stored(auth::kServiceAccessTokenKey),
            R"({"access_token":"svc-new","expires_at":"2027-01-15T09:00:00.5+00:00"})");
  EXPECT_EQ(auth::get_access_token(), "svc-new");
  EXPECT_EQ(stored(auth::kAuthTokensKey), kTokensJson);
}

TEST_F(RefreshTest, ServiceTokenFailures) {
  Backend backend;
  backend.start();
  point_at(backend.url());
  ASSERT_TRUE(ss::save_secret(auth::kServiceCredentialKey, R"({"key_id":"kid","secret":"s"})"));

  // Rejected once, no retry, stored token untouched.
  ASSERT_TRUE(ss::save_secret(auth::kServiceAccessTokenKey, R"({"access_token":"t","expires_at":"soon"})"));
  backend.script({{500, "{}"}});
  auto rejected = fresh();
  ASSERT_FALSE(rejected);
  EXPECT_EQ(rejected.error(), std::string(auth::kServiceCredentialRejected));
  EXPECT_EQ(backend.seen().size(), 1u);
  EXPECT_EQ(stored(auth::kServiceAccessTokenKey), R"({"access_token":"t","expires_at":"soon"})");

  // An expiry that is not RFC 3339 mints every time, storing the text as sent.
  backend.script({{200, R"({"access_token":"n1","expires_at":"tomorrow"})"},
                  {200, R"({"access_token":"n2","expires_at":"tomorrow"})"}});
  EXPECT_EQ(fresh().value_or("fail"), "n1");
  EXPECT_EQ(fresh().value_or("fail"), "n2");
  EXPECT_EQ(backend.seen().size(), 3u);

  backend.script({{200, R"({"access_token":7,"expires_at":"x"})"}});
  auto invalid = fresh();
  ASSERT_FALSE(invalid);
  EXPECT_EQ(invalid.error(),
            "ORVIK_SERVICE_AUTH_RESPONSE_INVALID: invalid type: integer `7`, expected a string at line 1 column 17");

  // A credential that is not the expected JSON stops every call, even with
  // valid user tokens stored.
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, kTokensJson));
  ASSERT_TRUE(ss::save_secret(auth::kServiceCredentialKey, R"({"key_id":"kid","secret":12345})"));
  auto bad = fresh();
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(),
            "Failed to parse service credential: invalid type: integer `12345`, expected a string at line 1 column 30");
  ASSERT_TRUE(ss::save_secret(auth::kServiceCredentialKey, "not json"));
  EXPECT_TRUE(fresh().error().starts_with("Failed to parse service credential: expected ident"));

  // Nothing listening: the request fails, once.
  int closed;
  {
    orvik_test::Loopback<> probe;
    closed = probe.start();
  }
  ASSERT_TRUE(ss::save_secret(auth::kServiceCredentialKey, R"({"key_id":"kid","secret":"s"})"));
  point_at("http://127.0.0.1:" + std::to_string(closed));
  auto unreachable = fresh();
  ASSERT_FALSE(unreachable);
  EXPECT_TRUE(unreachable.error().starts_with("ORVIK_SERVICE_AUTH_REQUEST_FAILED: ")) << unreachable.error();
}

TEST(ServiceTokenExpiry, ComparesWholeSecondsWithTheMargin) {
  ManualClock clock(kNow);  // 2027-01-15T08:00:00Z
  struct Case {
    const char* expiry;
    bool expired;
  };
  const Case cases[] = {
      {"2027-01-15T08:01:01Z", false},
      {"2027-01-15T08:01:00Z", true},
      {"2027-01-15T08:01:00.999Z", true},
      {"2027-01-15T09:01:01+01:00", false},
      {"2027-01-15T03:01:01-05:00", false},
      {"2027-01-15t08:01:01z", false},
      {"2027-01-15T08:01:01", true},
      {"2027-02-30T08:01:01Z", true},
      {"", true},
      {"2099-01-01", true},
  };
  for (const auto& c : cases) EXPECT_EQ(auth::service_token_expired(c.expiry, clock), c.expired) << c.expiry;
}

TEST_F(RefreshTest, UnparsableBaseAddress) {
  point_at("not a url");
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, kTokensJson));
  auto user = fresh();
  ASSERT_FALSE(user);
  EXPECT_EQ(user.error(), "ORVIK_AUTH_REFRESH_REQUEST_INVALID: INVALID_REQUEST_URL: relative URL without a base");
  EXPECT_TRUE(waits_.empty());

  // The service-token request is sent as built and fails to go out.
  ASSERT_TRUE(ss::save_secret(auth::kServiceCredentialKey, R"({"key_id":"kid","secret":"s"})"));
  auto service = fresh();
  ASSERT_FALSE(service);
  EXPECT_TRUE(service.error().starts_with("ORVIK_SERVICE_AUTH_REQUEST_FAILED: ")) << service.error();
}

// A web API address that names no http or https scheme ("localhost:8080"
// reads as the scheme "localhost"): neither the refresh token nor the
// service credential is sent anywhere, the refresh is not tried again, and
// the text says why.
TEST_F(RefreshTest, ABaseWithoutAnHttpSchemeSendsNothing) {
  orvik_test::CountingListener listener;
  const auto cases = listener.refused_addresses();
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, kTokensJson));
  for (const auto& [base, why] : cases) {
    point_at(base);
    auto user = fresh();
    ASSERT_FALSE(user) << base;
    EXPECT_EQ(user.error(), "ORVIK_AUTH_REFRESH_REQUEST_INVALID: INVALID_REQUEST_URL: " + why) << base;
    EXPECT_TRUE(waits_.empty()) << base;
  }
  ASSERT_TRUE(ss::save_secret(auth::kServiceCredentialKey, R"({"key_id":"kid","secret":"s3cret"})"));
  for (const auto& [base, why] : cases) {
    point_at(base);
    auto service = fresh();
    ASSERT_FALSE(service) << base;
    EXPECT_EQ(service.error(), "ORVIK_SERVICE_AUTH_REQUEST_FAILED: INVALID_REQUEST_URL: " + why) << base;
  }
  EXPECT_EQ(listener.connections(), 0u);
  EXPECT_EQ(stored(auth::kAuthTokensKey), kTokensJson);
}

namespace {

// `json` followed by blanks up to `size` bytes: still one JSON object.
std::string padded(std::string json, size_t size) {
  json.resize(size, ' ');
  return json;
}

const std::string kRefreshInvalid = "ORVIK_AUTH_REFRESH_RESPONSE_INVALID: ";
const std::string kServiceInvalid = "ORVIK_SERVICE_AUTH_RESPONSE_INVALID: ";

}  // namespace

// A refresh answer is read up to 64 KiB and must hold tokens that can be
// sent again; otherwise it is refused after one request, and the stored
// tokens and the cache keep the old ones (the next 401 can fetch new ones).
TEST_F(RefreshTest, RefreshAnswersThatCannotBeUsedAreRefusedAndNothingIsKept) {
  Backend backend;
  backend.start();
  point_at(backend.url());
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, kTokensJson));
  struct Case {
    const char* name;
    std::string body;
    std::string error;
  };
  const Case cases[] = {
      {"one byte over the cap", padded(R"({"access_token":"n","refresh_token":"r"})", auth::kMaxTokenAnswerBytes + 1),
       kRefreshInvalid + "response body is larger than 65536 bytes"},
      {"header injection in the access token", R"({"access_token":"n\r\nX-Injected: 1","refresh_token":"r"})",
       kRefreshInvalid + "access_token holds a control character"},
      {"empty access token", R"({"access_token":"","refresh_token":"r"})", kRefreshInvalid + "access_token is empty"},
      {"empty refresh token", R"({"access_token":"n","refresh_token":""})", kRefreshInvalid + "refresh_token is empty"},
      {"NUL in the refresh token", R"({"access_token":"n","refresh_token":"r\u0000"})",
       kRefreshInvalid + "refresh_token holds a control character"},
      {"TAB in the access token", R"({"access_token":"n\tx","refresh_token":"r"})",
       kRefreshInvalid + "access_token holds a control character"},
      {"TAB in the refresh token", R"({"access_token":"n","refresh_token":"\tr"})",
       kRefreshInvalid + "refresh_token holds a control character"},
      {"DEL in the access token", R"({"access_token":"n\u007f","refresh_token":"r"})",
       kRefreshInvalid + "access_token holds a control character"},
      {"C1 control in the access token", R"({"access_token":"n\u0085","refresh_token":"r"})",
       kRefreshInvalid + "access_token holds a control character"},
      {"C1 control in the refresh token", R"({"access_token":"n","refresh_token":"r\u009f"})",
       kRefreshInvalid + "refresh_token holds a control character"},
      {"first C1 control", R"({"access_token":"\u0080","refresh_token":"r"})",
       kRefreshInvalid + "access_token holds a control character"},
      {"blank access token", R"({"access_token":"   ","refresh_token":"r"})", kRefreshInvalid + "access_token is blank"},
      {"blank refresh token", R"({"access_token":"n","refresh_token":"\u3000 "})",
       kRefreshInvalid + "refresh_token is blank"},
  };
  size_t before = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(access_token(), "old-acc");  // cached from here on
    backend.script({{200, c.body}});
    auto r = fresh();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), c.error);
    EXPECT_EQ(backend.seen().size() - before, 1u);
    before = backend.seen().size();
    EXPECT_EQ(stored(auth::kAuthTokensKey), kTokensJson);
    EXPECT_EQ(access_token(), "old-acc");
  }

  // Exactly at the cap the answer is taken.
  backend.script({{200, padded(R"({"access_token":"n","refresh_token":"r"})", auth::kMaxTokenAnswerBytes)}});
  auto r = fresh();
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, "n");
  EXPECT_EQ(stored(auth::kAuthTokensKey), R"({"access_token":"n","refresh_token":"r"})");

  // Blanks, other characters than ASCII and the last characters before and
  // after the control ranges are token characters.
  for (const char* token : {" a b ", "\u00a0x", "~", "\u00a1", "\u0100"}) {
    SCOPED_TRACE(token);
    const std::string body = std::string(R"({"access_token":")") + token + R"(","refresh_token":"r"})";
    backend.script({{200, body}});
    auto taken = fresh();
    EXPECT_TRUE(taken) << taken.error();
  }
}

TEST_F(RefreshTest, ServiceTokenAnswersThatCannotBeUsedAreRefusedAndNothingIsKept) {
  Backend backend;
  backend.start();
  point_at(backend.url());
  ASSERT_TRUE(ss::save_secret(auth::kServiceCredentialKey, R"({"key_id":"kid","secret":"s"})"));
  const std::string old_token = R"({"access_token":"svc-old","expires_at":"2027-01-15T08:00:30Z"})";  // due
  ASSERT_TRUE(ss::save_secret(auth::kServiceAccessTokenKey, old_token));
  struct Case {
    const char* name;
    std::string body;
    std::string error;
  };
  const Case cases[] = {
      {"one byte over the cap",
       padded(R"({"access_token":"n","expires_at":"2027-01-15T09:00:00Z"})", auth::kMaxTokenAnswerBytes + 1),
       kServiceInvalid + "response body is larger than 65536 bytes"},
      {"header injection in the access token",
       R"({"access_token":"n\r\nX-Injected: 1","expires_at":"2027-01-15T09:00:00Z"})",
       kServiceInvalid + "access_token holds a control character"},
      {"empty access token", R"({"access_token":"","expires_at":"2027-01-15T09:00:00Z"})",
       kServiceInvalid + "access_token is empty"},
      {"TAB in the access token", R"({"access_token":"n\t","expires_at":"2027-01-15T09:00:00Z"})",
       kServiceInvalid + "access_token holds a control character"},
      {"blank access token", R"({"access_token":" ","expires_at":"2027-01-15T09:00:00Z"})",
       kServiceInvalid + "access_token is blank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auth::update_cache(auth::AuthTokens{"cached", "", std::nullopt});
    backend.script({{200, c.body}});
    auto r = fresh();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), c.error);
    EXPECT_EQ(stored(auth::kServiceAccessTokenKey), old_token);
    EXPECT_EQ(access_token(), "cached");
  }
  EXPECT_EQ(backend.seen().size(), std::size(cases));

  backend.script(
      {{200, padded(R"({"access_token":"n","expires_at":"2027-01-15T09:00:00Z"})", auth::kMaxTokenAnswerBytes)}});
  auto r = fresh();
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, "n");
}

// After a 401 the stored tokens are read again past the cache: tokens that
// another program stored meanwhile are taken without a request; only the
// refused ones are refreshed.
TEST_F(RefreshTest, ARefusedTokenIsRenewedFromTheStoreBeforeTheNetwork) {
  Backend backend;
  backend.start();
  point_at(backend.url());
  auto renew = [&](std::string_view refused) {
    testing::internal::CaptureStderr();
    auto r = auth::renew_refused_access_token(refused, options_);
    testing::internal::GetCapturedStderr();
    return r;
  };
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, kTokensJson));
  EXPECT_EQ(access_token(), "old-acc");

  // Another program signed in again: its tokens, no request.
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, R"({"access_token":"desk-acc","refresh_token":"desk-ref"})"));
  EXPECT_EQ(access_token(), "old-acc");  // this process still has its copy
  auto taken = renew("old-acc");
  ASSERT_TRUE(taken) << taken.error();
  EXPECT_EQ(*taken, "desk-acc");
  EXPECT_TRUE(backend.seen().empty());
  EXPECT_EQ(access_token(), "desk-acc");

  // The store holds the refused token: one refresh with the stored refresh token.
  backend.script({{200, R"({"access_token":"new-acc","refresh_token":"new-ref"})"}});
  auto refreshed = renew("desk-acc");
  ASSERT_TRUE(refreshed) << refreshed.error();
  EXPECT_EQ(*refreshed, "new-acc");
  ASSERT_EQ(backend.seen().size(), 1u);
  EXPECT_EQ(backend.seen()[0].body, R"({"refreshToken":"desk-ref"})");
  EXPECT_EQ(stored(auth::kAuthTokensKey), R"({"access_token":"new-acc","refresh_token":"new-ref"})");

  // Another token, but one that cannot be sent: refreshed as well.
  ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, R"({"access_token":"broken\n","refresh_token":"br-ref"})"));
  backend.script({{200, R"({"access_token":"fixed-acc","refresh_token":"fixed-ref"})"}});
  auto fixed = renew("new-acc");
  ASSERT_TRUE(fixed) << fixed.error();
  EXPECT_EQ(*fixed, "fixed-acc");
  ASSERT_EQ(backend.seen().size(), 2u);
  EXPECT_EQ(backend.seen()[1].body, R"({"refreshToken":"br-ref"})");

  // Signed out elsewhere: nothing to send, and the cache forgets the tokens.
  exec("DELETE FROM secrets WHERE key = 'auth_tokens'");
  auto signed_out = renew("fixed-acc");
  ASSERT_FALSE(signed_out);
  EXPECT_EQ(signed_out.error(), "Sign in to Orvik to continue.");
  EXPECT_EQ(backend.seen().size(), 2u);
  EXPECT_EQ(access_token(), std::nullopt);
}

TEST_F(RefreshTest, ARefusedServiceTokenIsMintedAgainBeforeItExpires) {
  Backend backend;
  backend.start();
  point_at(backend.url());
  ASSERT_TRUE(ss::save_secret(auth::kServiceCredentialKey, R"({"key_id":"kid","secret":"s"})"));
  ASSERT_TRUE(ss::save_secret(auth::kServiceAccessTokenKey,
                              R"({"access_token":"svc-stored","expires_at":"2027-01-15T09:00:00Z"})"));
  // Another token than the refused one is stored and valid: taken as it is.
  auto stored_one = auth::renew_refused_access_token("svc-other", options_);
  ASSERT_TRUE(stored_one) << stored_one.error();
  EXPECT_EQ(*stored_one, "svc-stored");
  EXPECT_TRUE(backend.seen().empty());
  // The stored one is the refused one: a new one is minted although it is
  // an hour from its expiry.
  backend.script({{200, R"({"access_token":"svc-new","expires_at":"2027-01-15T10:00:00Z"})"}});
  auto minted = auth::renew_refused_access_token("svc-stored", options_);
  ASSERT_TRUE(minted) << minted.error();
  EXPECT_EQ(*minted, "svc-new");
  EXPECT_EQ(backend.seen().size(), 1u);
  EXPECT_EQ(stored(auth::kServiceAccessTokenKey), R"({"access_token":"svc-new","expires_at":"2027-01-15T10:00:00Z"})");
}

// Two processes refresh with one rotating refresh token: this one's refresh
// is refused (401) because the other's came first. The other process stores
// its new pair before the refusal arrives, or a moment after it; either way
// this call takes that pair, with no second refresh. Only when no other pair
// comes within the grace does the refusal stand.
TEST_F(RefreshTest, ARefusedRefreshTakesThePairAnotherProcessStores) {
  Backend backend;
  backend.start();
  point_at(backend.url());
  const std::string winner = R"({"access_token":"win-acc","refresh_token":"win-ref"})";
  struct Case {
    const char* name;
    // After how many of this call's waits the other process stores its
    // pair; -1: before the refusal arrives; none: never.
    std::optional<int> stored_after_waits;
    const char* pair;  // what it stores
    std::string result;
    int status = 401;  // the refusal
  };
  const std::string expired = "Orvik sign-in expired. Sign in again to continue.";
  const Case cases[] = {
      {"stored before the refusal", -1, R"({"access_token":"win-acc","refresh_token":"win-ref"})", "win-acc"},
      {"stored a moment later", 2, R"({"access_token":"win-acc","refresh_token":"win-ref"})", "win-acc"},
      {"stored at the end of the grace", 8, R"({"access_token":"win-acc","refresh_token":"win-ref"})", "win-acc"},
      // A new refresh token with the same access token is another pair too.
      {"only the refresh token rotated", 1, R"({"access_token":"old-acc","refresh_token":"win-ref"})", "old-acc"},
      {"a pair that cannot be sent", 1, R"({"access_token":"win\tacc","refresh_token":"win-ref"})", expired},
      {"nothing stored", std::nullopt, "", expired},
      // Only a 401 says that the refresh token may have been used already.
      {"refused otherwise", -1, R"({"access_token":"win-acc","refresh_token":"win-ref"})", expired, 403},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, kTokensJson));
    auth::update_cache(std::nullopt);
    waits_.clear();
    const size_t before = backend.seen().size();
    options_.sleep = [&](std::chrono::milliseconds d) {
      waits_.push_back(d);
      if (c.stored_after_waits && *c.stored_after_waits == static_cast<int>(waits_.size())) {
        ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, c.pair));
      }
    };
    backend.before_answer([&] {
      if (c.stored_after_waits == -1) {
        EXPECT_TRUE(ss::save_secret(auth::kAuthTokensKey, c.pair));
      }
    });
    backend.script({{c.status, R"({"error":"refresh token already used"})"}});
    auto r = fresh();
    EXPECT_EQ(r ? *r : r.error(), c.result);
    EXPECT_EQ(backend.seen().size() - before, 1u);
    if (!c.stored_after_waits) {
      // Read again every 250 ms for 2 seconds.
      EXPECT_EQ(waits_, std::vector<std::chrono::milliseconds>(8, 250ms));
      EXPECT_EQ(stored(auth::kAuthTokensKey), kTokensJson);
    }
  }
}

// One call's renewal: the token another program stored, and when the
// backend refuses that one too, one refresh with the stored refresh token;
// then none. A first renewal that had to refresh is the only one.
TEST_F(RefreshTest, ARenewalTakesTheStoredTokenThenRefreshesOnceWhenThatIsRefusedToo) {
  Backend backend;
  backend.start();
  point_at(backend.url());
  const auto next = [](auth::RefusedTokenRenewal& renewal, std::string_view refused) {
    testing::internal::CaptureStderr();
    auto r = renewal.next(refused);
    testing::internal::GetCapturedStderr();
    return r ? *r : "error: " + r.error();
  };
  {
    SCOPED_TRACE("user tokens");
    ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, R"({"access_token":"desk-acc","refresh_token":"desk-ref"})"));
    auth::RefusedTokenRenewal renewal(options_);
    EXPECT_EQ(next(renewal, "old-acc"), "desk-acc");
    EXPECT_TRUE(backend.seen().empty());
    EXPECT_FALSE(renewal.exhausted());
    // Refused too; meanwhile yet another pair was stored: no stored token
    // is taken again, the stored refresh token is used.
    ASSERT_TRUE(ss::save_secret(auth::kAuthTokensKey, R"({"access_token":"third-acc","refresh_token":"third-ref"})"));
    backend.script({{200, R"({"access_token":"new-acc","refresh_token":"new-ref"})"}});
    EXPECT_EQ(next(renewal, "desk-acc"), "new-acc");
    ASSERT_EQ(backend.seen().size(), 1u);
    EXPECT_EQ(backend.seen()[0].body, R"({"refreshToken":"third-ref"})");
    EXPECT_TRUE(renewal.exhausted());
    EXPECT_EQ(next(renewal, "new-acc"), "error: the refused access token was renewed already");
    EXPECT_EQ(backend.seen().size(), 1u);
  }
  {
    SCOPED_TRACE("a first renewal that refreshes");
    auth::RefusedTokenRenewal renewal(options_);
    backend.script({{200, R"({"access_token":"newer-acc","refresh_token":"newer-ref"})"}});
    EXPECT_EQ(next(renewal, "new-acc"), "newer-acc");
    EXPECT_TRUE(renewal.exhausted());
  }
  {
    SCOPED_TRACE("a failed first renewal");
    auth::RefusedTokenRenewal renewal(options_);
    backend.script({{501, "{}"}});
    EXPECT_EQ(next(renewal, "newer-acc"), "error: Orvik sign-in expired. Sign in again to continue.");
    EXPECT_TRUE(renewal.exhausted());
  }
  {
    SCOPED_TRACE("service tokens");
    ASSERT_TRUE(ss::save_secret(auth::kServiceCredentialKey, R"({"key_id":"kid","secret":"s"})"));
    ASSERT_TRUE(ss::save_secret(auth::kServiceAccessTokenKey,
                                R"({"access_token":"svc-stored","expires_at":"2027-01-15T09:00:00Z"})"));
    const size_t before = backend.seen().size();
    auth::RefusedTokenRenewal renewal(options_);
    EXPECT_EQ(next(renewal, "svc-old"), "svc-stored");
    EXPECT_EQ(backend.seen().size(), before);
    backend.script({{200, R"({"access_token":"svc-new","expires_at":"2027-01-15T10:00:00Z"})"}});
    EXPECT_EQ(next(renewal, "svc-stored"), "svc-new");
    ASSERT_EQ(backend.seen().size(), before + 1);
    EXPECT_EQ(backend.seen().back().path, "/api/auth/service-token");
    EXPECT_TRUE(renewal.exhausted());
  }
}
