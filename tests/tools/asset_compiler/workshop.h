/*
 * Gives a test a temporary folder in which sources are written, compiled and published, with the
 * results beside them under res and content.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/disk.h"
#include "compiler.h"
#include "package/disk.h"
#include "package/publisher.h"

namespace assets {

/// A folder of sources and a build of it.
class Workshop {
 public:
  // The methods are const because they change the disk and not the object, so a test can hold a
  // const Workshop and still write and build.
  void write(const std::string& name, std::string_view text) const { writeFile(sources() / name, text); }

  /// Returns how many files it wrote.
  size_t build(int64_t now = 100) const {
    const Compilation result = compile(sources());
    return publish(result.package, result.downloads, {folder_.path(), path("cache"), now});
  }

  [[nodiscard]] std::filesystem::path sources() const { return path("sources"); }
  [[nodiscard]] std::filesystem::path path(const std::string& name) const { return folder_.path() / name; }
  [[nodiscard]] bool has(const std::string& name) const { return std::filesystem::exists(path(name)); }
  [[nodiscard]] std::string read(const std::string& name) const { return readFile(path(name)); }

 private:
  base::TempDir folder_;
};

}  // namespace assets
