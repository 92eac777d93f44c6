#pragma once

#include <functional>
#include <string>

#include "engine/ui/layout/layout.h"

namespace base {
class Random;
}

namespace kivo {
class Files;
class Ui;
}  // namespace kivo

// What the player is shown while the game waits.
namespace rozu {

/// The busy spinner with its caption, turning at (480, 576) of `father` until it is removed or `agent` ends.
kivo::Effect flower(kivo::Ui& ui, const kivo::Node& father, const base::Agent& agent);
/// The same for one turn, after which it removes itself.
void flowerOnce(kivo::Ui& ui, const kivo::Node& father, const base::Agent& agent);

/// A chip turning round the black ball at the foot of the screen, on a stage of its own. A handle.
class ConnectDialog {
 public:
  ConnectDialog(kivo::Ui& ui, const base::Agent& agent);

  /// Takes it down and calls `clean`. Only the first call counts.
  void leave() const;

  std::function<void()> clean;

 private:
  kivo::Effect effect_;
};

/// One of the hints on technique that the loading overlay shows.
[[nodiscard]] std::string loadingHint(const kivo::Files& files, base::Random& random);

}  // namespace rozu
