/*
 * Keeps a running account of the server's chips by comparing their total at each tick with the
 * previous one. Between ticks, signals from the server's world collect the commands received and
 * the net result of the matches that ended. Each booking attributes the change to these and clears
 * them for the next frame. Unexplained changes are only recorded at that point; a separate check
 * throws for them later.
 */
#include "drive/chip_ledger.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "drive/scenario.h"
#include "server/world.h"

namespace drive {
namespace {

/// The commands that only read, and so never move a chip.
const std::set<std::string, std::less<>> kReadOnly = {
    "ping",
    "conn.resume",
    "version.checkAndroid",
    "user.get_info",
    "user.getAccountInfo",
    "user.getFBUserInfo",
    "user.getFriendUserInfo",
    "user.searchFriend",
    "user.isLive",
    "user.FBId",
    "user.get_mail",
    "friend.get_list",
    "play.getClubOnlineCount",
    "play.get_video",
    "play.move_subline",
    "play.tech_ball",
    "play.talk",
    "gift.getLuckSlotsInfo",
    "gift.getLuckSlotsHistory",
    "checkin.canCheckin",
    "school.get_list",
    "challenge.get_list",
};

}  // namespace

ChipLedger::ChipLedger(Rig& rig) : rig_(rig) {
  onTick_ = rig.ticked.add([this] { booked(); });
  attach();
}

void ChipLedger::attach() {
  server::World& world = rig_.servers().world();
  // The handler refers to this world, so the connection has to be replaced once a restart has made
  // the servers anew.
  onEnded_ = world.matches.ended.add([this, &world](int club, std::span<const server::MatchResult> results) {
    const protocol::Club& rules = world.configs.club.at(club);
    for (const server::MatchResult& result : results) {
      // With a wager of 100 and a prize pool of 200, the winner adds 100 and the loser takes 100,
      // so the match adds nothing in all.
      settled_ += (result.won ? rules.prizepool : 0) - rules.wager;
      ++(result.won ? won_ : result.forfeited ? forfeited_ : lost_);
    }
  });
  onCommand_ = world.commands.received.add(
      [this](const server::Caller&, std::string_view command) { served_.emplace_back(command); });
  // A fresh baseline: changes made before this point are not booked, while the match counts and
  // causes so far are kept.
  total_ = total();
  settled_ = 0;
  served_.clear();
}

std::int64_t ChipLedger::total() const {
  server::Database& database = rig_.servers().world().database;
  // Stakes are added in so that chips moving from an account into a stake leave the total alone.
  // The sum over an empty table is NULL, which coalesce turns into 0.
  server::Query sum = database.query(
      "SELECT (SELECT coalesce(sum(gold), 0) FROM accounts) + (SELECT coalesce(sum(chips), 0) FROM stakes)");
  sum.next();
  return sum.integer(0);
}

void ChipLedger::booked() {
  // While the servers are stopped nothing can change; `attach` starts counting again.
  if (!rig_.serversRunning()) return;
  const std::int64_t now = total();
  // What the matches do not account for: from 1000 to 1150 with 100 settled leaves 50 to explain.
  const std::int64_t change = now - total_ - settled_;
  if (settled_ != 0) byCause_["matches"] += settled_;
  if (change != 0) {
    std::vector<std::string> movers;
    std::ranges::copy_if(served_, std::back_inserter(movers),
                         [](const std::string& c) { return !kReadOnly.contains(c); });
    if (movers.empty()) {
      unexplained_.push_back(fmt::format("{:+} chips at {:.2f} s after {}", change, rig_.clock().now(),
                                         served_.empty() ? "no request" : fmt::format("{}", fmt::join(served_, " "))));
    } else {
      // Several commands in one frame share a single joined entry, because the change cannot be
      // divided among them.
      byCause_[fmt::format("{}", fmt::join(movers, "+"))] += change;
    }
  }
  total_ = now;
  settled_ = 0;
  served_.clear();
}

void ChipLedger::check() const {
  // Later entries may merely follow from the first, so that one is shown.
  if (!unexplained_.empty()) throw Failure("the server's chips changed unexplained: " + unexplained_.front());
}

std::string ChipLedger::summary() const {
  std::string text =
      fmt::format("{} chips in all, matches {} won, {} lost, {} forfeited", total_, won_, lost_, forfeited_);
  for (const auto& [cause, chips] : byCause_) text += fmt::format(", {} {:+}", cause, chips);
  return text;
}

}  // namespace drive
