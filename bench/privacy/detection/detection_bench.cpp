// Throughput of detect_text per core: on Korean/English chat, on Korean
// team chat with one planted value every ~420 bytes (46% of its bytes
// Hangul), and on mixed developer chat that also holds code blocks,
// configuration files, URLs and logs, under the default policy and with
// every rule on (the person-name model and one organisation rule included),
// at 1 KB, 64 KB and 1 MB; and
// where the time of one call goes, each detector step alone on 64 KB of the
// mixed chat. The growth from 1 MB to 2 MB is in detection_ratio_bench.
#include <benchmark/benchmark.h>

#include <string>

#include "corpus.h"
#include "privacy/detect.h"
#include "privacy/detectors/address.h"
#include "privacy/detectors/affiliation.h"
#include "privacy/detectors/contact.h"
#include "privacy/detectors/kr_ids.h"
#include "privacy/detectors/lexicon_scan.h"
#include "privacy/detectors/org_rules.h"
#include "privacy/detectors/paths.h"
#include "privacy/detectors/payment.h"
#include "privacy/detectors/person.h"
#include "privacy/detectors/person_ml/person_ml.h"
#include "privacy/detectors/secrets.h"
#include "privacy/detectors/semantic.h"

namespace {

using namespace orvik_runtime::privacy;
using detection_bench::chat_text;
using detection_bench::hangul_chat;
using detection_bench::mixed_chat;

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
  run(state, chat_text(static_cast<std::size_t>(state.range(0))), PrivacyPolicy{});
}
BENCHMARK(BM_ChatDefault)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_ChatAllRules(benchmark::State& state) {
  run(state, chat_text(static_cast<std::size_t>(state.range(0))), all_rules());
}
BENCHMARK(BM_ChatAllRules)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_HangulChatDefault(benchmark::State& state) {
  const std::string text = hangul_chat(static_cast<std::size_t>(state.range(0)));
  state.SetLabel("hangul " + std::to_string(static_cast<int>(100 * detection_bench::hangul_share(text) + 0.5)) + "%");
  run(state, text, PrivacyPolicy{});
}
BENCHMARK(BM_HangulChatDefault)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_HangulChatAllRules(benchmark::State& state) {
  run(state, hangul_chat(static_cast<std::size_t>(state.range(0))), all_rules());
}
BENCHMARK(BM_HangulChatAllRules)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_MixedChatDefault(benchmark::State& state) {
  run(state, mixed_chat(static_cast<std::size_t>(state.range(0))), PrivacyPolicy{});
}
BENCHMARK(BM_MixedChatDefault)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_MixedChatAllRules(benchmark::State& state) {
  run(state, mixed_chat(static_cast<std::size_t>(state.range(0))), all_rules());
}
BENCHMARK(BM_MixedChatAllRules)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// A detector step as the pipeline runs it: with the values that only a
// second look finds (inside rejected matches, glued to Hangul).
template <auto Detector>
void with_recovered(std::string_view text, Detections& out) {
  Detections recovered;
  Detector(text, out, &recovered);
  benchmark::DoNotOptimize(recovered);
}

// Each detector step alone, with every rule on.
using Step = void (*)(std::string_view, Detections&);
const std::pair<const char*, Step> kSteps[] = {
    {"emails", detectors::contact::detect_emails},
    {"phones", with_recovered<detectors::contact::detect_phones>},
    {"secrets", with_recovered<detectors::secrets::detect_secrets>},
    {"cards", with_recovered<detectors::payment::detect_credit_cards>},
    {"kr_rrn_frn", with_recovered<detectors::kr_ids::detect_kr_rrn_and_frn>},
    {"kr_brn", with_recovered<detectors::kr_ids::detect_kr_brn>},
    {"kr_contextual", with_recovered<detectors::kr_ids::detect_kr_contextual_ids>},
    {"paths", detectors::paths::detect_local_usernames},
    {"lexicon_scan",
     [](std::string_view text, Detections&) {
       benchmark::DoNotOptimize(detectors::lexicon_scan::scan_if_enabled(text, all_rules()));
     }},
    {"semantic",
     [](std::string_view text, Detections& out) {
       static const PrivacyPolicy policy = all_rules();
       const auto hits = detectors::lexicon_scan::scan_if_enabled(text, policy);
       detectors::semantic::detect_semantic(text, policy, hits, out);
     }},
    {"affiliation",
     [](std::string_view text, Detections& out) {
       static const PrivacyPolicy policy = all_rules();
       const auto hits = detectors::lexicon_scan::scan_if_enabled(text, policy);
       detectors::affiliation::detect_affiliation(text, policy, hits, out);
     }},
    {"address",
     [](std::string_view text, Detections& out) {
       static const PrivacyPolicy policy = all_rules();
       const auto hits = detectors::lexicon_scan::scan_if_enabled(text, policy);
       detectors::address::detect_addresses(text, policy, hits, out);
     }},
    {"person_rules",
     [](std::string_view text, Detections& out) {
       static const PrivacyPolicy policy = all_rules();
       detectors::person::detect_persons(text, policy, out);
     }},
    {"person_ml",
     [](std::string_view text, Detections& out) {
       detectors::person_ml::detect_with_model(text, detectors::person_ml::model(), out);
     }},
    {"org_rule",
     [](std::string_view text, Detections& out) {
       static const PrivacyPolicy policy = all_rules();
       (void)detectors::org_rules::detect_org_rules(text, policy, out);
     }},
};

void BM_MixedChatStep(benchmark::State& state) {
  const auto& [name, step] = kSteps[state.range(0)];
  const std::string text = mixed_chat(64 << 10);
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
BENCHMARK(BM_MixedChatStep)->DenseRange(0, std::size(kSteps) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
