// Bounded reads of outside files: special files are refused at once, sizes
// are capped, system errors keep their number.
#include "common/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace fs = std::filesystem;
using orvik_runtime::common::FileReadError;
using orvik_runtime::common::read_bounded_file;

TEST(BoundedFileRead, ReadsARegularFileAndFollowsLinks) {
  orvik_test::TempDir dir;
  orvik_test::write_file(dir / "a.txt", "hello");
  fs::create_symlink(dir / "a.txt", dir / "link.txt");
  for (const char* name : {"a.txt", "link.txt"}) {
    auto r = read_bounded_file(dir / name, 5);
    ASSERT_TRUE(r) << r.error().text();
    EXPECT_EQ(*r, "hello");
  }
}

TEST(BoundedFileRead, RefusesSpecialFilesWithoutWaiting) {
  orvik_test::TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero");
  // A FIFO with no writer would block a plain open forever.
  for (const fs::path& p : {dir / "fifo", dir / "zero", fs::path("/dev/null")}) {
    SCOPED_TRACE(p.string());
    auto r = read_bounded_file(p, 1 << 20);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, FileReadError::Kind::NotRegular);
    EXPECT_EQ(r.error().text(), "not a regular file");
  }
}

TEST(BoundedFileRead, CapsTheSize) {
  orvik_test::TempDir dir;
  orvik_test::write_file(dir / "big", std::string(1001, 'x'));
  EXPECT_TRUE(read_bounded_file(dir / "big", 1001));
  auto r = read_bounded_file(dir / "big", 1000);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().text(), "file is larger than 1000 bytes");
}

TEST(BoundedFileRead, SystemErrorsKeepTheirNumber) {
  orvik_test::TempDir dir;
  auto missing = read_bounded_file(dir / "absent", 10);
  ASSERT_FALSE(missing);
  EXPECT_TRUE(missing.error().not_found());
  EXPECT_EQ(missing.error().text(), "No such file or directory (os error 2)");
  auto folder = read_bounded_file(dir.path(), 10);
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().text(), "Is a directory (os error 21)");
}
