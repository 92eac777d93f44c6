#pragma once

#include "base/agent.h"
#include "game/shell/routes/route.h"

namespace rozu::routes {

/// The main menu.
struct Lobby {
  static constexpr std::string_view kName = "ui.mode_select";
  /// The logo stands at once instead of fading in.
  bool first = false;
  /// Hands over the daily login reward; the lucky spin follows.
  Step loginReward;
  /// Hands over the first tutorial's reward on the lobby's agent; the lobby stays dimmed for the visit.
  std::function<void(base::Agent agent, Callback done)> callbackGetGuideSkill;
  /// Runs once the lobby has come in with its top bar and takes touches.
  Callback onLive;
};

/// Overlay: the settings. Signing out and replaying the tutorial leave the screen without `onClose`.
struct Options {
  static constexpr std::string_view kName = "ui.mode_option";
  Callback onClose;
};

/// Overlay: a one-page notice that leads to the community's page.
struct FirstNews {
  static constexpr std::string_view kName = "ui.dlg_firstnews";
  Callback onClose;
};

/// The first tutorial table.
struct Tutorial {
  static constexpr std::string_view kName = "ui.mode_ingameguide";
  /// A replay from the settings: it earns nothing.
  bool flag = false;
  /// Another try after a miss: the aim is not demonstrated again.
  bool reload = false;
};

/// Overlay: the tutor speaks.
struct Tutor {
  enum class Mode { Welcome = 11, Reward = 12, LessonExplainer = 13, ClubInvitation = 14, CueGift = 15 };

  static constexpr std::string_view kName = "ui.dlg_newbie";
  Mode mode = Mode::Welcome;
  /// After the page's confirming button, or after the explainer's last page.
  Callback onDone;
  /// Releases the opener's lock.
  Callback unlocker;
};

/// Overlay: a step of the player's progress is announced.
struct Milestone {
  enum class Id { TutorialWon = 1, LevelUp = 3, FindOpponent = 4, LessonsOpen = 5, FriendsOpen = 6, EndlessOpen = 8 };

  static constexpr std::string_view kName = "ui.dlg_newbie_Tip";
  Id id = Id::LevelUp;
  Callback callbackOk;
  Callback callbackCancel;
};

}  // namespace rozu::routes
