#include <gtest/gtest.h>

#include <filesystem>

#include <openssl/sha.h>

#include "packs_fixture.h"
#include "resources/config.h"
#include "resources/download.h"

namespace {

namespace fs = std::filesystem;
using namespace orvik_runtime::resources;

struct Recorder : pack_progress::PackProgress {
  std::vector<models::ResourcePackStatus> seen;
  void on_status(models::ResourcePackStatus s) override { seen.push_back(std::move(s)); }
};

class Download : public ::testing::Test {
 protected:
  Download() : client_(*config::build_client()) {}
  packs_test::PackServer server_;
  orvik_test::TempDir dir_;
  orvik_runtime::common::http::Client client_;
};

TEST_F(Download, DigestsWhatItWritesAndReportsLargeTransfers) {
  std::string body(6 * 1024 * 1024 + 123, '\0');
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 + i / 4096);
  server_.put("/pack.tar.zst", body);
  unsigned char d[32];
  SHA256(reinterpret_cast<const unsigned char*>(body.data()), body.size(), d);

  Recorder progress;
  auto digest = download::download_file_with_progress(client_, server_.url() + "/pack.tar.zst", dir_ / "pack",
                                                      body.size(), "node-runtime", progress);
  ASSERT_TRUE(digest) << digest.error();
  EXPECT_EQ(*digest, download::hex_encode(d));
  EXPECT_EQ(orvik_test::read_file(dir_ / "pack"), body);
  ASSERT_FALSE(progress.seen.empty());
  const auto& first = progress.seen.front();
  EXPECT_EQ(first.state, models::PackState::Downloading);
  EXPECT_GE(*first.downloaded_bytes, 5u * 1024 * 1024);
  EXPECT_EQ(first.total_bytes, body.size());
  EXPECT_EQ(first.pack_name, "node-runtime");
  EXPECT_FALSE(first.resource_version);

  // A total of 0 means no reports at all.
  Recorder quiet;
  ASSERT_TRUE(download::download_file_with_progress(client_, server_.url() + "/pack.tar.zst", dir_ / "pack2", 0,
                                                    "node-runtime", quiet));
  EXPECT_TRUE(quiet.seen.empty());

  // More bytes than the manifest announced are refused.
  auto over = download::download_file_with_progress(client_, server_.url() + "/pack.tar.zst", dir_ / "pack3", 1024,
                                                    "node-runtime", quiet);
  EXPECT_FALSE(over);
}

TEST_F(Download, MissingFileNamesTheAddress) {
  auto r = download::download_file_basic(client_, server_.url() + "/nope.sig", dir_ / "nope.sig");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Download failed: " + server_.url() + "/nope.sig");
  Recorder p;
  auto d = download::download_file_with_progress(client_, server_.url() + "/nope", dir_ / "nope", 10, "x", p);
  ASSERT_FALSE(d);
  EXPECT_EQ(d.error(), "Download failed: " + server_.url() + "/nope");
}

TEST(HexEncode, TwoLowerCaseDigitsPerByte) {
  unsigned char b[32] = {0x00, 0x0f, 0xa0, 0xff};
  EXPECT_EQ(download::hex_encode(b), "000fa0ff" + std::string(56, '0'));
}

}  // namespace
