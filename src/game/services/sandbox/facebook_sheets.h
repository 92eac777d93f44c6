#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/services/sandbox/graph_server.h"

namespace rozu::sandbox {

/// The dialogs of the sandbox's Facebook. Each answers once. The people must outlive it.
class FacebookSheets {
 public:
  using People = std::vector<const Person*>;

  FacebookSheets(const Environment& environment, base::Agent agent)
      : environment_(environment), agent_(std::move(agent)) {}

  /// Answers null when the player cancels.
  void chooseProfile(const std::vector<Person>& profiles, std::function<void(const Person*)> onChosen) const;
  void confirmPost(const Person& author, const Story& story, std::function<void(bool posted)> onAnswer) const;
  /// Answers nobody when the player cancels.
  void chooseGuests(const std::string& message, People friends, std::function<void(const People&)> onChosen) const;

 private:
  const Environment& environment_;
  base::Agent agent_;
};

}  // namespace rozu::sandbox
