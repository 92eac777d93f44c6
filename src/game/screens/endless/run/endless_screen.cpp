/*
 * Runs the endless mode's table from the countdown to the result. The constructor wires buttons
 * and game events and defers ins, which explains the mode to a newcomer or starts the countdown.
 * During play, game events feed the score board, the life row and the friend banner, while
 * refreshes and revives are sold through offer. When the game is lost, the result overlay opens,
 * and losetoLeave then picks the next screen by the rank reached. Steps that wait for the player
 * or a timer lock the frame first, and their callbacks release it, except at the end of the run.
 */
#include "game/screens/endless/run/endless_screen.h"

#include <algorithm>
#include <utility>

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/dialogs/faces.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/screens/endless/challenge_table_fit.h"
#include "game/screens/endless/run/explainer.h"
#include "game/screens/endless/run/result_overlay.h"
#include "game/screens/endless/standings.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "game/shell/configurations.h"
#include "game/shell/debug_switches.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

constexpr int kExplainerStep = 3;

/// In the catalogue's endless list, after the revives.
constexpr int kFirstRefresh = protocol::ShopCatalogue::kRevives + 1;
constexpr int kLaterRefresh = kFirstRefresh + 1;
// The number that comes with outOfLives is used directly as an entry number of the catalogue. The
// two limits must agree, or the last revive would sell a refresh or leave an entry unused.
static_assert(protocol::ShopCatalogue::kRevives == endless::Scorer::kMostRevives);

constexpr base::Seconds kReviveDelay = 1.2;
constexpr base::Seconds kResultDelay = 1;

/// How the player ends a run under the developer switch `facebook`.
constexpr int kSampleScore = 1100;
constexpr int kSamplePlace = 3;

constexpr routes::EndlessLobby kBackFromRun{.ingameendless_flag = true};

}  // namespace

// The frame must be built before the game, the board and the lives, which take its layout or
// agent. Initialisation follows the order of the fields in the class.
EndlessScreen::EndlessScreen(Client& client, base::Agent agent, routes::EndlessRun /*route*/)
    : client_(client),
      agent_(std::move(agent)),
      frame_(client, agent_, {.layout = "mode_ingamechallenge", .music = "pool_school_level"}),
      game_(frame_.newGame<PoolEndless>(frame_.rtAgent_UI, frame_.layout)),
      board_(client.artText, frame_.rtAgent_UI, frame_.layout),
      lives_(client, agent_, frame_.layout, endless::kStartingLives) {
  client_.analytics.setScreen("Challenge In Game Screen");
  client_.faces.newFace(agent_, frame_.layout.node("img_face"), client_.userinfo);
  fitToView();
  bindButtons();
  listenToGame();
  // Runs after the constructor has returned, when the screen is complete.
  frame_.rtAgent_UI.setTimeout(0, [this] { ins(); });
}

void EndlessScreen::fitToView() const {
  const ScreenMode& mode = client_.screenMode;
  fitChallengeTable(frame_.layout, mode, frame_.controls.slider.layer());
  shiftToEdges(frame_.layout, {mode.widthModify, 0}, {{"layer_arrows", 0.6}});
}

void EndlessScreen::bindButtons() {
  frame_.addControls();
  frame_.switchControlsWithGame();
  frame_.addSettingsMenu({.pauses = frame_.rtAgent_game, .onLeave = [this] { leave(kBackFromRun); }});
  frame_.addSpinButton([this] { return frame_.controls.playing; });
  frame_.layout.on("btt_skill", [this] { offerRefresh(); });
  frame_.layout.on("btt_talk", [this] {
    if (frame_.panels.check_resuming()) explain([] {});
  });
}

void EndlessScreen::listenToGame() {
  agent_.listen(game_.updateScore, [this] {
    // The order matters: show has to run on every update to refresh the level, shots and chips,
    // while the banner is asked only when the score has changed. It gets the final total, not the
    // bare score.
    if (board_.show(game_.record()) && rankup_)
      rankup_->challengeWithFriend(endless::FinalScore(game_.record()).total());
  });
  agent_.listen(game_.ev.life, [this](int lives) { lives_.changeTo(lives); });
  agent_.listen(game_.ev.freeBall, [this] {
    frame_.ballInHand.attach(game_);
    client_.tips.show(TipId::SELF_FREE);
  });
  agent_.listen(game_.outOfLives, [this](int number) { offerRevive(number); });
  agent_.listen(game_.ev.lose, [this] { lose(); });
}

// The start

void EndlessScreen::ins() {
  // A first-time player sees the explainer before the countdown, and that run has no friend
  // banner, as followFriends is called only on the other path.
  if (client_.network.guide.isGuideCompleted(kExplainerStep)) {
    countDown();
    followFriends();
  } else {
    explain([this] { countDown(); });
  }
  // By now countDown or explain has taken a lock of its own, which its callback releases later.
  frame_.unlock();
}

void EndlessScreen::explain(std::function<void()> then) {
  frame_.lock();
  const base::Agent overlay = agent_.child();
  overlay.make<EndlessExplainer>(client_.ui, overlay, [this, then = std::move(then)] {
    frame_.unlock();
    then();
    // The step is marked only when the overlay closes, so a player who leaves earlier has not
    // completed it.
    client_.network.guide.setGuideCompleted(kExplainerStep);
  });
}

void EndlessScreen::followFriends() {
  client_.network.user.getAccountInfo(agent_.guard([this](const protocol::AccountInfoReply& account) {
    FriendList& friendList = client_.services.friendList;
    const bool samples = client_.debugcfg.facebook;
    // RankBanner dereferences rankPoint in its constructor, so no banner is made without one.
    // Until this reply comes rankup_ is empty, and its users test for that.
    if (!(account.FB || samples) || !friendList.me.rankPoint) return;
    if (samples) giveSampleScores(friendList.installed);
    rankup_.emplace(friendList, frame_.layout);
  }));
}

void EndlessScreen::countDown() {
  frame_.lock();
  client_.ui.effect(endless::effectTable("actiongroup_countdown"), agent_).playOnce(endless::kEffectAction, [this] {
    game_.startGame();
    frame_.unlock();
  });
}

// What can be bought

void EndlessScreen::offerRefresh() {
  if (!frame_.controls.playing || !frame_.panels.check_resuming()) return;
  const auto refresh = [this] {
    game_.repos();
    client_.sounds.playSound("challenge_ingame_redballspread");
  };
  frame_.lock();
  // The flag turns with the first offer, whether or not the player buys, so later offers use the
  // second entry.
  offer(QuickBuy::Refresh, std::exchange(refreshOffered_, true) ? kLaterRefresh : kFirstRefresh, refresh, [] {});
}

void EndlessScreen::offerRevive(int number) {
  const auto revive = [this] { game_.revive(); };
  const auto giveUp = [this] { game_.lose(); };
  // Locked at once and not after the delay, so that the table cannot be played during the 1.2
  // seconds before the offer. The timer copies both callbacks, since these locals are gone by
  // then.
  frame_.lock();
  agent_.setTimeout(kReviveDelay, [=, this] { offer(QuickBuy::Retry, number, revive, giveUp); });
}

void EndlessScreen::offer(QuickBuy kind, int number, std::function<void()> bought, std::function<void()> declined) {
  // Entry numbers start at 1; at() throws if the catalogue is shorter than the number asks.
  const protocol::Goods& goods = client_.configs.shop().endless.at(static_cast<std::size_t>(number - 1));
  const auto ok = [this, id = goods.id, bought = std::move(bought)] {
    client_.services.recorder.recodeBehavor(id.value);
    // The purchase takes effect before the frame is released, so play resumes on the changed
    // table.
    bought();
    frame_.unlock();
  };
  const auto cancel = [this, declined = std::move(declined)] {
    declined();
    frame_.unlock();
  };
  buyNow(client_, kind, agent_, goods, ok, cancel);
}

// The end

void EndlessScreen::lose() {
  client_.tips.show(TipId::SELF_LOSE);
  // Nothing releases this lock: the run is over, and the player goes on from the result overlay.
  frame_.lock();
  if (rankup_) rankup_->clearRankTip();
  agent_.setTimeout(kResultDelay, [this] {
    frame_.panels.cancel_resuming();
    const base::Agent overlay = agent_.child();
    overlay.make<EndlessResult>(client_, overlay, game_.record(), [this] { losetoLeave(); });
  });
}

void EndlessScreen::losetoLeave() {
  // Without a banner the ranking was not followed, so the player goes back to the lobby.
  if (rankup_ && settleRank()) {
    leave(routes::RankUp{});
  } else {
    leave(kBackFromRun);
  }
}

/// Sets `me.rank` by the week's best as the server has accepted it. True when that passes somebody.
bool EndlessScreen::settleRank() const {
  FriendList& friendList = client_.services.friendList;
  OwnRanking& me = friendList.me;
  if (!me.rankPoint) return false;
  if (client_.debugcfg.facebook) {
    giveSampleScores(friendList.installed);
    me.score = kSampleScore;
    me.rankPoint->index = std::min(kSamplePlace, static_cast<int>(friendList.installed.size()));
  }
  // This replaces the banner's running estimate in me.rank. With the samples, 1100 beats 1000 but
  // not 2000, which gives place 2; from place 3 that is a gain, and the rank-up screen follows.
  me.rank = placeReached(friendList.installed, me.rankPoint->index, me.score);
  return me.rank < me.rankPoint->index;
}

template <class Route>
void EndlessScreen::leave(Route next) {
  // Leaving by the settings menu and leaving by the result both come through here, so the request
  // goes out before either next screen loads.
  client_.network.user.get_info({}, true);
  client_.navigator.load(std::move(next));
}

}  // namespace rozu
