/*
 * Leads a new player through a first shot on a practice table and on to the lobby. The constructor
 * builds the frame and puts off startGame, which makes the game, connects its events and shows the
 * first tip. The game's hitShow and hitHide events then swap the tip and bring the power slider in
 * or out. A miss loads the screen again, while a win opens a popup whose OK runs overCall. That
 * loads the lobby, either plain or with a callback that hands out the chalk bonus.
 */
#include "game/screens/ingame/tutorial_screen.h"

#include <array>

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/shell/screen_mode.h"
#include "game/table/pool_guide.h"
#include "protocol/config/goods.h"

namespace rozu {
namespace {

using kivo::Node;
using kivo::transition::change;

constexpr std::array<std::string_view, 3> kTipTexts{
    "Drag your finger to move the cue",
    "Drag the strength bar down,\nthen release to perform the shot!",
    "Yeah!You have finished the tutorial.\nTime to claim your bonus and start playing!",
};
constexpr std::string_view kMissText = "Oh, You miss it, Please try again";

constexpr double kTipWidth = 520;

constexpr int kTutorialStep = 1;
constexpr int kChalksOfEachKind = 5;

constexpr base::Seconds kStartDelay = 0.1;
constexpr base::Seconds kRetryDelay = 2;
constexpr base::Seconds kFadeTime = 0.7;
constexpr double kFaint = 0.4;

/// The server has added the chalks by the time it answers, so the record follows even if the lobby has gone.
void claimChalks(Client& client, routes::Callback done) {
  client.network.guide.setGuideCompleted(kTutorialStep,
                                         [&client, done = std::move(done)](const protocol::Reply& reply) {
                                           if (!reply.err) {
                                             client.analytics.sendEvent("Tutorial", "Get Chalk Bonus");
                                             // Kinds count from 1, so entry 0 of the skill record
                                             // is left alone.
                                             for (int chalk = 1; chalk <= protocol::kChalkKinds; ++chalk)
                                               client.userinfo.skill[chalk] += kChalksOfEachKind;
                                           }
                                           // This runs after an error too, only without the
                                           // chalks, so the caller is not left waiting.
                                           done();
                                         });
}

routes::Lobby lobbyWithReward(Client& client) {
  routes::Lobby lobby;
  lobby.first = true;
  // The lobby calls this after it has replaced the tutorial, so it captures the client and nothing
  // of the screen.
  lobby.callbackGetGuideSkill = [&client](const base::Agent& agent, routes::Callback done) {
    routes::Tutor reward;
    reward.mode = routes::Tutor::Mode::Reward;
    // Only `done` is guarded by the agent. The claim itself still goes out if that agent has gone.
    reward.onDone = [&client, done = agent.guard(std::move(done))] { claimChalks(client, done); };
    reward.unlocker = [] {};
    client.navigator.open(agent, std::move(reward));
  };
  return lobby;
}

}  // namespace

TutorialScreen::TutorialScreen(Client& client, base::Agent agent, routes::Tutorial route)
    : client_(client),
      agent_(std::move(agent)),
      route_(route),
      frame_(client, agent_, {.layout = "mode_newbieguide", .cue = Ingame::CueShown::House}),
      overlay_(frame_.layout.root().newNode()),
      sliderFinger_(agent_, overlay_, frame_.controls.slider) {
  frame_.shift({"layer_tips"}, {0, -client_.screenMode.heightModify / 2});
  frame_.rtAgent_UI.setTimeout(kStartDelay, [this] { startGame(); });
}

void TutorialScreen::startGame() {
  auto& game = frame_.newGame<PoolGuide>(
      frame_.rtAgent_game,
      playableLevel(loadLevel(client_.engine.files(), schoolLevelUri(0, 1)), schoolLevelUri(0, 1)));
  frame_.addControls();
  // The listeners go on before the game starts, so that nothing it fires at the start is missed.
  // The frame is unlocked only once game, controls and listeners are all in place.
  listenTo(game);
  game.startGame();
  frame_.unlock();
  showTip(Tip::Aim);
  // A retry goes without the finger. aimFinger_ then stays empty, which is why the aimed listener
  // checks it.
  if (!route_.reload) aimFinger_.emplace(agent_, overlay_, game);
}

void TutorialScreen::listenTo(PoolGuide& game) {
  agent_.listen(game.ev.play, [this] { frame_.controls.playing = true; });
  agent_.listen(game.ev.lock, [this] {
    frame_.controls.playing = false;
    withdrawSlider();
  });
  agent_.listen(game.ev.win, [this] { win(); });
  agent_.listen(game.ev.lose, [this] { miss(); });

  agent_.listen(game.aimed, [this] {
    if (aimFinger_) aimFinger_->stop();
  });
  agent_.listen(game.hitShow, [this] {
    fadeInTip(Tip::Shoot);
    revealSlider();
  });
  agent_.listen(game.hitHide, [this] {
    fadeInTip(Tip::Aim);
    withdrawSlider();
  });
  agent_.listen(frame_.controls.grabbed, [this] { sliderFinger_.stop(); });
}

void TutorialScreen::showTip(Tip tip) {
  const auto number = static_cast<std::size_t>(tip);
  // Tips count from 1 and the texts from 0: Tip::Shoot is 2, so it writes the second text to
  // new_font2. Tips have separate nodes, so the old one must be hidden first.
  tip_.hide();
  tip_ = frame_.layout.write(fmt::format("new_font{}", number), kTipTexts.at(number - 1), "mid22white");
  tip_.wrap(kTipWidth).show();
}

void TutorialScreen::fadeInTip(Tip tip) {
  showTip(tip);
  // The alpha is set to the starting value before the fade begins, so the new tip does not flash
  // at full strength.
  change(agent_, tip_.setAlpha(kFaint), kFadeTime, &Node::setAlpha, kFaint, 1);
}

void TutorialScreen::revealSlider() {
  const Node& slider = frame_.controls.slider.layer().setAlpha(kFaint).show();
  // sliderFade_ holds one fade at a time. Replacing it drops a withdrawal still under way, whose
  // last step would otherwise hide the slider that has just come back.
  sliderFade_ = change(agent_, slider, kFadeTime, &Node::setAlpha, kFaint, 1);
  sliderFinger_.start();
}

void TutorialScreen::withdrawSlider() {
  const Node& slider = frame_.controls.slider.layer();
  // The slider is hidden only at the end of the fade. The callback has its own copy of the node
  // handle, as the local reference is gone by then.
  sliderFade_ = change(agent_, slider, kFadeTime, &Node::setAlpha, 1, kFaint, [slider] { slider.hide(); });
  sliderFinger_.stop();
}

void TutorialScreen::miss() {
  tip_.setText(kMissText);
  // The flag is passed on so that a later win ends the same way, and reload keeps the aiming
  // finger from coming back.
  agent_.setTimeout(kRetryDelay,
                    [this] { client_.navigator.load(routes::Tutorial{.flag = route_.flag, .reload = true}); });
}

void TutorialScreen::win() {
  frame_.lock();
  frame_.controls.slider.layer().hide();
  routes::Milestone popup;
  popup.id = routes::Milestone::Id::TutorialWon;
  popup.callbackOk = [this] { overCall(); };
  client_.navigator.open(agent_, std::move(popup));
}

void TutorialScreen::overCall() {
  fadeInTip(Tip::Done);
  // With the flag set or the step already completed, the player gets a plain lobby, so the bonus
  // is not offered a second time.
  if (route_.flag || client_.network.guide.isGuideCompleted(kTutorialStep)) {
    client_.navigator.load(routes::Lobby{});
    return;
  }
  // Even with no delay, the load waits until this callback has returned.
  agent_.setTimeout(0, [this] {
    client_.analytics.sendEvent("Tutorial", "Tutorial Complete");
    client_.navigator.load(lobbyWithReward(client_));
  });
}

}  // namespace rozu
