/*
 * Checks a record reader built on top of a parsed JSON document. Each record lists its members as
 * required or optional, gives each one a reader callback, and fails as a whole on the first error
 * it finds. The helpers below read two nested records. Outer holds an Inner directly and also a
 * list of them, so each test can aim an error at the top level, one level down, or inside a list
 * element. Errors come back as text ending in a line and column, and the tables pin down those
 * exact texts.
 */
#include "common/json_reader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace jr = orvik_runtime::common::json_reader;

namespace {

// Read from the lowercase names passed to into_enum. The names map in list order, so "red",
// "green" and "blue" give these three values.
enum class Color { Red, Green, Blue };

// The Red default never shows in a successful read, because color is required and every successful
// read overwrites it.
struct Inner {
  std::string name;
  std::optional<uint32_t> count;
  Color color = Color::Red;
};

struct Outer {
  std::string id;
  Inner inner;
  std::vector<Inner> list;
  std::optional<std::string> note;
};

// Fills a local Inner through callbacks that write into its members. The label "struct Inner"
// becomes the text of a type error, such as "expected struct Inner" when the value is an array.
jr::Read<Inner> read_inner(const jr::Value& v) {
  Inner in;
  auto r = jr::RecordReader(v, "struct Inner")
               .required("name", jr::into(in.name))
               .optional("count", jr::into(in.count))
               .required("color", jr::into_enum(in.color, {"red", "green", "blue"}))
               .read();
  // A failed read returns only the error, so any members already written to the local Inner are
  // thrown away.
  if (!r) return std::unexpected(r.error());
  return in;
}

// Parses the text first, so syntax errors come back before any member is looked at. The root is
// then read as the Outer record.
jr::Read<Outer> read_outer(std::string_view text) {
  auto doc = jr::Document::parse(text);
  if (!doc) return std::unexpected(doc.error());
  Outer out;
  auto r = jr::RecordReader(doc->root(), "struct Outer")
               .required("id", jr::into(out.id))
               .required("inner",
                         [&](const jr::Value& v) -> jr::Read<void> {
                           auto in = read_inner(v);
                           if (!in) return std::unexpected(in.error());
                           out.inner = *in;
                           return {};
                         })
               .optional("list", jr::into_list<Inner>(out.list, read_inner))
               .optional("note", jr::into(out.note))
               .alias("remark")
               .read();
  if (!r) return std::unexpected(r.error());
  return out;
}

// Collapses a read to "ok" or to the full error text, position included, so the tables can compare
// plain strings.
std::string error_of(std::string_view text) {
  auto r = read_outer(text);
  return r ? std::string("ok") : r.error().text();
}

}  // namespace

// Members arrive out of order, and the unknown "extra" member holds nested arrays and a null. All
// of it is skipped without being read.
TEST(JsonReader, ReadsMembersInAnyOrderSkippingUnknownOnes) {
  auto r = read_outer(
      R"({"extra":{"deep":[1,2,{"x":null}]},"inner":{"color":"blue","name":"n","count":null},)"
      R"("id":"a","list":[{"name":"x","color":"green","count":7}]})");
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(r->id, "a");
  EXPECT_EQ(r->inner.name, "n");
  EXPECT_FALSE(r->inner.count.has_value());  // null reads as absent
  EXPECT_EQ(r->inner.color, Color::Blue);
  ASSERT_EQ(r->list.size(), 1u);
  EXPECT_EQ(r->list[0].count, 7u);
  EXPECT_EQ(r->list[0].color, Color::Green);
  EXPECT_FALSE(r->note.has_value());
}

// The texts at each depth, with the place where reading stopped.
TEST(JsonReader, ErrorTextsAtSeveralDepths) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // Positions point at the last character consumed. Take the missing `id` case: the input is 36
  // characters long, so column 36 is the closing brace of the record. A duplicate points at the
  // closing quote of the repeated key, at column 14 in the second case. A type error points at the
  // last character of the bad value, so the `l` of null sits at column 10.
  const Case cases[] = {
      // top level
      {R"({"inner":{"name":"n","color":"red"}})", "missing field `id` at line 1 column 36"},
      {R"({"id":"a","id":"b","inner":{}})", "duplicate field `id` at line 1 column 14"},
      {R"({"id":"a","id" : "b"})", "duplicate field `id` at line 1 column 15"},
      {R"({"id":5,"inner":{}})", "invalid type: integer `5`, expected a string at line 1 column 7"},
      {R"({"id":null})", "invalid type: null, expected a string at line 1 column 10"},
      {R"({"id":"a","inner":[]})", "invalid type: sequence, expected struct Inner at line 1 column 18"},
      {R"({"id":"a","note":"x","remark":"y","inner":{}})", "duplicate field `note` at line 1 column 29"},
      {R"("just text")", "invalid type: string, expected struct Outer at line 1 column 11"},
      // one level down
      {"{\"id\":\"a\",\n \"inner\":{\"name\":\"n\"}}", "missing field `color` at line 2 column 21"},
      {R"({"id":"a","inner":{"name":"n","name":"m","color":"red"}})",
       "duplicate field `name` at line 1 column 36"},
      {R"({"id":"a","inner":{"name":"n","color":"purple"}})",
       "unknown variant `purple`, expected one of `red`, `green`, `blue` at line 1 column 46"},
      {R"({"id":"a","inner":{"name":"n","color":"red","count":-1}})",
       "invalid value: integer `-1`, expected u32 at line 1 column 54"},
      {R"({"id":"a","inner":{"name":"n","color":"red","count":4294967296}})",
       "invalid value: integer `4294967296`, expected u32 at line 1 column 62"},
      {R"({"id":"a","inner":{"name":"n","color":"red","count":1.5}})",
       "invalid type: floating point `1.5`, expected u32 at line 1 column 55"},
      {R"({"id":"a","inner":{"name":{},"color":"red"}})",
       "invalid type: map, expected a string at line 1 column 26"},
      // inside a list
      {R"({"id":"a","inner":{"name":"n","color":"red"},"list":[{"name":"x"}]})",
       "missing field `color` at line 1 column 65"},
      {R"({"id":"a","inner":{"name":"n","color":"red"},"list":[{"name":true,"color":"red"}]})",
       "invalid type: boolean `true`, expected a string at line 1 column 65"},
      {R"({"id":"a","inner":{"name":"n","color":"red"},"list":{}})",
       "invalid type: map, expected a sequence at line 1 column 52"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(error_of(c.input), c.expected) << c.input;
  }
}

// Errors for numbers and booleans quote the value, but an error for a string names only its type.
// This keeps the string out of logs.
TEST(JsonReader, WrongTypeNeverEchoesStringContent) {
  const std::string secret = "sk-live-DO-NOT-PRINT";
  auto r = read_outer(R"({"id":"a","inner":{"name":"n","color":"red","count":")" + secret + R"("}})");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "invalid type: string, expected u32");
  // Checks the whole text, position included, and not just the message.
  EXPECT_EQ(r.error().text().find(secret), std::string::npos);
}

TEST(JsonReader, SyntaxErrors) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // Each case marks the character where parsing gave up. For the second trailing-characters case,
  // `{"id":"a"}` fills columns 1 to 10, so the stray `{` sits at column 11. Empty input reports
  // column 0.
  const Case cases[] = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {"<html>", "expected value at line 1 column 1"},
      {R"({"id":"a"} x)", "trailing characters at line 1 column 12"},
      {R"({"id":"a"}{})", "trailing characters at line 1 column 11"},
      {R"({"id":"a",})", "trailing comma at line 1 column 11"},
      {R"({"id" "a"})", "expected `:` at line 1 column 7"},
      {R"({"id":"a" "b":1})", "expected `,` or `}` at line 1 column 11"},
      {R"({"id":[1 2]})", "expected `,` or `]` at line 1 column 10"},
      {R"({"id":"a)", "EOF while parsing a string at line 1 column 8"},
      {R"({"id":)", "EOF while parsing a value at line 1 column 6"},
      {R"({"id":"a")", "EOF while parsing an object at line 1 column 9"},
      {R"({"id":[1,)", "EOF while parsing a value at line 1 column 9"},
      {R"({"id":tru})", "expected ident at line 1 column 10"},
      {R"({"id":01})", "invalid number at line 1 column 8"},
      {R"({"id":1e999})", "number out of range at line 1 column 11"},
      {R"({1:2})", "key must be a string at line 1 column 2"},
      {"{\"id\":\"a\x01\"}", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 9"},
      {R"({"id":"\q"})", "invalid escape at line 1 column 9"},
      {R"({"id":"\ud800"})", "unexpected end of hex escape at line 1 column 14"},
      {R"({"id":"\ud800\u0041"})", "lone leading surrogate in hex escape at line 1 column 19"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(error_of(c.input), c.expected) << c.input;
  }
}

// A surrogate pair joins into one four-byte UTF-8 sequence. The other escapes become their single
// characters.
TEST(JsonReader, DecodesEscapesAndRejectsBadUtf8) {
  auto r = read_outer(R"({"id":"\u00e9\ud83d\ude00\n\"","inner":{"name":"n","color":"red"}})");
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(r->id, "\xC3\xA9\xF0\x9F\x98\x80\n\"");
  // A raw 0xFF byte is invalid UTF-8 and is reported at its own column, 8.
  EXPECT_EQ(error_of("{\"id\":\"\xFF\"}"), "invalid unicode code point at line 1 column 8");
}

TEST(JsonReader, NestingLimitAppliesToReadValuesOnly) {
  // A skipped member may nest deeply without harm...
  const std::string deep_skip =
      R"({"id":"a","inner":{"name":"n","color":"red"},"junk":)" + std::string(100000, '[') +
      std::string(100000, ']') + "}";
  auto ok = read_outer(deep_skip);
  ASSERT_TRUE(ok) << ok.error().text();

  // ...but a generic value read into the record fails at the 128th level.
  auto read_generic = [](const std::string& text) -> std::string {
    auto doc = jr::Document::parse(text);
    if (!doc) return doc.error().text();
    nlohmann::json value;
    auto r = jr::RecordReader(doc->root(), "struct G").required("v", jr::into(value)).read();
    return r ? "ok" : r.error().text();
  };
  // The object is level 1, so 126 brackets reach level 127: accepted.
  EXPECT_EQ(read_generic(R"({"v":)" + std::string(126, '[') + std::string(126, ']') + "}"), "ok");
  // The prefix `{"v":` is 5 characters long, so 5 + 127 puts column 132 on the bracket that opens
  // the 128th level.
  EXPECT_EQ(read_generic(R"({"v":)" + std::string(127, '[') + std::string(127, ']') + "}"),
            "recursion limit exceeded at line 1 column 132");

  // Unbalanced hostile input: an error, not a crash.
  auto bad = jr::Document::parse(std::string(200000, '['));
  // Parsing fails at end of input. That confirms the parser does not recurse once per bracket on
  // the way in.
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message, "EOF while parsing a list");
}

TEST(JsonReader, GenericValueKeepsNumbersAndContent) {
  // The "big" value is 2^64 − 1, the largest unsigned 64-bit integer, and it must survive without
  // becoming a floating point number.
  auto doc = jr::Document::parse(R"({"a":[1,-2,2.5,"s",true,null,{"k":{}}],"big":18446744073709551615})");
  ASSERT_TRUE(doc);
  auto g = doc->root().as_generic();
  ASSERT_TRUE(g);
  // Dumping the generic value gives back the input text exactly, so integers, floats, strings,
  // null and empty objects all keep their form.
  EXPECT_EQ(g->dump(), R"({"a":[1,-2,2.5,"s",true,null,{"k":{}}],"big":18446744073709551615})");
}
