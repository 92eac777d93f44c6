// Whole frames on the headless host, each with its reading back. Budget: 16 ms of real time.

#include <benchmark/benchmark.h>

#include "engine/host/host.h"
#include "engine/host/sprite.h"
#include "support/device_storage.h"

namespace kivo {
namespace {

// Frames are timed from the tick to the finished screenshot, on a scene that `build` sets up once
// on a fresh device and host. One screenshot is taken before the loop, so the cost of the first
// drawing stays out of the figures. The draw calls are read once, after the loop.
void measureFrames(benchmark::State& state, const std::function<void(Host&, const Stage&)>& build) {
  const support::DeviceStorage device;
  Files files(device.package(), device.storage());
  Host host(files);
  build(host, host.display().newStage2D());
  benchmark::DoNotOptimize(host.screenshot());
  for ([[maybe_unused]] auto frame : state) {
    host.tick();
    benchmark::DoNotOptimize(host.screenshot());
  }
  state.counters["drawCalls"] = host.frameStats().drawCalls;
}

void twoThousandSprites(benchmark::State& state) {
  measureFrames(state, [](Host& host, const Stage& stage) {
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->texture = std::make_shared<DynamicTexture>(Bitmap(48, 24, {90, 60, 30, 128}));
    // The 48-pixel bitmap is cut at 0 and 24 into two squares of 24, the frames 0 and 1 that
    // "blink" plays.
    for (const double left : {0, 24}) sheet->frames.push_back({{left, 0, 24, 24}, {-12, -12, 24, 24}, {24, 24}});
    sheet->actions = {{"blink", {{0, 1}, 0.1}}};
    const Size view = host.display().viewSize();
    for (int i = 0; i < 2000; ++i) {
      stage.add<Sprite>(host.root(), sheet, "blink")
          .setPosition(host.random().real(0, view.width), host.random().real(0, view.height))
          .setRotation(i);
    }
  });
}
BENCHMARK(twoThousandSprites)->UseRealTime()->Unit(benchmark::kMillisecond);

void aPageOfText(benchmark::State& state) {
  measureFrames(state, [](Host&, const Stage& stage) {
    for (int line = 1; line <= 25; ++line) {
      // All the lines hold the same string, which mixes Latin and Chinese glyphs, at heights from
      // 24 to 600.
      stage.newNativeText("The cue ball follows through and stops by the side pocket. 台球", 20)
          .setPosition(568, line * 24);
    }
  });
}
BENCHMARK(aPageOfText)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kivo
