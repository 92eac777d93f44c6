/*
 * Keeps a package folder and a storage folder side by side under one temporary folder, so that
 * tests can place files in either and read back what was stored.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/host/files.h"

namespace support {

/// An empty package and an empty writable storage in a temporary folder.
class DeviceStorage {
 public:
  [[nodiscard]] std::filesystem::path package() const { return folder_.path() / "res"; }
  [[nodiscard]] std::filesystem::path storage() const { return folder_.path() / "data"; }

  void ship(std::string_view name, std::string_view content) const { put(package() / name, content); }
  void store(std::string_view name, std::string_view content) const { put(storage() / name, content); }
  [[nodiscard]] std::optional<std::string> stored(std::string_view name) const {
    return base::readFile(storage() / name);
  }

 private:
  static void put(const std::filesystem::path& path, std::string_view content) {
    // ASSERT_FALSE returns on failure, so it needs a void function; it leaves put(), not the
    // calling test.
    ASSERT_FALSE(base::Disk().replace(path, content));
  }

  base::TempDir folder_;
};

}  // namespace support
