/*
 * Tests the pack state file (state.json) kept by storage, together with
 * models::parse_pack_manifest. save_state writes pretty JSON through state.json.tmp and leaves the
 * old file alone when that write fails. parse_state reads both the older string entries and the
 * object entries, and a single bad entry fails the whole file. load_state reads only a regular
 * file up to kMaxStateFileBytes. The manifest parser requires every entry key but ignores unknown
 * ones.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "resources/models.h"
#include "resources/storage.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace orvik_runtime::resources;

TEST(PackState, WritesPrettyObjectFormAndReadsItBack) {
  orvik_test::TempDir dir;
  storage::ResourcePackStateFile s;
  s.version = "1.4.0";
  s.platform = "macos-aarch64";
  // A digest given to set_pack is written as the entry's sha256 key.
  s.set_pack("node-runtime", "1.4.0", std::string(64, 'a'));
  // With no digest, the entry is written with its version alone and no sha256 key, as the expected
  // text shows.
  s.set_pack("python-core", "1.3.9", std::nullopt);
  ASSERT_TRUE(storage::save_state(dir.path(), s));
  std::string text = orvik_test::read_file(dir / "state.json");
  // The expected text fixes the two-space indent, the key order (version, platform, packs) and the
  // closing newline.
  EXPECT_EQ(text,
            "{\n"
            "  \"version\": \"1.4.0\",\n"
            "  \"platform\": \"macos-aarch64\",\n"
            "  \"packs\": {\n"
            "    \"node-runtime\": {\n"
            "      \"version\": \"1.4.0\",\n"
            "      \"sha256\": \"" + std::string(64, 'a') + "\"\n"
            "    },\n"
            "    \"python-core\": {\n"
            "      \"version\": \"1.3.9\"\n"
            "    }\n"
            "  }\n"
            "}\n");
  // After a save that worked, no temporary file is left beside state.json.
  EXPECT_FALSE(fs::exists(dir / "state.json.tmp"));
  auto back = storage::load_state(dir.path());
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->version, "1.4.0");
  EXPECT_EQ(back->packs, s.packs);
  EXPECT_EQ(back->pack_sha256("node-runtime"), std::string(64, 'a'));
  EXPECT_EQ(back->pack_sha256("python-core"), std::nullopt);
  // A pack absent from the file has no digest; the same nullopt as a pack stored without one.
  EXPECT_EQ(back->pack_sha256("video-runtime"), std::nullopt);
}

TEST(PackState, ReadsEachFormOrFailsAsAWhole) {
  struct Case {
    const char* name;
    const char* text;
    // When error is nullptr, packs is the number of entries expected; otherwise error is a prefix
    // the failure text must start with.
    const char* error;  // nullptr: loads
    size_t packs;
  };
  // Unknown keys ("x") are ignored and a null sha256 is accepted, but a number entry or an object
  // without version fails the whole file.
  const Case cases[] = {
      {"legacy string", R"({"version":"1","platform":"p","packs":{"a":"0.9"}})", nullptr, 1},
      {"object with null digest", R"({"version":"1","platform":"p","packs":{"a":{"version":"1","sha256":null,"x":1}}})", nullptr, 1},
      {"no packs", R"({"version":"1","platform":"p"})", nullptr, 0},
      {"number entry", R"({"version":"1","platform":"p","packs":{"a":3}})",
       "data did not match any variant of untagged enum Entry", 0},
      {"object without version", R"({"version":"1","platform":"p","packs":{"a":{"sha256":"x"}}})",
       "data did not match any variant of untagged enum Entry", 0},
      {"no version", R"({"platform":"p"})", "missing field `version`", 0},
      {"no platform", R"({"version":"1"})", "missing field `platform`", 0},
  };
  for (const auto& c : cases) {
    auto s = storage::parse_state(c.text);
    if (!c.error) {
      ASSERT_TRUE(s) << c.name << ": " << s.error();
      EXPECT_EQ(s->packs.size(), c.packs) << c.name;
    } else {
      ASSERT_FALSE(s) << c.name;
      EXPECT_TRUE(s.error().starts_with(c.error)) << c.name << ": " << s.error();
    }
  }
  // The older string form comes back as an object with its version alone.
  auto legacy = storage::parse_state(cases[0].text);
  // The string entry "0.9" is written back as an object holding only its version.
  EXPECT_NE(storage::serialize_state(*legacy).find("\"a\": {\n      \"version\": \"0.9\"\n    }"), std::string::npos);
}

TEST(PackState, FailedWriteLeavesTheOldFile) {
  orvik_test::TempDir dir;
  orvik_test::write_file(dir / "state.json", "old");
  // A folder with a child in it at the temporary path cannot be opened as a file, which makes
  // save_state fail before state.json is touched.
  fs::create_directories(dir / "state.json.tmp" / "blocker");  // cannot be opened as a file
  // Fields in order: version "2", platform, no packs.
  storage::ResourcePackStateFile s{"2", "macos-aarch64", {}};
  auto r = storage::save_state(dir.path(), s);
  ASSERT_FALSE(r);
  EXPECT_EQ(orvik_test::read_file(dir / "state.json"), "old");
  EXPECT_TRUE(fs::exists(dir / "state.json.tmp"));
}

// The state file is read without the installation lock, also at start-up:
// a FIFO in its place fails at once instead of waiting for a writer, and an
// oversized file is refused without being loaded.
TEST(PackState, OnlyABoundedRegularFileIsRead) {
  orvik_test::TempDir dir;
  // A FIFO must be refused without opening it; opening a FIFO for reading would wait for a writer.
  ASSERT_EQ(::mkfifo((dir / "state.json").c_str(), 0600), 0);
  auto fifo = storage::load_state(dir.path());
  ASSERT_FALSE(fifo);
  EXPECT_EQ(fifo.error(), "not a regular file");
  fs::remove(dir / "state.json");
  // The filler string alone is kMaxStateFileBytes long, so the whole file goes over the limit by
  // the length of the JSON around it.
  std::string big = R"({"version":"1","platform":"p","x":")" + std::string(storage::kMaxStateFileBytes, 'x') + "\"}";
  orvik_test::write_file(dir / "state.json", big);
  auto large = storage::load_state(dir.path());
  ASSERT_FALSE(large);
  EXPECT_EQ(large.error(), "file is larger than " + std::to_string(storage::kMaxStateFileBytes) + " bytes");
  fs::remove(dir / "state.json");
  auto missing = storage::load_state(dir.path());
  ASSERT_FALSE(missing);
  // A missing file reports the operating system's text with its error number 2.
  EXPECT_EQ(missing.error(), "No such file or directory (os error 2)");
}

TEST(PackState, PackRootIsNameThenVersion) {
  // pack_root joins the root, "packs", the pack name and its version.
  EXPECT_EQ(storage::pack_root("/r", "node-runtime", "1.2"), fs::path("/r/packs/node-runtime/1.2"));
}

TEST(PackManifest, EveryEntryKeyIsRequired) {
  // Extra keys at the top level and inside an entry are accepted.
  auto ok = models::parse_pack_manifest(
      R"({"version":"1","platform":"p","extra":true,"packs":{"a":{"file":"a.tar.zst","sha256":"00","size":5,"sig":"a.sig","x":null}}})");
  ASSERT_TRUE(ok) << ok.error();
  EXPECT_EQ(ok->packs.at("a").size, 5u);
  auto no_sig = models::parse_pack_manifest(
      R"({"version":"1","platform":"p","packs":{"a":{"file":"a.tar.zst","sha256":"00","size":5}}})");
  ASSERT_FALSE(no_sig);
  EXPECT_NE(no_sig.error().find("missing field `sig`"), std::string::npos) << no_sig.error();
  // A negative size is refused; only the failure is checked, not its text.
  auto neg = models::parse_pack_manifest(
      R"({"version":"1","platform":"p","packs":{"a":{"file":"a","sha256":"00","size":-1,"sig":"s"}}})");
  EXPECT_FALSE(neg);
  auto no_packs = models::parse_pack_manifest(R"({"version":"1","platform":"p"})");
  ASSERT_FALSE(no_packs);
  EXPECT_NE(no_packs.error().find("missing field `packs`"), std::string::npos);
}

}  // namespace
