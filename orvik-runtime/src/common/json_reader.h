// The strict reader for JSON records of fixed shape.
//
// A record is read leniently as to order and extra members and strictly as
// to required ones: members in any order, keys compared exactly, unknown keys
// skipped (their values must still be well-formed JSON), JSON null for an
// optional member read as absent, a listed member given twice failing with
// "duplicate field `name`", a missing required one with "missing field
// `name`" and a wrong type with "invalid type: FOUND, expected EXPECTED".
// Every error ends with " at line L column C" where C counts the bytes from
// the start of that line to the place where reading stopped.
//
// Error texts never repeat the content of a JSON string (it may be a token or
// a key): a string that has the wrong type is named "string" alone. Numbers
// and booleans are shown in backticks, and an unknown enumerated value is
// named in the "unknown variant" text.
//
// Limits: arrays and objects that are read into a record, a list or a generic
// value nest at most 127 levels (the 128th fails with "recursion limit
// exceeded"); the values of skipped members may nest without limit. Parsing
// never recurses, so hostile input cannot exhaust the stack.
//
// Usage:
//   auto doc = json_reader::Document::parse(text);
//   if (!doc) return fail(doc.error().text());
//   AuthTokens t;
//   auto ok = json_reader::RecordReader(doc->root(), "struct AuthTokens")
//                 .required("access_token", json_reader::into(t.access_token))
//                 .required("refresh_token", json_reader::into(t.refresh_token))
//                 .optional("user_email", json_reader::into(t.user_email))
//                 .read();
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace orvik_runtime::common::json_reader {

// Nesting limit of read values (the 128th level fails).
inline constexpr uint32_t kMaxDepth = 128;

struct Error {
  std::string message;  // e.g. "missing field `services`"
  size_t line = 0;      // from 1; 0 when the error has no position
  size_t column = 0;
  // "message at line L column C", or the message alone without a position.
  std::string text() const;
};

template <class T>
using Read = std::expected<T, Error>;

enum class Kind { Null, Bool, PosInt, NegInt, Float, String, Array, Object };

struct Impl;  // the parsed document, shared by every Value of it

// A value of a parsed document. Cheap to copy; keeps the document alive.
class Value {
 public:
  Value() = default;

  Kind kind() const;
  bool is_null() const { return kind() == Kind::Null; }
  // Nesting level: the document's root is level 1.
  uint32_t depth() const;

  // Typed reads; a wrong type fails with "invalid type: ..., expected X"
  // where X is the text given (the defaults are the usual names).
  Read<std::string> as_string(std::string_view expected = "a string") const;
  Read<bool> as_bool(std::string_view expected = "a boolean") const;
  Read<uint32_t> as_u32() const;
  Read<uint64_t> as_u64() const;
  Read<int64_t> as_i64() const;
  Read<double> as_f64() const;
  // The index of the string's value in `names`, or "unknown variant `v`,
  // expected one of `a`, `b`" (serde's wording for 1, 2 and more names).
  Read<size_t> as_variant(const std::vector<std::string_view>& names) const;
  // An array's elements in order; counts one nesting level.
  Read<std::vector<Value>> as_list(std::string_view expected = "a sequence") const;
  // Any JSON value as a generic value; every array and object in it counts.
  Read<nlohmann::json> as_generic() const;

  // The raw JSON text of this value, exactly as it appears in the input.
  std::string_view raw() const;

  // An error of the caller's wording placed where reading of this value
  // stopped (after a scalar, before an array or object).
  Error error_here(std::string message) const;

 private:
  friend class Document;
  friend class RecordReader;
  Value(std::shared_ptr<const Impl> doc, uint32_t index) : doc_(std::move(doc)), index_(index) {}
  Error invalid_type(std::string_view expected) const;
  Read<void> enter() const;  // depth check for arrays and objects
  std::shared_ptr<const Impl> doc_;
  uint32_t index_ = 0;
};

class Document {
 public:
  // Parses one JSON value; only white space may follow it ("trailing
  // characters" otherwise). Syntax errors use the usual messages ("EOF while
  // parsing a value", "expected value", "expected `,` or `}`", ...).
  static Read<Document> parse(std::string_view text);
  Value root() const;

 private:
  std::shared_ptr<const Impl> impl_;
};

// Reads one member's value. Returns an error to stop the whole read.
using Handler = std::function<Read<void>(const Value&)>;

// Reads one JSON object as a record. Declare the members, then read().
class RecordReader {
 public:
  // `expected` names the record in type errors, e.g. "struct AuthTokens".
  RecordReader(Value value, std::string expected);

  // A member that must be present. A JSON null is handed to the handler
  // (which fails with "invalid type: null, ..." for most types).
  RecordReader& required(std::string name, Handler handler);
  // A member that may be absent or null; the handler sees only non-null.
  RecordReader& optional(std::string name, Handler handler);
  // Another key for the member declared last; either key counts as the
  // member, and both together are a duplicate of it.
  RecordReader& alias(std::string other_key);

  // Reads the members in document order, then reports the first missing
  // required member in declaration order. Counts one nesting level.
  Read<void> read();

 private:
  struct Member {
    std::vector<std::string> keys;
    bool required = false;
    Handler handler;
  };
  Value value_;
  std::string expected_;
  std::vector<Member> members_;
};

// Handlers that store a member's value in a variable.
Handler into(std::string& out);
Handler into(std::optional<std::string>& out);
Handler into(bool& out);
Handler into(std::optional<bool>& out);
Handler into(uint32_t& out);
Handler into(std::optional<uint32_t>& out);
Handler into(uint64_t& out);
Handler into(std::optional<uint64_t>& out);
Handler into(int64_t& out);
Handler into(std::optional<int64_t>& out);
Handler into(double& out);
Handler into(std::optional<double>& out);
Handler into(nlohmann::json& out);
Handler into(std::optional<nlohmann::json>& out);
Handler into(std::vector<std::string>& out);

// An enumerated member: `names` lists the variants' texts in declared order
// and `out` receives the matching enumerator (names[i] -> static_cast<E>(i)
// unless `values` maps it).
template <class E>
Handler into_enum(E& out, std::vector<std::string_view> names) {
  return [&out, names = std::move(names)](const Value& v) -> Read<void> {
    auto i = v.as_variant(names);
    if (!i) return std::unexpected(i.error());
    out = static_cast<E>(*i);
    return {};
  };
}
template <class E>
Handler into_enum(std::optional<E>& out, std::vector<std::string_view> names) {
  return [&out, names = std::move(names)](const Value& v) -> Read<void> {
    auto i = v.as_variant(names);
    if (!i) return std::unexpected(i.error());
    out = static_cast<E>(*i);
    return {};
  };
}

// A list member whose elements are read by `element` in array order.
template <class T>
Handler into_list(std::vector<T>& out, std::function<Read<T>(const Value&)> element) {
  return [&out, element = std::move(element)](const Value& v) -> Read<void> {
    auto items = v.as_list();
    if (!items) return std::unexpected(items.error());
    out.clear();
    out.reserve(items->size());
    for (const Value& item : *items) {
      auto e = element(item);
      if (!e) return std::unexpected(e.error());
      out.push_back(std::move(*e));
    }
    return {};
  };
}

// Parses `text` and reads its root with `reader`; the usual entry point.
template <class T>
Read<T> parse_with(std::string_view text, const std::function<Read<T>(const Value&)>& reader) {
  auto doc = Document::parse(text);
  if (!doc) return std::unexpected(doc.error());
  return reader(doc->root());
}

}  // namespace orvik_runtime::common::json_reader
