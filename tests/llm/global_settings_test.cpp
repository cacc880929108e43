/*
 * Checks loading, creating and parsing of the global LLM settings file under ORVIK_CONFIG_DIR.
 * load_or_init_global_llm_settings reads an existing file without changing it, or writes the
 * defaults when none exists. The tests cover malformed, special and oversized files, symlinks,
 * loaders racing each other, and another program writing the file at the same moment.
 * parse_global_llm_settings and to_pretty_json are checked on their own for which documents they
 * accept and for the order of written members.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/env.h"
#include "llm/global_settings.h"
#include "support/temp_dir.h"

namespace {

using namespace orvik_runtime::llm;
namespace fs = std::filesystem;
using orvik_runtime::common::env::ScopedVar;

// This is the exact text of a freshly created file: two-space indent, no trailing newline, and
// modelsInitialized false.
const char* kDefaultFile =
    "{\n"
    "  \"llm\": {\n"
    "    \"kind\": \"\",\n"
    "    \"model\": \"\",\n"
    "    \"reasoningEffort\": \"\"\n"
    "  },\n"
    "  \"imageGeneration\": {\n"
    "    \"provider\": \"\",\n"
    "    \"model\": \"\"\n"
    "  },\n"
    "  \"tts\": {\n"
    "    \"voice\": \"kore\",\n"
    "    \"language\": \"ko\"\n"
    "  },\n"
    "  \"modelsInitialized\": false\n"
    "}";

// Each test gets its own temporary folder and points ORVIK_CONFIG_DIR at a nested path that does
// not exist yet, so loading must create the folders. Members are built in declaration order: tmp
// exists before dir is derived from it, and dir exists before config uses it.
class SettingsFile : public ::testing::Test {
 protected:
  orvik_test::TempDir tmp;
  fs::path dir = tmp / "config" / "nested";
  ScopedVar config{"ORVIK_CONFIG_DIR", dir.string()};
  fs::path file() const { return dir / "global_llm_settings.json"; }
};

TEST_F(SettingsFile, MissingFileIsCreatedWithDefaults) {
  auto s = load_or_init_global_llm_settings();
  ASSERT_TRUE(s) << s.error().message;
  EXPECT_EQ(orvik_test::read_file(file()), kDefaultFile);
  EXPECT_EQ(*s, default_global_llm_settings());
  // The default record has the flag false, while a document without the key reads as true, as the
  // "{}" parse case shows.
  EXPECT_FALSE(s->models_initialized);
  EXPECT_EQ(s->llm.kind, "");
  EXPECT_EQ(s->tts.voice, "kore");
  // Nothing but the file is left in the folder (no temporary files).
  size_t entries = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
  EXPECT_EQ(entries, 1u);
  // And the created file reads back to the same record, except the flag.
  auto again = load_or_init_global_llm_settings();
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, default_global_llm_settings());
}

// Unknown keys such as "future" are ignored, and a null baseUrl reads as absent. The largest
// 32-bit value fits contextWindow. A missing imageGeneration section takes its defaults, and a
// missing modelsInitialized reads as true. The file text must stay byte for byte the same.
TEST_F(SettingsFile, PresentFileIsReadAndLeftAlone) {
  const std::string content =
      R"({"llm":{"kind":"google","model":"google:gem","baseUrl":null,"contextWindow":4294967295,)"
      R"("reasoningEffortByModel":{"google:gem":"high"},"inputModalitiesByModel":{"gem":["text","image"]},"future":{"x":[1]}},)"
      R"("tts":{"voice":"v","language":"l"}})";
  orvik_test::write_file(file(), content);
  auto s = load_or_init_global_llm_settings();
  ASSERT_TRUE(s) << s.error().message;
  EXPECT_EQ(orvik_test::read_file(file()), content);
  EXPECT_EQ(s->llm.kind, "google");
  EXPECT_FALSE(s->llm.base_url);
  EXPECT_EQ(s->llm.context_window, 4294967295u);
  EXPECT_EQ(s->llm.reasoning_effort_by_model.at("google:gem"), "high");
  EXPECT_EQ(s->llm.input_modalities_by_model.at("gem"), (std::vector<std::string>{"text", "image"}));
  EXPECT_EQ(s->image_generation, ImageGenerationSettings{});
  EXPECT_EQ(s->tts.voice, "v");
  EXPECT_TRUE(s->models_initialized);
}

// An llm section without kind fails with a fixed message and a cause naming the missing field. The
// bad file is kept as it was and is not replaced with defaults.
TEST_F(SettingsFile, MalformedFileFailsAndIsNotRewritten) {
  const std::string content = R"({"llm":{}})";
  orvik_test::write_file(file(), content);
  auto s = load_or_init_global_llm_settings();
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error().message, "Failed to parse global_llm_settings.json");
  ASSERT_TRUE(s.error().cause);
  EXPECT_NE(s.error().cause->find("missing field `kind`"), std::string::npos) << *s.error().cause;
  EXPECT_EQ(orvik_test::read_file(file()), content);
}

// A FIFO or a device in place of the file is refused at once instead of
// blocking or filling memory; an oversized file is refused by its size.
TEST_F(SettingsFile, SpecialAndOversizedFilesAreRefused) {
  fs::create_directories(dir);
  ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
  auto fifo = load_or_init_global_llm_settings();
  ASSERT_FALSE(fifo);
  EXPECT_EQ(fifo.error().message, "not a regular file");
  fs::remove(file());
  // A symlink to a character device gets the same refusal.
  fs::create_symlink("/dev/zero", file());
  auto zero = load_or_init_global_llm_settings();
  ASSERT_FALSE(zero);
  EXPECT_EQ(zero.error().message, "not a regular file");
  fs::remove(file());
  // (4 << 20) + 1 is 4194305 bytes, one more than the 4194304-byte limit in the message.
  orvik_test::write_file(file(), std::string((4 << 20) + 1, ' '));
  auto big = load_or_init_global_llm_settings();
  ASSERT_FALSE(big);
  EXPECT_EQ(big.error().message, "file is larger than 4194304 bytes");
}

// A dangling symlink at the file's path makes loading fail. No defaults are written through the
// link, so the target is never created, and the link itself stays.
TEST_F(SettingsFile, SymlinkInPlaceIsNotFollowedForWriting) {
  fs::create_directories(dir);
  fs::path target = tmp / "elsewhere.json";
  fs::create_symlink(target, file());
  auto s = load_or_init_global_llm_settings();
  EXPECT_FALSE(s);
  EXPECT_FALSE(fs::exists(target));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file())));
}

// In each of 30 rounds, six threads load at once while the file is missing. Every one must
// succeed, and the file must end up holding exactly the default text. So no loader may read a
// partly written file or fail because another loader created the file first.
TEST_F(SettingsFile, ConcurrentLoadersNeverSeeAHalfWrittenFile) {
  for (int round = 0; round < 30; ++round) {
    fs::remove(file());
    std::vector<std::thread> threads;
    std::vector<int> ok(6, 0);
    for (size_t t = 0; t < ok.size(); ++t)
      threads.emplace_back([&ok, t] { ok[t] = load_or_init_global_llm_settings().has_value(); });
    for (auto& t : threads) t.join();
    for (size_t t = 0; t < ok.size(); ++t) EXPECT_EQ(ok[t], 1) << "round " << round << " thread " << t;
    EXPECT_EQ(orvik_test::read_file(file()), kDefaultFile);
  }
}

// A writer thread renames a complete file into place while the loader runs. The loader may get the
// defaults or the other file. Either way the other program's text must be what remains, so
// creating the defaults must never replace a file that has already appeared.
TEST_F(SettingsFile, AnotherProgramsFileWinsOverTheDefaults) {
  const std::string desktop =
      R"({"llm":{"kind":"google","model":"gem"},"modelsInitialized":true})";
  fs::create_directories(dir);
  for (int round = 0; round < 40; ++round) {
    fs::remove(file());
    // The desktop application writes its file whole and renames it into place.
    std::thread writer([&] {
      fs::path tmp_file = dir / ".desktop-tmp";
      orvik_test::write_file(tmp_file, desktop);
      fs::rename(tmp_file, file());
    });
    auto loaded = load_or_init_global_llm_settings();
    writer.join();
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_TRUE(*loaded == default_global_llm_settings() || loaded->llm.model == "gem") << "round " << round;
    EXPECT_EQ(orvik_test::read_file(file()), desktop) << "round " << round;
  }
}

// These rows show that each present section must carry its required fields, and only baseUrl and
// contextWindow accept null. contextWindow must be a whole number from 0 to 4294967295. Repeated
// keys, a byte-order mark, empty text and trailing non-space text are rejected. Unknown keys and
// trailing white space are accepted.
TEST(SettingsParse, Cases) {
  struct Case {
    const char* name;
    std::string text;
    bool ok;
  } const cases[] = {
      {"empty object", "{}", true},
      {"only white space after", "{}\n \t", true},
      {"llm without kind", R"({"llm":{}})", false},
      {"image without model", R"({"imageGeneration":{"provider":"p"}})", false},
      {"tts without language", R"({"tts":{"voice":"v"}})", false},
      {"nulls for base url and context window", R"({"llm":{"kind":"k","model":"m","baseUrl":null,"contextWindow":null}})", true},
      {"negative context window", R"({"llm":{"kind":"k","model":"m","contextWindow":-1}})", false},
      {"context window too large", R"({"llm":{"kind":"k","model":"m","contextWindow":4294967296}})", false},
      {"fractional context window", R"({"llm":{"kind":"k","model":"m","contextWindow":1.5}})", false},
      {"null llm", R"({"llm":null})", false},
      {"null models list", R"({"llm":{"kind":"k","model":"m","models":null}})", false},
      {"null effort", R"({"llm":{"kind":"k","model":"m","reasoningEffort":null}})", false},
      {"null initialized flag", R"({"modelsInitialized":null})", false},
      {"number for a text", R"({"llm":{"kind":1,"model":"m"}})", false},
      {"non-text effort map value", R"({"llm":{"kind":"k","model":"m","reasoningEffortByModel":{"a":1}}})", false},
      {"repeated key", R"({"tts":{"voice":"v","language":"l"},"tts":{"voice":"v","language":"l"}})", false},
      {"unknown keys anywhere", R"({"x":[{"y":null}],"llm":{"kind":"k","model":"m","extra":true}})", true},
      {"empty text", "", false},
      {"byte-order mark", "\xEF\xBB\xBF{}", false},
      {"trailing garbage", "{} x", false},
  };
  for (const auto& c : cases) {
    auto r = parse_global_llm_settings(c.text);
    // Dereferencing cause here assumes that every parse failure sets one.
    EXPECT_EQ(r.has_value(), c.ok) << c.name << (r ? "" : ": " + *r.error().cause);
    if (!r) {
      EXPECT_EQ(r.error().message, "Failed to parse global_llm_settings.json") << c.name;
    }
  }
  // An empty object gives default sections, and its absent modelsInitialized reads as true.
  auto empty = parse_global_llm_settings("{}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->llm, LlmActiveSettings{});
  EXPECT_EQ(empty->tts, TtsSettings{});
  EXPECT_TRUE(empty->models_initialized);
}

// to_pretty_json writes the llm members in a fixed order (kind, model, baseUrl, models,
// contextWindow, reasoningEffort, then reasoningEffortByModel) with two-space nesting. The empty
// reasoningEffort is still written, and parsing the text gives back the same record.
TEST(SettingsPretty, OptionalMembersAreWrittenInOrder) {
  GlobalLlmSettings s;
  s.llm.kind = "k";
  s.llm.model = "m";
  s.llm.base_url = "http://x";
  s.llm.models = {"a"};
  s.llm.context_window = 7;
  s.llm.reasoning_effort_by_model = {{"k:m", "low"}};
  auto text = to_pretty_json(s);
  EXPECT_EQ(text.substr(0, text.find("\"reasoningEffortByModel")),
            "{\n  \"llm\": {\n    \"kind\": \"k\",\n    \"model\": \"m\",\n    \"baseUrl\": \"http://x\",\n"
            "    \"models\": [\n      \"a\"\n    ],\n    \"contextWindow\": 7,\n    \"reasoningEffort\": \"\",\n    ");
  auto back = parse_global_llm_settings(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, s);
}

}  // namespace
