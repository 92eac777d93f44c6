// The lucky spin. The board and its odds are the configuration "luckyspin"; nothing that a client sends has a say.

#include <algorithm>

#include "base/disk.h"
#include "protocol/codec.h"
#include "protocol/config/spin.h"
#include "protocol/messages/rewards.h"
#include "server/accounts/records.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

constexpr int kWinnersKept = 12;
/// A client starts an offer's countdown only when it has shown the prize.
constexpr Timestamp kOfferGrace = 30 * kMillisPerSecond;
constexpr std::string_view kLuckyCueAward = "cue.9002";

// A cell as the configuration lists it. The client gets only the SpinCell part: copying into
// SpinBoard slices off award and weight, so the odds stay here.
struct Cell : protocol::SpinCell {
  std::string award;
  /// Its odds against the other cells.
  int weight = 0;
  PROTOCOL_EXTENDS(protocol::SpinCell, award, weight);
};

struct Board {
  std::vector<Cell> cells;
  PROTOCOL_FIELDS(cells);
};

/// The counter of `account` that a prize adds to; null for the cue and the offers, which cannot be had twice.
std::int64_t* counterOf(Account& account, std::string_view award) {
  if (award == "gold") return &account.gold;
  if (award == "ticket") return &account.ticket;
  // Chalk prizes are named by kind, so "skill.2" leads to account.skill[2]. The pointer reaches
  // into the account passed in and must not outlive it.
  for (int chalk = 1; chalk <= protocol::kChalkKinds; ++chalk) {
    if (award == "skill." + std::to_string(chalk)) return &account.skill[chalk];
  }
  return nullptr;
}

bool isSound(const Cell& cell) {
  // A blank account serves only to ask counterOf whether it knows the name. An award that passes
  // here is a counter, an offer or the lucky cue, and spin relies on that.
  Account anybody;
  const bool known = counterOf(anybody, cell.award) || protocol::offerOf(cell.award) || cell.award == kLuckyCueAward;
  return known && cell.weight > 0 && cell.iconnum > 0;
}

Board loadBoard(const Options& options) {
  const std::string path = protocol::configPath("luckyspin");
  const auto board = protocol::fromJson<Board>(base::readFile(options.resourceDir / path).value_or(""));
  if (!board || board->cells.size() != protocol::kSpinCells || !std::ranges::all_of(board->cells, isSound)) {
    throw protocol::ConfigError(path + " must list twenty known prizes, each with a count and a weight");
  }
  return *board;
}

// Picks a cell by weight through running totals. Weights 5, 3 and 2 give the bounds 5, 8 and 10; a
// roll of 6 finds 8 as the first bound not below it, which is cell 1.
std::size_t drawCell(const Board& board, const Account& account, base::Random& random) {
  std::vector<int> upperBounds;
  int total = 0;
  for (const Cell& cell : board.cells) {
    const bool owned = cell.award == kLuckyCueAward && account.cue.of(protocol::kLuckyCue) != 0;
    // An owned cue adds nothing to the total but still gets a bound, which keeps positions equal
    // to cell indexes. Its bound repeats the one before, so lower_bound stops at the earlier cell
    // and the cue is never drawn; as the first cell its bound is 0, below any roll.
    upperBounds.push_back(total += owned ? 0 : cell.weight);
  }
  return static_cast<std::size_t>(std::ranges::lower_bound(upperBounds, random.between(1, total)) -
                                  upperBounds.begin());
}

/// Ends the offers, and answers the factor of the one that was running, or 1.
int useUpOffer(Account& account, Timestamp now) {
  // All offers are cleared at once, expired ones too, so an offer serves a single spin whatever
  // that spin wins.
  const Holdings endsAt = std::exchange(account.offerEndsAt, {});
  for (const int factor : protocol::kOfferFactors) {
    // With several running, the first in the order of kOfferFactors counts. The grace applies only
    // here: an offer that ended 29 seconds ago still multiplies, one that ended 30 seconds ago
    // does not.
    if (endsAt.contains(factor) && now < endsAt.of(factor) + kOfferGrace) return factor;
  }
  return 1;
}

protocol::SpinPrize spin(World& world, const Board& board, Account& account) {
  require(account.ticket > 0, kCannotAfford);
  --account.ticket;
  // Old offers must be used up before the prize is handed out; otherwise an offer won by this spin
  // would be cleared with them.
  const int factor = useUpOffer(account, world.now());
  const std::size_t index = drawCell(board, account, world.random);
  const Cell& cell = board.cells[index];

  int count = 1;
  if (std::int64_t* counter = counterOf(account, cell.award)) {
    // A count of 50 under a factor of 2 pays 100. Offers and the cue keep a count of 1, and a
    // running factor is spent on them without effect.
    count = cell.iconnum * factor;
    *counter += count;
  } else if (const int offer = protocol::offerOf(cell.award)) {
    account.offerEndsAt[offer] = world.now() + protocol::kOfferSeconds * kMillisPerSecond;
  } else {
    // Only the lucky cue can reach this branch, because isSound has turned away any other name.
    account.cue[protocol::kLuckyCue] = 1;
  }

  world.database.run("INSERT INTO spin_winners (user, award, count) VALUES (?, ?, ?)", account.id, cell.award, count);
  // Must directly follow the insert, whose id it uses. After id 40 it deletes up to 28 and leaves
  // 29 to 40, twelve rows. Since only the oldest go, new ids keep rising.
  world.database.run("DELETE FROM spin_winners WHERE id <= ?", world.database.lastInsertedId() - kWinnersKept);
  return {.id = static_cast<int>(index), .award = cell.award, .num = count};
}

protocol::SpinHistory latestWinners(World& world) {
  protocol::SpinHistory history;
  // No limit is needed here, because spin trims the table after each insert. Descending ids put
  // the newest winner first.
  Query rows = world.database.query("SELECT user, award, count FROM spin_winners ORDER BY id DESC");
  while (rows.next()) {
    history.data.push_back({world.accounts.record(rows.integer(0)), rows.text(1), static_cast<int>(rows.integer(2))});
  }
  return history;
}

}  // namespace

void installLuckySpin(World& world) {
  world.database.define(
      "CREATE TABLE IF NOT EXISTS spin_winners "
      "(id INTEGER PRIMARY KEY, user INTEGER NOT NULL, award TEXT NOT NULL, count INTEGER NOT NULL)");
  // Loaded once at installation, so a bad board fails here and not during a player's spin.
  const Board& board = world.make<Board>(loadBoard(world.options));

  world.commands.serve<protocol::GiftGetLuckSlotsInfo>([&board](UserId, const auto&) {
    return protocol::SpinBoard{.data = {board.cells.begin(), board.cells.end()}};
  });
  world.commands.serve<protocol::GiftLuckslots>([&world, &board](UserId user, const auto&) {
    protocol::SpinPrize prize;
    world.accounts.change(user, [&](Account& account) { prize = spin(world, board, account); });
    return prize;
  });
  world.commands.serve<protocol::GiftGetLuckSlotsHistory>(
      [&world](UserId, const auto&) { return latestWinners(world); });
}

}  // namespace server
