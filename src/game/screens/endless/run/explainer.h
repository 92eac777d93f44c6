#pragma once

#include <functional>

#include "game/client/tutor_panel.h"

namespace rozu {

/// The tutor's two pages on the balls, pockets and items of the endless mode. It removes its agent when it closes.
class EndlessExplainer {
 public:
  EndlessExplainer(kivo::Ui& ui, base::Agent agent, std::function<void()> onClose);

 private:
  TutorPanel panel_;
  TutorPages pages_;
};

}  // namespace rozu
