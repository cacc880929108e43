// Every request that a model call may make (the generation request, the
// privacy session, the token refresh and the service-token mint) reads its
// address one way. Each address shape is tried on each request with every
// request of the process going through a proxy that records the host asked
// for: a refused address reaches nobody and fails with the refusal's own
// text, standard error names the setting that holds it under the tag of the
// subsystem whose request it is, and a usable one reaches the stand-in
// backend alike for every request. No text shows the address's user or
// password.
#include <gtest/gtest.h>

#include <functional>

#include "auth/mod.h"
#include "auth/secret_store.h"
#include "auth/service.h"
#include "common/cancel.h"
#include "common/http.h"
#include "egress_fixture.h"
#include "llm/chat.h"
#include "llm/chat_config.h"
#include "privacy_egress/session/fetch.h"
#include "support/address_shapes.h"
#include "support/recording_proxy.h"

namespace {

namespace auth = orvik_runtime::auth;
namespace llm = orvik_runtime::llm;
namespace pe = orvik_runtime::privacy_egress;
namespace http = orvik_runtime::common::http;
using orvik_runtime::common::env::ScopedVar;

const std::string kPolicyUnknown = "LOCAL_PRIVACY_POLICY_UNKNOWN: the organization privacy policy could not be determined";

// The line that names the setting of a refused address, under a tag.
std::string refusal_line(const std::string& tag, const std::string& setting, const std::string& refusal) {
  return tag + " " + setting + " holds an address that cannot be used: " + refusal + "\n";
}

// One request, sent to a base address given as its setting holds it.
struct AddressedRequest {
  std::string name;
  std::string path;  // where the backend receives it
  // What the request ends with, and the lines standard error holds, when
  // the address is refused with `refusal` ("INVALID_REQUEST_URL: ...").
  std::function<std::string(const std::string& refusal)> error;
  std::function<std::vector<std::string>(const std::string& refusal)> lines;
  // The backend's paths asked for before the address is read; none for a
  // request whose own address is the first thing read.
  std::vector<std::string> sent_first;
  // Whether the request goes to 127.0.0.1 for a name under ".localhost"
  // (the others go to the name, which resolves to the loopback address).
  bool rewrites_localhost;
  std::function<orvik_runtime::Result<void>(const std::string& address)> send;
};

// The refusal after `lead`, and the line naming `setting` under `tag`.
std::function<std::string(const std::string&)> after(const std::string& lead) {
  return [lead](const std::string& refusal) { return lead + refusal; };
}
std::function<std::vector<std::string>(const std::string&)> named(const std::string& tag,
                                                                  const std::string& setting) {
  return [tag, setting](const std::string& refusal) { return std::vector{refusal_line(tag, setting, refusal)}; };
}

class RequestAddresses : public orvik_test::EgressTest {
 protected:
  void SetUp() override {
    EgressTest::SetUp();
    // Whichever token a request carries is taken: this is about addresses.
    backend_.set_accepted_access_token(std::nullopt);
    // The policy is known and off: a generation request asks for no session.
    pe::configure_universal_privacy(std::nullopt);
  }

  std::vector<AddressedRequest> requests() {
    const auto as_void = [](auto result) -> orvik_runtime::Result<void> {
      if (!result) return orvik_runtime::fail(result.error());
      return {};
    };
    // A model call to the gateway at `base`.
    const auto chat = [](const std::string& base) -> orvik_runtime::Result<void> {
      llm::LlmActiveSettings settings;
      settings.model = "m";
      settings.base_url = base;
      auto config = llm::resolve_chat_config(settings);
      if (!config) return orvik_runtime::fail(config.error());
      orvik_runtime::common::CancellationToken cancel;
      const std::vector<llm::Json> items = {llm::Json{{"type", "message"}, {"role", "user"}, {"content", "hello"}}};
      auto r = llm::chat_completions_detailed(*config, items, {}, {}, cancel);
      if (!r) return orvik_runtime::fail(r.error().message);
      return {};
    };
    return {
        {"generation", orvik_test::kGenerationPath, after(""), named("[BACKEND]", "llm.baseUrl"), {}, true, chat},
        // Handed the generation request's base, which that request has
        // already read and named: the session request names nothing.
        {"privacy session", orvik_test::kLocalSessionPath, after("privacy session request failed: "),
         [](const std::string&) { return std::vector<std::string>{}; }, {}, false,
         [as_void](const std::string& address) {
           return as_void(pe::session::fetch_local_privacy_session(std::string("org-1"), address, "access-0",
                                                                   *http::Client::create({})));
         }},
        // A model call whose privacy session is refused with 401 asks for a
        // fresh token at the web API's address. The call ends as a policy
        // that could not be determined; the cause is on standard error, the
        // refused address named by its variable.
        {"token refresh after the privacy session's 401", orvik_test::kTokenRefreshPath,
         [](const std::string&) { return kPolicyUnknown; },
         [](const std::string& refusal) {
           return std::vector{refusal_line("[Auth]", "ORVIK_WEB_API_URL", refusal),
                              "[privacy] could not establish the privacy policy: "
                              "ORVIK_AUTH_REFRESH_REQUEST_INVALID: " +
                                  refusal + "\n"};
         },
         {orvik_test::kLocalSessionPath}, true,
         [this, chat](const std::string& address) {
           ScopedVar base("ORVIK_WEB_API_URL", address);
           pe::reset_for_testing();
           backend_.push_answer(orvik_test::kLocalSessionPath, orvik_test::ScriptedAnswer::unauthorized());
           auto sent = chat(backend_.base_url());
           pe::configure_universal_privacy(std::nullopt);
           return sent;
         }},
        {"token refresh", orvik_test::kTokenRefreshPath, after("ORVIK_AUTH_REFRESH_REQUEST_INVALID: "),
         named("[Auth]", "ORVIK_WEB_API_URL"), {}, true,
         [as_void](const std::string& address) {
           ScopedVar base("ORVIK_WEB_API_URL", address);
           return as_void(auth::get_fresh_access_token());
         }},
        // Last: once a credential is stored, every call is in service mode.
        {"service token", orvik_test::kServiceTokenPath, after("ORVIK_SERVICE_AUTH_REQUEST_FAILED: "),
         named("[Auth]", "ORVIK_WEB_API_URL"), {}, false,
         [as_void](const std::string& address) -> orvik_runtime::Result<void> {
           ScopedVar base("ORVIK_WEB_API_URL", address);
           auto stored = auth::secret_store::save_secret(auth::kServiceCredentialKey,
                                                         R"({"key_id":"kid","secret":"s3cret"})");
           if (!stored) return stored;
           // An expired token: the call mints a new one.
           auto expired = auth::save_service_access_token("old", "2000-01-01T00:00:00Z");
           if (!expired) return expired;
           return as_void(auth::get_fresh_access_token());
         }},
    };
  }

  orvik_test::RecordingProxy proxy_;
};

bool shows_credentials(const std::string& text) {
  return text.find(orvik_test::kAddressPassword) != std::string::npos ||
         text.find(orvik_test::kAddressUser) != std::string::npos;
}

TEST_F(RequestAddresses, EveryRequestRefusesTheSameAddressesWithTheSameTextAndSendsNothing) {
  const int port = std::stoi(backend_.base_url().substr(backend_.base_url().rfind(':') + 1));
  orvik_test::RecordingProxy::InUse through(proxy_);
  for (const auto& request : requests()) {
    for (const auto& [address, why] : orvik_test::refused_addresses(port)) {
      SCOPED_TRACE(request.name + " to " + address);
      proxy_.clear();
      backend_.clear_requests();
      const std::string refusal = "INVALID_REQUEST_URL: " + why;
      testing::internal::CaptureStderr();
      auto sent = request.send(address);
      const std::string err = testing::internal::GetCapturedStderr();
      ASSERT_FALSE(sent);
      EXPECT_EQ(sent.error(), request.error(refusal));
      for (const auto& line : request.lines(refusal)) {
        // A line of its own, beginning with its tag.
        EXPECT_TRUE(err.starts_with(line) || err.find("\n" + line) != std::string::npos) << line << err;
      }
      EXPECT_FALSE(shows_credentials(sent.error() + err)) << sent.error() << "\n" << err;
      // Only what goes out before the address is read reaches anyone: the
      // backend, at the host its own address names.
      std::vector<std::string> paths;
      for (const auto& received : backend_.requests()) paths.push_back(received.path);
      EXPECT_EQ(paths, request.sent_first);
      EXPECT_EQ(proxy_.hosts_asked(),
                std::vector<std::string>(request.sent_first.size(), "127.0.0.1:" + std::to_string(port)));
    }
  }
}

TEST_F(RequestAddresses, EveryRequestReadsAUsableAddressAlike) {
  const int port = std::stoi(backend_.base_url().substr(backend_.base_url().rfind(':') + 1));
  orvik_test::RecordingProxy::InUse through(proxy_);
  for (const auto& request : requests()) {
    // The token refresh after a 401 is the token refresh of its own row,
    // which reads a usable address.
    if (!request.sent_first.empty()) continue;
    for (const auto& shape : orvik_test::usable_addresses(port)) {
      // Written with trailing slashes, which the join never doubles.
      for (const std::string& address : {shape.address, shape.address + "//"}) {
        SCOPED_TRACE(request.name + " to " + address);
        proxy_.clear();
        backend_.clear_requests();
        testing::internal::CaptureStderr();
        auto sent = request.send(address);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(sent) << sent.error() << "\n" << err;
        const auto received = backend_.requests();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].path, request.path);
        EXPECT_EQ(received[0].header("Host"), shape.host_header);
        // A name under ".localhost" is asked for as 127.0.0.1 where the
        // request rewrites it, and as the name where it does not.
        const std::string asked = request.rewrites_localhost ? "127.0.0.1:" + std::to_string(port) : shape.host_header;
        EXPECT_EQ(proxy_.hosts_asked(), std::vector<std::string>{asked});
        EXPECT_FALSE(shows_credentials(err)) << err;
      }
    }
  }
}

}  // namespace
