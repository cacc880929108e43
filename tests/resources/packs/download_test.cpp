/*
 * Tests the pack download functions against local HTTP servers: the shared fixture server for
 * static bodies and redirects, and per-test httplib servers that hold back, throttle or never end
 * their bodies. Each test calls download_file_with_progress or download_file_basic, then checks
 * the returned SHA-256 hex digest or error text, the file left on disk, and the statuses a
 * PackProgress subclass collected. The announced total controls both the reports and the byte
 * bound, and a client built with a stall window ends transfers that stop moving. Each local server
 * listens on its own thread and is stopped and joined before the state its handlers capture goes
 * out of scope.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <openssl/sha.h>

#include "packs_fixture.h"
#include "resources/config.h"
#include "resources/download.h"
#include "support/digest.h"
#include "support/moment.h"

namespace {

namespace fs = std::filesystem;
using namespace orvik_runtime::resources;

// The URL a download is given, read by the program's URL parser.
orvik_runtime::web_api::Url address(const std::string& text) {
  auto url = orvik_runtime::web_api::Url::parse(text);
  // EXPECT_TRUE records the failure but lets the test go on; the default Url then makes the
  // download fail with its own error.
  EXPECT_TRUE(url) << text;
  return url ? *url : orvik_runtime::web_api::Url();
}

uint64_t file_size_or_zero(const fs::path& p) {
  std::error_code ec;
  // The error_code overload reads a file that was never created as 0 instead of throwing, so the
  // bound checks below still hold after a refusal.
  auto n = fs::file_size(p, ec);
  return ec ? 0 : n;
}

// Keeps every status in arrival order, so front() is the first report.
struct Recorder : pack_progress::PackProgress {
  std::vector<models::ResourcePackStatus> seen;
  void on_status(models::ResourcePackStatus s) override { seen.push_back(std::move(s)); }
};

class Download : public ::testing::Test {
 protected:
  // With no arguments this is the installer's client, which the PackTransfer test shows has no
  // total time-out and a 64 KiB per minute stall watch.
  Download() : client_(*config::build_client()) {}
  packs_test::PackServer server_;
  orvik_test::TempDir dir_;
  orvik_runtime::common::http::Client client_;
};

TEST_F(Download, DigestsWhatItWritesAndReportsLargeTransfers) {
  std::string body(6 * 1024 * 1024 + 123, '\0');
  // The value depends on both the byte and its 4 KiB block, so a repeated or misplaced block
  // changes the digest.
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 + i / 4096);
  server_.put("/pack.tar.zst", body);
  unsigned char d[32];
  // The expected digest is computed here with OpenSSL, apart from the code under test.
  SHA256(reinterpret_cast<const unsigned char*>(body.data()), body.size(), d);

  Recorder progress;
  auto digest = download::download_file_with_progress(client_, address(server_.url() + "/pack.tar.zst"), dir_ / "pack",
                                                      body.size(), "node-runtime", progress);
  ASSERT_TRUE(digest) << digest.error();
  EXPECT_EQ(*digest, download::hex_encode(d));
  EXPECT_EQ(orvik_test::read_file(dir_ / "pack"), body);
  ASSERT_FALSE(progress.seen.empty());
  const auto& first = progress.seen.front();
  EXPECT_EQ(first.state, models::PackState::Downloading);
  // Reports are not sent per piece: the first one comes only after at least 5 MiB has been
  // written.
  EXPECT_GE(*first.downloaded_bytes, 5u * 1024 * 1024);
  EXPECT_EQ(first.total_bytes, body.size());
  EXPECT_EQ(first.pack_name, "node-runtime");
  // The download leaves the version unset.
  EXPECT_FALSE(first.resource_version);

  // A total of 0 means no reports at all.
  Recorder quiet;
  ASSERT_TRUE(download::download_file_with_progress(client_, address(server_.url() + "/pack.tar.zst"), dir_ / "pack2", 0,
                                                    "node-runtime", quiet));
  EXPECT_TRUE(quiet.seen.empty());

  // More bytes than the manifest announced are refused.
  auto over = download::download_file_with_progress(client_, address(server_.url() + "/pack.tar.zst"), dir_ / "pack3", 1024,
                                                    "node-runtime", quiet);
  // The 1024-byte total is far below the 6 MiB body, so the body runs past the bound.
  EXPECT_FALSE(over);
}

// The body goes to the file as it arrives: the first report comes while the
// server still holds back the rest, which it sends only once it has seen
// that report (or after a minute, which fails the test).
TEST_F(Download, ReportsWhileTheTransferRuns) {
  constexpr size_t kSize = 12u << 20;
  constexpr size_t kHeldBack = 6u << 20;
  std::string body(kSize, '\0');
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 13 + i / 65536);
  orvik_test::Moment reported;
  std::atomic<bool> waited_out{false};
  httplib::Server slow;
  slow.Get("/pack.tar.zst", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(kSize, "application/octet-stream",
                             [&](size_t offset, size_t length, httplib::DataSink& sink) {
                               // Once the first 6 MiB is out, the provider blocks until a report
                               // comes. wait() returning false (the time-out) sets waited_out and
                               // releases the rest anyway, so the test ends either way.
                               if (offset >= kHeldBack && !reported.came() && !waited_out) {
                                 waited_out = !reported.wait();
                               }
                               // Never past the held-back point in one piece.
                               size_t n = std::min<size_t>(length, 65536);
                               // Clipping at kHeldBack means the client can hold at most 6 MiB
                               // before the wait, which the upper check on the first report relies
                               // on.
                               if (offset < kHeldBack) n = std::min(n, kHeldBack - offset);
                               return sink.write(body.data() + offset, n);
                             });
  });
  // Binds on loopback to a free port and waits until it listens, so the request is not refused.
  const int port = slow.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { slow.listen_after_bind(); });
  orvik_test::wait_until_serving(slow);

  // Each report signals the Moment that releases the held-back half of the body.
  struct Live : pack_progress::PackProgress {
    const orvik_test::Moment* report;
    std::vector<models::ResourcePackStatus> seen;
    void on_status(models::ResourcePackStatus s) override {
      seen.push_back(std::move(s));
      report->come();
    }
  } live;
  live.report = &reported;
  auto digest = download::download_file_with_progress(
      client_, address("http://127.0.0.1:" + std::to_string(port) + "/pack.tar.zst"), dir_ / "pack", kSize, "node-runtime", live);
  // Stopping and joining happen before the handler's captured locals leave scope.
  slow.stop();
  serving.join();
  ASSERT_TRUE(digest) << digest.error();
  unsigned char d[32];
  SHA256(reinterpret_cast<const unsigned char*>(body.data()), body.size(), d);
  EXPECT_EQ(*digest, download::hex_encode(d));
  EXPECT_FALSE(waited_out) << "no report came before the transfer's end";
  ASSERT_FALSE(live.seen.empty());
  // A first report between 5 MiB and 6 MiB proves it was sent while the transfer was still
  // running.
  EXPECT_GE(*live.seen.front().downloaded_bytes, 5u << 20);
  EXPECT_LE(*live.seen.front().downloaded_bytes, kHeldBack);
  EXPECT_EQ(file_size_or_zero(dir_ / "pack"), kSize);
}

// A server that never ends its body is cut off at the bound, with or without
// a size from the manifest; the file holds no more than the bound.
TEST_F(Download, AnEndlessBodyStopsAtTheBound) {
  httplib::Server endless;
  endless.Get("/pack.tar.zst", [](const httplib::Request&, httplib::Response& res) {
    // No length is given: each call writes another 64 KiB, forever.
    res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
      static const std::string piece(65536, 'z');
      return sink.write(piece.data(), piece.size());
    });
  });
  const int port = endless.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { endless.listen_after_bind(); });
  orvik_test::wait_until_serving(endless);
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/pack.tar.zst";
  // total is the manifest size, limit_without_total the last argument, and bound the limit
  // expected in the error. With a 1 MiB total the total wins over kMaxDownloadBytes; with total 0
  // the 3 MiB limit applies.
  struct Case {
    const char* name;
    uint64_t total;
    uint64_t limit_without_total;
    uint64_t bound;
  } cases[] = {{"manifest size", 1u << 20, download::kMaxDownloadBytes, 1u << 20},
               {"size 0", 0, 3u << 20, 3u << 20}};
  for (const auto& c : cases) {
    Recorder progress;
    auto r = download::download_file_with_progress(client_, address(url), dir_ / "endless", c.total, "x", progress,
                                                   c.limit_without_total);
    ASSERT_FALSE(r) << c.name;
    EXPECT_EQ(r.error(), "response body is larger than " + std::to_string(c.bound) + " bytes") << c.name;
    // Whatever was written before the cut stays within the bound.
    EXPECT_LE(file_size_or_zero(dir_ / "endless"), c.bound) << c.name;
  }
  endless.stop();
  serving.join();
}

// Serves one archive at a set pace, and can stop sending part-way (before
// its head, or after some of its body) until the test ends.
class ThrottledServer {
 public:
  // The defaults send 8 KiB every 40 ms, about 200 KiB a second.
  struct Pace {
    size_t piece = 8192;
    std::chrono::milliseconds every{40};
    std::optional<size_t> stall_after;  // body bytes sent before it stops sending
    bool stall_before_head = false;
  };
  ThrottledServer(std::string body, Pace pace) : body_(std::move(body)), pace_(pace) {
    server_.Get("/pack.tar.zst", [this](const httplib::Request&, httplib::Response& res) {
      // Holding here means no status line or header is ever sent.
      if (pace_.stall_before_head) wait_until_stopped();
      res.set_content_provider(body_.size(), "application/octet-stream",
                               [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                 // At the stall point the provider waits for the destructor, then
                                 // returns false to end the connection.
                                 if (pace_.stall_after && offset >= *pace_.stall_after) {
                                   wait_until_stopped();
                                   return false;
                                 }
                                 size_t n = std::min(length, pace_.piece);
                                 // No piece crosses the stall point. With a 16384-byte piece and a
                                 // stall at 100000, six full pieces reach 98304, then a last piece
                                 // of 1696 bytes.
                                 if (pace_.stall_after) n = std::min(n, *pace_.stall_after - offset);
                                 std::this_thread::sleep_for(pace_.every);
                                 // stopping_ ends the sends once the destructor has begun.
                                 return !stopping_ && sink.write(body_.data() + offset, n);
                               });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    orvik_test::wait_until_serving(server_);
  }
  ~ThrottledServer() {
    // The flag is set before stop() so that handlers blocked in wait_until_stopped return, letting
    // stop() and join() finish.
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/pack.tar.zst"; }

 private:
  // Polls every 10 ms instead of using a condition, and is woken only by the destructor.
  void wait_until_stopped() {
    while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::string body_;
  Pace pace_;
  std::atomic<bool> stopping_{false};
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

std::string patterned(size_t size) {
  std::string body(size, '\0');
  // The value varies with the byte and its 1000-byte block, so misplaced data changes the digest.
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 31 + i / 1000);
  return body;
}

// Pack transfers end when they stall, never because of their total time: a
// big archive on a slow link arrives as long as it keeps moving. The stall
// window is one second here and a minute in the installer.
TEST(PackTransfer, ASlowTransferThatKeepsMovingCompletes) {
  // 8 KiB every 40 ms for about three seconds: three stall windows, each
  // far above its minimum.
  const std::string body = patterned(600u << 10);
  ThrottledServer server(body, {});
  // A stall watch of at least 4096 bytes per 1-second window, as the next test's error text spells
  // out.
  auto client = config::build_client({4096, std::chrono::seconds(1)});
  ASSERT_TRUE(client) << client.error();
  orvik_test::TempDir dir;
  Recorder progress;
  auto digest = download::download_file_with_progress(*client, address(server.url()), dir / "pack", body.size(), "node-runtime",
                                                      progress);
  ASSERT_TRUE(digest) << digest.error();
  EXPECT_EQ(*digest, orvik_test::sha256_hex(body));

  // The installer's client: no total time-out at all, only the stall watch.
  auto installer = config::build_client();
  ASSERT_TRUE(installer);
  EXPECT_FALSE(installer->options().timeout);
  ASSERT_TRUE(installer->options().stall);
  EXPECT_EQ(installer->options().stall->min_bytes, 65536u);
  EXPECT_EQ(installer->options().stall->window, std::chrono::seconds(60));
}

TEST(PackTransfer, AStalledTransferEndsNamingTheLimit) {
  struct Case {
    const char* name;
    ThrottledServer::Pace pace;
  };
  // One case sends 100000 bytes fast and then goes silent; the other never sends a head. Both must
  // end with the same stall message.
  const Case cases[] = {
      {"stalls after part of the body",
       {.piece = 16384, .every = std::chrono::milliseconds(1), .stall_after = 100000, .stall_before_head = false}},
      {"stalls before the head",
       {.piece = 8192, .every = std::chrono::milliseconds(40), .stall_after = std::nullopt, .stall_before_head = true}},
  };
  for (const auto& c : cases) {
    ThrottledServer server(patterned(1u << 20), c.pace);
    auto client = config::build_client({4096, std::chrono::seconds(1)});
    ASSERT_TRUE(client);
    orvik_test::TempDir dir;
    Recorder progress;
    auto r = download::download_file_with_progress(*client, address(server.url()), dir / "pack", 1u << 20, "node-runtime",
                                                   progress);
    ASSERT_FALSE(r) << c.name;
    EXPECT_EQ(r.error(), "transfer stalled: fewer than 4096 bytes arrived in 1 second") << c.name;
    // At most the 100000 bytes sent before the stall reach the file.
    EXPECT_LE(file_size_or_zero(dir / "pack"), 100000u) << c.name;
  }
}

// Release files behind a chain of redirects: up to ten are followed.
TEST_F(Download, FollowsUpToTenRedirects) {
  server_.put("/files/pack.sig", "signature");
  // /r1 redirects to the file and each /ri to /r(i-1), alternating 302 for odd i and 301 for even
  // i. /r10 is therefore ten redirects from the file, and /r11 is eleven.
  for (int i = 1; i <= 11; ++i) {
    server_.redirect("/r" + std::to_string(i), i == 1 ? "/files/pack.sig" : "/r" + std::to_string(i - 1),
                     i % 2 ? 302 : 301);
  }
  ASSERT_TRUE(download::download_file_basic(client_, address(server_.url() + "/r10"), dir_ / "ten.sig"));
  EXPECT_EQ(orvik_test::read_file(dir_ / "ten.sig"), "signature");
  auto r = download::download_file_basic(client_, address(server_.url() + "/r11"), dir_ / "eleven.sig");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "too many redirects (more than 10)");
  // A refused chain creates no file.
  EXPECT_FALSE(fs::exists(dir_ / "eleven.sig"));
  // A redirect to a missing file is the missing file's failure.
  server_.redirect("/gone", "/files/none", 302);
  r = download::download_file_basic(client_, address(server_.url() + "/gone"), dir_ / "gone.sig");
  ASSERT_FALSE(r);
  // The error names the address that was asked for, not the redirect target.
  EXPECT_EQ(r.error(), "Download failed: " + server_.url() + "/gone");
  EXPECT_FALSE(fs::exists(dir_ / "gone.sig"));
}

TEST_F(Download, MissingFileNamesTheAddress) {
  auto r = download::download_file_basic(client_, address(server_.url() + "/nope.sig"), dir_ / "nope.sig");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Download failed: " + server_.url() + "/nope.sig");
  Recorder p;
  // The progress variant fails with the same message format as the basic one.
  auto d = download::download_file_with_progress(client_, address(server_.url() + "/nope"), dir_ / "nope", 10, "x", p);
  ASSERT_FALSE(d);
  EXPECT_EQ(d.error(), "Download failed: " + server_.url() + "/nope");
}

TEST(HexEncode, TwoLowerCaseDigitsPerByte) {
  // The 28 bytes not listed are zero, giving 56 '0' digits after the first eight.
  unsigned char b[32] = {0x00, 0x0f, 0xa0, 0xff};
  EXPECT_EQ(download::hex_encode(b), "000fa0ff" + std::string(56, '0'));
}

}  // namespace
