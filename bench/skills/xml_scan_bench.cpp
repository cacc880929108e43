// The XML readers of the docx and pptx validators and of the hwpx library
// take time in proportion to their input, hostile input included (deep
// nesting, one tag with very many attributes): compare
// each reader's time at 2 MB with its time at 1 MB. Node runs each read; the
// reported time is the read alone, without starting Node or loading the
// module.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/process.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSkills = fs::path(ORVIK_SOURCE_DIR) / "orvik-runtime/src/skills/builtin/skills";
const fs::path kHelper = fs::path(ORVIK_SOURCE_DIR) / "bench/skills/xml_scan.mjs";

void read_part(benchmark::State& state, const std::string& module, const std::string& name, const std::string& shape) {
  const std::string bytes = std::to_string(state.range(0) * 1024 * 1024);
  static std::string failure;  // outlives the benchmark's report
  for (auto _ : state) {
    orvik_runtime::common::ProcessSpec spec;
    spec.argv = {"node", kHelper.string(), (kSkills / module).string(), name, shape, bytes};
    auto r = orvik_runtime::common::run_process(spec);
    if (!r || r->exit_code != 0) {
      failure = r ? r->stderr_data : r.error();
      state.SkipWithError(failure.c_str());
      return;
    }
    state.SetIterationTime(std::stod(r->stdout_data) / 1000);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0) * 1024 * 1024);
}

// The reader of the docx and pptx validators, which both engines carry.
void BM_OfficeValidatorScan(benchmark::State& state, const char* shape) {
  read_part(state, "docx/scripts/docx-engine.mjs", "PackageReader.scanXml", shape);
}
void BM_HwpxParse(benchmark::State& state, const char* shape) { read_part(state, "hwpx/scripts/hwpx-lib.mjs", "parseXml", shape); }

}  // namespace

BENCHMARK_CAPTURE(BM_OfficeValidatorScan, declarations, "declarations")->Arg(1)->Arg(2)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_OfficeValidatorScan, paragraphs, "paragraphs")->Arg(1)->Arg(2)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_HwpxParse, declarations, "declarations")->Arg(1)->Arg(2)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_HwpxParse, paragraphs, "paragraphs")->Arg(1)->Arg(2)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_OfficeValidatorScan, nesting, "nesting")->Arg(1)->Arg(2)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_OfficeValidatorScan, attributes, "attributes")->Arg(1)->Arg(2)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_HwpxParse, nesting, "nesting")->Arg(1)->Arg(2)->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_HwpxParse, attributes, "attributes")->Arg(1)->Arg(2)->UseManualTime()->Iterations(3);
