// Span-for-span comparison of the restated built-in patterns with the
// reference engine of the pattern dialect, on realistic and generated texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/process.h"
#include "support/child.h"
#include "privacy/patterns.h"
#include "detector_fixtures.h"

using orvik_runtime::privacy::patterns::all_boundary_patterns;
using orvik_runtime::privacy::patterns::BoundaryMatch;
using orvik_runtime::privacy::patterns::BoundaryPattern;

namespace {

using Groups = std::vector<std::int64_t>;  // start, end per group; -1 when absent
using Matches = std::vector<Groups>;

std::string oracle_path() {
#ifdef DIALECT_ORACLE
  return DIALECT_ORACLE;
#else
  return {};
#endif
}

void add_item(std::string& out, std::string_view item) {
  out += std::to_string(item.size());
  out += '\n';
  out.append(item);
}

// Runs the reference engine on every pattern and text; result[p][t].
std::vector<std::vector<Matches>> reference_matches(const std::vector<std::string>& patterns,
                                                    const std::vector<std::string>& texts) {
  std::string input;
  add_item(input, std::to_string(patterns.size()));
  for (const auto& p : patterns) add_item(input, p);
  add_item(input, std::to_string(texts.size()));
  for (const auto& t : texts) add_item(input, t);
  orvik_runtime::common::ProcessSpec spec;
  spec.argv = {oracle_path()};
  spec.stdin_data = std::move(input);
  const auto out = orvik_runtime::common::run_process(spec);
  std::vector<std::vector<Matches>> result(patterns.size(), std::vector<Matches>(texts.size()));
  if (!out) {
    ADD_FAILURE() << out.error();
    return result;
  }
  EXPECT_EQ(out->exit_code, 0) << out->stderr_data;
  std::istringstream lines(out->stdout_data);
  std::string line;
  Matches* current = nullptr;
  while (std::getline(lines, line)) {
    if (line.starts_with("error ")) {
      ADD_FAILURE() << "reference engine rejects pattern " << line.substr(6);
      continue;
    }
    if (line == "end") {
      current = nullptr;
      continue;
    }
    std::istringstream fields(line);
    if (current == nullptr) {
      std::size_t p = 0, t = 0;
      fields >> p >> t;
      current = &result.at(p).at(t);
      continue;
    }
    Groups g;
    for (std::int64_t v; fields >> v;) g.push_back(v);
    current->push_back(std::move(g));
  }
  return result;
}

Matches our_matches(const BoundaryPattern& re, std::string_view text) {
  Matches out;
  re.for_each(text, [&](const BoundaryMatch& m) {
    Groups g;
    for (std::size_t i = 0; i <= re.group_count(); ++i) {
      const auto s = m.group(i);
      g.push_back(s.matched() ? static_cast<std::int64_t>(s.start) : -1);
      g.push_back(s.matched() ? static_cast<std::int64_t>(s.end) : -1);
    }
    out.push_back(std::move(g));
  });
  return out;
}

std::string show(const Matches& ms) {
  std::string s;
  for (const auto& g : ms) {
    s += "(";
    for (std::size_t i = 0; i < g.size(); i += 2) {
      s += std::to_string(g[i]) + "," + std::to_string(g[i + 1]) + (i + 2 < g.size() ? " " : "");
    }
    s += ")";
  }
  return s;
}

std::vector<std::string> realistic_texts() {
  const std::string r24 = std::string("Qw7Er") + "Ty9Ui" + "Op3As" + "Df5Gh" + "Jk2L";
  const std::string r30 = r24 + "zX8cV1";
  return {
      "",
      "안녕하세요, 회의는 내일 오후 3시입니다. 연락처 010-1234-5678로 전화 주세요.",
      "GET /v1/me HTTP/1.1\nHost: api.test\nAuthorization: Bearer " + r24 + "\nAccept: */*\n",
      "  Authorization:Basic " + r24 + "==\r\nSet-Cookie: sid=" + r24 + "; HttpOnly\r\n",
      "콜백 https://app.test/cb?state=1&code=" + r24 + "#frag 와 ?토큰=" + r24 + "&x",
      "config:\n  api_key: \"" + r30 + "\"\n  password = 'hunter2hunter2'\n  토큰: " + r24,
      "DB 비밀번호는 Hn4kW8q2zz 이고, the api key for staging is Vb3nM6kL9p.",
      "Please use admin and Pa55w0rd-Xy to login. Utilizza mario e Segreto12 per accedere.",
      "키 " + std::string("sk-") + "proj-" + r30 + " 와 " + std::string("gh") + "p_" + r30 + "는",
      "DATABASE_URL=postgresql://app:" + r24 + "@db.internal:5432/app?sslmode=require",
      "-----BEGIN OPENSSH PRIVATE KEY-----\n" + r30 + "\n-----END OPENSSH PRIVATE KEY-----",
      "{\"aws_secret_access_key\": \"" + r30 + r24 + "\", \"token\":\"" + r24 + "\"}",
      "카드번호 4532 0151 1283 0366 로 결제, 다른 카드 4532-0151-1283-0367- 도 있음",
      "주민번호 900101-1234567, 외국인 900101 5234567, 사업자 123-45-67891",
      "여권 M12345678, 운전면허 11-22-123456-78, 서울 12-345678-90",
      "국민은행 123-456-789012 계좌 12345678901 통관 P123456789012 법인 110111-1234567",
      "파일: /Users/minji.kim/Documents, /home/dev_01/x, C:\\Users\\Admin\\Desktop",
      // Full-width and other scripts' digits.
      "주민번호 ９００１０１-１２３４５６７ 카드 ４５３２ ０１５１ １２８３ ０３６６",
      "٩٠٠١٠١-١٢٣٤٥٦٧ and ٤٥٣٢٠١٥١١٢٨٣٠٣٦٦ and \xF0\x91\xBD\x90\xF0\x91\xBD\x91"
      "\xF0\x91\xBD\x92\xF0\x91\xBD\x93\xF0\x91\xBD\x94\xF0\x91\xBD\x95\xF0\x91\xBD\x96"
      "\xF0\x91\xBD\x97\xF0\x91\xBD\x98\xF0\x91\xBD\x99\xF0\x91\xBD\x90\xF0\x91\xBD\x91"
      "\xF0\x91\xBD\x92",
      // Case folding beyond ASCII: Kelvin sign and long s.
      "c:\\users\\\xE2\x84\xAA" "im\\x  \xC5\xBF" "ecret=abcdef12  TO\xE2\x84\xAA" "EN=zzzzzz99",
      // Unicode white space between key words and values.
      "password\xE3\x80\x80:\xC2\xA0Xy7pQ2zR9 and Authorization:\xE2\x80\xA8" "Bearer abc",
  };
}

// Fragments that sit on the edges of the patterns, joined by characters of
// every class that matters for \b, \d and \s.
std::vector<std::string> generated_texts() {
  const std::string r24 = std::string("Qw7Er") + "Ty9Ui" + "Op3As" + "Df5Gh" + "Jk2L";
  const std::vector<std::string> atoms = {
      "Authorization: Bearer abc.DEF~1+/=",
      "set-cookie:x",
      std::string("ey") + "JhbGciOiJIUzI1" + "." + "eyJzdWIiOiIxMjM0" + "." + "SflKxw-RJSM.eKK",
      "?token=abc123",
      "&CODE=Xy9",
      "password = \"hunter2x\"",
      "api_key: 'AbC123xyz'",
      "secret is Xk9mPq2vL7.",
      "api-key for prod: Vb3nM6kL9p",
      "use bob and Pa55w0rd-Xy to login",
      std::string("sk-") + "ant-api03-" + r24,
      std::string("gl") + "pat-" + r24 + "--",
      std::string("xo") + "xb-1234-5678-abcdEFGH-",
      std::string("sk_") + "live_" + r24,
      std::string("AK") + "IA" + "QWERTYUIOP123456",
      std::string("AI") + "za" + r24 + "abcdefghijk",
      "github_pat_" + r24,
      "redis://:pw@h",
      "-----BEGIN PRIVATE KEY-----x-----END EC PRIVATE KEY-----",
      "token:" + r24,
      "4532 0151 1283 0366",
      "45320151128303661234",
      "900101-1234567",
      "900101 5234567",
      "9001011234567",
      "123-45-67891",
      "M12345678",
      "S 12345678",
      "M123A45678",
      "11-22-123456-78",
      "11 22 123456 78",
      "제주 12-345678-90",
      "123-456-789012",
      "12345678901",
      "P-1234-5678-9012",
      "/Users/minji.kim",
      "/home/dev_01",
      "C:\\Users\\Admin",
      "١٢٣٤٥٦٧٨٩٠١٢٣٤",
      "１２３４５６７８９０１２",
      // Unicode white space where the patterns allow \s.
      "서울\xE3\x80\x80" "12-345678-90",
      "S\xC2\xA0" "12345678",
      "password\xE2\x80\x83=\xE2\x80\xA9hunter2x",
      "set-cookie:\xC2\x85x",
  };
  const std::vector<std::string> joins = {"",   " ",  "\n", "가", "x", "-",  ".",
                                          "_",  "é",  "٣",  "１", "\t", "=",  ":",
                                          "&",  "?",  "는 ", ", ", "\xC2\xA0", "\xE3\x80\x80"};
  std::vector<std::string> texts;
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&](std::size_t n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::size_t>((state >> 33) % n);
  };
  for (const auto& a : atoms) {
    for (const auto& j : joins) texts.push_back(j + a + j);
  }
  for (int i = 0; i < 400; ++i) {
    std::string t;
    const std::size_t parts = 2 + next(4);
    for (std::size_t k = 0; k < parts; ++k) {
      t += joins[next(joins.size())];
      t += atoms[next(atoms.size())];
    }
    t += joins[next(joins.size())];
    texts.push_back(std::move(t));
  }
  return texts;
}

void compare_all(const std::vector<std::string>& texts) {
  const auto patterns = all_boundary_patterns();
  std::vector<std::string> dialects;
  for (const auto* p : patterns) dialects.emplace_back(p->dialect());
  const auto reference = reference_matches(dialects, texts);
  int failures = 0;
  for (std::size_t p = 0; p < patterns.size(); ++p) {
    for (std::size_t t = 0; t < texts.size(); ++t) {
      const Matches& want = reference[p][t];
      const Matches got = our_matches(*patterns[p], texts[t]);
      if (got != want && ++failures <= 20) {
        ADD_FAILURE() << patterns[p]->name() << " on \"" << texts[t] << "\"\n  reference "
                      << show(want) << "\n  ours      " << show(got);
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace

TEST(DialectOracle, RealisticTextsMatchSpanForSpan) {
  ORVIK_REQUIRE_PEER(std::filesystem::exists(oracle_path()) ? std::string() : "reference engine missing at " + oracle_path() + ": build the tests with cmake (cargo and librust-regex-dev from scripts/deps.sh)");
  compare_all(realistic_texts());
}

TEST(DialectOracle, GeneratedEdgeTextsMatchSpanForSpan) {
  ORVIK_REQUIRE_PEER(std::filesystem::exists(oracle_path()) ? std::string() : "reference engine missing at " + oracle_path() + ": build the tests with cmake (cargo and librust-regex-dev from scripts/deps.sh)");
  compare_all(generated_texts());
}

TEST(DialectOracle, LongMixedTextMatchesSpanForSpan) {
  ORVIK_REQUIRE_PEER(std::filesystem::exists(oracle_path()) ? std::string() : "reference engine missing at " + oracle_path() + ": build the tests with cmake (cargo and librust-regex-dev from scripts/deps.sh)");
  std::string long_text;
  for (const auto& t : realistic_texts()) long_text += t + "\n";
  for (const auto& t : generated_texts()) long_text += t;
  compare_all({long_text});
}
