// The document skills' validators read a package as it streams: their peak
// memory stays flat, and their time grows in proportion, as a part holds
// more elements or attributes (a small file can hold a part of tens of
// millions of them). Each case is run on a package of x and of 2x; the 2x
// run reports its peak resident memory and time against the x run's
// (rss_ratio and time_ratio, near 1 and 2). The package is made once, by
// validate_peak.mjs; the time is the validator's alone, without starting
// Node or making the package.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "common/process.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSkills = fs::path(ORVIK_SOURCE_DIR) / "orvik-runtime/src/skills/builtin/skills";
const fs::path kHelper = fs::path(ORVIK_SOURCE_DIR) / "bench/skills/validate_peak.mjs";

struct Measure {
  double seconds = 0;
  double peak_mb = 0;
};

// The x run of each case, for the 2x run's ratios.
std::map<std::string, Measure>& first_runs() {
  static std::map<std::string, Measure> runs;
  return runs;
}

void validate(benchmark::State& state, const std::string& row, const std::string& shape) {
  static std::string failure;  // outlives the benchmark's report
  const auto count = std::to_string(state.range(0) * 1000000);
  const fs::path file = fs::temp_directory_path() / ("orvik-validator-bench-" + shape + "-" + count + "." + row);
  orvik_runtime::common::ProcessSpec make;
  make.argv = {"node", kHelper.string(), "make", kSkills.string(), row, shape, count, file.string()};
  auto made = orvik_runtime::common::run_process(make);
  if (!made || made->exit_code != 0) {
    failure = made ? made->stderr_data : made.error();
    state.SkipWithError(failure.c_str());
    return;
  }
  Measure m;
  for (auto _ : state) {
    orvik_runtime::common::ProcessSpec spec;
    spec.argv = {"node", kHelper.string(), "check", kSkills.string(), row, file.string()};
    auto r = orvik_runtime::common::run_process(spec);
    if (!r || r->exit_code != 0) {
      failure = r ? r->stdout_data + r->stderr_data : r.error();
      state.SkipWithError(failure.c_str());
      break;
    }
    double ms = 0, peak_kb = 0, errors = 0;
    std::istringstream(r->stdout_data) >> ms >> peak_kb >> errors;
    m = {ms / 1000, peak_kb / 1024};
    state.SetIterationTime(m.seconds);
    state.counters["peak_MB"] = m.peak_mb;
    state.counters["errors"] = errors;
  }
  fs::remove(file);
  const std::string key = row + "/" + shape;
  auto& runs = first_runs();
  if (auto x = runs.find(key); x != runs.end() && x->second.seconds > 0) {
    state.counters["time_ratio"] = m.seconds / x->second.seconds;
    state.counters["rss_ratio"] = m.peak_mb / x->second.peak_mb;
  } else {
    runs[key] = m;
  }
}

void BM_DocxValidator(benchmark::State& state, const char* shape) { validate(state, "docx", shape); }
void BM_PptxValidator(benchmark::State& state, const char* shape) { validate(state, "pptx", shape); }
void BM_HwpxValidator(benchmark::State& state, const char* shape) { validate(state, "hwpx", shape); }

}  // namespace

// Millions of elements, or of attributes (ten to an element).
BENCHMARK_CAPTURE(BM_DocxValidator, elements, "elements")->Arg(10)->Arg(20)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_DocxValidator, attributes, "attributes")->Arg(10)->Arg(20)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_PptxValidator, elements, "elements")->Arg(10)->Arg(20)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_PptxValidator, attributes, "attributes")->Arg(10)->Arg(20)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_HwpxValidator, elements, "elements")->Arg(10)->Arg(20)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_HwpxValidator, attributes, "attributes")->Arg(10)->Arg(20)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
