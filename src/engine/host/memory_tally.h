#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>

namespace kivo {

/// A running total of the memory that loaded textures and sounds take, told a line at a time as each comes and goes:
/// "++++ texture res://a.png loaded, size: 4096 total = 0.00 MB". Sizes are in bytes.
class MemoryTally {
 public:
  using Trace = std::function<void(std::string_view line)>;

  explicit MemoryTally(Trace trace) : trace_(std::move(trace)) {}

  // Safe on any thread, as sounds are decoded on the decoder's.
  void loaded(std::string_view kind, std::string_view uri, std::int64_t bytes);
  void released(std::string_view kind, std::string_view uri, std::int64_t bytes);

 private:
  void count(bool in, std::string_view kind, std::string_view uri, std::int64_t bytes);

  std::mutex mutex_;
  Trace trace_;
  std::int64_t bytes_ = 0;
};

}  // namespace kivo
