#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/random.h"
#include "drive/chip_ledger.h"
#include "drive/rig.h"

namespace rozu {
class Pool8;
}

namespace drive {

/// A seeded random player on every device of the scenario, one action at a time on one of them: taps, drags, the back
/// key, pauses, cut links and stopped servers. Now and then it takes to the game for a while on a device: goes to a
/// club, and plays its match out as a fair player would, though still with a random touch between the shots. With
/// more than one device it also takes to its friends: challenges them from the friends screen, and takes, refuses or
/// leaves unanswered the challenges that come.
///
/// Every few minutes of game time it lets go and checks that each game settles: within a while no stage on the display
/// holds a touch lock, and out of a match the game's balances are the server's, once any dialog that waits for an
/// answer has had one. The chip ledger checks every frame.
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
  /// What it means to do on a device, between its random touches.
  enum class Aim { Nothing, Clubs, Friends };
  struct Mood {
    Aim aim = Aim::Nothing;
    bool wasAtTable = false;
    /// The share of shots, in this match, that go where it meant them to.
    double accuracy = 1;
    /// Whether it has made up its mind to let the challenge on the screen run out.
    bool ignoringChallenge = false;
  };

  void pickDevice();
  void act();
  void moodFor(bool atTable);
  [[nodiscard]] bool playProperly();
  [[nodiscard]] bool answerChallenge();
  [[nodiscard]] bool challengeFriend();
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
  std::vector<std::string> devices_;
  std::string device_;
  std::map<std::string, Mood> moods_;
};

}  // namespace drive
