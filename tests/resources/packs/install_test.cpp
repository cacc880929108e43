/*
 * Tests the resource-pack installer from end to end against a local PackServer that serves signed
 * archives and manifests. The Install fixture points ORVIK_RESOURCE_PACK_BASE_URL and
 * ORVIK_UPDATE_MANIFEST_URL at that server and calls install::ensure_packs_inner on a temporary
 * resource folder, trusting the suite's key. Each test publishes first, then installs, then
 * inspects what it left behind. Packs go before the manifest, because the manifest embeds each
 * pack's digest and size. The things inspected are the folder, state.json, the ordered statuses
 * caught by Recorder and the paths the server was asked for. Further tests cover the install lock
 * across threads and processes, removal of other versions and pack-name sanitising.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "common/env.h"
#include "common/process.h"
#include "packs_fixture.h"
#include "support/address_shapes.h"
#include "support/listener.h"
#include "support/recording_proxy.h"
#include "resources/config.h"
#include "resources/install.h"
#include "resources/manifest.h"
#include "support/digest.h"

namespace {

namespace fs = std::filesystem;
using namespace orvik_runtime::resources;
using orvik_runtime::common::env::ScopedVar;
using packs_test::Entry;
using packs_test::MinisignKey;

using orvik_test::sha256_hex;

// Keeps every status the installer reports, in arrival order, so tests can check the sequence of
// states and byte counts; tests clear seen before an install whose reports they want on their own.
struct Recorder : pack_progress::PackProgress {
  std::vector<models::ResourcePackStatus> seen;
  void on_status(models::ResourcePackStatus s) override { seen.push_back(std::move(s)); }
};

class Install : public ::testing::Test {
  public:
  // Key pairs come from running the minisign program, so they are made once per suite. key_ signs
  // everything by default, and other_ only produces signatures the installer must refuse.
  static void SetUpTestSuite() {
    keys_ = new orvik_test::TempDir();
    key_ = new MinisignKey(packs_test::make_key(keys_->path() / "a"));
    other_ = new MinisignKey(packs_test::make_key(keys_->path() / "b"));
  }
  // The keys are deleted before the temporary folder that holds their files.
  static void TearDownTestSuite() {
    delete key_;
    delete other_;
    delete keys_;
  }

  // The initializers read server_.url(), which works only because server_ is declared before base_
  // and update_ and so is constructed first.
  Install()
      : base_("ORVIK_RESOURCE_PACK_BASE_URL", server_.url() + "/res"),
        update_("ORVIK_UPDATE_MANIFEST_URL", server_.url() + "/latest.json") {
    // Starts from the installer's own marker checks and replaces only apply_env. A successful
    // install then records the paths it would apply instead of acting on them, and applied_ shows
    // whether and with what it ran.
    checks_ = install::marker_pack_checks();
    checks_.apply_env = [this](const runtime::ResourcePackPaths& p) { applied_.push_back(p); };
  }

  // Server path of one version's files for this platform: for platform id P, version "2.0.1" gives
  // "/res/2.0.1/P/". It matches the "/res" suffix the fixture puts on the base address.
  std::string prefix(const std::string& version) const { return "/res/" + version + "/" + config::platform_id() + "/"; }

  // Builds, signs and serves one pack archive; returns its manifest entry.
  nlohmann::json publish_pack(const std::string& version, const std::string& file, const std::vector<Entry>& entries,
                              const MinisignKey* signer = nullptr) {
    fs::path archive = work_ / file;
    fs::create_directories(work_.path());
    // The compression follows the file name: ".tar.gz" gets gzip, any other name gets zstd.
    packs_test::make_archive(archive, entries, file.ends_with(".tar.gz") ? "gz" : "zst");
    std::string sig = packs_test::sign(signer ? *signer : *key_, archive);
    // The archive is read back so that the served bytes, the recorded size and the manifest's
    // sha256 all come from the one file.
    std::string bytes = orvik_test::read_file(archive);
    server_.put(prefix(version) + file, bytes);
    // The signature sits next to the archive as file + ".minisig", the name the entry's "sig"
    // field gives.
    server_.put(prefix(version) + file + ".minisig", sig);
    archive_sizes_[file] = bytes.size();
    // Manifest entry for this pack; callers may alter it, e.g. its sha256, before publishing it.
    return {{"file", file}, {"sha256", sha256_hex(bytes)}, {"size", bytes.size()}, {"sig", file + ".minisig"}};
  }

  // An empty platform means the current one; naming another serves a manifest for the wrong
  // platform. The manifest is signed as a file in work_ and served from the same dump(2) text, so
  // signed and served bytes match. Its signature is served at "manifest.json.sig".
  void publish_manifest(const std::string& version, const nlohmann::json& packs, const MinisignKey* signer = nullptr,
                        std::string platform = "") {
    nlohmann::json m{{"version", version}, {"platform", platform.empty() ? config::platform_id() : platform},
                     {"packs", packs}};
    fs::path file = work_ / ("manifest-" + version + ".json");
    orvik_test::write_file(file, m.dump(2));
    std::string sig = packs_test::sign(signer ? *signer : *key_, file);
    server_.put(prefix(version) + "manifest.json", m.dump(2));
    server_.put(prefix(version) + "manifest.json.sig", sig);
  }

  // Serves the release manifest that maps an application version to a resource version. The
  // installer runs as application "2.0.0", so release("2.0.0", " 2.0.1 ") makes it install
  // resource version 2.0.1 once the padding is trimmed.
  void release(const std::string& app, const nlohmann::json& resource_version) {
    server_.put("/latest.json", nlohmann::json{{"version", app}, {"resourceVersion", resource_version}}.dump());
  }

  // Calls the installer as application "2.0.0" on this platform, with the fixture's progress
  // recorder and checks and key_'s setting as the trusted key. With names unset, the packs the
  // manifest lists are the ones considered. SignedManifestCannotPlaceAPackOutsideItsFolder relies
  // on this.
  orvik_runtime::Result<runtime::ResourcePackPaths> install(std::optional<std::vector<std::string>> names,
                                                            bool only_missing = false) {
    return install::ensure_packs_inner(res_.path(), "2.0.0", config::platform_id(), names, progress_, only_missing,
                                       checks_, key_->setting);
  }

  // Lists a folder's direct entries and stops quietly on any error, so a missing folder gives an
  // empty list. The "nothing left in tmp" checks therefore pass whether the folder was emptied or
  // never made.
  std::vector<fs::path> files_in(const fs::path& d) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(d, ec), end; !ec && it != end; it.increment(ec)) out.push_back(it->path());
    return out;
  }

  static orvik_test::TempDir* keys_;
  static MinisignKey* key_;
  static MinisignKey* other_;
  packs_test::PackServer server_;
  ScopedVar base_, update_;
  orvik_test::TempDir work_, res_;
  install::PackChecks checks_;
  // Every value apply_env received; empty means the installer never applied a result.
  std::vector<runtime::ResourcePackPaths> applied_;
  Recorder progress_;
  // Byte size of each published archive by file name, used as the expected total in progress
  // reports.
  std::map<std::string, size_t> archive_sizes_;
};
orvik_test::TempDir* Install::keys_ = nullptr;
MinisignKey* Install::key_ = nullptr;
MinisignKey* Install::other_ = nullptr;

// An executable at vendor/node/bin/node with mode 0755, and a README whose text "node" is read
// back to prove extraction.
const std::vector<Entry> kNodePack = {{"vendor/node/bin/node", 'f', "#!/bin/sh\n", 0755}, {"README", 'f', "node"}};

TEST_F(Install, InstallsRecordsReportsAndThenReuses) {
  release("2.0.0", " 2.0.1 ");
  nlohmann::json packs;
  // Two packs are published but only node-runtime is requested below, so extra-pack must stay out
  // of the recorded state.
  packs["node-runtime"] = publish_pack("2.0.1", "node.tar.zst", kNodePack);
  packs["extra-pack"] = publish_pack("2.0.1", "extra.tar.gz", {{"x.txt", 'f', "x"}});
  publish_manifest("2.0.1", packs);
  // A folder of an older version goes once the new one is recorded.
  orvik_test::write_file(res_ / "packs" / "node-runtime" / "1.0.0" / "old.txt", "old");

  // On the first install there is no state.json yet, so the pack is downloaded, verified and
  // extracted.
  auto paths = install(std::vector<std::string>{"node-runtime"});
  ASSERT_TRUE(paths) << paths.error();
  fs::path root = res_ / "packs" / "node-runtime" / "2.0.1";
  EXPECT_EQ(paths->node_root, root);
  EXPECT_EQ(paths->resource_version, "2.0.1");
  EXPECT_FALSE(paths->python_root);
  EXPECT_EQ(orvik_test::read_file(root / "README"), "node");
  // The marker that the installer leaves in a fully extracted version folder.
  EXPECT_TRUE(fs::exists(root / ".extraction_done"));
  EXPECT_FALSE(fs::exists(res_ / "packs" / "node-runtime" / "1.0.0"));
  // The download staging folder must be left empty once the pack is in place.
  EXPECT_TRUE(files_in(res_ / "packs" / "node-runtime" / "tmp" / "node-runtime").empty());
  // The verified manifest and its signature are kept under the resource folder's tmp.
  EXPECT_TRUE(fs::exists(res_ / "tmp" / "manifest.json"));
  EXPECT_TRUE(fs::exists(res_ / "tmp" / "manifest.json.sig"));
  // apply_env ran exactly once, with the same paths the install returned.
  ASSERT_EQ(applied_.size(), 1u);
  EXPECT_EQ(applied_[0], *paths);

  auto state = storage::load_state(res_.path());
  ASSERT_TRUE(state) << state.error();
  EXPECT_EQ(state->version, "2.0.1");
  EXPECT_EQ(state->packs.at("node-runtime").sha256, packs["node-runtime"]["sha256"].get<std::string>());
  EXPECT_FALSE(state->packs.contains("extra-pack"));
  // state.json is written with two-space indentation and "version" as its first key.
  EXPECT_TRUE(orvik_test::read_file(res_ / "state.json").starts_with("{\n  \"version\": \"2.0.1\",\n"));

  // Reports in order; the byte counts of the extraction are the archive's.
  using models::PackState;
  const auto& s = progress_.seen;
  // With an archive of N bytes the reports run as follows: Downloading 0 of N, then Extracting
  // with total 0, then Extracting 0 of N, and so on. The second-to-last report reaches N and the
  // last is Validating. These fixed points need at least five reports.
  ASSERT_GE(s.size(), 5u);
  uint64_t size = archive_sizes_["node.tar.zst"];
  EXPECT_EQ(s[0].state, PackState::Downloading);
  EXPECT_EQ(s[0].downloaded_bytes, 0u);
  EXPECT_EQ(s[0].total_bytes, size);
  EXPECT_EQ(s[0].resource_version, "2.0.1");
  EXPECT_EQ(s[1].state, PackState::Extracting);
  EXPECT_EQ(s[1].total_bytes, 0u);
  EXPECT_EQ(s[2].state, PackState::Extracting);
  EXPECT_EQ(s[2].downloaded_bytes, 0u);
  EXPECT_EQ(s[2].total_bytes, size);
  EXPECT_EQ(s[s.size() - 2].downloaded_bytes, size);
  EXPECT_EQ(s.back().state, PackState::Validating);
  EXPECT_FALSE(s.back().downloaded_bytes);
  for (const auto& r : s) {
    EXPECT_EQ(r.pack_name, "node-runtime");
    // A successful install carries no message in any report.
    EXPECT_FALSE(r.message);
  }

  // The next installation fetches the manifest again but no archive.
  server_.clear_requests();
  progress_.seen.clear();
  // Naming the pack twice still succeeds. Because it is recorded with a matching digest, nothing
  // is downloaded and nothing reported, although the manifest is fetched once.
  auto again = install(std::vector<std::string>{"node-runtime", "node-runtime"});
  ASSERT_TRUE(again) << again.error();
  EXPECT_EQ(again->node_root, root);
  EXPECT_EQ(server_.count(prefix("2.0.1") + "node.tar.zst"), 0u);
  EXPECT_EQ(server_.count(prefix("2.0.1") + "manifest.json"), 1u);
  EXPECT_TRUE(progress_.seen.empty());
}

TEST_F(Install, RefusesAnythingNotSignedOrNotMatching) {
  struct Case {
    const char* name;
    std::function<void(Install&)> publish;
    std::string error_start;
  };
  const std::string pfx = prefix("2.0.0");
  // Each case publishes one bad setup into a freshly emptied resource folder and names the prefix
  // its error must start with. Files on the server persist between cases, so every case
  // republishes what it needs.
  const std::vector<Case> cases = {
      {"digest differs",
       [](Install& t) {
         auto e = t.publish_pack("2.0.0", "node.tar.zst", kNodePack);
         // A well-formed hex digest that cannot match the archive, so only the digest check fails.
         e["sha256"] = std::string(64, '0');
         t.publish_manifest("2.0.0", {{"node-runtime", e}});
       },
       "SHA256 mismatch for node.tar.zst"},
      {"archive signed by another key",
       [](Install& t) {
         t.publish_manifest("2.0.0", {{"node-runtime", t.publish_pack("2.0.0", "node.tar.zst", kNodePack, other_)}});
       },
       "The signature was created with a different key than the one provided"},
      {"archive signature missing",
       [&](Install& t) {
         t.publish_manifest("2.0.0", {{"node-runtime", t.publish_pack("2.0.0", "node.tar.zst", kNodePack)}});
         // Without the archive's signature the download fails, and the error names the full
         // address.
         t.server_.remove(pfx + "node.tar.zst.minisig");
       },
       "Download failed: " + server_.url() + pfx + "node.tar.zst.minisig"},
      {"signed archive escaping the pack",
       [](Install& t) {
         // The archive and its signature are both valid, so only the path check on entries can
         // stop the "../" entry.
         t.publish_manifest("2.0.0", {{"node-runtime", t.publish_pack("2.0.0", "node.tar.zst",
                                                                      {{"../../../escaped.txt", 'f', "x"}})}});
       },
       "Archive entry escapes the pack folder"},
      {"manifest signed by another key",
       [](Install& t) {
         t.publish_manifest("2.0.0", {{"node-runtime", t.publish_pack("2.0.0", "node.tar.zst", kNodePack)}}, other_);
       },
       "The signature was created with a different key than the one provided"},
      {"manifest changed after signing",
       [&](Install& t) {
         auto e = t.publish_pack("2.0.0", "node.tar.zst", kNodePack);
         t.publish_manifest("2.0.0", {{"node-runtime", e}});
         // The manifest is re-served with a changed digest after signing, so its text no longer
         // matches manifest.json.sig.
         e["sha256"] = std::string(64, 'f');
         t.server_.put(pfx + "manifest.json",
                       nlohmann::json{{"version", "2.0.0"}, {"platform", config::platform_id()}, {"packs", {{"node-runtime", e}}}}
                           .dump(2));
       },
       "The signature verification failed"},
      {"manifest for another platform",
       [](Install& t) {
         auto e = t.publish_pack("2.0.0", "node.tar.zst", kNodePack);
         t.publish_manifest("2.0.0", {{"node-runtime", e}}, nullptr, "linux-x86_64");
       },
       "Manifest platform mismatch: expected macos-aarch64, got linux-x86_64"},
      {"pack not listed",
       [](Install& t) { t.publish_manifest("2.0.0", {{"other", t.publish_pack("2.0.0", "o.tar.zst", kNodePack)}}); },
       "Resource pack 'node-runtime' is not available for platform macos-aarch64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no resource folder, so leftovers from an earlier case cannot hide a
    // failure.
    fs::remove_all(res_.path());
    c.publish(*this);
    auto r = install(std::vector<std::string>{"node-runtime"});
    ASSERT_FALSE(r);
    // The error is matched on its start, so any detail appended after the expected text still
    // passes.
    EXPECT_TRUE(r.error().starts_with(c.error_start)) << r.error();
    // Every refusal leaves no state, no version folder, nothing staged and nothing outside the
    // pack, and apply_env is never called.
    EXPECT_FALSE(fs::exists(res_ / "state.json"));
    EXPECT_FALSE(fs::exists(res_ / "packs" / "node-runtime" / "2.0.0"));
    EXPECT_TRUE(files_in(res_ / "packs" / "node-runtime" / "tmp" / "node-runtime").empty());
    EXPECT_FALSE(fs::exists(res_ / "escaped.txt"));
    EXPECT_FALSE(fs::exists(res_ / "packs" / "escaped.txt"));
    EXPECT_TRUE(applied_.empty());
  }
}

// An installation that names no key trusts the compiled-in one alone: the
// environment cannot vouch for packs signed with another.
TEST_F(Install, TheEnvironmentCannotNameAnotherKey) {
  // The environment names the very key that signed these files.
  publish_manifest("2.0.0", {{"node-runtime", publish_pack("2.0.0", "node.tar.zst", kNodePack)}});
  ScopedVar key("ORVIK_RESOURCE_PACK_PUBLIC_KEY", key_->setting);
  // No key argument is passed, so the call uses the installer's built-in trust alone. Verification
  // of the manifest then fails despite the environment.
  auto r = install::ensure_packs_inner(res_.path(), "2.0.0", config::platform_id(), std::nullopt, progress_, false,
                                       checks_);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "The signature was created with a different key than the one provided");
  // The failure comes from the manifest, before any archive is asked for.
  EXPECT_EQ(server_.count(prefix("2.0.0") + "node.tar.zst"), 0u);
  EXPECT_FALSE(fs::exists(res_ / "state.json"));
}

TEST_F(Install, SignedManifestCannotPlaceAPackOutsideItsFolder) {
  // The pack name comes from a validly signed manifest; it is checked as a folder name before any
  // download.
  publish_manifest("2.0.0", {{"../../outside", publish_pack("2.0.0", "node.tar.zst", kNodePack)}});
  auto r = install(std::nullopt);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Invalid pack name: ../../outside");
  EXPECT_EQ(server_.count(prefix("2.0.0") + "node.tar.zst"), 0u);
  // Checks the place "../../outside" would reach from the packs folder.
  EXPECT_FALSE(fs::exists(res_.path().parent_path() / "outside"));
  EXPECT_FALSE(fs::exists(res_ / "state.json"));
}

TEST_F(Install, PackThatFailsItsCheckAfterExtractionIsNotRecorded) {
  publish_manifest("2.0.0", {{"node-runtime", publish_pack("2.0.0", "node.tar.zst", kNodePack)}});
  // Extraction completes, but the readiness check always fails, with detail "no npm". The error
  // names the version folder and appends the detail in parentheses.
  checks_.is_ready = [](const std::string&, const fs::path&) { return false; };
  checks_.ready_detail = [](const std::string&, const fs::path&) -> std::optional<std::string> { return "no npm"; };
  auto r = install(std::nullopt);
  ASSERT_FALSE(r);
  fs::path root = res_ / "packs" / "node-runtime" / "2.0.0";
  EXPECT_EQ(r.error(), "Pack 'node-runtime' is not ready after extraction: " + root.string() + " (no npm)");
  // Validating is the last state reported before the failure.
  EXPECT_EQ(progress_.seen.back().state, models::PackState::Validating);
  EXPECT_TRUE(fs::exists(root / ".extraction_done"));  // left in place for the next attempt to examine
  EXPECT_FALSE(fs::exists(res_ / "state.json"));
  EXPECT_TRUE(applied_.empty());
}

TEST_F(Install, OnlyMissingLeavesRecordedPacksAlone) {
  publish_manifest("2.0.0", {{"node-runtime", publish_pack("2.0.0", "node.tar.zst", kNodePack)}});
  ASSERT_TRUE(install(std::nullopt));
  std::string state_before = orvik_test::read_file(res_ / "state.json");

  // The same version republished with other contents.
  publish_manifest("2.0.0", {{"node-runtime", publish_pack("2.0.0", "node.tar.zst", {{"README", 'f', "v2"}})}});
  server_.clear_requests();
  applied_.clear();
  // only_missing skips any pack already recorded. Nothing is downloaded, state.json stays
  // byte-identical and apply_env is not called, yet the result still carries the resource version.
  auto kept = install(std::vector<std::string>{"node-runtime"}, /*only_missing=*/true);
  ASSERT_TRUE(kept) << kept.error();
  EXPECT_EQ(server_.count(prefix("2.0.0") + "node.tar.zst"), 0u);
  EXPECT_EQ(orvik_test::read_file(res_ / "state.json"), state_before);
  EXPECT_TRUE(applied_.empty());
  EXPECT_EQ(kept->resource_version, "2.0.0");

  // Without only_missing, the changed digest makes the installer fetch and extract the pack again;
  // the README now holds the new contents.
  auto replaced = install(std::vector<std::string>{"node-runtime"});
  ASSERT_TRUE(replaced) << replaced.error();
  EXPECT_EQ(server_.count(prefix("2.0.0") + "node.tar.zst"), 1u);
  EXPECT_EQ(orvik_test::read_file(res_ / "packs" / "node-runtime" / "2.0.0" / "README"), "v2");
}

TEST_F(Install, OlderStateFormsAndOtherPlatformsAreNotTrusted) {
  publish_manifest("2.0.0", {{"node-runtime", publish_pack("2.0.0", "node.tar.zst", kNodePack)},
                             {"extra-pack", publish_pack("2.0.0", "extra.tar.zst", {{"x", 'f', "x"}})}});
  // A ready folder recorded in the older string form (no digest) is
  // installed anew; a legacy entry outside the request is kept as an object.
  orvik_test::write_file(res_ / "packs" / "node-runtime" / "2.0.0" / ".extraction_done", "");
  // The string form records a version but no digest. The ready folder is therefore not trusted,
  // and the pack is downloaded even though its marker exists.
  orvik_test::write_file(res_ / "state.json",
                         R"({"version":"2.0.0","platform":"macos-aarch64","packs":{"node-runtime":"2.0.0","old":"1.0"}})");
  ASSERT_TRUE(install(std::vector<std::string>{"node-runtime"}));
  EXPECT_EQ(server_.count(prefix("2.0.0") + "node.tar.zst"), 1u);
  auto state = storage::load_state(res_.path());
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->pack_sha256("node-runtime"));
  // An entry that was not requested keeps its version, converted to the object form with no
  // digest.
  EXPECT_EQ(state->packs.at("old"), (storage::ResourcePackStateEntry{"1.0", std::nullopt}));
  EXPECT_NE(orvik_test::read_file(res_ / "state.json").find("\"old\": {\n      \"version\": \"1.0\"\n    }"),
            std::string::npos);

  // A state of another platform is ignored; a ready folder of the manifest's
  // version is then reused without a download.
  orvik_test::write_file(res_ / "packs" / "extra-pack" / "2.0.0" / ".extraction_done", "");
  // A state for another platform is discarded, along with its entries.
  orvik_test::write_file(res_ / "state.json", R"({"version":"2.0.0","platform":"linux-x86_64","packs":{"old":"1.0"}})");
  server_.clear_requests();
  ASSERT_TRUE(install(std::vector<std::string>{"extra-pack"}));
  // Nothing is downloaded: the ready folder of the manifest's version is reused and then recorded
  // with the current platform and a digest.
  EXPECT_EQ(server_.count(prefix("2.0.0") + "extra.tar.zst"), 0u);
  state = storage::load_state(res_.path());
  ASSERT_TRUE(state);
  EXPECT_EQ(state->platform, config::platform_id());
  EXPECT_FALSE(state->packs.contains("old"));
  EXPECT_TRUE(state->pack_sha256("extra-pack"));
}

TEST_F(Install, ResourceVersionComesFromTheMatchingReleaseManifest) {
  struct Case {
    const char* name;
    std::optional<std::string> body;  // nothing: 404
    std::string expected;
    size_t requests;  // the fallback is asked only after a 404 or another version
  };
  // A 404 or another application's manifest leaves "2.0.0" and asks twice. A null, blank or absent
  // resource version, or a body that is not JSON, leaves "2.0.0" after one request. " 2.0.7 " is
  // trimmed to "2.0.7".
  const Case cases[] = {
      {"no release manifest", std::nullopt, "2.0.0", 2},
      {"other application version", R"({"version":"1.9.0","resourceVersion":"1.9.5"})", "2.0.0", 2},
      {"null resource version", R"({"version":"2.0.0","resourceVersion":null})", "2.0.0", 1},
      {"blank resource version", R"({"version":"2.0.0","resourceVersion":"  "})", "2.0.0", 1},
      {"absent resource version", R"({"version":"2.0.0"})", "2.0.0", 1},
      {"padded resource version", R"({"version":"2.0.0","resourceVersion":" 2.0.7 "})", "2.0.7", 1},
      {"not JSON", "<html>", "2.0.0", 1},
  };
  auto client = config::build_client();
  ASSERT_TRUE(client);
  for (const auto& c : cases) {
    // Removing the file makes the server answer 404.
    if (c.body) server_.put("/latest.json", *c.body);
    else server_.remove("/latest.json");
    server_.clear_requests();
    EXPECT_EQ(install::manifest::resolve_resource_version(*client, "2.0.0"), c.expected) << c.name;
    // The override address is the primary one and then the fallback too.
    EXPECT_EQ(server_.count("/latest.json"), c.requests) << c.name;
  }
}

// Pack addresses that name no http or https scheme: the release manifests,
// the pack manifest and the packs are never asked for, and the install
// fails saying why.
TEST_F(Install, AddressesWithoutAnHttpSchemeAreNeverAskedFor) {
  orvik_test::CountingListener listener;
  // Every refused address names this listener's port, so zero connections at the end shows none
  // was dialled.
  const std::string port = std::to_string(listener.port());
  const std::pair<std::string, std::string> cases[] = {
      {"127.0.0.1:" + port + "/res", "relative URL without a base"},
      {"localhost:" + port + "/res", "URL scheme is not http or https"},
      {"ftp://127.0.0.1:" + port + "/res", "URL scheme is not http or https"},
  };
  for (const auto& [base, why] : cases) {
    ScopedVar pack_base("ORVIK_RESOURCE_PACK_BASE_URL", base);
    ScopedVar update("ORVIK_UPDATE_MANIFEST_URL", "localhost:" + port + "/latest.json");
    // Standard error is captured only to keep the warnings out of the test output.
    testing::internal::CaptureStderr();
    auto r = install(std::vector<std::string>{"node-runtime"});
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(r) << base;
    EXPECT_EQ(r.error(), "INVALID_REQUEST_URL: " + why) << base;
  }
  EXPECT_EQ(listener.connections(), 0u);
  // The pack server was not asked for anything either.
  EXPECT_EQ(server_.requests().size(), 0u);
}

// Every request of an installation (the release manifest, the pack
// manifest, the pack files) reads its address one way, with every request of
// the process going through a proxy that records the host asked for. A
// refused address reaches nobody, fails the install with the refusal's own
// text and is named on standard error by its variable, in a line of the
// pack subsystem; a usable one is
// asked for at the host it names; a failed download names the address
// without its user and password.
TEST_F(Install, EveryPackRequestReadsItsAddressOneWay) {
  const std::string base_url = server_.url();
  const int port = std::stoi(base_url.substr(base_url.rfind(':') + 1));
  const auto shows_credentials = [](const std::string& text) {
    return text.find(orvik_test::kAddressPassword) != std::string::npos ||
           text.find(orvik_test::kAddressUser) != std::string::npos;
  };
  // Joins every progress message so credentials can be searched for in them as well as in the
  // error and standard error.
  const auto messages = [this] {
    std::string all;
    for (const auto& status : progress_.seen) all += status.message.value_or("") + "\n";
    return all;
  };
  orvik_test::RecordingProxy proxy;
  orvik_test::RecordingProxy::InUse through(proxy);
  auto client = config::build_client();
  ASSERT_TRUE(client);

  for (const auto& [address, why] : orvik_test::refused_addresses(port)) {
    SCOPED_TRACE(address);
    ScopedVar pack_base("ORVIK_RESOURCE_PACK_BASE_URL", address);
    // Both variables hold the same refused address, and each must be named on standard error with
    // the refusal.
    ScopedVar update("ORVIK_UPDATE_MANIFEST_URL", address);
    testing::internal::CaptureStderr();
    auto r = install(std::vector<std::string>{"node-runtime"});
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "INVALID_REQUEST_URL: " + why);
    for (const char* variable : {"ORVIK_RESOURCE_PACK_BASE_URL", "ORVIK_UPDATE_MANIFEST_URL"}) {
      EXPECT_NE(err.find("[resource-packs] " + std::string(variable) +
                         " holds an address that cannot be used: INVALID_REQUEST_URL: " + why + "\n"),
                std::string::npos)
          << err;
    }
    EXPECT_FALSE(shows_credentials(err + messages())) << err;
    // A release manifest that cannot be asked for leaves the application
    // version as the resource version.
    testing::internal::CaptureStderr();
    // With the update address refused, the resource version falls back to the application version.
    EXPECT_EQ(install::manifest::resolve_resource_version(*client, "2.0.0"), "2.0.0");
    testing::internal::GetCapturedStderr();
    // The proxy saw no host at all, so a refused address produced no request.
    EXPECT_EQ(proxy.hosts_asked(), std::vector<std::string>{});
  }
  EXPECT_EQ(server_.requests().size(), 0u);

  const std::string version_path = "/res/2.0.0/" + config::platform_id() + "/";
  for (const auto& shape : orvik_test::usable_addresses(port)) {
    SCOPED_TRACE(shape.name);
    ScopedVar pack_base("ORVIK_RESOURCE_PACK_BASE_URL", shape.address + "/res");
    ScopedVar update("ORVIK_UPDATE_MANIFEST_URL", shape.address + "/latest.json");
    // First the pack manifest is missing, then the pack it names.
    server_.remove(prefix("2.0.0") + "manifest.json");
    for (const std::string file : {"manifest.json", "node.tar.zst"}) {
      if (file == "node.tar.zst") {
        publish_manifest("2.0.0", {{"node-runtime", publish_pack("2.0.0", "node.tar.zst", kNodePack)}});
        server_.remove(prefix("2.0.0") + "node.tar.zst");
      }
      proxy.clear();
      server_.clear_requests();
      testing::internal::CaptureStderr();
      auto r = install(std::vector<std::string>{"node-runtime"});
      const std::string err = testing::internal::GetCapturedStderr();
      ASSERT_FALSE(r) << file;
      // The failure names the address in its display form plus the version path and file, with no
      // user or password.
      EXPECT_EQ(r.error(), "Download failed: " + shape.display + version_path + file);
      EXPECT_FALSE(shows_credentials(r.error() + err + messages())) << err;
      const auto asked = proxy.hosts_asked();
      EXPECT_FALSE(asked.empty());
      // Every request reached the proxy naming the host the address gives.
      for (const auto& host : asked) EXPECT_EQ(host, shape.host_header);
      const auto paths = server_.requests();
      ASSERT_FALSE(paths.empty());
      // The last request was for the missing file, so everything before it succeeded.
      EXPECT_EQ(paths.back(), version_path + file);
    }
  }
}

TEST_F(Install, ConcurrentInstallationsRunOneAfterTheOther) {
  publish_manifest("2.0.0", {{"node-runtime", publish_pack("2.0.0", "node.tar.zst", kNodePack)}});
  // The archive answers only after 300 ms, long enough for two overlapping downloads to show in
  // max_in_flight.
  server_.slow("node.tar.zst", 300);
  Recorder p1, p2;
  orvik_runtime::Result<runtime::ResourcePackPaths> r1, r2;
  std::thread a([&] {
    r1 = install::ensure_packs_inner(res_.path(), "2.0.0", config::platform_id(), std::nullopt, p1, false, checks_,
                                     key_->setting);
  });
  std::thread b([&] {
    r2 = install::ensure_packs_inner(res_.path(), "2.0.0", config::platform_id(), std::nullopt, p2, false, checks_,
                                     key_->setting);
  });
  a.join();
  b.join();
  ASSERT_TRUE(r1) << r1.error();
  ASSERT_TRUE(r2) << r2.error();
  // Whoever came second found the pack in place.
  EXPECT_EQ(server_.count(prefix("2.0.0") + "node.tar.zst"), 1u);
  // No two requests for the archive were ever in flight at once.
  EXPECT_EQ(server_.max_in_flight(), 1);
}

TEST_F(Install, TwoProcessesInstallingAtOnceTakeTurns) {
  publish_manifest("2.0.0", {{"node-runtime", publish_pack("2.0.0", "node.tar.zst", kNodePack)}});
  server_.slow("node.tar.zst", 300);
  auto child = [&](orvik_runtime::common::ProcessOutput& out) {
    orvik_runtime::common::ProcessSpec spec;
    // The helper program gets the resource folder, the application version and the key setting.
    // Its environment is a snapshot of this process's, so it uses the same server addresses.
    spec.argv = {orvik_test::built_program("tests/resources/packs/packs_install_child").string(), res_.path().string(),
                 "2.0.0", key_->setting};
    spec.env = orvik_runtime::common::env::snapshot();
    auto r = orvik_runtime::common::run_process(spec);
    if (r) out = *r;
  };
  orvik_runtime::common::ProcessOutput o1, o2;
  std::thread a([&] { child(o1); });
  std::thread b([&] { child(o2); });
  a.join();
  b.join();
  // Output is attached so that a failing child shows what it printed.
  EXPECT_EQ(o1.exit_code, 0) << o1.stdout_data << o1.stderr_data;
  EXPECT_EQ(o2.exit_code, 0) << o2.stdout_data << o2.stderr_data;
  // One transfer: the second process waited, then found the pack ready.
  EXPECT_EQ(server_.count(prefix("2.0.0") + "node.tar.zst"), 1u);
  EXPECT_EQ(server_.max_in_flight(), 1);
  auto state = storage::load_state(res_.path());
  ASSERT_TRUE(state) << state.error();
  EXPECT_TRUE(state->pack_sha256("node-runtime"));
}

// A child process takes the lock and says so through a pipe; this process
// then waits for the lock, which it gets only once the child, after a
// moment, has noted its release and ended.
TEST_F(Install, LockIsHeldAcrossProcesses) {
  fs::path released = work_ / "released";
  fs::create_directories(work_.path());
  int held[2];
  // The child writes one byte into the pipe once it holds the lock; the parent blocks on reading
  // that byte.
  ASSERT_EQ(::pipe(held), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(held[0]);
    auto lock = install::InstallLock::acquire(res_.path());
    // Exit codes 2 and 3 tell a failed lock apart from a failed signal; the parent requires exit
    // code 0.
    if (!lock) ::_exit(2);
    if (::write(held[1], "1", 1) != 1) ::_exit(3);
    // The lock is held for 300 ms, and the "released" file is written just before the child exits.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    orvik_test::write_file(released, "1");
    ::_exit(0);  // closing the file releases the lock
  }
  ::close(held[1]);
  char taken = 0;
  const bool said = ::read(held[0], &taken, 1) == 1;
  ::close(held[0]);
  ASSERT_TRUE(said) << "the child never took the lock";
  auto lock = install::InstallLock::acquire(res_.path());
  ASSERT_TRUE(lock) << lock.error();
  // The file already exists when the parent gets the lock, which proves the parent waited for the
  // child.
  EXPECT_TRUE(fs::exists(released));
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(PackCleanup, RemovesOtherVersionFoldersOnly) {
  orvik_test::TempDir res;
  fs::path packs = res / "packs" / "node-runtime";
  orvik_test::write_file(packs / "1.0" / "a", "old");
  orvik_test::write_file(packs / "2.0" / "a", "new");
  orvik_test::write_file(packs / "tmp" / "node-runtime" / "x.tar.zst", "partial");
  orvik_test::write_file(packs / "notes.txt", "file");
  orvik_test::write_file(res / "elsewhere" / "keep", "k");
  fs::create_directory_symlink(res / "elsewhere", packs / "linked");
  // Every folder other than "2.0" goes, tmp included. Plain files and symbolic links stay, and so
  // does everything a link points to.
  install::cleanup_pack_old_versions(res.path(), "node-runtime", "2.0");
  EXPECT_FALSE(fs::exists(packs / "1.0"));
  EXPECT_FALSE(fs::exists(packs / "tmp"));
  EXPECT_EQ(orvik_test::read_file(packs / "2.0" / "a"), "new");
  EXPECT_TRUE(fs::exists(packs / "notes.txt"));
  EXPECT_TRUE(fs::is_symlink(packs / "linked"));
  EXPECT_EQ(orvik_test::read_file(res / "elsewhere" / "keep"), "k");
  install::cleanup_pack_old_versions(res.path(), "never-installed", "1");  // nothing to list: no effect
}

TEST(PackNames, SafeNameKeepsLettersDigitsDashUnderscore) {
  EXPECT_EQ(install::safe_pack_name("node-runtime_2"), "node-runtime_2");
  // Characters outside letters, digits, '-' and '_' become '_', e.g. "a/b c" gives "a_b_c". A
  // non-ASCII character stored in two bytes yields a single '_', and an empty name becomes "pack".
  EXPECT_EQ(install::safe_pack_name("a/b c"), "a_b_c");
  EXPECT_EQ(install::safe_pack_name("p\xC3\xA9"), "p_");
  EXPECT_EQ(install::safe_pack_name(""), "pack");
}

}  // namespace
