#include "agent_core/json_members.h"

#include <nlohmann/json.hpp>

namespace orvik_agent_core {

namespace jr = orvik_runtime::common::json_reader;

namespace {

// Walks the object's text without building it; notes depth-1 keys whose
// value is null. nlohmann's SAX parser keeps its own stack, so deep skipped
// values are harmless.
struct NullScan : nlohmann::json_sax<nlohmann::json> {
  std::set<std::string, std::less<>> nulls;
  int depth = 0;
  std::string last_key;
  bool value_at_top() const { return depth == 1; }

  bool null() override {
    if (value_at_top()) nulls.insert(last_key);
    return true;
  }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    ++depth;
    return true;
  }
  bool key(string_t& k) override {
    if (depth == 1) last_key = k;
    return true;
  }
  bool end_object() override {
    --depth;
    return true;
  }
  bool start_array(std::size_t) override {
    ++depth;
    return true;
  }
  bool end_array() override {
    --depth;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

}  // namespace

std::set<std::string, std::less<>> null_members(const jr::Value& object) {
  if (object.kind() != jr::Kind::Object) return {};
  NullScan scan;
  std::string_view raw = object.raw();
  nlohmann::json::sax_parse(raw.begin(), raw.end(), &scan, nlohmann::json::input_format_t::json, true, true);
  return std::move(scan.nulls);
}

jr::Read<void> refuse_null(const jr::Value& object, const std::set<std::string, std::less<>>& nulls,
                           std::string_view key, std::string_view expected) {
  if (nulls.contains(key))
    return std::unexpected(object.error_here("invalid type: null, expected " + std::string(expected)));
  return {};
}

}  // namespace orvik_agent_core
