#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "base/random.h"
#include "drive/chip_ledger.h"
#include "drive/rig.h"

namespace rozu {
class Pool8;
}

namespace drive {

/// A seeded random player on the selected device: taps, drags, the back key, pauses, cut links and stopped servers.
/// Now and then it takes to the game for a while: goes to a club, and plays its match out as a fair player would,
/// though still with a random touch between the shots.
///
/// Every few minutes of game time it lets go and checks that the game settles: within a while no stage on the display
/// holds a touch lock, and out of a match the game's balances are the server's. The chip ledger checks every frame.
/// A game that has ended itself is started again.
class Monkey {
 public:
  /// How long the game may keep the screen locked once input has stopped.
  static constexpr base::Seconds kLockPatience = 120;
  /// How long the game may take to agree with the server on its balances.
  static constexpr base::Seconds kBalancePatience = 30;
  /// How much game time passes between two checks, unless the player is in a match; then the check waits for its end,
  /// for as long again at most.
  static constexpr base::Seconds kCheckPeriod = 180;

  Monkey(Rig& rig, std::uint64_t seed);

  /// Plays for `duration` of game time and checks at the end. Throws a Failure at the first check that fails.
  void play(base::Seconds duration);

  /// What it did and what the ledger booked, in a line.
  [[nodiscard]] std::string summary() const;
  /// Its last actions, a line each, for retracing a failure.
  [[nodiscard]] std::string lastActions() const;

 private:
  void act();
  void moodFor(bool atTable);
  [[nodiscard]] bool playProperly();
  [[nodiscard]] bool closeWhatLiesOver();
  void shoot(const rozu::Pool8& game);
  void tapButton();
  void tapAnywhere();
  void drag();
  void pressBack();
  void pause();
  void cutLinks();
  void stopServers();
  void rest(base::Seconds longest);

  /// Brings the game back to the front, with its servers, after whatever the last action did.
  void wakeUp();
  void checkSettled();
  void waitUnlocked();
  void waitSameBalances();
  [[nodiscard]] bool inMatch();

  [[nodiscard]] kivo::Vec2 anyPoint();
  void note(const std::string& kind, const std::string& detail = "");

  Rig& rig_;
  base::Random random_;
  ChipLedger ledger_;
  std::map<std::string, int> counts_;
  std::deque<std::string> history_;
  std::set<std::string, std::less<>> screens_;
  /// Whether it means to play a club match.
  bool keen_ = false;
  bool wasAtTable_ = false;
  /// The share of shots, in this match, that go where it meant them to.
  double accuracy_ = 1;
};

}  // namespace drive
