#pragma once

#include <set>

#include "base/agent.h"

namespace rozu {

class Ingame;
class MatchReport;
class Pool8;
struct Client;
struct DialogAnswer;

/// The three chalks: choosing one for the turn, buying more when there is none left, and the show that goes with it.
class ChalkPanel {
 public:
  ChalkPanel(Client& client, base::Agent agent, Ingame& frame, Pool8& game, const MatchReport& report);
  ChalkPanel(const ChalkPanel&) = delete;
  ChalkPanel& operator=(const ChalkPanel&) = delete;

  /// Shows a cue being chalked, for either player's chalk 1 to 3.
  void useSkill(int id) const;

 private:
  void open();
  void use(int id);
  void offer(int id);
  void buy(int id, const DialogAnswer& answer);

  Client& client_;
  base::Agent agent_;
  Ingame& frame_;
  Pool8& game_;
  const MatchReport& report_;
  std::set<int> inFlight_;
};

}  // namespace rozu
