/*
 * Sends the requests for the check-in reward, gifts, achievements and mail, mostly by handing the
 * caller's callback straight to the session. Two methods do more: `checkin` changes the shared
 * player's record before it answers, and `get_info` lets several callers share one mailbox fetch.
 * Their reply handlers use `this`, so the object has to be alive when a reply arrives.
 */
#include "game/net/requests/rewards.h"

#include <utility>

#include "game/shell/configurations.h"

namespace rozu {

namespace {

// Adds `pay` to the one balance that the item selects: Chips with a pay of 500 raise `gold` by 500
// and leave `rmb` and `ticket` alone.
void credit(UserInfo& userinfo, const protocol::DailyReward& reward) {
  switch (reward.item) {
    case protocol::RewardItem::Chips:
      userinfo.gold += reward.pay;
      break;
    case protocol::RewardItem::Gems:
      userinfo.rmb += reward.pay;
      break;
    case protocol::RewardItem::Tickets:
      userinfo.ticket += reward.pay;
      break;
  }
}

}  // namespace

void CheckinRequests::canCheckin(OnReply<protocol::CheckinDayReply> onDue, OnReply<> onError) {
  context_.session.sendRequest(protocol::CheckinCanCheckin{},
                               [onDue = std::move(onDue), onError = std::move(onError)](const auto& reply) {
                                 reply.err ? notify(onError, reply) : notify(onDue, reply);
                               });
}

void CheckinRequests::checkin(int day, OnReply<> onReply) {
  context_.session.sendRequest(protocol::CheckinCheckin{},
                               [this, day, onReply = std::move(onReply)](const protocol::Reply& reply) {
                                 // The request does not carry `day`; it serves only to look up the
                                 // amount in the local configuration. A day without an entry gives
                                 // null, which credits nothing, and the caller still gets the
                                 // reply as it came.
                                 const auto* reward = context_.environment.configs.checkin().rewardOf(day);
                                 if (!reply.err && reward != nullptr) {
                                   credit(context_.userinfo, *reward);
                                   // Fired after the credit and before `onReply`, so both find the
                                   // new balance in the record.
                                   context_.updateInfoEvent();
                                 }
                                 notify(onReply, reply);
                               });
}

void GiftRequests::drawGold(OnReply<> onReply) { session_.sendRequest(protocol::GiftDrawGold{}, std::move(onReply)); }

void GiftRequests::luckslots(protocol::GiftLuckslots offers, OnReply<protocol::SpinReply> onReply) {
  session_.sendRequest(offers, std::move(onReply));
}

void GiftRequests::getLuckSlotsInfo(OnReply<protocol::SpinBoardReply> onReply) {
  session_.sendRequest(protocol::GiftGetLuckSlotsInfo{}, std::move(onReply));
}

void GiftRequests::getLuckSlotsHistory(OnReply<protocol::SpinHistoryReply> onReply) {
  session_.sendRequest(protocol::GiftGetLuckSlotsHistory{}, std::move(onReply));
}

void GiftRequests::FBShareAward(int num, OnReply<> onReply) {
  session_.sendRequest(protocol::GiftFBShareAward{num}, std::move(onReply));
}

void AchievementRequests::receive(int id, OnReply<> onReply) {
  session_.sendRequest(protocol::AchievementReceive{id}, std::move(onReply));
}

// An abandoned fetch gets no reply, so its waiters are dropped; otherwise the next `get_info`
// would join it and send nothing.
MailRequests::MailRequests(Session& session)
    : session_(session), onAbandon_(session.onAbandon.add([this] { fetching_.clear(); })) {}

void MailRequests::get_info(std::function<void()> done) {
  if (!fetching_.join(std::move(done))) return;
  session_.sendRequest(protocol::UserGetMail{}, [this](const protocol::MailboxReply& reply) {
    // Replaced before the waiters are answered, as they read the mail from here.
    mail_info = reply.mail;
    fetching_.answer();
  });
}

void MailRequests::receive(std::string receiveId, int mailId, OnReply<> onReply) {
  session_.sendRequest(protocol::MailReceive{std::move(receiveId), mailId}, std::move(onReply));
}

void MailRequests::remove(std::string receiveId, int mailId) {
  session_.sendRequest(protocol::MailDelete{std::move(receiveId), mailId});
}

}  // namespace rozu
