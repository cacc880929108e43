// Editing one child's environment names whole variables: a name never
// stands for another variable that merely begins with it (PYTHON is not
// PYTHONPATH, PATH is not PATHEXT), in either order of the entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/child_env.h"
#include "common/env.h"
#include "common/process.h"

namespace {

namespace common = orvik_runtime::common;
namespace child_env = orvik_runtime::common::child_env;

// What /usr/bin/env prints when started with `spec`, one entry a line.
std::vector<std::string> seen_by_child(common::ProcessSpec spec) {
  spec.argv = {"/usr/bin/env"};
  auto out = common::run_process(spec);
  EXPECT_TRUE(out) << out.error();
  std::vector<std::string> lines;
  if (!out) return lines;
  size_t start = 0;
  for (size_t end; (end = out->stdout_data.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(out->stdout_data.substr(start, end - start));
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST(ChildEnv, NamesAreWholeVariableNames) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;
  };
  // Longer names before and after the short one.
  const std::vector<Case> cases = {
      {"longer names first", {"PYTHONPATH=/pp", "PATHEXT=.EXE", "PYTHON=/py", "PATH=/bin", "PATH_X=x"}},
      {"longer names last", {"PYTHON=/py", "PATH=/bin", "PYTHONPATH=/pp", "PATHEXT=.EXE", "PATH_X=x"}},
      {"short names absent", {"PYTHONPATH=/pp", "PATHEXT=.EXE", "PATH_X=x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    common::ProcessSpec spec;
    spec.env = c.entries;
    const bool has_short = std::find(c.entries.begin(), c.entries.end(), "PATH=/bin") != c.entries.end();
    EXPECT_EQ(child_env::get(spec, "PATH"), has_short ? std::optional<std::string>("/bin") : std::nullopt);
    EXPECT_EQ(child_env::get(spec, "PYTHON"), has_short ? std::optional<std::string>("/py") : std::nullopt);
    EXPECT_EQ(child_env::get(spec, "PATHEXT"), ".EXE");
    EXPECT_EQ(child_env::get(spec, "PYTHONPATH"), "/pp");
    EXPECT_EQ(child_env::get(spec, "PAT"), std::nullopt);

    child_env::remove(spec, "PYTHON");
    child_env::set(spec, "PATH", "/new/bin");
    EXPECT_EQ(child_env::get(spec, "PYTHON"), std::nullopt);
    EXPECT_EQ(child_env::get(spec, "PATH"), "/new/bin");
    EXPECT_EQ(child_env::get(spec, "PYTHONPATH"), "/pp");
    EXPECT_EQ(child_env::get(spec, "PATHEXT"), ".EXE");
    EXPECT_EQ(seen_by_child(spec),
              (std::vector<std::string>{"PATH=/new/bin", "PATHEXT=.EXE", "PATH_X=x", "PYTHONPATH=/pp"}));
  }
}

// The same for the worker's own environment copied for a child, and for the
// worker's secrets: a variable whose name only begins with a secret's name
// is no secret.
TEST(ChildEnv, SnapshotsLeaveOutOnlyTheNamedVariables) {
  common::env::ScopedVar python("ORVIK_TEST_PY", std::string("/py"));
  common::env::ScopedVar python_path("ORVIK_TEST_PYPATH", std::string("/pp"));
  common::env::ScopedVar secret("ORVIK_MACHINE_SECRET", std::string("hidden"));
  common::env::ScopedVar not_secret("ORVIK_MACHINE_SECRET_HINT", std::string("shown"));
  const auto snapshot = common::env::child_snapshot({"ORVIK_TEST_PY"});
  auto has = [&](const std::string& entry) {
    return std::find(snapshot.begin(), snapshot.end(), entry) != snapshot.end();
  };
  EXPECT_FALSE(has("ORVIK_TEST_PY=/py"));
  EXPECT_TRUE(has("ORVIK_TEST_PYPATH=/pp"));
  EXPECT_FALSE(has("ORVIK_MACHINE_SECRET=hidden"));
  EXPECT_TRUE(has("ORVIK_MACHINE_SECRET_HINT=shown"));

  common::ProcessSpec spec;
  spec.env = std::vector<std::string>{"ORVIK_MACHINE_SECRET=hidden", "ORVIK_MACHINE_SECRET_HINT=shown", "A=1"};
  EXPECT_EQ(seen_by_child(spec), (std::vector<std::string>{"A=1", "ORVIK_MACHINE_SECRET_HINT=shown"}));
}

}  // namespace
