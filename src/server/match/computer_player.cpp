#include "server/match/computer_player.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

constexpr std::array kNames = {"Alex",  "Billie", "Charlie", "Dakota", "Eden",   "Frankie", "Gale",   "Harper",
                               "Indy",  "Jules",  "Kai",     "Lou",    "Marley", "Noor",    "Oakley", "Pat",
                               "Quinn", "Robin",  "Sasha",   "Toni",   "Val",    "Wren",    "Yuki",   "Ziggy"};

protocol::PlayStatistics career(int level, base::Random& random) {
  protocol::PlayStatistics info;
  info.total = level * random.between(2, 5);
  info.win = info.total * random.between(40, 60) / 100;
  info.win_con = random.between(0, std::min(info.win, 3));
  info.perfect = info.win / 12;
  info.inhole = info.total * 6 + info.win;
  return info;
}

}  // namespace

protocol::PlayerRecord computerPlayer(const protocol::Configs& configs, int club, int level, base::Random& random) {
  const protocol::Club& rules = configs.club.at(club);
  protocol::PlayerRecord record;
  record.isAI = true;
  record.nickname = random.pick(kNames);
  record.level = std::min(std::max({level + random.between(-1, 2), rules.acceptlevel, 1}), protocol::kMaxLevel);
  record.gold = rules.wager * random.between(3, 20);
  record.info = career(record.level, random);

  // Avatar 0 is a Facebook picture, and the special cues are gifts.
  record.current_icon = std::max(random.pick(configs.shop.icon).id.number(), 1);
  const int cue = random.pick(configs.shop.cue).id.number();
  record.current_cue = cue < protocol::kRaduzuCue ? cue : protocol::kStarterCue;
  return record;
}

}  // namespace server
