#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "engine/ui/layout/layout.h"
#include "game/dialogs/environment.h"
#include "game/dialogs/tip_catalogue.h"

namespace rozu {

struct TipArgs {
  /// When the tip starts to play, and when it has ended. Tips outlive screens: guard both.
  std::function<void()> pre = {};
  std::function<void()> callback = {};
  int achievement_id = 0;
};

/// The short banners that play over whatever is on screen. Each belongs to one of nine tracks: a track's tips take
/// turns, while different tracks play side by side. A track's band starts where no text of the screen beneath, nor
/// another tip, lies under it: at its own place if that is clear, else at the nearest clear one above or below.
class Tips {
 public:
  explicit Tips(DialogEnvironment environment);
  Tips(const Tips&) = delete;
  Tips& operator=(const Tips&) = delete;

  /// `pre` and `callback` always run. A repeat of the last tip waiting plays as one with it, and an id without a row
  /// shows nothing and ends on the next frame.
  void show(TipId id, TipArgs args = {});

  /// Read at its first use.
  [[nodiscard]] const std::vector<TipDefinition>& catalogue();

 private:
  static constexpr int kTrackCount = 9;

  struct Queued {
    const TipDefinition* row;
    /// More than one when repeats have joined it.
    std::vector<TipArgs> callers;
  };
  struct Track {
    /// The first is playing.
    std::deque<Queued> queue;
    kivo::Action player;
    /// Its text, when the banner has a place for one.
    kivo::FreeText slot;
    /// What holds its banded layer, and where that stands when nothing is in the way.
    kivo::Node holder;
    kivo::Vec2 home;
  };

  void buildBanner();
  void start(Track& track);
  void play(Track& track);
  void finish(Track& track);
  /// Moves a track's band up or down as little as keeps it off every text shown beneath the banner.
  void keepClearOfTexts(const Track& track, int mode) const;
  void showAchievement(int achievementId);

  DialogEnvironment environment_;
  std::vector<TipDefinition> catalogue_;
  kivo::Stage stage_;
  kivo::Layout banner_;
  std::array<Track, kTrackCount> tracks_;
  /// How many tracks play. The banner is on the display while any does.
  int playing_ = 0;
  base::ScopedAgent iconAgent_;
  base::ScopedAgent agent_;
};

}  // namespace rozu
