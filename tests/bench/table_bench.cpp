#include <benchmark/benchmark.h>

#include "bench/frame_times.h"
#include "support/table_rig.h"

namespace {

/// Every frame of a full break on the whole table screen: the logic, and the drawing up to its draw calls.
void breakFrames(benchmark::State& state) {
  const rozu::LevelTable level = support::TableRig::freePlay();
  support::TableRig rig(level);
  kivo::Host& host = rig.client.host;
  bench::CountingDevice device;
  kivo::GlyphCache glyphs;
  bench::FrameTimes times;

  const auto frame = [&] {
    times.add(bench::millisecondsOf([&] {
      host.tick();
      bench::submitDrawing(host, device, glyphs);
    }));
  };

  for ([[maybe_unused]] const auto each : state) {
    rig.game.updateTable(level.layout(), 0);
    rig.game.hit(1);
    while (!rig.game.isRolling()) frame();
    while (rig.game.isRolling()) frame();
    host.recording().sounds.clear();
  }

  state.counters["median_ms"] = times.percentile(0.5);
  state.counters["p99_ms"] = times.percentile(0.99);
  state.counters["draw_calls"] = device.calls / static_cast<double>(times.count());
}
BENCHMARK(breakFrames)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
