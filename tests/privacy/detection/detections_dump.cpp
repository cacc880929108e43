// Prints what detect_text finds in generated texts, one line of output per
// text: the generated lines of the look inside's properties (item lines,
// values in context, clean figures) and slices of the benchmarks' hostile
// texts. Two builds of the detectors are compared by comparing their
// outputs (tools/look_inside_differential.sh): a change of structure that
// changes no result prints the same.
//
// Usage: detections_dump [texts per generator, default 20000]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../../../bench/privacy/detection/corpus.h"
#include "item_lines.h"
#include "number_contexts.h"
#include "planted_values.h"
#include "privacy/detect.h"

namespace {

using namespace orvik_runtime::privacy;

void dump(const char* source, std::size_t index, const std::string& text) {
  const auto found = detect_text(text, planted_values::kDefault);
  std::printf("%s %zu:", source, index);
  if (!found) {
    std::printf(" error\n");
    return;
  }
  for (const auto& d : *found) std::printf(" %s@%llu-%llu", d.rule.id.c_str(), static_cast<unsigned long long>(d.start),
                                           static_cast<unsigned long long>(d.end));
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20000;
  item_lines::ItemLines lines(5757);
  for (std::size_t i = 0; i < count; ++i) dump("items", i, lines.line().text);
  number_contexts::ContextGenerator contexts(4848);
  for (std::size_t i = 0; i < count; ++i) dump("contexts", i, contexts.context().text);
  number_contexts::CleanFigures figures(20261214);
  for (std::size_t i = 0; i < count / 4; ++i) dump("figures", i, figures.text().text);
  // Each hostile text, in slices of a few hundred bytes at several offsets.
  std::size_t index = 0;
  for (const auto& hostile : detection_bench::hostile_texts()) {
    const std::string text = hostile.make(1 << 16);
    for (std::size_t at = 0, size = 200; at + size < text.size(); at += 997, size = 200 + at % 400) {
      std::string slice = text.substr(at, size);
      while (!slice.empty() && (static_cast<unsigned char>(slice.front()) & 0xC0) == 0x80) slice.erase(0, 1);
      detection_bench::cut_to(slice, slice.size() - 4);
      dump(hostile.name, index++, slice);
    }
  }
  return 0;
}
