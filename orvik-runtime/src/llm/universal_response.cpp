/*
 * Reads gateway answer bodies into the response structs with the shared strict record reader. Each
 * record has a reader that names its required and optional keys and their targets. Nested records
 * are plugged in through a small adapter that stores a parsed value into an optional. A failure at
 * any level is passed up unchanged as the result's error.
 */
#include "llm/universal_response.h"

#include <functional>
#include <utility>

namespace orvik_runtime::llm {

namespace jr = common::json_reader;

namespace {

// A handler that reads a nested record with `reader` into an optional.
template <class T>
jr::Handler into_record(std::optional<T>& out, jr::Read<T> (*reader)(const jr::Value&)) {
  // The handler captures `out` by reference, so the target must stay alive until read() finishes;
  // each use here passes a local or a member of the record being built.
  return [&out, reader](const jr::Value& v) -> jr::Read<void> {
    auto r = reader(v);
    if (!r) return std::unexpected(r.error());
    // Assigned only on success, so a failed nested read leaves `out` empty and hands the error
    // back to the outer reader.
    out = std::move(*r);
    return {};
  };
}

jr::Read<UniversalGenerationOutput> read_output(const jr::Value& value) {
  UniversalGenerationOutput out;
  auto ok = jr::RecordReader(value, "struct UniversalGenerationOutput")
                .required("message", jr::into(out.message))
                .required("text", jr::into(out.text))
                .read();
  if (!ok) return std::unexpected(ok.error());
  return out;
}

jr::Read<UniversalApiError> read_api_error(const jr::Value& value) {
  UniversalApiError err;
  auto ok = jr::RecordReader(value, "struct UniversalApiError")
                .required("code", jr::into(err.code))
                .required("message", jr::into(err.message))
                .optional("details", jr::into(err.details))
                .read();
  if (!ok) return std::unexpected(ok.error());
  return err;
}

}  // namespace

// Only text and protocolFamily are required; the four provider-specific fields each stay empty
// when their keys are missing.
jr::Read<ReasoningBlock> read_reasoning_block(const jr::Value& value) {
  ReasoningBlock b;
  auto ok = jr::RecordReader(value, "struct ReasoningBlock")
                .required("text", jr::into(b.text))
                .required("protocolFamily", jr::into(b.protocol_family))
                .optional("signature", jr::into(b.signature))
                .optional("redactedData", jr::into(b.redacted_data))
                .optional("encryptedContent", jr::into(b.encrypted_content))
                .optional("itemId", jr::into(b.item_id))
                .read();
  if (!ok) return std::unexpected(ok.error());
  return b;
}

// Every count is optional, and each camelCase key also accepts the snake_case alias that follows
// it; an empty object gives a usage with all three counts empty.
jr::Read<UniversalUsage> read_usage(const jr::Value& value) {
  UniversalUsage u;
  auto ok = jr::RecordReader(value, "struct UniversalUsage")
                .optional("inputTokens", jr::into(u.input_tokens))
                .alias("input_tokens")
                .optional("outputTokens", jr::into(u.output_tokens))
                .alias("output_tokens")
                .optional("totalTokens", jr::into(u.total_tokens))
                .alias("total_tokens")
                .read();
  if (!ok) return std::unexpected(ok.error());
  return u;
}

// arguments stays raw text for the caller to parse; thoughtSignature is also accepted as
// thought_signature.
jr::Read<UniversalToolCall> read_tool_call(const jr::Value& value) {
  UniversalToolCall c;
  auto ok = jr::RecordReader(value, "struct UniversalToolCall")
                .required("id", jr::into(c.id))
                .required("name", jr::into(c.name))
                .required("arguments", jr::into(c.arguments))
                .optional("thoughtSignature", jr::into(c.thought_signature))
                .alias("thought_signature")
                .read();
  if (!ok) return std::unexpected(ok.error());
  return c;
}

// The output is read into a local optional because the reader fills its targets through handlers.
// Because output is required, it is set whenever read() succeeds.
jr::Read<UniversalGenerationResponse> parse_generation_response(std::string_view body) {
  auto doc = jr::Document::parse(body);
  if (!doc) return std::unexpected(doc.error());
  UniversalGenerationResponse r;
  std::optional<UniversalGenerationOutput> output;
  auto ok = jr::RecordReader(doc->root(), "struct UniversalGenerationResponse")
                .required("id", jr::into(r.id))
                .required("model", jr::into(r.model))
                .required("provider", jr::into(r.provider))
                .required("output", into_record(output, &read_output))
                .optional("toolCalls",
                          [&r](const jr::Value& v) -> jr::Read<void> {
                            // toolCalls must be a list. The first bad item fails the whole
                            // response, and r.tool_calls stays unset.
                            auto items = v.as_list();
                            if (!items) return std::unexpected(items.error());
                            std::vector<UniversalToolCall> calls;
                            calls.reserve(items->size());
                            for (const auto& item : *items) {
                              auto call = read_tool_call(item);
                              if (!call) return std::unexpected(call.error());
                              calls.push_back(std::move(*call));
                            }
                            // An empty array still sets tool_calls to an empty vector, which keeps
                            // it apart from an absent key.
                            r.tool_calls = std::move(calls);
                            return {};
                          })
                .alias("tool_calls")
                .optional("reasoningSummary", jr::into(r.reasoning_summary))
                .alias("reasoning_summary")
                .optional("reasoningBlock", into_record(r.reasoning_block, &read_reasoning_block))
                .alias("reasoning_block")
                .optional("usage", into_record(r.usage, &read_usage))
                .optional("diagnostics", jr::into(r.diagnostics))
                .optional("model_turn", into_record(r.model_turn, &orvik_agent_core::read_model_turn))
                .alias("modelTurn")
                .read();
  if (!ok) return std::unexpected(ok.error());
  // Reached only after read() succeeded, when the required output handler has filled `output`.
  r.output = std::move(*output);
  return r;
}

// The error record sits under one required "error" key; a body without that key fails even when it
// is otherwise well-formed JSON.
jr::Read<UniversalErrorResponse> parse_error_response(std::string_view body) {
  auto doc = jr::Document::parse(body);
  if (!doc) return std::unexpected(doc.error());
  std::optional<UniversalApiError> err;
  auto ok = jr::RecordReader(doc->root(), "struct UniversalErrorResponse")
                .required("error", into_record(err, &read_api_error))
                .read();
  if (!ok) return std::unexpected(ok.error());
  return UniversalErrorResponse{std::move(*err)};
}

}  // namespace orvik_runtime::llm
