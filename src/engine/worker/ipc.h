// The records of the worker's JSON-lines request protocol.
//
// One request per line on standard input, one response per line on standard
// output. Requests are read strictly (a repeated key, a missing or non-text
// "id"/"method" make the line invalid); responses keep their declared key
// order, while the generic "data" value is written with sorted keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json_reader.h"
#include "common/result.h"

namespace orvik_lib::engine::worker::ipc {

using orvik_runtime::Result;
using orvik_runtime::fail;

inline constexpr std::string_view kWorkerVersion = "0.27.1";

struct WorkerRequest {
  std::string id;
  std::string method;
  // Absent when the request had no "params" or a JSON null.
  std::optional<orvik_runtime::common::json_reader::Value> params;
};

struct WorkerResponse {
  std::string id;
  bool ok = false;
  // Compact JSON text of the generic "data" value; absent when there is none.
  std::optional<std::string> data_json;
  std::optional<std::string> error;
};

struct DispatchDueParams {
  std::string root_path;
  std::string lease_owner;
};

struct DispatchDueData {
  uint64_t schedules_dispatched = 0;
  uint64_t file_triggers_dispatched = 0;
  std::vector<std::string> run_ids;
  std::vector<std::string> errors;
};

// Parses one request line (already trimmed). The error is the reader's
// description, without the "INVALID_REQUEST: " prefix.
Result<WorkerRequest> parse_request(std::string_view line);

// Reads "params" of "dispatch_due" (object or two-element array form).
Result<DispatchDueParams> parse_dispatch_params(
    const orvik_runtime::common::json_reader::Value& params);

// Compact JSON of the response in its declared key order.
std::string serialize_response(const WorkerResponse& response);

// The dispatch result in declared key order (what "dispatch-once" prints).
std::string serialize_dispatch_data_ordered(const DispatchDueData& data);
// The dispatch result as a generic value (keys in ascending byte order).
std::string dispatch_data_value_json(const DispatchDueData& data);
// {"pid":...,"timestamp":...,"version":...}
std::string health_data_value_json(uint32_t pid, const std::string& timestamp);

}  // namespace orvik_lib::engine::worker::ipc
