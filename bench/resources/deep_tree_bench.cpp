// Walks over one chain of nested folders, N deep, each holding a file and a
// broken absolute link: the pack link repair (fix_absolute_symlinks) and the
// skill catalog's removal of a skill folder. Both must grow linearly with
// the depth: compare the time of 2N with the time of N (the ratio is near 2
// when the walk is linear, near 4 when it is quadratic); the fitted
// complexity is printed after each family.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/env.h"
#include "common/opened_folder.h"
#include "resources/symlink_repair.h"
#include "skills/catalog_writer.h"

namespace {

namespace fs = std::filesystem;

fs::path make_temp_dir() {
  std::string templ = (fs::temp_directory_path() / "orvik-deep-tree-XXXXXX").string();
  if (::mkdtemp(templ.data()) == nullptr) std::abort();
  return templ;
}

// `depth` folders "d", each inside the one before, made through opened
// folders (the whole path is longer than the system takes).
void make_chain(const fs::path& top, int depth) {
  fs::create_directories(top);
  int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int level = 1; fd >= 0; ++level) {
    if (::symlinkat("/build/machine/bin/python3", fd, "python") != 0) std::abort();
    const int file = ::openat(fd, "python3", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) std::abort();
    ::close(file);
    if (level == depth) break;
    if (::mkdirat(fd, "d", 0777) != 0) std::abort();
    const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = next;
  }
  if (fd < 0) std::abort();
  ::close(fd);
}

// Removed through opened folders: a whole path to the bottom is too long
// for the system.
void remove_below(const fs::path& parent, const std::string& name) {
  auto opened = orvik_runtime::common::OpenedFolder::open(parent);
  if (!opened || !opened->remove_tree(name)) std::abort();
}

void BM_FixAbsoluteSymlinks(benchmark::State& state) {
  const fs::path dir = make_temp_dir();
  const int depth = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    make_chain(dir / "pack", depth);
    state.ResumeTiming();
    orvik_runtime::resources::symlink_repair::fix_absolute_symlinks(dir / "pack");
    state.PauseTiming();
    remove_below(dir, "pack");
    state.ResumeTiming();
  }
  state.SetComplexityN(depth);
  remove_below(dir.parent_path(), dir.filename().string());
}

void BM_CatalogRemovesDeepSkillFolder(benchmark::State& state) {
  const fs::path dir = make_temp_dir();
  orvik_runtime::common::env::ScopedVar home("HOME", dir.string());
  const fs::path skill = dir / ".orvik" / "skills" / "deep";
  const int depth = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    make_chain(skill, depth);
    state.ResumeTiming();
    if (!orvik_runtime::skills::SkillCatalogWriter::remove_catalog_dir_if_exists(skill, "deep")) std::abort();
  }
  state.SetComplexityN(depth);
  remove_below(dir.parent_path(), dir.filename().string());
}

// Depths N, 2N, 4N, 8N, and a fit of time against N.
void depths(benchmark::internal::Benchmark* b) {
  for (int depth : {2000, 4000, 8000, 16000}) b->Arg(depth);
  b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(BM_FixAbsoluteSymlinks)->Apply(depths);
BENCHMARK(BM_CatalogRemovesDeepSkillFolder)->Apply(depths);

}  // namespace
