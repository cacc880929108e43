// A helper for records whose members have a default when the key is missing
// but must not be JSON null: the strict record reader treats null like a
// missing optional member, so such members are checked here afterwards.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "common/json_reader.h"

namespace orvik_agent_core {

// The keys of the object whose value is JSON null (top level only).
std::set<std::string, std::less<>> null_members(const orvik_runtime::common::json_reader::Value& object);

// Fails with "invalid type: null, expected {expected}" when `key` is null in
// `object`.
orvik_runtime::common::json_reader::Read<void> refuse_null(
    const orvik_runtime::common::json_reader::Value& object,
    const std::set<std::string, std::less<>>& nulls, std::string_view key, std::string_view expected);

}  // namespace orvik_agent_core
