#pragma once

#include <stdexcept>
#include <string>

namespace assets {

/// Where something was written. Line 0 means the file as a whole.
struct Place {
  std::string file;
  int line = 0;

  [[nodiscard]] std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// A fault in a source file, worded as a compiler would: "file:line: error: reason".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Place& place, const std::string& reason)
      : std::runtime_error(place.text() + ": error: " + reason) {}

  /// The same fault, followed by the place that led to it.
  SourceError(const SourceError& inner, const Place& usedAt)
      : std::runtime_error(std::string(inner.what()) + "\n" + usedAt.text() + ": note: used here") {}
};

}  // namespace assets
