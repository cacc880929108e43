// Every request that a model call may make (the generation request, the
// privacy session, the token refresh and the service-token mint) reads its
// address one way. Each address shape is tried on each request with every
// request of the process going through a proxy that records the host asked
// for: a refused address reaches nobody and fails with the refusal's own
// text, standard error names the setting that holds it, and a usable one
// reaches the stand-in backend alike for every request. No text shows the
// address's user or password.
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

// One request, sent to a base address given as its setting holds it.
struct AddressedRequest {
  std::string name;
  std::string path;        // where the backend receives it
  std::string setting;     // named on standard error when refused; "" for none
  std::string error_lead;  // what stands before the refusal's text
  // Whether the request goes to 127.0.0.1 for a name under ".localhost"
  // (the others go to the name, which resolves to the loopback address).
  bool rewrites_localhost;
  std::function<orvik_runtime::Result<void>(const std::string& address)> send;
};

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
    return {
        {"generation", orvik_test::kGenerationPath, "llm.baseUrl", "", true,
         [](const std::string& address) -> orvik_runtime::Result<void> {
           llm::LlmActiveSettings settings;
           settings.model = "m";
           settings.base_url = address;
           auto config = llm::resolve_chat_config(settings);
           if (!config) return orvik_runtime::fail(config.error());
           orvik_runtime::common::CancellationToken cancel;
           const std::vector<llm::Json> items = {
               llm::Json{{"type", "message"}, {"role", "user"}, {"content", "hello"}}};
           auto r = llm::chat_completions_detailed(*config, items, {}, {}, cancel);
           if (!r) return orvik_runtime::fail(r.error().message);
           return {};
         }},
        {"privacy session", orvik_test::kLocalSessionPath, "", "privacy session request failed: ", false,
         [as_void](const std::string& address) {
           return as_void(pe::session::fetch_local_privacy_session(std::string("org-1"), address, "access-0",
                                                                   *http::Client::create({})));
         }},
        {"token refresh", orvik_test::kTokenRefreshPath, "ORVIK_WEB_API_URL", "ORVIK_AUTH_REFRESH_REQUEST_INVALID: ",
         true,
         [as_void](const std::string& address) {
           ScopedVar base("ORVIK_WEB_API_URL", address);
           return as_void(auth::get_fresh_access_token());
         }},
        // Last: once a credential is stored, every call is in service mode.
        {"service token", orvik_test::kServiceTokenPath, "ORVIK_WEB_API_URL", "ORVIK_SERVICE_AUTH_REQUEST_FAILED: ",
         false,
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
      testing::internal::CaptureStderr();
      auto sent = request.send(address);
      const std::string err = testing::internal::GetCapturedStderr();
      ASSERT_FALSE(sent);
      EXPECT_EQ(sent.error(), request.error_lead + "INVALID_REQUEST_URL: " + why);
      if (!request.setting.empty()) {
        EXPECT_NE(err.find("[address] " + request.setting + " holds an address that cannot be used: " +
                           "INVALID_REQUEST_URL: " + why + "\n"),
                  std::string::npos)
            << err;
      }
      EXPECT_FALSE(shows_credentials(sent.error() + err)) << sent.error() << "\n" << err;
      EXPECT_EQ(proxy_.hosts_asked(), std::vector<std::string>{});
      EXPECT_EQ(backend_.requests().size(), 0u);
    }
  }
}

TEST_F(RequestAddresses, EveryRequestReadsAUsableAddressAlike) {
  const int port = std::stoi(backend_.base_url().substr(backend_.base_url().rfind(':') + 1));
  orvik_test::RecordingProxy::InUse through(proxy_);
  for (const auto& request : requests()) {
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
