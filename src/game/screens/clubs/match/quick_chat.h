#pragma once

namespace rozu {

class Ingame;
class MatchReport;
struct Client;

/// The menu of twelve phrases, and the bubbles in which both players' phrases show.
class QuickChat {
 public:
  QuickChat(Client& client, Ingame& frame, const MatchReport& report);
  QuickChat(const QuickChat&) = delete;
  QuickChat& operator=(const QuickChat&) = delete;

  /// Shows phrase 1 to 12 under that player's face. Any other number is ignored.
  void talk(int id, int player) const;

 private:
  void open();
  void say(int id);

  Client& client_;
  Ingame& frame_;
  const MatchReport& report_;
};

}  // namespace rozu
