#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace server {

/// Port 0 asks for any free one.
struct Ports {
  std::uint16_t gate = 0;
  std::uint16_t game = 0;
  std::uint16_t content = 0;
};

/// What peers may hold of the servers, one address and all together. Each default leaves honest players, even many
/// behind one address, far from the limit.
struct Limits {
  /// Connections open at once to the game server. The gate and the content server take an eighth of this each, and
  /// all of them together stay within the descriptors that the process may open.
  std::size_t connections = 8'000;
  /// Connections open at once from one address, to each of the three.
  std::size_t connectionsPerAddress = 64;
  /// A request that has begun must arrive whole within this, however slowly its bytes trickle in.
  std::chrono::seconds requestDeadline{30};
  /// New guest accounts that one address may make at once, and how often it may make one more after that.
  int guestsPerAddress = 64;
  std::chrono::seconds guestInterval{30};
  /// Requests that one connection may make at once, and one account on all its connections together, and how often
  /// each may make one more after that, on the steady clock; a costly request takes several turns. At its busiest the
  /// game takes 22 turns within a second (two friend searches), 56 within 10 s and 64 within a minute, and while the
  /// cue ball in hand is dragged, 5 placements a second besides.
  int requestBurst = 40;
  std::chrono::milliseconds requestInterval{100};
  /// What a request does beyond the turns that it costs in any case is counted once it has been served, in the work of
  /// its statements (`Work::total`, which is the same on every machine), and charged at a turn for each `workPerTurn`:
  /// some 2.5 ms of an optimised build's thread, so that most searches among 100,000 accounts cost no more than they do
  /// in any case. One that comes to more than `mostTurnsOfARequest` (some 50 ms) is stopped there and refused with
  /// kBadArguments, with nothing changed: asking again would only do the same.
  std::int64_t workPerTurn = 50'000;
  int mostTurnsOfARequest = 20;
  /// The work that the requests from one address may make, on all its connections together: `addressWork` at once, and
  /// as much again every `addressWorkInterval`: some 2.5 % of the thread, and two requests at their most. An address
  /// that has made more is refused until it is back within that, but the requests that make none, such as pings, do not
  /// count, so that many honest players behind one address are paced only each on their own.
  std::int64_t addressWork = 2'000'000;
  std::chrono::seconds addressWorkInterval{4};
  /// A connection is closed, unanswered, at this request in a row that comes too often: well beyond the 17 that one
  /// frame hitch of the game's can bring together.
  int refusalsBeforeClose = 32;
  /// A connection to the game server that has not logged in by then is closed. A client logs in or resumes as soon as
  /// its version has been checked, and one that was closed first connects again when it next needs to.
  std::chrono::seconds loginDeadline{20};
  /// What the requests under way on all connections to one server may hold together: 512 of the largest there can be.
  std::size_t unfinishedRequestBytes = std::size_t{32} << 20;
};

struct Options {
  /// Holds the database; made when missing. Only one process at a time can serve from it.
  std::filesystem::path dataDir;
  /// The game's package, for the configurations and the notice board.
  std::filesystem::path resourceDir;
  /// The published content.
  std::filesystem::path contentDir;
  std::string bind = "127.0.0.1";
  Ports ports;
  /// Honours the receipts of the sandbox store and the tokens of the sandbox Facebook.
  bool sandbox = false;
  Limits limits;
};

}  // namespace server
