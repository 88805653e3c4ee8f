#pragma once
// A store whose disk can be made to fail: a file layer over SQLite's own that, while installed
// as the default, answers every write with "disk full" when asked, and counts the syncs of the
// database file (which only a checkpoint makes) on each thread. One per test; it removes itself when it dies.
#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace fault {

class FaultVfs {
 public:
  FaultVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.iVersion = 2;
    vfs_.zName = "torvaline-fault";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    vfs_.xDelete = [](sqlite3_vfs* v, const char* n, int s) { return Real(v)->xDelete(Real(v), n, s); };
    vfs_.xAccess = [](sqlite3_vfs* v, const char* n, int f, int* o) { return Real(v)->xAccess(Real(v), n, f, o); };
    vfs_.xFullPathname = [](sqlite3_vfs* v, const char* n, int sz, char* o) {
      return Real(v)->xFullPathname(Real(v), n, sz, o);
    };
    vfs_.xDlOpen = [](sqlite3_vfs* v, const char* n) { return Real(v)->xDlOpen(Real(v), n); };
    vfs_.xDlError = [](sqlite3_vfs* v, int n, char* o) { Real(v)->xDlError(Real(v), n, o); };
    vfs_.xDlSym = [](sqlite3_vfs* v, void* h, const char* s) { return Real(v)->xDlSym(Real(v), h, s); };
    vfs_.xDlClose = [](sqlite3_vfs* v, void* h) { Real(v)->xDlClose(Real(v), h); };
    vfs_.xRandomness = [](sqlite3_vfs* v, int n, char* o) { return Real(v)->xRandomness(Real(v), n, o); };
    vfs_.xSleep = [](sqlite3_vfs* v, int us) { return Real(v)->xSleep(Real(v), us); };
    vfs_.xCurrentTime = [](sqlite3_vfs* v, double* t) { return Real(v)->xCurrentTime(Real(v), t); };
    vfs_.xGetLastError = [](sqlite3_vfs* v, int n, char* o) { return Real(v)->xGetLastError(Real(v), n, o); };
    vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* t) { return Real(v)->xCurrentTimeInt64(Real(v), t); };
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultVfs() { sqlite3_vfs_unregister(&vfs_); }
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  // While true every write answers SQLITE_FULL.
  void SetDiskFull(bool full) { full_ = full; }
  // Syncs of a database file made by the thread that made this object, and by every other thread.
  int SyncsOnThisThread() const { return syncsHere_; }
  int SyncsElsewhere() const { return syncsElsewhere_; }

 private:
  struct File {
    sqlite3_file base;
    FaultVfs* owner;
    sqlite3_file* real;
    bool database;  // not a log, a journal or a temporary file
  };

  static sqlite3_vfs* Real(sqlite3_vfs* v) { return static_cast<FaultVfs*>(v->pAppData)->real_; }
  static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static FaultVfs& Owner(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->owner; }

  static int Open(sqlite3_vfs* v, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    std::memset(file, 0, sizeof(File));
    file->owner = static_cast<FaultVfs*>(v->pAppData);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int rc = Real(v)->xOpen(Real(v), name, file->real, flags, outFlags);
    if (file->real->pMethods) file->base.pMethods = &Methods();
    return rc;
  }

  static const sqlite3_io_methods& Methods() {
    static const sqlite3_io_methods methods = {
      3,
      [](sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); },
      [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return R(f)->pMethods->xRead(R(f), b, n, o); },
      [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        return Owner(f).full_ ? SQLITE_FULL : R(f)->pMethods->xWrite(R(f), b, n, o);
      },
      [](sqlite3_file* f, sqlite3_int64 n) { return R(f)->pMethods->xTruncate(R(f), n); },
      [](sqlite3_file* f, int flags) {
        FaultVfs& o = Owner(f);
        if (reinterpret_cast<File*>(f)->database)
          ++(std::this_thread::get_id() == o.thread_ ? o.syncsHere_ : o.syncsElsewhere_);
        return R(f)->pMethods->xSync(R(f), flags);
      },
      [](sqlite3_file* f, sqlite3_int64* n) { return R(f)->pMethods->xFileSize(R(f), n); },
      [](sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); },
      [](sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); },
      [](sqlite3_file* f, int* o) { return R(f)->pMethods->xCheckReservedLock(R(f), o); },
      [](sqlite3_file* f, int op, void* a) { return R(f)->pMethods->xFileControl(R(f), op, a); },
      [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); },
      [](sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); },
      [](sqlite3_file* f, int pg, int sz, int extend, void volatile** p) {
        return R(f)->pMethods->xShmMap(R(f), pg, sz, extend, p);
      },
      [](sqlite3_file* f, int off, int n, int flags) { return R(f)->pMethods->xShmLock(R(f), off, n, flags); },
      [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); },
      [](sqlite3_file* f, int del) { return R(f)->pMethods->xShmUnmap(R(f), del); },
      [](sqlite3_file*, sqlite3_int64, int, void** p) {
        *p = nullptr;  // no memory map: every read goes through xRead
        return SQLITE_OK;
      },
      [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
    };
    return methods;
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  std::thread::id thread_ = std::this_thread::get_id();
  std::atomic<bool> full_{false};
  std::atomic<int> syncsHere_{0}, syncsElsewhere_{0};
};

}  // namespace fault
