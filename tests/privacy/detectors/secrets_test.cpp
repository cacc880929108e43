/*
 * Runs the secrets detector on built texts and checks the span and priority of each result, in the
 * order the detector returns them. The tests cover authorization and cookie headers, query
 * parameters, JSON web tokens, assignments, prose, provider keys, database URLs, private key
 * blocks and high-entropy values. The priority tells the passes apart: headers, cookies, query
 * parameters, tokens and prose values come out at 900, while provider keys, database URLs, key
 * blocks and high-entropy values come out at 950. One test runs the whole pipeline through
 * detect_text under the default policy, to check what survives once overlapping results are
 * resolved.
 */
#include "privacy/detectors/secrets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detector_fixtures.h"
#include "privacy/detect.h"

using namespace orvik_runtime::privacy;
using detector_fixtures::Found;
using detector_fixtures::repeat;
using detector_fixtures::span_of;
using detector_fixtures::spans;

namespace {

// A fresh vector on each call, so the results always belong to this one text and arrive in the
// order the detector appended them.
std::vector<DetectorResult> detect(std::string_view text) {
  std::vector<DetectorResult> out;
  detectors::secrets::detect_secrets(text, out);
  return out;
}

// Pairs the span with the priority, because two passes can report the same span (see
// HighEntropyAssignments) and only the priority tells them apart.
struct Expected {
  Found span;
  std::uint16_t priority;
};

// Needed so EXPECT_EQ can compare whole vectors of expectations.
bool operator==(const Expected& a, const Expected& b) {
  return a.span == b.span && a.priority == b.priority;
}
// Prints as span@priority, so a failing comparison shows which pass produced which span.
std::ostream& operator<<(std::ostream& os, const Expected& e) {
  return os << e.span << "@" << e.priority;
}

// Keeps the detector's order, so every comparison against a summary also checks that order.
std::vector<Expected> summary(const std::vector<DetectorResult>& rs) {
  std::vector<Expected> out;
  for (const auto& r : rs) out.push_back({{r.start, r.end}, r.rule.priority});
  return out;
}

// Mixed-case letters and digits that are not any real credential.
const std::string kRandom24 = std::string("Qw7Er") + "Ty9Ui" + "Op3As" + "Df5Gh" + "Jk2L";
// Adds six more characters to the 24, giving 30.
const std::string kRandom30 = kRandom24 + "zX8cV1";

}  // namespace


// The header comes first in the text, so it is rs[0] at 900/95, and the repository token is rs[1]
// at 950/99. Rule id, length cap, source, action and entity are the same for both passes.
TEST(Secrets, EveryDetectionIsARedactedSecret) {
  const std::string text = "Authorization: Bearer " + kRandom24 + "\nkey " + "gh" + "p_" +
                           kRandom30;
  const auto rs = detect(text);
  ASSERT_EQ(rs.size(), 2u);
  for (const auto& r : rs) {
    EXPECT_EQ(r.rule.id, "builtin.secret");
    EXPECT_EQ(r.rule.max_match_length, 512u);
    EXPECT_FALSE(r.rule.reversible);
    EXPECT_EQ(r.rule.source, RuleSource::Builtin);
    EXPECT_EQ(r.action, ReplacementAction::Redact);
    EXPECT_EQ(r.entity, EntityType::Secret);
  }
  EXPECT_EQ(rs[0].rule.priority, 900);
  EXPECT_EQ(rs[0].rule.confidence, 95);
  EXPECT_EQ(rs[1].rule.priority, 950);
  EXPECT_EQ(rs[1].rule.confidence, 99);
}

// Email addresses and phone numbers belong to other detectors, so here they must produce nothing.
TEST(Secrets, OrdinaryTextHasNone) {
  for (const char* text : {"", "회의는 내일 오후 3시에 3층 회의실에서 합니다.",
                           "The build passed on the second try; see the log for details.",
                           "email me at someone@example.com or call 010-1234-5678"}) {
    EXPECT_TRUE(detect(text).empty()) << text;
  }
}

// The header counts only at the start of the text or right after a newline. Its span stops before
// the newline, and the same header mid-line after "-H" gives nothing.
TEST(Secrets, AuthorizationHeaderOnlyAtLineStart) {
  const std::string header = "Authorization: Basic " + kRandom24;
  const std::string at_start = header + "\nAccept: */*";
  EXPECT_EQ(spans(detect(at_start)), std::vector<Found>{span_of(at_start, header)});
  const std::string after_lf = "GET / HTTP/1.1\n" + header;
  EXPECT_EQ(spans(detect(after_lf)), std::vector<Found>{span_of(after_lf, header)});
  EXPECT_TRUE(detect("curl -H Authorization: Bearer " + kRandom24).empty());
}

// The lowercase header name is accepted. The span runs from the name to just before the \r, so it
// includes the attributes after the value.
TEST(Secrets, SetCookieTakesTheRestOfTheLine) {
  const std::string line = "set-cookie: sid=" + kRandom24 + "; Path=/; HttpOnly";
  const std::string text = "HTTP/1.1 200 OK\r\n" + line + "\r\nVary: *";
  EXPECT_EQ(summary(detect(text)), (std::vector<Expected>{{span_of(text, line), 900}}));
}

// The span starts at the parameter name, so the & before it and the & after it both stay outside.
// The uppercase name still matches.
TEST(Secrets, QueryParameterSpanExcludesTheSeparator) {
  const std::string text = "redirect https://app.test/cb?state=1&CODE=Ab12Cd34&x=1 now";
  EXPECT_EQ(summary(detect(text)), (std::vector<Expected>{{span_of(text, "CODE=Ab12Cd34"), 900}}));
}

TEST(Secrets, JsonWebTokenWholeToken) {
  const std::string jwt = std::string("ey") + "J" + "hbGciOiJIUzI1" + "." + "eyJzdWIiOiIx" + "." +
                          "SflKxwRJSMeK";
  const std::string text = "토큰값 " + jwt + "입니다";  // no boundary before the particle
  // The token is glued to Hangul with no space, so there is no boundary after it and nothing is
  // reported.
  EXPECT_TRUE(detect(text).empty());
  const std::string spaced = "jwt: " + jwt + " 입니다";
  EXPECT_EQ(summary(detect(spaced)), (std::vector<Expected>{{span_of(spaced, jwt), 900}}));
}

// Example words and environment reads are rejected, in the same way looks_like_placeholder_secret
// accepts them in the validators tests.
TEST(Secrets, PlaceholderAssignmentsAreNotReported) {
  for (std::string text : {"password = \"changeme\"", "API_KEY: 'Dummy'", "token=TEST",
                           "secret:\"CHANGE_ME\"", "client_secret = 'secret'",
                           "const apiKey = process.env.API_KEY_VALUE;",
                           "password: process.env.DB_PASSWORD"}) {
    EXPECT_TRUE(detect(text).empty()) << text;
  }
}

TEST(Secrets, AssignmentReportsKeySeparatorAndValue) {
  const std::string value = std::string("Xy7") + "pQ2zR";
  const std::string assignment = "password: " + value;
  const std::string text = "db " + assignment + ", retry later";
  // Passes 2 and 3 both see it: the whole assignment, then the value alone.
  EXPECT_EQ(summary(detect(text)),
            (std::vector<Expected>{{span_of(text, assignment), 900},
                                   {span_of(text, value), 900}}));
}

// Eight bytes is enough ("Hn4kW8q2") and seven after trimming is not ("Ab1cD2e."). Letters alone
// or an entropy of 1.0 also fail.
TEST(Secrets, ProseValuesNeedLengthMixAndEntropy) {
  struct Case {
    std::string text;
    std::string reported;  // empty: nothing reported
  };
  const std::vector<Case> cases = {
      {"my password is Xk9mPq2vL7. Keep it safe", "Xk9mPq2vL7"},
      {"the token is Zq8-Lm4-Rt6- for now", "Zq8-Lm4-Rt6-"},
      {"비밀번호는 Hn4kW8q2 입니다", "Hn4kW8q2"},  // a particle after a Korean key word
      {"비밀번호 Hn4kW8q2zz 입니다", "Hn4kW8q2zz"},
      {"the secret is abcdefgh", ""},         // letters only
      {"the secret is a1a1a1a1", ""},         // entropy 1.0
      {"the secret is Ab1cD2e.", ""},         // seven bytes once trimmed
      // The optional "for ..." clause is greedy and gives back only as much
      // as the value needs, so the value starts late.
      {"the api key for staging is Vb3nM6kL9p", "3nM6kL9p"},
      {"Please use admin and Pa55w0rd-Xy to login today", "Pa55w0rd-Xy"},
      {"사용 계정 admin 및 Qa7sWx2eDc 로그인", "Qa7sWx2eDc"},
  };
  // An empty expectation means no result at all. Otherwise there must be exactly one result, at
  // 900, for that substring.
  for (const Case& c : cases) {
    const auto got = summary(detect(c.text));
    if (c.reported.empty()) {
      EXPECT_TRUE(got.empty()) << c.text;
    } else {
      EXPECT_EQ(got, (std::vector<Expected>{{span_of(c.text, c.reported), 900}})) << c.text;
    }
  }
}

// A password runs to the next blank or quote, symbols included; sentence
// punctuation after it stays outside. What the whole pipeline keeps of each
// text, under the default policy.
TEST(Secrets, PasswordsAreCoveredWhole) {
  struct Case {
    std::string text;
    std::string resolved;  // the one secret kept; empty: none
  };
  const std::vector<Case> cases = {
      {"password: P@ssw0rd#2024", "password: P@ssw0rd#2024"},
      {"my password is Tr0ub4dor&3", "Tr0ub4dor&3"},
      {"비밀번호: qwer!@#$1234", "qwer!@#$1234"},
      {"DB 접속 비밀번호: Sup3r$ecret!", "Sup3r$ecret!"},
      {"password: Xk9#mQ2vLp7z", "password: Xk9#mQ2vLp7z"},
      {"비밀번호는 Qwer1234! 입니다", "Qwer1234!"},
      {"암호가 Zx9(Lm)3Qp; 나머지는 내일", "Zx9(Lm)3Qp"},
      {"비밀번호는 \"Qw#er12345\"이고", "Qw#er12345"},
      {"my password is Tr0ub4dor&3.", "Tr0ub4dor&3"},
      {"password: P@ssw0rd#2024, then log in", "password: P@ssw0rd#2024"},
      {"the secret is 9xQ^2*Lp?Zt. Bye", "9xQ^2*Lp?Zt"},
      {"password: changeme.", ""},       // a placeholder word
      {"my password is Ab1#cD2", ""},    // seven bytes
      {"password: ${DB_PASSWORD}", ""},  // a reference, not a value
  };
  // The whole pipeline must succeed. Its resolved list holds at most one secret per case here: the
  // whole assignment for the "password:" forms, and the value alone for the prose forms.
  for (const Case& c : cases) {
    auto r = detect_text(c.text, PrivacyPolicy{});
    ASSERT_TRUE(r) << c.text;
    std::vector<std::string> kept;
    // The end is exclusive, so end - start is the byte length of the kept substring.
    for (const auto& d : *r) kept.push_back(c.text.substr(d.start, d.end - d.start));
    EXPECT_EQ(kept, c.resolved.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.resolved})
        << c.text;
  }
}

// The texts are checked only for results at 950. Results from the 900 passes are filtered out
// below, so any assignment or prose match in the same text does not count here.
TEST(Secrets, ProviderKeysWithTheirBoundaries) {
  const std::string project = std::string("sk-") + "proj-" + kRandom30;
  const std::string repo = std::string("gh") + "p_" + kRandom30;
  const std::string cloud = std::string("AK") + "IA" + "QWERTYUIOP123456";
  const std::string repo_host = std::string("gl") + "pat-" + kRandom24;
  struct Case {
    std::string text;
    std::string reported;
  };
  const std::vector<Case> cases = {
      {"export KEY=" + project + "\n", project},
      {"use " + repo + ".", repo},
      {"(" + cloud + ")", cloud},
      // Glued to a Hangul syllable there is no word boundary after the key.
      {cloud + "는 만료됨", ""},
      // A hyphen tail gives characters back until the end is a boundary.
      {"t=" + repo_host + "--.", repo_host},
      {"t=" + repo_host + "-가", repo_host + "-"},
      // Glued to a letter before: no boundary in front.
      {"x" + repo, ""},
  };
  for (const Case& c : cases) {
    std::vector<Expected> want;
    if (!c.reported.empty()) want.push_back({span_of(c.text, c.reported), 950});
    std::vector<Expected> got;
    for (const auto& e : summary(detect(c.text))) {
      if (e.priority == 950) got.push_back(e);
    }
    EXPECT_EQ(got, want) << c.text;
  }
}

// A URL is reported only when it has user:password@ before the host, and the span runs from the
// scheme to the end of the path. A user with no password, or a scheme glued to a letter before it,
// gives nothing.
TEST(Secrets, DatabaseUrlNeedsAPassword) {
  const std::string url = std::string("postgresql://app:") + "s3cr" + "etPw@db.internal:5432/app";
  const std::string text = "DATABASE_URL " + url + " 로 접속";
  EXPECT_EQ(summary(detect(text)), (std::vector<Expected>{{span_of(text, url), 950}}));
  EXPECT_TRUE(detect("url mongodb+srv://app@cluster0.test/db please").empty());
  EXPECT_TRUE(detect("url xredis://u:p@host is glued").empty());
}

// Each block runs from its BEGIN dashes to its END dashes, across the lines of 64 characters
// between them. The two blocks give two results, in text order.
TEST(Secrets, PrivateKeyBlocksAreReportedWhole) {
  const std::string dashes = "-----";
  const std::string body = repeat("QUJDREVGR0hJSktM", 4);
  const std::string rsa = dashes + "BEGIN RSA PRIVATE KEY" + dashes + "\n" + body + "\n" + body +
                          "\n" + dashes + "END RSA PRIVATE KEY" + dashes;
  const std::string plain = dashes + "BEGIN PRIVATE KEY" + dashes + "\n" + body + "\n" + dashes +
                            "END PRIVATE KEY" + dashes;
  const std::string text = "첫 번째:\n" + rsa + "\n두 번째:\n" + plain + "\n끝";
  EXPECT_EQ(summary(detect(text)),
            (std::vector<Expected>{{span_of(text, rsa), 950}, {span_of(text, plain), 950}}));
}

TEST(Secrets, HighEntropyAssignments) {
  const std::string json = "{\"client_secret\": \"" + kRandom24 + "\"}";
  // The prose pass reads it too (900); the high-entropy pass adds 950.
  EXPECT_EQ(summary(detect(json)), (std::vector<Expected>{{span_of(json, kRandom24), 900},
                                                          {span_of(json, kRandom24), 950}}));

  // At 23 characters, one short of the 24 that pass, the 950 result disappears.
  const std::string short_value = kRandom24.substr(0, 23);
  const std::string too_short = "{\"client_secret\": \"" + short_value + "\"}";
  for (const auto& e : summary(detect(too_short))) EXPECT_NE(e.priority, 950);

  // Low entropy: 24 characters of only two kinds.
  const std::string flat = "aws_secret_access_key = " + repeat("ab", 12);
  for (const auto& e : summary(detect(flat))) EXPECT_NE(e.priority, 950) << flat;
}

// Values behind a ? or & are not reported at 950, even when blanks, a newline or a tab come
// between the marker and the name.
TEST(Secrets, HighEntropyQueryParametersAreLeftToTheUrlPass) {
  for (std::string text : {"https://x.test/?token=" + kRandom24,
                           "https://x.test/?a=1&  secret=" + kRandom24,
                           "?\n\ttoken: " + kRandom24}) {
    const auto got = summary(detect(text));
    for (const auto& e : got) EXPECT_NE(e.priority, 950) << text;
  }
  // Reaching the start of the text without another character keeps it.
  const std::string at_start = "  token=" + kRandom24;
  bool high = false;
  for (const auto& e : summary(detect(at_start))) high = high || e.priority == 950;
  EXPECT_TRUE(high);
}
