/*
 * Parses JSON text in one pass into flat tables held by a shared Impl, then lets callers read it
 * through Value handles (a shared Impl and a node index) that check kinds and ranges and build
 * errors with line and column. Document::parse copies the text, runs Parser, and returns a
 * Document only on success; root() is node 0. RecordReader walks one object's members, matches
 * each key against the listed members and runs their Handlers. The into() overloads build Handlers
 * that store a converted value in a caller's variable.
 */
#include "common/json_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "common/text.h"
#include "common/utf8.h"

namespace orvik_runtime::common::json_reader {

// The parsed document is a flat vector of nodes. Parsing is iterative (an
// explicit stack of open containers) so that nesting depth costs heap, not
// stack; the depth limit is applied only when a value is read, because the
// values of skipped members may nest without limit.
struct Node {
  Kind kind = Kind::Null;
  // Count of containers around the value plus one: in "[[1]]" the outer array is at 1 and the
  // number at 3.
  uint32_t depth = 1;
  size_t start = 0;  // first byte of the value
  size_t end = 0;    // one past its last byte
  bool b = false;
  // Only the member matching `kind` is meaningful: u for PosInt, i for NegInt, f for Float; b
  // holds a Bool.
  union {
    uint64_t u = 0;
    int64_t i;
    double f;
  };
  uint32_t aux = 0;  // index into the string, array or object table of its kind
};

// One member of an object, in document order; repeated keys are all kept here.
struct Member {
  std::string key;
  size_t after_key = 0;  // past the key's closing quote and the white space after it
  // Index into Impl::nodes; set by Parser::run once the value after the colon has been parsed.
  uint32_t value = 0;
};

// Owns the text and every table, so Values that share it stay valid after the caller's buffer is
// gone. Nodes are stored in the order their values begin, so the top-level value is node 0.
struct Impl {
  std::string text;
  std::vector<Node> nodes;
  std::vector<std::string> strings;
  std::vector<std::vector<uint32_t>> arrays;
  std::vector<std::vector<Member>> objects;

  // Line from 1; column = bytes from the start of the line up to `index`.
  Error at(size_t index, std::string message) const {
    index = std::min(index, text.size());
    size_t line = 1;
    size_t line_start = 0;
    for (size_t k = 0; k < index; ++k) {
      if (text[k] == '\n') {
        ++line;
        line_start = k + 1;
      }
    }
    return Error{std::move(message), line, index - line_start};
  }
};

std::string Error::text() const {
  if (line == 0) return message;
  return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

namespace {

// Only JSON's four white-space bytes; form feed or vertical tab is an error.
bool is_ws(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

class Parser {
 public:
  explicit Parser(Impl& doc) : doc_(doc), s_(doc.text) {}

  // Each turn of the loop parses one value at i_ and records it. A container's opening is followed
  // either by its first element or key (next turn) or by an immediate close. After a complete
  // value, commas and closing brackets are consumed until another value is due or every container
  // is closed.
  Read<void> run() {
    std::vector<uint32_t> open;  // indices of open arrays and objects
    for (;;) {
      // A value is expected here.
      skip_ws();
      if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing a value"));
      // Nesting is counted from the open stack rather than from recursion, so a deep text costs
      // heap only.
      const uint32_t depth = static_cast<uint32_t>(open.size()) + 1;
      const char c = s_[i_];
      bool opened = false;
      Node node;
      node.depth = depth;
      node.start = i_;
      if (c == '{') {
        node.kind = Kind::Object;
        // aux is read before emplace_back, so it is the index of the table entry that is about to
        // be added.
        node.aux = static_cast<uint32_t>(doc_.objects.size());
        doc_.objects.emplace_back();
        ++i_;
        opened = true;
      } else if (c == '[') {
        node.kind = Kind::Array;
        node.aux = static_cast<uint32_t>(doc_.arrays.size());
        doc_.arrays.emplace_back();
        ++i_;
        opened = true;
      } else if (c == '"') {
        node.kind = Kind::String;
        auto str = parse_string();
        if (!str) return std::unexpected(str.error());
        node.aux = static_cast<uint32_t>(doc_.strings.size());
        doc_.strings.push_back(std::move(*str));
      } else if (c == 't' || c == 'f' || c == 'n') {
        auto r = parse_ident(node);
        if (!r) return r;
      } else if (c == '-' || (c >= '0' && c <= '9')) {
        auto r = parse_number(node);
        if (!r) return r;
      } else {
        return std::unexpected(err_peek("expected value"));
      }
      // For an array or object this is only just past its opening bracket; the real end is set
      // when it closes.
      node.end = i_;
      // The node's index before it is pushed, so the parent can list the child first. The
      // reference `parent` is used before push_back, because push_back may reallocate nodes.
      const uint32_t index = static_cast<uint32_t>(doc_.nodes.size());
      if (!open.empty()) {
        Node& parent = doc_.nodes[open.back()];
        if (parent.kind == Kind::Array) {
          doc_.arrays[parent.aux].push_back(index);
        } else {
          // For an object, parse_key has already appended the member, so back() is the member this
          // value belongs to.
          doc_.objects[parent.aux].back().value = index;
        }
      }
      doc_.nodes.push_back(std::move(node));

      if (opened) {
        open.push_back(index);
        // First element or member, or an immediate close.
        skip_ws();
        // Taken after the push_back, so it is not left dangling by a reallocation.
        Node& self = doc_.nodes[index];
        if (self.kind == Kind::Array) {
          if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing a list"));
          if (s_[i_] != ']') continue;  // parse the first element
          ++i_;
        } else {
          if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing an object"));
          if (s_[i_] != '}') {
            auto r = parse_key(self);
            if (!r) return r;
            continue;
          }
          ++i_;
        }
        // Only an empty container reaches here; it is closed at once and the separator loop below
        // continues with the enclosing container.
        doc_.nodes[index].end = i_;
        open.pop_back();
      }

      // After a complete value: separators and closes of enclosing containers.
      bool next_value = false;
      while (!open.empty() && !next_value) {
        Node& top = doc_.nodes[open.back()];
        skip_ws();
        const bool is_array = top.kind == Kind::Array;
        if (i_ >= s_.size()) {
          return std::unexpected(
              err_here(is_array ? "EOF while parsing a list" : "EOF while parsing an object"));
        }
        const char d = s_[i_];
        if (d == ',') {
          ++i_;
          skip_ws();
          // Either kind of bracket after a comma is reported as a trailing comma, so "[1,}" fails
          // here too.
          if (i_ < s_.size() && (s_[i_] == ']' || s_[i_] == '}')) {
            return std::unexpected(err_peek("trailing comma"));
          }
          if (is_array) {
            next_value = true;
          } else {
            // Required because parse_key reads s_[i_] without checking the bound itself.
            if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing an object"));
            auto r = parse_key(top);
            if (!r) return r;
            next_value = true;
          }
        } else if ((is_array && d == ']') || (!is_array && d == '}')) {
          ++i_;
          top.end = i_;
          open.pop_back();
        } else {
          return std::unexpected(err_peek(is_array ? "expected `,` or `]`" : "expected `,` or `}`"));
        }
      }
      // Reached with no container open, either after the last close or after a top-level scalar.
      if (!next_value) break;
    }
    skip_ws();
    // A second top-level value, as in "1 2", is refused.
    if (i_ < s_.size()) return std::unexpected(err_peek("trailing characters"));
    return {};
  }

 private:
  void skip_ws() {
    while (i_ < s_.size() && is_ws(s_[i_])) ++i_;
  }
  // err_here reports the cursor position. err_peek reports one byte further, so the column counts
  // the offending byte itself: in "[1 2]" the '2' at offset 3 gives column 4.
  Error err_here(std::string m) const { return doc_.at(i_, std::move(m)); }
  Error err_peek(std::string m) const { return doc_.at(std::min(s_.size(), i_ + 1), std::move(m)); }

  // At a member's key (after white space): key, white space, colon.
  Read<void> parse_key(Node& object) {
    // Precondition: i_ < s_.size(); both callers check for EOF first.
    if (s_[i_] != '"') return std::unexpected(err_peek("key must be a string"));
    auto key = parse_string();
    if (!key) return std::unexpected(key.error());
    skip_ws();
    Member m;
    m.key = std::move(*key);
    // Recorded before the colon is checked, so a later "duplicate field" error points just past
    // this key.
    m.after_key = i_;
    if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing an object"));
    if (s_[i_] != ':') return std::unexpected(err_peek("expected `:`"));
    ++i_;
    // The member is only added once its colon is found, so an object's members always have a value
    // index pending.
    doc_.objects[object.aux].push_back(std::move(m));
    return {};
  }

  Read<uint32_t> hex4() {
    // Reads exactly four hex digits in either case and advances i_ over them: "00e9" gives 0xE9.
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing a string"));
      const char c = s_[i_++];
      v <<= 4;
      if (c >= '0' && c <= '9') v |= static_cast<uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f') v |= static_cast<uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') v |= static_cast<uint32_t>(c - 'A' + 10);
      else return std::unexpected(err_here("invalid escape"));
    }
    return v;
  }

  // At the opening quote.
  Read<std::string> parse_string() {
    ++i_;
    std::string out;
    for (;;) {
      // Copy a run of plain bytes at once.
      size_t run = i_;
      while (run < s_.size()) {
        const unsigned char b = static_cast<unsigned char>(s_[run]);
        // The run stops only at ASCII bytes, which never occur inside a multi-byte UTF-8 sequence,
        // so validating each run on its own does not split a character.
        if (b == '"' || b == '\\' || b < 0x20) break;
        ++run;
      }
      if (run > i_) {
        std::string_view chunk = s_.substr(i_, run - i_);
        const size_t bad = first_invalid_utf8(chunk);
        if (bad != std::string_view::npos) {
          // Moves the cursor past the offending byte, so the reported column points at it.
          i_ += bad + 1;
          return std::unexpected(err_here("invalid unicode code point"));
        }
        out.append(chunk);
        i_ = run;
      }
      if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing a string"));
      const char c = s_[i_++];
      if (c == '"') return out;
      if (c != '\\') {
        // A raw byte below 0x20 must be written as an escape.
        return std::unexpected(err_here("control character (\\u0000-\\u001F) found while parsing a string"));
      }
      if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing a string"));
      const char e = s_[i_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          auto first = hex4();
          if (!first) return std::unexpected(first.error());
          uint32_t cp = *first;
          if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return std::unexpected(err_here("lone leading surrogate in hex escape"));
          }
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing a string"));
            if (s_[i_] != '\\' || i_ + 1 >= s_.size() || s_[i_ + 1] != 'u') {
              // Steps over the unexpected byte, so the error points at it.
              ++i_;
              return std::unexpected(err_here("unexpected end of hex escape"));
            }
            i_ += 2;
            auto second = hex4();
            if (!second) return std::unexpected(second.error());
            if (*second < 0xDC00 || *second > 0xDFFF) {
              return std::unexpected(err_here("lone leading surrogate in hex escape"));
            }
            cp = 0x10000 + ((cp - 0xD800) << 10) + (*second - 0xDC00);
          }
          append_utf8(out, static_cast<char32_t>(cp));
          break;
        }
        default:
          return std::unexpected(err_here("invalid escape"));
      }
    }
  }

  // Checks the word chosen by its first byte one byte at a time. The byte after the word is left
  // to the caller, so a top-level "truex" fails as "trailing characters".
  Read<void> parse_ident(Node& node) {
    std::string_view word;
    if (s_[i_] == 't') {
      word = "true";
      node.kind = Kind::Bool;
      node.b = true;
    } else if (s_[i_] == 'f') {
      word = "false";
      node.kind = Kind::Bool;
      node.b = false;
    } else {
      word = "null";
      node.kind = Kind::Null;
    }
    ++i_;
    for (size_t k = 1; k < word.size(); ++k) {
      if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing a value"));
      if (s_[i_++] != word[k]) return std::unexpected(err_here("expected ident"));
    }
    return {};
  }

  bool digit_at(size_t k) const { return k < s_.size() && s_[k] >= '0' && s_[k] <= '9'; }

  // Follows JSON's number grammar: an optional minus, then 0 or a run of digits, then an optional
  // fraction and an optional exponent. A leading zero such as "01", a lone "-" or "1." is refused.
  Read<void> parse_number(Node& node) {
    const size_t begin = i_;
    const bool negative = s_[i_] == '-';
    if (negative) {
      ++i_;
      if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing a value"));
      if (!digit_at(i_)) return std::unexpected(err_peek("invalid number"));
    }
    // Here s_[i_] is a digit: either the first byte or checked after the minus.
    if (s_[i_] == '0') {
      ++i_;
      if (digit_at(i_)) return std::unexpected(err_peek("invalid number"));
    } else {
      while (digit_at(i_)) ++i_;
    }
    bool is_float = false;
    if (i_ < s_.size() && s_[i_] == '.') {
      is_float = true;
      ++i_;
      if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing a value"));
      if (!digit_at(i_)) return std::unexpected(err_peek("invalid number"));
      while (digit_at(i_)) ++i_;
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      is_float = true;
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      if (i_ >= s_.size()) return std::unexpected(err_here("EOF while parsing a value"));
      if (!digit_at(i_)) return std::unexpected(err_peek("invalid number"));
      while (digit_at(i_)) ++i_;
    }
    const std::string_view token = s_.substr(begin, i_ - begin);
    // Integer literals become PosInt (uint64) or NegInt (int64); "-0" is NegInt 0. Once they
    // overflow, as 18446744073709551616 does, they are kept as Float.
    if (!is_float) {
      if (!negative) {
        uint64_t v = 0;
        auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
        if (ec == std::errc() && p == token.data() + token.size()) {
          node.kind = Kind::PosInt;
          node.u = v;
          return {};
        }
      } else {
        int64_t v = 0;
        auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
        if (ec == std::errc() && p == token.data() + token.size()) {
          node.kind = Kind::NegInt;
          node.i = v;
          return {};
        }
      }
      // Too large for a 64-bit integer: read as a floating-point number.
    }
    double d = 0;
    auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), d);
    // from_chars reports both overflow and underflow as out of range. The exponent's sign tells
    // them apart: "1e-400" reads as 0, "1e400" fails.
    if (ec == std::errc::result_out_of_range) {
      // Underflow (only with a negative exponent) reads as zero; overflow
      // is an error.
      const size_t e = token.find_first_of("eE");
      const bool negative_exponent = e != std::string_view::npos && e + 1 < token.size() && token[e + 1] == '-';
      if (!negative_exponent) return std::unexpected(err_here("number out of range"));
      d = 0;
    } else if (ec != std::errc() || !std::isfinite(d)) {
      return std::unexpected(err_here("number out of range"));
    }
    node.kind = Kind::Float;
    node.f = d;
    return {};
  }

  Impl& doc_;
  std::string_view s_;
  size_t i_ = 0;
};

// The shortest digits that read back to the value, without exponent, and
// always with a decimal point ("1.0", "0.5", "1500...0.0").
std::string format_float(double d) {
  std::string out = plain_decimal(d);
  if (std::isfinite(d) && out.find('.') == std::string::npos) out += ".0";
  return out;
}

std::string quoted_list(const std::vector<std::string_view>& names) {
  // Examples: {"a"} gives "`a`", {"a","b"} gives "`a` or `b`", and {"a","b","c"} gives "one of
  // `a`, `b`, `c`".
  if (names.empty()) return "there are no variants";
  if (names.size() == 1) return "`" + std::string(names[0]) + "`";
  if (names.size() == 2) return "`" + std::string(names[0]) + "` or `" + std::string(names[1]) + "`";
  std::string out = "one of ";
  for (size_t k = 0; k < names.size(); ++k) {
    if (k) out += ", ";
    out += "`" + std::string(names[k]) + "`";
  }
  return out;
}

}  // namespace

Read<Document> Document::parse(std::string_view text) {
  // The text is copied into the shared Impl, so the Document and its Values do not depend on the
  // caller's buffer.
  auto impl = std::make_shared<Impl>();
  impl->text.assign(text);
  Parser parser(*impl);
  if (auto r = parser.run(); !r) return std::unexpected(r.error());
  Document doc;
  doc.impl_ = std::move(impl);
  return doc;
}

Value Document::root() const { return Value(impl_, 0); }

namespace {
// No bounds check; indices come from the parser's own tables.
const Node& node_of(const std::shared_ptr<const Impl>& doc, uint32_t index) { return doc->nodes[index]; }
}  // namespace

Kind Value::kind() const { return node_of(doc_, index_).kind; }
uint32_t Value::depth() const { return node_of(doc_, index_).depth; }

// The exact source bytes of the value: strings keep their quotes and undecoded escapes, containers
// span from bracket to bracket.
std::string_view Value::raw() const {
  const Node& n = node_of(doc_, index_);
  return std::string_view(doc_->text).substr(n.start, n.end - n.start);
}

Error Value::error_here(std::string message) const {
  const Node& n = node_of(doc_, index_);
  const bool container = n.kind == Kind::Array || n.kind == Kind::Object;
  // A container's error points at its opening bracket, a scalar's just past its last byte.
  return doc_->at(container ? n.start : n.end, std::move(message));
}

Error Value::invalid_type(std::string_view expected) const {
  const Node& n = node_of(doc_, index_);
  std::string found;
  switch (n.kind) {
    case Kind::Null: found = "null"; break;
    case Kind::Bool: found = n.b ? "boolean `true`" : "boolean `false`"; break;
    case Kind::PosInt: found = "integer `" + std::to_string(n.u) + "`"; break;
    case Kind::NegInt: found = "integer `" + std::to_string(n.i) + "`"; break;
    case Kind::Float: found = "floating point `" + format_float(n.f) + "`"; break;
    // Only the kind is reported for a string; its text is left out.
    case Kind::String: found = "string"; break;  // the content may be a secret
    case Kind::Array: found = "sequence"; break;
    case Kind::Object: found = "map"; break;
  }
  return error_here("invalid type: " + found + ", expected " + std::string(expected));
}

Read<void> Value::enter() const {
  const Node& n = node_of(doc_, index_);
  // A container at depth kMaxDepth or deeper cannot be entered, so at most kMaxDepth - 1 levels of
  // containers are ever read. The position n.start + 1 puts the column on the opening bracket.
  if (n.depth >= kMaxDepth) return std::unexpected(doc_->at(n.start + 1, "recursion limit exceeded"));
  return {};
}

Read<std::string> Value::as_string(std::string_view expected) const {
  const Node& n = node_of(doc_, index_);
  if (n.kind != Kind::String) return std::unexpected(invalid_type(expected));
  return doc_->strings[n.aux];
}

Read<bool> Value::as_bool(std::string_view expected) const {
  const Node& n = node_of(doc_, index_);
  if (n.kind != Kind::Bool) return std::unexpected(invalid_type(expected));
  return n.b;
}

// Only PosInt is accepted. A float such as 1.0 is a type error. 4294967296 or -1 is an invalid
// value.
Read<uint32_t> Value::as_u32() const {
  const Node& n = node_of(doc_, index_);
  if (n.kind == Kind::PosInt && n.u <= std::numeric_limits<uint32_t>::max()) {
    return static_cast<uint32_t>(n.u);
  }
  if (n.kind == Kind::PosInt) {
    return std::unexpected(error_here("invalid value: integer `" + std::to_string(n.u) + "`, expected u32"));
  }
  if (n.kind == Kind::NegInt) {
    return std::unexpected(error_here("invalid value: integer `" + std::to_string(n.i) + "`, expected u32"));
  }
  return std::unexpected(invalid_type("u32"));
}

Read<uint64_t> Value::as_u64() const {
  const Node& n = node_of(doc_, index_);
  if (n.kind == Kind::PosInt) return n.u;
  if (n.kind == Kind::NegInt) {
    return std::unexpected(error_here("invalid value: integer `" + std::to_string(n.i) + "`, expected u64"));
  }
  return std::unexpected(invalid_type("u64"));
}

Read<int64_t> Value::as_i64() const {
  const Node& n = node_of(doc_, index_);
  if (n.kind == Kind::NegInt) return n.i;
  // PosInt is accepted up to 2^63 - 1; 9223372036854775808 is an invalid value, not a type error.
  if (n.kind == Kind::PosInt && n.u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    return static_cast<int64_t>(n.u);
  }
  if (n.kind == Kind::PosInt) {
    return std::unexpected(error_here("invalid value: integer `" + std::to_string(n.u) + "`, expected i64"));
  }
  return std::unexpected(invalid_type("i64"));
}

Read<double> Value::as_f64() const {
  const Node& n = node_of(doc_, index_);
  switch (n.kind) {
    // Integers above 2^53 may lose precision in the conversion.
    case Kind::PosInt: return static_cast<double>(n.u);
    case Kind::NegInt: return static_cast<double>(n.i);
    case Kind::Float: return n.f;
    default: return std::unexpected(invalid_type("f64"));
  }
}

Read<size_t> Value::as_variant(const std::vector<std::string_view>& names) const {
  const Node& n = node_of(doc_, index_);
  if (n.kind != Kind::String) return std::unexpected(invalid_type("a string"));
  for (size_t k = 0; k < names.size(); ++k) {
    // Exact, case-sensitive match; the index of the first equal name is returned.
    if (names[k] == doc_->strings[n.aux]) return k;
  }
  return std::unexpected(error_here("unknown variant `" + doc_->strings[n.aux] + "`, expected " + quoted_list(names)));
}

// Returns handles in element order without converting the elements; only this array's depth is
// checked here.
Read<std::vector<Value>> Value::as_list(std::string_view expected) const {
  const Node& n = node_of(doc_, index_);
  if (n.kind != Kind::Array) return std::unexpected(invalid_type(expected));
  if (auto r = enter(); !r) return std::unexpected(r.error());
  std::vector<Value> out;
  out.reserve(doc_->arrays[n.aux].size());
  for (uint32_t item : doc_->arrays[n.aux]) out.push_back(Value(doc_, item));
  return out;
}

// Recursive, but each array or object level passes through enter(), so the recursion is bounded by
// kMaxDepth.
Read<nlohmann::json> Value::as_generic() const {
  const Node& n = node_of(doc_, index_);
  switch (n.kind) {
    case Kind::Null: return nlohmann::json(nullptr);
    case Kind::Bool: return nlohmann::json(n.b);
    case Kind::PosInt: return nlohmann::json(n.u);
    case Kind::NegInt: return nlohmann::json(n.i);
    case Kind::Float: return nlohmann::json(n.f);
    case Kind::String: return nlohmann::json(doc_->strings[n.aux]);
    case Kind::Array: {
      if (auto r = enter(); !r) return std::unexpected(r.error());
      nlohmann::json out = nlohmann::json::array();
      for (uint32_t item : doc_->arrays[n.aux]) {
        auto v = Value(doc_, item).as_generic();
        if (!v) return v;
        out.push_back(std::move(*v));
      }
      return out;
    }
    case Kind::Object: {
      if (auto r = enter(); !r) return std::unexpected(r.error());
      nlohmann::json out = nlohmann::json::object();
      // A generic map keeps the last of a repeated key, like any JSON map.
      for (const auto& m : doc_->objects[n.aux]) {
        auto v = Value(doc_, m.value).as_generic();
        if (!v) return v;
        out[m.key] = std::move(*v);
      }
      return out;
    }
  }
  return nlohmann::json();
}

RecordReader::RecordReader(Value value, std::string expected)
    : value_(std::move(value)), expected_(std::move(expected)) {}

RecordReader& RecordReader::required(std::string name, Handler handler) {
  // keys[0] is the name used in "duplicate field" and "missing field" messages.
  members_.push_back(Member{{std::move(name)}, true, std::move(handler)});
  return *this;
}

RecordReader& RecordReader::optional(std::string name, Handler handler) {
  members_.push_back(Member{{std::move(name)}, false, std::move(handler)});
  return *this;
}

RecordReader& RecordReader::alias(std::string other_key) {
  // Adds a key to the member declared last; before any member it has no effect.
  if (!members_.empty()) members_.back().keys.push_back(std::move(other_key));
  return *this;
}

// Members are handled in document order, and each Handler runs as its member is met. Values stored
// by earlier Handlers stay stored when a later member fails. A key matches the first listed member
// that has it among its keys. Unlisted members are skipped without being read or depth-checked.
Read<void> RecordReader::read() {
  const auto& doc = value_.doc_;
  const Node& n = doc->nodes[value_.index_];
  if (n.kind != Kind::Object) return std::unexpected(value_.invalid_type(expected_));
  if (auto r = value_.enter(); !r) return r;
  std::vector<bool> seen(members_.size(), false);
  for (const auto& m : doc->objects[n.aux]) {
    size_t which = members_.size();
    for (size_t k = 0; k < members_.size() && which == members_.size(); ++k) {
      for (const auto& key : members_[k].keys) {
        if (key == m.key) {
          which = k;
          break;
        }
      }
    }
    if (which == members_.size()) continue;  // unlisted: skipped
    Member& member = members_[which];
    // A member counts as seen through any of its keys: with alias "b" on "a", {"a":1,"b":2} fails
    // as duplicate field `a`, at the second key.
    if (seen[which]) return std::unexpected(doc->at(m.after_key, "duplicate field `" + member.keys[0] + "`"));
    seen[which] = true;
    Value v(doc, m.value);
    // A null optional member is marked as seen but not handed to its Handler; a null required
    // member is handed over, where most conversions refuse it.
    if (!member.required && v.is_null()) continue;
    if (auto r = member.handler(v); !r) return r;
  }
  for (size_t k = 0; k < members_.size(); ++k) {
    if (members_[k].required && !seen[k]) {
      // Points just past the object's closing brace.
      return std::unexpected(doc->at(n.end, "missing field `" + members_[k].keys[0] + "`"));
    }
  }
  return {};
}

namespace {
template <class T, class F>
Handler store(T& out, F read) {
  // The Handler keeps a reference to `out`, which must outlive the reader that runs it; `read` is
  // copied into the Handler.
  return [&out, read](const Value& v) -> Read<void> {
    auto r = read(v);
    if (!r) return std::unexpected(r.error());
    out = std::move(*r);
    return {};
  };
}
}  // namespace

Handler into(std::string& out) { return store(out, [](const Value& v) { return v.as_string(); }); }
Handler into(std::optional<std::string>& out) { return store(out, [](const Value& v) { return v.as_string(); }); }
Handler into(bool& out) { return store(out, [](const Value& v) { return v.as_bool(); }); }
Handler into(std::optional<bool>& out) { return store(out, [](const Value& v) { return v.as_bool(); }); }
Handler into(uint32_t& out) { return store(out, [](const Value& v) { return v.as_u32(); }); }
Handler into(std::optional<uint32_t>& out) { return store(out, [](const Value& v) { return v.as_u32(); }); }
Handler into(uint64_t& out) { return store(out, [](const Value& v) { return v.as_u64(); }); }
Handler into(std::optional<uint64_t>& out) { return store(out, [](const Value& v) { return v.as_u64(); }); }
Handler into(int64_t& out) { return store(out, [](const Value& v) { return v.as_i64(); }); }
Handler into(std::optional<int64_t>& out) { return store(out, [](const Value& v) { return v.as_i64(); }); }
Handler into(double& out) { return store(out, [](const Value& v) { return v.as_f64(); }); }
Handler into(std::optional<double>& out) { return store(out, [](const Value& v) { return v.as_f64(); }); }
// JSON values pass through as_generic, so their nesting is bounded by kMaxDepth as well.
Handler into(nlohmann::json& out) { return store(out, [](const Value& v) { return v.as_generic(); }); }
Handler into(std::optional<nlohmann::json>& out) {
  return store(out, [](const Value& v) { return v.as_generic(); });
}
Handler into(std::vector<std::string>& out) {
  return into_list<std::string>(out, [](const Value& v) { return v.as_string(); });
}

}  // namespace orvik_runtime::common::json_reader
