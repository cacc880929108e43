/*
 * Tests signature checks on signatures made by the minisign program through packs_test::sign. Two
 * keys are made once for the whole suite in a shared temporary folder, and each test gets its own
 * dir_ with a fresh payload. download::verify_signature_with_key is checked for the text forms it
 * accepts and for the exact reason it gives on each refusal. download::verify_signature is checked
 * to ignore the environment and use only its own key.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/env.h"
#include "packs_fixture.h"
#include "resources/download.h"

namespace {

namespace fs = std::filesystem;
using namespace orvik_runtime::resources;
using packs_test::MinisignKey;

class Signature : public ::testing::Test {
 protected:
  // Both keys are made once and shared by every test of the suite; TearDownTestSuite deletes them.
  static void SetUpTestSuite() {
    keys_ = new orvik_test::TempDir();
    key_ = new MinisignKey(packs_test::make_key(keys_->path() / "a"));
    other_ = new MinisignKey(packs_test::make_key(keys_->path() / "b"));
  }
  // The keys are deleted before keys_, the folder their files were made in.
  static void TearDownTestSuite() {
    delete key_;
    delete other_;
    delete keys_;
  }
  void SetUp() override {
    // SetUp runs again for each test, so every test gets a payload of 200003 bytes ('p' 200000
    // times, then "end") in its own dir_.
    file_ = dir_ / "payload.bin";
    orvik_test::write_file(file_, std::string(200000, 'p') + "end");
  }
  static orvik_test::TempDir* keys_;
  static MinisignKey* key_;
  static MinisignKey* other_;
  orvik_test::TempDir dir_;
  fs::path file_;
};
orvik_test::TempDir* Signature::keys_ = nullptr;
MinisignKey* Signature::key_ = nullptr;
MinisignKey* Signature::other_ = nullptr;

TEST_F(Signature, AcceptsTheMinisignProgramsSignatureInEveryTransportForm) {
  std::string sig = packs_test::sign(*key_, file_);
  std::vector<unsigned char> in(sig.begin(), sig.end());
  // sodium_base64_encoded_len counts the closing NUL, so std::string(b64.data()) below stops at
  // the end of the Base64 text.
  std::vector<char> b64(sodium_base64_encoded_len(in.size(), sodium_base64_VARIANT_ORIGINAL));
  sodium_bin2base64(b64.data(), b64.size(), in.data(), in.size(), sodium_base64_VARIANT_ORIGINAL);
  struct Form {
    const char* name;
    std::string text;
  } forms[] = {
      {"as written", sig},
      {"byte-order mark and blank lines", "\xEF\xBB\xBF" + sig + "\n\n  \n"},
      {"one Base64 line", std::string(b64.data()) + "\n"},
  };
  for (const auto& f : forms) {
    // Each form overwrites the same s.sig, so each verification reads only its own form.
    orvik_test::write_file(dir_ / "s.sig", f.text);
    auto r = download::verify_signature_with_key(file_, dir_ / "s.sig", key_->setting);
    EXPECT_TRUE(r) << f.name << ": " << r.error();
  }
}

TEST_F(Signature, RefusesTamperingOtherKeysAndLegacySignatures) {
  std::string sig = packs_test::sign(*key_, file_);
  orvik_test::write_file(dir_ / "good.sig", sig);

  // The payload changed after signing.
  fs::path changed = dir_ / "changed.bin";
  // The changed copy is the signed payload plus one byte, so only the digest differs.
  orvik_test::write_file(changed, orvik_test::read_file(file_) + "x");
  auto r = download::verify_signature_with_key(changed, dir_ / "good.sig", key_->setting);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "The signature verification failed");

  // Verified against a key that did not sign it.
  r = download::verify_signature_with_key(file_, dir_ / "good.sig", other_->setting);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "The signature was created with a different key than the one provided");

  // The trusted comment is covered by the global signature.
  std::string forged = sig;
  // 26 is the length of "trusted comment: pack test" (17 + 9), so the replace changes only the
  // case of the last letter; the key check passes and the global signature fails.
  forged.replace(forged.find("trusted comment: pack test"), 26, "trusted comment: pack tesT");
  orvik_test::write_file(dir_ / "forged.sig", forged);
  r = download::verify_signature_with_key(file_, dir_ / "forged.sig", key_->setting);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "The signature verification failed");

  // Signatures over the raw file (not prehashed) are refused.
  fs::path legacy_file = dir_ / "legacy.bin";
  orvik_test::write_file(legacy_file, "small");
  // legacy=true signs the raw file instead of its prehash, which must be refused even though the
  // key is right.
  std::string legacy = packs_test::sign(*key_, legacy_file, /*legacy=*/true);
  orvik_test::write_file(dir_ / "legacy.sig", legacy);
  EXPECT_FALSE(download::verify_signature_with_key(legacy_file, dir_ / "legacy.sig", key_->setting));

  // Garbage and missing signature files.
  orvik_test::write_file(dir_ / "junk.sig", "not a signature @@@");
  r = download::verify_signature_with_key(file_, dir_ / "junk.sig", key_->setting);
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().starts_with("Invalid signature encoding: ")) << r.error();
  // A missing file only has to fail; its error text is not checked.
  EXPECT_FALSE(download::verify_signature_with_key(file_, dir_ / "absent.sig", key_->setting));
}

// The compiled-in key is the only one: the environment cannot name another,
// even in the form the key once took from it.
TEST_F(Signature, CompiledInKeyIsTheOnlyOneAccepted) {
  std::string sig = packs_test::sign(*key_, file_);
  orvik_test::write_file(dir_ / "good.sig", sig);
  ASSERT_TRUE(download::verify_signature_with_key(file_, dir_ / "good.sig", key_->setting));
  // The loop runs once with the variable unset and once set to the test key's own setting. Both
  // times the reason is "different key", so verify_signature ignores the variable and uses its
  // compiled-in key, which is not key_.
  for (std::optional<std::string> value : {std::optional<std::string>(), std::optional<std::string>(key_->setting)}) {
    orvik_runtime::common::env::ScopedVar key("ORVIK_RESOURCE_PACK_PUBLIC_KEY", value);
    auto r = download::verify_signature(file_, dir_ / "good.sig");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "The signature was created with a different key than the one provided");
  }
}

}  // namespace
