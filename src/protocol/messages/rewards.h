#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/player_record.h"
#include "protocol/reply.h"

namespace protocol {

/// Draws the free chips.
struct GiftDrawGold {
  PROTOCOL_REQUEST("gift.drawGold", Reply);
};

/// Claims the award for the `num`th Facebook share.
struct GiftFBShareAward {
  /// The chips of each award, by the number granted before it. The game adds them as the reply arrives and the server
  /// books them, so both hold the same balance without a refresh.
  static constexpr std::array<std::int64_t, 3> kChips = {200, 100, 100};

  int num = 0;
  PROTOCOL_REQUEST("gift.FBShareAward", Reply, num);
};

struct SpinCell {
  /// The number of the cell's picture.
  int icon = 0;
  /// The count printed on it.
  int iconnum = 0;
  PROTOCOL_FIELDS(icon, iconnum);
};

struct SpinBoard {
  std::vector<SpinCell> data;
  PROTOCOL_FIELDS(data);
};
using SpinBoardReply = ReplyWith<SpinBoard>;

struct GiftGetLuckSlotsInfo {
  PROTOCOL_REQUEST("gift.getLuckSlotsInfo", SpinBoardReply);
};

struct SpinPrize {
  /// The cell, counted from 0.
  int id = 0;
  /// An item as OwnRecord::credit names them.
  std::string award;
  /// How many were credited, any multiplier included.
  int num = 0;
  PROTOCOL_FIELDS(id, award, num);
};
using SpinReply = ReplyWith<SpinPrize>;

/// Spends a ticket on a spin.
struct GiftLuckslots {
  /// The seconds that the client believes are left of the double and the treble offer.
  double multi2 = 0;
  double multi3 = 0;
  PROTOCOL_REQUEST("gift.luckslots", SpinReply, multi2, multi3);
};

struct SpinWinner : PlayerRecord {
  std::string awardname;
  int awardcount = 30;
  PROTOCOL_EXTENDS(PlayerRecord, awardname, awardcount);
};

struct SpinHistory {
  std::vector<SpinWinner> data;
  PROTOCOL_FIELDS(data);
};
using SpinHistoryReply = ReplyWith<SpinHistory>;

struct GiftGetLuckSlotsHistory {
  PROTOCOL_REQUEST("gift.getLuckSlotsHistory", SpinHistoryReply);
};

struct CheckinDay {
  /// The day of the cycle whose reward is due, counted from 1.
  int total = 0;
  PROTOCOL_FIELDS(total);
};
using CheckinDayReply = ReplyWith<CheckinDay>;

/// Refused when no login reward is due.
struct CheckinCanCheckin {
  PROTOCOL_REQUEST("checkin.canCheckin", CheckinDayReply);
};

struct CheckinCheckin {
  PROTOCOL_REQUEST("checkin.checkin", Reply);
};

/// Claims the reward of an earned achievement.
struct AchievementReceive {
  int id = 0;
  PROTOCOL_REQUEST("achievement.receive", Reply, id);
};

/// Pushed when the player earns an achievement.
struct AddAchievement {
  int id = 0;
  PROTOCOL_MESSAGE("msg.add_achievement", id);
};

}  // namespace protocol
