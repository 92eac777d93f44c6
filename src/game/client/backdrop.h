#pragma once

#include "base/signal.h"
#include "engine/host/stage.h"

namespace kivo {
class Engine;
}

namespace rozu {

/// The club room behind every menu (`mainbgCCB`). It lies under each new screen, except those with a table.
class Backdrop {
 public:
  explicit Backdrop(kivo::Engine& engine) : engine_(engine) {}
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  /// Builds the room, which shows from the next screen on. Call it once its pictures are up to date.
  void install();

  /// A screen that covers the whole view hides the room meanwhile.
  void addBG() const { room_.show(); }
  void removeBG() const { room_.hide(); }

  /// Stays through screen changes, for what is drawn over the room and under the screen.
  [[nodiscard]] const kivo::Stage& stage() const { return stage_; }

 private:
  void layUnder(std::string_view screen) const;

  kivo::Engine& engine_;
  kivo::Stage stage_;
  kivo::Node room_;
  base::ScopedConnection onScreenChange_;
};

}  // namespace rozu
