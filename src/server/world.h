#pragma once

#include <memory>
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "base/signal.h"
#include "base/wall_clock.h"
#include "protocol/config/configs.h"
#include "server/accounts/accounts.h"
#include "server/accounts/sessions.h"
#include "server/commands/commands.h"
#include "server/commands/pacer.h"
#include "server/match/matches.h"
#include "server/options.h"
#include "server/store/database.h"

namespace server {

/// All that the game server's features share.
struct World {
  /// Opens the database and installs every feature.
  World(Options startOptions, const base::Clock& clocks, std::uint64_t seed);
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  [[nodiscard]] Timestamp now() const { return timestamp(clock); }

  /// Makes a T that lives as long as the server: the state of a feature that has some.
  template <class T, class... Arguments>
  T& make(Arguments&&... arguments) {
    auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    kept_.push_back(object);
    return *object;
  }

  /// Does what has fallen due by the clock.
  void tick();

  const Options options;
  /// The date and time of day: for what is a date, such as a day's reward or a stored time.
  const base::WallClock& clock;
  /// For every duration, deadline and pace, which a step of the date must not move.
  const base::SteadyClock& steady;
  base::Random random;
  const protocol::Configs configs;
  Database database;
  Accounts accounts;
  Pacer pacer;
  Sessions sessions;
  Matches matches;
  Commands commands;

  /// At least ten times a second, for features that keep deadlines.
  base::Signal<> ticked;

 private:
  std::vector<std::shared_ptr<void>> kept_;
  base::RepeatedFailure deadlinesFailing_;
};

}  // namespace server
