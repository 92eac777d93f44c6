#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/host/canvas.h"
#include "engine/host/render/glyph_cache.h"
#include "support/table_rig.h"

namespace {

/// Stands in for the graphics card, whose own time is not ours to measure.
class CountingDevice final : public kivo::RenderDevice {
 public:
  void draw(const kivo::Material& /*material*/, std::span<const kivo::Vertex> /*triangles*/) override { ++calls; }
  int calls = 0;
};

/// Every frame of a full break on the whole table screen: the logic, and the drawing up to its draw calls.
void breakFrames(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const rozu::LevelTable level = support::TableRig::freePlay();
  support::TableRig rig(level);
  kivo::Host& host = rig.client.host;
  CountingDevice device;
  kivo::GlyphCache glyphs;
  std::vector<double> microseconds;

  const auto frame = [&] {
    const auto start = Clock::now();
    host.tick();
    kivo::Canvas canvas(device, glyphs, host.display().viewSize());
    host.display().draw(canvas);
    canvas.flush();
    microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  };

  for ([[maybe_unused]] const auto each : state) {
    rig.game.updateTable(level.layout(), 0);
    rig.game.hit(1);
    while (!rig.game.isRolling()) frame();
    while (rig.game.isRolling()) frame();
    host.recording().sounds.clear();
  }

  std::ranges::sort(microseconds);
  state.counters["median_us"] = microseconds[microseconds.size() / 2];
  state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
  state.counters["draw_calls"] = device.calls / static_cast<double>(microseconds.size());
}
BENCHMARK(breakFrames)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
