#include "web_api/web_api.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/env.h"
#include "loopback_server.h"
#include "support/child.h"

namespace web_api = orvik_runtime::web_api;
using namespace std::string_literals;
using orvik_runtime::common::env::ScopedVar;

namespace {

struct EnvSet {
  std::optional<std::string> orvik_web_api, vite_web_api, orvik_web, vite_web;
};

std::string api_base_with(const EnvSet& e) {
  ScopedVar a("ORVIK_WEB_API_URL", e.orvik_web_api);
  ScopedVar b("VITE_WEB_API_URL", e.vite_web_api);
  ScopedVar c("ORVIK_WEB_URL", e.orvik_web);
  ScopedVar d("VITE_WEB_URL", e.vite_web);
  return web_api::resolve_api_base_url();
}

}  // namespace

TEST(WebApi, ApiBaseAddress) {
  const std::string def(web_api::kDefaultWebOrigin);
  struct Case {
    EnvSet env;
    std::string expected;
  };
  const Case cases[] = {
      {{" \thttps://api.example.test// \n", {}, {}, {}}, "https://api.example.test"},
      {{"   ", "https://vite.example.test", {}, {}}, "https://vite.example.test"},
      {{{}, "https://first-list.test", "https://second-list.test", {}}, "https://first-list.test"},
      {{{}, {}, {}, "https://web.test/"}, "https://web.test"},
      {{"///", {}, "https://second.test", {}}, ""},
      {{std::string("\xFF\xFE"), {}, {}, {}}, def},  // not UTF-8: unset
      {{{}, {}, {}, {}}, def},
  };
  for (const auto& c : cases) EXPECT_EQ(api_base_with(c.env), c.expected);
  EXPECT_TRUE(def.starts_with("https://"));
  EXPECT_FALSE(def.ends_with("/"));
}

TEST(WebApi, GatewayBaseAddress) {
  ScopedVar base("ORVIK_API_BASE_URL", std::nullopt);
  ScopedVar dev("ORVIK_API_BASE_URL_DEV", "https://dev.test");
  const std::vector<std::string> names{"ORVIK_API_BASE_URL"}, dev_names{"ORVIK_API_BASE_URL_DEV"};
  EXPECT_EQ(web_api::resolve_base_url(" https://x.test/ ", names, dev_names), "https://x.test");
  EXPECT_EQ(web_api::resolve_base_url("  ", names, dev_names), web_api::kDefaultWebOrigin);
  ScopedVar set("ORVIK_API_BASE_URL", "https://gw.test//");
  EXPECT_EQ(web_api::resolve_base_url("  ", names, dev_names), "https://gw.test");
  EXPECT_EQ(web_api::resolve_base_url(std::nullopt, names, dev_names), "https://gw.test");
}

TEST(WebApi, RequestsAndLocalhostRewrite) {
  struct Case {
    std::string url;
    std::string sent;  // URL handed to the client, or "error: ..."
    std::optional<std::string> host;
  };
  const Case cases[] = {
      {"http://app.localhost:5173/api/x?q=1", "http://127.0.0.1:5173/api/x?q=1", "app.localhost:5173"},
      {"http://App.LocalHost:5173/p", "http://127.0.0.1:5173/p", "app.localhost:5173"},
      {"http://app.localhost:80/p", "http://127.0.0.1/p", "app.localhost"},
      {"http://user:pw@a.b.localhost/p#f", "http://user:pw@127.0.0.1/p#f", "a.b.localhost"},
      {"http://x.localhost", "http://127.0.0.1/", "x.localhost"},
      {"http://localhost:3000/p", "http://localhost:3000/p", std::nullopt},
      {"https://app.localhost/p", "https://app.localhost/p", std::nullopt},
      {"http://localhost.example.com/p", "http://localhost.example.com/p", std::nullopt},
      {"https://API.Example.test:443/a/./b/../c", "https://api.example.test/a/c", std::nullopt},
      {"http://127.1:8080/", "http://127.0.0.1:8080/", std::nullopt},
      {"http://[0:0::1]:9/", "http://[::1]:9/", std::nullopt},
      {"api/auth/token/refresh", "error: INVALID_REQUEST_URL: relative URL without a base", std::nullopt},
      {"http://", "error: INVALID_REQUEST_URL: empty host", std::nullopt},
      {"http://a.test:99999/", "error: INVALID_REQUEST_URL: invalid port number", std::nullopt},
      {"http://a b.test/", "error: INVALID_REQUEST_URL: invalid domain character", std::nullopt},
      // A local development host written in another script goes in its ASCII form.
      {"http://Caf\xC3\xA9.LocalHost:5173/p", "http://127.0.0.1:5173/p", "xn--caf-dma.localhost:5173"},
      {"http://caf\xC3\xA9\xEF\xBC\x8Elocalhost/p", "http://127.0.0.1/p", "xn--caf-dma.localhost"},
      {"http://xn--.localhost/",
       "error: INVALID_REQUEST_URL: invalid international domain name: string contains invalid punycode data",
       std::nullopt},
  };
  for (const auto& c : cases) {
    auto r = web_api::web_api_request("POST", c.url);
    if (!r) {
      EXPECT_EQ("error: " + r.error(), c.sent) << c.url;
      continue;
    }
    EXPECT_EQ(r->url, c.sent) << c.url;
    EXPECT_EQ(r->method, "POST");
    std::optional<std::string> host;
    for (const auto& h : r->headers) {
      if (h.name == "Host") {
        host = h.value;
        EXPECT_FALSE(h.sensitive);
      }
    }
    EXPECT_EQ(host, c.host) << c.url;
  }
  EXPECT_FALSE(web_api::apply_original_host_header({}, std::string("a\r\nb")));
}

TEST(WebApi, LocalhostRequestReachesLoopbackWithHostHeader) {
  orvik_test::Loopback<> srv;
  std::string host_seen;
  srv.server().Get("/ping", [&](const httplib::Request& req, httplib::Response& res) {
    host_seen = req.get_header_value("Host");
    res.set_content("pong", "text/plain");
  });
  const int port = srv.start();
  auto request = web_api::web_api_request("GET", "http://App.Localhost:" + std::to_string(port) + "/ping");
  ASSERT_TRUE(request) << request.error();
  auto client = orvik_runtime::common::http::Client::create({});
  ASSERT_TRUE(client);
  auto response = client->send(*request);
  ASSERT_TRUE(response) << response.error().message;
  EXPECT_EQ(response->body, "pong");
  EXPECT_EQ(host_seen, "app.localhost:" + std::to_string(port));
}

TEST(WebApi, JitteredRetryDelayBounds) {
  using std::chrono::milliseconds;
  struct Case {
    uint32_t attempt;
    int64_t low, high;
  };
  const Case cases[] = {{0, 500, 750}, {1, 500, 750}, {2, 1000, 1500}, {3, 2000, 3000}, {4, 4000, 6000}};
  for (const auto& c : cases) {
    std::set<int64_t> seen;
    for (int i = 0; i < 300; ++i) {
      const int64_t d = web_api::jittered_retry_delay(c.attempt).count();
      ASSERT_GE(d, c.low) << c.attempt;
      ASSERT_LE(d, c.high) << c.attempt;
      seen.insert(d);
    }
    EXPECT_GT(seen.size(), 10u) << "no jitter for attempt " << c.attempt;
  }
  // Huge attempt numbers saturate instead of wrapping round.
  EXPECT_GT(web_api::jittered_retry_delay(64), milliseconds(1'000'000'000));
  EXPECT_GT(web_api::jittered_retry_delay(1000), milliseconds(1'000'000'000));
}

TEST(WebApiUrl, ParsesAndSerialisesLikeBrowsers) {
  struct Case {
    std::string input, expected;
  };
  const Case cases[] = {
      {"HTTP://EXAMPLE.COM", "http://example.com/"},
      {"http:example.com/a", "http://example.com/a"},
      {"https:\\\\h.test\\a\\b", "https://h.test/a/b"},
      {"  http://h.test/a/%2e%2E/b/./c/..  ", "http://h.test/b/"},
      {"http://h.test/a b?c d#e f", "http://h.test/a%20b?c%20d#e%20f"},
      {"http://h.test/?q='x'", "http://h.test/?q=%27x%27"},
      {"http://us er:p@ss@h.test/", "http://us%20er:p%40ss@h.test/"},
      {"http://0x7f.1/", "http://127.0.0.1/"},
      {"http://2130706433/", "http://127.0.0.1/"},
      {"http://1.2.3.256/", "error: invalid IPv4 address"},
      {"http://[1:2::3:4]:8080/x", "http://[1:2::3:4]:8080/x"},
      {"http://[1:2::3/", "error: invalid IPv6 address"},
      {"https://h.test:0443/", "https://h.test/"},
      {"http://h.test:8a/", "error: invalid port number"},
      {"http://xn--caf-dma.test/", "http://xn--caf-dma.test/"},
      {"http://caf\xC3\xA9.test/", "http://xn--caf-dma.test/"},
      {"mailto:someone@example.com", "mailto:someone@example.com"},
      {"ht tp://h.test/", "error: relative URL without a base"},
      {"http://ex%00\xC3\xA4.trusted.com/", "error: invalid domain character"},
      {"http://127.0.0.1%00\xC3\xA4/", "error: invalid domain character"},
      {"http://b\xC3\xBC" "cher\0.evil.com/"s, "error: invalid domain character"},
      {"http://app\xC3\xA4%00.localhost:5173/", "error: invalid domain character"},
  };
  for (const auto& c : cases) {
    auto u = web_api::Url::parse(c.input);
    EXPECT_EQ(u ? u->serialize() : "error: " + u.error(), c.expected) << c.input;
  }
  // A URL without a host is handed back unchanged and gets no Host header.
  auto mail = web_api::web_api_request("GET", "mailto:someone@example.com");
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->url, "mailto:someone@example.com");
  EXPECT_TRUE(mail->headers.empty());
}

// A path is joined to the parsed URL's path: one "/" between them whatever
// the base ends with, read as a path (nothing of it becomes a query or a
// fragment, dot segments resolved), the base's query and fragment kept.
TEST(WebApiUrl, JoinsAPathToTheParsedPath) {
  struct Case {
    std::string base, path, joined;
  };
  const Case cases[] = {
      {"http://h.test", "/api/x", "http://h.test/api/x"},
      {"http://h.test/", "/api/x", "http://h.test/api/x"},
      {"http://h.test///", "/api/x", "http://h.test/api/x"},
      {"http://h.test/res", "2.0.0/macos/manifest.json", "http://h.test/res/2.0.0/macos/manifest.json"},
      {"http://h.test/res/", "2.0.0/f", "http://h.test/res/2.0.0/f"},
      {"http://h.test/res?k=v#f", "/x", "http://h.test/res/x?k=v#f"},
      {"http://h.test/res", "a?b#c d", "http://h.test/res/a%3Fb%23c%20d"},
      {"http://h.test/res", "../../x", "http://h.test/x"},
      {"http://u:p@h.test:8/r", "x", "http://u:p@h.test:8/r/x"},
      {"http://b\xC3\xBC" "cher.localhost:5173", "/api", "http://xn--bcher-kva.localhost:5173/api"},
  };
  for (const auto& c : cases) {
    auto base = web_api::Url::parse(c.base);
    ASSERT_TRUE(base) << c.base;
    EXPECT_EQ(base->joined(c.path).serialize(), c.joined) << c.base << " + " << c.path;
  }
}

// The form for people leaves out the user and the password, and nothing else.
TEST(WebApiUrl, TheDisplayFormHasNoUserOrPassword) {
  const std::pair<std::string, std::string> cases[] = {
      {"http://user:pw@h.test:8/r?q#f", "http://h.test:8/r?q#f"},
      {"http://user@h.test/", "http://h.test/"},
      {"http://:pw@h.test/", "http://h.test/"},
      {"https://h.test/a", "https://h.test/a"},
  };
  for (const auto& [text, shown] : cases) {
    auto url = web_api::Url::parse(text);
    ASSERT_TRUE(url) << text;
    EXPECT_EQ(url->display(), shown) << text;
  }
}

// International domain names against Node's URL parser: the same ASCII form,
// or both refuse.
TEST(WebApiUrl, InternationalDomainNamesAsNodeParsesThem) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("node", "Debian package nodejs"));
  const std::vector<std::string> same = {
      "http://café.localhost/",
      "http://CAFÉ.LocalHost:5173/p",
      "http://Bücher.example/",
      "http://faß.de/",                     // non-transitional: ß is kept
      "http://café．localhost/",            // full-width full stop
      "http://café。localhost/",            // ideographic full stop
      "http://a.b。c．d｡e/",                // all three, with ASCII dots
      "http://ＥＸＡＭＰＬＥ.localhost/",   // full-width letters
      "http://１２７.０.０.１:8080/",        // full-width digits make an IPv4 address
      "http://Ⅳ.example/",
      "http://ﬀ.example/",
      "http://e\u0301.example/",           // combining accent, composed
      "http://a%C3%A9.localhost/",          // percent-encoded UTF-8
      "http://café%2elocalhost/",
      "http://ex%61mple.café/",
      "http://xn--caf-dma.localhost/",
      "http://XN--CAF-DMA.localhost/",
      "http://ab--c.café/",                 // ASCII labels keep their leniency
      "http://-x.café/",
      "http://a_b.café/",
      "http://אב.example/",
      "http://1a.ال/",
      "http://\u00AD.example/",            // a label that maps to nothing
      // Each wide dot separates a lenient ASCII label from a mapped one;
      // handed to libidn2 together they would be refused.
      "http://-a。例/",
      "http://a_b．例/",
      "http://ab--c｡例/",
      "http://例。-a/",
      // Refused by both.
      "http://xn--a.localhost/",
      "http://xn--.example/",
      "http://xn--9ca.xn--a/",
      "http://a\u200Cb.example/",          // ZERO WIDTH NON-JOINER out of context
      "http://\u0300a.example/",           // leading combining mark
      "http://\u00AD/",                    // nothing left at all
      "http://a b.café/",
      "http://é.a＃b/",                     // maps to a forbidden "#"
      "http://é.1.2/",                      // ends in a number that is no address
      "http://\uFFFD.example/",
      "http://a\u2488example/",            // maps to "1."; disallowed
      "http://%C3%28.localhost/",           // not UTF-8 once decoded
      // A forbidden code point inside a label that is mapped: refused, not
      // cut off there (the label would end at a NUL).
      "http://ex%00ä.trusted.com/",
      "http://127.0.0.1%00ä/",
      "http://bücher\\u0000.evil.com/",  // a raw NUL
      "http://appä%00.localhost:5173/",
      "http://ä\\u0001b.example/",
      "http://ä%09b.example/",
      "http://ä%20b.example/",
      "http://ä%25.example/",
      "http://ä%7F.example/",
      "http://ä%3Cb.example/",
  };
  // libidn2 checks a few things the URL Standard leaves out (hyphens in a
  // non-ASCII label, DNS label length, symbols outside IDNA2008): such names
  // are refused here and accepted by Node, never read as another name.
  const std::vector<std::string> refused_here = {
      "http://☕.example/",
      "http://-é.example/",
      "http://ab--é.example/",
      "http://" + [] {
        std::string label;
        for (int i = 0; i < 70; ++i) label += "é";
        return label;
      }() + ".example/",
  };
  auto inputs = nlohmann::json::array();
  for (const auto& u : same) inputs.push_back(u);
  for (const auto& u : refused_here) inputs.push_back(u);
  // The table is written with JSON escapes for the invisible characters.
  for (auto& u : inputs) u = nlohmann::json::parse("\"" + u.get<std::string>() + "\"").get<std::string>();
  const auto out = orvik_test::run({"node", std::string(ORVIK_SOURCE_DIR) + "/tests/auth/url_peer.js"}, inputs.dump());
  ASSERT_EQ(out.exit_code, 0) << out.stderr_data;
  const auto node = nlohmann::json::parse(out.stdout_data);
  ASSERT_EQ(node.size(), inputs.size());
  for (size_t i = 0; i < inputs.size(); ++i) {
    const std::string text = inputs[i].get<std::string>();
    auto ours = web_api::Url::parse(text);
    if (i < same.size()) {
      if (node[i].contains("href")) {
        ASSERT_TRUE(ours) << text << ": " << ours.error();
        EXPECT_EQ(ours->serialize(), node[i]["href"].get<std::string>()) << text;
      } else {
        EXPECT_FALSE(ours) << text << " gave " << ours->serialize();
      }
    } else {
      EXPECT_TRUE(node[i].contains("href")) << text;
      ASSERT_FALSE(ours) << text << " gave " << ours->serialize();
      EXPECT_TRUE(ours.error().starts_with("invalid international domain name: ")) << ours.error();
    }
  }
}
