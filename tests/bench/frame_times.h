#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <span>
#include <vector>

#include "engine/host/canvas.h"
#include "engine/host/host.h"
#include "engine/host/render/glyph_cache.h"
#include "engine/host/render/render_device.h"

namespace bench {

/// Stands in for the graphics card, whose own time is not ours to measure.
class CountingDevice final : public kivo::RenderDevice {
 public:
  void draw(const kivo::Material& /*material*/, std::span<const kivo::Vertex> /*triangles*/) override { ++calls; }
  int calls = 0;
};

/// Hands all that the host shows to `device`, as a frame in a window would, up to the draw calls.
inline void submitDrawing(kivo::Host& host, kivo::RenderDevice& device, kivo::GlyphCache& glyphs) {
  kivo::Canvas canvas(device, glyphs, host.display().viewSize());
  host.display().draw(canvas);
  host.nativeViews().display().draw(canvas);
  canvas.flush();
}

/// Milliseconds of the time that this thread has run, which on a busy machine grows slower than the wall clock.
inline double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Milliseconds of wall time that `work` takes.
template <class Work>
double millisecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The times of many frames, in milliseconds.
class FrameTimes {
 public:
  void add(double milliseconds) { times_.push_back(milliseconds); }
  [[nodiscard]] bool empty() const { return times_.empty(); }
  [[nodiscard]] std::size_t count() const { return times_.size(); }
  [[nodiscard]] double total() const { return std::accumulate(times_.begin(), times_.end(), 0.0); }

  /// The time that this share of the frames keeps within: 0.5 for the median, 1 for the slowest.
  [[nodiscard]] double percentile(double share) const {
    if (times_.empty()) return 0;
    std::vector<double> sorted = times_;
    std::ranges::sort(sorted);
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
  }
  /// The share of the frames that took longer than `milliseconds`.
  [[nodiscard]] double shareOver(double milliseconds) const {
    if (times_.empty()) return 0;
    const auto slow = std::ranges::count_if(times_, [&](double time) { return time > milliseconds; });
    return static_cast<double>(slow) / static_cast<double>(times_.size());
  }

 private:
  std::vector<double> times_;
};

}  // namespace bench
