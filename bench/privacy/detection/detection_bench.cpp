// Throughput of detect_text on mixed Korean/English chat text (default
// policy and every rule on, the person-name model included), and the growth from 1 MB to 2 MB of hostile
// text (long digit runs, base64, crafted e-mail-like runs), which must stay
// linear: the "ratio" counter is time(2 MB) / time(1 MB).
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

#include "privacy/detect.h"
#include "privacy/detectors/contact.h"
#include "privacy/detectors/kr_ids.h"
#include "privacy/detectors/paths.h"
#include "privacy/detectors/person_ml/person_ml.h"
#include "privacy/detectors/payment.h"
#include "privacy/detectors/secrets.h"

namespace {

using namespace orvik_runtime::privacy;

std::string chat_text(std::size_t bytes) {
  static const char* lines[] = {
      "[10:02] 민수: 내일 회의 자료 보냈어요. 확인 부탁드립니다.\n",
      "[10:03] Jane: Thanks! I'll review the deck before lunch and ping you.\n",
      "[10:04] 민수: 연락처는 010-2345-6789 이고 메일은 minsu.kim@example.co.kr 로 주세요.\n",
      "[10:05] Jane: Sure, my number is +82 10 9876 5432, office (02) 555-0199.\n",
      "[10:06] 지영: 서울특별시 강남구 테헤란로 123, 5층 회의실에서 봬요~\n",
      "[10:07] Jane: The build 20240115 failed again, ticket 88213 has the log.\n",
      "[10:08] 민수: 주문번호 2024-0012-7781 건은 처리 완료됐습니다 👍\n",
      "[10:09] 지영: ＡＢＣ 프로젝트 일정은 ３월 ２일로 확정!\n",
      "[10:10] Jane: See /home/jane/projects/report.md and https://example.org/a?b=c\n",
      "[10:11] 민수: 오늘 점심은 김치찌개 어때요? 12시 30분에 로비에서 만나요.\n",
  };
  std::string out;
  std::mt19937 rng(42);
  while (out.size() < bytes) out += lines[rng() % std::size(lines)];
  // Cut on a character boundary.
  std::size_t cut = bytes;
  while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
  out.resize(cut);
  return out;
}

PrivacyPolicy all_rules() {
  PrivacyPolicy p;
  for (auto id : builtin_rule_ids()) p.enabled_rules.emplace(id);
  p.enabled_rules.emplace("org.emp");
  p.org_rules.push_back(OrgRule{"org.emp", R"(\bEMP-\d{6}\b)", 800, 32, false});
  return p;
}

void run(benchmark::State& state, const std::string& text, const PrivacyPolicy& policy) {
  // Patterns are compiled on first use, once per process: one call before
  // timing keeps that out of the figures (it would dominate the 1 KB case).
  if (auto warm = detect_text(text, policy); !warm) {
    state.SkipWithError(warm.error().text().c_str());
    return;
  }
  for (auto _ : state) {
    auto r = detect_text(text, policy);
    if (!r) state.SkipWithError(r.error().text().c_str());
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}

void BM_ChatDefault(benchmark::State& state) {
  const std::string text = chat_text(static_cast<std::size_t>(state.range(0)));
  run(state, text, PrivacyPolicy{});
}
BENCHMARK(BM_ChatDefault)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_ChatAllRules(benchmark::State& state) {
  const std::string text = chat_text(static_cast<std::size_t>(state.range(0)));
  run(state, text, all_rules());
}
BENCHMARK(BM_ChatAllRules)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// Where the time of one call goes: each detector step of the pipeline alone
// on 64 KB of chat.
using Step = void (*)(std::string_view, Detections&);
const std::pair<const char*, Step> kSteps[] = {
    {"emails", detectors::contact::detect_emails},
    {"phones", detectors::contact::detect_phones},
    {"secrets", detectors::secrets::detect_secrets},
    {"cards", detectors::payment::detect_credit_cards},
    {"kr_rrn_frn", detectors::kr_ids::detect_kr_rrn_and_frn},
    {"kr_brn", detectors::kr_ids::detect_kr_brn},
    {"kr_contextual", detectors::kr_ids::detect_kr_contextual_ids},
    {"paths", detectors::paths::detect_local_usernames},
    // The name model runs under "every rule on" only; here without the policy check.
    {"person_ml",
     [](std::string_view text, Detections& out) {
       detectors::person_ml::detect_with_model(text, detectors::person_ml::model(), out);
     }},
};

void BM_ChatStep(benchmark::State& state) {
  const auto& [name, step] = kSteps[state.range(0)];
  const std::string text = chat_text(64 << 10);
  Detections found;
  step(text, found);
  for (auto _ : state) {
    found.clear();
    step(text, found);
    benchmark::DoNotOptimize(found);
  }
  state.SetLabel(name);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ChatStep)->DenseRange(0, std::size(kSteps) - 1)->Unit(benchmark::kMicrosecond);

std::string hostile(int kind, std::size_t bytes) {
  std::string out;
  out.reserve(bytes);
  std::mt19937 rng(7);
  static const char b64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  while (out.size() < bytes) {
    switch (kind) {
      case 0: out += static_cast<char>('0' + rng() % 10); break;  // one long digit run
      case 1: out += b64[rng() % 64]; break;                         // base64
      case 2: out += "a."; break;                                     // a.a.a…
      case 3: out += "1-"; break;                                     // 1-1-1…
      case 4:  // digit groups longer than a telephone match, space-separated
        for (int i = 0; i < 30; ++i) out += static_cast<char>('0' + rng() % 10);
        out += ' ';
        break;
    }
  }
  out.resize(bytes);
  if (kind == 2) out += "@aaa";
  return out;
}

const char* kHostileNames[] = {"digits", "base64", "dotted_at", "digit_dash", "digit_groups"};

// Adversarial text: MB/s of the 2 MB run, and the time ratio 2 MB / 1 MB.
void BM_Hostile(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const bool every_rule = state.range(1) != 0;
  const PrivacyPolicy policy = every_rule ? all_rules() : PrivacyPolicy{};
  const std::string one = hostile(kind, 1 << 20), two = hostile(kind, 2 << 20);
  (void)detect_text(chat_text(1 << 10), policy);  // one-time pattern construction
  double t1 = 0, t2 = 0;
  for (auto _ : state) {
    auto a = std::chrono::steady_clock::now();
    auto r1 = detect_text(one, policy);
    auto b = std::chrono::steady_clock::now();
    auto r2 = detect_text(two, policy);
    auto c = std::chrono::steady_clock::now();
    if (!r1 || !r2) state.SkipWithError("detection failed");
    t1 += std::chrono::duration<double>(b - a).count();
    t2 += std::chrono::duration<double>(c - b).count();
  }
  state.SetLabel(std::string(kHostileNames[kind]) + (every_rule ? "/all_rules" : "/default"));
  state.counters["MB_per_s_2MB"] = 2.0 * state.iterations() / t2;
  state.counters["ratio"] = t2 / t1;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (3 << 20));
}
BENCHMARK(BM_Hostile)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
