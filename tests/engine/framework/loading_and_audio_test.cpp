/*
 * Checks how long preloaded files stay in memory and when music and sounds may play. Loading needs
 * ticks, so those tests wait on a condition instead of a fixed count. The audio tests read back
 * what the host was told to play.
 */
#include <gmock/gmock.h>

#include "engine/framework/audio_manager.h"
#include "engine/framework/preloader.h"
#include "samples.h"
#include "support/engine_rig.h"

namespace kivo {
namespace {

class PreloaderTest : public testing::Test {
 protected:
  void tickUntil(const std::function<bool()>& condition) { rig_.tickUntil(condition); }

  std::string picture(const char* name) { return rig_.store(name, Bitmap(4, 4).encodePng()); }
  bool inMemory(const std::string& uri) { return rig_.host.resources().texture(uri)->isLoaded(); }

  support::EngineRig rig_;
  Preloader& preloader_ = rig_.engine.preloader();
  int finished_ = 0;
  std::function<void()> finish_ = [this] { ++finished_; };
};

// Broken and missing files count as done, so both callbacks still come. An unknown extension,
// compared by case, throws before anything changes: the current set stays and its callback is not
// called.
TEST_F(PreloaderTest, KeepsASetUntilTheNextAndIsNotHeldUpByBadFiles) {
  const std::string first = picture("a.png");
  const std::string added = picture("b.png");
  preloader_.startLoad({first, rig_.store("broken.png", "nonsense"), "missing.png", "missing.ogg"}, finish_);
  preloader_.addLoad({added}, finish_);
  EXPECT_EQ(samples::errorOf([&] { preloader_.startLoad({"a.PNG"}, finish_); }), "Unknown extension: PNG");
  tickUntil([this] { return finished_ == 2; });
  EXPECT_TRUE(inMemory(first) && inMemory(added));

  // An empty set also replaces the old one, and its callback waits for the next frame instead of
  // running inside the call.
  preloader_.startLoad({}, finish_);
  EXPECT_EQ(finished_, 2);
  rig_.tick();
  EXPECT_EQ(finished_, 3);
  tickUntil([&] { return !inMemory(first) && !inMemory(added); });
}

// The set is held until the function handed to the callback is called; passing frames do not free
// it.
TEST_F(PreloaderTest, APrivateSetLivesUntilItIsReleased) {
  const std::string uri = picture("a.png");
  Preloader::Release release;
  preloader_.addLoadLocal({uri}, [&](Preloader::Release given) { release = std::move(given); });
  tickUntil([&] { return release != nullptr; });
  rig_.tick(2);
  EXPECT_TRUE(inMemory(uri));
  release();
  tickUntil([&] { return !inMemory(uri); });
}

class AudioManagerTest : public testing::Test {
 protected:
  // The number after # counts starts, which tells resumed music from music that began again.
  std::string music() {
    const auto& state = rig_.host.audio().music();
    return state
               ? fmt::format("{} #{} at {}{}", state->uri, state->starts, state->volume, state->paused ? " paused" : "")
               : "none";
  }

  support::EngineRig rig_;
  AudioManager& audio_ = rig_.engine.audioManager();
  std::string a_ = rig_.store("a.ogg", "");
  std::string b_ = rig_.store("b.ogg", "");
};

TEST_F(AudioManagerTest, MusicPlaysOnlyWhileItIsOnAndTheAppIsActive) {
  audio_.setMusic(a_);
  audio_.setMusicVol(0.5);
  // Setting the music that is already playing does not restart it, so the count stays at 1.
  audio_.setMusic(a_);
  EXPECT_EQ(music(), "data://a.ogg #1 at 0.5");

  audio_.setMusicOn(false);
  rig_.host.setActive(false);
  // Coming back to the app must not resume music that the setting has paused.
  rig_.host.setActive(true);
  EXPECT_EQ(music(), "data://a.ogg #1 at 0.5 paused");
  audio_.setMusicOn(true);
  EXPECT_EQ(music(), "data://a.ogg #1 at 0.5");

  audio_.setMusicOn(false);
  audio_.setMusic(b_);
  rig_.host.setActive(false);
  // Both conditions are needed: b is allowed now but the app is inactive, so it starts only when
  // the app returns.
  audio_.setMusicOn(true);
  EXPECT_EQ(music(), "none");
  rig_.host.setActive(true);
  EXPECT_EQ(music(), "data://b.ogg #2 at 0.5");

  audio_.setMusic(std::nullopt);
  audio_.setMusicOn(false);
  audio_.setMusicOn(true);
  EXPECT_EQ(music(), "none");
}

// Sounds refused while off or inactive are not kept for later; b alone is recorded.
TEST_F(AudioManagerTest, SoundsThatMayNotPlayAreDropped) {
  audio_.setSoundOn(false);
  audio_.playSound(a_);
  audio_.setSoundOn(true);
  rig_.host.setActive(false);
  audio_.playSound(a_);
  rig_.host.setActive(true);
  audio_.playSound(b_, 0.25);
  EXPECT_THAT(rig_.host.recording().sounds, testing::ElementsAre(PlayedSound{b_, 0.25}));
}

}  // namespace
}  // namespace kivo
