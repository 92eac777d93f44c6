#pragma once

#include <functional>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;

/// What the lobby looks like: its cards, slides and shines. Where its buttons lead is the LobbyScreen's business.
class LobbyView {
 public:
  LobbyView(Client& client, base::Agent agent);
  LobbyView(const LobbyView&) = delete;
  LobbyView& operator=(const LobbyView&) = delete;

  [[nodiscard]] const kivo::Layout& layout() const { return layout_; }

  /// The two slides of the entry. What they move waits out of sight until then.
  void raiseButtons(bool fadeLogo, std::function<void()> then) const;
  void raiseCards(std::function<void()> then) const;
  void slideAway(std::function<void()> then) const;
  /// Lets a drag move the cards.
  void registerControl() const;

  /// Lights the achievement button while a reward waits. The first time also starts the shines, for good.
  void showAchievementGlow(bool waiting);
  void showTicketBubble() const;
  /// Leaves the club as the only way on.
  void dimForTutorial() const;
  void pointAtClub() const;

 private:
  struct Shine;

  void fitScreen() const;
  void showModes() const;
  void repeatShine(const kivo::Action& player, const Shine& shine, base::Seconds delay) const;

  Client& client_;
  base::Agent agent_;
  kivo::Layout layout_;
  bool shining_ = false;
};

}  // namespace rozu
