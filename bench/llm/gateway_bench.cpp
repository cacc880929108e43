// Costs of the per-call work of the gateway client that grows with the
// conversation: turning stored items into chat messages, and writing the
// request body in both forms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "llm/chat_format.h"
#include "llm/generation_request.h"

namespace {

using orvik_runtime::llm::Json;

// A conversation of `turns` model turns, each with two tool calls and their
// outputs, some of them sharing call ids.
std::vector<Json> conversation(int turns) {
  std::vector<Json> items;
  for (int t = 0; t < turns; ++t) {
    items.push_back(Json{{"type", "message"}, {"role", "user"}, {"content", "question " + std::to_string(t)}});
    items.push_back(Json{{"type", "reasoning"}, {"block", {{"text", "thinking"}, {"protocolFamily", "p"}}}});
    for (int c = 0; c < 2; ++c) {
      std::string id = "call-" + std::to_string(t % 50) + "-" + std::to_string(c);
      items.push_back(Json{{"type", "function_call"}, {"call_id", id}, {"name", "tool_" + std::to_string(c)},
                           {"arguments", R"({"q":"x"})"}});
    }
    items.push_back(Json{{"type", "message"}, {"role", "assistant"}, {"content", "let me look"}});
    for (int c = 0; c < 2; ++c) {
      std::string id = "call-" + std::to_string(t % 50) + "-" + std::to_string(c);
      items.push_back(Json{{"type", "function_call_output"}, {"call_id", id}, {"output", std::string(200, 'o')}});
    }
  }
  return items;
}

void BM_ChatMessagesFromItems(benchmark::State& state) {
  auto items = conversation(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(orvik_runtime::llm::chat_format::chat_messages_from_input_items(items));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_ChatMessagesFromItems)->Arg(10)->Arg(100)->Arg(1000);

orvik_runtime::llm::UniversalGenerationRequest request(int turns) {
  orvik_runtime::llm::UniversalGenerationRequest r;
  r.model = "m";
  r.messages = orvik_runtime::llm::chat_format::chat_messages_from_input_items(conversation(turns));
  r.parameters = Json{{"reasoning_effort", "high"}};
  r.chat_session_id = "s";
  return r;
}

void BM_SerializeCompact(benchmark::State& state) {
  auto r = request(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    auto body = serialize(r);
    bytes = body.size();
    benchmark::DoNotOptimize(body);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_SerializeCompact)->Arg(10)->Arg(1000);

void BM_ToValue(benchmark::State& state) {
  auto r = request(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(to_value(r));
}
BENCHMARK(BM_ToValue)->Arg(10)->Arg(1000);

}  // namespace
