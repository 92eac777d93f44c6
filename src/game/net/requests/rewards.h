#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/net/requests/context.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/rewards.h"

namespace rozu {

/// The daily login reward.
class CheckinRequests {
 public:
  explicit CheckinRequests(const RequestContext& context) : context_(context) {}

  /// `onError` also runs when no reward is due.
  void canCheckin(OnReply<protocol::CheckinDayReply> onDue, OnReply<> onError);
  /// On success adds the reward of `day` to the record and fires `updateInfoEvent`.
  void checkin(int day, OnReply<> onReply = {});

 private:
  const RequestContext& context_;
};

/// Free chips, the lucky spin and share awards. The caller credits the player's record.
class GiftRequests {
 public:
  explicit GiftRequests(Session& session) : session_(session) {}

  void drawGold(OnReply<> onReply);
  void luckslots(protocol::GiftLuckslots offers, OnReply<protocol::SpinReply> onReply);
  void getLuckSlotsInfo(OnReply<protocol::SpinBoardReply> onReply);
  void getLuckSlotsHistory(OnReply<protocol::SpinHistoryReply> onReply);
  /// `num` counts the awards from 1.
  void FBShareAward(int num, OnReply<> onReply);

 private:
  Session& session_;
};

class AchievementRequests {
 public:
  explicit AchievementRequests(Session& session) : session_(session) {}

  /// Claims a reward, which the caller adds to the player's record.
  void receive(int id, OnReply<> onReply);

 private:
  Session& session_;
};

class MailRequests {
 public:
  explicit MailRequests(Session& session);
  MailRequests(const MailRequests&) = delete;
  MailRequests& operator=(const MailRequests&) = delete;

  /// Fills `mail_info`, which a failure leaves empty. Joins a fetch that is under way.
  void get_info(std::function<void()> done);
  void receive(std::string receiveId, int mailId, OnReply<> onReply);
  void remove(std::string receiveId, int mailId);

  /// By receive id.
  std::map<std::string, protocol::Mail> mail_info;

 private:
  Session& session_;
  WaitingList<> fetching_;
  base::ScopedConnection onAbandon_;
};

}  // namespace rozu
