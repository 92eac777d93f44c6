#pragma once

#include "game/shell/routes/route.h"

namespace rozu::routes {

/// Overlay: a lesson's demonstration dressed as a club match. It cannot be cut short.
struct StagedDemo {
  static constexpr std::string_view kName = "ui.mode_video_1";
  int pack = 1;
  int level = 1;
  Callback onClose;
};

}  // namespace rozu::routes
