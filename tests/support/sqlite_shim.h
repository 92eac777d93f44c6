#pragma once

#include <atomic>
#include <string>

#include <sqlite3.h>

namespace support {

/// Stands below SQLite as its default file system, passing every call to the real one, so that a test can see or
/// change what reaches the disk by overriding a hook. Make it before the database that is to use it.
class SqliteShim {
 public:
  SqliteShim() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.iVersion = 1;
    vfs_.zName = "shim";
    vfs_.pAppData = this;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &SqliteShim::open;
    vfs_.xDelete = &SqliteShim::remove;
    methods_ = wrapping();
    sqlite3_vfs_register(&vfs_, 1);
  }
  SqliteShim(const SqliteShim&) = delete;
  SqliteShim& operator=(const SqliteShim&) = delete;
  virtual ~SqliteShim() { sqlite3_vfs_unregister(&vfs_); }

 protected:
  struct File {
    sqlite3_file base;
    SqliteShim* shim;
    std::string* path;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    [[nodiscard]] const sqlite3_io_methods& methods() { return *real()->pMethods; }
  };

  /// Each hook does what the real file system would unless overridden.
  virtual int write(File& file, const void* bytes, int amount, sqlite3_int64 offset) {
    return file.methods().xWrite(file.real(), bytes, amount, offset);
  }
  virtual int truncate(File& file, sqlite3_int64 size) { return file.methods().xTruncate(file.real(), size); }
  virtual int sync(File& file, int flags) { return file.methods().xSync(file.real(), flags); }
  virtual void removed(const std::string& /*path*/) {}

 private:
  static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
  static sqlite3_file* real(sqlite3_file* file) { return of(file).real(); }
  static const sqlite3_io_methods& realMethods(sqlite3_file* file) { return of(file).methods(); }

  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto& shim = *static_cast<SqliteShim*>(vfs->pAppData);
    File& wrapped = of(file);
    wrapped.base.pMethods = nullptr;
    const int status = shim.real_->xOpen(shim.real_, name, wrapped.real(), flags, outFlags);
    if (status != SQLITE_OK) return status;
    wrapped.shim = &shim;
    wrapped.path = new std::string(name != nullptr ? name : "");
    wrapped.base.pMethods = &shim.methods_;
    return SQLITE_OK;
  }

  static int remove(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
    auto& shim = *static_cast<SqliteShim*>(vfs->pAppData);
    shim.removed(name);
    return shim.real_->xDelete(shim.real_, name, syncDirectory);
  }

  static sqlite3_io_methods wrapping() {
    sqlite3_io_methods methods{};
    methods.iVersion = 1;
    methods.xClose = [](sqlite3_file* file) {
      const int status = realMethods(file).xClose(real(file));
      delete of(file).path;
      return status;
    };
    methods.xRead = [](sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
      return realMethods(file).xRead(real(file), out, amount, offset);
    };
    methods.xWrite = [](sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
      return of(file).shim->write(of(file), bytes, amount, offset);
    };
    methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) { return of(file).shim->truncate(of(file), size); };
    methods.xSync = [](sqlite3_file* file, int flags) { return of(file).shim->sync(of(file), flags); };
    methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
      return realMethods(file).xFileSize(real(file), size);
    };
    methods.xLock = [](sqlite3_file* file, int level) { return realMethods(file).xLock(real(file), level); };
    methods.xUnlock = [](sqlite3_file* file, int level) { return realMethods(file).xUnlock(real(file), level); };
    methods.xCheckReservedLock = [](sqlite3_file* file, int* out) {
      return realMethods(file).xCheckReservedLock(real(file), out);
    };
    methods.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
      return realMethods(file).xFileControl(real(file), operation, argument);
    };
    methods.xSectorSize = [](sqlite3_file* file) { return realMethods(file).xSectorSize(real(file)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* file) {
      return realMethods(file).xDeviceCharacteristics(real(file));
    };
    return methods;
  }

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
};

/// A disk that fills up and is freed again on demand: while full, nothing more can be written to it. It may be filled
/// and freed on one thread while the database writes on another.
class FullDisk : public SqliteShim {
 public:
  void fill() { full_ = true; }
  void makeRoom() { full_ = false; }

  /// Writes refused since it was made.
  [[nodiscard]] int refused() const { return refused_; }

 protected:
  int write(File& file, const void* bytes, int amount, sqlite3_int64 offset) override {
    if (full_) {
      ++refused_;
      return SQLITE_FULL;
    }
    return SqliteShim::write(file, bytes, amount, offset);
  }

 private:
  std::atomic<bool> full_ = false;
  std::atomic<int> refused_ = 0;
};

}  // namespace support
