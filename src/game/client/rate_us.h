#pragma once

#include <cstdint>
#include <set>

namespace rozu {

struct Client;

/// Asks the player to rate the game, after a moment of success: at most three times a day, ten minutes apart, and never
/// again after a final answer.
class RateUs {
 public:
  /// The moments, each with its own words. Of several, the lowest is the one that is shown.
  enum class Rule {
    Achievements = 1,
    SpinPrize,
    WinStreak,
    LongSession,
    ClubVisit,
    EndlessPodium,
    EndlessClimb,
    SecondChapter,
    FriendMatch,
  };

  /// Does not touch `client`, which may still be under construction.
  explicit RateUs(Client& client) : client_(client) {}

  /// Notes the moment if its condition holds. `amount` is the size of a spin's prize.
  void check(Rule rule, std::int64_t amount = 0);
  /// For when a screen has settled: asks, if a moment was noted and the limits allow, and forgets all moments.
  void checkFlag();
  /// Opens the prompt whatever the limits.
  void ask(Rule rule);

 private:
  [[nodiscard]] bool holds(Rule rule, std::int64_t amount) const;
  [[nodiscard]] bool takeTurnToAsk();

  Client& client_;
  std::set<Rule> flags_;
};

}  // namespace rozu
