#include "privacy/detectors/paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detector_fixtures.h"

using namespace orvik_runtime::privacy;
using detector_fixtures::Found;
using detector_fixtures::span_of;
using detector_fixtures::spans;

namespace {

std::vector<DetectorResult> detect(std::string_view text) {
  std::vector<DetectorResult> out;
  detectors::paths::detect_local_usernames(text, out);
  return out;
}

}  // namespace

TEST(LocalUsernames, OnlyTheNameIsDetected) {
  const std::string text = "파일은 /Users/minji.kim/Documents/보고서.pdf 에 있어요";
  const auto rs = detect(text);
  ASSERT_EQ(rs.size(), 1u);
  EXPECT_EQ((Found{rs[0].start, rs[0].end}), span_of(text, "minji.kim"));
  EXPECT_EQ(rs[0].rule.id, "builtin.local_username");
  EXPECT_EQ(rs[0].rule.max_match_length, 64u);
  EXPECT_EQ(rs[0].rule.priority, 500);
  EXPECT_EQ(rs[0].rule.confidence, 90);
  EXPECT_TRUE(rs[0].rule.reversible);
  EXPECT_EQ(rs[0].action, ReplacementAction::Tokenize);
  EXPECT_EQ(rs[0].entity, EntityType::LocalUsername);
}

TEST(LocalUsernames, NameShapesAndFolderSpellings) {
  struct Case {
    std::string text;
    std::vector<std::string> names;  // in order of detection
  };
  const std::vector<Case> cases = {
      {"see /home/dev_01/.bashrc", {"dev_01"}},
      {"it lives in /Users/alice.", {"alice."}},             // "." is a name character
      {"/Users/jöe/x", {"j"}},                               // cut at the first non-ASCII letter
      {"/Users/éva/x", {}},
      {"/users/alice and /HOME/bob", {}},                    // case-sensitive folders
      {"c:\\users\\Alice\\Desktop", {"Alice"}},              // Windows: any letter case
      {"C:\\USERS\\bob-pc\\x", {"bob-pc"}},
      // Forward slashes are no Windows home path; the macOS folder inside it
      // still counts, since a path need not start at a word boundary.
      {"C:/users/alice", {}},
      {"C:/Users/alice", {"alice"}},
      {"D:\\Users\\alice", {}},
      {"file:///Users/kim/a and https://h.test/home/lee/b", {"kim", "lee"}},
      {"/Users/a /Users/a", {"a", "a"}},
      // macOS first, then Linux, then Windows, whatever their order in the text.
      {"C:\\Users\\w /home/l /Users/m", {"m", "l", "w"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const auto& r : detect(c.text)) got.push_back(c.text.substr(r.start, r.end - r.start));
    EXPECT_EQ(got, c.names) << c.text;
  }
  // Two copies give two spans at their own offsets.
  const std::string twice = "/Users/a /Users/a";
  EXPECT_EQ(spans(detect(twice)),
            (std::vector<Found>{span_of(twice, "a"), span_of(twice, "a", 1)}));
}
