/*
 * Runs the wait before a club match as a state machine, on a road that the constructor picks from
 * the route. A granted match goes to startMatch, which turns the card and loads the table; leave
 * goes back to the lobby. Requests are answered later, when the player may have tapped back or
 * taken another challenge, so state_ says what is still to be withdrawn and released_ diverts the
 * reply. startMatch, leave and the handover to a challenge all call windDown first, which ends the
 * timers and listeners on waiting_ and locks the stage.
 */
#include "game/screens/clubs/menu/matchmaking_screen.h"

#include "game/client/client.h"
#include "game/client/clubs/club_packs.h"
#include "game/client/clubs/club_texts.h"
#include "game/client/clubs/stake_check.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/shell/configurations.h"
#include "game/shell/routes/lobby.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

// Completed when the cue gift is recorded. Until then inTutorial holds, and search passes that on
// with its request.
constexpr int kFirstMatchStep = 15;
constexpr int kRaduzuCue = 9001;

constexpr const char* kRollSound = "pool_randomplayer_randoming";
constexpr base::Seconds kRollSoundPeriod = 1.3;
constexpr base::Seconds kQueuedPushGap = 2;
constexpr base::Seconds kComputerRefusalDelay = 1;
constexpr base::Seconds kLeaveDelay = 3;

/// The tutorial opponent, played by the computer that the server has seated.
protocol::PlayerRecord asRaduzu(const protocol::PlayerRecord& computer) {
  // Only the id is taken from the computer, so the record still points at the opponent in the
  // server's match. Whatever is not set here keeps its default.
  protocol::PlayerRecord raduzu;
  raduzu._id = computer._id;
  raduzu.nickname = "Raduzu";
  raduzu.current_icon = protocol::kRaduzuIcon;
  raduzu.current_cue = kRaduzuCue;
  raduzu.schoolaward = {{1, 0}};
  raduzu.challengeScore.emplace_back();
  raduzu.isAI = true;
  return raduzu;
}

}  // namespace

// Members initialise in the order of the header, which matters here: the view needs clubIndex_,
// and layout_ comes from the view. A finished match decides the club before the route's own index
// does.
MatchmakingScreen::MatchmakingScreen(Client& client, base::Agent agent, routes::Matchmaking route)
    : client_(client),
      agent_(std::move(agent)),
      route_(std::move(route)),
      clubIndex_(route_.finished ? route_.finished->clubIndex : route_.clubIndex),
      view_(client, agent_, clubIndex_),
      layout_(view_.layout()),
      waiting_(agent_.child()) {
  // Listens on agent_ rather than waiting_, because a challenge can still be taken after windDown,
  // while the card of a granted match is turning.
  agent_.listen(client_.network.pushes.letGoForChallenge, [this](Pushes::Release& release) { letGo(release); });
  if (route_.finished) {
    client_.analytics.setScreen("Club Result Screen");
    showResult();
    return;
  }
  const bool friendGame = route_.friendGame.has_value();
  client_.analytics.setScreen(friendGame ? "Friends Matching Screen" : "Club Matching Screen");
  // Every road to a table passes here, a challenge from any screen too, and none may reach one without its pictures.
  const auto withoutPacks = [this] {
    // A challenge is turned down, if it came with a way to do so, before the screen leaves.
    if (route_.friendGame && route_.friendGame->reject) route_.friendGame->reject();
    leave();
  };
  ensureClubPacks(
      client_, agent_, clubIndex_, [this, friendGame] { friendGame ? acceptChallenge() : search(); }, withoutPacks);
}

// Matching

void MatchmakingScreen::search() {
  client_.sounds.playSound(kRollSound);
  view_.startSearch([this] {
    goLive(RPSTATE::ROUND);
    // Back during this roll only sets END, so it is this callback that leaves, once the roll is
    // through.
    view_.rollOnce([this] { state_ == RPSTATE::ROUND ? apply() : leave(); });
  });
}

void MatchmakingScreen::apply() {
  state_ = RPSTATE::APPLY;
  client_.sounds.playSound(kRollSound);
  waiting_.setInterval(kRollSoundPeriod, [this] { client_.sounds.playSound(kRollSound); });
  client_.network.pushes.getReapplyList();
  client_.network.moves.removeNetListener();
  // The reply decides even after back has set CANCEL: an error leaves, while a match granted in
  // the meantime is played. released_ is tested first, since a challenge taken elsewhere overrides
  // both.
  client_.network.play.apply(clubIndex_, inTutorial(), agent_.guard([this](const MatchReply& reply) {
    if (released_) return handOver(reply);
    reply.err ? leave() : opponentFound(reply);
  }));
}

void MatchmakingScreen::opponentFound(protocol::MatchRecord record) {
  // Only the match that the server grants as the guided one is hers: asked for, a later one is an ordinary computer's.
  if (record.guided && record.enemy.isAI) record.enemy = asRaduzu(record.enemy);
  view_.showOpponent(record.enemy);
  startMatch(std::move(record));
}

// A friend's challenge

void MatchmakingScreen::acceptChallenge() {
  view_.standFaceToFace();
  view_.showOpponent(route_.friendGame->player);
  // Set before the request goes out, so that back or letGo finds APPLY and withdraws it.
  goLive(RPSTATE::APPLY);
  route_.friendGame->apply(agent_.guard([this](const MatchReply& reply) {
    if (released_) return handOver(reply);
    if (!reply.err) {
      startMatch(reply);
    } else if (reply.err == protocol::kApplyCancelled) {
      leave();
    } else {
      // Sets END while the note is open, so letGo passes over this screen: no request is left to
      // withdraw.
      windDown();
      // The note also closes by itself, and the screen leaves whichever way it goes.
      client_.dialogs.open({.id = DialogId::ChallengeRefused, .overCallback = agent_.guard([this] { leave(); })});
    }
  }));
}

// The rematch

void MatchmakingScreen::showResult() {
  view_.standFaceToFace();
  view_.showOpponent(route_.finished->enemy);
  view_.showResult(route_.finished->isWiner);
  goLive(RPSTATE::WAIT_REPLAY);
  listenToOpponent();
  if (route_.finished->guided) return giveCue();
  layout_.show("layer_ready");
  layout_.on("btf_midbt40green__READY", [this] { ready(); });
}

void MatchmakingScreen::listenToOpponent() {
  Pushes& pushes = client_.network.pushes;
  waiting_.listen(pushes.onCancelReplay, [this] { cancelReplay(); });
  waiting_.listen(pushes.onOtherReplay, [this] {
    if (!opponentLeft_) view_.showRematchWish();
  });
  // Spreads the queued pushes so that each can be seen: three of them run at 0, 2 and 4 seconds.
  base::Seconds delay = 0;
  for (auto& replay : pushes.getReapplyList()) {
    waiting_.setTimeout(delay, std::move(replay));
    delay += kQueuedPushGap;
  }
  // A computer opponent counts as gone after 1 second, unless the match carries the raduzu mark.
  if (route_.finished->enemy.isAI && !route_.finished->raduzu) {
    waiting_.setTimeout(kComputerRefusalDelay, [this] { cancelReplay(); });
  }
}

void MatchmakingScreen::cancelReplay() {
  // The push, the computer's timer and a refused rematch can all end up here. Only the first shows
  // the tip and starts the countdown.
  if (std::exchange(opponentLeft_, true)) return;
  client_.tips.show(TipId::OpponentLeft);
  // The gift waits for the player, however long they take.
  if (route_.finished && route_.finished->guided) return;
  layout_.hide("layer_player1_talk");
  layout_.hide("layer_ready");
  // The timer belongs to waiting_, so leaving earlier by another way ends it.
  waiting_.setTimeout(kLeaveDelay, [this] { leave(); });
}

void MatchmakingScreen::ready() {
  report("Rozu Club", "Touch Ready Button");
  layout_.hide("layer_ready");
  layout_.stage().lock();
  checkStake(client_, agent_, clubIndex_, [this](Stake stake) {
    layout_.stage().unlock();
    // The opponent's withdrawal may have run out its 3 seconds during the check. leave has then
    // set END, and no request may follow.
    if (state_ != RPSTATE::WAIT_REPLAY) return;
    if (stake == Stake::Short) {
      // Without the stake READY comes back for another try, but not if the opponent has gone
      // meanwhile.
      layout_.show("layer_ready", !opponentLeft_);
    } else {
      reapply(stake == Stake::Exchanged);
    }
  });
}

// afterExchange is true when checkStake answered Exchanged. A refusal then leaves without the tip
// about the opponent, and a success is not reported as "Ready Success".
void MatchmakingScreen::reapply(bool afterExchange) {
  state_ = RPSTATE::APPLY;
  layout_.show("layer_waiting");
  client_.network.moves.removeNetListener();
  client_.network.play.reapply(waiting_.guard([this, afterExchange](const MatchReply& reply) {
    layout_.hide("layer_waiting");
    client_.network.pushes.getReapplyList();
    if (released_) return handOver(reply);
    if (reply.err) {
      // A player who withdrew is not told that the opponent has left.
      if (!afterExchange && state_ != RPSTATE::CANCEL) cancelReplay();
      return leave();
    }
    if (!afterExchange) report("Rozu Club", "Ready Success");
    startMatch(reply);
  }));
}

void MatchmakingScreen::giveCue() {
  const auto onward = agent_.guard([this] { returnToLobby(1); });
  // Captures the client and the guarded onward, but not this, so recording the cue does not depend
  // on the screen. After an error the cue is not entered, yet the player still goes on to the
  // lobby.
  const auto recorded = [&client = client_, onward](const protocol::Reply& reply) {
    if (!reply.err) {
      client.userinfo.cue[kRaduzuCue] = 1;
      client.analytics.sendEvent("Tutorial", "Get Raduzu Cue");
    }
    onward();
  };
  routes::Tutor gift;
  gift.mode = routes::Tutor::Mode::CueGift;
  gift.onDone = [this, recorded] { client_.network.guide.setGuideCompleted(kFirstMatchStep, recorded); };
  layout_.stage().lock();
  client_.navigator.open(agent_, std::move(gift));
}

// Ways out

void MatchmakingScreen::goLive(RPSTATE state) {
  state_ = state;
  layout_.on("btt_back", [this] { goBack(); });
  // Releases the lock that the view's constructor took. Until here taps have no effect, so back
  // cannot come before the state is set.
  layout_.stage().unlock();
}

// What back does depends on the state. In ROUND the callback of the roll leaves, in APPLY the
// reply to the withdrawn request does, and in WAIT_REPLAY no reply is due, so it leaves at once.
// In the other states nothing more happens.
void MatchmakingScreen::goBack() {
  client_.network.pushes.getReapplyList();
  layout_.hide("bt_back");
  layout_.hide("layer_ready");
  report("Rozu Club", "Quit Matching");
  if (inTutorial()) report("Tutorial", "Quit Matching");

  if (state_ == RPSTATE::ROUND) {
    state_ = RPSTATE::END;
  } else if (state_ == RPSTATE::APPLY) {
    state_ = RPSTATE::CANCEL;
    cancelRequest();
  } else if (state_ == RPSTATE::WAIT_REPLAY) {
    cancelRequest();
    leave();
  }
}

void MatchmakingScreen::cancelRequest() const {
  // The withdrawal must match the request: reapply, the friend's apply and the club's apply each
  // have their own.
  PlayRequests& play = client_.network.play;
  if (route_.finished) {
    play.cancel();
  } else if (route_.friendGame) {
    play.endFriendGame();
  } else {
    play.cancelApply(clubIndex_);
  }
}

// A challenge taken meanwhile

void MatchmakingScreen::letGo(Pushes::Release& release) {
  // A granted match is given up at once. A request under way is withdrawn, and `then` waits for
  // its reply in handOver. In both cases held is set, and this screen runs `then` itself;
  // otherwise the release is left as it came.
  if (granted_) {
    release.held = true;
    return giveUpUnseen(release.then);
  }
  if (state_ != RPSTATE::APPLY && state_ != RPSTATE::CANCEL) return;
  // As the back key does: the request is withdrawn, and its reply says whether a match had been granted meanwhile.
  release.held = true;
  released_ = release.then;
  // If back has already withdrawn the request, the old state is CANCEL and no second withdrawal is
  // sent.
  if (std::exchange(state_, RPSTATE::CANCEL) == RPSTATE::APPLY) cancelRequest();
}

void MatchmakingScreen::handOver(const MatchReply& reply) {
  const auto then = std::exchange(released_, {});
  // No error means the match was granted before the withdrawal took effect, so it has to be given
  // up before the challenge goes on.
  if (!reply.err) return giveUpUnseen(then);
  windDown();
  then();
}

void MatchmakingScreen::giveUpUnseen(const std::function<void()>& then) {
  granted_ = false;
  windDown();
  // The server has begun it, so the player loses it, and hears so; the record then shows the stake gone.
  client_.network.play.give_up();
  client_.network.user.get_info({}, true);
  Client& client = client_;
  then();
  // After the change of screen, which would take it off the display. This screen is freed only after the frame.
  client.tips.show(TipId::SELF_LOSE);
}

void MatchmakingScreen::startMatch(protocol::MatchRecord record) {
  granted_ = true;
  windDown();
  ClubMatchData match;
  // Assigns only the base part of match; the fields that ClubMatchData adds are filled in below.
  static_cast<protocol::MatchRecord&>(match) = std::move(record);
  match.clubIndex = clubIndex_;
  match.prizepool = client_.configs.club().at(clubIndex_).prizepool;
  // A rematch inherits the mark from the match before it, and a first match takes it from the
  // route.
  match.raduzu = route_.finished ? route_.finished->raduzu : route_.raduzu;
  match.withfriend = route_.friendGame.has_value();
  view_.flipCard([this, match = std::move(match)] {
    if (!granted_) return;  // Given up for a challenge as the card turned.
    if (match.guided) report("Tutorial", "First Game Matching With Raduzu");
    report("Rozu Club", match.enemy.isAI ? "Matching AI Success" : "Matching Player Success");
    client_.navigator.load(routes::ClubMatch{match});
  });
}

void MatchmakingScreen::leave() {
  windDown();
  view_.stopRoll();
  view_.slideAway([this] {
    client_.network.moves.removeNetListener();
    returnToLobby(clubIndex_);
  });
}

void MatchmakingScreen::returnToLobby(int club) const {
  client_.navigator.load(routes::ClubLobby{.clubIndex = club, .noAction = true});
}

// END turns back into a no-op, and letGo too unless a match is granted. Removing waiting_ silences
// the roll sound and drops timers that could otherwise call leave during the exit.
void MatchmakingScreen::windDown() {
  state_ = RPSTATE::END;
  waiting_.remove();
  layout_.stage().lock();
}

bool MatchmakingScreen::inTutorial() const { return !client_.network.guide.isGuideCompleted(kFirstMatchStep); }

void MatchmakingScreen::report(std::string_view category, std::string_view action) const {
  client_.analytics.sendEvent(category, action, clubLabel(clubIndex_));
}

}  // namespace rozu
