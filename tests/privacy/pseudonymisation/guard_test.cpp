/*
 * Tests for the request-body guard `inspect_unfiltered_string` and the media helpers around it.
 * The guard walks a parsed JSON body and returns an error with a rule id and a location when it
 * meets sensitive text, media the policy does not allow, or nesting deeper than it follows.
 * Locations are printed from the root label passed in ("$"), with object members as ".name", array
 * elements as "[i]" and keys as "<key>". An optional `KnownCleanTexts` map, keyed by JSON Pointer,
 * lets listed values skip detection when both place and content match. The tests also pin
 * `base64_like`, `value_contains_media_payload` and `sanitize_media_content_part`.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "privacy/universal_generation/media.h"
#include "privacy/universal_generation/unfiltered_guard.h"

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::universal_generation;
using nlohmann::json;

namespace {

// Builds a default policy that sets only the two media permissions.
PrivacyPolicy policy_with(bool vision, bool audio) {
  PrivacyPolicy p;
  p.media.allow_vision = vision;
  p.media.allow_audio = audio;
  return p;
}

// Repeats a 14-character cycle drawn from the base64 alphabet, so only the length decides what
// `base64_like` says.
std::string base64_text(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s.push_back("AbCd0123+/xyZQ"[i % 14]);
  return s;
}

}  // namespace

TEST(Guard, TableOfBodies) {
  struct Case {
    std::string body;
    bool vision;
    std::string rule_id;  // empty: passes
    std::string message;
  };
  // A small PNG data URL. It passes when vision is allowed and is refused as vision media when
  // vision is not.
  const std::string png = "data:image/png;base64,iVBORw0KGgo=";
  // Sensitive text inside an object key is reported at "<key>", not by name. A URL passes under
  // vision in a "url" field or next to an image type, but a bare "source" field is refused. A URL
  // carrying an address is refused as text even under vision. A blank file_id passes while a real
  // one is refused. A mime type counts after trimming spaces and ignoring case.
  const std::vector<Case> cases = {
      {R"({"model":"m","n":[1,true,null],"notes":"nothing here"})", false, "", ""},
      {R"({"notes":"mail zed@example.com"})", false, "__provider_shape__.unfiltered_text",
       "sensitive text remains outside a supported filter path at $.notes"},
      {R"({"messages":[{},{},{"extra":"zed@example.com"}]})", false, "__provider_shape__.unfiltered_text",
       "sensitive text remains outside a supported filter path at $.messages[2].extra"},
      {R"({"zed@example.com":1})", false, "__provider_shape__.unfiltered_text",
       "sensitive text remains outside a supported filter path at $.<key>"},
      {R"({"a":{"zed@example.com":{"b":1}}})", false, "__provider_shape__.unfiltered_text",
       "sensitive text remains outside a supported filter path at $.a.<key>"},
      {R"({"type":"image_url","image_url":{"url":")" + png + R"("}})", true, "", ""},
      {R"({"type":"image_url","image_url":{"url":")" + png + R"("}})", false, "__provider_shape__.unfiltered_media",
       "vision media payload remains outside a supported media filter path at $"},
      {R"({"x":{"mime_type":"  Image/PNG ","data":"abc"}})", false, "__provider_shape__.unfiltered_media",
       "vision media payload remains outside a supported media filter path at $.x"},
      {R"({"source":"https://example.com/a"})", true, "__provider_shape__.unfiltered_media",
       "media reference remains outside a supported media filter path at $.source"},
      {R"({"type":"image","source":"https://example.com/a"})", true, "", ""},
      {R"({"url":"https://example.com/a"})", true, "", ""},
      {R"({"url":"https://example.com/a"})", false, "__provider_shape__.unfiltered_media",
       "media reference remains outside a supported media filter path at $.url"},
      {R"({"url":"https://example.com/a?to=zed@example.com"})", true, "__provider_shape__.unfiltered_text",
       "sensitive text remains outside a supported filter path at $.url"},
      {R"({"file_id":"file-123"})", true, "__provider_shape__.unfiltered_media",
       "file media payload remains outside a supported media filter path at $.file_id"},
      {R"({"file_id":"  "})", true, "", ""},
      {R"({"image":"https://example.com/x.PNG?size=2"})", false, "__provider_shape__.unfiltered_media",
       "vision media payload remains outside a supported media filter path at $.image"},
      {R"({"audio":"https://example.com/a.mp3"})", false, "__provider_shape__.unfiltered_media",
       "audio media payload remains outside a supported media filter path at $.audio"},
  };
  for (const auto& c : cases) {
    // Audio is off in every case here, so the audio URL is refused whatever the vision flag.
    auto r = inspect_unfiltered_string(json::parse(c.body), policy_with(c.vision, false), "$");
    if (c.rule_id.empty()) {
      EXPECT_TRUE(r) << c.body << " -> " << (r ? "" : r.error().message);
    } else {
      ASSERT_FALSE(r) << c.body;
      EXPECT_EQ(r.error().rule_id, c.rule_id) << c.body;
      EXPECT_EQ(r.error().message, c.message) << c.body;
      // Every failing case also checks that the message does not contain the detected address, so
      // errors name the place but not the value.
      EXPECT_EQ(r.error().message.find("zed@"), std::string::npos);
    }
  }
}

// Keys are often file paths, and a local user name in one does not make the
// guard refuse the body; any other value in a key does, under the same
// policy (which runs the user-name rule).
TEST(Guard, KeysThatAreLocalPathsPass) {
  PrivacyPolicy policy;
  // Only the local-user-name and email rules run.
  policy.enabled_rules = {"builtin.local_username", "builtin.email"};
  // Unix and Windows home paths pass as keys. The last key also holds an address, and the email
  // rule still refuses it.
  const std::pair<const char*, bool> cases[] = {
      {R"({"/home/alice/notes.txt":"seen"})", true},
      {R"({"files":{"/Users/alice/a.md":{"size":1}}})", true},
      {R"({"C:\\Users\\alice\\a.md":"x"})", true},
      {R"({"/home/alice/zed@example.com":"seen"})", false},
  };
  for (const auto& [body, passes] : cases) {
    auto r = inspect_unfiltered_string(json::parse(body), policy, "$");
    EXPECT_EQ(r.has_value(), passes) << body;
  }
  // The user name alone, as a text value, is refused: the exemption is for keys.
  EXPECT_FALSE(inspect_unfiltered_string(json::parse(R"({"k":"/home/alice/notes.txt"})"), policy, "$"));
}

TEST(Guard, Base64PayloadThreshold) {
  // `base64_like` needs at least 128 base64 characters: 127 fail, and a single character outside
  // the alphabet fails.
  EXPECT_FALSE(base64_like(base64_text(124)));
  EXPECT_FALSE(base64_like(base64_text(127)));
  EXPECT_TRUE(base64_like(base64_text(128)));
  EXPECT_FALSE(base64_like(base64_text(127) + "!"));
  // `value_contains_media_payload` applies the same threshold to bare strings. It also finds a
  // data URL nested in an array despite spaces and an upper-case mime type.
  EXPECT_FALSE(value_contains_media_payload(json(base64_text(127))));
  EXPECT_TRUE(value_contains_media_payload(json(base64_text(128))));
  EXPECT_TRUE(value_contains_media_payload(json::parse(R"({"a":[" data:AUDIO/wav;base64,AAAA "]})")));
  // An image extension counts when a query string follows it, but not when a fragment follows.
  EXPECT_FALSE(value_contains_media_payload(json("https://example.com/x.png#x")));
  EXPECT_TRUE(value_contains_media_payload(json("HTTPS://EXAMPLE.COM/X.PNG?size=2")));
}

TEST(SanitizeMediaPart, ReplacesForbiddenMediaOnly) {
  struct Case {
    std::string part;
    bool vision;
    bool audio;
    std::string_view expected_text;  // empty: unchanged
  };
  // A replaced part becomes a text part holding the replacement notice. Images are replaced only
  // when vision is off, and file ids and file data even with both flags on. Input audio is
  // replaced when audio is off. Parts with only a caption, an audio buffer field, or text are left
  // as they are. A source object with data is treated as vision.
  const std::vector<Case> cases = {
      {R"({"type":"input_image","image_url":"x","detail":"high"})", false, false, kVisionReplacementText},
      {R"({"type":"input_image","image_url":"x"})", true, false, {}},
      {R"({"type":"Image","caption":"x"})", false, false, {}},
      {R"({"file_id":"f1"})", true, true, kFileReplacementText},
      {R"({"type":"input_file","file_data":"x"})", true, true, kFileReplacementText},
      {R"({"input_audio":{"data":"x"}})", true, false, kAudioReplacementText},
      {R"({"input_audio_buffer":"x"})", true, true, {}},
      {R"({"source":{"data":"x"}})", false, true, kVisionReplacementText},
      {R"({"type":"text","text":"hi"})", false, false, {}},
  };
  for (const auto& c : cases) {
    json part = json::parse(c.part);
    const json before = part;
    sanitize_media_content_part(part, c.vision, c.audio);
    if (c.expected_text.empty()) {
      EXPECT_EQ(part, before) << c.part;
    } else {
      EXPECT_EQ(part, (json{{"type", "text"}, {"text", std::string(c.expected_text)}})) << c.part;
    }
  }
  // Pins the lengths of the three notices, so any change of wording shows up here.
  EXPECT_EQ(kVisionReplacementText.size(), 85u);
  EXPECT_EQ(kAudioReplacementText.size(), 84u);
  EXPECT_EQ(kFileReplacementText.size(), 88u);
}

TEST(Guard, KnownCleanTextsSkipDetectionButNotKeysOrMedia) {
  const json body = json::parse(R"({"a":"zed@example.com","b":"zed@example.com","zed@example.com":"x"})");
  // Keyed by the JSON Pointer of "a". Only the value at that place skips detection.
  KnownCleanTexts clean = {{"/a", CleanText::of("zed@example.com")}};
  const auto policy = policy_with(false, false);
  // "a" is skipped, "b" is not.
  auto r = inspect_unfiltered_string(body, policy, "$", &clean);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "sensitive text remains outside a supported filter path at $.b");
  // Keys are checked even when their values are known clean.
  const json keyed = json::parse(R"({"zed@example.com":"x"})");
  // The value under the key is listed, yet the key itself is still inspected and refused.
  KnownCleanTexts value_clean = {{"/zed@example.com", CleanText::of("x")}};
  auto k = inspect_unfiltered_string(keyed, policy, "$", &value_clean);
  ASSERT_FALSE(k);
  EXPECT_EQ(k.error().message, "sensitive text remains outside a supported filter path at $.<key>");
}

TEST(Guard, ACleanTextIsKnownByItsPlaceAndItsContentOnly) {
  const auto policy = policy_with(false, false);
  const std::string clean_text = "nothing personal";
  struct Case {
    const char* name;
    std::string body;
    std::string where;  // "" when the body passes
  } const cases[] = {
      {"the same text at the same place", R"({"a":{"b/c":"nothing personal"}})", ""},
      // The text was replaced after it was found clean: checked again.
      {"another text at that place", R"({"a":{"b/c":"zed@example.com"}})", "$.a.b/c"},
      // A key with the separator of the display path names another place.
      {"a look-alike place", R"({"a":{"b":{"c":"zed@example.com"}},"a.b.c":"x"})", "$.a.b.c"},
      {"an array element at that index", R"({"a":["zed@example.com"]})", "$.a[0]"},
  };
  // JSON Pointer writes "/" inside a key as "~1". So "/a/b~1c" names key "b/c" under "a", while
  // "/a/b/c" names the nested path, even though both display as $.a.b.c. A listed place whose
  // content has changed is checked again, as the second and fourth cases show.
  const KnownCleanTexts clean = {{"/a/b~1c", CleanText::of(clean_text)},
                                 {"/a/b/c", CleanText::of(clean_text)},
                                 {"/a/0", CleanText::of(clean_text)}};
  for (const auto& c : cases) {
    auto r = inspect_unfiltered_string(json::parse(c.body), policy, "$", &clean);
    if (c.where.empty()) {
      EXPECT_TRUE(r) << c.name << ": " << r.error().message;
    } else {
      ASSERT_FALSE(r) << c.name;
      EXPECT_EQ(r.error().message, "sensitive text remains outside a supported filter path at " + c.where) << c.name;
    }
  }
}

TEST(Guard, NestingBeyondTheLimitFailsClosedAndBelowItIsWalked) {
  const auto policy = policy_with(false, false);
  // `levels` arrays or objects in all, the body being the first.
  auto nested = [](size_t levels, bool arrays) {
    json root = arrays ? json::array() : json::object();
    json* at = &root;
    for (size_t i = 1; i < levels; ++i) {
      if (arrays) {
        at->push_back(json::array());
        at = &at->back();
      } else {
        // `operator[]` inserts member "k", and the next line turns it into an object for the
        // following level.
        at = &(*at)["k"];
        *at = json::object();
      }
    }
    *at = arrays ? json::array({"zed@example.com"}) : json::object({{"k", "zed@example.com"}});
    return root;
  };
  for (bool arrays : {false, true}) {
    // At exactly `kMaxGuardedLevels` the walk reaches the address and reports it as text. One
    // level more, or 100000, fails with the depth message under the same text rule id, so too-deep
    // bodies are refused instead of passed.
    auto deepest_allowed = inspect_unfiltered_string(nested(kMaxGuardedLevels, arrays), policy, "$");
    ASSERT_FALSE(deepest_allowed);
    EXPECT_EQ(deepest_allowed.error().rule_id, "__provider_shape__.unfiltered_text");
    EXPECT_TRUE(deepest_allowed.error().message.starts_with("sensitive text remains")) << deepest_allowed.error().message;
    for (size_t levels : {kMaxGuardedLevels + 1, size_t{100000}}) {
      auto r = inspect_unfiltered_string(nested(levels, arrays), policy, "$");
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().rule_id, "__provider_shape__.unfiltered_text");
      EXPECT_TRUE(r.error().message.starts_with("request body nests deeper than 127 levels at $")) << levels;
    }
  }
}
