// What the look inside rejected numbers costs: the numeric detectors
// (telephone, card, Korean identifier and account numbers) on 1 MiB of
// number-only hostile text, rows of figures and chat, run with their list of
// recovered values and without it, side by side in every iteration. The
// counter `ratio` is time(with) / time(without); `with_MBps` and
// `without_MBps` are the throughputs. time(2 MB) / time(1 MB) of the whole
// pipeline on these texts is in detection_ratio_bench.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

#include "corpus.h"
#include "privacy/detectors/contact.h"
#include "privacy/detectors/kr_ids.h"
#include "privacy/detectors/payment.h"

namespace {

using namespace orvik_runtime::privacy;

// The hostile texts of corpus.h that the look inside works on, and chat.
constexpr std::string_view kShapes[] = {
    "ones",          "fours",          "figure_rows",      "year_rows",        "digit_dash",
    "digit_groups",  "numbered_phones", "glued_numbers",   "card_rows",        "card_figure_rows",
    "range_rows",    "bracket_phones", "phone_year_cards", "card_expiry_rows", "dash_rows",
    "glued_words",   "glued_codes",    "time_logs",        "unit_rows",        "label_rows"};

void numeric_detectors(std::string_view text, std::vector<DetectorResult>& out,
                       std::vector<DetectorResult>* recovered) {
  detectors::contact::detect_phones(text, out, recovered);
  detectors::payment::detect_credit_cards(text, out, recovered);
  detectors::kr_ids::detect_kr_rrn_and_frn(text, out, recovered);
  detectors::kr_ids::detect_kr_brn(text, out, recovered);
  detectors::kr_ids::detect_kr_contextual_ids(text, out, recovered);
}

// CPU time of this thread: other work on the machine does not count.
double thread_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_LookInside(benchmark::State& state, std::string (*make)(std::size_t)) {
  const std::string text = make(1 << 20);
  std::vector<DetectorResult> out, recovered;
  numeric_detectors(text, out, &recovered);  // patterns built once
  double with = 0, without = 0;
  for (auto _ : state) {
    out.clear();
    recovered.clear();
    const double t0 = thread_seconds();
    numeric_detectors(text, out, nullptr);
    const double t1 = thread_seconds();
    out.clear();
    numeric_detectors(text, out, &recovered);
    const double t2 = thread_seconds();
    without += t1 - t0;
    with += t2 - t1;
    benchmark::DoNotOptimize(out.data());
  }
  const double mb = static_cast<double>(text.size()) / 1e6 * static_cast<double>(state.iterations());
  state.counters["ratio"] = with / without;
  state.counters["with_MBps"] = mb / with;
  state.counters["without_MBps"] = mb / without;
  state.counters["recovered"] = static_cast<double>(recovered.size());
}

const bool kRegistered = [] {
  auto add = [](std::string_view name, std::string (*make)(std::size_t)) {
    benchmark::RegisterBenchmark((std::string("BM_LookInside/") + std::string(name)).c_str(), BM_LookInside, make)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  };
  for (std::string_view name : kShapes)
    for (const auto& hostile : detection_bench::hostile_texts())
      if (hostile.name == name) add(name, hostile.make);
  add("mixed_chat", detection_bench::mixed_chat);
  return true;
}();

}  // namespace
