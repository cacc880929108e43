// Throughput of the secret, card, Korean identifier and home-path detectors
// on realistic chat text and on hostile inputs at 1 MiB and 2 MiB. Linear
// time shows as equal MB/s for both sizes (a time ratio near 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "privacy/detectors/kr_ids.h"
#include "privacy/detectors/paths.h"
#include "privacy/detectors/payment.h"
#include "privacy/detectors/secrets.h"

using namespace orvik_runtime::privacy;

namespace {

std::string fill(std::string_view unit, std::size_t size) {
  std::string out;
  out.reserve(size + unit.size());
  while (out.size() < size) out.append(unit);
  out.resize(size);
  // Never end inside a multi-byte character.
  while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
  if (!out.empty() && (static_cast<unsigned char>(out.back()) & 0x80)) out.pop_back();
  return out;
}

enum Input {
  kChat,
  kDigits,
  kBase64,
  kTokenPrefixes,
  kGluedDatabaseUrls,
  kKeyWords,
  kGroupedNumbers,
  kUnterminatedKeys,
  kRandomMix,
};

// Characters every pattern cares about, in random order: keeps the
// automata visiting new states.
std::string random_mix(std::size_t size) {
  static constexpr std::string_view kPieces[] = {
      "a", "Z", "k", "s", "0", "7", "9", "-", "_", " ", "=", ":", "?", "&", ".", "/",
      "\n", "\"", "'", "가", "는", "１", "٣", "@", "eyJ", "sk-", "token", "P", "M", "\\"};
  std::string out;
  std::uint64_t state = 42;
  while (out.size() < size) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    out.append(kPieces[(state >> 33) % std::size(kPieces)]);
  }
  return out;
}

std::string make(Input input, std::size_t size) {
  switch (input) {
    case kChat:
      return fill(
          "안녕하세요, 내일 3시 회의 자료는 /Users/minji/Documents 에 있습니다. "
          "Please send the invoice to the finance team before Friday. "
          "계좌 국민은행 123-456-789012, 카드 4532 0151 1283 0366 결제 부탁드려요. "
          "The build log says token refresh failed at 10:42, retrying.\n",
          size);
    case kDigits:
      return fill("1234567890", size);
    case kBase64:
      return fill("QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo+/abcdefghijklmnopqrstuvwxyz0123456789",
                  size);
    case kTokenPrefixes:  // every candidate fails its closing word boundary
      return fill("eyJaaaaaaaaaaaa.aaaaaaaaaaaa.------------sk-proj-" "------------------------"
                  "-----AKIAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                  size);
    case kGluedDatabaseUrls:  // no word boundary before any scheme
      return fill("xredis://user:pw@host", size);
    case kKeyWords:
      return fill("password token secret api key 비밀번호 use a and ", size);
    case kGroupedNumbers:
      return fill("11 22 123456 78 900101-1234567 123-45-67891 ", size);
    case kUnterminatedKeys:
      return fill("-----BEGIN RSA PRIVATE KEY-----\n", size);
    case kRandomMix:
      return random_mix(size);
  }
  return {};
}

void detect_all(std::string_view text, std::vector<DetectorResult>& results) {
  results.clear();
  detectors::secrets::detect_secrets(text, results);
  detectors::payment::detect_credit_cards(text, results);
  detectors::kr_ids::detect_kr_rrn(text, results);
  detectors::kr_ids::detect_kr_frn(text, results);
  detectors::kr_ids::detect_kr_brn(text, results);
  detectors::kr_ids::detect_kr_contextual_ids(text, results);
  detectors::paths::detect_local_usernames(text, results);
}

void run_all(benchmark::State& state) {
  const auto input = static_cast<Input>(state.range(0));
  const std::string text = make(input, static_cast<std::size_t>(state.range(1)));
  std::vector<DetectorResult> results;
  auto run = [&] { detect_all(text, results); };
  run();  // patterns are compiled on first use; keep that out of the timing
  for (auto _ : state) {
    run();
    benchmark::DoNotOptimize(results.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
  state.counters["detections"] = static_cast<double>(results.size());
}

// Time of 2 MiB over time of 1 MiB of the same input, measured side by side
// in every iteration: about 2 for linear time, about 4 for quadratic.
void linear_ratio(benchmark::State& state) {
  const auto input = static_cast<Input>(state.range(0));
  const std::string small = make(input, 1 << 20);
  const std::string large = make(input, 2 << 20);
  std::vector<DetectorResult> results;
  detect_all(small, results);
  double small_s = 0;
  double large_s = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    detect_all(small, results);
    auto t1 = std::chrono::steady_clock::now();
    detect_all(large, results);
    auto t2 = std::chrono::steady_clock::now();
    small_s += std::chrono::duration<double>(t1 - t0).count();
    large_s += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ratio"] = large_s / small_s;
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int input = kChat; input <= kRandomMix; ++input) {
    if (input == kChat) b->Args({input, 1 << 10})->Args({input, 64 << 10});
    b->Args({input, 1 << 20})->Args({input, 2 << 20});
  }
}

}  // namespace

BENCHMARK(run_all)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(linear_ratio)->DenseRange(kDigits, kRandomMix)->Unit(benchmark::kMillisecond);
