// Filtering whole generation request bodies under the default policy, split
// into the filter passes and the unfiltered-content guard, and restoring
// placeholders in a model's answer.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <random>
#include <string>

#include "privacy/restore.h"
#include "privacy/universal_generation/config.h"
#include "privacy/universal_generation/filter.h"
#include "privacy/universal_generation/unfiltered_guard.h"

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::universal_generation;
using nlohmann::json;

namespace {

// Mixed Korean and English chat text with roughly one personal value per
// 400 bytes (e-mail addresses and telephone numbers).
std::string chat_text(std::mt19937& rng, size_t bytes) {
  // The sentence is picked with rng() % 6, so this array and that divisor must change together.
  // The Korean sentences are multi-byte UTF-8, so `bytes` counts bytes, not characters.
  static const char* kSentences[] = {
      "회의록을 정리해서 공유드립니다. 다음 주까지 검토 부탁드려요. ",
      "Please review the attached plan and let me know about the schedule. ",
      "배포 일정은 금요일 오후로 확정되었습니다. 관련 문서를 확인해 주세요. ",
      "The build failed on the integration branch; logs are in the usual place. ",
      "고객 요청 사항을 반영하여 견적서를 수정했습니다. ",
      "We should split the migration into two steps to keep the downtime short. ",
  };
  std::string text;
  int n = 0;
  // The loop stops at the first append that reaches `bytes`, so the text can run past it by up to
  // one sentence plus one personal value.
  while (text.size() < bytes) {
    text += kSentences[rng() % 6];
    // Every third sentence is followed by one personal value. The low bit of the next draw chooses
    // between an e-mail address and a telephone number.
    if (++n % 3 == 0) {
      if (rng() % 2 == 0) {
        text += "연락처: user" + std::to_string(rng() % 10000) + "@example.com ";
      } else {
        // Each group is 1000 + rng() % 9000, so it always has four digits, from 1000 to 9999.
        text += "전화 010-" + std::to_string(1000 + rng() % 9000) + "-" + std::to_string(1000 + rng() % 9000) + " ";
      }
    }
  }
  return text;
}

json make_body(size_t bytes) {
  // The fixed seed 42 gives the same body for the same size in every benchmark and every run, so
  // timings are comparable.
  std::mt19937 rng(42);
  json messages = json::array();
  messages.push_back({{"role", "system"}, {"content", chat_text(rng, 1500)}});
  // The system message is counted as the 1500 bytes asked for, even though chat_text may return a
  // little more.
  size_t total = 1500;
  int turn = 0;
  while (total < bytes) {
    // Each turn asks for at most 4000 bytes, or for what is left plus one. For example, with bytes
    // 10240 and total 8000, n is 2241.
    const size_t n = std::min<size_t>(4000, bytes - total + 1);
    // Every fourth turn (3, 7, 11, …) is an assistant tool call. Its arguments are a dumped JSON
    // object of about 200 bytes of chat text, so personal values also sit inside a serialized
    // string. In this branch n goes unused.
    if (turn % 4 == 3) {
      const std::string args = json({{"q", chat_text(rng, 200)}}).dump();
      total += args.size();
      messages.push_back({{"role", "assistant"},
                          {"tool_calls", json::array({{{"id", "call_" + std::to_string(turn)},
                                                       {"function", {{"name", "search"},
                                                                     {"arguments", args}}}}})}});
    } else {
      std::string text = chat_text(rng, n);
      total += text.size();
      // The other turns alternate by parity: odd turns are assistant and even turns are user.
      messages.push_back({{"role", turn % 2 ? "assistant" : "user"}, {"content", std::move(text)}});
    }
    ++turn;
  }
  // The model, request id and agent context (600 more bytes of chat text) come on top of the
  // messages, so the whole body is somewhat larger than `bytes`.
  return {{"model", "gpt-4o-mini"},
          {"requestId", "0f8fad5b-d9cb-469f-a165-70867728950e"},
          {"messages", messages},
          {"agentContext", {{"agentsMd", chat_text(rng, 600)}, {"workspaceRoot", "/Users/dev/project"}}}};
}

// Only the secret, the organization id and the policy version are set. Every other field keeps its
// default.
UniversalPrivacyConfig bench_config() {
  UniversalPrivacyConfig c;
  c.secret = "bench-secret";
  c.organization_id = "org";
  c.policy.version = "default";
  return c;
}

void BM_PrepareBody(benchmark::State& state) {
  const json body = make_body(static_cast<size_t>(state.range(0)));
  const auto config = bench_config();
  // The dumped size is measured once, outside the timed loop, and drives the bytes-per-second
  // figure.
  const size_t size = body.dump().size();
  for (auto _ : state) {
    // A new nonce in each iteration gives every iteration the same starting state.
    PrivacyRequestNonce nonce;
    auto r = prepare_universal_privacy_request(body, config.policy, nonce, config, "/api/ai/generation", "tok");
    if (!r) state.SkipWithError(r.error().message.c_str());
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  state.counters["body_bytes"] = static_cast<double>(size);
}

void BM_FilterPassesOnly(benchmark::State& state) {
  // The pipeline over every filtered text, without guard, writing or signing.
  const json body = make_body(static_cast<size_t>(state.range(0)));
  const auto config = bench_config();
  // These are the texts the filter would see: string contents, the first tool call's arguments
  // (make_body writes exactly one per call message), and agentsMd.
  std::vector<std::string> texts;
  for (const auto& m : body["messages"]) {
    if (m.contains("content") && m["content"].is_string()) texts.push_back(m["content"]);
    if (m.contains("tool_calls")) texts.push_back(m["tool_calls"][0]["function"]["arguments"]);
  }
  texts.push_back(body["agentContext"]["agentsMd"]);
  for (auto _ : state) {
    PrivacyRequestNonce nonce;
    for (const auto& t : texts) {
      auto r = filter_text_block(t, config.policy, nonce);
      benchmark::DoNotOptimize(r);
    }
  }
  // Throughput is counted over the whole dumped body, not just the texts, so it compares directly
  // with BM_PrepareBody.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.dump().size()));
}

void BM_GuardOnly(benchmark::State& state) {
  const json body = make_body(static_cast<size_t>(state.range(0)));
  const auto config = bench_config();
  PrivacyRequestNonce nonce;
  // Filtering runs once, before timing starts, so the loop measures the guard alone on an already
  // filtered body.
  auto filtered = filter_universal_payload(body, config.policy, nonce);
  if (!filtered) {
    state.SkipWithError(filtered.error().message.c_str());
    return;
  }
  for (auto _ : state) {
    auto r = inspect_unfiltered_string(filtered->body, config.policy, "$");
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.dump().size()));
}

void BM_Restore(benchmark::State& state) {
  // Each entry gets a distinct placeholder from successive next_nonce calls.
  const auto entries = static_cast<size_t>(state.range(0));
  RestoreMap map;
  std::vector<std::string> placeholders;
  PrivacyRequestNonce nonce;
  for (size_t i = 0; i < entries; ++i) {
    std::string p = "[ORVIK_EMAIL_" + nonce.next_nonce() + "]";
    map[p] = "user" + std::to_string(i) + "@example.com";
    placeholders.push_back(p);
  }
  std::mt19937 rng(7);
  std::string answer;
  // Sentences are added until the answer reaches 10 KiB. Each one quotes a placeholder drawn with
  // the fixed seed 7.
  while (answer.size() < 10 * 1024) {
    answer += "Here is the summary you asked for, with the contact ";
    answer += placeholders[rng() % placeholders.size()];
    answer += " mentioned again. ";
  }
  for (auto _ : state) {
    auto r = restore_display_text(answer, map);
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * answer.size()));
}

// A model's answer of about `bytes` bytes that quotes placeholders of a map
// with `entries` entries, one every 35 bytes or so: the shape of an answer
// to a long goal with many detected values.
void BM_RestoreManyEntries(benchmark::State& state) {
  const auto entries = static_cast<size_t>(state.range(0));
  const auto bytes = static_cast<size_t>(state.range(1));
  RestoreMap map;
  std::vector<std::string> placeholders;
  PrivacyRequestNonce nonce;
  for (size_t i = 0; i < entries; ++i) {
    std::string p = "[ORVIK_EMAIL_" + nonce.next_nonce() + "]";
    map[p] = "user" + std::to_string(i) + "@example.com";
    placeholders.push_back(std::move(p));
  }
  std::string answer;
  size_t next = 0;
  while (answer.size() < bytes) {
    // Placeholders are quoted round-robin, so every entry is quoted before any entry repeats.
    answer += placeholders[next++ % placeholders.size()];
    answer += " and ";
  }
  for (auto _ : state) {
    auto r = restore_display_text(answer, map);
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * answer.size()));
  state.counters["answer_bytes"] = static_cast<double>(answer.size());
}

// A list of `bytes` bytes of phone-number placeholders separated by commas,
// each value less than half its placeholder: restoring shrinks the answer
// to under half its size, and the time must stay linear in it.
void BM_RestoreShrinkingList(benchmark::State& state) {
  const auto bytes = static_cast<size_t>(state.range(0));
  RestoreMap map;
  PrivacyRequestNonce nonce;
  std::string answer;
  // Each placeholder is quoted exactly once, so the map grows with the answer.
  for (size_t i = 0; answer.size() < bytes; ++i) {
    std::string p = "[ORVIK_PHONE_" + nonce.next_nonce() + "]";
    // The value is "010" followed by eight digits starting at 20000000. For example, i = 5 gives
    // "01020000005", eleven bytes.
    map[p] = "010" + std::to_string(20000000 + i);
    answer += p + ",";
  }
  for (auto _ : state) {
    auto r = restore_display_text(answer, map);
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * answer.size()));
}

// The guard over a body whose evidence packet nests `levels` objects deep,
// each level with a few plain members beside the next level (a body may
// nest 127 levels; deeper ones are refused before the walk).
void BM_GuardNested(benchmark::State& state) {
  const auto levels = static_cast<int>(state.range(0));
  json packet = json::object();
  // `level` steps into the newly made "next" each time. The innermost "next" stays an empty
  // object, so the chain holds levels + 1 objects.
  json* level = &packet;
  for (int i = 0; i < levels; ++i) {
    (*level)["note"] = "plain words without anything personal";
    (*level)["count"] = i;
    (*level)["flag"] = true;
    level = &(*level)["next"];
    *level = json::object();
  }
  // Messages are empty, so the guard's time comes from the nested packet.
  json body = {{"model", "m"}, {"messages", json::array()}, {"evidence_packet", packet}};
  const auto config = bench_config();
  for (auto _ : state) {
    auto r = inspect_unfiltered_string(body, config.policy, "$");
    if (!r) state.SkipWithError(r.error().message.c_str());
    benchmark::DoNotOptimize(r);
  }
}

}  // namespace

// The sizes are 10 KiB, 200 KiB and 2 MiB.
BENCHMARK(BM_PrepareBody)->Arg(10 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterPassesOnly)->Arg(10 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuardOnly)->Arg(10 << 10)->Arg(200 << 10)->Arg(2 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Restore)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
// Each pair gives the entry count, then the answer size in bytes.
BENCHMARK(BM_RestoreManyEntries)
    ->Args({20000, 700 << 10})
    ->Args({40000, 1400 << 10})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestoreShrinkingList)->Arg(1 << 20)->Arg(2 << 20)->Unit(benchmark::kMillisecond);
// Both depths are below the 127 levels a body may nest.
BENCHMARK(BM_GuardNested)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
