// The chat call: the one place where a generation request leaves the worker.
//
// It converts the conversation, builds one request body, and posts it to the
// gateway through the privacy egress in at most three attempts: transport
// time-outs and connection failures, statuses 424/429/500/502/503/504, one
// upstream-invalid answer and one stale privacy session are retried, and
// after a 401 the request goes out once more with another access token (one
// stored meanwhile by another program, else a refreshed one). The
// cancellation token is honoured while waiting for a privacy session, while
// sending until the answer's head arrives, and during retry waits; an
// answer's body is then read to its end.
// Diagnostics go to standard error as "[BACKEND] ..." lines. An answer
// that a size limit kept from being restored whole is still the call's
// answer, with the placeholders left in it; the call says so in a
// "[privacy] ..." line and in `LlmChatResponse::restore_stop`.
//
// Limits: an answer is read up to `kMaxAnswerBytes` after decompression (a
// larger one fails with the HTTP client's text naming the limit); the body
// of an error answer is quoted in "LLM_ERROR: ..." up to
// `kMaxQuotedErrorBytes`, then marked as cut; a request whose generic values
// nest deeper than a request body may is refused before anything is sent.
#pragma once

#include <chrono>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "agent_core/model_turn.h"
#include "common/cancel.h"
#include "common/http.h"
#include "common/result.h"
#include "llm/chat_config.h"
#include "llm/generation_request.h"
#include "llm/universal_response.h"
#include "privacy/restore.h"

namespace orvik_runtime::llm {

inline constexpr unsigned kMaxAttempts = 3;
inline constexpr unsigned kClientTimeoutSeconds = 300;
inline constexpr size_t kMaxAnswerBytes = 32u << 20;
inline constexpr size_t kMaxQuotedErrorBytes = 4096;

struct LlmToolCall {
  std::string id;
  std::string name;
  std::string arguments;  // as the gateway sent it; placeholders not restored
  std::optional<std::string> thought_signature;

  bool operator==(const LlmToolCall&) const = default;
};

struct LlmChatResponse {
  std::string text;  // the answer with placeholders restored; not trimmed
  std::vector<Json> output_items;  // lead reasoning, function calls, assistant message
  std::vector<LlmToolCall> tool_calls;
  std::map<std::string, std::string> restore_map;
  // Set when a size limit held the restore of `text` back: `text` keeps the
  // placeholders it did not get to.
  std::optional<privacy::RestoreStop> restore_stop;
  std::optional<std::string> reasoning_summary;
  std::optional<ReasoningBlock> reasoning_block;
  std::optional<UniversalUsage> usage;
  std::optional<Json> diagnostics;
  std::optional<orvik_agent_core::ModelTurn> model_turn;
};

struct LlmChatError {
  std::string message;  // "CANCELED" alone marks a cancelled call
  std::optional<Json> details;

  static LlmChatError from_message(std::string text) { return {std::move(text), std::nullopt}; }
};

std::expected<LlmChatResponse, LlmChatError> chat_completions_detailed(const LlmChatConfig& config,
                                                                       const std::vector<Json>& input_items,
                                                                       const std::vector<Json>& tools,
                                                                       LlmChatRequestOptions options,
                                                                       const common::CancellationToken& cancel);

// The same, with the failure reduced to its message.
common::Result<LlmChatResponse> chat_completions(const LlmChatConfig& config, const std::vector<Json>& input_items,
                                                 const std::vector<Json>& tools, LlmChatRequestOptions options,
                                                 const common::CancellationToken& cancel);

// The total time-out of a chat call's HTTP client: 300 seconds unless a
// test set another. Not for production code.
std::chrono::milliseconds client_timeout();
void set_client_timeout_for_testing(std::optional<std::chrono::milliseconds> timeout);

// Waits `delay` unless the token fires first ("CANCELED").
std::expected<void, LlmChatError> sleep_or_cancel(std::chrono::milliseconds delay,
                                                  const common::CancellationToken& cancel);

// "text (kind=timeout,connect)" with the kinds that hold; the text alone
// when neither does.
std::string format_request_error(const common::http::Error& error);
bool is_transient_request_error(const common::http::Error& error);

// The request body a call sends (built once per call).
UniversalGenerationRequest build_generation_request(const LlmChatConfig& config, const std::vector<Json>& input_items,
                                                    const std::vector<Json>& tools,
                                                    const LlmChatRequestOptions& options);

// An error answer's body as "LLM_ERROR: {} {}" quotes it: whole up to
// kMaxQuotedErrorBytes, else its first bytes (cut on a character boundary)
// and "… [cut: N bytes in all]".
std::string quoted_error_body(std::string_view body);

// The line a call prints when a size limit held the restore of its answer
// back: "[privacy] answer not restored whole: " and the stop's text.
std::string answer_not_restored_whole(const privacy::RestoreStop& stop);

// The list of kept tool calls as the response line shows it:
// [("name", "id"), ...].
std::string describe_tool_calls(const std::vector<LlmToolCall>& calls);

}  // namespace orvik_runtime::llm
