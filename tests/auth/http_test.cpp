#include "common/http.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>
#include <thread>

#include "loopback_server.h"
#include "support/child.h"
#include "support/listener.h"
#include "support/moment.h"
#include "support/temp_dir.h"

namespace http = orvik_runtime::common::http;
using orvik_runtime::common::CancellationToken;
using namespace std::chrono_literals;

namespace {

std::string gzip(const std::string& data) {
  z_stream zs{};
  deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  std::string out(compressBound(data.size()) + 64, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// A self-signed certificate for "localhost" made by the openssl peer.
void make_localhost_certificate(const std::string& cert, const std::string& key) {
  auto gen = orvik_test::run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                              "-out", cert, "-days", "1", "-subj", "/CN=localhost", "-addext",
                              "subjectAltName=DNS:localhost"});
  ASSERT_EQ(gen.exit_code, 0) << gen.stderr_data;
}

http::Client client(std::optional<std::chrono::milliseconds> timeout = 10s) {
  http::ClientOptions o;
  o.timeout = timeout;
  auto c = http::Client::create(o);
  EXPECT_TRUE(c) << c.error();
  return *c;
}

}  // namespace

TEST(HttpClient, DecodesGzipAndReportsHeadAndReason) {
  orvik_test::Loopback<> srv;
  std::string accept_encoding;
  const std::string text(5000, 'z');
  srv.server().Get("/data", [&](const httplib::Request& req, httplib::Response& res) {
    accept_encoding = req.get_header_value("Accept-Encoding");
    res.status = 203;
    res.set_header("Content-Encoding", "gzip");
    res.set_header("X-Trace", "abc");
    res.set_content(gzip(text), "text/plain; charset=UTF-8");
  });
  srv.start();
  auto r = client().send(http::Request("GET", srv.url() + "/data"));
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->status, 203);
  EXPECT_EQ(r->body, text);
  EXPECT_NE(accept_encoding.find("gzip"), std::string::npos);
  EXPECT_EQ(r->header("x-trace"), "abc");
  EXPECT_EQ(r->content_type(), "text/plain");
  EXPECT_EQ(r->charset(), "utf-8");
  EXPECT_FALSE(r->reason.empty());
}

TEST(HttpClient, PostBodiesAndContentType) {
  orvik_test::Loopback<> srv;
  struct Seen {
    bool has_content_type = false;
    std::string content_type, body, length;
  };
  std::vector<Seen> seen;
  std::mutex m;
  srv.server().Post("/p", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(m);
    seen.push_back({req.has_header("Content-Type"), req.get_header_value("Content-Type"), req.body,
                    req.get_header_value("Content-Length")});
    res.set_content("{}", "application/json");
  });
  srv.start();
  auto c = client();
  // An empty POST sends no Content-Type at all.
  ASSERT_TRUE(c.send(http::Request("POST", srv.url() + "/p")));
  http::Request json("POST", srv.url() + "/p");
  json.json_body(R"({"a":1})");
  ASSERT_TRUE(c.send(json));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(seen[0].has_content_type);
  EXPECT_EQ(seen[0].length, "0");
  EXPECT_EQ(seen[1].content_type, "application/json");
  EXPECT_EQ(seen[1].body, R"({"a":1})");
}

TEST(HttpClient, RefusesControlCharactersInHeadersBeforeSending) {
  orvik_test::Loopback<> srv;
  std::atomic<int> hits{0};
  srv.server().Get("/x", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    res.set_content("ok", "text/plain");
  });
  srv.start();
  auto c = client();
  for (std::string v : {std::string("a\r\nX-Injected: 1"), std::string("a\nb"), std::string("a\0b", 3),
                        std::string("del\x7f")}) {
    http::Request r("GET", srv.url() + "/x");
    r.header("X-Value", v, true);
    auto out = c.send(r);
    ASSERT_FALSE(out);
    EXPECT_EQ(out.error().kind, http::ErrorKind::InvalidRequest);
    EXPECT_EQ(out.error().message, "failed to parse header value");
    EXPECT_EQ(out.error().message.find("Injected"), std::string::npos);
  }
  http::Request bad_name("GET", srv.url() + "/x");
  bad_name.header("Bad Name", "v");
  EXPECT_FALSE(c.send(bad_name));
  EXPECT_EQ(hits.load(), 0);
  // A tab is allowed.
  http::Request tab("GET", srv.url() + "/x");
  tab.header("X-Value", "a\tb");
  EXPECT_TRUE(c.send(tab));
  EXPECT_EQ(hits.load(), 1);
}

// libcurl takes a text without a scheme for an http address of its guess
// ("localhost:8080" too, which URL parsers read as the scheme "localhost"):
// every address that names no http or https scheme followed by "//" is
// refused before anything is sent, whatever the method, and the text never
// quotes the address (it may hold a password).
TEST(HttpClient, RefusesAnAddressWithoutAnHttpSchemeBeforeSending) {
  orvik_test::CountingListener listener;
  const std::string port = std::to_string(listener.port());
  const std::string no_base = "INVALID_REQUEST_URL: relative URL without a base";
  const std::string other = "INVALID_REQUEST_URL: URL scheme is not http or https";
  const std::string no_slashes = "INVALID_REQUEST_URL: no host after the URL's scheme";
  const std::pair<std::string, std::string> cases[] = {
      {"127.0.0.1:" + port + "/api/ai/generation", no_base},
      {"127.0.0.1:" + port, no_base},
      {"//127.0.0.1:" + port + "/x", no_base},
      {"/api/ai/generation", no_base},
      {"backend.example", no_base},
      {"backend.example/api/ai/generation", no_base},
      {":" + port + "/x", no_base},
      {"backend.example:" + port + "/x", other},
      {"h2c://127.0.0.1:" + port + "/x", other},
      {"web+api://127.0.0.1:" + port + "/x", other},
      {"", no_base},
      {" http://127.0.0.1:" + port + "/", no_base},
      {"1http://127.0.0.1:" + port + "/", no_base},
      {"localhost:" + port + "/api/ai/generation", other},
      {"user:secret@127.0.0.1:" + port + "/x", other},
      {"ftp://127.0.0.1:" + port + "/x", other},
      {"httpx://127.0.0.1:" + port + "/x", other},
      {"file:///etc/passwd", other},
      {"http:127.0.0.1:" + port + "/x", no_slashes},
      {"https:/127.0.0.1:" + port + "/x", no_slashes},
      // "//" and then no host: a parser would take the next name it finds.
      {"http://", no_slashes},
      {"http:///127.0.0.1:" + port + "/x", no_slashes},
      {"https://\\127.0.0.1:" + port + "/x", no_slashes},
      {"http://?x", no_slashes},
      {"http://#x", no_slashes},
  };
  auto c = client();
  for (const auto& [url, why] : cases) {
    for (const char* method : {"GET", "POST"}) {
      http::Request r(method, url);
      r.header("Authorization", "Bearer secret-token", true);
      if (std::string_view(method) == "POST") r.json_body("{}");
      auto out = c.send(r);
      ASSERT_FALSE(out) << url;
      EXPECT_EQ(out.error().kind, http::ErrorKind::InvalidRequest) << url;
      EXPECT_EQ(out.error().message, why) << url;
      EXPECT_EQ(http::check_request_url(url), std::unexpected(why)) << url;
    }
  }
  EXPECT_EQ(listener.connections(), 0u);
  // The schemes in either case, with "//": accepted (the request goes out,
  // and fails as the listener closes the connection).
  for (const std::string& url : {"http://127.0.0.1:" + port + "/x", "HTTPS://127.0.0.1:" + port + "/x",
                                "Http://127.0.0.1:" + port}) {
    EXPECT_TRUE(http::check_request_url(url)) << url;
  }
  http::Request plain("GET", "HTTP://127.0.0.1:" + port + "/x");
  EXPECT_FALSE(c.send(plain));
  EXPECT_EQ(listener.connections(), 1u);
}

TEST(HttpClient, RedirectIsAnAnswer) {
  orvik_test::Loopback<> srv;
  std::atomic<int> target_hits{0};
  srv.server().Get("/from", [&](const httplib::Request&, httplib::Response& res) {
    res.status = 302;
    res.set_header("Location", "/to");
  });
  srv.server().Get("/to", [&](const httplib::Request&, httplib::Response& res) { ++target_hits; });
  srv.start();
  auto r = client().send(http::Request("GET", srv.url() + "/from"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 302);
  EXPECT_EQ(r->header("location"), "/to");
  EXPECT_EQ(target_hits.load(), 0);
}

TEST(HttpClient, TellsSendFailuresFromBodyFailures) {
  // Nothing listens: a send failure.
  int closed_port;
  {
    orvik_test::Loopback<> srv;
    closed_port = srv.start();
  }
  auto c = client();
  auto refused = c.send(http::Request("GET", "http://127.0.0.1:" + std::to_string(closed_port) + "/"));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, http::ErrorKind::Send);
  EXPECT_FALSE(refused.error().message.empty());

  // The head arrives, the body is cut short: a body failure.
  orvik_test::Loopback<> srv;
  srv.server().Get("/short", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset > 0) return false;
      sink.write("0123456789", 10);
      return true;
    });
  });
  // Held until the client has given up: its time-out is the only way on.
  orvik_test::Moment gave_up;
  srv.server().Get("/slow-head", [&](const httplib::Request&, httplib::Response& res) {
    gave_up.wait();
    res.set_content("late", "text/plain");
  });
  srv.start();
  auto cut = c.send(http::Request("GET", srv.url() + "/short"));
  ASSERT_FALSE(cut);
  EXPECT_EQ(cut.error().kind, http::ErrorKind::Body);

  // A per-request time-out before the head: a send failure, marked as time-out.
  http::Request slow("GET", srv.url() + "/slow-head");
  slow.timeout = 200ms;
  auto late = c.send(slow);
  gave_up.come();
  ASSERT_FALSE(late);
  EXPECT_EQ(late.error().kind, http::ErrorKind::Send);
  EXPECT_TRUE(late.error().timed_out);

  // Unsupported schemes never go out.
  auto file = c.send(http::Request("GET", "file:///etc/passwd"));
  ASSERT_FALSE(file);
  EXPECT_EQ(file.error().kind, http::ErrorKind::InvalidRequest);
}

// The answer is held until the client has returned, and the request is
// cancelled once it is in: only a client that the cancellation ends returns
// (one that went on waiting would get the answer a minute later).
TEST(HttpClient, CancellationEndsTheWait) {
  CancellationToken token;
  orvik_test::Moment returned;
  orvik_test::Loopback<> srv;
  srv.server().Get("/hang", [&](const httplib::Request&, httplib::Response& res) {
    token.cancel();
    returned.wait();
    res.set_content("late", "text/plain");
  });
  srv.start();
  auto r = client(std::nullopt).send(http::Request("GET", srv.url() + "/hang"), &token);
  returned.come();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, http::ErrorKind::Cancelled);
}

// TLS is verified against the roots given; there is no way to skip it.
TEST(HttpClient, VerifiesTlsPeers) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("openssl", "Debian package openssl"));
  orvik_test::TempDir dir;
  const std::string cert = (dir / "cert.pem").string();
  const std::string key = (dir / "key.pem").string();
  ASSERT_NO_FATAL_FAILURE(make_localhost_certificate(cert, key));
  orvik_test::Loopback<httplib::SSLServer> srv(cert.c_str(), key.c_str());
  srv.server().Get("/s", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("secure", "text/plain");
  });
  srv.start();
  const std::string url = "https://localhost:" + std::to_string(srv.port()) + "/s";

  auto untrusted = client().send(http::Request("GET", url));
  ASSERT_FALSE(untrusted);
  EXPECT_EQ(untrusted.error().kind, http::ErrorKind::Send);

  http::ClientOptions o;
  o.ca_file = cert;
  o.timeout = 10s;
  auto trusting = http::Client::create(o);
  ASSERT_TRUE(trusting);
  auto ok = trusting->send(http::Request("GET", url));
  ASSERT_TRUE(ok) << ok.error().message;
  EXPECT_EQ(ok->body, "secure");

  // The certificate names localhost only: the same server reached by its
  // address fails the host check.
  http::Request other("GET", srv.url("https") + "/s");
  auto mismatch = trusting->send(other);
  EXPECT_FALSE(mismatch);

  http::ClientOptions missing;
  missing.ca_file = dir / "nope.pem";
  EXPECT_FALSE(http::Client::create(missing));
}

// The cap counts decoded bytes: a small gzip answer that expands far beyond
// it ends as a body error naming the limit, without holding the expansion.
TEST(HttpClient, CapsTheDecodedBodyOfACompressionBomb) {
  orvik_test::Loopback<> srv;
  const std::string bomb = gzip(std::string(16 << 20, '\0'));
  ASSERT_LT(bomb.size(), 64u << 10);
  // The client drops the connection midway: the server need not wait for
  // another request on it.
  srv.server().set_keep_alive_max_count(1);
  srv.server().Get("/bomb", [&](const httplib::Request&, httplib::Response& res) {
    res.set_header("Content-Encoding", "gzip");
    res.set_content(bomb, "application/json");
  });
  srv.start();
  for (bool with_sink : {false, true}) {
    SCOPED_TRACE(with_sink);
    http::Request req("GET", srv.url() + "/bomb");
    req.max_body_bytes = 1 << 20;
    size_t seen = 0;
    if (with_sink) req.body_sink = [&](std::string_view piece) { return (seen += piece.size(), true); };
    auto r = client().send(req);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, http::ErrorKind::Body);
    EXPECT_EQ(r.error().status, 200);
    EXPECT_EQ(r.error().message, "response body is larger than 1048576 bytes");
    EXPECT_LE(seen, 1u << 20);
  }
}

// A sink takes the body piece by piece; what it refuses, or an exception it
// throws (an allocation failure among them), ends the request as a body
// error instead of leaving libcurl's callback.
TEST(HttpClient, BodySinkPiecesRefusalsAndExceptions) {
  orvik_test::Loopback<> srv;
  const std::string text(300000, 'q');
  srv.server().Get("/data", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(text, "text/plain");
  });
  srv.start();
  auto c = client();
  std::string got;
  int pieces = 0;
  http::Request take("GET", srv.url() + "/data");
  take.body_sink = [&](std::string_view piece) {
    ++pieces;
    got.append(piece);
    return true;
  };
  auto ok = c.send(take);
  ASSERT_TRUE(ok) << ok.error().message;
  EXPECT_EQ(got, text);
  EXPECT_TRUE(ok->body.empty());
  EXPECT_GT(pieces, 1);

  struct Case {
    const char* name;
    std::function<bool(std::string_view)> sink;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"refused", [](std::string_view) { return false; }, "the response body was not accepted by its reader"},
      {"bad_alloc", [](std::string_view) -> bool { throw std::bad_alloc(); },
       "out of memory while reading the answer"},
      {"runtime_error", [](std::string_view) -> bool { throw std::runtime_error("disk full"); }, "disk full"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    http::Request req("GET", srv.url() + "/data");
    req.body_sink = k.sink;
    auto r = c.send(req);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, http::ErrorKind::Body);
    EXPECT_EQ(r.error().message, k.message);
  }
}

// The head is reported as soon as it arrives; with cancel_until_head a
// cancellation after that point no longer stops the body. The request is
// cancelled when its head is reported, and the rest of the body is held
// until then, or, where the cancellation still counts, until the client
// has returned.
TEST(HttpClient, HeadArrivesBeforeASlowBodyAndEndsCancellation) {
  orvik_test::Loopback<> srv;
  std::unique_ptr<orvik_test::Moment> rest_may_go;
  srv.server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [&](size_t offset, httplib::DataSink& sink) {
      if (offset == 0) {
        sink.write("first ", 6);
        return true;
      }
      rest_may_go->wait();
      sink.write("last", 4);
      sink.done();
      return true;
    });
  });
  srv.start();
  for (bool until_head : {true, false}) {
    SCOPED_TRACE(until_head);
    rest_may_go = std::make_unique<orvik_test::Moment>();
    CancellationToken token;
    http::Request req("GET", srv.url() + "/slow");
    req.cancel_until_head = until_head;
    int heads = 0;
    req.on_head = [&](const http::Response& head) {
      ++heads;
      EXPECT_EQ(head.status, 200);
      EXPECT_EQ(head.reason, "OK");
      EXPECT_TRUE(head.body.empty());
      token.cancel();
      if (until_head) rest_may_go->come();
    };
    auto r = client().send(req, &token);
    rest_may_go->come();
    EXPECT_EQ(heads, 1);
    if (until_head) {
      ASSERT_TRUE(r) << r.error().message;
      EXPECT_EQ(r->body, "first last");
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().kind, http::ErrorKind::Cancelled);
    }
  }
}

// Redirects are answers unless asked for; followed ones are counted, keep
// credentials to their origin, and turn a POST into a GET where HTTP says.
TEST(HttpClient, FollowsRedirectsOnlyWhenAskedAndWithinTheLimit) {
  orvik_test::Loopback<> other;
  std::string other_auth = "unset";
  other.server().Get("/file", [&](const httplib::Request& req, httplib::Response& res) {
    other_auth = req.has_header("Authorization") ? req.get_header_value("Authorization") : "";
    res.set_content("payload", "application/octet-stream");
  });
  other.start();
  orvik_test::Loopback<> srv;
  std::string same_auth;
  srv.server().Get(R"(/hop/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
    const int n = std::stoi(req.matches[1]);
    if (n == 0) {
      same_auth = req.get_header_value("Authorization");
      res.set_redirect(other.url() + "/file", 302);
    } else {
      res.set_redirect("/hop/" + std::to_string(n - 1), 307);
    }
    res.set_content("redirect body", "text/plain");
  });
  srv.server().Post("/form", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/done", 303);
  });
  std::string done_method;
  srv.server().Get("/done", [&](const httplib::Request& req, httplib::Response& res) {
    done_method = req.method + (req.body.empty() ? "" : " with body");
    res.set_content("done", "text/plain");
  });
  srv.start();
  auto c = client();

  // Not asked: the redirect is the answer.
  auto plain = c.send(http::Request("GET", srv.url() + "/hop/0"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->status, 302);
  EXPECT_EQ(plain->header("location"), other.url() + "/file");

  // Three hops within a limit of three; the credential stays on its origin.
  http::Request three("GET", srv.url() + "/hop/2");
  three.max_redirects = 3;
  three.header("Authorization", "Bearer secret", true);
  std::vector<int> heads;
  three.on_head = [&](const http::Response& h) { heads.push_back(h.status); };
  auto followed = c.send(three);
  ASSERT_TRUE(followed) << followed.error().message;
  EXPECT_EQ(followed->status, 200);
  EXPECT_EQ(followed->body, "payload");
  EXPECT_EQ(heads, std::vector<int>{200});
  EXPECT_EQ(same_auth, "Bearer secret");
  EXPECT_EQ(other_auth, "");

  // One hop more than allowed.
  http::Request four("GET", srv.url() + "/hop/3");
  four.max_redirects = 3;
  auto too_many = c.send(four);
  ASSERT_FALSE(too_many);
  EXPECT_EQ(too_many.error().kind, http::ErrorKind::Send);
  EXPECT_EQ(too_many.error().message, "too many redirects (more than 3)");

  // 303 after a POST continues as a GET without the body.
  http::Request form("POST", srv.url() + "/form");
  form.json_body("{}");
  form.max_redirects = 1;
  auto after_post = c.send(form);
  ASSERT_TRUE(after_post) << after_post.error().message;
  EXPECT_EQ(after_post->body, "done");
  EXPECT_EQ(done_method, "GET");
}

// A credential that left its origin once stays away for the rest of the
// chain, also when the chain comes back to the first origin (A, B, A).
TEST(HttpClient, CredentialsAreNotSentAgainWhenAChainReturnsToTheFirstOrigin) {
  orvik_test::Loopback<> a;
  orvik_test::Loopback<> b;
  std::vector<std::string> seen;  // "path: Authorization or -"
  std::mutex mu;
  auto record = [&](const httplib::Request& req) {
    std::lock_guard lock(mu);
    seen.push_back(req.path + ": " + (req.has_header("Authorization") ? req.get_header_value("Authorization") : "-") +
                   " " + (req.has_header("X-Plain") ? req.get_header_value("X-Plain") : "-"));
  };
  a.server().Get("/start", [&](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.set_redirect(b.url() + "/away", 302);
  });
  a.server().Get("/back", [&](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.set_redirect("/end", 307);
  });
  a.server().Get("/end", [&](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.set_content("done", "text/plain");
  });
  b.server().Get("/away", [&](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.set_redirect(a.url() + "/back", 302);
  });
  a.start();
  b.start();
  http::Request req("GET", a.url() + "/start");
  req.max_redirects = 5;
  req.header("Authorization", "Bearer secret", true);
  req.header("X-Plain", "kept");
  auto r = client().send(req);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->body, "done");
  EXPECT_EQ(seen, (std::vector<std::string>{"/start: Bearer secret kept", "/away: - kept", "/back: - kept",
                                            "/end: - kept"}));
}

// The cap admits a body of exactly `max_body_bytes` and refuses one byte
// more, however the body arrives.
TEST(HttpClient, BodyCapBoundary) {
  constexpr size_t kLimit = 100000;
  orvik_test::Loopback<> srv;
  srv.server().set_keep_alive_max_count(1);
  srv.server().Get(R"(/plain/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(std::string(std::stoul(req.matches[1]), 'b'), "application/octet-stream");
  });
  srv.server().Get(R"(/gzip/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    res.set_header("Content-Encoding", "gzip");
    res.set_content(gzip(std::string(std::stoul(req.matches[1]), 'g')), "application/octet-stream");
  });
  // Chunks of 999 bytes, so that the limit falls inside a piece.
  srv.server().Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    const size_t size = std::stoul(req.matches[1]);
    res.set_chunked_content_provider("application/octet-stream", [size](size_t offset, httplib::DataSink& sink) {
      const std::string piece(std::min<size_t>(999, size - offset), 'c');
      sink.write(piece.data(), piece.size());
      if (offset + piece.size() >= size) sink.done();
      return true;
    });
  });
  srv.start();
  auto c = client();
  for (const char* kind : {"plain", "gzip", "chunked"}) {
    for (bool with_sink : {false, true}) {
      for (size_t size : {kLimit - 1, kLimit, kLimit + 1, kLimit + 2}) {
        SCOPED_TRACE(std::string(kind) + (with_sink ? " to a sink, " : ", ") + std::to_string(size) + " bytes");
        http::Request req("GET", srv.url() + "/" + kind + "/" + std::to_string(size));
        req.max_body_bytes = kLimit;
        size_t sunk = 0;
        if (with_sink) req.body_sink = [&](std::string_view piece) { return (sunk += piece.size(), true); };
        auto r = c.send(req);
        if (size <= kLimit) {
          ASSERT_TRUE(r) << r.error().message;
          EXPECT_EQ(with_sink ? sunk : r->body.size(), size);
        } else {
          ASSERT_FALSE(r);
          EXPECT_EQ(r.error().kind, http::ErrorKind::Body);
          EXPECT_EQ(r.error().message, "response body is larger than 100000 bytes");
          EXPECT_LE(sunk, kLimit);
        }
      }
    }
  }
}

// A redirect's own body is not kept, but it is held to the answer's cap: a
// 302 whose body never ends fails at the cap instead of being read for as
// long as the server sends, and one within the cap is followed.
TEST(HttpClient, RedirectBodiesCountAgainstTheBodyCap) {
  constexpr size_t kLimit = 100000;
  orvik_test::Loopback<> srv;
  srv.server().Get("/file", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("payload", "application/octet-stream");
  });
  srv.server().Get("/endless", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/file", 302);
    res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      const std::string piece(65536, 'r');
      return sink.is_writable() && sink.write(piece.data(), piece.size());
    });
  });
  srv.server().Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    res.set_redirect("/file", 307);
    res.set_content(std::string(std::stoul(req.matches[1]), 'r'), "text/plain");
  });
  srv.server().Get(R"(/gzip/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    res.set_redirect("/file", 302);
    res.set_header("Content-Encoding", "gzip");
    res.set_content(gzip(std::string(std::stoul(req.matches[1]), 'g')), "text/plain");
  });
  srv.start();
  // A total time-out far beyond what the cases need, so that a client that
  // reads the endless body fails here instead of hanging.
  auto c = client(60s);
  const std::string over = "redirect body is larger than 100000 bytes";
  struct Case {
    std::string path;
    int redirect_status;
    std::string error;  // empty: followed
  };
  const Case cases[] = {
      {"/endless", 302, over},
      {"/sized/" + std::to_string(kLimit), 307, ""},
      {"/sized/" + std::to_string(kLimit + 1), 307, over},
      {"/gzip/" + std::to_string(kLimit), 302, ""},
      {"/gzip/" + std::to_string(50 * kLimit), 302, over},
  };
  for (const auto& [path, redirect_status, error] : cases) {
    SCOPED_TRACE(path);
    http::Request req("GET", srv.url() + path);
    req.max_body_bytes = kLimit;
    req.max_redirects = 2;
    auto r = c.send(req);
    if (error.empty()) {
      ASSERT_TRUE(r) << r.error().message;
      EXPECT_EQ(r->status, 200);
      EXPECT_EQ(r->body, "payload");
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().kind, http::ErrorKind::Body);
      EXPECT_EQ(r.error().status, redirect_status);
      EXPECT_EQ(r.error().message, error);
    }
  }
}

// The stall watch, fed made-up times every 10 ms as bytes arrive on a
// schedule: a transfer that keeps up with the limit never stalls however
// long it runs, because the window restarts each time the limit's bytes
// have arrived; one that falls behind stalls when its window ends.
TEST(HttpClient, StallWatchRestartsItsWindowAsBytesArrive) {
  using namespace std::chrono;
  const http::StallLimit limit{16384, 1000ms};  // 16 KiB a second
  struct Case {
    const char* name;
    milliseconds every;  // one piece arrives at each multiple of this
    uint64_t piece;
    std::optional<milliseconds> stalls_at;
  };
  const Case cases[] = {
      {"8 KiB every 40 ms", 40ms, 8192, std::nullopt},
      {"16 KiB every second", 1000ms, 16384, std::nullopt},
      {"a byte short every second", 1000ms, 16383, 1000ms},
      {"8 KiB every 600 ms", 600ms, 8192, 1000ms},
      {"nothing", 30000ms, 0, 1000ms},
      {"20000 bytes at 500 ms, then nothing", 500ms, 20000, 1500ms},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const http::StallWatch::TimePoint start{};
    http::StallWatch watch(limit, start);
    std::optional<milliseconds> stalled_at;
    for (milliseconds t{0}; t <= 20000ms && !stalled_at; t += 10ms) {
      uint64_t pieces = static_cast<uint64_t>(t / c.every);
      if (std::string_view(c.name).ends_with("then nothing")) pieces = std::min<uint64_t>(pieces, 1);
      if (watch.stalled(pieces * c.piece, start + t)) stalled_at = t;
    }
    EXPECT_EQ(stalled_at, c.stalls_at);
  }
}

// A redirect from https down to http is refused.
TEST(HttpClient, RefusesRedirectsFromHttpsToHttp) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("openssl", "Debian package openssl"));
  orvik_test::TempDir dir;
  const std::string cert = (dir / "cert.pem").string();
  const std::string key = (dir / "key.pem").string();
  ASSERT_NO_FATAL_FAILURE(make_localhost_certificate(cert, key));
  orvik_test::Loopback<> plain;
  std::atomic<int> plain_hits{0};
  plain.server().Get("/file", [&](const httplib::Request&, httplib::Response& res) {
    ++plain_hits;
    res.set_content("payload", "text/plain");
  });
  plain.start();
  orvik_test::Loopback<httplib::SSLServer> secure(cert.c_str(), key.c_str());
  secure.server().Get("/down", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(plain.url() + "/file", 302);
  });
  secure.start();
  http::ClientOptions o;
  o.ca_file = cert;
  o.timeout = 10s;
  auto c = http::Client::create(o);
  ASSERT_TRUE(c);
  http::Request req("GET", "https://localhost:" + std::to_string(secure.port()) + "/down");
  req.max_redirects = 10;
  auto r = c->send(req);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, http::ErrorKind::Send);
  EXPECT_EQ(r.error().message, "refused a redirect from https to another scheme");
  EXPECT_EQ(plain_hits.load(), 0);
}

TEST(HttpClient, ReasonPhrasesOfTheRegistry) {
  const std::vector<std::pair<int, std::string_view>> phrases = {
      {102, "Processing"},       {103, "Early Hints"}, {207, "Multi-Status"}, {208, "Already Reported"},
      {226, "IM Used"},          {305, "Use Proxy"},   {424, "Failed Dependency"}, {425, "Too Early"},
      {503, "Service Unavailable"}, {299, ""},         {600, ""},
  };
  for (const auto& [status, phrase] : phrases) EXPECT_EQ(http::canonical_reason(status), phrase) << status;
}
