#include "common/opened_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

using orvik_runtime::Result;
using orvik_runtime::common::EntryKind;
using orvik_runtime::common::OpenedFolder;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

template <class T>
std::string outcome(const T& r) {
  if (r) return "ok";
  if constexpr (requires { r.error().message; }) {
    return r.error().message;
  } else {
    return r.error();
  }
}

}  // namespace

// The system reads a name only up to a NUL byte: "..\0" would be "..", and
// "keep\0x" would be "keep". Every operation refuses a name, path or link
// target holding one, and nothing inside or outside the folder changes.
TEST(OpenedFolder, RefusesEveryNameHoldingANul) {
  orvik_test::TempDir tmp;
  const fs::path outer = tmp.path() / "outer";
  const fs::path inner = outer / "inner";
  orvik_test::write_file(outer / "keep", "outer file");
  orvik_test::write_file(inner / "keep", "inner file");
  fs::create_directories(inner / "sub");
  fs::create_symlink("keep", inner / "link");
  const std::string before = orvik_test::tree_snapshot(tmp.path());
  auto folder = OpenedFolder::open(inner);
  ASSERT_TRUE(folder) << folder.error();

  const std::vector<std::string> names = {"..\0"s, "keep\0x"s, "sub\0"s, "link\0"s, "\0"s, ".\0"s, "new\0name"s};
  using Operation = std::function<std::string(const std::string&)>;
  const std::vector<std::pair<const char*, Operation>> operations = {
      {"open", [&](const std::string& n) { return outcome(OpenedFolder::open(inner / n)); }},
      {"open_below", [&](const std::string& n) { return outcome(folder->open_below(n)); }},
      {"open_below a part", [&](const std::string& n) { return outcome(folder->open_below(fs::path("sub") / n)); }},
      {"create_below", [&](const std::string& n) { return outcome(folder->create_below(fs::path(n) / "made")); }},
      {"read_link", [&](const std::string& n) { return outcome(folder->read_link(n)); }},
      {"read_file", [&](const std::string& n) { return outcome(folder->read_file(n, 100)); }},
      {"write_file", [&](const std::string& n) { return outcome(folder->write_file(n, "written")); }},
      {"replace_file", [&](const std::string& n) { return outcome(folder->replace_file(n, "replaced")); }},
      {"create_empty_file", [&](const std::string& n) { return outcome(folder->create_empty_file(n)); }},
      {"make_folder", [&](const std::string& n) { return outcome(folder->make_folder(n)); }},
      {"make_symlink", [&](const std::string& n) { return outcome(folder->make_symlink(n, "keep")); }},
      {"make_symlink target", [&](const std::string& n) { return outcome(folder->make_symlink("fresh", n)); }},
      {"remove_entry", [&](const std::string& n) { return outcome(folder->remove_entry(n)); }},
      {"remove_tree", [&](const std::string& n) { return outcome(folder->remove_tree(n)); }},
  };
  for (const auto& [operation, run] : operations) {
    for (const std::string& name : names) {
      SCOPED_TRACE(std::string(operation) + " of a name of " + std::to_string(name.size()) + " bytes");
      EXPECT_EQ(run(name), "Invalid argument");
      EXPECT_EQ(folder->kind_of(name), EntryKind::None);
    }
  }
  EXPECT_EQ(orvik_test::tree_snapshot(tmp.path()), before);
}
