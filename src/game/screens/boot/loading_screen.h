#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/agent.h"
#include "engine/framework/async.h"
#include "engine/framework/preloader.h"
#include "game/shell/routes/boot.h"

namespace rozu {

struct Boot;

/// Reads what the first screens need, as "res://data/config/preload.json" lists it, without ever stalling a frame.
class LoadingScreen {
 public:
  LoadingScreen(Boot& boot, base::Agent agent, routes::LoadingMain route);

 private:
  using Names = std::vector<std::string>;

  void preload();
  [[nodiscard]] kivo::async::Task inBackground(Names resources) const;
  [[nodiscard]] kivo::async::Task keepForTheRun(Names resources) const;
  void goToLogin();

  Boot& boot_;
  base::Agent agent_;
  /// Holds the pictures and sounds of every list until the lists have all been loaded.
  kivo::Preloader::Release loadingAhead_;
};

}  // namespace rozu
