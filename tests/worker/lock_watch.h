// The moments at which a connection of this process finds the store's write
// lock held by another client, for tests that act on them: a lock that goes
// a while after a step is seen waiting for it, or the proof that a step
// never waited. SQLite takes that lock (in WAL mode, the first lock of the
// shared-memory file) through its file layer, so the scope puts a layer in
// front of the default one that passes every call through and notes each
// try of that lock that finds it taken. The try happens on the waiting
// thread, before SQLite's busy handler sleeps: the action runs there, once.
//
// Installed as the default file layer while a LockWatchScope lives: it
// watches the connections opened meanwhile.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>

namespace worker_test {

class LockWatchScope {
 public:
  LockWatchScope() {
    std::lock_guard lock(mutex());
    underlying() = sqlite3_vfs_find(nullptr);
    watching() = *underlying();
    watching().zName = "orvik-test-lock-watch";
    watching().szOsFile = static_cast<int>(sizeof(WatchedFile)) + underlying()->szOsFile;
    watching().pAppData = nullptr;
    watching().xOpen = open_file;
    sqlite3_vfs_register(&watching(), 1);
    wait_count() = 0;
    action() = nullptr;
  }
  ~LockWatchScope() {
    std::lock_guard lock(mutex());
    // Connections opened meanwhile may outlive the scope: the layer stays
    // valid, it is only no longer the default.
    sqlite3_vfs_register(underlying(), 1);
    action() = nullptr;
  }
  LockWatchScope(const LockWatchScope&) = delete;
  LockWatchScope& operator=(const LockWatchScope&) = delete;

  // Runs `then` the next time a connection finds the write lock taken.
  void on_next_wait(std::function<void()> then) {
    std::lock_guard lock(mutex());
    action() = std::move(then);
  }
  // How many tries of the write lock found it taken since the scope began.
  size_t waits() const {
    std::lock_guard lock(mutex());
    return wait_count();
  }

 private:
  // The write lock of a store in WAL mode: the first of the locks of its
  // shared-memory file.
  static constexpr int kWriteLock = 0;

  struct WatchedFile {
    sqlite3_file base;
    sqlite3_file* real;  // the underlying layer's file, right after this one
  };

  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static sqlite3_vfs*& underlying() {
    static sqlite3_vfs* vfs = nullptr;
    return vfs;
  }
  static sqlite3_vfs& watching() {
    static sqlite3_vfs vfs{};
    return vfs;
  }
  static size_t& wait_count() {
    static size_t n = 0;
    return n;
  }
  static std::function<void()>& action() {
    static std::function<void()> a;
    return a;
  }

  static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<WatchedFile*>(file)->real; }

  static int shm_lock(sqlite3_file* file, int offset, int n, int flags) {
    const int rc = real(file)->pMethods->xShmLock(real(file), offset, n, flags);
    if (rc == SQLITE_BUSY && offset == kWriteLock && (flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE)) {
      std::function<void()> then;
      {
        std::lock_guard lock(mutex());
        ++wait_count();
        then = std::exchange(action(), nullptr);
      }
      if (then) then();
    }
    return rc;
  }

  static const sqlite3_io_methods& methods() {
    static const sqlite3_io_methods m = {
        3,
        [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
        [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); },
        [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
          return real(f)->pMethods->xWrite(real(f), b, n, o);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
        [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
        [](sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); },
        [](sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); },
        [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); },
        [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
        [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
        [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
          return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
        },
        shm_lock,
        [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
        [](sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); },
        [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
          return real(f)->pMethods->xFetch(real(f), o, n, out);
        },
        [](sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); },
    };
    return m;
  }

  static int open_file(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    auto* watched = reinterpret_cast<WatchedFile*>(file);
    watched->real = reinterpret_cast<sqlite3_file*>(watched + 1);
    sqlite3_vfs* under = underlying();
    const int rc = under->xOpen(under, name, watched->real, flags, out_flags);
    // The underlying layer's methods are of version 3 on this system (the
    // shared memory and memory-mapped reads included); a file it opened
    // without methods must not be closed through this layer.
    watched->base.pMethods = watched->real->pMethods != nullptr ? &methods() : nullptr;
    return rc;
  }
};

}  // namespace worker_test
