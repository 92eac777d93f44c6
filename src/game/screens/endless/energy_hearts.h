#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;
struct UserInfo;

/// How many of the five slots hold a heart. Two or more bought points fill the row.
[[nodiscard]] int heartsShown(const UserInfo& userinfo);
/// "+2" for the bought points, or else the time until the next heart: "01:15".
[[nodiscard]] std::string energyCounter(const UserInfo& userinfo);
/// Takes one granted point off the record, a bought one first. Gives the slot, from 1, of the heart that went.
std::optional<int> spendEnergy(UserInfo& userinfo);

/// Keeps the layout piece `energyHearts` in step with the player's record. Hearts go from the left.
class EnergyHearts {
 public:
  EnergyHearts(Client& client, base::Agent agent, kivo::Layout layout);
  EnergyHearts(const EnergyHearts&) = delete;
  EnergyHearts& operator=(const EnergyHearts&) = delete;

  /// Flies a heart from `slot`, or without one from the counter, to where `target` is, and hides it there.
  void fly(std::optional<int> slot, const kivo::Node& target, std::function<void()> onArrival) const;

 private:
  void update_EnergyView();

  Client& client_;
  base::Agent agent_;
  kivo::Layout layout_;
  std::string counter_;
};

}  // namespace rozu
