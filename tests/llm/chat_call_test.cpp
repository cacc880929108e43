/*
 * Runs chat_completions_detailed against a StandInBackend gateway and checks the body it sends,
 * how it decodes, parses and restores answers, what it retries, how cancellation and time-outs end
 * it, and its limits on answer size and nesting depth. The ChatCall fixture gives each test a
 * temporary config directory, three variables held at nullopt, an empty auth cache and a privacy
 * policy known and off. A test that resets egress and signs in turns filtering on. The client's
 * [BACKEND] and [privacy] lines on standard error are captured and parsed for attempts and delays,
 * and held answers keep a reply back until the call returns.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <future>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "auth/mod.h"
#include "common/cancel.h"
#include "common/env.h"
#include "llm/chat.h"
#include "privacy_egress/config.h"
#include "privacy_egress/session/refresh.h"
#include "support/backend/stand_in_backend.h"
#include "support/listener.h"
#include "support/moment.h"
#include "support/temp_dir.h"
#include "support/trials.h"

namespace {

using namespace orvik_runtime::llm;
using orvik_runtime::common::CancellationToken;
using orvik_runtime::common::env::ScopedVar;
using orvik_test::ScriptedAnswer;
using Clock = std::chrono::steady_clock;
namespace egress = orvik_runtime::privacy_egress;

// Two message items, system then user; the "(messages: 2" log lines and the expected bodies count
// these.
std::vector<Json> conversation() {
  return {Json{{"type", "message"}, {"role", "system"}, {"content", "sys"}},
          Json{{"type", "message"}, {"role", "user"}, {"content", "hello"}}};
}

// Compresses in a single deflate call into a buffer the size of the input plus 128 bytes, then
// cuts the buffer to total_out.
std::string gzip(const std::string& data) {
  z_stream zs{};
  // Window bits 15 + 16 ask zlib for a gzip header and trailer instead of a zlib wrapper.
  deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  std::string out(data.size() + 128, '\0');
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// A gzip stream of `mebibytes` MiB of zeros, about a thousandth of that
// in size: one compressed block of 1 MiB of zeros repeated (a full flush
// makes every block alike), the final empty block and the trailer.
std::string gzip_bomb(size_t mebibytes) {
  const std::string zeros(1 << 20, '\0');
  z_stream zs{};
  deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  // Feeds the whole MiB of zeros to deflate once and returns only the bytes written into the 64
  // KiB buffer.
  auto flush_block = [&](int mode) {
    std::string out(64 << 10, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    zs.avail_in = static_cast<uInt>(zeros.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, mode);
    out.resize(out.size() - zs.avail_out);
    return out;
  };
  std::string stream = flush_block(Z_FULL_FLUSH);  // gzip header + first block
  // A second full flush of the same zeros gives a block with no gzip header, which is the one
  // repeated; the stream is never finished through zlib, so its final block and trailer are
  // written by hand below.
  const std::string block = flush_block(Z_FULL_FLUSH);
  deflateEnd(&zs);
  // The stream already holds the first block, this adds mebibytes - 2 copies and the next line one
  // more, so it holds mebibytes blocks in all: for 1536, 1 + 1534 + 1.
  for (size_t i = 2; i < mebibytes; ++i) stream += block;
  stream += block;
  stream += std::string("\x03\x00", 2);  // final, empty, fixed-Huffman block
  // The trailer's CRC-32 covers all the zeros; it is got by combining the CRC of one MiB mebibytes
  // times rather than hashing 1.5 GiB.
  const uLong block_crc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
  uLong crc = 0;
  for (size_t i = 0; i < mebibytes; ++i) crc = crc32_combine(crc, block_crc, static_cast<z_off_t>(zeros.size()));
  // The gzip size field holds the decoded length modulo 2^32; 1536 MiB is 1,610,612,736 bytes,
  // which fits in 32 bits.
  const uint32_t size = static_cast<uint32_t>(mebibytes << 20);
  // Both trailer words are written little-endian, CRC first, as gzip lays them out.
  for (uint32_t v : {static_cast<uint32_t>(crc), size}) {
    for (int k = 0; k < 4; ++k) stream.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  }
  return stream;
}

// Standard error redirected into a pipe for as long as it lives, read as it
// is written: a test can wait for a line while the call still runs.
class StderrTap {
 public:
  // Flushes stdio first so output already buffered does not land in the pipe. Then it saves the
  // real fd 2, points fd 2 at the pipe and closes the spare write end, so that the pipe reaches
  // end of file once fd 2 is put back.
  StderrTap() {
    std::fflush(stderr);
    if (::pipe(pipe_) != 0) throw std::runtime_error("pipe");
    saved_ = ::dup(2);
    ::dup2(pipe_[1], 2);
    ::close(pipe_[1]);
    // The reader ends only when read returns 0, which needs every write end closed, so it outlives
    // the tap until close restores fd 2.
    reader_ = std::thread([this] {
      char buf[4096];
      ssize_t n;
      while ((n = ::read(pipe_[0], buf, sizeof buf)) > 0) {
        std::lock_guard lock(mu_);
        text_.append(buf, static_cast<size_t>(n));
        cv_.notify_all();
      }
    });
  }
  ~StderrTap() { close(); }
  // Puts standard error back and returns all that was written to it
  // meanwhile, read to its end.
  std::string close() {
    // saved_ doubles as the open flag: a second close, such as the destructor after an explicit
    // one, only returns the text.
    if (saved_ >= 0) {
      std::fflush(stderr);
      ::dup2(saved_, 2);
      ::close(saved_);
      saved_ = -1;
      // Joining after dup2 puts fd 2 back means the last write end is closed, the reader sees end
      // of file and exits, and the text returned is complete.
      reader_.join();
      ::close(pipe_[0]);
    }
    std::lock_guard lock(mu_);
    return text_;
  }
  bool wait_for(const std::string& needle, std::chrono::milliseconds limit) {
    std::unique_lock lock(mu_);
    // True as soon as the needle is in the text, false if the limit passes first; the predicate
    // also guards against spurious wake-ups.
    return cv_.wait_for(lock, limit, [&] { return text_.find(needle) != std::string::npos; });
  }
  std::string text() {
    std::fflush(stderr);
    std::lock_guard lock(mu_);
    return text_;
  }

 private:
  int pipe_[2] = {-1, -1};
  // Holds the original fd 2 while the tap is open and -1 once it is closed.
  int saved_ = -1;
  std::thread reader_;
  std::mutex mu_;
  std::condition_variable cv_;
  std::string text_;
};

// `levels` objects nested inside each other.
Json nested_objects(size_t levels) {
  // Walks down by pointer so each level is made in place and nothing deep is ever copied; 1 gives
  // a bare empty object, n gives n objects each under the key k.
  Json root = Json::object();
  Json* at = &root;
  for (size_t i = 1; i < levels; ++i) {
    at = &(*at)["k"];
    *at = Json::object();
  }
  return root;
}

Json nested_arrays(size_t levels) {
  // Each level pushes an empty array and the pointer follows it, so n levels give n arrays with
  // the innermost one empty.
  Json root = Json::array();
  Json* at = &root;
  for (size_t i = 1; i < levels; ++i) {
    at->push_back(Json::array());
    at = &at->back();
  }
  return root;
}

// A port on 127.0.0.1 that nothing listens on.
int refused_port() {
  // Binding to port 0 lets the kernel pick a free loopback port, which getsockname reads back. The
  // socket is closed without ever listening, so connecting to that port is refused.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

std::vector<long> delays_in(const std::string& log, const std::string& prefix) {
  std::vector<long> out;
  // The prefix is part of the regex, so callers escape the brackets of [BACKEND]; each "prefix in
  // Nms" line yields N, in the order of the log.
  std::regex re(prefix + " in ([0-9]+)ms\n");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), re); it != std::sregex_iterator(); ++it)
    out.push_back(std::stol((*it)[1]));
  return out;
}

// Only the gateway client's own diagnostic lines.
std::string backend_lines(const std::string& log) {
  std::string out;
  size_t pos = 0;
  while (pos < log.size()) {
    size_t end = log.find('\n', pos);
    // A last line with no newline runs to the end of the log, because end + 1 then equals
    // log.size() and the loop stops.
    if (end == std::string::npos) end = log.size() - 1;
    std::string line = log.substr(pos, end + 1 - pos);
    // Keeps whole lines, newlines included, that start with [BACKEND], so [privacy] lines and
    // anything else written to standard error drop out.
    if (line.starts_with("[BACKEND]")) out += line;
    pos = end + 1;
  }
  return out;
}

// A 200 body whose output text is answer; rest is spliced in after the output object, so callers
// add top-level fields that begin with a comma.
std::string success_body(const std::string& rest) {
  return R"({"id":"g","model":"m","provider":"p","output":{"message":null,"text":"answer"})" + rest + "}";
}

class ChatCall : public ::testing::Test {
 protected:
  orvik_test::TempDir tmp;
  // Members are built in declaration order, so tmp must come before this line, which uses its
  // path.
  ScopedVar config_dir{"ORVIK_CONFIG_DIR", (tmp / "config").string()};
  ScopedVar secret{"ORVIK_PRIVACY_RECEIPT_SECRET", std::nullopt};
  ScopedVar org{"ORVIK_PRIVACY_ORGANIZATION_ID", std::nullopt};
  ScopedVar reinject{"ORVIK_REASONING_REINJECT", std::nullopt};
  orvik_test::StandInBackend backend;
  LlmChatConfig config{backend.base_url(), "m", std::nullopt, std::nullopt};
  CancellationToken cancel;
  // Answers held until the call under test has returned.
  orvik_test::Moment call_returned;

  void SetUp() override {
    // Clears cached tokens, egress state and the record of session refreshes, so that no earlier
    // test's session or sign-in carries over.
    orvik_runtime::auth::update_cache(std::nullopt);
    egress::reset_for_testing();
    egress::session::reset_refresh_record_for_testing();
    // The organisation's policy is known and off: bodies go out unfiltered.
    egress::configure_universal_privacy(std::nullopt);
  }
  void TearDown() override {
    // Drops any test time-out and resets egress and auth again, since these live in process-wide
    // state that the next test would inherit.
    set_client_timeout_for_testing(std::nullopt);
    egress::reset_for_testing();
    orvik_runtime::auth::update_cache(std::nullopt);
  }
  // Caches a user token; with privacy on this is what the session request and the generation
  // request carry as Bearer user-token.
  void sign_in() { orvik_runtime::auth::update_cache(orvik_runtime::auth::AuthTokens{"user-token", "refresh", {}}); }

  std::expected<LlmChatResponse, LlmChatError> call(std::string* log = nullptr, std::vector<Json> tools = {},
                                                    LlmChatRequestOptions options = {}) {
    // Standard error is captured around this one call, and when log is null the text is dropped.
    // Tests that must see a line while the call still runs use StderrTap instead, because this
    // capture is read only after the call returns.
    testing::internal::CaptureStderr();
    auto r = chat_completions_detailed(config, conversation(), tools, std::move(options), cancel);
    std::string captured = testing::internal::GetCapturedStderr();
    if (log) *log = captured;
    return r;
  }
  // Counts only posts to the generation path, leaving privacy session requests out.
  size_t posts() const { return backend.count(orvik_test::kGenerationPath); }
};

TEST_F(ChatCall, UnknownPolicyWithoutTokenSendsNothing) {
  // Resetting egress after SetUp leaves the policy unknown, and with no token it cannot be
  // fetched, so the call fails before any request at all.
  egress::reset_for_testing();
  auto r = call();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "LOCAL_PRIVACY_POLICY_UNKNOWN: the organization privacy policy could not be determined");
  EXPECT_FALSE(r.error().details);
  EXPECT_EQ(backend.requests().size(), 0u);
}

// A gateway address that names no http or https scheme fails the call with
// its own text before anything is sent: neither the generation request nor,
// when the policy is still unknown, the privacy session request to the same
// base (each would carry the access token) reaches the address.
TEST_F(ChatCall, ABaseWithoutAnHttpSchemeSendsNothing) {
  sign_in();
  set_client_timeout_for_testing(std::chrono::milliseconds(2000));
  orvik_test::CountingListener listener;
  // Each case pairs a base address with the reason text that must follow INVALID_REQUEST_URL in
  // the error.
  const auto cases = listener.refused_addresses();
  for (const bool policy_known : {true, false}) {
    for (const auto& [base, why] : cases) {
      if (!policy_known) egress::reset_for_testing();
      config.base_url = base;
      std::string log;
      auto r = call(&log);
      ASSERT_FALSE(r) << base;
      EXPECT_EQ(r.error().message, "INVALID_REQUEST_URL: " + why) << base << "\n" << log;
      // The listener counts connections across both passes, so a request for any case to any of
      // these addresses would show.
      EXPECT_EQ(listener.connections(), 0u) << base;
    }
  }
  EXPECT_EQ(backend.requests().size(), 0u);
}

TEST_F(ChatCall, PolicyOffSendsTheCompactBodyAndReadsTheAnswer) {
  // An empty effort is still sent, as parameters.reasoning_effort; the default config sends no
  // parameters object at all, as the next test shows.
  config.reasoning_effort = "";
  config.prompt_cache_mode = PromptCacheMode::Auto;
  LlmChatRequestOptions options;
  // Only the chat session and agent run ids are set; the middle part is absent and does not appear
  // in the body.
  options.correlation = UniversalRequestCorrelation::from_parts(std::string("s1"), std::nullopt, std::string("r1"));
  // The first tool call, with an empty id and a slashed name, ends up in neither tool_calls nor
  // output_items; only c1 comes back.
  backend.push_answer(orvik_test::kGenerationPath,
                      ScriptedAnswer{200,
                                     success_body(R"(,"toolCalls":[{"id":"","name":"bad/name","arguments":"{}"},)"
                                                  R"({"id":"c1","name":"look_up","arguments":"{\"q\":\"x\"}","thoughtSignature":"ts"}],)"
                                                  R"("reasoningSummary":"  why  ","reasoningBlock":{"text":"r","protocolFamily":"pf"},)"
                                                  R"("usage":{"total_tokens":9})"),
                                     {}, {}, "application/json"});
  std::string log;
  // The web_search tool is not sent: the body's tools hold only the function.
  auto tools = std::vector<Json>{Json::parse(R"({"type":"function","function":{"name":"look_up"}})"),
                                 Json::parse(R"({"type":"web_search"})")};
  auto r = call(&log, tools, options);
  ASSERT_TRUE(r) << r.error().message;

  ASSERT_EQ(posts(), 1u);
  auto sent = backend.requests_to(orvik_test::kGenerationPath)[0];
  auto expected = build_generation_request(config, conversation(), tools, options);
  // The body sent equals build_generation_request serialised, and the literal that follows pins
  // its key order and compact form.
  EXPECT_EQ(sent.body, serialize(expected));
  EXPECT_EQ(sent.body,
            R"({"model":"m","messages":[{"content":"sys","role":"system"},{"content":"hello","role":"user"}],)"
            R"("tools":[{"function":{"name":"look_up"},"type":"function"}],"toolChoice":"auto",)"
            R"("parameters":{"reasoning_effort":""},"cache_mode":"auto","chat_session_id":"s1","agent_run_id":"r1"})");
  EXPECT_EQ(sent.header("content-type"), "application/json");
  // With the policy off, the local-privacy header is not sent.
  EXPECT_FALSE(sent.header("x-orvik-local-privacy"));

  EXPECT_EQ(r->text, "answer");
  ASSERT_EQ(r->tool_calls.size(), 1u);
  EXPECT_EQ(r->tool_calls[0], (LlmToolCall{"c1", "look_up", R"({"q":"x"})", "ts"}));
  // The reasoning summary comes back with its surrounding spaces trimmed.
  EXPECT_EQ(r->reasoning_summary, "why");
  // Output items come in the order reasoning block, function call, assistant message, with keys
  // such as call_id and thought_signature in snake_case.
  ASSERT_EQ(r->output_items.size(), 3u);
  EXPECT_EQ(r->output_items[0].dump(), R"({"block":{"protocolFamily":"pf","text":"r"},"type":"reasoning"})");
  EXPECT_EQ(r->output_items[1].dump(),
            R"({"arguments":"{\"q\":\"x\"}","call_id":"c1","name":"look_up","thought_signature":"ts","type":"function_call"})");
  EXPECT_EQ(r->output_items[2].dump(), R"({"content":"answer","role":"assistant","type":"message"})");
  // Only the total was given, so the other two usage fields stay empty.
  EXPECT_EQ(r->usage, (UniversalUsage{std::nullopt, std::nullopt, 9u}));
  EXPECT_TRUE(r->restore_map.empty());
  // "attempt 1/3" shows the call allows three attempts; output_text_chars counts the text's
  // characters, 6 for answer.
  EXPECT_EQ(backend_lines(log),
            "[BACKEND] Sending generation request (messages: 2, attempt 1/3)\n"
            "[BACKEND] Got response\n"
            "[BACKEND] Response: tool_calls=[(\"look_up\", \"c1\")], output_text_chars=6\n");
}

TEST_F(ChatCall, ToolChoiceOnlyWithToolsOrAgentContext) {
  std::string log;
  ASSERT_TRUE(call(&log));
  LlmChatRequestOptions with_context;
  with_context.agent_context = Json::parse(R"({"k":1})");
  ASSERT_TRUE(call(&log, {}, with_context));
  auto sent = backend.requests_to(orvik_test::kGenerationPath);
  ASSERT_EQ(sent.size(), 2u);
  // A call with neither tools nor agent context sends no tools, toolChoice or parameters; agent
  // context alone brings toolChoice auto with it.
  auto plain = Json::parse(sent[0].body);
  EXPECT_FALSE(plain.contains("tools"));
  EXPECT_FALSE(plain.contains("toolChoice"));
  EXPECT_FALSE(plain.contains("parameters"));
  auto ctx = Json::parse(sent[1].body);
  EXPECT_FALSE(ctx.contains("tools"));
  EXPECT_EQ(ctx["toolChoice"], "auto");
  EXPECT_EQ(ctx["agentContext"], Json::parse(R"({"k":1})"));
}

// Each of the three 503s is used by one attempt, so the error carries the third one's status line
// and body.
TEST_F(ChatCall, ThreeServiceUnavailableAnswersAreRetriedWithinBounds) {
  for (int i = 0; i < 3; ++i)
    backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer{503, "busy now", {}, {}, "text/plain"});
  std::string log;
  auto start = Clock::now();
  auto r = call(&log);
  auto elapsed = Clock::now() - start;
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "LLM_ERROR: 503 Service Unavailable busy now");
  EXPECT_EQ(posts(), 3u);
  // Brackets are escaped because delays_in builds a regex from this prefix.
  auto delays = delays_in(log, "\\[BACKEND\\] Retrying after HTTP 503 Service Unavailable");
  ASSERT_EQ(delays.size(), 2u) << log;
  // The first wait lies between 500 and 750 ms and the second between 1000 and 1500 ms, twice the
  // first range. The time spent is at least their sum, so the waits are really sat out.
  EXPECT_GE(delays[0], 500);
  EXPECT_LE(delays[0], 750);
  EXPECT_GE(delays[1], 1000);
  EXPECT_LE(delays[1], 1500);
  EXPECT_GE(elapsed, std::chrono::milliseconds(delays[0] + delays[1]));
  EXPECT_NE(log.find("attempt 3/3)"), std::string::npos);
}

TEST_F(ChatCall, GatewayErrorWithDetailsAndNoRetryFor501) {
  backend.push_answer(orvik_test::kGenerationPath,
                      ScriptedAnswer{501,
                                     R"({"error":{"code":"NOT_IMPLEMENTED","message":"no","details":{"provider":"P","upstream_status":501}}})",
                                     {}, {}, "application/json"});
  auto r = call();
  ASSERT_FALSE(r);
  // The gateway's code and message form the text, with each detail added as key=value in
  // parentheses; details is also kept as JSON.
  EXPECT_EQ(r.error().message, "NOT_IMPLEMENTED: no (provider=P, upstream_status=501)");
  ASSERT_TRUE(r.error().details);
  EXPECT_EQ(r.error().details->dump(), R"({"provider":"P","upstream_status":501})");
  EXPECT_EQ(posts(), 1u);
}

// A 400 whose details give the reason upstream_invalid_response earns a single retry, and the
// second such answer ends the call.
TEST_F(ChatCall, UpstreamInvalidIsRetriedOnce) {
  for (int i = 0; i < 2; ++i)
    backend.push_answer(orvik_test::kGenerationPath,
                        ScriptedAnswer{400, R"({"error":{"code":"BAD","message":"m","details":{"reason":"upstream_invalid_response"}}})",
                                       {}, {}, "application/json"});
  std::string log;
  auto r = call(&log);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "BAD: m (reason=upstream_invalid_response)");
  EXPECT_EQ(posts(), 2u);
  EXPECT_EQ(delays_in(log, "\\[BACKEND\\] Retrying after upstream invalid response").size(), 1u) << log;
}

TEST_F(ChatCall, StatusRuleStillRetriesAfterTheUpstreamRetryIsUsed) {
  const std::string invalid = R"({"error":{"code":"UPSTREAM_INVALID_RESPONSE","message":"bad"}})";
  backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer{400, invalid, {}, {}, "application/json"});
  backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer{502, invalid, {}, {}, "application/json"});
  std::string log;
  auto r = call(&log);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->text, "echo: hello");
  EXPECT_EQ(posts(), 3u);
  EXPECT_EQ(delays_in(log, "\\[BACKEND\\] Retrying after upstream invalid response").size(), 1u) << log;
  EXPECT_EQ(delays_in(log, "\\[BACKEND\\] Retrying after HTTP 502 Bad Gateway").size(), 1u) << log;
}

// A 302 is reported like any other error answer and is not retried: the backend sees one request.
TEST_F(ChatCall, RedirectIsAnErrorAnswer) {
  backend.push_answer(orvik_test::kGenerationPath,
                      ScriptedAnswer{302, "moved", {{"Location", "http://127.0.0.1:1/elsewhere"}}, {}, "text/plain"});
  auto r = call();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "LLM_ERROR: 302 Found moved");
  EXPECT_EQ(backend.requests().size(), 1u);
}

TEST_F(ChatCall, RefusedConnectionIsRetriedThenReportedPlainly) {
  // A port that refuses connections makes each of the three attempts fail at connect.
  config.base_url = "http://127.0.0.1:" + std::to_string(refused_port()) + "/";
  std::string log;
  auto r = call(&log);
  ASSERT_FALSE(r);
  // The kind tag goes only to the log; the returned message holds libcurl's text alone.
  EXPECT_EQ(r.error().message.find("(kind="), std::string::npos) << r.error().message;
  EXPECT_FALSE(r.error().message.empty());
  // libcurl's text names the milliseconds each attempt took, which differ
  // from attempt to attempt.
  const auto without_timing = [](const std::string& text) {
    static const std::regex kElapsed("after [0-9]+ ms");
    return std::regex_replace(text, kElapsed, "after N ms");
  };
  const std::string timeless_log = without_timing(log);
  for (int attempt = 1; attempt <= 3; ++attempt)
    EXPECT_NE(timeless_log.find("[BACKEND] Request error (attempt " + std::to_string(attempt) + "/3): " +
                                without_timing(r.error().message) + " (kind=connect)\n"),
              std::string::npos)
        << log;
  // Two waits lie between three attempts; only the first's lower bound and the second's upper
  // bound are checked here.
  auto delays = delays_in(log, "\\[BACKEND\\] Retrying request");
  ASSERT_EQ(delays.size(), 2u) << log;
  EXPECT_GE(delays[0], 500);
  EXPECT_LE(delays[1], 1500);
}

TEST_F(ChatCall, AnswersAreDecodedByTheirCharset) {
  const std::string text = "caf\xC3\xA9 \xED\x95\x9C";  // café 한
  // The UTF-8 body with answer replaced by text; it is also the gzip payload below and the source
  // of the UTF-16 body.
  const std::string utf8 = success_body("").replace(success_body("").find("answer"), 6, text);
  // UTF-16LE with a byte-order mark, declared as something else.
  std::string utf16 = "\xFF\xFE";
  {
    std::u16string wide;
    // A small UTF-8 decoder that takes the sequence length from the lead byte; no sequence in this
    // body is four bytes long, so each code point fits one char16_t.
    for (size_t i = 0; i < utf8.size();) {
      unsigned char c = utf8[i];
      char32_t cp;
      int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
      for (int k = 1; k < n; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
      i += n;
      wide.push_back(static_cast<char16_t>(cp));
    }
    // Each unit goes out low byte first, after the FF FE mark, which makes little-endian UTF-16.
    for (char16_t u : wide) {
      utf16.push_back(static_cast<char>(u & 0xFF));
      utf16.push_back(static_cast<char>(u >> 8));
    }
  }
  backend.push_answer(orvik_test::kGenerationPath,
                      ScriptedAnswer{200, utf16, {}, {}, "application/json; charset=iso-8859-2"});
  // Latin-1 label: windows-1252 bytes.
  backend.push_answer(orvik_test::kGenerationPath,
                      ScriptedAnswer{200, success_body("").replace(success_body("").find("answer"), 6, "caf\xE9 \x80"), {}, {},
                                     "application/json; charset=latin1"});
  // A gzip-compressed answer.
  backend.push_answer(orvik_test::kGenerationPath,
                      ScriptedAnswer{200, gzip(utf8), {{"Content-Encoding", "gzip"}}, {}, "application/octet-stream"});

  auto first = call();
  ASSERT_TRUE(first) << first.error().message;
  EXPECT_EQ(first->text, text);
  auto second = call();
  ASSERT_TRUE(second) << second.error().message;
  // latin1 is read as windows-1252, as the Charset tests show, so the byte 0x80 does not come back
  // as a C1 control.
  EXPECT_EQ(second->text, "caf\xC3\xA9 \xE2\x82\xAC");
  auto third = call();
  ASSERT_TRUE(third) << third.error().message;
  // Answers are used in the order pushed; the gzip one is inflated before decoding and, with no
  // charset given, read as UTF-8 despite its octet-stream type.
  EXPECT_EQ(third->text, text);
}

// The call is cancelled once its request is in, while the answer is held
// until the call has returned: only a call that the cancellation ends
// returns (one that went on waiting would get the answer a minute later and
// succeed).
TEST_F(ChatCall, CancelWhileTheServerHoldsTheAnswerEndsTheCall) {
  // The hook runs once the request is in: it cancels, then blocks on hold until call_returned
  // comes, so the answer can only go out after the call has returned.
  backend.push_held_answer(orvik_test::kGenerationPath,
                           ScriptedAnswer{200, success_body(""), {}, {}, "application/json"},
                           [this, hold = call_returned.waiter()] {
                             cancel.cancel();
                             hold();
                           });
  std::string log;
  auto r = call(&log);
  // Releases the held answer so that the server side can finish.
  call_returned.come();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "CANCELED");
  // A cancellation that ends a request in flight logs this line; one that ends a retry wait does
  // not, as CancelDuringRetryWait checks.
  EXPECT_NE(log.find("[BACKEND] Request cancelled\n"), std::string::npos) << log;
}

// A cancellation that comes while the call is to wait before its retry
// ends that wait. The call is cancelled once it has the 503's head (its
// body held until then), so it reaches the wait with the cancellation in:
// it makes no second attempt and returns without sitting the wait out,
// less than the wait's length after the cancellation, which came before
// the wait began. (A trial on a machine so busy that the call took longer
// than that anyway tells nothing and runs again.)
TEST_F(ChatCall, CancelDuringRetryWait) {
  const bool told = orvik_test::a_trial_tells([&] {
    // Each trial starts with a fresh token and cleared requests, since an earlier trial left its
    // token cancelled and its post counted.
    backend.clear_requests();
    cancel = CancellationToken{};
    StderrTap tap;
    Clock::time_point cancelled_at;
    bool got_the_head = false;
    // The hook runs before the 503's body goes out: it waits until the head is announced and then
    // cancels, so the call holds its 503 and reaches the retry wait already cancelled.
    backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer{503, "busy", {}, {}, "text/plain"}, [&] {
      got_the_head = tap.wait_for("[BACKEND] Got response", std::chrono::minutes(1));
      cancelled_at = Clock::now();
      cancel.cancel();
    });
    auto r = chat_completions_detailed(config, conversation(), {}, {}, cancel);
    const auto ended_at = Clock::now();
    const std::string log = tap.close();
    EXPECT_TRUE(got_the_head) << log;
    // Turning either outcome into one string lets a single assertion print what came back instead.
    EXPECT_EQ(r ? "an answer" : r.error().message, "CANCELED");
    EXPECT_EQ(posts(), 1u);
    // No "Request cancelled": the cancellation ended the wait, not a request.
    EXPECT_EQ(log.find("Request cancelled"), std::string::npos) << log;
    const auto delays = delays_in(log, "\\[BACKEND\\] Retrying after HTTP 503 Service Unavailable");
    EXPECT_EQ(delays.size(), 1u) << log;
    // A trial tells only if exactly one retry wait was logged and the call ended sooner after the
    // cancellation than that wait's length.
    return delays.size() == 1 && ended_at - cancelled_at < std::chrono::milliseconds(delays[0]);
  });
  EXPECT_TRUE(told) << "the call sat out its wait before the retry";
}

TEST_F(ChatCall, CancelledBeforeTheCall) {
  // Cancelled before the call starts: nothing is posted, yet the same cancelled line is logged.
  cancel.cancel();
  std::string log;
  auto r = call(&log);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "CANCELED");
  EXPECT_EQ(posts(), 0u);
  EXPECT_NE(log.find("[BACKEND] Request cancelled\n"), std::string::npos);
}

TEST_F(ChatCall, AnswerFaults) {
  // The message of a reader's fault does not name the gateway: standard
  // error does.
  const std::string not_generation = "[BACKEND] The gateway's answer is not a generation response: ";
  struct Case {
    const char* name;
    std::string body;
    std::string message;
    bool named_on_stderr;
  } const cases[] = {
      {"not JSON", "<html>", "expected value at line 1 column 1", true},
      {"no output", R"({"id":"g","model":"m","provider":"p"})", "missing field `output` at line 1 column 37", true},
      {"slash in tool name", success_body(R"(,"toolCalls":[{"id":"a","name":"x/y","arguments":""}])"),
       "UPSTREAM_INVALID_RESPONSE: provider returned invalid tool name", false},
      {"65-byte tool name", success_body(R"(,"toolCalls":[{"id":"a","name":")" + std::string(65, 'n') + R"(","arguments":""}])"),
       "UPSTREAM_INVALID_RESPONSE: provider returned invalid tool name", false},
  };
  for (const auto& c : cases) {
    backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer{200, c.body, {}, {}, "application/json"});
    std::string log;
    auto r = call(&log);
    ASSERT_FALSE(r) << c.name;
    EXPECT_EQ(r.error().message, c.message) << c.name;
    EXPECT_EQ(log.find(not_generation + c.message + "\n") != std::string::npos, c.named_on_stderr)
        << c.name << "\n" << log;
  }
  // One post per case: none of these faults is retried.
  EXPECT_EQ(posts(), std::size(cases));
}

TEST_F(ChatCall, BlankAnswerTextAddsNoMessageItem) {
  // Whitespace-only text is returned unchanged but adds no assistant message item;
  // output_text_chars counts its 3 characters.
  backend.push_answer(orvik_test::kGenerationPath,
                      ScriptedAnswer{200, R"({"id":"g","model":"m","provider":"p","output":{"message":null,"text":"  \n"}})",
                                     {}, {}, "application/json"});
  std::string log;
  auto r = call(&log);
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->text, "  \n");
  EXPECT_TRUE(r->output_items.empty());
  EXPECT_NE(log.find("tool_calls=[], output_text_chars=3\n"), std::string::npos) << log;
}

TEST_F(ChatCall, PolicyOnFiltersTheBodyAndRestoresTheAnswer) {
  // Reset leaves the policy unknown and signing in lets the call fetch a privacy session first,
  // which is what turns filtering on.
  egress::reset_for_testing();
  sign_in();
  std::string log;
  testing::internal::CaptureStderr();
  auto items = conversation();
  // An e-mail address that the filter must replace before the body goes out.
  items.back()["content"] = "write to jane.doe@example.com please";
  LlmChatRequestOptions options;
  options.correlation = UniversalRequestCorrelation::from_parts(std::string("conv-1"), std::nullopt, std::nullopt);
  auto r = chat_completions_detailed(config, items, {}, options, cancel);
  log = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(r) << r.error().message << "\n" << log;
  // One privacy session request comes before the single generation post.
  EXPECT_EQ(backend.count(orvik_test::kLocalSessionPath), 1u);
  ASSERT_EQ(posts(), 1u);
  auto sent = backend.requests_to(orvik_test::kGenerationPath)[0];
  EXPECT_EQ(sent.body.find("jane.doe@example.com"), std::string::npos) << sent.body;
  EXPECT_EQ(sent.header("x-orvik-local-privacy"), "1");
  EXPECT_EQ(sent.header("authorization"), "Bearer user-token");
  auto checks = backend.receipt_checks();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_TRUE(checks[0].accepted) << checks[0].code << ": " << checks[0].message;
  // The answer echoes the placeholder; the caller sees the value again, the
  // conversation item keeps the placeholder.
  EXPECT_EQ(r->text, "echo: write to jane.doe@example.com please");
  ASSERT_FALSE(r->restore_map.empty());
  ASSERT_EQ(r->output_items.size(), 1u);
  const std::string kept = r->output_items[0]["content"];
  EXPECT_EQ(kept.find("jane.doe@example.com"), std::string::npos) << kept;
  // restore_map's first key is a placeholder, which the kept item still holds in place of the
  // address.
  EXPECT_NE(kept.find(r->restore_map.begin()->first), std::string::npos) << kept;
}

// The model repeats the placeholder of a 100,000-byte value 700 times, so
// that restoring its answer would pass 64 MiB: the answer comes back
// restored from the start as far as the limit lets it, with the rest of the
// placeholders as the model wrote them, and the call says how many.
TEST_F(ChatCall, AnAnswerThatRestoringWouldTakePastItsLimitIsRestoredFromTheStartAndSaysSo) {
  egress::reset_for_testing();
  sign_in();
  orvik_test::PrivacySessionSpec session;
  // A custom rule tokenizes any run of 1000 or more Q's reversibly, with the match length cap
  // raised to 1 MiB so that the 100,000-byte value is one match.
  session.policy["customRules"] = Json::array({{{"id", "org.code"},
                                                {"pattern", "Q{1000,}"},
                                                {"action", "tokenize"},
                                                {"reversible", true},
                                                {"maxMatchLength", 1 << 20}}});
  backend.set_session(session);
  backend.set_generation_reply_from([](const std::string& sent) {
    std::string answer = "Copies:";
    for (int i = 0; i < 700; ++i) answer += " " + orvik_test::first_placeholder(sent);
    return answer;
  });
  const std::string value(100000, 'Q');
  auto items = conversation();
  items.back()["content"] = "Keep " + value + " safe.";
  testing::internal::CaptureStderr();
  auto r = chat_completions_detailed(config, items, {}, {}, cancel);
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(r) << r.error().message << "\n" << log;
  const std::string sent = backend.requests_to(orvik_test::kGenerationPath).at(0).body;
  ASSERT_EQ(sent.find(value), std::string::npos);
  const std::string placeholder = orvik_test::first_placeholder(sent);
  // Placeholders begin with [ORVIK_, which ties the text found to a real placeholder rather than
  // some other bracketed word.
  ASSERT_EQ(placeholder.rfind("[ORVIK_", 0), 0u) << sent;

  // Restored from the start, the placeholders that did not fit at the end:
  // one more would take it past 64 MiB.
  EXPECT_LE(r->text.size(), 64u << 20);
  // One more restored copy would add value.size() - placeholder.size() bytes and pass 64 MiB, so
  // restoring went on as far as the ceiling allowed.
  EXPECT_GT(r->text.size() + value.size() - placeholder.size(), 64u << 20);
  EXPECT_TRUE(r->text.starts_with("Copies: " + value + " " + value + " ")) << r->text.substr(0, 200);
  EXPECT_TRUE(r->text.ends_with(" " + placeholder + " " + placeholder)) << r->text.substr(r->text.size() - 200);
  size_t left = 0;
  // Counts the placeholders still in the text, the number the stop record and the log line must
  // both give.
  for (size_t at = r->text.find(placeholder); at != std::string::npos; at = r->text.find(placeholder, at + 1)) ++left;
  ASSERT_GT(left, 0u);
  ASSERT_LT(left, 700u);
  // 7 bytes for "Copies:", then 700 times a space and a placeholder, then the growth of each of
  // the 700 - left copies that were restored.
  EXPECT_EQ(r->text.size(), 7 + 700 * (1 + placeholder.size()) + (700 - left) * (value.size() - placeholder.size()));
  ASSERT_TRUE(r->restore_stop);
  using orvik_runtime::privacy::RestoreStop;
  // The stop record names the ceiling as the limit hit, 64u << 20 or 67,108,864 bytes as in the
  // log line, and the placeholders left.
  EXPECT_EQ(*r->restore_stop, (RestoreStop{RestoreStop::Limit::Ceiling, 64u << 20, left}));
  EXPECT_NE(log.find("\n[privacy] answer not restored whole: restoring it would pass the limit of 67108864 bytes"
                     " (64 MiB); " + std::to_string(left) + " placeholders left\n"),
            std::string::npos)
      << log;
  // The conversation keeps the answer as the model wrote it.
  ASSERT_EQ(r->output_items.size(), 1u);
  // The item keeps the model's own text, none of it restored: 7 + 700 × (1 + placeholder length)
  // bytes.
  EXPECT_EQ(r->output_items[0]["content"].get<std::string>().size(), 7 + 700 * (1 + placeholder.size()));
}

TEST_F(ChatCall, StaleSessionIsRefreshedOnceAndRetried) {
  egress::reset_for_testing();
  sign_in();
  ASSERT_TRUE(egress::session::refresh_local_privacy_session(backend.base_url()));
  orvik_test::PrivacySessionSpec next;
  next.session_id = "psess-2";
  next.session_token = "psess-token-2";
  next.secret = "stand-in-receipt-secret-2";
  backend.set_session(next);
  // Three stale answers are pushed but only two are used: one before the refresh and one after,
  // which ends the call.
  backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer::stale_session());
  backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer::stale_session());
  backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer::stale_session());
  std::string log;
  auto r = call(&log);
  ASSERT_FALSE(r);
  // One refresh for the whole call: the second rejection ends it.
  EXPECT_EQ(r.error().message, "PRIVACY_SESSION_INVALID: the privacy session is no longer valid");
  EXPECT_EQ(posts(), 2u);
  // Two session requests: the one before the call and the call's single refresh.
  EXPECT_EQ(backend.count(orvik_test::kLocalSessionPath), 2u);
  EXPECT_NE(log.find("[privacy] session refreshed after a stale-session rejection; retrying once"), std::string::npos)
      << log;
}

TEST_F(ChatCall, StaleSessionOnTheLastAttemptIsNotRetried) {
  egress::reset_for_testing();
  sign_in();
  ASSERT_TRUE(egress::session::refresh_local_privacy_session(backend.base_url()));
  orvik_test::PrivacySessionSpec next;
  next.session_id = "psess-2";
  backend.set_session(next);
  // Two 503s use up two of the three attempts, so the stale rejection comes on the last one and
  // gets no refresh.
  backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer{503, "busy", {}, {}, "text/plain"});
  backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer{503, "busy", {}, {}, "text/plain"});
  backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer::stale_session());
  std::string log;
  auto r = call(&log);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "PRIVACY_SESSION_INVALID: the privacy session is no longer valid");
  EXPECT_EQ(posts(), 3u);
  // Only the session request made before the call: no refresh happened.
  EXPECT_EQ(backend.count(orvik_test::kLocalSessionPath), 1u);
}

TEST_F(ChatCall, EveryRetriedStatusIsRetriedWithItsPhrase) {
  const std::pair<int, const char*> retried[] = {{424, "Failed Dependency"}, {429, "Too Many Requests"},
                                                 {500, "Internal Server Error"}, {502, "Bad Gateway"},
                                                 {503, "Service Unavailable"}, {504, "Gateway Timeout"}};
  for (const auto& [status, phrase] : retried) {
    backend.clear_requests();
    backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer{status, "not now", {}, {}, "text/plain"});
    std::string log;
    auto r = call(&log);
    ASSERT_TRUE(r) << status << ": " << r.error().message;
    EXPECT_EQ(r->text, "echo: hello") << status;
    EXPECT_EQ(posts(), 2u) << status;
    const std::string line = "[BACKEND] Retrying after HTTP " + std::to_string(status) + " " + phrase;
    // Escapes [ and ] in the built line so it can serve as a regex prefix.
    EXPECT_EQ(delays_in(log, std::regex_replace(line, std::regex(R"([\[\]])"), R"(\$&)")).size(), 1u) << log;
  }
  // These statuses fail at once, with a single post each.
  for (int status : {400, 501, 505}) {
    backend.clear_requests();
    backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer{status, "no", {}, {}, "text/plain"});
    auto r = call();
    ASSERT_FALSE(r) << status;
    EXPECT_EQ(posts(), 1u) << status;
  }
}

TEST_F(ChatCall, AGzipBombIsCutAtTheAnswerLimit) {
  // 1.5 MB on the wire, 1.5 GB once decoded.
  const std::string bomb = gzip_bomb(1536);
  // The compressed stream stays under 2 MiB, so the limit that stops the call must apply to the
  // decoded body.
  ASSERT_LT(bomb.size(), 2u << 20);
  backend.push_answer(orvik_test::kGenerationPath,
                      ScriptedAnswer{200, bomb, {{"Content-Encoding", "gzip"}}, {}, "application/json"});
  std::string log;
  auto r = call(&log);
  ASSERT_FALSE(r);
  // The error names kMaxAnswerBytes, and the log stops after Got response: no parse fault is
  // logged and no retry made.
  EXPECT_EQ(r.error().message, "response body is larger than " + std::to_string(kMaxAnswerBytes) + " bytes");
  EXPECT_EQ(posts(), 1u);  // not retried
  EXPECT_EQ(backend_lines(log),
            "[BACKEND] Sending generation request (messages: 2, attempt 1/3)\n"
            "[BACKEND] Got response\n");
}

TEST_F(ChatCall, AHugeErrorPageIsQuotedOnlyInPart) {
  // A page of 1 MiB plus its tags, far over the quoted-error limit.
  std::string page = "<html>" + std::string(1 << 20, 'x') + "</html>";
  // The three bytes of one UTF-8 character start at kMaxQuotedErrorBytes - 2 and so straddle the
  // cut; the quote ends where the character starts, followed by a marker and the page's full size.
  page.replace(kMaxQuotedErrorBytes - 2, 3, "\xED\x95\x9C");  // a character across the cut
  backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer{400, page, {}, {}, "text/html"});
  auto r = call();
  ASSERT_FALSE(r);
  const std::string prefix = "LLM_ERROR: 400 Bad Request ";
  ASSERT_TRUE(r.error().message.starts_with(prefix + "<html>xxx"));
  EXPECT_EQ(r.error().message,
            prefix + page.substr(0, kMaxQuotedErrorBytes - 2) + "\xE2\x80\xA6 [cut: " + std::to_string(page.size()) +
                " bytes in all]");
  // A page under the limit is quoted whole.
  EXPECT_EQ(quoted_error_body("short page"), "short page");
  // Beyond the answer limit the page is not even read whole.
  backend.push_answer(orvik_test::kGenerationPath,
                      ScriptedAnswer{400, std::string(kMaxAnswerBytes + 1, 'y'), {}, {}, "text/html"});
  // A body over kMaxAnswerBytes fails on its size before any quoting happens.
  auto over = call();
  ASSERT_FALSE(over);
  EXPECT_EQ(over.error().message, "response body is larger than " + std::to_string(kMaxAnswerBytes) + " bytes");
}

TEST_F(ChatCall, GotResponseAtTheHeadAndCancellationEndsThere) {
  // The body is held back until the call has said it got the answer; the
  // call is cancelled in between. It must still read the body to its end.
  StderrTap tap;
  bool announced_before_body = false;
  backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer{200, success_body(""), {}, {}, "application/json"},
                      [&] {
                        announced_before_body = tap.wait_for("[BACKEND] Got response", std::chrono::minutes(1));
                        cancel.cancel();
                        // Holding the body 300 ms after cancelling gives the call time to stop if
                        // it heeded the token while reading; it reads on instead and succeeds.
                        std::this_thread::sleep_for(std::chrono::milliseconds(300));
                      });
  auto r = chat_completions_detailed(config, conversation(), {}, {}, cancel);
  const std::string log = tap.close();
  EXPECT_TRUE(announced_before_body) << log;
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->text, "answer");
  EXPECT_EQ(backend_lines(log),
            "[BACKEND] Sending generation request (messages: 2, attempt 1/3)\n"
            "[BACKEND] Got response\n"
            "[BACKEND] Response: tool_calls=[], output_text_chars=6\n");
}

// Every answer is held until the call has returned: the client's time-out
// is the only way on.
TEST_F(ChatCall, TimeOutsBeforeTheHeadAreRetriedAndWhileReadingTheBodyEndTheCall) {
  // With a 300 ms time-out and every answer held until the call returns, each of the three
  // attempts times out before its head.
  set_client_timeout_for_testing(std::chrono::milliseconds(300));
  for (int i = 0; i < 3; ++i) {
    backend.push_held_answer(orvik_test::kGenerationPath,
                             ScriptedAnswer{200, success_body(""), {}, {}, "application/json"},
                             call_returned.waiter());
  }
  std::string log;
  auto r = call(&log);
  call_returned.come();
  ASSERT_FALSE(r);
  EXPECT_EQ(posts(), 3u);
  EXPECT_EQ(r.error().message.find("(kind="), std::string::npos) << r.error().message;
  EXPECT_NE(r.error().message.find("timed out"), std::string::npos) << r.error().message;
  for (int attempt = 1; attempt <= 3; ++attempt)
    EXPECT_NE(log.find("[BACKEND] Request error (attempt " + std::to_string(attempt) + "/3): "), std::string::npos);
  EXPECT_NE(log.find("(kind=timeout)\n"), std::string::npos) << log;
  // Two retry waits: a time-out before the head is retried like a refused connection and logged
  // with kind=timeout.
  EXPECT_EQ(delays_in(log, "\\[BACKEND\\] Retrying request").size(), 2u) << log;
  EXPECT_EQ(log.find("Got response"), std::string::npos) << log;

  // The head in time, the body not: the time-out ends the call at once.
  backend.clear_requests();
  orvik_test::Moment body_call_returned;
  // The head goes out, then the hook blocks until the call has returned, so the body never comes
  // within 300 ms.
  backend.push_answer(orvik_test::kGenerationPath, ScriptedAnswer{200, success_body(""), {}, {}, "application/json"},
                      body_call_returned.waiter());
  auto body = call(&log);
  body_call_returned.come();
  ASSERT_FALSE(body);
  EXPECT_NE(body.error().message.find("timed out"), std::string::npos) << body.error().message;
  EXPECT_EQ(posts(), 1u);
  // Nothing follows Got response: a time-out while reading the body ends the call on its first
  // attempt, with no retry.
  EXPECT_EQ(backend_lines(log),
            "[BACKEND] Sending generation request (messages: 2, attempt 1/3)\n"
            "[BACKEND] Got response\n");
}

TEST_F(ChatCall, DeeplyNestedValuesAreRefusedBeforeAnythingIsSent) {
  // Deep values are built in place and moved, never copied: a copy recurses
  // once per level as well.
  const std::string too_deep = "request body nests deeper than 127 levels";
  for (bool privacy_on : {false, true}) {
    if (privacy_on) {
      egress::reset_for_testing();
      sign_in();
    }
    for (int shape = 0; shape < 4; ++shape) {
      LlmChatRequestOptions options;
      switch (shape) {
        case 0: options.evidence_packet = nested_objects(10000); break;
        // Depths far past the limit, up to 200,000 arrays, must be refused with the same message
        // as one just past it.
        case 1: options.evidence_packet = nested_arrays(30000); break;
        case 2: options.evidence_packet = nested_arrays(200000); break;
        default: options.evidence_packet = nested_objects(127); break;  // one level too many
      }
      std::string log;
      auto r = call(&log, {}, std::move(options));
      ASSERT_FALSE(r) << shape;
      EXPECT_EQ(r.error().message, too_deep);
      // No [BACKEND] line at all: the refusal comes before the request is even announced.
      EXPECT_EQ(backend_lines(log), "") << log;
    }
    // Deep inside a conversation item or a tool.
    auto items = conversation();
    Json part = Json{{"type", "text"}, {"text", "t"}};
    part["x"] = nested_arrays(100000);
    items.back()["content"] = Json::array();
    items.back()["content"].push_back(std::move(part));
    testing::internal::CaptureStderr();
    auto r = chat_completions_detailed(config, items, {}, {}, cancel);
    // The capture is dropped; only the error matters here.
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, too_deep);
    std::vector<Json> tools(1, Json{{"type", "function"}, {"function", {{"name", "f"}}}});
    tools[0]["function"]["parameters"] = nested_objects(50000);
    testing::internal::CaptureStderr();
    auto t = chat_completions_detailed(config, conversation(), tools, {}, cancel);
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(t);
    EXPECT_EQ(t.error().message, too_deep);
    // Holds after the privacy pass too, so not even the privacy session was asked for.
    EXPECT_EQ(backend.requests().size(), 0u);
  }
  // The deepest body allowed is sent: the packet's innermost object is the
  // 127th level (the body is the first, the packet the second).
  egress::reset_for_testing();
  // Back to a policy known and off, as SetUp leaves it, for the call that must succeed.
  egress::configure_universal_privacy(std::nullopt);
  LlmChatRequestOptions options;
  options.evidence_packet = nested_objects(126);
  auto r = call(nullptr, {}, std::move(options));
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(posts(), 1u);
}

// The privacy session's answer is held until the call has returned, and
// the call is cancelled once the session request is in: only a call that
// the cancellation ends returns (one that went on waiting would get the
// session a minute later and send its request).
TEST_F(ChatCall, CancelWhileWaitingForThePrivacySession) {
  egress::reset_for_testing();
  sign_in();
  ScriptedAnswer session;
  session.body = orvik_test::PrivacySessionSpec{}.to_body();
  backend.push_held_answer(orvik_test::kLocalSessionPath, session, [this, hold = call_returned.waiter()] {
    cancel.cancel();
    hold();
  });
  std::string log;
  auto r = call(&log);
  call_returned.come();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "CANCELED");
  // No generation post: the call ended while it was still waiting for the session.
  EXPECT_EQ(posts(), 0u);
  EXPECT_NE(log.find("[BACKEND] Request cancelled\n"), std::string::npos) << log;
}

}  // namespace
