#pragma once

#include "base/agent.h"
#include "engine/framework/presentations/progress_bar.h"
#include "engine/framework/text/free_text.h"
#include "game/shell/routes/boot.h"
#include "game/update/download_cache.h"

namespace rozu {

struct Client;

/// The second update stage: refreshes the game's files and those of the owned packs behind a progress bar.
class CheckUpdateScreen {
 public:
  CheckUpdateScreen(Client& client, base::Agent agent, routes::CheckUpdate route);

 private:
  void buildProgressView();
  void update();
  void indexDone(int total, int toFetch);
  void showSpeed();
  void finished(const UpdateError& error);
  void startGame();

  Client& client_;
  base::Agent agent_;
  kivo::Node stage_;
  kivo::Node indicator_;
  kivo::FreeText text_;
  kivo::Node barNode_;
  kivo::NodeWith<kivo::presentations::ProgressBar> bar_;

  int toFetch_ = 0;
  int fetched_ = 0;
  base::ScopedConnection speedTimer_;
};

}  // namespace rozu
