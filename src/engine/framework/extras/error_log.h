#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class WallClock;
}

namespace kivo {

class Files;

/// A log of errors kept in "data://kivolog.log", each numbered by where it happened.
///
/// Only the desktop keeps the file; elsewhere `write` and `clear` do nothing, while errors are still numbered, printed
/// and thrown.
class Log {
 public:
  static constexpr const char* kFile = "data://kivolog.log";

  Log(Files& files, const base::WallClock& clock, bool keepsFile);

  /// Adds a dated line and writes the file anew. The first write of a run keeps what the file held, under a line that
  /// marks the start.
  void write(std::string_view text);
  /// Forgets the lines, so that the next write leaves only its own in the file.
  void clear();

  /// Logs an error and throws it as `std::runtime_error`. An error from a place seen before is logged by the number
  /// it had then, without its traceback again.
  [[noreturn]] void raise(std::string_view message, std::string_view traceback);

 private:
  void load();
  [[nodiscard]] std::string date() const;

  Files& files_;
  const base::WallClock& clock_;
  bool keepsFile_;
  bool loaded_ = false;
  std::vector<std::string> lines_;
  std::map<std::string, int, std::less<>> ids_;
};

}  // namespace kivo
