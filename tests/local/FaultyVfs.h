/*
 * Wraps SQLite's default file system and registers the wrapper as the new default, so code that
 * opens a database without naming a file system meets the fault. open() lets the real system open
 * the file and notes beside it what read() and write() need to decide between failing and passing
 * the call on; the other file calls are forwarded unchanged. Each open file points back to this
 * object, so connections must be closed before it is destroyed.
 */
#pragma once

#include <sqlite3.h>

#include <atomic>

// While alive, the default SQLite file system with one fault for the files
// it opens as main databases, as a read-only mount or a failing disk gives.
class FaultyVfs {
 public:
  enum class Fault {
    readOnly,          // opened read-only without a word, as SQLite does for a file it may not change
    readsFailPastPage,  // the first page reads, every later one fails as a vanished device does
    diskFull            // while full, every write fails as a full disk's does
  };

  explicit FaultyVfs(Fault fault) : fault_(fault), inner_(sqlite3_vfs_find(nullptr)) {
    vfs_ = *inner_;
    vfs_.zName = "faulty";
    vfs_.pAppData = this;
    // SQLite allocates this many bytes for each file: the shim first, then room for the inner
    // system's own file, which open() places at shim + 1.
    vfs_.szOsFile = static_cast<int>(sizeof(ShimFile)) + inner_->szOsFile;
    vfs_.xOpen = &open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultyVfs() { sqlite3_vfs_unregister(&vfs_); }
  void setFull(bool full) { full_ = full; }
  // SQLite and the open files hold this object's address, so a copy would still lead back to the
  // first one.
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

 private:
  static constexpr sqlite3_int64 kPageSize = 4096;

  struct ShimFile {
    // Must stay the first member: SQLite's sqlite3_file pointer is cast to a ShimFile.
    sqlite3_file base;
    sqlite3_file* real;
    bool readsFail;
    FaultyVfs* owner;
  };

  static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }

  template <auto Method, class... Args>
  static auto forward(sqlite3_file* file, Args... args) {
    return (real(file)->pMethods->*Method)(real(file), args...);
  }

  static int read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
    // Goes by where the read starts: offset 0 or 4095 passes, 4096 fails.
    if (reinterpret_cast<ShimFile*>(file)->readsFail && offset >= kPageSize) return SQLITE_IOERR_READ;
    return forward<&sqlite3_io_methods::xRead>(file, into, amount, offset);
  }

  static int write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
    const FaultyVfs* owner = reinterpret_cast<ShimFile*>(file)->owner;
    // Asks the owner and not a per-file flag, so journals fail as well, and files already open
    // follow setFull() at once.
    if (owner->fault_ == Fault::diskFull && owner->full_) return SQLITE_FULL;
    return forward<&sqlite3_io_methods::xWrite>(file, from, amount, offset);
  }

  static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<FaultyVfs*>(vfs->pAppData);
    auto* shim = reinterpret_cast<ShimFile*>(file);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    if (mainDb && self->fault_ == Fault::readOnly) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    // Gets inner_, not vfs, because pAppData in the copy now points to this object.
    const int opened = self->inner_->xOpen(self->inner_, name, shim->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so the pointer
    // decides here and not the return code.
    if (shim->real->pMethods == nullptr) {
      file->pMethods = nullptr;
      return opened;
    }
    shim->readsFail = mainDb && self->fault_ == Fault::readsFailPastPage;
    shim->owner = self;
    file->pMethods = methods();
    return opened;
  }

  static const sqlite3_io_methods* methods() {
    static const sqlite3_io_methods shim{
      3,
      &forward<&sqlite3_io_methods::xClose>,
      &read,
      &write,
      &forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
      &forward<&sqlite3_io_methods::xSync, int>,
      &forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
      &forward<&sqlite3_io_methods::xLock, int>,
      &forward<&sqlite3_io_methods::xUnlock, int>,
      &forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
      &forward<&sqlite3_io_methods::xFileControl, int, void*>,
      &forward<&sqlite3_io_methods::xSectorSize>,
      &forward<&sqlite3_io_methods::xDeviceCharacteristics>,
      &forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
      &forward<&sqlite3_io_methods::xShmLock, int, int, int>,
      &forward<&sqlite3_io_methods::xShmBarrier>,
      &forward<&sqlite3_io_methods::xShmUnmap, int>,
      &forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
      &forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
    };
    return &shim;
  }

  Fault fault_;
  // Atomic, so that a test can switch it while another thread writes.
  std::atomic<bool> full_{false};
  sqlite3_vfs* inner_;
  sqlite3_vfs vfs_{};
};
