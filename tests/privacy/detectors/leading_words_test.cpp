// The secret patterns are tried only where one of their leading words
// stands (found in one pass for all of them) instead of being searched
// through the whole text. A position missed there would silently lose a
// secret, so the matches tried at those positions are compared with a
// search of the whole text on texts built around the edges of the words:
// either case, a lead byte before the word, the start of a line, words
// inside longer words, the long s and the Kelvin sign of case folding.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "detector_fixtures.h"
#include "privacy/patterns.h"

namespace {

using namespace orvik_runtime::privacy;
using patterns::BoundaryMatch;
using patterns::BoundaryPattern;

using detector_fixtures::Groups;
using detector_fixtures::groups_of;

void expect_same_matches(std::string_view text) {
  const auto found = patterns::secret_starts().find(text);
  const std::vector<const BoundaryPattern*> members = {
      &patterns::auth_re(),         &patterns::cookie_re(),
      &patterns::jwt_re(),          &patterns::url_secret_re(),
      &patterns::plain_secret_assignment_re(), &patterns::contextual_secret_re(),
      &patterns::access_secret_re(), &patterns::provider_key_re(),
      &patterns::database_url_secret_re(), &patterns::private_key_re(),
      &patterns::generic_entropy_assignment_re()};
  for (std::size_t i = 0; i < members.size(); ++i) {
    const BoundaryPattern& re = *members[i];
    std::vector<Groups> whole, tried;
    re.for_each(text, [&](const BoundaryMatch& m) { whole.push_back(groups_of(re, m)); });
    if (found.search_in_full[i]) {
      tried = whole;
    } else {
      re.for_each_starting_at(text, found.starts[i],
                              [&](const BoundaryMatch& m) { tried.push_back(groups_of(re, m)); });
    }
    EXPECT_EQ(tried, whole) << re.name() << " on [" << text << "]";
  }
}

TEST(LeadingWordStarts, EdgeTextsGiveTheWholeTextMatches) {
  const std::vector<std::string> texts = {
      "",
      "Authorization: Bearer abc.def-123\nx Authorization: Basic Zm9vOmJhcg==",
      "AUTHORIZATION: bearer QWxhZGRpbjpvcGVu",            // either case
      "set-cookie: sid=31d4d96e407aad42; Path=/\nSet-Cookie: a=b",
      "see https://x.io/cb?code=abcdef&token=0123456789abcdef&TOKEN=zz",
      "password = \"hunter2hunter2\" and PASSWORD: Sup3rS3cret!",
      "my access_token: eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJlLXg",
      "client_secret=abcd1234efgh5678 refresh_token:qwertyuiop123",
      "'api_key': 'AbCdEfGhIjKlMnOpQrStUvWxYz012345'",
      "the API key is sk-proj-abcdefghijklmnopqrstuvwxyz0123",
      "Api-Key: 9f8e7d6c5b4a39281706 and apikey 0123456789",
      "use admin and Pa55word123 to login; using root e toor12345 per accedere",
      "postgres://app:s3cret@db.internal:5432/orders xredis://u:p@h REDIS://u:pw@h",
      "-----BEGIN RSA PRIVATE KEY-----\nMIIB\n-----END RSA PRIVATE KEY-----",
      "ghp_abcdefghijklmnopqrstuvwxyz0123456789 AKIAABCDEFGHIJKLMNOP AIza" + std::string(35, 'x'),
      "비밀번호: qwer1234!! 인증키=ABCDEFGH12 토큰 = zxcvbnm123",
      "\u017Fecret: abcdefgh1234 to\u212Aen=abcdefghij",  // folds the word search does not see
      "ssssecret=12345678 tokentoken=abcdefgh passwordpassword: 1234567890",
  };
  for (const auto& t : texts) expect_same_matches(t);
}

TEST(LeadingWordStarts, GeneratedTextsGiveTheWholeTextMatches) {
  const std::vector<std::string> pieces = {
      "token", "TOKEN", "Token", "secret", "SECRET", "password", "passcode", "api", "API", "_key",
      "key", "use", "and", "for", "to", "access", "login", "code", "client_", "access_",
      "refresh_", "aws_", "postgres", "redis", "://", "u:p@h", "eyJ", "sk-proj-", "ghp_",
      "AKIA", "-----BEGIN ", "PRIVATE KEY-----", "Authorization:", "Set-Cookie:", " Bearer ",
      "=", ":", " ", "  ", "\n", "?", "&", "\"", "'", "`", "*", "-", "_", ".", "/", "is ",
      "abcdefgh", "12345678", "Zz9", "비밀번호", "토큰", "인증키", "사용", "및", "\u017F", "\u212A",
      "x", "가"};
  std::mt19937 rng(20240617);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int n = 1 + static_cast<int>(rng() % 20);
    for (int i = 0; i < n; ++i) text += pieces[rng() % pieces.size()];
    expect_same_matches(text);
    if (HasFailure()) break;
  }
}

}  // namespace
