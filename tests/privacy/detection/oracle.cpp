/*
 * Drives two external reference programs and turns their text output into OracleResult values for
 * the differential tests. run_oracle writes one pattern and the NUL-joined texts to files in a
 * temporary directory, then parses a line-based reply. run_dialect_oracle sends many patterns and
 * texts on standard input as length-prefixed items and parses replies addressed by pattern and
 * text index. show and whole_only reshape parsed matches for assertions. The missing_* functions
 * give a test its skip reason when a program path does not exist.
 */
#include "oracle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/child.h"
#include "support/temp_dir.h"

namespace orvik_detection_test {

using orvik_runtime::privacy::Span;

namespace {
// Checks the compiled-in path of the single-pattern program; missing_oracle and run_oracle both
// consult it, so the skip reason and the nullopt result agree.
bool oracle_available() { return std::filesystem::exists(ORVIK_REGEX_ORACLE); }
}  // namespace

std::string missing_oracle() {
  if (oracle_available()) return "";
  return std::string("reference engine missing at ") + ORVIK_REGEX_ORACLE +
         ": build the tests with cmake (cargo and librust-regex-dev from scripts/deps.sh)";
}

std::optional<OracleResult> run_oracle(const std::string& pattern,
                                       const std::vector<std::string>& texts) {
  // Returning nullopt instead of failing lets the caller skip when the program was not built.
  if (!oracle_available()) return std::nullopt;
  orvik_test::TempDir dir;
  std::string joined;
  // Texts are separated by one NUL byte, with none after the last, so {"ab", "c"} becomes "ab\0c".
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i) joined += '\0';
    joined += texts[i];
  }
  orvik_test::write_file(dir / "pattern", pattern);
  orvik_test::write_file(dir / "texts", joined);
  auto out = orvik_test::run({ORVIK_REGEX_ORACLE, (dir / "pattern").string(), (dir / "texts").string()});
  OracleResult result;
  std::istringstream lines(out.stdout_data);
  std::string line;
  // A line starting "ERROR " ends parsing and carries the message. A line starting "T " opens the
  // match list of the next text. Any other line is one match.
  while (std::getline(lines, line)) {
    if (line.rfind("ERROR ", 0) == 0) {
      result.error = line.substr(6);
      return result;
    }
    if (line.rfind("T ", 0) == 0) {
      result.per_text.emplace_back();
      continue;
    }
    // Each group is either "-" for a group that did not take part, or a start and end pair; e.g.
    // "0 5 - 2 3" gives 0-5, unmatched, 2-3.
    std::istringstream fields(line);
    OracleMatch m;
    std::string a;
    while (fields >> a) {
      if (a == "-") {
        m.push_back(Span{});
      } else {
        std::string b;
        fields >> b;
        m.push_back(Span{std::stoul(a), std::stoul(b)});
      }
    }
    // This relies on a "T " line having opened a list before the first match line.
    result.per_text.back().push_back(std::move(m));
  }
  return result;
}

std::string missing_dialect_oracle() {
  if (std::filesystem::exists(ORVIK_DIALECT_ORACLE)) return "";
  return std::string("reference engine missing at ") + ORVIK_DIALECT_ORACLE +
         ": build the tests with cmake (cargo and librust-regex-dev from scripts/deps.sh)";
}

namespace {
// Writes an item as its decimal byte length, a newline, then the raw bytes with no terminator;
// e.g. "abc" becomes "3\nabc". This lets patterns and texts hold newlines and NUL bytes.
void add_item(std::string& out, std::string_view item) {
  out += std::to_string(item.size());
  out += '\n';
  out.append(item);
}
}  // namespace

std::vector<OracleResult> run_dialect_oracle(const std::vector<std::string>& patterns,
                                             const std::vector<std::string>& texts) {
  std::string input;
  add_item(input, std::to_string(patterns.size()));
  for (const auto& p : patterns) add_item(input, p);
  add_item(input, std::to_string(texts.size()));
  for (const auto& t : texts) add_item(input, t);
  const auto out = orvik_test::run({ORVIK_DIALECT_ORACLE}, input);
  // A non-zero exit fails the current test, but parsing still goes on over whatever output came
  // back.
  EXPECT_EQ(out.exit_code, 0) << out.stderr_data;
  // Results are pre-sized, one per pattern and one match list per text, so replies can address
  // them by index in any order.
  std::vector<OracleResult> results(patterns.size());
  for (auto& r : results) r.per_text.resize(texts.size());
  std::istringstream lines(out.stdout_data);
  std::string line;
  std::vector<OracleMatch>* current = nullptr;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    // "error P message" stores the message for pattern P and empties its per_text; at() throws if
    // P is out of range.
    if (line.starts_with("error ")) {
      std::string word;
      std::size_t p = 0;
      fields >> word >> p;
      std::getline(fields >> std::ws, results.at(p).error);
      results.at(p).per_text.clear();
      continue;
    }
    if (line.starts_with("splits ")) {
      std::string word;
      std::size_t p = 0;
      fields >> word >> p;
      results.at(p).splits_characters = true;
      results.at(p).per_text.clear();
      continue;
    }
    // "end" closes the current block, so the next line must be a header.
    if (line == "end") {
      current = nullptr;
      continue;
    }
    // Outside a block, a line is a header "P T" naming the pattern and the text that the following
    // match lines belong to.
    if (current == nullptr) {
      std::size_t p = 0, t = 0;
      fields >> p >> t;
      current = &results.at(p).per_text.at(t);
      continue;
    }
    OracleMatch m;
    // Groups come as signed pairs, and a negative start marks an unmatched group; e.g. "3 8 -1 -1"
    // gives 3-8, then an empty Span.
    for (long long s, e; fields >> s >> e;)
      m.push_back(s < 0 ? Span{} : Span{static_cast<std::size_t>(s), static_cast<std::size_t>(e)});
    current->push_back(std::move(m));
  }
  return results;
}

// E.g. one match with group 0 at 2-5 and group 1 unmatched renders as "[2-5 - ] ".
std::string show(const std::vector<OracleMatch>& ms) {
  std::string s;
  for (const auto& m : ms) {
    s += "[";
    for (const auto& g : m)
      s += g.matched() ? std::to_string(g.start) + "-" + std::to_string(g.end) + " " : "- ";
    s += "] ";
  }
  return s;
}

// m[0] requires every match to hold at least one span.
std::vector<OracleMatch> whole_only(const std::vector<OracleMatch>& ms) {
  std::vector<OracleMatch> out;
  for (const auto& m : ms) out.push_back({m[0]});
  return out;
}

// The function-local static is built once on first use, and every caller gets the same vector. Its
// empty text and one-character text cover edge cases.
const std::vector<std::string>& oracle_corpus() {
  static const std::vector<std::string> corpus = {
      "연락처 010-1234-5678 로 연락 주세요",
      "전화010-1234-5678",
      "user@example.com으로 보내 주세요. 참조: kim.minsu+work@회사.한국이고요",
      "Call me at +82 10 1234 5678 or (02) 555-0199 tomorrow.",
      "홍길동님 주민번호 900101-1234567, 법인 110111-1234567",
      " 홍길동 님 and 홍길동님",
      "ＡＢＣ１２３　ｕｓｅｒ＠ｅｘａｍｐｌｅ．ｃｏｍ 전각 숫자 ０１０－１２３４－５６７８",
      "build 20240101123 ticket 12345678 주문번호 1588-1234 대표번호 15881234",
      "a.b.c@d.e.fg1 x@y.zz .x@y.com _under@score.io",
      "٣٤٥٦٧٨٩٠١٢ Arabic-Indic digits, ১২৩৪৫৬৭৮ Bengali, 12345678901",
      "Ⓐⓑ circled letters ①② numbers Ⅻ roman é café naïve 東京 カタカナ",
      "tab\tseparated\u00a0nbsp\u2003em-space\u3000ideographic 1 2 3 4 5 6 7 8",
      "",
      "x",
      "2024-01-15 192.168.0.1 550e8400-e29b-41d4-a716-446655440000 10.0.0.255",
      "mixed한글English123숫자456 foo_bar 한_글 __init__ x1y2z3",
      "\n\nmulti\nline\ntext 010 9999 8888\n",
  };
  return corpus;
}

}  // namespace orvik_detection_test
