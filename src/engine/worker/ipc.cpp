/*
 * Reads worker requests and `dispatch_due` params from JSON lines, and writes responses and data
 * values as JSON text built by hand so that key order stays fixed. Both parsers accept an object
 * with named keys or a positional array. `parse_request` yields the `params` value that
 * `parse_dispatch_params` reads later. `serialize_response` inserts the text from
 * `dispatch_data_value_json` or `health_data_value_json` as it is, and `quote` escapes every
 * string value.
 */
#include "engine/worker/ipc.h"

#include <nlohmann/json.hpp>

namespace orvik_lib::engine::worker::ipc {
namespace {

using json = nlohmann::json;

// JSON string literal; invalid UTF-8 (never expected here) is replaced
// rather than aborting the response.
std::string quote(const std::string& text) {
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Joins the quoted items with commas; an empty vector gives "[]", and {"a","b"} gives ["a","b"].
std::string string_array(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out.push_back(',');
    out += quote(items[i]);
  }
  out.push_back(']');
  return out;
}

namespace reader = orvik_runtime::common::json_reader;

// For example, (4, "struct WorkerRequest with 3 elements") gives "invalid length 4, expected
// struct WorkerRequest with 3 elements".
std::string length_error(size_t n, std::string_view expected) {
  return "invalid length " + std::to_string(n) + ", expected " + std::string(expected);
}

}  // namespace

Result<WorkerRequest> parse_request(std::string_view line) {
  auto doc = reader::Document::parse(line);
  if (!doc) return fail(doc.error().text());
  const reader::Value root = doc->root();
  WorkerRequest request;
  // The array form is positional: [id, method] or [id, method, params].
  if (root.kind() == reader::Kind::Array) {
    auto items = root.as_list("struct WorkerRequest");
    if (!items) return fail(items.error().text());
    // Two or three elements pass, even though the message names 3; a list of 1 or 4 elements fails
    // here.
    if (items->size() < 2 || items->size() > 3) {
      return fail(root.error_here(length_error(items->size(), "struct WorkerRequest with 3 elements"))
                      .text());
    }
    auto id = (*items)[0].as_string();
    if (!id) return fail(id.error().text());
    auto method = (*items)[1].as_string();
    if (!method) return fail(method.error().text());
    request.id = std::move(*id);
    request.method = std::move(*method);
    // A null third element leaves params empty, the same as a request with no params.
    if (items->size() == 3 && !(*items)[2].is_null()) request.params = (*items)[2];
    return request;
  }
  // The callback fills this local, which is moved into the request only after the whole record has
  // been read, so a failed read returns no partly filled request.
  std::optional<reader::Value> params;
  auto read = reader::RecordReader(root, "struct WorkerRequest")
                  .required("id", reader::into(request.id))
                  .required("method", reader::into(request.method))
                  .optional("params",
                            [&params](const reader::Value& v) -> reader::Read<void> {
                              params = v;
                              return {};
                            })
                  .read();
  if (!read) return fail(read.error().text());
  request.params = std::move(params);
  return request;
}

Result<DispatchDueParams> parse_dispatch_params(const reader::Value& params) {
  DispatchDueParams out;
  if (params.kind() == reader::Kind::Array) {
    auto items = params.as_list("struct DispatchDueParams");
    if (!items) return fail(items.error().text());
    // Exactly [rootPath, leaseOwner]; any other length fails before either element is read.
    if (items->size() != 2) {
      return fail(params.error_here(length_error(items->size(), "struct DispatchDueParams with 2 elements"))
                      .text());
    }
    auto root = (*items)[0].as_string();
    if (!root) return fail(root.error().text());
    auto owner = (*items)[1].as_string();
    if (!owner) return fail(owner.error().text());
    out.root_path = std::move(*root);
    out.lease_owner = std::move(*owner);
    return out;
  }
  auto read = reader::RecordReader(params, "struct DispatchDueParams")
                  .required("rootPath", reader::into(out.root_path))
                  .required("leaseOwner", reader::into(out.lease_owner))
                  .read();
  if (!read) return fail(read.error().text());
  return out;
}

// Keys come in the order id, ok, data, error, and each of the last two is written only when set.
// For example, {id "7", ok false, error "x"} gives {"id":"7","ok":false,"error":"x"}.
std::string serialize_response(const WorkerResponse& response) {
  std::string out;
  out.reserve(128);
  out += "{\"id\":";
  out += quote(response.id);
  out += response.ok ? ",\"ok\":true" : ",\"ok\":false";
  if (response.data_json) {
    out += ",\"data\":";
    // data_json is appended without checking, so it must already be a complete JSON value.
    out += *response.data_json;
  }
  if (response.error) {
    out += ",\"error\":";
    out += quote(*response.error);
  }
  out.push_back('}');
  return out;
}

// Same fields as dispatch_data_value_json, but in declared order: schedulesDispatched comes first
// here and errors comes last.
std::string serialize_dispatch_data_ordered(const DispatchDueData& data) {
  return "{\"schedulesDispatched\":" + std::to_string(data.schedules_dispatched) +
         ",\"fileTriggersDispatched\":" + std::to_string(data.file_triggers_dispatched) +
         ",\"runIds\":" + string_array(data.run_ids) + ",\"errors\":" + string_array(data.errors) +
         "}";
}

std::string dispatch_data_value_json(const DispatchDueData& data) {
  // Keys in ascending byte order, as every generic value is written.
  return "{\"errors\":" + string_array(data.errors) +
         ",\"fileTriggersDispatched\":" + std::to_string(data.file_triggers_dispatched) +
         ",\"runIds\":" + string_array(data.run_ids) +
         ",\"schedulesDispatched\":" + std::to_string(data.schedules_dispatched) + "}";
}

// pid is written as a number, while timestamp and version are quoted strings.
std::string health_data_value_json(uint32_t pid, const std::string& timestamp) {
  return "{\"pid\":" + std::to_string(pid) + ",\"timestamp\":" + quote(timestamp) +
         ",\"version\":" + quote(std::string(kWorkerVersion)) + "}";
}

}  // namespace orvik_lib::engine::worker::ipc
