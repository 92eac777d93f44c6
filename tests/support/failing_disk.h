#pragma once

#include "base/disk.h"

namespace support {

/// A disk that loses power during its nth change (counted from 0): a write stores half of its bytes, any other
/// change does not happen, and every later one fails.
class FailingDisk : public base::Disk {
 public:
  explicit FailingDisk(int changesBeforeCut) : left_(changesBeforeCut) {}

  [[nodiscard]] bool wasCut() const { return left_ < 0; }

  std::error_code write(const Path& path, std::string_view bytes, base::Access access) override {
    if (left_ == 0) (void)Disk::write(path, bytes.substr(0, bytes.size() / 2), access);
    return powered() ? Disk::write(path, bytes, access) : kCut;
  }
  std::error_code append(const Path& path, std::string_view bytes) override {
    if (left_ == 0) (void)Disk::append(path, bytes.substr(0, bytes.size() / 2));
    return powered() ? Disk::append(path, bytes) : kCut;
  }
  std::error_code rename(const Path& from, const Path& to) override {
    return powered() ? Disk::rename(from, to) : kCut;
  }
  std::error_code remove(const Path& path) override { return powered() ? Disk::remove(path) : kCut; }
  std::error_code makeFolders(const Path& path) override { return powered() ? Disk::makeFolders(path) : kCut; }

 private:
  bool powered() { return left_-- > 0; }

  static inline const std::error_code kCut = std::make_error_code(std::errc::io_error);
  int left_;
};

}  // namespace support
