#include "llm/chat.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <utility>

#include "common/json_depth.h"
#include "common/text.h"
#include "common/utf8.h"
#include "llm/accounts_bridge.h"
#include "llm/charset.h"
#include "llm/chat_format.h"
#include "llm/tool_name.h"
#include "llm/universal.h"
#include "llm/universal_errors.h"
#include "privacy/universal_generation/shape.h"
#include "privacy_egress/attempt.h"

namespace orvik_runtime::llm {

namespace http = common::http;

namespace {

constexpr const char* kCanceled = "CANCELED";
const std::string kTooDeep = "request body nests deeper than " + std::to_string(kMaxBodyLevels) + " levels";

// Milliseconds; 0 means the production time-out.
std::atomic<int64_t> g_client_timeout_ms{0};
constexpr const char* kInvalidToolName = "UPSTREAM_INVALID_RESPONSE: provider returned invalid tool name";

void log_line(const std::string& line) {
  std::string out = line + "\n";
  std::fwrite(out.data(), 1, out.size(), stderr);
  std::fflush(stderr);
}

std::unexpected<LlmChatError> failure(std::string message, std::optional<Json> details = std::nullopt) {
  return std::unexpected(LlmChatError{std::move(message), std::move(details)});
}

bool is_retryable_status(int status) {
  switch (status) {
    case 424: case 429: case 500: case 502: case 503: case 504: return true;
    default: return false;
  }
}

// A double-quoted string with the escapes a debugging list uses.
std::string debug_quoted(std::string_view text) {
  std::string out = "\"";
  size_t i = 0;
  while (i < text.size()) {
    auto ch = common::decode_utf8(text, i);
    i += ch.length ? ch.length : 1;
    char32_t c = ch.code_point;
    switch (c) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      case '\0': out += "\\0"; continue;
      default: break;
    }
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
      out += buf;
    } else {
      common::append_utf8(out, c);
    }
  }
  out += '"';
  return out;
}

size_t count_chars(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size();) {
    auto ch = common::decode_utf8(text, i);
    i += ch.length ? ch.length : 1;
    ++n;
  }
  return n;
}

std::expected<LlmChatResponse, LlmChatError> finish(const std::string& text,
                                                    const privacy_egress::RestoreHandle& restore) {
  auto parsed = parse_generation_response(text);
  if (!parsed) {
    // The run keeps only the reader's text, which does not say whose text it
    // read.
    log_line("[BACKEND] The gateway's answer is not a generation response: " + parsed.error().text());
    return failure(parsed.error().text());
  }
  UniversalGenerationResponse& answer = *parsed;

  LlmChatResponse out;
  privacy::RestoredText restored = restore.restore(answer.output.text);
  out.text = std::move(restored.text);
  out.restore_stop = restored.stop;
  out.reasoning_summary = non_empty_string(answer.reasoning_summary);
  out.reasoning_block = answer.reasoning_block;
  if (auto lead = reasoning_lead_item(answer.reasoning_block)) out.output_items.push_back(std::move(*lead));
  if (answer.tool_calls) {
    for (auto& call : *answer.tool_calls) {
      if (call.id.empty()) continue;
      if (!is_valid_tool_name(call.name)) return failure(kInvalidToolName);
      Json item = {{"type", "function_call"}, {"call_id", call.id}, {"name", call.name}, {"arguments", call.arguments}};
      if (call.thought_signature) item["thought_signature"] = *call.thought_signature;
      out.output_items.push_back(std::move(item));
      out.tool_calls.push_back({call.id, call.name, call.arguments, call.thought_signature});
    }
  }
  // The conversation keeps the placeholders; only `text` shows the values.
  if (!common::is_blank(out.text))
    out.output_items.push_back(Json{{"type", "message"}, {"role", "assistant"}, {"content", answer.output.text}});
  out.restore_map = restore.map();
  out.usage = answer.usage;
  out.diagnostics = std::move(answer.diagnostics);
  out.model_turn = std::move(answer.model_turn);
  if (out.restore_stop) log_line(answer_not_restored_whole(*out.restore_stop));
  log_line("[BACKEND] Response: tool_calls=" + describe_tool_calls(out.tool_calls) +
           ", output_text_chars=" + std::to_string(count_chars(out.text)));
  return out;
}

}  // namespace

std::string answer_not_restored_whole(const privacy::RestoreStop& stop) {
  return "[privacy] answer not restored whole: " + stop.text();
}

std::string describe_tool_calls(const std::vector<LlmToolCall>& calls) {
  std::string out = "[";
  for (size_t i = 0; i < calls.size(); ++i) {
    if (i) out += ", ";
    out += "(" + debug_quoted(calls[i].name) + ", " + debug_quoted(calls[i].id) + ")";
  }
  return out + "]";
}

std::string format_request_error(const http::Error& error) {
  std::string kinds;
  if (error.timed_out) kinds = "timeout";
  if (error.kind == http::ErrorKind::Send && !error.timed_out) kinds += kinds.empty() ? "connect" : ",connect";
  if (kinds.empty()) return error.message;
  return error.message + " (kind=" + kinds + ")";
}

bool is_transient_request_error(const http::Error& error) {
  return error.timed_out || error.kind == http::ErrorKind::Send;
}

std::chrono::milliseconds client_timeout() {
  const int64_t ms = g_client_timeout_ms.load();
  if (ms > 0) return std::chrono::milliseconds(ms);
  return std::chrono::seconds(kClientTimeoutSeconds);
}

void set_client_timeout_for_testing(std::optional<std::chrono::milliseconds> timeout) {
  g_client_timeout_ms.store(timeout ? std::max<int64_t>(1, timeout->count()) : 0);
}

std::string quoted_error_body(std::string_view body) {
  if (body.size() <= kMaxQuotedErrorBytes) return std::string(body);
  size_t cut = kMaxQuotedErrorBytes;
  while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;
  return std::string(body.substr(0, cut)) + "\u2026 [cut: " + std::to_string(body.size()) + " bytes in all]";
}

std::expected<void, LlmChatError> sleep_or_cancel(std::chrono::milliseconds delay,
                                                  const common::CancellationToken& cancel) {
  if (cancel.wait_for(delay)) return failure(kCanceled);
  return {};
}

UniversalGenerationRequest build_generation_request(const LlmChatConfig& config, const std::vector<Json>& input_items,
                                                    const std::vector<Json>& tools,
                                                    const LlmChatRequestOptions& options) {
  UniversalGenerationRequest r;
  r.model = config.model;
  r.messages = chat_format::chat_messages_from_input_items(input_items);
  auto converted = chat_format::to_chat_completion_tools(tools);
  const bool have_tools = !converted.empty();
  if (have_tools) r.tools = std::move(converted);
  if (have_tools || options.agent_context) r.tool_choice = options.tool_choice;
  if (config.reasoning_effort) r.parameters = Json{{"reasoning_effort", *config.reasoning_effort}};
  r.agent_context = options.agent_context;
  r.evidence_packet = options.evidence_packet;
  r.agent_core = options.correlation.agent_core;
  r.chat_session_id = options.correlation.chat_session_id;
  r.user_turn_id = options.correlation.user_turn_id;
  r.agent_run_id = options.correlation.agent_run_id;
  r.cache_mode = config.prompt_cache_mode;
  return r;
}

namespace {

std::expected<LlmChatResponse, LlmChatError> run_chat(const LlmChatConfig& config, const std::vector<Json>& input_items,
                                                      const std::vector<Json>& tools, LlmChatRequestOptions options,
                                                      const common::CancellationToken& cancel) {
  auto client = build_client(client_timeout());
  if (!client) return failure(client.error());
  // A value nested deeper than a body may be would make every later copy
  // and write recurse as deep: refused before anything is built or sent.
  // Anything the caller hands in stands at least one level inside the body.
  const auto nests_too_deep_inside = [](const Json& value) {
    return common::json_nests_deeper_than(value, kMaxBodyLevels, 2);
  };
  if (std::any_of(input_items.begin(), input_items.end(), nests_too_deep_inside) ||
      std::any_of(tools.begin(), tools.end(), nests_too_deep_inside) ||
      (options.agent_context && nests_too_deep_inside(*options.agent_context)) ||
      (options.evidence_packet && nests_too_deep_inside(*options.evidence_packet)) ||
      nests_too_deep_inside(options.tool_choice)) {
    return failure(kTooDeep);
  }
  const UniversalGenerationRequest body = build_generation_request(config, input_items, tools, options);
  if (nests_too_deep(body)) return failure(kTooDeep);
  const auto shape = privacy::universal_generation::PrivacyBodyShape::universal_generation();
  const std::string route = kGenerationRoute;
  const std::string of_max = "/" + std::to_string(kMaxAttempts);

  // The gateway's address is read and checked once, before anything goes
  // out, the privacy session request to the same base included (it reads
  // the base the same way): an address that cannot be used fails the call
  // with its own text, not as a privacy policy that could not be determined.
  const auto url = generation_url({config.base_url, config.base_url_setting});
  if (!url) return failure(url.error());
  if (auto request = prepare_api_request(*client, "POST", *url); !request) return failure(request.error());

  privacy_egress::PrivacyEgress egress;
  bool upstream_retry_used = false;
  accounts::TokenRenewal token_renewal(cancel);
  for (unsigned attempt = 1;; ++attempt) {
    log_line("[BACKEND] Sending generation request (messages: " + std::to_string(body.messages.size()) +
             ", attempt " + std::to_string(attempt) + of_max + ")");
    auto state = egress.begin(config.base_url, privacy_egress::MediaKind::None, &cancel);
    if (!state) {
      // A privacy session request given up because the call was cancelled
      // leaves no policy behind; the call ends as cancelled, not as unknown.
      if (cancel.is_cancelled()) {
        log_line("[BACKEND] Request cancelled");
        return failure(kCanceled);
      }
      return failure(state.error().text());
    }
    // Read after the privacy step: when the backend refused the old token
    // there, the step refreshed it, and the request (and the receipt's
    // subject) must carry the new one.
    const auto token = accounts::current_access_token();
    auto request = prepare_api_request(*client, "POST", *url);
    if (!request) return failure(request.error());
    auto prepared = state->apply(std::move(*request), body, shape, route, token);
    if (!prepared) return failure(prepared.error().text());

    if (cancel.is_cancelled()) {
      log_line("[BACKEND] Request cancelled");
      return failure(kCanceled);
    }
    // Cancellation counts until the answer's head is in; the body is then
    // read to its end, within the size cap.
    http::Request& send = prepared->request;
    bool head_seen = false;
    send.max_body_bytes = kMaxAnswerBytes;
    send.cancel_until_head = true;
    send.on_head = [&head_seen](const http::Response&) {
      head_seen = true;
      log_line("[BACKEND] Got response");
    };
    auto response = client->send(send, &cancel);
    if (!response) {
      const http::Error& error = response.error();
      if (error.kind == http::ErrorKind::Cancelled) {
        log_line("[BACKEND] Request cancelled");
        return failure(kCanceled);
      }
      if (error.kind == http::ErrorKind::Body) {
        // The head arrived; its body could not be read. Not retried.
        if (!head_seen) log_line("[BACKEND] Got response");
        return failure(error.message);
      }
      log_line("[BACKEND] Request error (attempt " + std::to_string(attempt) + of_max +
               "): " + format_request_error(error));
      if (attempt >= kMaxAttempts || !is_transient_request_error(error)) return failure(error.message);
      auto delay = accounts::retry_delay(attempt);
      log_line("[BACKEND] Retrying request in " + std::to_string(delay.count()) + "ms");
      if (auto waited = sleep_or_cancel(delay, cancel); !waited) return std::unexpected(waited.error());
      continue;
    }

    if (!head_seen) log_line("[BACKEND] Got response");
    const int status = response->status;
    const std::string text = decode_body(response->body, response->charset());
    if (status >= 200 && status <= 299) return finish(text, prepared->restore);

    auto parsed = parse_error_response(text);
    if (parsed && is_retryable_universal_error(parsed->error) && !upstream_retry_used && attempt <= 2) {
      upstream_retry_used = true;
      auto delay = accounts::retry_delay(attempt);
      log_line("[BACKEND] Retrying after upstream invalid response in " + std::to_string(delay.count()) + "ms");
      if (auto waited = sleep_or_cancel(delay, cancel); !waited) return std::unexpected(waited.error());
      continue;
    }
    if (is_retryable_status(status) && attempt < kMaxAttempts) {
      auto delay = accounts::retry_delay(attempt);
      log_line("[BACKEND] Retrying after HTTP " + status_text(status) + " in " + std::to_string(delay.count()) +
               "ms");
      if (auto waited = sleep_or_cancel(delay, cancel); !waited) return std::unexpected(waited.error());
      continue;
    }
    // A refused access token may have been renewed by the desktop application
    // while this process kept using its cached copy, or may just have
    // expired: the stored token, and when that is refused too, a refreshed
    // one, each with one more attempt, while attempts are left.
    if (status == 401 && !token_renewal.exhausted() && attempt < kMaxAttempts) {
      auto renewed = token_renewal.next(token);
      if (renewed) {
        log_line("[BACKEND] Access token refused (HTTP 401); retrying once with a renewed one");
        continue;
      }
      if (cancel.is_cancelled()) {
        log_line("[BACKEND] Request cancelled");
        return failure(kCanceled);
      }
      log_line("[BACKEND] Access token refused (HTTP 401) and not renewed: " + renewed.error());
    }
    if (!parsed) return failure("LLM_ERROR: " + status_text(status) + " " + quoted_error_body(text));
    std::string message = format_universal_error(parsed->error);
    if (attempt >= kMaxAttempts) return failure(std::move(message), parsed->error.details);
    if (egress.should_retry(message, config.base_url, &cancel)) continue;
    return failure(std::move(message), parsed->error.details);
  }
}

}  // namespace

std::expected<LlmChatResponse, LlmChatError> chat_completions_detailed(const LlmChatConfig& config,
                                                                       const std::vector<Json>& input_items,
                                                                       const std::vector<Json>& tools,
                                                                       LlmChatRequestOptions options,
                                                                       const common::CancellationToken& cancel) {
  // The libraries under the call report their failures as values; what can
  // still throw (an allocation that fails, a JSON library error) ends the
  // call with an error instead of leaving the request.
  try {
    return run_chat(config, input_items, tools, std::move(options), cancel);
  } catch (const std::bad_alloc&) {
    return failure("the model call ran out of memory");
  } catch (const std::exception& e) {
    return failure(std::string("the model call failed: ") + e.what());
  }
}

common::Result<LlmChatResponse> chat_completions(const LlmChatConfig& config, const std::vector<Json>& input_items,
                                                 const std::vector<Json>& tools, LlmChatRequestOptions options,
                                                 const common::CancellationToken& cancel) {
  auto r = chat_completions_detailed(config, input_items, tools, std::move(options), cancel);
  if (!r) return fail(std::move(r.error().message));
  return std::move(*r);
}

}  // namespace orvik_runtime::llm
