// Extraction of a pack archive into its folder (extract_pack), every entry
// written through opened folders: a pack of many small files in a few
// hundred folders, as the Python and Node packs are, and one whose paths
// run past the system's limit on a whole path (nested folders of 255-byte
// names, a file at each level). Time per archive and entries per second.
#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/download.h"
#include "resources/extract_fs.h"

namespace {

namespace fs = std::filesystem;
using namespace orvik_runtime::resources;

fs::path make_temp_dir() {
  std::string templ = (fs::temp_directory_path() / "orvik-extract-XXXXXX").string();
  if (::mkdtemp(templ.data()) == nullptr) std::abort();
  return templ;
}

struct Item {
  std::string path;
  bool folder = false;
  std::string data;
};

void write_archive(const fs::path& path, const std::vector<Item>& items) {
  struct archive* a = archive_write_new();
  archive_write_set_format_pax_restricted(a);
  archive_write_add_filter_zstd(a);
  if (archive_write_open_filename(a, path.c_str()) != ARCHIVE_OK) std::abort();
  for (const Item& item : items) {
    struct archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, item.path.c_str());
    archive_entry_set_mtime(entry, 1700000000, 0);
    archive_entry_set_filetype(entry, item.folder ? AE_IFDIR : AE_IFREG);
    archive_entry_set_perm(entry, item.folder ? 0755 : 0644);
    if (!item.folder) archive_entry_set_size(entry, static_cast<la_int64_t>(item.data.size()));
    archive_write_header(a, entry);
    if (!item.data.empty()) archive_write_data(a, item.data.data(), item.data.size());
    archive_entry_free(entry);
  }
  archive_write_close(a);
  archive_write_free(a);
}

void extract_each_time(benchmark::State& state, const std::vector<Item>& items) {
  const fs::path dir = make_temp_dir();
  const fs::path archive = dir / "pack.tar.zst";
  write_archive(archive, items);
  const fs::path dest = dir / "packs" / "demo" / "1.0";
  for (auto _ : state) {
    if (auto r = download::extract_pack(archive, dest, {}); !r) {
      state.SkipWithError(r.error().c_str());
      break;
    }
  }
  state.counters["entries/s"] = benchmark::Counter(static_cast<double>(items.size()) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
  (void)extract_fs::remove_dir_all_if_exists(dir);
}

// 200 folders of 100 files of 200 bytes each.
void BM_ExtractManySmallFiles(benchmark::State& state) {
  std::vector<Item> items;
  for (int d = 0; d < 200; ++d) {
    const std::string folder = "lib/python3.11/site-packages/pkg" + std::to_string(d);
    items.push_back({folder, true, ""});
    for (int f = 0; f < 100; ++f) items.push_back({folder + "/module" + std::to_string(f) + ".py", false, std::string(200, 'x')});
  }
  extract_each_time(state, items);
}

// `range(0)` nested folders of 255-byte names, each with a small file.
void BM_ExtractPathsPastTheWholePathLimit(benchmark::State& state) {
  std::vector<Item> items;
  std::string path;
  for (int level = 0; level < state.range(0); ++level) {
    path += (path.empty() ? "" : "/") + std::string(255, 'A');
    items.push_back({path, true, ""});
    items.push_back({path + "/f.txt", false, "data"});
  }
  extract_each_time(state, items);
}

}  // namespace

BENCHMARK(BM_ExtractManySmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExtractPathsPastTheWholePathLimit)->Arg(17)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
