#pragma once

#include <functional>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/table/endless/record.h"

namespace rozu {

struct Client;

/// Closes an endless run: shows what its final score is made of, sends it, and offers to share it. It removes its agent
/// when the player goes on.
class EndlessResult {
 public:
  EndlessResult(Client& client, base::Agent agent, const endless::RunRecord& record, std::function<void()> onClose);
  EndlessResult(const EndlessResult&) = delete;
  EndlessResult& operator=(const EndlessResult&) = delete;

 private:
  void writeFigures(int chips) const;
  void report(int level) const;
  void ins();
  void upload() const;
  void present();
  void share() const;
  void leave() const;

  Client& client_;
  base::Agent agent_;
  endless::FinalScore score_;
  std::function<void()> onClose_;
  kivo::Layout layout_;
};

}  // namespace rozu
