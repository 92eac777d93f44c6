#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "engine/framework/engine.h"
#include "engine/host/files.h"
#include "engine/host/host.h"
#include "support/paths.h"

namespace support {

/// A headless engine over the built package, with an empty storage and one stage.
struct EngineRig {
  explicit EngineRig(kivo::HostOptions options = {}) : host(files, std::move(options)) {}

  /// Writes a file under "data://" and gives its name.
  std::string store(std::string_view name, std::string_view bytes) {
    std::string uri = "data://" + std::string(name);
    EXPECT_FALSE(files.write(uri, bytes));
    return uri;
  }

  void tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) host.tick();
  }

  /// Ticks until `condition` holds, for decoding that may run on another thread.
  void tickUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      tick();
      std::this_thread::yield();
    }
    ASSERT_TRUE(condition());
  }

  base::TempDir storage;
  kivo::Files files{buildDir() / "res", storage.path()};
  kivo::Host host;
  kivo::Engine engine{host};
  kivo::Stage stage = host.display().newStage2D();
};

}  // namespace support
