#pragma once

#include <optional>
#include <string>

#include "base/agent.h"
#include "game/client/tutor_panel.h"
#include "game/shell/routes/lobby.h"

namespace rozu {

struct Client;

/// What the tutor says at each step of the guided start. It asks nothing of the server: that is for its opener.
class TutorDialog {
 public:
  TutorDialog(Client& client, base::Agent agent, routes::Tutor route);
  TutorDialog(const TutorDialog&) = delete;
  TutorDialog& operator=(const TutorDialog&) = delete;

 private:
  void showWelcome();
  void showReward();
  void showLessonExplainer();
  /// `key` is the part of the page's node names that tells the invitation from the gift.
  void showCue(const std::string& key, const char* title, const char* speechNode, const char* speech);

  /// Writes a line and slides it in with the rest of the page.
  void say(const std::string& node, const char* text, const char* style) const;
  /// The page's one way out, and its picture if it has one, come after the words have arrived.
  void confirmWith(const std::string& button, const std::string& picture = {});
  void share() const;
  void close() const;

  Client& client_;
  base::Agent agent_;
  routes::Tutor route_;
  TutorPanel panel_;
  const kivo::Layout& layout_ = panel_.layout();
  std::optional<TutorPages> pages_;
};

}  // namespace rozu
