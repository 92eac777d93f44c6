#pragma once

#include <optional>
#include <string>

#include "base/signal.h"
#include "game/net/session.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/moves.h"
#include "protocol/messages/play.h"

namespace rozu {

/// Club and friend matches. Keeps the match id, and adds it to every request about the match.
class PlayRequests {
 public:
  using OnMatch = OnReply<protocol::MatchReply>;

  explicit PlayRequests(Session& session) : session_(session) {}

  // An application is answered when the match starts, or with protocol::kApplyCancelled after its cancel.
  void apply(int club, bool withRaduzu, OnMatch onReply);
  void cancelApply(int club);
  void reapply(OnMatch onReply, bool isAI = false);
  /// Declines the rematch, or cancels `reapply`.
  void cancel();
  void acceptFriendGame(const protocol::FriendGameApply& challenge, OnMatch onReply);
  void acceptFriendGame2(const protocol::FriendGameApply2& challenge, OnMatch onReply);
  /// Cancels either acceptance.
  void endFriendGame();

  void applyWithFriend(std::string userid, int clubId, OnReply<> onReply = {});
  void rejectFriendGame(const protocol::FriendGameApply& challenge, OnReply<> onReply = {});
  void rejectFriendGame2(const protocol::FriendGameApply2& challenge, OnReply<> onReply = {});

  /// The whole state of the running match; see protocol::meansMatchIsGone.
  /// A step of reaching the server. `patience` says which failures to reach it come back here.
  void reline(OnMatch onReply, Patience patience = Patience::None);
  void give_up(OnReply<> onReply = {});

  /// A `result` of Fail means that the table is out of step with the server's.
  void hit(const protocol::Hit& shot, OnReply<protocol::HitReply> onReply = {});
  /// `id` counts pockets from 1.
  void selectHole(int id, OnReply<> onReply);
  void selectBall(int id, OnReply<> onReply);
  void use_skill(int id, OnReply<> onReply);
  /// `onReply` hears every answer, a refusal too, so that the next placement may follow it.
  void free_ball(protocol::FreeBall spot, OnReply<> onReply = {});

  // These call back only when `result` is Ok.
  void tech_ball(protocol::TechBall spin, OnReply<> onOk = {});
  void move_subline(protocol::MoveSubline aim, OnReply<> onOk = {});
  void talk(int id, OnReply<> onOk = {});
  void finish(OnReply<> onOk = {});

  void getClubOnlineCount(OnReply<protocol::OnlineCountReply> onReply);
  void get_video(OnReply<protocol::RecordedMatchReply> onReply);

  [[nodiscard]] const std::optional<std::string>& serverid() const { return serverid_; }

  /// A new match has been granted. Fires before the applicant hears of it.
  base::Signal<> onMatchStart;

 private:
  template <class Request>
  void requestMatch(Request request, OnMatch onReply, RequestWay way = {});
  template <class Move, class Answer = typename protocol::MoveRequest<Move>::Answer>
  void sendMove(const Move& move, OnReply<Answer> onReply);

  Session& session_;
  std::optional<std::string> serverid_;
};

}  // namespace rozu
