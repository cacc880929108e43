// The local privacy session request, the strict reading of its answer and
// its conversion into a configuration, against the stand-in backend.
#include <gtest/gtest.h>

#include <algorithm>

#include "egress_fixture.h"
#include "privacy_egress/session/fetch.h"
#include "support/listener.h"

namespace pe = orvik_runtime::privacy_egress;
namespace ps = orvik_runtime::privacy_egress::session;
namespace http = orvik_runtime::common::http;
using nlohmann::json;
using orvik_runtime::privacy::ReplacementAction;

namespace {

class SessionTest : public orvik_test::EgressTest {
 protected:
  bool signs_in() const override { return false; }
  // A new client built from empty options on each call, so no test shares a client with another.
  http::Client client() { return *http::Client::create({}); }

  // Queues one scripted answer for the session path and fetches once with no organisation and the
  // access token "access-0". That single request takes the queued answer. The status defaults to
  // 200, so callers pass one only to test failures.
  orvik_runtime::Result<ps::LocalPrivacySession> fetch_answer(const std::string& body, int status = 200) {
    orvik_test::ScriptedAnswer a;
    a.status = status;
    a.body = body;
    backend_.push_answer(orvik_test::kLocalSessionPath, a);
    return ps::fetch_local_privacy_session(std::nullopt, backend_.base_url(), "access-0", client());
  }

  // The default session spec's body, parsed so that tests can edit, erase or null single fields
  // and dump it again.
  static json enabled_body() { return json::parse(orvik_test::PrivacySessionSpec{}.to_body()); }
};

TEST_F(SessionTest, PostsToTheExactPathWithOnlyTheSpecifiedHeaders) {
  // With no slash, one slash or three slashes after the base, the joined path must come out the
  // same; the body and headers are checked on each pass.
  for (const std::string suffix : {"", "/", "///"}) {
    backend_.clear_requests();
    auto s = ps::fetch_local_privacy_session(std::string("  org-stand-in \t"), backend_.base_url() + suffix,
                                             "access-0", client());
    ASSERT_TRUE(s) << s.error();
    ASSERT_EQ(backend_.requests().size(), 1u) << suffix;
    const auto r = backend_.requests().at(0);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/api/ai/privacy/local-session");
    EXPECT_EQ(r.header("authorization"), std::optional<std::string>("Bearer access-0"));
    EXPECT_EQ(r.header("x-orvik-organization-id"), std::optional<std::string>("org-stand-in"));
    EXPECT_FALSE(r.header("content-type")) << "an empty POST must not claim a content type";
    EXPECT_EQ(r.body, "");
  }
  // The joining rule also holds for a bare `https` base with a doubled slash, checked without
  // sending anything.
  auto url = ps::local_session_url("https://gw.example//");
  ASSERT_TRUE(url) << url.error();
  EXPECT_EQ(url->serialize(), "https://gw.example/api/ai/privacy/local-session");
}

TEST_F(SessionTest, BlankOrAbsentOrganisationSendsNoOrganisationHeader) {
  // The header lines as they came over the wire: a header with an empty
  // value is a line of its own there, which the HTTP library would hide.
  for (const std::optional<std::string>& org : {std::optional<std::string>(), std::optional<std::string>(" \t ")}) {
    backend_.clear_requests();
    ASSERT_TRUE(ps::fetch_local_privacy_session(org, backend_.base_url(), "access-0", client()));
    const auto sent = backend_.requests().at(0);
    // Requires the raw lines to have been captured, so the loop below cannot pass just because
    // there is nothing to search.
    ASSERT_FALSE(sent.raw_header_lines.empty());
    for (const auto& name : sent.raw_header_names()) EXPECT_NE(name, "x-orvik-organization-id");
    EXPECT_FALSE(sent.header("x-orvik-organization-id"));
  }
  backend_.clear_requests();
  // A padded organisation is sent trimmed, on its own wire line with exactly this text.
  ASSERT_TRUE(ps::fetch_local_privacy_session(std::string(" org-x "), backend_.base_url(), "access-0", client()));
  const auto sent = backend_.requests().at(0);
  const auto names = sent.raw_header_names();
  const auto at = std::find(names.begin(), names.end(), "x-orvik-organization-id");
  ASSERT_NE(at, names.end()) << testing::PrintToString(sent.raw_header_lines);
  EXPECT_EQ(sent.raw_header_lines[static_cast<size_t>(at - names.begin())], "x-orvik-organization-id: org-x");
  // Authorization first, then the organisation.
  const auto auth = std::find(names.begin(), names.end(), "authorization");
  // The names come from one vector, so comparing iterators compares positions: authorization must
  // come before the organisation header.
  EXPECT_LT(auth, at);
}

TEST_F(SessionTest, AnswerOfFourMebibytesIsReadAndOneByteMoreIsRefused) {
  // Sets a known privacy state before the refresh below, whose failure must leave that state as
  // Cleared.
  pe::configure_universal_privacy(std::nullopt);
  // Valid JSON padded with blanks to an exact size.
  auto padded = [](size_t size) {
    std::string body = orvik_test::PrivacySessionSpec{}.to_body();
    body.append(size - body.size(), ' ');
    return body;
  };
  // A body of exactly the limit is accepted; one byte more is refused with the size named in the
  // text.
  auto at_limit = fetch_answer(padded(ps::kMaxSessionAnswerBytes));
  EXPECT_TRUE(at_limit) << at_limit.error();
  auto over = fetch_answer(padded(ps::kMaxSessionAnswerBytes + 1));
  ASSERT_FALSE(over);
  EXPECT_EQ(over.error(), "privacy session response was malformed: response body is larger than " +
                              std::to_string(ps::kMaxSessionAnswerBytes) + " bytes");
  // Through a refresh: the refusal stores nothing.
  set_current_token(std::string("access-0"));
  orvik_test::ScriptedAnswer a;
  a.body = padded(ps::kMaxSessionAnswerBytes + 1);
  backend_.push_answer(orvik_test::kLocalSessionPath, a);
  // The refresh uses the token set just above and takes the oversized answer queued on the line
  // before.
  auto refreshed = ps::refresh_local_privacy_session(backend_.base_url());
  ASSERT_FALSE(refreshed);
  EXPECT_NE(refreshed.error().find("larger than 4194304 bytes"), std::string::npos) << refreshed.error();
  // The failed refresh leaves the configuration Cleared rather than storing a partial session.
  EXPECT_EQ(pe::universal_privacy_config_state().kind, pe::UniversalPrivacyConfigState::Kind::Cleared);
}

// A full enabled answer is converted field by field. Unknown fields, such as "extra" in a custom
// rule, do not stop the conversion.
TEST_F(SessionTest, EnabledAnswerBecomesAConfiguration) {
  json body = enabled_body();
  body["organizationId"] = "  org-x ";
  // 12:00 at +09:00 is 03:00Z. 2030-01-01T00:00Z is 1893456000, plus one day and three hours gives
  // 1893553200, and the .987 is dropped.
  body["expiresAt"] = "2030-01-02T12:00:00.987+09:00";
  body["policy"] = json::parse(R"({
    "builtInGroups": ["email", "korean_id"],
    "builtInGroupActions": {"korean_id": "redact", "payment": "redact"},
    "customRules": [
      {"id": "org.project", "pattern": "Project\\s+\\w+", "action": "tokenize", "reversible": true,
       "maxMatchLength": 40, "extra": 1},
      {"id": "org.codename", "pattern": "CN-\\d+", "action": "redact", "reversible": false,
       "maxMatchLength": 18446744073709551615}
    ],
    "media": {"allowVision": true, "allowAudio": false}
  })");
  auto s = fetch_answer(body.dump());
  ASSERT_TRUE(s) << s.error();
  ASSERT_TRUE(s->enabled());
  const auto& c = *s->config;
  EXPECT_EQ(c.organization_id, "org-x");
  EXPECT_EQ(c.secret, "stand-in-receipt-secret-1");
  EXPECT_EQ(c.policy_version, std::optional<std::string>("policy-v1"));
  EXPECT_EQ(c.session_id, std::optional<std::string>("psess-1"));
  EXPECT_EQ(c.session_token, std::optional<std::string>("psess-token-1"));
  // 2030-01-02T03:00:00Z, the fraction dropped.
  EXPECT_EQ(c.expires_at, std::optional<int64_t>(1893553200));
  EXPECT_TRUE(c.allow_vision);
  EXPECT_FALSE(c.allow_audio);
  EXPECT_EQ(c.policy.version, "policy-v1");
  EXPECT_TRUE(c.policy.media.allow_vision);
  // The rules of the two listed groups plus the two custom rules: ten in all.
  EXPECT_EQ(c.policy.enabled_rules.size(), 1u + 7u + 2u);
  EXPECT_TRUE(c.policy.enabled_rules.contains("builtin.email"));
  EXPECT_TRUE(c.policy.enabled_rules.contains("builtin.kr_rrn"));
  EXPECT_TRUE(c.policy.enabled_rules.contains("org.codename"));
  // Only korean_id had an action and was listed; payment was not listed.
  EXPECT_EQ(c.policy.rule_actions.at("builtin.kr_rrn"), ReplacementAction::Redact);
  EXPECT_FALSE(c.policy.rule_actions.contains("builtin.email"));
  EXPECT_FALSE(c.policy.rule_actions.contains("builtin.credit_card"));
  EXPECT_EQ(c.policy.rule_actions.at("org.project"), ReplacementAction::Tokenize);
  ASSERT_EQ(c.policy.org_rules.size(), 2u);
  EXPECT_EQ(c.policy.org_rules[0].id, "org.project");
  // Custom rules are converted with priority 500, a value the answer does not carry.
  EXPECT_EQ(c.policy.org_rules[0].priority, 500);
  EXPECT_EQ(c.policy.org_rules[0].max_match_length, 40u);
  EXPECT_TRUE(c.policy.org_rules[0].reversible);
  EXPECT_EQ(c.policy.org_rules[1].max_match_length, UINT64_MAX);
}

TEST_F(SessionTest, ALaterGroupActionReplacesAnEarlierOne) {
  json body = enabled_body();
  body["policy"] = json::parse(R"({"builtInGroups": ["payment"], "customRules": []})");
  std::string text = body.dump();
  const std::string groups = R"("builtInGroups":)";
  text.insert(text.find(groups), R"("builtInGroupActions":{"payment":"tokenize","payment":"redact"},)");
  auto s = fetch_answer(text);
  ASSERT_TRUE(s) << s.error();
  EXPECT_EQ(s->config->policy.rule_actions.at("builtin.credit_card"), ReplacementAction::Redact);
}

// With no groups and no rules, enabled_rules holds only the sentinel name, so no real rule is
// enabled. A null "media" and an absent one both leave vision and audio off.
TEST_F(SessionTest, EmptyPolicyEnablesOnlyTheSentinelAndMissingMediaAllowsNothing) {
  for (const char* media : {R"(, "media": null)", ""}) {
    json body = enabled_body();
    body["policy"] = json::parse(std::string(R"({"builtInGroups": [], "customRules": [])") + media + "}");
    auto s = fetch_answer(body.dump());
    ASSERT_TRUE(s) << s.error();
    EXPECT_EQ(s->config->policy.enabled_rules, (std::set<std::string, std::less<>>{"__no_enabled_privacy_rules__"}));
    EXPECT_FALSE(s->config->policy.rule_enabled("builtin.email"));
    EXPECT_FALSE(s->config->allow_vision || s->config->allow_audio || s->config->policy.media.allow_audio);
  }
}

// A disabled answer needs only "enabled": false. Blank, empty or null values in the other fields
// are accepted and not checked.
TEST_F(SessionTest, DisabledAnswerCarriesNothingElse) {
  for (const char* body : {R"({"enabled": false})",
                           R"({"enabled": false, "organizationId": " ", "secret": null, "policy": null})",
                           R"({"sessionId": "", "expiresAt": "  ", "enabled": false, "sessionToken": null})"}) {
    auto s = fetch_answer(body);
    ASSERT_TRUE(s) << body << ": " << s.error();
    EXPECT_FALSE(s->enabled()) << body;
  }
}

// Each body must fail with exactly its text. Blank and null values count as missing; for example,
// a null secret fails even when sessionToken is the empty string.
TEST_F(SessionTest, RejectedAnswersGiveTheirTexts) {
  auto with = [](const std::function<void(json&)>& change) {
    json b = enabled_body();
    change(b);
    return b.dump();
  };
  struct Case {
    std::string body;
    std::string error;
  };
  const Case cases[] = {
      {R"({"organizationId":"o"})",
       "privacy session response was malformed: missing field `enabled` at line 1 column 22"},
      {R"({"enabled":null})", "privacy session response was malformed: invalid type: null, expected a boolean at line 1 column 15"},
      {"<html>", "privacy session response was malformed: expected value at line 1 column 1"},
      {with([](json& b) { b["organizationId"] = "   "; }), "enabled privacy session is missing organizationId"},
      {with([](json& b) { b.erase("secret"); }), "enabled privacy session is missing secret"},
      {with([](json& b) { b["secret"] = nullptr; b["sessionToken"] = ""; }), "enabled privacy session is missing secret"},
      {with([](json& b) { b.erase("expiresAt"); }), "enabled privacy session is missing expiresAt"},
      {with([](json& b) { b.erase("policy"); }), "enabled privacy session is missing policy"},
      {with([](json& b) { b["policy"]["builtInGroups"] = {"email", "nonsense"}; }),
       "unsupported local privacy built-in group: nonsense"},
      {with([](json& b) { b["policy"]["builtInGroups"] = {"custom"}; }),
       "unsupported local privacy built-in group: custom"},
      {with([](json& b) {
         // The enabled test accepts tokenize with reversible true and redact with reversible
         // false. This case and the next swap those pairs, and each is refused, naming the rule's
         // id.
         b["policy"]["customRules"] = json::parse(
             R"([{"id":"r1","pattern":"x","action":"tokenize","reversible":false,"maxMatchLength":1}])");
       }),
       "unsupported local privacy custom rule action/reversible combination: r1"},
      {with([](json& b) {
         b["policy"]["customRules"] = json::parse(
             R"([{"id":"r2","pattern":"x","action":"redact","reversible":true,"maxMatchLength":1}])");
       }),
       "unsupported local privacy custom rule action/reversible combination: r2"},
      {with([](json& b) { b["expiresAt"] = "2030-01-02 12:00:00"; }),
       "privacy session expiresAt was malformed: premature end of input"},
  };
  for (const auto& c : cases) {
    auto s = fetch_answer(c.body);
    ASSERT_FALSE(s) << c.body;
    EXPECT_EQ(s.error(), c.error) << c.body;
  }
}

// Missing or mistyped parts of the policy fail in the strict reader, and its text names the
// missing field or the expected struct.
TEST_F(SessionTest, ShapeErrorsOfThePolicyNameTheRecord) {
  auto s = fetch_answer(R"({"enabled":true,"policy":{"customRules":[]}})");
  ASSERT_FALSE(s);
  EXPECT_TRUE(s.error().starts_with("privacy session response was malformed: missing field `builtInGroups`"))
      << s.error();
  s = fetch_answer(R"({"enabled":true,"policy":{"builtInGroups":[],"customRules":[{"id":"a"}]}})");
  ASSERT_FALSE(s);
  EXPECT_TRUE(s.error().starts_with("privacy session response was malformed: missing field `pattern`")) << s.error();
  s = fetch_answer(R"({"enabled":true,"policy":[]})");
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().find("struct LocalPrivacySessionPolicy"), std::string::npos) << s.error();
  // A repeated top-level "enabled" is refused outright, not resolved by taking the last value.
  s = fetch_answer(R"({"enabled":true,"enabled":false})");
  ASSERT_FALSE(s);
  EXPECT_TRUE(s.error().starts_with("privacy session response was malformed: duplicate field `enabled`")) << s.error();
}

// Each body below is invalid in a different way while carrying the secret and session token. No
// error text may quote the token.
TEST_F(SessionTest, ErrorTextsNeverQuoteTheSecretOrSessionToken) {
  const std::string secret = "TOP-SECRET-SIGNING-KEY";
  const std::string token = "SESSION-TOKEN-DO-NOT-LEAK";
  auto base = [&] {
    json b = enabled_body();
    b["secret"] = secret;
    b["sessionToken"] = token;
    return b;
  };
  std::vector<std::string> bodies;
  // Trailing text after valid JSON is refused by the reader.
  bodies.push_back(base().dump() + " trailing");
  {
    std::string dup = base().dump();
    // Inserted just after the opening brace, a second "secret" duplicates the one already in the
    // body.
    dup.insert(1, "\"secret\":\"" + secret + "\",");
    bodies.push_back(dup);
  }
  {
    json b = base();
    b["policyVersion"] = 7;
    bodies.push_back(b.dump());
  }
  {
    json b = base();
    b["expiresAt"] = secret;
    bodies.push_back(b.dump());
  }
  {
    json b = base();
    b["policy"]["builtInGroups"] = json::array({secret});
    bodies.push_back(b.dump());
  }
  {
    json b = base();
    // A string where a boolean belongs, holding the session token.
    b["enabled"] = token;
    bodies.push_back(b.dump());
  }
  {
    json b = base();
    b["policy"]["media"] = json{{"allowVision", secret}, {"allowAudio", true}};
    bodies.push_back(b.dump());
  }
  for (const auto& body : bodies) {
    auto s = fetch_answer(body);
    ASSERT_FALSE(s) << body;
    EXPECT_EQ(s.error().find(token), std::string::npos) << s.error();
    if (s.error().find("built-in group") == std::string::npos) {  // names the group it was given
      EXPECT_EQ(s.error().find(secret), std::string::npos) << s.error();
    }
  }
}

// A non-success status fails with the status line alone; the body, even a readable one, is not
// parsed.
TEST_F(SessionTest, StatusAndTransportFailures) {
  auto s = fetch_answer(R"({"enabled":false})", 401);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error(), "privacy session request failed: HTTP 401 Unauthorized");
  s = fetch_answer("not even read", 503);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error(), "privacy session request failed: HTTP 503 Service Unavailable");

  // A port nobody listens on: take one from a backend that is gone.
  std::string gone;
  {
    // The backend closes when this scope ends, leaving its address with no listener.
    orvik_test::StandInBackend b;
    gone = b.base_url();
  }
  s = ps::fetch_local_privacy_session(std::nullopt, gone, "access-0", client());
  ASSERT_FALSE(s);
  EXPECT_TRUE(s.error().starts_with("privacy session request failed: ")) << s.error();
}

// A base address that names no http or https scheme is an unusable URL:
// the request, with its access token, is never sent, and the text says why.
TEST_F(SessionTest, ABaseWithoutAnHttpSchemeIsRefusedBeforeAnythingIsSent) {
  orvik_test::CountingListener listener;
  const auto cases = listener.refused_addresses();
  for (const auto& [base, why] : cases) {
    auto s = ps::fetch_local_privacy_session(std::string("org-1"), base, "access-0", client());
    ASSERT_FALSE(s) << base;
    EXPECT_EQ(s.error(), "privacy session request failed: INVALID_REQUEST_URL: " + why) << base;
  }
  EXPECT_EQ(listener.connections(), 0u);
}

TEST_F(SessionTest, ControlCharactersInHeaderValuesAreNeverSent) {
  // A CR LF in the access token must fail the request instead of adding a forged header line.
  auto s = ps::fetch_local_privacy_session(std::nullopt, backend_.base_url(), "access-0\r\nx-forged: 1", client());
  ASSERT_FALSE(s);
  EXPECT_TRUE(s.error().starts_with("privacy session request failed: ")) << s.error();
  s = ps::fetch_local_privacy_session(std::string("org\nx-forged: 1"), backend_.base_url(), "access-0", client());
  ASSERT_FALSE(s);
  // Neither attempt above reached the backend, so the values were refused before sending.
  EXPECT_EQ(backend_.requests().size(), 0u);

  // An organisation id from the backend is sent back as a header later on.
  json body = enabled_body();
  // A control character in the answer's organisation id makes the whole answer malformed.
  body["organizationId"] = "org\r\nx-forged: 1";
  s = fetch_answer(body.dump());
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error(), "privacy session response was malformed: organizationId holds a control character");
}

// The offset is applied and any fraction is truncated. For example, 22:30 at −04:30 is 03:00Z on
// the next day, and lower-case "t" and "z" are accepted. A leap second counts as second 59 of its
// minute: 23:59:60Z gives 1483228799.
TEST(ExpiresAt, ParsesRfc3339WithOffsets) {
  struct Case {
    const char* text;
    int64_t seconds;
  };
  const Case good[] = {
      {"1970-01-01T00:00:00Z", 0},
      {"2030-01-02T12:00:00.987+09:00", 1893553200},
      {"2030-01-02t03:00:00z", 1893553200},
      {"2030-01-01T22:30:00-04:30", 1893553200},
      {"2024-02-29T00:00:00.5Z", 1709164800},
      // A leap second is the last second of its minute once more.
      {"2016-12-31T23:59:60Z", 1483228799},
      {"2017-01-01T08:59:60.25+09:00", 1483228799},
  };
  for (const auto& c : good) {
    auto r = ps::parse_expires_at(c.text);
    ASSERT_TRUE(r) << c.text << ": " << r.error();
    EXPECT_EQ(*r, c.seconds) << c.text;
  }
  // Refused: a date with no time or no offset, 29 February in a non-leap year, hour 24, second 61,
  // minute 60, an offset without its colon, a trailing blank and a bare epoch number.
  for (const char* bad : {"", "2030-01-02", "2030-01-02T03:00:00", "2023-02-29T00:00:00Z", "2030-01-02T24:00:00Z",
                          "2016-12-31T23:59:61Z", "2016-12-31T23:60:00Z",
                          "2030-01-02T03:00:00+0900", "2030-01-02T03:00:00Z ", "1893553200"}) {
    auto r = ps::parse_expires_at(bad);
    ASSERT_FALSE(r) << bad;
    EXPECT_TRUE(r.error().starts_with("privacy session expiresAt was malformed: ")) << r.error();
  }
}

}  // namespace
