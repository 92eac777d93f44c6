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
/// "+2" for the bought points, else the time until the next heart ("01:15"), or "+0" for a full row.
[[nodiscard]] std::string energyCounter(const UserInfo& userinfo);
/// Where the heart of a spent point sets off.
struct HeartStart {
  /// The slot, from 1, of the heart that went. A bought point leaves from the flying heart's own place.
  std::optional<int> slot;
  /// A point granted with none on the record leaves from below that place, level with the last slot.
  bool levelWithLastSlot = false;

  bool operator==(const HeartStart&) const = default;
};

/// Takes one granted point off the record, a bought one first.
HeartStart spendEnergy(UserInfo& userinfo);

/// Keeps the layout piece `energyHearts` in step with the player's record. Hearts go from the left.
class EnergyHearts {
 public:
  EnergyHearts(Client& client, base::Agent agent, kivo::Layout layout);
  EnergyHearts(const EnergyHearts&) = delete;
  EnergyHearts& operator=(const EnergyHearts&) = delete;

  /// Flies a heart to where `target` is, puts it back, and a frame later hides it and calls back.
  void fly(const HeartStart& start, const kivo::Node& target, std::function<void()> onArrival) const;

 private:
  void update_EnergyView();

  Client& client_;
  base::Agent agent_;
  kivo::Layout layout_;
  std::string counter_;
};

}  // namespace rozu
