#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/agent.h"

namespace rozu {

struct Client;

/// The analytics of one club match. It reports the screen, trips to the background and a long match by itself, and the
/// guided match's under "Tutorial" as well.
class MatchReport {
 public:
  MatchReport(Client& client, base::Agent agent, int club, bool guided);
  MatchReport(const MatchReport&) = delete;
  MatchReport& operator=(const MatchReport&) = delete;

  void event(std::string_view action, std::string_view value = "0") const;
  void tableShown() const;
  void profileOpened(int player) const;
  /// The match screen is left: `won` is empty when the match ended with neither winning.
  void finished(std::optional<bool> won, bool againstComputer) const;

 private:
  void tutorialEvent(std::string_view action) const;
  void eventOfBoth(std::string_view action) const;
  void awaitMinute(int minute) const;

  Client& client_;
  base::Agent agent_;
  std::string label_;
  bool guided_;
};

}  // namespace rozu
