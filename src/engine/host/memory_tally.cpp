/*
 * Keeps one total for loads and releases alike, changing it and tracing it in a single step.
 */
#include "engine/host/memory_tally.h"

#include <fmt/format.h>

namespace kivo {
namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

}  // namespace

void MemoryTally::loaded(std::string_view kind, std::string_view uri, std::int64_t bytes) {
  count(true, kind, uri, bytes);
}

void MemoryTally::released(std::string_view kind, std::string_view uri, std::int64_t bytes) {
  count(false, kind, uri, bytes);
}

void MemoryTally::count(bool in, std::string_view kind, std::string_view uri, std::int64_t bytes) {
  // Held during the trace too, so that lines appear in the order of their totals; `trace_` must
  // not call back into the tally.
  const std::scoped_lock hold(mutex_);
  bytes_ += in ? bytes : -bytes;
  trace_(fmt::format("{} {} {} {} size: {} total = {:.2f} MB", in ? "++++" : "----", kind, uri,
                     in ? "loaded," : "released,", bytes, static_cast<double>(bytes_) / kBytesPerMegabyte));
}

}  // namespace kivo
