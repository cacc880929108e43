/*
 * Tests for signed privacy receipts. `sign_receipt` builds claims from a config, a draft (policy
 * version, route, request body, subject and group counts) and a clock, then signs a line-joined
 * text of the claims with HMAC-SHA-256 under the config secret. The `openssl` command line
 * computes reference digests and HMACs independently. Other tests pin the JSON key order and which
 * claims the signature covers. They also cover HMAC with a long key, fresh nonces per receipt, and
 * `total_group_counts`, which sums rule counts into groups.
 */
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "common/time.h"
#include "helpers.h"
#include "privacy/hmac.h"
#include "privacy/receipt.h"
#include "privacy/universal_generation/signing.h"

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::universal_generation;

namespace {

// The hex digest that `openssl dgst` prints as "...= <hex>".
std::string openssl_digest(const std::vector<std::string>& args, const std::string& input) {
  // Pipes the input to `openssl dgst -sha256` with any extra arguments, such as `-hmac` and a key.
  // The hex is the text after the last "= ", with trailing line endings stripped. A nonzero exit
  // fails the test; output without "= " gives an empty string.
  std::vector<std::string> argv = {"openssl", "dgst", "-sha256"};
  argv.insert(argv.end(), args.begin(), args.end());
  auto out = orvik_test::run(argv, input);
  EXPECT_EQ(out.exit_code, 0) << out.stderr_data;
  auto pos = out.stdout_data.rfind("= ");
  if (pos == std::string::npos) return "";
  std::string hex = out.stdout_data.substr(pos + 2);
  while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
  return hex;
}

// Fixed secret, organisation and session token; only the session id varies between callers.
UniversalPrivacyConfig config_with(std::optional<std::string> session_id) {
  UniversalPrivacyConfig c;
  c.secret = "receipt-secret-for-tests";
  c.organization_id = "org_42";
  c.session_id = std::move(session_id);
  c.session_token = "session-token-xyz";
  return c;
}

// Unlike `lines` in helpers.h, keeps the empty piece after a final line feed, so a missing last
// field still counts.
std::vector<std::string> split_lines_keep_empty(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

TEST(Receipt, SignatureMatchesOpensslHmacOverRebuiltSignedText) {
  // A fixed clock makes issuedAt and expiresAt predictable.
  const orvik_runtime::common::ManualClock clock(orvik_runtime::common::SysNanos(std::chrono::seconds(1767225600)));
  for (auto session : {std::optional<std::string>("sess-1"), std::optional<std::string>()}) {
    const auto config = config_with(session);
    const std::string body = R"({"messages":[],"model":"m"})";
    auto receipt = sign_receipt(config, {"pv-3", "/api/ai/generation", body, "access-token", {{"email", 2}}}, clock);

    // Rebuild the signed text from the receipt's own JSON, as a verifier would.
    const auto j = nlohmann::json::parse(receipt.to_json());
    // Signed text: version, the seven string claims in this order, issuedAt, expiresAt, then the
    // session id or an empty line, joined by line feeds.
    std::string rebuilt = j["version"].get<std::string>();
    for (const char* key : {"policyVersion", "sanitizedRequestHash", "subjectHash", "organizationId", "method",
                            "route", "nonce"}) {
      rebuilt += "\n" + j[key].get<std::string>();
    }
    rebuilt += "\n" + std::to_string(j["issuedAt"].get<int64_t>());
    rebuilt += "\n" + std::to_string(j["expiresAt"].get<int64_t>());
    rebuilt += "\n" + (j.contains("sessionId") ? j["sessionId"].get<std::string>() : std::string());
    EXPECT_EQ(rebuilt, receipt.claims.signed_text());
    // The reference HMAC over the rebuilt text must equal the signature, so the signature is the
    // hex HMAC-SHA-256 of exactly this text.
    EXPECT_EQ(openssl_digest({"-hmac", config.secret}, rebuilt), receipt.signature);

    EXPECT_EQ(j["issuedAt"], 1767225600);
    // expiresAt is issuedAt plus 300 seconds.
    EXPECT_EQ(j["expiresAt"], 1767225900);
    EXPECT_EQ(j["method"], "POST");
    // The request hash is SHA-256 of the body as given. The subject hash covers a fixed prefix, a
    // colon and the subject.
    EXPECT_EQ(j["sanitizedRequestHash"], openssl_digest({}, body));
    EXPECT_EQ(j["subjectHash"], openssl_digest({}, "wend-coracle-halyard-x4:access-token"));
    if (!session) {
      // No session id: the text ends with expiresAt and one line feed.
      EXPECT_TRUE(rebuilt.ends_with("\n1767225900\n"));
      EXPECT_FALSE(j.contains("sessionId"));
    }
    const auto parts = split_lines_keep_empty(rebuilt);
    // Eleven fields either way, since a missing session id leaves an empty last field.
    EXPECT_EQ(parts.size(), 11u);
  }
}

TEST(Receipt, JsonKeysInFixedOrderAndOptionalKeysLeftOut) {
  const orvik_runtime::common::ManualClock clock(orvik_runtime::common::SysNanos(std::chrono::seconds(100)));
  auto full = sign_receipt(config_with("s"), {"v", "/r", "{}", "sub", {{"phone", 1}, {"custom", 3}}}, clock);
  const std::string json = full.to_json();
  std::vector<std::string> keys;
  const auto parsed = nlohmann::ordered_json::parse(json);
  for (auto& [k, v] : parsed.items()) keys.push_back(k);
  // sessionToken and groupCounts follow sessionId and come before signature. groupCounts is
  // ordered by name, custom before phone, and the JSON has no spaces.
  EXPECT_EQ(keys, (std::vector<std::string>{"version", "policyVersion", "sanitizedRequestHash", "subjectHash",
                                            "organizationId", "method", "route", "nonce", "issuedAt", "expiresAt",
                                            "sessionId", "sessionToken", "groupCounts", "signature"}));
  EXPECT_NE(json.find(R"("groupCounts":{"custom":3,"phone":1})"), std::string::npos) << json;
  EXPECT_EQ(json.find(' '), std::string::npos);

  auto bare_config = config_with(std::nullopt);
  bare_config.session_token.reset();
  // Without a session id, a session token or counts, those keys are omitted instead of being
  // written as null.
  auto bare = sign_receipt(bare_config, {"v", "/r", "{}", "sub", {}}, clock);
  const auto j = nlohmann::json::parse(bare.to_json());
  EXPECT_FALSE(j.contains("sessionId"));
  EXPECT_FALSE(j.contains("sessionToken"));
  EXPECT_FALSE(j.contains("groupCounts"));
  EXPECT_EQ(bare.to_json().find("null"), std::string::npos);
}

TEST(Receipt, WhatTheSignatureCovers) {
  PrivacyReceiptClaims base;
  base.policy_version = "v";
  base.sanitized_request_hash = std::string(64, 'a');
  base.subject_hash = std::string(64, 'b');
  base.organization_id = "o";
  base.method = "POST";
  base.route = "/r";
  base.nonce = "n";
  base.session_id = "s";
  base.session_token = "t";
  base.issued_at = 1;
  base.expires_at = 301;
  base.group_counts = {{"email", 1}};
  const std::string key = "k";
  // `sign` is called on a temporary copy, so `base` stays usable for the variants below.
  const std::string reference = PrivacyReceiptClaims(base).sign(key).signature;

  auto token_changed = base;
  token_changed.session_token = "other";
  token_changed.group_counts = {{"phone", 9}};
  // The session token and group counts lie outside the signed text, so changing them leaves the
  // signature unchanged.
  EXPECT_EQ(std::move(token_changed).sign(key).signature, reference);

  // Each lambda changes one signed field. Resetting the session id changes only the last line, to
  // empty.
  std::vector<std::function<void(PrivacyReceiptClaims&)>> signed_changes = {
      [](auto& c) { c.policy_version = "w"; },         [](auto& c) { c.sanitized_request_hash[0] = 'c'; },
      [](auto& c) { c.subject_hash[0] = 'c'; },        [](auto& c) { c.organization_id = "p"; },
      [](auto& c) { c.method = "GET"; },               [](auto& c) { c.route = "/s"; },
      [](auto& c) { c.nonce = "m"; },                  [](auto& c) { c.issued_at = 2; },
      [](auto& c) { c.expires_at = 302; },             [](auto& c) { c.session_id.reset(); },
  };
  for (size_t i = 0; i < signed_changes.size(); ++i) {
    auto changed = base;
    signed_changes[i](changed);
    EXPECT_NE(std::move(changed).sign(key).signature, reference) << i;
  }
}

TEST(Receipt, LongKeyActsAsItsDigestAndNoncesDiffer) {
  const std::string long_key(100, 'k');
  const Digest32 d = sha256(long_key);
  const std::string digest_key(reinterpret_cast<const char*>(d.data()), d.size());
  // HMAC hashes a key longer than SHA-256's 64-byte block first, so a 100-byte key gives the same
  // MAC as its digest, and openssl agrees.
  EXPECT_EQ(hex_encode(hmac_sha256(long_key, "msg")), hex_encode(hmac_sha256(digest_key, "msg")));
  EXPECT_EQ(hex_encode(hmac_sha256(long_key, "msg")), openssl_digest({"-hmac", long_key}, "msg"));

  const orvik_runtime::common::ManualClock clock(orvik_runtime::common::SysNanos(std::chrono::seconds(5)));
  auto a = sign_receipt(config_with("s"), {"v", "/r", "{}", "sub", {}}, clock);
  auto b = sign_receipt(config_with("s"), {"v", "/r", "{}", "sub", {}}, clock);
  // Two receipts at the same clock reading still get different 36-character nonces, and therefore
  // different signatures.
  EXPECT_NE(a.claims.nonce, b.claims.nonce);
  EXPECT_NE(a.signature, b.signature);
  EXPECT_EQ(a.claims.issued_at, b.claims.issued_at);
  EXPECT_EQ(a.claims.nonce.size(), 36u);
}

TEST(Receipt, GroupTotalsSumDraftsPerGroup) {
  std::vector<FilterReceiptDraft> drafts = {
      {"v", {{"builtin.email", 2}, {"builtin.kr_rrn", 1}}},
      {"v", {{"builtin.email", 1}, {"builtin.kr_frn", 4}, {"org.codename", 2}}},
      {"v", {}},
  };
  // Email rules sum to 2 + 1 = 3, the two Korean id rules to 1 + 4 = 5, and the org rule to custom
  // 2. An empty draft adds nothing, and no drafts give an empty map.
  const GroupCounts expected = {{"custom", 2}, {"email", 3}, {"korean_id", 5}};
  EXPECT_EQ(total_group_counts(drafts), expected);
  EXPECT_TRUE(total_group_counts({}).empty());
}
